/*
 * Fills the pages of the general settings window and the metadata page from one batch item. The
 * Load functions look the item up and run the matching fill inside Guarded, which turns an
 * exception into a warning. The window's Fill methods load the controls from the item's record, or
 * hand over to ClearPage when it is missing. The subtitle loaders then read back the index the
 * fill left in the window to decide whether CurrentSubtitleIndex changes.
 */
#include "ui/editors/SettingsPageLoaders.h"

#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "probe/ChapterMetadataFile.h"
#include "ui/editors/ChapterListModel.h"
#include "ui/editors/MetadataPage.h"

#include <QPointer>
#include "ui/editors/WindowSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>

#include <exception>

namespace {

// A loader's failure ends that loader only; the guard has put the flag back.
template <class F>
void Guarded(F &&fill)
{
    // Nothing is rolled back: controls filled before the exception keep their new values.
    try {
        fill();
    } catch (const std::exception &e) {
        qWarning("An editor page could not be filled: %s", e.what());
    }
}

void FillRows(QComboBox *popup, const QStringList &rows)
{
    popup->clear();
    popup->addItems(rows);
}

// A stored row outside the list: no row is shown and the popup says so; the
// record keeps its number (the command assembly checks it again).
void NoteRow(QComboBox *popup, int stored)
{
    const bool outside = stored < 0 || stored >= popup->count();
    // Setting an empty text matters too, as it removes the note left by an item shown earlier.
    popup->setToolTip(outside && popup->count() > 0
                          ? QStringLiteral("The stored choice %1 is not among these rows.").arg(stored)
                          : QString());
}

} // namespace

QStringList StreamListRows(const QString &streams)
{
    QStringList rows;
    qsizetype begin = 0;
    for (;;) {
        // "a\r\nb\nc" gives the rows "a" and "b": trimming drops the CR, and "c" is left out
        // because no line feed follows it.
        const qsizetype end = streams.indexOf(u'\n', begin);
        if (end < 0)
            break;
        rows << streams.mid(begin, end - begin).trimmed();
        begin = end + 1;
    }
    return rows;
}

void WindowSettings::ClearPage(int panel)
{
    LoadingControlsGuard loading;
    // Page numbers run one above the panel constants.
    QWidget *page = m_general->Page(panel + 1);
    switch (panel) {
    case GeneralPanel: {
        m_general->Load(GeneralObject());
        // Some controls are bound to the item itself rather than to its general record, so an
        // empty item is loaded to reset those.
        batchObject none;
        m_item->Load(none);
        break;
    }
    case ChaptersPanel:
        // The item is let go before the defaults are loaded, so the page no longer refers to it
        // while its controls change.
        m_chapterItem.reset();
        Convert_ChapterSelector->clear();
        m_chapterList->SetRows({});
        m_chaptersTable->Load(ChaptersObject());
        break;
    case SoftSubtitlePanel:
        // -1 means that no subtitle is loaded; LoadSubtitlePage tests for it after the fill.
        m_softIndex = -1;
        Convert_SubtitleStreams->clear();
        m_soft->Load(SubtitleObject());
        break;
    case HardSubtitlePanel:
        m_hardIndex = -1;
        Convert_HardburningSubtitleStream->clear();
        m_hard->Load(SubtitleObject());
        break;
    default:
        // Leaves before the page is disabled, so a panel not handled above stays as it is.
        return;
    }
    page->setEnabled(false);
}

void WindowSettings::FillGeneralPage(const batchObject &item)
{
    // The list can hold a null pointer, so its first entry is tested as well before it is
    // dereferenced below.
    if (item.EncodeGeneralObject.isEmpty() || !item.EncodeGeneralObject.first()) {
        ClearPage(GeneralPanel);
        return;
    }
    LoadingControlsGuard loading;
    // ClearPage may have disabled the page for an earlier item.
    m_general->Page(GeneralPanel + 1)->setEnabled(true);
    m_item->Load(item);
    m_general->Load(*item.EncodeGeneralObject.first());
    for (const char *name : {"Convert_XPassEncodig", "Convert_SetEncodeandTagedDate", "Convert_ExcludeOptions"}) {
        auto *popup = Get<QComboBox>(QString::fromLatin1(name));
        NoteRow(popup, popup->currentIndex());
    }
}

void WindowSettings::FillChaptersPage(const ChapterPageData &page)
{
    // The item comes from m_chapterItem and not from a parameter, so SetChapterItem has to run
    // first, as LoadChaptersPage does. The locked pointer keeps the item alive during the fill.
    const auto item = m_chapterItem.lock();
    if (!item || item->EncodeChaptersObjects.isEmpty() || !item->EncodeChaptersObjects.first()) {
        ClearPage(ChaptersPanel);
        return;
    }
    LoadingControlsGuard loading;
    m_general->Page(ChaptersPanel + 1)->setEnabled(true);
    // The rows go in before the record is loaded, since a stored choice can only be selected among
    // rows that exist; NoteRow then checks against the final count.
    FillRows(Convert_ChapterSelector, page.selectorRows);
    Get<QCheckBox>(QStringLiteral("Convert_ChaptersEncodeSelectedChapter"))->setEnabled(page.encodeSelectedEnabled);
    m_chapterList->SetRows(page.rows);
    const ChaptersObject &record = *item->EncodeChaptersObjects.first();
    m_chaptersTable->Load(record);
    NoteRow(Convert_ChapterSelector, record.ChaptersSelected);
}

void WindowSettings::FillSoftSubtitlePage(const batchObject &item, int subtitle)
{
    if (subtitle < 0 || subtitle >= item.EncodeSubtitleObjects.size() || !item.EncodeSubtitleObjects[subtitle]) {
        ClearPage(SoftSubtitlePanel);
        return;
    }
    LoadingControlsGuard loading;
    m_softIndex = subtitle;
    m_general->Page(SoftSubtitlePanel + 1)->setEnabled(true);
    const SubtitleObject &record = *item.EncodeSubtitleObjects[subtitle];
    // "None" takes row 0, so the first stream is row 1 here but row 0 in the hard subtitle list.
    // With two streams, StreamCopy 0 to 2 is in range and 3 gets the note.
    FillRows(Convert_SubtitleStreams, QStringList{QStringLiteral("None")} + StreamListRows(item.SubtitlesStreams));
    m_soft->Load(record);
    NoteRow(Convert_SubtitleStreams, record.StreamCopy);
}

void WindowSettings::FillHardSubtitlePage(const batchObject &item, int subtitle)
{
    // Checks range and null before it reads Type, because it is called with the caller's index
    // unchecked.
    const auto isHard = [&](int i) {
        return i >= 0 && i < item.EncodeSubtitleObjects.size() && item.EncodeSubtitleObjects[i]
               && SameText(item.EncodeSubtitleObjects[i]->Type, QStringLiteral("Hard"));
    };
    int index = isHard(subtitle) ? subtitle : -1;
    // Runs only when the requested subtitle is not a hard one, and stops at the first that is.
    // With hard subtitles at 1 and 2, a request for 2 gives 2 and a request for 0 gives 1.
    for (int i = 0; index < 0 && i < item.EncodeSubtitleObjects.size(); ++i)
        if (isHard(i))
            index = i;
    if (index < 0) {
        ClearPage(HardSubtitlePanel);
        return;
    }
    LoadingControlsGuard loading;
    m_hardIndex = index;
    m_general->Page(HardSubtitlePanel + 1)->setEnabled(true);
    const SubtitleObject &record = *item.EncodeSubtitleObjects[index];
    FillRows(Convert_HardburningSubtitleStream, StreamListRows(item.SubtitlesStreams));
    m_hard->Load(record);
    NoteRow(Convert_HardburningSubtitleStream, record.StreamHardBurnStreamID);
    NoteRow(Get<QComboBox>(QStringLiteral("Convert_HardburningAlignment")), record.HardburnForceAlignment);
}

void LoadGeneralSettingsPage(int itemIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return;
    Guarded([&] { WindowSettingsInstance().FillGeneralPage(*item); });
}

void LoadChaptersPage(int itemIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return;
    Guarded([&] {
        WindowSettings &window = WindowSettingsInstance();
        // Read before the window is touched, so an exception here leaves the page with its earlier
        // item and rows.
        const std::optional<ChapterPageData> page = LoadChapterMetadataFile(itemIndex);
        window.SetChapterItem(item);
        // Without chapter data the page is still filled from the chapter record, using a default
        // ChapterPageData.
        window.FillChaptersPage(page.value_or(ChapterPageData()));
    });
}

void LoadSubtitlePage(int itemIndex, int subtitleIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return;
    Guarded([&] {
        WindowSettingsInstance().FillSoftSubtitlePage(*item, subtitleIndex);
        // A fill that ended in ClearPage left -1, and CurrentSubtitleIndex then keeps its value.
        if (WindowSettingsInstance().SoftSubtitleIndex() >= 0)
            CurrentSubtitleIndex = subtitleIndex;
    });
}

void LoadHardburnSubtitlePage(int itemIndex, int subtitleIndex)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return;
    Guarded([&] {
        WindowSettings &window = WindowSettingsInstance();
        window.FillHardSubtitlePage(*item, subtitleIndex);
        // The window's index is used, not the requested one, because the fill may have settled on
        // another subtitle.
        if (window.HardSubtitleIndex() >= 0)
            CurrentSubtitleIndex = window.HardSubtitleIndex();
    });
}

void LoadMetadataPage(int itemIndex, MetadataPage &page)
{
    const auto item = BatchItemAt(itemIndex);
    if (!item)
        return;
    // No index is passed, so the page keeps the record it shows if this item still holds it.
    Guarded([&] { page.Fill(*item); });
}

namespace {

QPointer<MetadataPage> &TheMetadataPage()
{
    // A QPointer becomes null by itself when the page is destroyed, so no stale pointer is left to
    // load into.
    static QPointer<MetadataPage> page;
    return page;
}

} // namespace

void SetMetadataPage(MetadataPage *page)
{
    TheMetadataPage() = page;
}

void LoadMetadataPage(int itemIndex)
{
    if (MetadataPage *page = TheMetadataPage())
        LoadMetadataPage(itemIndex, *page);
}
