#pragma once
// The pieces of one command line besides the scratch values of the
// AssemblyContext, and the joins that turn them into the stored lines. Every
// piece begins with a blank when it is not empty; pieces are joined with
// nothing between them.
#include <QString>

struct AssemblyContext;

struct CommandLinePieces {
    QString decodeOptions; // the user's decoding options, first in the line
    QString sourceInput;   // " -i " and the quoted source
    QString streamMaps;
    QString audioCodec;
    QString subtitles;
    QString general;
    QString advanced;
    QString container;
    QString audioFilter;
    QString chain; // the video filter chain with burned-in subtitles, " -sn" and aspect
    QString metadata;
    QString encodeOptions; // the user's encoding options
    QString trailingOutputs; // channel split outputs or separate audio outputs
    QString outputFile;      // the output file of the line
    // What follows " -y ": the quoted output, or the preview player tail.
    QString outputPart;
};

// The one-pass line; passArgument (a pass line's " -pass N ..." argument)
// stands between the extra inputs and the stream maps.
QString JoinOnePassLine(const AssemblyContext &ctx, const CommandLinePieces &p,
                        const QString &passArgument = QString());
// The pieces up to the trim duration (before " -y "), with the input given.
QString JoinLineBody(const AssemblyContext &ctx, const CommandLinePieces &p, const QString &input,
                     const QString &passArgument, bool withAudioCodec);
// The images-to-movie line: the one-pass line without trailing outputs.
QString JoinImagesToMovieLine(const AssemblyContext &ctx, const CommandLinePieces &p);
// The DVD template: "***inputfileString***" for the input, nothing after " -y ".
QString JoinMakeISOTemplate(const AssemblyContext &ctx, const CommandLinePieces &p);
