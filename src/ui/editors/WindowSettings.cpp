/*
 * Runs the settings window behind its controls: the reactions that go beyond storing one field,
 * and the closing sequence. The constructor creates the controls before wiring them, since the
 * wiring needs the tables and pointers made first. Handlers look up the edited record anew at each
 * change, while the chapter handlers use m_chapterItem, the item whose chapters the list holds. A
 * handler that writes into another control leaves the storing to that control's own change, and
 * LoadingControls marks the times when a change comes from filling a page. Title-bar close and
 * Escape both lead to RequestClose.
 */
#include "ui/editors/WindowSettings.h"

#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "probe/ChapterMetadataFile.h"
#include "settings_files/Preferences.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/editors/ChapterListModel.h"
#include "ui/editors/GeneralSettingsRules.h"
#include "ui/editors/SettingsPageLoaders.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

namespace {

// A local static is built on the first call, so it is ready whenever it is asked for. It starts at
// 0,0, and the reference lets RememberPlace write what SavedPosition later reads.
QPoint &SavedPositionValue()
{
    static QPoint saved;
    return saved;
}

// Every close request keeps the window's place for the preferences file
// ("Settings_Pos_Left", "Settings_Pos_Top"); one that hides the window also
// makes it the place the window opens at in the next session.
void RememberPlace(const QPoint &at, bool hiding)
{
    SavedPositionValue() = at;
    Preferences &prefs = Prefs();
    prefs.SettingsWindowClosedLeft = at.x();
    prefs.SettingsWindowClosedTop = at.y();
    // RequestClose comes here twice, first with hiding false and then true. If the chapters cannot
    // be written, only the first call happens, and the place for the next session keeps its old
    // value.
    if (hiding) {
        prefs.SettingsWindowLeft = at.x();
        prefs.SettingsWindowTop = at.y();
    }
}

// The interval of each row of the interval popup, in seconds (row 0 "None" builds nothing).
constexpr int IntervalSeconds[] = {0, 60, 300, 600, 900, 1800};

} // namespace

// Heights follow the lowest control of each page. The last row of the general page starts at 616
// and is 24 high, so it ends at 640 and 670 leaves 30 below it. Moving rows in the control tables
// means checking these numbers too.
int WindowSettings::PanelHeight(int panel)
{
    switch (panel) {
    case GeneralPanel: return 670;
    case ChaptersPanel: return 455;
    case SoftSubtitlePanel: return 470;
    case HardSubtitlePanel: return 530;
    default: return 750;
    }
}

// CustomizeWindowHint turns off the default title-bar decorations, so only those named here, the
// title and the close button, are asked for.
WindowSettings::WindowSettings(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowSettings"));
    resize(520, 750);
    // Must come first: it fills the control pointers used in the rest of the constructor.
    CreateControls();

    // The window is the model's parent and deletes it; setModel does not take ownership.
    m_chapterList = new ChapterListModel(this);
    Convert_ChapterListbox->setModel(m_chapterList);
    // One selected row at most, which is what BevelButton2_Action relies on when it removes the
    // current row.
    Convert_ChapterListbox->setSelectionMode(QAbstractItemView::SingleSelection);
    Convert_ChapterListbox->setSelectionBehavior(QAbstractItemView::SelectRows);
    Convert_ChapterListbox->horizontalHeader()->hide();
    Convert_ChapterListbox->verticalHeader()->hide();
    Convert_ChapterListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView *columns = Convert_ChapterListbox->horizontalHeader();
    // The title takes what the fixed columns leave of the table's 480: 480 - 30 - 2 x 92 - 100 =
    // 166, less the frame and the scroll bar. The scroll bar is always on, so this width does not
    // jump as chapters are added.
    columns->setSectionResizeMode(ChapterListModel::TitleColumn, QHeaderView::Stretch);
    columns->resizeSection(ChapterListModel::NumberColumn, 30);
    for (int c : {ChapterListModel::StartColumn, ChapterListModel::EndColumn})
        columns->resizeSection(c, 92);
    columns->resizeSection(ChapterListModel::TimebaseColumn, 100);
    Convert_ChapterListbox->setWordWrap(false);
    Convert_ChapterListbox->verticalHeader()->setDefaultSectionSize(24);

    // The paths are set by the file dialogs, not typed. Read-only stops the user's editing but not
    // setText.
    Convert_SubtitleExternalFile->setReadOnly(true);
    Convert_HardburningSubtitleExternalFile->setReadOnly(true);
    for (QLineEdit *field : {VideoFOURCC, VideoBrand, VideoFileSize, VideoMaxMuxingQueueSize})
        field->setAlignment(Qt::AlignCenter);

    ConnectHandlers();

    // The system's window colour in the dark appearance, white otherwise
    // (decided once, when the window is made).
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    // Sets the flag that lets closeEvent accept the close; otherwise it ignores the event and only
    // hides the window.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
    SetPanel(EmptyPanel);
    FollowBatch(this);
    hide();
}

// Members are destroyed in reverse order of declaration: m_tables goes before the tables it points
// to, and m_layout after them. The child widgets, the chapter model among them, follow with the
// QWidget base.
WindowSettings::~WindowSettings() = default;

QPoint WindowSettings::SavedPosition()
{
    return SavedPositionValue();
}

// Loads nothing itself, so the page must already hold its item. A window that is already visible
// is only resized, switched and raised, which keeps it where the user put it.
void WindowSettings::OpenPanel(int panel, const QString &title)
{
    setFixedSize(520, PanelHeight(panel));
    setWindowTitle(title);
    SetPanel(panel);
    if (!isVisible())
        show();
    raise();
}

int WindowSettings::CurrentPanel() const
{
    return PagePanel1->currentIndex();
}

void WindowSettings::SetPanel(int panel)
{
    PagePanel1->setCurrentIndex(panel);
}

// Null when no item is current or it has no general record. The item owns the record, so use the
// pointer at once and do not keep it.
GeneralObject *WindowSettings::GeneralRecord() const
{
    const auto item = CurrentItem();
    return item && !item->EncodeGeneralObject.isEmpty() ? item->EncodeGeneralObject.first().get() : nullptr;
}

ChaptersObject *WindowSettings::ChaptersRecord() const
{
    const auto item = CurrentItem();
    return item && !item->EncodeChaptersObjects.isEmpty() ? item->EncodeChaptersObjects.first().get() : nullptr;
}

// An index of -1, the value before a subtitle page is loaded, gives null, as does an index past
// the end after subtitles were removed.
SubtitleObject *WindowSettings::SubtitleRecord(int index) const
{
    const auto item = CurrentItem();
    return item && index >= 0 && index < item->EncodeSubtitleObjects.size()
               ? item->EncodeSubtitleObjects[index].get()
               : nullptr;
}

void WindowSettings::ConnectHandlers()
{
    using C = ContainerControl;
    using W = WindowSettings;
    ControlTableSet &t = *m_tables;
    t.OnChange(C::VideofourccSelector, &W::VideofourccSelector_Change);
    t.OnChange(C::VideobrandSelector, &W::VideobrandSelector_Change);
    for (const C field : {C::VideoFOURCC, C::VideoMaxMuxingQueueSize, C::Convert_Subtitleitoffset})
        t.OnChange(field, &W::CheckTexts);
    t.OnChange(C::VideoFileSizePresets, &W::VideoFileSizePresets_Change);
    t.OnChange(C::Convert_XPassEncodig, &W::Convert_XPassEncodig_Change);
    t.OnChange(C::Convert_ChapterSelector1, &W::Convert_ChapterSelector1_Change);
    t.OnChange(C::Convert_SubtitleStreams, &W::Convert_SubtitleStreams_Change);
    // Each table gets a function that finds the record, not the record itself, so an edit goes to
    // the item current at that moment, and the soft and burned-in pages follow their index when it
    // changes.
    m_general->BindChanges(this, [this] { return GeneralRecord(); });
    m_item->BindChanges(this, [this] { return CurrentItem().get(); });
    m_chaptersTable->BindChanges(this, [this] { return ChaptersRecord(); });
    m_soft->BindChanges(this, [this] { return SubtitleRecord(m_softIndex); });
    m_hard->BindChanges(this, [this] { return SubtitleRecord(m_hardIndex); });
    // These two fields react to leaving the field, and the first also to typing; both arrive
    // through eventFilter.
    VideoFileSize->installEventFilter(this);
    VideoMaxMuxingQueueSize->installEventFilter(this);

    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { BevelButton2_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(Convert_HardburningFontColor, &ColourSwatch::clicked, this,
            [this] { Swatch_Click(Convert_HardburningFontColor, QStringLiteral("Choose a Font color")); });
    connect(Convert_HardburningOutlineColor, &ColourSwatch::clicked, this,
            [this] { Swatch_Click(Convert_HardburningOutlineColor, QStringLiteral("Choose Outline color")); });
}

void WindowSettings::CheckTexts()
{
    // A text that the command line cannot take as it stands is marked; the
    // text stays as typed.
    for (auto [field, refusal] : {std::pair{VideoFOURCC, CheckFourcc(VideoFOURCC->text())},
                                  std::pair{VideoMaxMuxingQueueSize, CheckMuxingQueueSize(VideoMaxMuxingQueueSize->text())},
                                  std::pair{Convert_Subtitleitoffset, CheckSubtitleOffset(Convert_Subtitleitoffset->text())}}) {
        // An empty refusal clears both the tooltip and the red colour, so a corrected field
        // returns to normal. All three fields are checked again whichever one changed.
        field->setToolTip(refusal);
        field->setStyleSheet(refusal.isEmpty() ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
    }
}

// The guard matters while a page is filled: a selector row set then must not replace the stored
// text with the selector's own.
void WindowSettings::VideofourccSelector_Change()
{
    // The field's own change stores what the selector writes into it.
    if (!LoadingControls)
        VideoFOURCC->setText(FourccSelectorText(VideofourccSelector->currentIndex(), VideofourccSelector->currentText()));
}

void WindowSettings::VideobrandSelector_Change()
{
    if (!LoadingControls)
        VideoBrand->setText(BrandSelectorText(VideobrandSelector->currentIndex()));
}

// Also reached from typing in the size field, because VideoFileSize_KeyDown selects row 1. Row 1
// "Manual" therefore switches constant quality off just as a preset does, while row 0 "Disable"
// stops before that step.
void WindowSettings::VideoFileSizePresets_Change()
{
    if (LoadingControls)
        return;
    const auto item = CurrentItem();
    GeneralObject *record = GeneralRecord();
    if (!item || !record)
        return;
    const int row = VideoFileSizePresets->currentIndex();
    VideoFileSize->setText(SizePresetText(row, VideoFileSize->text(), item->Filesize)); // its change stores it
    // A target size needs the bitrate mode: constant quality goes off. An item
    // without a video stream has nothing to switch.
    if (row < 1 || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first())
        return;
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    // With constant quality already off there is nothing to switch and no message, so picking one
    // preset after another does not repeat it.
    if (!ConstantQualityOn(video))
        return;
    ShowMessage(QStringLiteral("Constant Quality (CRF) is now disabled."));
    SwitchConstantQualityOff(video);
}

// Runs before the field receives the key, so the preset change still sees the text without the new
// character. Once the row is 1, setting it again changes nothing, so further typing does not
// repeat the preset's steps.
bool WindowSettings::VideoFileSize_KeyDown()
{
    VideoFileSizePresets->setCurrentIndex(1); // "Manual"
    return false;
}

// Leaving the field blank or at exactly "0" means no target size: the text is cleared and the
// preset goes back to row 0. Other text, such as "700", stays as typed.
void WindowSettings::VideoFileSize_LostFocus()
{
    const QString text = VideoFileSize->text();
    if (!text.isEmpty() && text != QLatin1String("0"))
        return;
    VideoFileSize->setText(QString());
    VideoFileSizePresets->setCurrentIndex(0); // "Disable"
}

void WindowSettings::VideoMaxMuxingQueueSize_LostFocus()
{
    if (VideoMaxMuxingQueueSize->text() != QLatin1String("0"))
        return;
    VideoMaxMuxingQueueSize->setText(QString());
}

void WindowSettings::Convert_XPassEncodig_Change()
{
    // The table stores the row; here only the question whether the first
    // video stream may leave constant quality for the bitrate mode.
    if (LoadingControls)
        return;
    const auto item = CurrentItem();
    const int row = Convert_XPassEncodig->currentIndex();
    if (!item || row < 1 || item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first())
        return;
    VideoObject &video = *item->EncodeVideoStreamsObjects.first();
    // The first stream is already in the mode that several passes need, so there is nothing to
    // ask.
    if (video.videomode == 3)
        return;
    // Rows count from 0 and passes from 1: row 1 reads "2 pass encoding" in the question.
    const QString n = QString::number(row + 1);
    const DialogAnswer answer =
        AskConfirm(n + QStringLiteral(" pass encoding does not work when Constant Rate Factor is enabled."),
                   QStringLiteral("Disable CRF and use ") + n + QStringLiteral(" pass encoding"),
                   DialogButtons::OkCancel);
    // An answer other than Yes puts the popup back to row 0. That change enters this handler again
    // and ends at the row < 1 test, so the question is not asked twice.
    if (answer == DialogAnswer::Yes)
        video.videomode = 3;
    else
        Convert_XPassEncodig->setCurrentIndex(0); // stores one pass; the stream keeps its mode
}

void WindowSettings::SetCreateChapterMarkers(bool on)
{
    // The check box's own handler stores the value (never rebuilding the list).
    Get<QCheckBox>(ContainerControl::Convert_CreateChapterMarkers)->setChecked(on);
}

void WindowSettings::Convert_ChapterSelector1_Change()
{
    const int row = Convert_ChapterSelector1->currentIndex();
    const auto item = m_chapterItem.lock();
    // IntervalSeconds is indexed by the popup's row, so both must keep the same order and length:
    // row 2, "Every 5 minutes", gives 300. Row 0 and no selection leave the list as it is.
    if (row < 1 || row >= int(std::size(IntervalSeconds)) || !item)
        return;
    m_chapterList->BuildIntervals(item->PlayTime, IntervalSeconds[row]);
    if (!m_chapterList->Rows().isEmpty())
        SetCreateChapterMarkers(true);
}

void WindowSettings::BevelButton1_Action()
{
    const auto item = m_chapterItem.lock();
    if (!item)
        return;
    // The markers are switched on only when a chapter was really added; a refused one leaves the
    // check box alone.
    if (m_chapterList->AddChapter(item->PlayTime))
        SetCreateChapterMarkers(true);
}

void WindowSettings::BevelButton2_Action()
{
    const QModelIndex selected = Convert_ChapterListbox->currentIndex();
    // A view's current index can remain after its selection is cleared, so the row must also be
    // selected before it is removed.
    if (!selected.isValid() || !Convert_ChapterListbox->selectionModel()->isRowSelected(selected.row(), {}))
        return;
    m_chapterList->RemoveChapter(selected.row());
    if (m_chapterList->Rows().isEmpty())
        SetCreateChapterMarkers(false);
}

void WindowSettings::Convert_SubtitleStreams_Change()
{
    // Choosing a stream of the source makes it the subtitle's content (the
    // radio button's own handler stores that).
    if (LoadingControls || Convert_SubtitleStreams->currentIndex() < 1)
        return;
    Get<QRadioButton>(ContainerControl::Convert_SubtitleCopyEmbendedSubtitleFile)->setChecked(true);
}

void WindowSettings::PushButton1_Action()
{
    const auto item = CurrentItem();
    SubtitleObject *subtitle = SubtitleRecord(m_softIndex);
    if (!item || !subtitle)
        return;
    const QString file = AskOpenFile(QStringLiteral("Select an .ass, .srt, .sub, .idx, .vtt or .mks file."),
                                     QStringLiteral("Subtitles (*.ass *.srt *.mks *.sub *.idx *.vtt)"),
                                     DocumentsFolder());
    if (file.isEmpty())
        return;
    // The container test comes before anything is stored, so a refused file leaves the record and
    // the page unchanged. For a VOB container "film.srt" is refused and "film.sub" passes.
    if (ContainsText(item->EncodeContainer, QStringLiteral("VOB"))
        && !SameText(file.right(4), QStringLiteral(".sub"))) {
        ShowMessage(QStringLiteral("FFmpeg does not support adding text based soft subtitles for VOB containers."),
                    QStringLiteral("Please use hardburn subtitles instead."));
        return;
    }
    subtitle->ExternalSoftSubtitleFile = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    {
        // The path is already in the record, so this only shows it. The guard ends with the block
        // because the radio button's change below has to be stored as a real edit.
        LoadingControlsGuard showing;
        Convert_SubtitleExternalFile->setText(subtitle->ExternalSoftSubtitleFile);
    }
    // Checking a button that is already checked sends no change signal, so in that case the row is
    // stored directly.
    auto *external = Get<QRadioButton>(ContainerControl::Convert_SubtitleAddExternalSubtitleFile);
    if (external->isChecked())
        m_soft->Store(ContainerControl::Convert_SubtitleAddExternalSubtitleFile, *subtitle);
    else
        external->setChecked(true);
}

// Stores the path only; which source the burned-in subtitle uses stays as the radio buttons have
// it.
void WindowSettings::PushButton2_Action()
{
    SubtitleObject *subtitle = SubtitleRecord(m_hardIndex);
    if (!subtitle)
        return;
    const QString file = AskOpenFile(QStringLiteral("Select an .ass or .srt file."),
                                     QStringLiteral("Subtitles (*.ass *.srt)"), DocumentsFolder());
    if (file.isEmpty())
        return;
    subtitle->ExternalHardburningSubtitleFile = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    LoadingControlsGuard showing;
    Convert_HardburningSubtitleExternalFile->setText(subtitle->ExternalHardburningSubtitleFile);
}

void WindowSettings::Swatch_Click(ColourSwatch *swatch, const QString &prompt)
{
    // The swatch's change stores the colour.
    PickSwatchColour(*swatch, prompt);
}

bool WindowSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == VideoFileSize && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only keys that type a visible character count as manual entry. Arrow keys carry no text
        // and Backspace is not printable, so neither selects "Manual".
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            VideoFileSize_KeyDown();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == VideoFileSize)
            VideoFileSize_LostFocus();
        else if (watched == VideoMaxMuxingQueueSize)
            VideoMaxMuxingQueueSize_LostFocus();
    }
    // The handlers above only look on: the event still goes to the field, which inserts the
    // character or loses the focus as usual.
    return QWidget::eventFilter(watched, event);
}

// True also when no item is left, since there is nothing to write and the close must not be held
// up.
bool WindowSettings::SaveChapters()
{
    const auto item = m_chapterItem.lock();
    if (!item)
        return true;
    const QString path = ChapterMetadataFilePath(*item);
    QString error;
    if (WriteChapterMetadataFile(path, m_chapterList->Rows(), &error))
        return true;
    // No stale file may reach a job: the job refuses to start without one.
    QFile::remove(path);
    ShowMessage(QStringLiteral("The chapters could not be saved."),
                QStringLiteral("File: %1\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

bool WindowSettings::RequestClose()
{
    // Done before the chapters are written, so that a refused close is recorded too.
    RememberPlace(pos(), false);
    // A list that could not be written stays here to be mended.
    if (CurrentPanel() == ChaptersPanel && !SaveChapters())
        return false;
    RememberPlace(pos(), true);
    hide();
    return true;
}

void WindowSettings::closeEvent(QCloseEvent *event)
{
    // At the end of the program the close goes through without hiding first, and the place the
    // window opens at next time is left as it was.
    if (m_quitting) {
        RememberPlace(pos(), false);
        event->accept();
        return;
    }
    // Ignoring the event keeps Qt from closing the window itself. RequestClose decides whether it
    // hides, and after a failed save it has to stay visible.
    event->ignore();
    RequestClose();
}

void WindowSettings::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        RequestClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// QPointer turns null when the window is destroyed, so WindowSettingsInstance then makes a new one
// and ExistingWindowSettings returns null instead of a dangling pointer.
QPointer<WindowSettings> &TheWindow()
{
    static QPointer<WindowSettings> window;
    return window;
}

} // namespace

WindowSettings &WindowSettingsInstance()
{
    if (!TheWindow()) {
        TheWindow() = new WindowSettings;
        // Where it was closed last (the preferences).
        TheWindow()->move(Prefs().SettingsWindowLeft, Prefs().SettingsWindowTop);
    }
    return *TheWindow();
}

// For callers that have nothing to do when the window was never opened; asking here does not
// create it.
WindowSettings *ExistingWindowSettings()
{
    return TheWindow();
}
