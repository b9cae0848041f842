#pragma once
// The working state of one BuildVideoCodecArguments call, shared by its
// steps: the item, its first video stream (whose codec and aspect settings
// several steps read whichever stream is being built), the video argument
// text and the status text of the stream being built.

#include <QString>

struct AssemblyContext;
struct AdvancedObject;
struct GeneralObject;
struct VideoObject;
class batchObject;

struct VideoArgumentRun {
    AssemblyContext &ctx;
    const batchObject &item;
    const VideoObject &first;
    const AdvancedObject &advanced;
    const GeneralObject &general;
    // The video argument text of the whole call; every piece begins with a blank.
    QString text;
    // The status summary of the stream being built (the last one is kept).
    QString status;

    // The codec choice of the first video stream.
    const QString &firstCodec() const;
    bool firstCodecIs(const char *codec) const;
};
