#pragma once
// The images-to-movie branch of a command line: the image-sequence input,
// its frame rate and numbering, the output frame rate and pixel format and
// the loop length.
#include <QString>

class batchObject;
struct AssemblyContext;
struct CommandLinePieces;
struct ImagesToMovieRequest;

// Changes the input, decode-options and encode-options pieces. Returns false
// (errorText says why, for the user) when there is no image input or the
// choices give no usable rate: an image time that is not a positive number of
// seconds, or a movie whose frame rate is unknown.
bool ApplyImagesToMovie(CommandLinePieces &p, const batchObject &item, const ImagesToMovieRequest &request,
                        QString *errorText);
