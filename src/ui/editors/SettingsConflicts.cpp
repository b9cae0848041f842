#include "ui/editors/SettingsConflicts.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {

SettingsRefusal Refusal(const char *message, const char *explanation)
{
    return {true, QString::fromUtf8(message), QString::fromUtf8(explanation)};
}

void Tell(const SettingsRefusal &r)
{
    if (r.refused && !r.message.isEmpty())
        ShowMessage(r.message, r.explanation);
}

void ShowStoredCodec(QComboBox &codecList, const QString &storedCodec)
{
    QScopedValueRollback<bool> loading(LoadingControls, true);
    const QSignalBlocker blocker(&codecList);
    // Row 0, then the first row of the stored text (as the loaders select it).
    codecList.setCurrentIndex(codecList.count() > 0 ? 0 : -1);
    const int row = codecList.findText(storedCodec, Qt::MatchFixedString);
    if (row >= 0)
        codecList.setCurrentIndex(row);
}

} // namespace

SettingsRefusal FindPassThruConflict(const batchObject &item, const QString &kind)
{
    if (SameText(kind, QStringLiteral("HardburnSubtitles"))) {
        for (const auto &subtitle : item.EncodeSubtitleObjects) {
            if (subtitle && SameText(subtitle->Type, QStringLiteral("Hard")))
                return Refusal("You cannot set the video codec to 'Passthru' when hardburning subtitles are present.",
                               "First remove the hardburning subtitles in the right pane.");
        }
        return {};
    }
    for (const auto &filter : item.EncodeFilterObjects) {
        if (!filter || !SameText(filter->filterKind, kind))
            continue;
        if (SameText(kind, QStringLiteral("Video")))
            return Refusal("You cannot set the video codec to 'Passthru' when video filters are present.",
                           "First remove all video filters in the right pane.");
        if (SameText(kind, QStringLiteral("Audio")))
            return Refusal("You cannot set the audio codec to 'Passthru' when audio filters are present.",
                           "First remove all audio filters in the right pane.");
        return {true, {}, {}};
    }
    return {};
}

SettingsRefusal FindVideoFilterBlock(const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return Refusal("There is no Video stream.", "Video filters can only be applied to Video streams.");
    const auto &first = item.EncodeVideoStreamsObjects.first();
    if (first && SameText(first->codec, QStringLiteral("PassThru")))
        return Refusal("Video Passthru is enabled.", "Video filters do not work when video passthru is enabled.");
    return {};
}

bool CheckPassThruConflict(const QString &kind)
{
    const auto item = CurrentBatchItem();
    if (!item)
        return false;
    const SettingsRefusal r = FindPassThruConflict(*item, kind);
    Tell(r);
    return r.refused;
}

bool IsVideoFilterBlocked(int itemIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return true;
    const SettingsRefusal r = FindVideoFilterBlock(*item);
    Tell(r);
    return r.refused;
}

bool RefuseVideoPassThruChoice(QComboBox &codecList, const QString &storedCodec)
{
    if (codecList.currentIndex() != 0)
        return false;
    // Both checks run, so the user learns of every reason at once.
    const bool filters = CheckPassThruConflict(QStringLiteral("Video"));
    const bool subtitles = CheckPassThruConflict(QStringLiteral("HardburnSubtitles"));
    if (!filters && !subtitles)
        return false;
    ShowStoredCodec(codecList, storedCodec);
    return true;
}

bool RefuseAudioPassThruChoice(QComboBox &codecList, const QString &storedCodec)
{
    if (codecList.currentIndex() != 0)
        return false;
    if (!CheckPassThruConflict(QStringLiteral("Audio")))
        return false;
    ShowStoredCodec(codecList, storedCodec);
    return true;
}
