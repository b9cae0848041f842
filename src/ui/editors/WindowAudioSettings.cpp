/*
 * Builds the audio options window from tables of control rows and keeps its controls in step with
 * one audio record. LoadFrom fills the tables in a fixed order, since the codec's handler moves
 * other lists and the channel rows depend on the chosen source stream. Later changes go through
 * the table bindings, with extra handlers for the codec and the source stream. Record looks the
 * shown stream up by identity on each use, so an edit to a removed stream finds no record. An
 * external file is probed in the background, and ProbeFinished writes the result to the stream the
 * probe was started for.
 */
#include "ui/editors/WindowAudioSettings.h"

#include "engine/ExternalAudioProbe.h"
#include "import/MediaFileTypes.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/LanguageList.h"
#include "model/TextRules.h"
#include "options/containers/ApplyContainerOptions.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/Tools.h"
#include "probe/ProbeMediaFile.h"
#include "ui/editors/SettingsConflicts.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/StreamWindowRules.h"
#include "ui/editors/StreamWindowsTarget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

using W = WindowAudioSettings;
using C = ContainerControl;
using Plain = ControlRow<>;
using ARow = ControlRow<AudioObject>;
using IRow = ControlRow<batchObject>;
constexpr auto Label = ControlKind::Label;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Custom = ControlKind::Custom;

const char *const SyncTip = "FFmpeg command: -async\n\nEnabling this can resolve audio sync issues.";
const char *const SplitTip = "Enable this for saving every audio channel into seperate files.\n\nFor example : A "
                             "movie with 5.1 audio results in 1 video file, and 6 audio files (left,mid,right,"
                             "sideleft,sideright and sub.";

// Rows that store nothing. The two buttons need a member because the constructor connects their
// clicks; labels are reached by name, so renaming Label39 or one listed in EncodingCaptions breaks
// a lookup. Positions are x, y, width and height: the first button ends at 12 + 158 = 170, just
// before the file field at 178, which ends at 468 before the second button at 474.
const Plain kAudioStatic[] = {
    {.name = "PushButton4", .kind = Button, .at = {12, 10, 158, 24}, .caption = "Add External File",
     .assign = &AssignControl<&W::PushButton4>},
    {.name = "PushButton7", .kind = Button, .at = {474, 10, 38, 24}, .caption = "C",
     .assign = &AssignControl<&W::PushButton7>},
    {.name = "VideoFieldOrderText1131", .kind = Label, .at = {5, 44, 160, 24},
     .caption = "Time Offset (millisecs)"},
    {.name = "Separator9", .kind = Custom, .at = {20, 74, 480, 4}, .make = &MakeSeparator},
    {.name = "Label12", .kind = Label, .at = {15, 96, 150, 24}, .caption = "Stream"},
    {.name = "Label121", .kind = Label, .at = {15, 128, 150, 24}, .caption = "Channel Specifier"},
    {.name = "Separator10", .kind = Custom, .at = {20, 161, 480, 4}, .make = &MakeSeparator},
    {.name = "Label6", .kind = Label, .at = {15, 184, 150, 24}, .caption = "Codec"},
    {.name = "Label7", .kind = Label, .at = {15, 222, 150, 24}, .caption = "Samplerate"},
    {.name = "Label8", .kind = Label, .at = {15, 256, 150, 24}, .caption = "Bitrate"},
    {.name = "Label9", .kind = Label, .at = {15, 290, 150, 24}, .caption = "Channels"},
    {.name = "Label10", .kind = Label, .at = {15, 324, 150, 24}, .caption = "Language"},
    {.name = "Label287", .kind = Label, .at = {15, 358, 150, 24}, .caption = "Track Name"},
    {.name = "Label39", .kind = Label, .at = {20, 445, 150, 22}, .caption = "General Audio Settings"},
    {.name = "Separator11", .kind = Custom, .at = {177, 455, 319, 4}, .make = &MakeSeparator},
    {.name = "Label11", .kind = Label, .at = {15, 475, 150, 24}, .caption = "Audio Sync"},
};

// Filled by the loader first (the codec before the lists its handler moves).
const ARow kAudioFirst[] = {
    {.name = C::Convert_AudioCodec, .kind = Popup, .at = {177, 184, 200, 24},
     .field = StoredByHandler(TextField(&AudioObject::codec)),
     .assign = &AssignControl<&W::Convert_AudioCodec>},
    {.name = C::Convert_AudioChannels, .kind = Popup, .at = {177, 290, 200, 24},
     .field = TextField(&AudioObject::channels), .assign = &AssignControl<&W::Convert_AudioChannels>},
    {.name = C::Convert_AudioSampleRate, .kind = Popup, .at = {177, 222, 200, 24},
     .field = TextField(&AudioObject::sampelrate), .assign = &AssignControl<&W::Convert_AudioSampleRate>},
    {.name = C::Convert_AudioBitrate, .kind = Popup, .at = {177, 256, 200, 24},
     .field = TextField(&AudioObject::bitrate), .assign = &AssignControl<&W::Convert_AudioBitrate>},
};

// The source stream, after its rows are rebuilt.
const ARow kAudioStream[] = {
    {.name = C::Convert_AudioStream, .kind = Popup, .at = {177, 96, 319, 24},
     .field = StoredByHandler(RowField(&AudioObject::streamID)),
     .assign = &AssignControl<&W::Convert_AudioStream>},
};

// After the channel-specifier rows are built. The file shown is the
// external-file routines' to store.
const ARow kAudioSecond[] = {
    {.name = C::Convert_AudioMapChannelMapping, .kind = Popup, .at = {177, 128, 319, 24},
     .field = RowField(&AudioObject::ChannelMapping),
     .assign = &AssignControl<&W::Convert_AudioMapChannelMapping>},
    {.name = C::Convert_AudioLanguage, .kind = Popup, .at = {177, 324, 200, 24},
     .field = TextField(&AudioObject::language), .assign = &AssignControl<&W::Convert_AudioLanguage>},
    {.name = C::Convert_AudioExternalFileDisplay, .kind = Edit, .at = {178, 10, 290, 24},
     .field = StoredByHandler(TextField(&AudioObject::AudioExternalFileDisplay)),
     .assign = &AssignControl<&W::Convert_AudioExternalFileDisplay>},
    {.name = C::Convert_Audioitoffset, .kind = Edit, .at = {177, 44, 100, 24},
     .field = TextField(&AudioObject::AudioItOffset), .assign = &AssignControl<&W::Convert_Audioitoffset>},
    {.name = C::Convert_AudioSaveSeperate, .kind = Check, .at = {177, 424, 300, 22},
     .caption = "Save Audio to separate file", .field = FlagField(&AudioObject::EncodeAudioSaveSeperate),
     .assign = &AssignControl<&W::Convert_AudioSaveSeperate>},
    {.name = C::Convert_AudioMetaDataName, .kind = Edit, .at = {177, 358, 319, 24},
     .field = TextField(&AudioObject::MetadataName), .assign = &AssignControl<&W::Convert_AudioMetaDataName>},
    {.name = C::Convert_AudioSetAsDefault, .kind = Check, .at = {177, 395, 300, 22},
     .caption = "Set as default Audio Stream", .field = FlagField(&AudioObject::EncodeAudioSetAsDefault),
     .assign = &AssignControl<&W::Convert_AudioSetAsDefault>},
};

// The options of the item as a whole.
const IRow kAudioItem[] = {
    {.name = C::Convert_AudioNormalisation, .kind = Check, .at = {177, 510, 230, 22},
     .caption = "Perform Audio Peak Normalisation",
     .field = FlagField(&batchObject::EncodeAudioNormalisation),
     .assign = &AssignControl<&W::Convert_AudioNormalisation>},
    {.name = C::Convert_AudioNormalisationTreshold, .kind = Popup, .at = {413, 510, 83, 24},
     .caption = "0 dB\n-1 dB\n-2 dB\n-3 dB\n-4 dB\n-5 dB",
     .field = RowField(&batchObject::EncodeAudioNormalisationTreshold),
     .assign = &AssignControl<&W::Convert_AudioNormalisationTreshold>},
    {.name = C::Convert_AudioSync, .kind = Popup, .at = {177, 475, 200, 24},
     .caption = "Disable\nOnly on start\nOnly on first timestamp\nMatch every timestamp", .tooltip = SyncTip,
     .field = RowField(&batchObject::EncodeAudioSyncType), .assign = &AssignControl<&W::Convert_AudioSync>},
    {.name = C::Convert_AudioSplitChannels, .kind = Check, .at = {177, 540, 320, 22},
     .caption = "Split Audio Channels into separate files", .tooltip = SplitTip,
     .field = FlagField(&batchObject::EncodeAudioSplitChannels),
     .assign = &AssignControl<&W::Convert_AudioSplitChannels>},
};

// The controls a pass-through codec disables, and their captions.
const ContainerControl EncodingControls[] = {C::Convert_AudioSampleRate, C::Convert_AudioBitrate,
                                             C::Convert_AudioChannels,   C::Convert_AudioSync,
                                             C::Convert_AudioNormalisation, C::Convert_AudioSplitChannels,
                                             C::Convert_AudioMetaDataName};
// Five captions serve seven controls, as the two check boxes among them carry their own text. Each
// name must exist in kAudioStatic, because ApplyCodecStates uses the found widget without a null
// check.
const char *const EncodingCaptions[] = {"Label7", "Label8", "Label9", "Label11", "Label287"};

QPointer<WindowAudioSettings> &TheWindow()
{
    // A QPointer turns null by itself when the window is destroyed, so the accessors cannot return
    // a dangling pointer.
    static QPointer<WindowAudioSettings> window;
    return window;
}

} // namespace

WindowAudioSettings::WindowAudioSettings(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_probe(std::make_unique<ExternalAudioProbe>())
{
    setWindowTitle(QStringLiteral("Audio Options"));
    // The rows have absolute positions, so the size is fixed to match them; the lowest row ends at
    // 540 + 22 = 562, inside the 580 available.
    setFixedSize(520, 580);
    auto *layout = new DesignLayout(this, QSize(520, 580));
    m_static = std::make_unique<ControlTable<>>(this, layout, this);
    m_first = std::make_unique<ControlTable<AudioObject>>(this, layout, this);
    m_stream = std::make_unique<ControlTable<AudioObject>>(this, layout, this);
    m_second = std::make_unique<ControlTable<AudioObject>>(this, layout, this);
    m_item = std::make_unique<ControlTable<batchObject>>(this, layout, this);
    // The set holds plain pointers to tables owned by the members above. In the class m_tables is
    // declared after them and so is destroyed before them; keep that order.
    m_tables = std::make_unique<ControlTableSet>(std::initializer_list<ControlTableBase *>{
        m_static.get(), m_first.get(), m_stream.get(), m_second.get(), m_item.get()});
    // Create makes the widgets and sets the members named in the rows, so nothing before these
    // calls may use a control member.
    m_static->Create(kAudioStatic);
    m_first->Create(kAudioFirst);
    m_stream->Create(kAudioStream);
    m_second->Create(kAudioSecond);
    m_item->Create(kAudioItem);
    PrepareStreamWindowLabels(*this);
    // The lookup returns a plain QWidget, so the alignment is set as a property instead of through
    // a cast to QLabel.
    Control(QStringLiteral("Label39"))->setProperty("alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
    Convert_AudioLanguage->addItems(LanguageList());
    MakeEditableBox(*Convert_AudioBitrate);
    // The field only shows a file name; the path itself is in the record's ExternalFile, so typing
    // here would have nothing to change.
    Convert_AudioExternalFileDisplay->setReadOnly(true);
    for (QLineEdit *field : {Convert_AudioExternalFileDisplay, Convert_Audioitoffset, Convert_AudioMetaDataName})
        field->setAlignment(Qt::AlignCenter);
    // Milliseconds: an optional sign and up to five digits.
    Convert_Audioitoffset->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,5}")), Convert_Audioitoffset));

    m_tables->OnChange(C::Convert_AudioCodec, &W::CodecChanged);
    m_tables->OnChange(C::Convert_AudioStream, &W::StreamChanged);
    // The binding asks for the record at the time of each change instead of keeping a pointer,
    // since the shown stream can change or leave the item between two edits.
    for (ControlTable<AudioObject> *table : {m_first.get(), m_stream.get(), m_second.get()})
        table->BindChanges(this, [this] { return Record(); });
    m_item->BindChanges(this, [] { return CurrentBatchItem().get(); });
    connect(PushButton4, &QPushButton::clicked, this, [this] {
        const QString file = AskOpenFile(QStringLiteral("Select media file"), MediaFileDialogFilters().join(";;"),
                                         DesktopFolder());
        // An empty path means that no file was chosen, and the stream keeps what it has.
        if (!file.isEmpty())
            ProcessExternalAudioFile(file);
    });
    connect(PushButton7, &QPushButton::clicked, this, &WindowAudioSettings::RemoveExternalFile);
    FollowBatch(this);
    // Reloads only when the row belongs to the item already loaded. The null test is needed
    // because a row without an item would otherwise equal an empty window's missing item.
    connect(&Notifier(), &BatchNotifier::AudioStreamChosen, this, [this](int row, int audio) {
        const auto item = BatchItemAt(row);
        if (item && item == LoadedItem())
            Load(item, audio);
    });
}

// Defined here because the header only forward-declares ExternalAudioProbe, and destroying its
// unique_ptr needs the complete type.
WindowAudioSettings::~WindowAudioSettings() = default;

QWidget *WindowAudioSettings::Control(const QString &name) const
{
    return m_tables->Control(name);
}

// Gives null for a control this window lacks; StreamWindowsTarget relies on that to try the video
// window next.
QWidget *WindowAudioSettings::Control(ContainerControl id) const
{
    return m_tables->Control(id);
}

bool WindowAudioSettings::RunChange(ContainerControl id)
{
    return m_tables->RunChange(id);
}

// Being alive is not enough: a running probe also holds the stream, so it can outlast its removal
// from the item. The membership test catches that case and gives null. The plain pointer returned
// is for immediate use, as the item's list owns the record.
AudioObject *WindowAudioSettings::Record() const
{
    const auto item = EditedItem();
    const std::shared_ptr<AudioObject> stream = m_shownStream.lock();
    // The stream shown, while it is still one of the item's.
    if (!item || !stream || !item->EncodeAudioStreamsObjects.contains(stream))
        return nullptr;
    return stream.get();
}

// Works from the text given and not from the record, so it can follow a choice that is not stored
// yet or has just been taken back.
void WindowAudioSettings::ApplyCodecStates(const QString &codecText)
{
    const bool encoding = AudioEncodingControlsEnabled(codecText);
    for (const ContainerControl id : EncodingControls)
        Control(id)->setEnabled(encoding);
    for (const char *caption : EncodingCaptions)
        Control(QLatin1String(caption))->setEnabled(encoding);
}

// Sets the control states for the new codec first, then lets ChooseAudioCodec decide through the
// shared target, which reads and writes this same window.
void WindowAudioSettings::CodecChanged()
{
    ApplyCodecStates(Convert_AudioCodec->currentText());
    if (ChooseAudioCodec(StreamWindowsContainerTarget()) != CodecChoice::Refused)
        return;
    // The codec row leaves storing to its handler, so after a refusal the record still has the
    // previous codec to show again.
    if (const AudioObject *audio = Record())
        ShowStoredCodec(*Convert_AudioCodec, audio->codec);
    // The text may have gone back to the old codec, so the states set at the top have to be worked
    // out anew.
    ApplyCodecStates(Convert_AudioCodec->currentText());
}

void WindowAudioSettings::StreamChanged()
{
    const auto item = EditedItem();
    AudioObject *audio = Record();
    // A fill (an empty list takes its stored row and reports -1) stores
    // nothing: the loader keeps the record as it is.
    if (!item || !audio || LoadingControls)
        return;
    // Repairs a stored row the list does not have. With 2 rows and a stored 5, the record goes to
    // 0; if the box is on row 1 it is moved to row 0, and that nested run does the rest, hence the
    // return. The nested run passes this test, as 0 is below 2, so it cannot recurse further.
    if (audio->streamID >= Convert_AudioStream->count() || audio->streamID < 0) {
        audio->streamID = 0;
        if (Convert_AudioStream->count() > 0 && Convert_AudioStream->currentIndex() != 0) {
            Convert_AudioStream->setCurrentIndex(0); // runs this handler again
            return;
        }
    }
    // An empty list reports -1, which is stored as 0 so the record never gets a negative row here.
    audio->streamID = qMax(0, Convert_AudioStream->currentIndex());
    // The old specifier belonged to the previous stream's channels, so it goes back to the first
    // row.
    audio->ChannelMapping = 0;
    // FillChannelMappingMenu appends, so without this the previous stream's rows would stay in the
    // list.
    ReplaceRowsSilently(*Convert_AudioMapChannelMapping, {});
    if (Convert_AudioStream->currentIndex() >= 0)
        FillChannelMappingMenu(*item, Convert_AudioStream->currentText());
}

// Both must match: the item may still be loaded while the user has moved to another of its
// streams.
bool WindowAudioSettings::Shows(const std::shared_ptr<batchObject> &item,
                                const std::shared_ptr<AudioObject> &audio) const
{
    return item == LoadedItem() && m_shownStream.lock() == audio;
}

bool WindowAudioSettings::Probing() const
{
    return m_probe->Running();
}

void WindowAudioSettings::ProcessExternalAudioFile(const QString &file)
{
    const auto item = EditedItem();
    // One probe at a time, and only with a record to receive the result. A non-null Record also
    // guarantees that the lock below succeeds.
    if (!item || !Record() || m_probe->Running())
        return;
    const std::shared_ptr<AudioObject> audio = m_shownStream.lock();
    // A configured path wins; the search runs only when there is none.
    const QString ffmpeg = FFmpegExecutable.isEmpty() ? FindFFmpeg() : FFmpegExecutable;
    // Stays disabled until ProbeFinished, so a second file cannot be picked while this one is
    // being read.
    PushButton4->setEnabled(false);
    // The callback holds shared pointers, so the item and the stream stay alive until the report
    // arrives, even if the batch drops them meanwhile.
    m_probe->Start(
        ffmpeg, file, [this, item, audio, file](const QString &report) { ProbeFinished(item, audio, file, report); },
        ProbeTimeoutMs);
}

void WindowAudioSettings::ProbeFinished(const std::shared_ptr<batchObject> &item,
                                        const std::shared_ptr<AudioObject> &audio, const QString &file,
                                        const QString &report)
{
    // Comes before the early returns, so a file without audio does not leave the button disabled.
    PushButton4->setEnabled(true);
    const QStringList streams = ProbeAudioStreams(report);
    if (streams.isEmpty()) {
        // The stream keeps the file it had.
        ShowMessage(QStringLiteral("The selected file has no audio streams!"),
                    report.isEmpty() ? QString() : FFmpegInputError(report, ProbeInputPath(file)));
        return;
    }
    // From here the record is written whether or not it is still on show, since it is the stream
    // the user chose the file for.
    audio->ExternalFile = file;
    audio->AudioExternalFileDisplay = QFileInfo(file).fileName();
    audio->AudioExternalFileFFmpegOutput = report;
    audio->streamID = 0;
    // Each description ends with a line break, the last one too: streams a and b become a, CRLF,
    // b, CRLF.
    audio->ExternalaudioStreams = streams.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (!Shows(item, audio))
        return; // the window shows another stream now; the record has the file
    Convert_AudioExternalFileDisplay->setText(audio->AudioExternalFileDisplay);
    QStringList rows = streams;
    for (QString &row : rows)
        row = StreamRowText(row);
    // The list gets the shortened row texts while the record keeps the full descriptions.
    ReplaceRowsSilently(*Convert_AudioStream, rows);
    Convert_AudioStream->setCurrentIndex(0); // the stream handler stores it and fills the channels
}

// Without an external file there is nothing to undo, and the source stream and channel choices
// stay untouched.
void WindowAudioSettings::RemoveExternalFile()
{
    const auto item = EditedItem();
    AudioObject *audio = Record();
    if (!item || !audio || audio->ExternalFile.isEmpty())
        return;
    // An empty ExternalFile is what makes LoadFrom list the item's own streams, so clearing it is
    // what really switches the source back.
    audio->ExternalFile.clear();
    audio->AudioExternalFileDisplay.clear();
    audio->AudioExternalFileFFmpegOutput.clear();
    Convert_AudioExternalFileDisplay->clear();
    ReplaceRowsSilently(*Convert_AudioMapChannelMapping, {});
    ReplaceRowsSilently(*Convert_AudioStream, StreamRowsOf(item->AudioStreams));
    // An item with no audio streams of its own is left with both lists empty.
    if (Convert_AudioStream->count() > 0)
        Convert_AudioStream->setCurrentIndex(0);
}

bool WindowAudioSettings::LoadFrom(batchObject &item, int audioIndex)
{
    // Checked before anything is written, so a bad index leaves both the window and
    // CurrentAudioIndex as they were.
    if (audioIndex < 0 || audioIndex >= item.EncodeAudioStreamsObjects.size())
        return false;
    CurrentAudioIndex = audioIndex;
    // Set before any control is filled, because handlers that run during the fill reach the record
    // through it.
    m_shownStream = item.EncodeAudioStreamsObjects.at(audioIndex);
    // Keeps LoadingControls raised until the function returns; StreamChanged then leaves the
    // record alone.
    LoadingControlsGuard loading;
    AudioObject &audio = *item.EncodeAudioStreamsObjects.at(audioIndex);
    for (auto [box, text] : {std::pair{Convert_AudioCodec, audio.codec}, std::pair{Convert_AudioChannels, audio.channels},
                             std::pair{Convert_AudioSampleRate, audio.sampelrate},
                             std::pair{Convert_AudioLanguage, audio.language}})
        ShowStoredText(*box, text);
    // A combo box signals only when its row changes. Clearing the selection first makes the load
    // below count as a change even when the same codec was showing before.
    for (QComboBox *box : {Convert_AudioCodec, Convert_AudioChannels, Convert_AudioSampleRate, Convert_AudioBitrate,
                           Convert_AudioLanguage, Convert_AudioNormalisationTreshold, Convert_AudioSync})
        ClearSelectionSilently(*box);
    m_first->Load(audio);
    // A record that matches no row would leave these boxes blank, so they fall back to their first
    // row.
    SelectFirstWhereNone({Convert_AudioCodec, Convert_AudioChannels, Convert_AudioSampleRate});
    m_first->Load(audio); // the codec's handler may have moved the bitrate or channels

    // The stored probe report is read again for an external file, so showing the stream needs no
    // new probe.
    QStringList rows = audio.ExternalFile.isEmpty() ? StreamDescriptionRows(item.AudioStreams)
                                                    : ProbeAudioStreams(audio.AudioExternalFileFFmpegOutput);
    for (QString &row : rows)
        row = StreamRowText(row);
    ReplaceRowsSilently(*Convert_AudioStream, rows);
    ReplaceRowsSilently(*Convert_AudioMapChannelMapping, {});
    QStringList notices;
    // Needs the new rows in place to know the valid range, and has to come before the load that
    // selects the stored row.
    ClampStoredRow(*Convert_AudioStream, audio.streamID, QStringLiteral("audio stream"), notices);
    m_stream->Load(audio);
    // StreamChanged returns early during a load, so the channel rows have to be built here.
    if (Convert_AudioStream->currentIndex() >= 0)
        FillChannelMappingMenu(item, Convert_AudioStream->currentText());
    ClampStoredRow(*Convert_AudioMapChannelMapping, audio.ChannelMapping, QStringLiteral("channel specifier"), notices);
    // Filling the menu may have selected its first row; clearing that lets the load below place
    // the record's own row.
    ClearSelectionSilently(*Convert_AudioMapChannelMapping);
    m_second->Load(audio);
    SelectFirstWhereNone({Convert_AudioLanguage});
    // The load above has just shown the record's display name, which means nothing without an
    // external file.
    if (audio.ExternalFile.isEmpty())
        Convert_AudioExternalFileDisplay->clear();
    m_item->Load(item);
    // Gathered during the fill and shown as one message, after all the controls have their values.
    if (!notices.isEmpty())
        ShowMessage(QStringLiteral("Some stored choices are not offered and were reset."), notices.join(u'\n'));
    return true;
}

WindowAudioSettings &WindowAudioSettingsInstance()
{
    // The pointer is set only after the constructor returns, so code the constructor runs must not
    // call this function: it would still find null and build another window.
    if (!TheWindow())
        TheWindow() = new WindowAudioSettings;
    return *TheWindow();
}

// For callers that must not create the window: the result is null until something else has made
// it.
WindowAudioSettings *ExistingWindowAudioSettings()
{
    return TheWindow();
}

void WindowAudioSettings::Fill(batchObject &item, int audio)
{
    // Dropped before loading, so a failed load cannot leave edits going to the stream shown
    // before.
    m_shownStream.reset();
    m_filled = false;
    try {
        m_filled = LoadFrom(item, audio);
    } catch (const std::exception &e) {
        ShowMessage(QStringLiteral("The audio settings could not be shown."), QString::fromLocal8Bit(e.what()));
    }
    // LoadFrom sets the shown stream early, so an exception thrown later would leave it pointing
    // at a half-shown record.
    if (!m_filled)
        m_shownStream.reset();
    // A failed load leaves the controls with whatever they held, and disabling the window keeps
    // the user from editing them.
    setEnabled(m_filled);
}

int WindowAudioSettings::ShownRecord() const
{
    const auto item = LoadedItem();
    const auto stream = m_shownStream.lock();
    // Found by identity, so it follows removals: with streams A, B and C and C on show, the place
    // is 2, and 1 once A is gone. A missing stream gives -1, which is raised to 0.
    return item && stream ? qMax(0, int(item->EncodeAudioStreamsObjects.indexOf(stream))) : 0;
}

void WindowAudioSettings::Empty()
{
    // Without a shown stream Record gives null, so a change run from code has no audio record
    // either.
    m_shownStream.reset();
    m_filled = false;
    setEnabled(false);
}

bool LoadAudioSettingsWindow(int itemIndex, int audioIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    // Tested before the accessor below, which would otherwise make the window for nothing.
    if (!item || audioIndex < 0 || audioIndex >= item->EncodeAudioStreamsObjects.size())
        return false;
    WindowAudioSettings &window = WindowAudioSettingsInstance();
    window.Load(item, audioIndex);
    // Valid indexes do not ensure success: Fill catches exceptions and reports them only through
    // this flag.
    return window.Filled();
}

void FillChannelMappingMenu(batchObject &item, const QString &description)
{
    WindowAudioSettings &w = WindowAudioSettingsInstance();
    const ChannelMenu menu = ChannelMappingRows(description);
    {
        // Adding rows to an empty combo box can select one; with signals blocked that runs no
        // change, so only the selection below counts as a choice.
        const QSignalBlocker blocker(w.Convert_AudioMapChannelMapping);
        w.Convert_AudioMapChannelMapping->addItems(menu.rows);
    }
    if (menu.selectFirst)
        SelectFromCode(*w.Convert_AudioMapChannelMapping, 0,
                       [&w] { w.RunChange(ContainerControl::Convert_AudioMapChannelMapping); });
    // An unnamed layout leaves the item's AudioChannels at its previous value.
    if (!menu.layoutName.isEmpty())
        item.AudioChannels = menu.layoutName;
}
