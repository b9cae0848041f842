/*
 * Turns a numbered series of images into a movie job for the batch item of one of its pictures.
 * Fill scans the picture's folder and proposes range, counter format and rate, keeping the scan
 * and the defaults for the start. Until Start is pressed the item is only read. Start then goes
 * through its checks in order: the file, the item's state, the estimate, the output file. After
 * these it writes the choices into the item and queues the job, and a snapshot puts the item back
 * if that fails.
 */
#include "tools/dialogs/WindowITM.h"

#include "command/AssemblyRequest.h"
#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/ItemSnapshot.h"
#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "tools/dialogs/DialogsControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using W = WindowITM;
using D = DialogsControl;
using Row = ControlRow<>;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Combo = ControlKind::ComboBox;
constexpr auto Label = ControlKind::Label;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;

// Each line becomes a row of a combo box. Start passes on the selected text, not the row number,
// so a changed wording here reaches the estimate and the item as well.
const char *const ImageTimes = "Default\n0.5 seconds\n1 second\n2 seconds\n3 seconds\n4 seconds\n5 seconds";
const char *const MovieLengths = "Default\n0.5 seconds\n1 second\n2 seconds\n3 seconds\n4 seconds\n5 seconds\n"
                                 "10 seconds\n20 seconds\n30 seconds\n60 seconds";

// The counter format and its label stand above the window's top edge, out of sight.
const Row kControls[] = {
    {.name = "imageStartButton", .kind = Button, .at = {472, 258, 90, 28}, .caption = "Start",
     .assign = &AssignControl<&W::imageStartButton>},
    {.name = "imageStartButton1", .kind = Button, .at = {372, 258, 90, 28}, .caption = "Close",
     .assign = &AssignControl<&W::imageStartButton1>},
    {.name = "ImageSourceCounterFormat", .kind = Combo, .at = {170, -60, 100, 24},
     .assign = &AssignControl<&W::ImageSourceCounterFormat>},
    {.name = "Label1", .kind = Label, .at = {20, -60, 140, 24}, .caption = "Count format",
     .assign = &AssignControl<&W::Label1>},
    {.name = "Label2", .kind = Label, .at = {20, 98, 140, 24}, .caption = "Image Time",
     .assign = &AssignControl<&W::Label2>},
    {.name = "ImageSourceFrameDuration", .kind = Combo, .at = {170, 98, 200, 24}, .caption = ImageTimes,
     .assign = &AssignControl<&W::ImageSourceFrameDuration>},
    {.name = "ImageSourceStart", .kind = Edit, .at = {170, 24, 100, 24},
     .assign = &AssignControl<&W::ImageSourceStart>},
    {.name = "ImageSourceEnd", .kind = Edit, .at = {400, 24, 100, 24},
     .assign = &AssignControl<&W::ImageSourceEnd>},
    {.name = "Label3", .kind = Label, .at = {20, 24, 140, 24}, .caption = "Start Image",
     .assign = &AssignControl<&W::Label3>},
    {.name = "Label4", .kind = Label, .at = {280, 24, 110, 24}, .caption = "End Image",
     .assign = &AssignControl<&W::Label4>},
    {.name = "ImageSourceLength", .kind = Combo, .at = {170, 170, 200, 24}, .caption = MovieLengths,
     .assign = &AssignControl<&W::ImageSourceLength>},
    {.name = "ImageSourceLoop", .kind = Check, .at = {170, 62, 250, 24}, .caption = "Loop Images",
     .assign = &AssignControl<&W::ImageSourceLoop>},
    {.name = "Label5", .kind = Label, .at = {20, 170, 140, 24}, .caption = "Movie Length",
     .assign = &AssignControl<&W::Label5>},
    {.name = D::ImageSourceFPS, .kind = Combo, .at = {170, 134, 200, 24},
     .assign = &AssignControl<&W::ImageSourceFPS>},
    {.name = "Label6", .kind = Label, .at = {20, 134, 140, 24}, .caption = "Frames Per Second",
     .assign = &AssignControl<&W::Label6>},
    {.name = "ImageSourceTransparancy", .kind = Check, .at = {170, 206, 300, 24},
     .caption = "Use transparency (only for webm)", .assign = &AssignControl<&W::ImageSourceTransparancy>},
};

// Suffixes a typed movie name keeps (it names the container ffmpeg writes).
const QStringList MovieSuffixes{"mp4", "m4v", "mkv", "mov", "avi", "webm", "flv", "ts",
                                "mpg", "mpeg", "wmv", "gif", "ogv", "mxf", "apng"};

// The pointer clears itself when the window is destroyed, so a stale address is never handed out.
QPointer<WindowITM> &TheWindow()
{
    static QPointer<WindowITM> window;
    return window;
}

} // namespace

WindowITM::WindowITM(QWidget *parent)
    : HidingWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Images to Movie"));
    setFixedSize(582, 304);
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new DesignLayout(this, QSize(582, 304));
    m_controls = std::make_unique<ControlTable<>>(this, layout, this);
    m_controls->Create(kControls);
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // Held while the rows are added and selected, so that setting up the boxes counts as
        // loading and not as a choice.
        LoadingControlsGuard loading;
        ImageSourceCounterFormat->addItems(CounterFormatRows());
        ImageSourceCounterFormat->setCurrentIndex(0);
        for (int fps = 1; fps <= 30; ++fps)
            ImageSourceFPS->addItem(QString::number(fps));
        // The rows start at 1, so the rate stands one above its index: index 24 selects 25 frames
        // per second.
        ImageSourceFPS->setCurrentIndex(24);
    }
    imageStartButton->setDefault(true);
    m_controls->OnChange(D::ImageSourceFPS, &W::ImageSourceFPS_Change);
    m_controls->BindChanges(this);
    connect(imageStartButton, &QPushButton::clicked, this, &W::imageStartButton_Action);
    connect(imageStartButton1, &QPushButton::clicked, this, &W::imageStartButton1_Action);
    FollowBatch(this);
}

WindowITM::~WindowITM() = default;

void WindowITM::Fill(batchObject &item, int)
{
    LoadingControlsGuard loading;
    // A file that is no picture gives no series: the window shows none, and
    // its Start says why it makes no movie.
    if (!ImagesToMovieRefusal(&item).isEmpty()) {
        // Empty clears the series left by the item before, but it also disables Start, which is
        // enabled again so that pressing it can show the refusal.
        Empty();
        imageStartButton->setEnabled(true);
        return;
    }
    // Kept as a member because Start takes the first and last image numbers from it.
    m_scan = ScanImageSequenceForFolder(item.sourcePath);
    // A window that isn't on screen loads its item without a message.
    if (!m_scan.message.isEmpty() && isVisible())
        ShowMessage(m_scan.message);
    // Without a video stream value(0) gives a null pointer, and the defaults are then worked out
    // from an empty rate.
    const auto video = item.EncodeVideoStreamsObjects.value(0);
    m_defaults = ImagesToMovieDefaultsFor(item.sourcePath, m_scan, video ? video->fps : QString());
    ImageSourceStart->setText(m_defaults.start);
    ImageSourceEnd->setText(m_defaults.end);
    // A negative row means the defaults name no counter format; index 1 is selected then. Row 0 or
    // higher is taken as it is.
    ImageSourceCounterFormat->setCurrentIndex(m_defaults.counterRow < 0 ? 1 : m_defaults.counterRow);
    ImageSourceFPS->setCurrentText(m_defaults.fps);
    // The loader only reads: the input is the item's once Start is pressed.
    imageStartButton->setEnabled(true);
}

void WindowITM::Empty()
{
    // Fill calls this with its own guard still held, so the guards have to nest.
    LoadingControlsGuard loading;
    // Both go together with the texts, so that no numbers or input file of an earlier item remain
    // for a later start.
    m_scan = {};
    m_defaults = {};
    ImageSourceStart->clear();
    ImageSourceEnd->clear();
    imageStartButton->setEnabled(false);
}

void WindowITM::ImageSourceFPS_Change()
{
    // The rate reaches the item with the other choices when Start is
    // pressed: a window left without a movie changes nothing of it.
}

// Returns the full path to write, or an empty string when the user backs out, which ends the start
// with the item unchanged.
QString WindowITM::ChooseOutputFile(const batchObject &item) const
{
    const QString name = QFileInfo(item.sourcePath).fileName();
    QString extension = item.EncodeFileExtension.isEmpty() ? QStringLiteral(".mp4") : item.EncodeFileExtension;
    // The extension may be stored with or without its dot: "webm" becomes ".webm", and ".mp4"
    // stays. The dialog below wants it bare, so mid(1) takes the dot off again.
    if (!extension.startsWith(u'.'))
        extension.prepend(u'.');
    if (Prefs().PrefAskForFileName) {
        return AskSaveFileWithSuffix(QStringLiteral("Image to Movie"),
                                     QDir(DesktopFolder()).filePath(ImagesToMovieDefaultName(name)), extension.mid(1),
                                     MovieSuffixes);
    }
    // The chosen output folder goes first; without one the movie is written beside the source
    // picture.
    const QString folder = OutputFolder.isEmpty() ? QFileInfo(item.sourcePath).absolutePath() : OutputFolder;
    const QString path = ImagesToMovieOutputFile(folder, name, extension);
    // No file dialog is shown on this path, so the question about replacing a file is asked here.
    // Any answer but yes gives up the start.
    if (QFileInfo::exists(path) &&
        AskConfirm(QStringLiteral("\"%1\" already exists.").arg(QFileInfo(path).fileName()),
                   QStringLiteral("Do you want to replace it?")) != DialogAnswer::Yes)
        return {};
    return path;
}

void WindowITM::imageStartButton_Action()
{
    const auto item = EditedItem();
    // Covers the case of no loaded item as well, where the pointer is null; the lines below
    // dereference it and count on that refusal.
    if (const QString refusal = ImagesToMovieRefusal(item.get()); !refusal.isEmpty()) {
        ShowMessage(QStringLiteral("No movie can be made of this file."), refusal);
        return;
    }
    // The job is started by row number, so the item must still be in the batch; indexOf gives -1
    // if it is not. An item that is converting or not idle is turned down too, before any of its
    // fields is changed.
    const int row = int(BatchItems.indexOf(item));
    if (row < 0 || item->IsConverting || item->Status() != BatchItemStatus::Idle) {
        ShowMessage(QStringLiteral("This file is being converted already."));
        return;
    }
    // Worked out before the output file is asked for, so an impossible range or length is reported
    // first. Its frame count and duration are used again below.
    const ImagesToMovieEstimate estimate =
        EstimateImagesToMovie(ImageSourceStart->text(), ImageSourceEnd->text(), ImageSourceFPS->currentText(),
                              ImageSourceFrameDuration->currentText(), ImageSourceLoop->isChecked(),
                              ImageSourceLength->currentText());
    if (!estimate.refusal.isEmpty()) {
        ShowMessage(QStringLiteral("The movie cannot be made so."), estimate.refusal);
        return;
    }
    const QString output = ChooseOutputFile(*item);
    if (output.isEmpty())
        return;
    // What the start gives the item comes undone when no job is queued.
    const ItemSnapshot before(item);
    // From here on the item is changed. The snapshot above has to be taken before this line, or a
    // failed start would restore values already overwritten.
    item->Suffix.clear();
    item->Prefix.clear();
    item->ITMImageSourceTransparancy = ImageSourceTransparancy->isChecked();
    item->ITMImageSourceLoop = ImageSourceLoop->isChecked();
    item->ITMImageSourceFrameDuration = ImageSourceFrameDuration->currentText();
    item->ITMImageSourceLength = ImageSourceLength->currentText();
    item->ITMImageSourceStart = ImageSourceStart->text().trimmed();
    item->ITMImageSourceEnd = ImageSourceEnd->text().trimmed();
    // The number range comes from the scan made when the item was loaded; the start and end the
    // user may have edited are stored separately above.
    item->ITMImportFirstImageNumber = m_scan.first;
    item->ITMImportLastImageNumber = m_scan.last;
    item->ITMInputFileForITM = m_defaults.inputFile;
    item->ITM = true;
    // The item's play time becomes the estimated length of the movie.
    item->PlayTime = SecondsToTimeText(estimate.seconds);
    // The rate passes through a number and back to text, the same way as in the request below, so
    // that the stream and the job carry the same value.
    if (const auto video = item->EncodeVideoStreamsObjects.value(0))
        video->fps = FormatReal(Val(ImageSourceFPS->currentText()));
    ImagesToMovieRequest request;
    request.framesPerSecond = FormatReal(Val(ImageSourceFPS->currentText()));
    request.movieLength = ImageSourceLength->currentText();
    request.frameCount = estimate.frames;
    request.outputFile = output;
    // Disabled before the job starts, so a second press can't queue it twice. After a successful
    // start this method leaves it so; Fill enables it again for the next item loaded.
    imageStartButton->setEnabled(false);
    if (!StartImagesToMovie(row, request)) {
        // Restored first and announced afterwards, so that whoever answers the notice reads the
        // old values. The button comes back for another try.
        before.Restore();
        Notifier().NotifyItemChanged(item.get());
        imageStartButton->setEnabled(true);
    }
}

void WindowITM::imageStartButton1_Action()
{
    // Nothing has to be undone, because the choices in the controls reach the item through Start
    // alone.
    close();
}

WindowITM &WindowITMInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowITM;
    return *TheWindow();
}

// Null as long as no window has been made; asking does not create one.
WindowITM *ExistingWindowITM()
{
    return TheWindow();
}
