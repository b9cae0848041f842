#pragma once
// The channel-specifier rows of an audio stream description: the audio
// window offers them, and a stored channel choice is checked against them
// before a line is assembled.

#include <QString>
#include <QStringList>

class batchObject;

// The channel-specifier rows of an audio stream description.
struct ChannelMenu {
    QStringList rows;
    QString layoutName; // the layout recognised; empty when none was named
    bool selectFirst = false;
};
// The named layouts are looked for in table order, each as a whole part of
// the description between commas ("5.1" is not found in "5.1(side)", nor
// "2.1" in "12.1"); else the whole number before " channels" gives
// "Default" and one "Channel N" row per channel; else the single unselected
// row "Default".
ChannelMenu ChannelMappingRows(const QString &description);

// The probe line of the stream an item's audio filters work on: its first
// output audio stream (taken from the source or from its external file);
// the source's first audio stream when it has no output audio stream.
QString FilteredAudioStreamLine(const batchObject &item);
// The channels of a stream line, in the stream's order: the names of its
// layout, or "Channel 1" to "Channel n" for a count alone; empty when the
// line tells neither.
QStringList StreamChannelNames(const QString &streamLine);
