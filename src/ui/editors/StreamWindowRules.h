#pragma once
// The rules of the video and audio stream settings windows that hold no
// widget: stream rows, channel-specifier rows, picture sizes and the enabled
// states that follow a codec. The windows only bind their controls to these;
// the rules of their choices that the headless target shares (codecs, size,
// frame rate, preset bitrate, hardware encoders) are StreamChoices.

#include "options/containers/StreamChoices.h"
#include "probe/ChannelLayoutRows.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of a stream list from a stream text (one description per line):
// every piece ended by a line end (CR LF or LF), trimmed; an empty line gives
// an empty row, text after the last line end gives none.
QStringList StreamDescriptionRows(const QString &streams);
// A stream row as the lists show it: shortened unless the preferences ask
// for the full description.
QString StreamRowText(const QString &description);

// The audio streams of an ffmpeg probe report: for every line holding
// "audio:" (any case) the stream text from "Stream #" on ("No Codec" without
// one). Lines end with CR LF or LF; a last line without a line end counts.
QStringList ProbeAudioStreams(const QString &probeReport);

// The height the width derives for an aspect row (2: the width text itself;
// 3-11: the even number nearest to the width times the ratio); nothing for
// the other rows and for the width "0".
std::optional<QString> DerivedHeight(const QString &widthText, int aspectRow);

// Whether the encoder needs even picture sizes (4:2:0 and 4:1:1 pictures,
// and the codecs' own default, which is 4:2:0 for every codec the lists
// offer except the intermediate and lossless ones).
bool NeedsEvenPictureSize(const QString &codec, const QString &pixelFormat);
// The digits of a size text made even (rounded down, never below 2); the
// text itself when it is no whole number.
QString EvenSizeText(const QString &sizeText);

// The radio button the loader selects for a stored mode (1-3); nothing keeps
// the button the group had.
std::optional<int> ModeButtonFor(int videomode, int crf);

// The audio controls that pass-through disables (codec row text "PassThru").
bool AudioEncodingControlsEnabled(const QString &codecText);
