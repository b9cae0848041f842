#pragma once
// Option combinations that cannot work together on a batch item: a stream
// copied unchanged (passthru) cannot be filtered and no subtitle can be
// burned into copied video; a video filter needs an encoded video stream.
// The checks only read the item and answer with the refusal's text; the
// editors and the settings paste show it.

#include <QString>

class batchObject;

struct SettingsRefusal {
    bool refused = false;
    // The message and its explanation; empty when the refusal has no text.
    QString message;
    QString explanation;

    bool operator==(const SettingsRefusal &) const = default;
};

// Whether the item's codec of the given kind may not become passthru: kind
// "Video" or "Audio" with a filter of that kind present, "HardburnSubtitles"
// with a burned-in subtitle present. Another kind refuses, without text,
// when a filter of that kind is present.
SettingsRefusal FindPassThruConflict(const batchObject &item, const QString &kind);
// Whether no video filter may be added to the item: it has no video stream,
// or its first video stream is copied unchanged.
SettingsRefusal FindVideoFilterBlock(const batchObject &item);
