#pragma once
// The audio group of an item's command line. BuildAudioCodecArguments itself
// is declared with the other argument builders in command/ArgumentBuilders.h;
// this header names what it shares with its tests.
//
// Every output audio stream gets its encoder, bitrate, sample rate, channels,
// language and title, default flag and encoder options. A record whose stream
// the main output carries uses the index of that stream among the main
// output's audio streams (" -c:a:1", " -b:a:1", " -ar:a:1", " -ac:a:1"), so
// that video streams and streams saved to files of their own never shift it.
// A stream saved to a file of its own becomes an output of its own in
// AudioExtraOutputArgs; an external audio file an input in ExtraInputArgs.

#include "command/ArgumentBuilders.h"

// The text that the job's normalisation pass replaces in the finished line.
inline constexpr const char *AudioNormalisationMarker = "***detectedaudionormalisation***";
