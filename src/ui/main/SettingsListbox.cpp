/*
 * Lists the current batch item's settings as rows built afresh on each ShowCurrentItem.
 * AddSettingsRow stores the text as the item's own and the title and kind under the two roles, and
 * CellText reads them back as columns 0, 1 and 2.
 */
#include "ui/main/SettingsListbox.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/batchObject.h"

SettingsListbox::SettingsListbox(QWidget *parent)
    : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

void SettingsListbox::AddSettingsRow(const QString &text, const QString &title, const QString &kind)
{
    // Passing the list as parent appends the row and makes the list its owner, so clear() deletes
    // it.
    auto *row = new QListWidgetItem(text, this);
    row->setData(TitleRole, title);
    row->setData(KindRole, kind);
    row->setSizeHint(QSize(0, 56));
}

QString SettingsListbox::CellText(int row, int column) const
{
    const QListWidgetItem *r = item(row);
    // A row number out of range gives a null item and thus an empty text.
    if (!r)
        return {};
    switch (column) {
    case 0:
        return r->text();
    case 1:
        return r->data(TitleRole).toString();
    default:
        return r->data(KindRole).toString();
    }
}

void SettingsListbox::ShowCurrentItem()
{
    // Cleared before the item is looked up, so having no current item leaves the list empty.
    clear();
    const auto current = CurrentBatchItem();
    if (!current)
        return;
    const QString preset = current->EncodePresetName.isEmpty() ? QStringLiteral("(none)") : current->EncodePresetName;
    AddSettingsRow(QStringLiteral("Preset: ") + preset, QStringLiteral("Preset"), QStringLiteral("G"));
    if (!current->EncodeContainer.isEmpty())
        AddSettingsRow(QStringLiteral("Container: ") + current->EncodeContainer, QStringLiteral("Container"),
                       QStringLiteral("C"));
    // VideoDisplayInfo only helps decide whether the row appears; its text comes from the codec
    // and resolution.
    if (!current->VideoDisplayInfo.isEmpty() || !current->VideoResolution.isEmpty())
        AddSettingsRow(QStringLiteral("Video: ") + current->VideoCodec + QLatin1Char(' ') + current->VideoResolution,
                       QStringLiteral("Video"), QStringLiteral("V0"));
    if (!current->AudioCodec.isEmpty())
        AddSettingsRow(QStringLiteral("Audio: ") + current->AudioCodec, QStringLiteral("Audio"), QStringLiteral("A0"));
    // The kind carries the position in EncodeFilterObjects, not the row number. Null entries are
    // skipped but still counted: with the second of three null, the rows are F0 and F2.
    for (int i = 0; i < current->EncodeFilterObjects.size(); ++i) {
        const auto &filter = current->EncodeFilterObjects.at(i);
        if (filter)
            AddSettingsRow(QLatin1Char(' ') + filter->filterType, filter->filterType,
                           QStringLiteral("F") + QString::number(i));
    }
}
