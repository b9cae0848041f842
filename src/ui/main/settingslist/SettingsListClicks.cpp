/*
 * Turns a click on a settings row into work on the current batch item. The click point and the
 * row's kind give a control, and the control decides between removing the record, asking for a
 * codec, opening the advanced options and opening the row's editor. The kind code leads to the
 * record: its letter picks the list and its number the place in it. The editors share global
 * selections such as CurrentAudioIndex, so an audio or subtitle row stores its index there before
 * its editor is filled. A false result leaves the click to the list.
 */
#include "ui/main/settingslist/SettingsListClicks.h"

#include "engine/SliderImages.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/TimeRange.h"
#include "model/TimeText.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "probe/ChapterMetadataFile.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/settingslist/FilterEditorOpener.h"
#include "ui/main/registry/ToolWindows.h"

#include <QComboBox>

namespace {

// Shows the window when it is hidden; a visible one stays where it is.
void ShowIfHidden(EditorWindow &w)
{
    if (!w.IsVisible())
        w.ShowWindow();
}

// Guards the indexes taken from kind codes, which may no longer fit once a record has been
// removed.
template <class T>
bool InRange(const QList<T> &list, int i)
{
    return i >= 0 && i < list.size();
}

QStringList RowsOf(const QComboBox &box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows.append(box.itemText(i));
    return rows;
}

// The codec list of the stream's window as a menu; a chosen row is chosen
// in the window, whose handler stores it.
void CodecMenu(const batchObject &item, QChar kind, int index, QPoint menuAt)
{
    // A video row works on the window's one codec list; the row's index isn't used here.
    if (kind == QLatin1Char('V')) {
        LoadVideoSettingsWindow(CurrentBatchIndex);
        QComboBox &codecs = *WindowVideoSettingsInstance().Convert_VideoCodec;
        const int chosen = AskMenuChoice(RowsOf(codecs), menuAt);
        if (chosen >= 0) {
            // Set before the row is chosen, because setCurrentIndex sends its change signal before
            // it returns. Choosing the row that is already current sends no such signal.
            CurrentAudioIndex = 0;
            codecs.setCurrentIndex(chosen);
        }
        return;
    }
    if (!InRange(item.EncodeAudioStreamsObjects, index))
        return;
    // The index goes first, so that whatever reads it during the load or the choice finds the
    // clicked stream. It stays set when the menu is left without a choice.
    CurrentAudioIndex = index;
    LoadAudioSettingsWindow(CurrentBatchIndex, index);
    QComboBox &codecs = *WindowAudioSettingsInstance().Convert_AudioCodec;
    const int chosen = AskMenuChoice(RowsOf(codecs), menuAt);
    if (chosen >= 0)
        codecs.setCurrentIndex(chosen);
}

void AdvancedOptions(const batchObject &item, QChar kind, int index)
{
    EditorWindow &advanced = EditorWindowOf(EditorKind::AdvancedSettings);
    if (kind == QLatin1Char('V')) {
        advanced.Load(CurrentBatchItem());
        const QString codec = item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first()
                                  ? QString()
                                  : item.EncodeVideoStreamsObjects.first()->codec;
        // The first video stream decides, whatever the row's index. H265 gives page 8; a codec
        // without a page, or a missing stream with its empty codec, gives -1, which brings up the
        // message and selects no page. The window is shown in either case.
        const int page = AdvancedPageOfVideoCodec(codec);
        if (page < 0)
            ShowMessage(QStringLiteral("There are no specific advanced options for video codec ") + codec);
        else
            SelectAdvancedPage(page);
        SetAdvancedCategory(1);
    } else {
        // The clicked row's own stream decides.
        if (!InRange(item.EncodeAudioStreamsObjects, index) || !item.EncodeAudioStreamsObjects.at(index))
            return;
        CurrentAudioIndex = index;
        LoadAudioSettingsWindow(CurrentBatchIndex, index);
        const QString codec = item.EncodeAudioStreamsObjects.at(index)->codec;
        const int page = AdvancedPageOfAudioCodec(codec);
        if (page < 0)
            ShowMessage(QStringLiteral("There are no specific advanced options for audio codec ") + codec);
        else
            SelectAdvancedPage(page);
        SetAdvancedCategory(2);
    }
    ShowIfHidden(advanced);
}

void ChapterEditor()
{
    // Without ffmpeg the chapters can't be extracted, so the install prompt takes the place of the
    // editor.
    if (FFmpegExecutable.isEmpty()) {
        InstallFFmpegPrompt();
        return;
    }
    // A failed extraction is reported but ends nothing: the chapters panel opens all the same.
    if (!PrepareChapterMetadataFile(CurrentBatchIndex))
        ShowMessage(QStringLiteral("Could not read the chapters."),
                    QStringLiteral("ffmpeg did not extract the chapters of this file."));
    OpenSettingsEditor(WindowSettings::ChaptersPanel, QStringLiteral("Chapters"));
}

bool TrimmingEditor(batchObject &item)
{
    // The item needs both a video record to encode and a video stream in its source. This refusal
    // is the one way the function returns false, which leaves the click to the list.
    if (item.EncodeVideoStreamsObjects.isEmpty() || item.VideoStreams.isEmpty()) {
        ShowMessage(QStringLiteral("Error initialising trimming."), QStringLiteral("Trimming requires a video stream."));
        return false;
    }
    // Opening the editor is enough to switch trimming on; RemoveSettingsRow switches it off again
    // and clears the stored times.
    item.EncodeTrimming = true;
    // The stored times split at ":" (hours may have any number of digits).
    const qint64 start = TimeRange::SecondsOfText(item.EncodeTrimmingStart);
    // A trimming without a stored stop (from a preset) spans the whole source.
    const qint64 stop = item.EncodeTrimmingStop.isEmpty() ? CutToInt(TimeTextToSeconds(item.PlayTime))
                                                           : TimeRange::SecondsOfText(item.EncodeTrimmingStop);
    EditorWindow &trimming = EditorWindowOf(EditorKind::Trimming);
    trimming.Load(CurrentBatchItem());
    // The frame fields take the source's last frame number (its frame rate
    // rounded, minus one; an unknown rate keeps 99).
    SetUpTrimmingRange(start, stop, 0);
    PreviewTrimmingFrame();
    trimming.ShowWindow();
    // Built only for an item that has no slider images yet, and after the window has been told to
    // show; with images present, reopening the editor skips this step.
    if (item.sliderImages.isNull())
        BuildSliderImages(CurrentBatchItem());
    return true;
}

void SubtitleEditor(const batchObject &item, const SettingsRowRef &ref, int index)
{
    if (!InRange(item.EncodeSubtitleObjects, index) || !item.EncodeSubtitleObjects.at(index))
        return;
    const QString type = item.EncodeSubtitleObjects.at(index)->Type;
    // The record's own type decides when it is set. Without one the row's text is asked: a text
    // with "(Hard)" in it opens the hard subtitle panel, any other the soft one.
    const bool hard = type.isEmpty() ? ContainsText(ref.text, QStringLiteral("(Hard)"))
                                     : SameText(type, QStringLiteral("Hard"));
    CurrentSubtitleIndex = index;
    OpenSettingsEditor(hard ? WindowSettings::HardSubtitlePanel : WindowSettings::SoftSubtitlePanel, ref.text);
}

// The "Edit" button: the row's editor, by the row's kind. False where the
// click is to be left to the list.
bool EditRow(batchObject &item, const SettingsRowRef &ref, QChar kind, int index)
{
    // While the item converts no editor opens.
    if (item.IsConverting.load())
        return false;
    switch (kind.unicode()) {
    case 'G':
        OpenSettingsEditor(WindowSettings::GeneralPanel, QStringLiteral("General Options"));
        return true;
    case 'D': {
        EditorWindow &advanced = EditorWindowOf(EditorKind::AdvancedSettings);
        advanced.Load(CurrentBatchItem());
        advanced.ShowWindow();
        // The window has been opened, yet the click is still passed on to the list, unlike with
        // the other rows that open an editor.
        return false;
    }
    case 'M': {
        // A row whose record is gone counts as handled and opens nothing; the chapter, video and
        // audio rows below do the same.
        if (!InRange(item.EncodeMetadataObjects, index))
            return true;
        EditorWindow &w = EditorWindowOf(EditorKind::Filters);
        w.Load(CurrentBatchItem(), CurrentFilterIndex);
        // The page edits the row's own record.
        LoadMetadataPage(CurrentBatchItem(), index);
        // The filters window doubles as the metadata editor, so its title, size and page are set
        // for that use each time.
        w.SetTitle(QStringLiteral("Metadata"));
        w.SetWindowSize(480, 570);
        w.SetPage(31);
        ShowIfHidden(w);
        return true;
    }
    case 'C':
        if (InRange(item.EncodeChaptersObjects, index))
            ChapterEditor();
        return true;
    case 'V':
        if (item.EncodeVideoStreamsObjects.isEmpty())
            return true;
        LoadVideoSettingsWindow(CurrentBatchIndex);
        WindowVideoSettingsInstance().updateVideoBitrateInWindowSettings();
        ShowIfHidden(EditorWindowOf(EditorKind::VideoSettings));
        return true;
    case 'A':
        if (!InRange(item.EncodeAudioStreamsObjects, index))
            return true;
        CurrentAudioIndex = index;
        LoadAudioSettingsWindow(CurrentBatchIndex, index);
        ShowIfHidden(EditorWindowOf(EditorKind::AudioSettings));
        return true;
    case 'T':
        return TrimmingEditor(item);
    case 'S':
        SubtitleEditor(item, ref, index);
        return true;
    case 'F':
        OpenFilterEditor(index, ref.text, FilterEditorCaller::SettingsList);
        return true;
    default:
        return true;
    }
}

} // namespace

// The letter is raised to upper case, so "a1" and "A1" are the same kind. The blank for an empty
// code matches no case of the switches and ends in their default.
QChar SettingsRowKind(const QString &kindCode)
{
    return kindCode.isEmpty() ? QLatin1Char(' ') : kindCode.at(0).toUpper();
}

// "F12" gives 12: the letter is cut off and the rest is read as a number. "G" leaves an empty text
// behind its letter and gives 0.
int SettingsRowIndex(const QString &kindCode)
{
    return CutToInt(Val(kindCode.mid(1)));
}

// Compares whole names without regard to letter case, so H264RGB needs its own place beside H264.
// Codecs may share a page: MPEG1VIDEO and MPEG4 both give 2. A codec missing from the table gives
// -1, which makes AdvancedOptions show its message.
int AdvancedPageOfVideoCodec(const QString &codec)
{
    struct Entry {
        std::initializer_list<const char *> codecs;
        int page;
    };
    static const Entry table[] = {
        {{"H264", "H264RGB"}, 7},
        {{"H265"}, 8},
        {{"H266"}, 23},
        {{"MPEG1VIDEO", "MPEG2VIDEO", "MPEG4"}, 2},
        {{"PRORES", "DNXHD", "DNXHR", "HAP", "FFV1", "Cineform HD"}, 11},
        {{"GIF", "APNG"}, 14},
        {{"VP8", "VP9"}, 9},
        {{"AV1"}, 12},
        {{"WEBP"}, 22},
    };
    for (const Entry &e : table)
        for (const char *name : e.codecs)
            if (SameText(codec, QString::fromLatin1(name)))
                return e.page;
    return -1;
}

// The listed audio codecs share one page, so the result says no more than whether a codec has one.
int AdvancedPageOfAudioCodec(const QString &codec)
{
    for (const char *name : {"AAC", "OGG", "AC3", "FLAC", "VORBIS", "MP3", "DTS"})
        if (SameText(codec, QString::fromLatin1(name)))
            return 16;
    return -1;
}

bool RemoveSettingsRow(const SettingsRowRef &ref)
{
    const auto item = CurrentBatchItem();
    if (!item || item->IsConverting.load())
        return false;
    // Every editor that may show the record goes, the filters' own windows too.
    for (EditorKind kind : {EditorKind::Settings, EditorKind::VideoSettings, EditorKind::AudioSettings,
                            EditorKind::AdvancedSettings, EditorKind::Filters, EditorKind::AudioFilters,
                            EditorKind::Cropping, EditorKind::Overlay, EditorKind::ColorAdjustments})
        EditorWindowOf(kind).CloseWindow();
    const int i = SettingsRowIndex(ref.kind);
    // Generic because the record lists hold different types. An index outside the list removes
    // nothing, yet the notifications below are still sent and the call returns true. Removing the
    // first of three records moves the others to 0 and 1, so kind codes made before the removal no
    // longer fit.
    auto removeAt = [i](auto &list) {
        if (InRange(list, i))
            list.removeAt(i);
    };
    switch (SettingsRowKind(ref.kind).unicode()) {
    case 'V':
        removeAt(item->EncodeVideoStreamsObjects);
        break;
    case 'A':
        removeAt(item->EncodeAudioStreamsObjects);
        break;
    case 'T':
        item->EncodeTrimming = false;
        item->EncodeTrimmingStart.clear();
        item->EncodeTrimmingStop.clear();
        item->EncodeTrimmingLength.clear();
        break;
    case 'F':
        removeAt(item->EncodeFilterObjects);
        break;
    case 'S':
        removeAt(item->EncodeSubtitleObjects);
        break;
    case 'M':
        removeAt(item->EncodeMetadataObjects);
        break;
    case 'C':
        // The trim range is the user's own; removing the chapters leaves it.
        removeAt(item->EncodeChaptersObjects);
        DeleteChapterMetadataFile(CurrentBatchIndex);
        break;
    default:
        break;
    }
    // Sent once the record is gone, so a listener that reads the item finds the new state.
    Notifier().NotifySettingsChanged();
    Notifier().NotifyRecordsChanged(item.get());
    return true;
}

bool SettingsListCellClick(int row, const SettingsRowRef &ref, QPoint point, QPoint menuAt)
{
    return RunSettingsRowControl(SettingsRowControlAt(row, ref.kind, point.x(), point.y()), ref, menuAt);
}

bool RunSettingsRowControl(SettingsRowControl control, const SettingsRowRef &ref, QPoint menuAt)
{
    // Removal goes before the item check because RemoveSettingsRow makes its own. Without a
    // current item it answers false, where the other controls answer true.
    if (control == SettingsRowControl::Remove)
        return RemoveSettingsRow(ref);
    const auto item = CurrentBatchItem();
    if (!item)
        return true;
    const QChar kind = SettingsRowKind(ref.kind);
    const int index = SettingsRowIndex(ref.kind);
    switch (control) {
    case SettingsRowControl::Codec:
        CodecMenu(*item, kind, index, menuAt);
        return true;
    case SettingsRowControl::Advanced:
        AdvancedOptions(*item, kind, index);
        return true;
    case SettingsRowControl::Edit:
        return EditRow(*item, ref, kind, index);
    default:
        return true;
    }
}
