/*
 * Turns a batch item into settings rows and brings the list widget in line with them.
 * UpdateSettingsListbox finds the main window and calls RebuildSettingsListbox, which picks either
 * the rows from BuildSettingsRows or a single blank row and hands them to FillSettingsListbox. The
 * fill step leaves the items alone when they already match. The remaining functions answer whether
 * a setting is already present, reading the batch item itself and not the list.
 */
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"

#include <QListWidgetItem>

namespace {

QString Numbered(const char *letter, qsizetype index)
{
    return QString::fromLatin1(letter) + QString::number(index);
}

} // namespace

// The order of the appends is the display order. The general row is unconditional, so the result
// is never empty and row 0 is always the "G" row. Null stream, subtitle and filter records still
// get a row, with an empty codec or type, so that the index in the kind key keeps matching the
// record's place in its array.
QList<SettingsRow> BuildSettingsRows(const batchObject &item)
{
    QList<SettingsRow> rows;
    rows.append({QStringLiteral(" General Options"), QStringLiteral("G"), {}});
    // These rows all carry the bare key "D", without an index.
    for (qsizetype i = 0; i < item.EncodeAdvancedObject.size(); ++i)
        rows.append({QStringLiteral(" Advanced Options"), QStringLiteral("D"), {}});
    if (item.EncodeTrimming)
        rows.append({QStringLiteral(" Trimming"), QStringLiteral("T"), {}});
    for (qsizetype i = 0; i < item.EncodeMetadataObjects.size(); ++i)
        rows.append({QStringLiteral(" Metadata"), Numbered("M", i), {}});
    for (qsizetype i = 0; i < item.EncodeChaptersObjects.size(); ++i)
        rows.append({QStringLiteral(" Chapters"), Numbered("C", i), {}});
    // One video row: the item carries at most one video stream record.
    if (!item.EncodeVideoStreamsObjects.isEmpty()) {
        const auto &video = item.EncodeVideoStreamsObjects.first();
        const QString codec = video ? video->codec : QString();
        rows.append({QStringLiteral(" Video (") + codec + QLatin1Char(')'), QStringLiteral("V0"), {}});
    }
    for (qsizetype i = 0; i < item.EncodeAudioStreamsObjects.size(); ++i) {
        const auto &audio = item.EncodeAudioStreamsObjects.at(i);
        const QString codec = audio ? audio->codec : QString();
        // The shown number counts from 1 and the key from 0: the first record with codec AC3
        // becomes " Audio 1 (AC3)" with key "A0".
        rows.append({QStringLiteral(" Audio ") + QString::number(i + 1) + QStringLiteral(" (") + codec
                         + QLatin1Char(')'),
                     Numbered("A", i), codec});
    }
    for (qsizetype i = 0; i < item.EncodeSubtitleObjects.size(); ++i) {
        const auto &subtitle = item.EncodeSubtitleObjects.at(i);
        const QString type = subtitle ? subtitle->Type : QString();
        rows.append({QStringLiteral(" Subtitle ") + QString::number(i + 1) + QStringLiteral(" (") + type
                         + QLatin1Char(')'),
                     Numbered("S", i), {}});
    }
    for (qsizetype i = 0; i < item.EncodeFilterObjects.size(); ++i) {
        const auto &filter = item.EncodeFilterObjects.at(i);
        rows.append({QLatin1Char(' ') + (filter ? filter->filterType : QString()), Numbered("F", i), {}});
    }
    return rows;
}

namespace {

// The list shows exactly these rows already.
bool ShowsRows(const SettingsListbox &list, const QList<SettingsRow> &rows)
{
    if (list.count() != rows.size())
        return false;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem *item = list.item(i);
        const SettingsRow &row = rows.at(i);
        // AddSettingsRow is given an empty item text and the shown text as the title, so a
        // matching item has no text of its own. A role that was never set reads as an empty string
        // and so equals an empty codec.
        if (!item->text().isEmpty() || item->data(SettingsListbox::TitleRole).toString() != row.text
            || item->data(SettingsListbox::KindRole).toString() != row.kind
            || item->data(SettingsRowCodecRole).toString() != row.codec)
            return false;
    }
    return true;
}

} // namespace

void FillSettingsListbox(SettingsListbox &list, const QList<SettingsRow> &rows)
{
    // Rows that stay as they are keep their items (no new layout); the list
    // is painted again all the same.
    if (ShowsRows(list, rows)) {
        list.viewport()->update();
    } else {
        list.clear();
        for (const SettingsRow &row : rows) {
            list.AddSettingsRow(QString(), row.text, row.kind);
            // AddSettingsRow has no codec parameter, so the codec is stored on the item just
            // appended, the last one.
            if (!row.codec.isEmpty())
                list.item(list.count() - 1)->setData(SettingsRowCodecRole, row.codec);
        }
    }
    // Done on both paths, because items that were kept may still be current or selected.
    list.setCurrentRow(-1);
    list.clearSelection();
}

bool RebuildSettingsListbox(SettingsListbox &list, int clickedRow)
{
    const auto item = CurrentBatchItem();
    if (!item)
        return false;
    if (clickedRow == -1) {
        // The blank row has an empty kind key, for which SettingsHoverAt finds no button zone.
        FillSettingsListbox(list, {SettingsRow{}});
        return true;
    }
    FillSettingsListbox(list, BuildSettingsRows(*item));
    return true;
}

void UpdateSettingsListbox()
{
    MainWindow *window = ExistingMainWindow();
    if (!window || !window->SettingsListbox)
        return;
    // False means there is no current batch item, so there is no batch row to repaint either.
    if (!RebuildSettingsListbox(*window->SettingsListbox, window->ClickedRow))
        return;
    // With no row clicked only the settings list changes; the repaints below are left out.
    if (window->ClickedRow == -1)
        return;
    if (window->BatchListBox)
        window->BatchListBox->InvalidateCell(CurrentBatchIndex, 0);
    if (window->CanvasPresetSelectorLeftPage)
        window->CanvasPresetSelectorLeftPage->update();
    if (window->CanvasSavePreset)
        window->CanvasSavePreset->update();
}

// The four fixed names return before the filter loop, so a filter whose type is exactly "Video" is
// not looked for. Null filter entries are skipped.
bool SettingAlreadyAdded(const batchObject &item, const QString &name)
{
    if (SameText(name, QStringLiteral("Video")))
        return !item.EncodeVideoStreamsObjects.isEmpty();
    if (SameText(name, QStringLiteral("Metadata")))
        return !item.EncodeMetadataObjects.isEmpty();
    if (SameText(name, QStringLiteral("Chapters")))
        return !item.EncodeChaptersObjects.isEmpty();
    if (SameText(name, QStringLiteral("Trimming")))
        return item.EncodeTrimming;
    for (const auto &filter : item.EncodeFilterObjects) {
        if (filter && SameText(filter->filterType, name))
            return true;
    }
    return false;
}

bool CheckSettingAlreadyAdded(const QString &name, bool showMessage)
{
    const auto item = CurrentBatchItem();
    // The item test comes first because the item is dereferenced right after it.
    if (!item || !SettingAlreadyAdded(*item, name))
        return false;
    if (showMessage)
        ShowMessage(name + QStringLiteral(" is already added."));
    return true;
}
