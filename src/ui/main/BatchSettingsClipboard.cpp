#include "ui/main/BatchSettingsClipboard.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

namespace {

std::weak_ptr<batchObject> &Copied()
{
    static std::weak_ptr<batchObject> copied;
    return copied;
}

template <class R>
QList<std::shared_ptr<R>> CopyRecords(const QList<std::shared_ptr<R>> &from)
{
    QList<std::shared_ptr<R>> to;
    for (const auto &record : from) {
        if (!record)
            continue;
        auto copy = std::make_shared<R>();
        CopyFields(*record, *copy);
        to.append(copy);
    }
    return to;
}

} // namespace

void CopyItemSettingsFields(const batchObject &from, batchObject &to)
{
    if (&from == &to)
        return;
    CopyFields(from, to);
    to.EncodeAdvancedObject = CopyRecords(from.EncodeAdvancedObject);
    to.EncodeAudioStreamsObjects = CopyRecords(from.EncodeAudioStreamsObjects);
    to.EncodeFilterObjects = CopyRecords(from.EncodeFilterObjects);
    to.EncodeGeneralObject = CopyRecords(from.EncodeGeneralObject);
    to.EncodeMetadataObjects = CopyRecords(from.EncodeMetadataObjects);
    to.EncodeSubtitleObjects = CopyRecords(from.EncodeSubtitleObjects);
    to.EncodeVideoStreamsObjects = CopyRecords(from.EncodeVideoStreamsObjects);
}

PasteSettingsFunction &PasteBatchItemSettingsFunction()
{
    static PasteSettingsFunction paste = CopyItemSettingsFields;
    return paste;
}

void CopyBatchItemSettings(const std::shared_ptr<batchObject> &item)
{
    Copied() = item;
}

std::shared_ptr<batchObject> CopiedSettingsItem()
{
    auto item = Copied().lock();
    if (item && !BatchItems.contains(item)) {
        Copied().reset();
        return nullptr;
    }
    return item;
}

void ForgetCopiedSettings()
{
    Copied().reset();
}

bool AcceptsPastedSettings(const batchObject &item)
{
    return !item.IsConverting.load() && item.Status() == BatchItemStatus::Idle;
}

QList<int> PasteCopiedSettings(const QList<int> &rows)
{
    QList<int> pasted;
    const auto source = CopiedSettingsItem();
    if (!source)
        return pasted;
    for (int row : rows) {
        const auto target = BatchItemAt(row);
        if (!target || target == source || !AcceptsPastedSettings(*target))
            continue;
        PasteBatchItemSettingsFunction()(*source, *target);
        pasted.append(row);
    }
    return pasted;
}

QList<int> PasteCopiedSettingsToAll()
{
    if (!CopiedSettingsItem())
        return {};
    if (AskConfirm(QStringLiteral("Paste the copied settings to all files?"),
                   QStringLiteral("The settings of every file in the batch are replaced. "
                                  "Files that are queued or converting keep theirs."))
        != DialogAnswer::Yes)
        return {};
    QList<int> rows;
    for (int i = 0; i < BatchItems.size(); ++i)
        rows.append(i);
    return PasteCopiedSettings(rows);
}
