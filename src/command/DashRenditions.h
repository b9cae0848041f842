#pragma once
// The DASH renditions of a batch item: one video output per rendition, each
// with its frame size and video bitrate. The item's advanced record keeps
// them (EncodeOption_DashRenditions) as one text, the renditions in order,
// ";" between them and a blank between a rendition's size and bitrate:
// "1280x720 1500k;640x360 750k". The DASH page of the advanced settings
// window edits them and the DASH line is built from them; a size or bitrate
// that is not in its number form never reaches a command line.

#include <QList>
#include <QString>

#include <optional>

struct AdvancedObject;

// One rendition: a frame size in ffmpeg's form ("1280x720") and its video
// bitrate ("1500k").
struct DashRepresentation {
    QString size;
    QString bitrate;
    bool operator==(const DashRepresentation &) const = default;
};

// The four renditions of a new record, largest first.
QList<DashRepresentation> DefaultDashRepresentations();
// The rendition the add button appends.
DashRepresentation AddedDashRepresentation();

// A frame size: width "x" height, whole numbers from 1 to 16384 each
// ("1280x720"); blanks around it are dropped. Empty when the text is none.
QString DashFrameSize(const QString &text);
// A video bitrate: a positive number, whole or with a fraction, with "k" or
// "M" after it or none (bits per second): "1500k", "2.5M", "800000"; blanks
// around it are dropped. Empty when the text is none.
QString DashBitrate(const QString &text);

// The renditions of a record's text, as stored (nothing checked).
QList<DashRepresentation> DashRenditionsFromText(const QString &text);
QString DashRenditionsText(const QList<DashRepresentation> &renditions);
QList<DashRepresentation> DashRenditionsOf(const AdvancedObject &advanced);

// Why the renditions cannot make a DASH job (no rendition, or the first
// one whose size or bitrate is not a number form); none when they can.
struct DashRenditionProblem {
    QString text;
    QString explanation;
};
std::optional<DashRenditionProblem> CheckDashRenditions(const QList<DashRepresentation> &renditions);
