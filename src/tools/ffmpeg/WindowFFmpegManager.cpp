#include "tools/ffmpeg/WindowFFmpegManager.h"

#include "engine/FFmpegManagerRuns.h"
#include "model/BatchGlobals.h"
#include "platform/Dialogs.h"
#include "probe/FFmpegRegistration.h"
#include "settings_files/Preferences.h"
#include "tools/ffmpeg/FFmpegWindowParts.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"
#include "ui/controls/Appearance.h"
#include "ui/controls/ControlTable.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

using W = WindowFFmpegManager;
using C = ManagerControl;
using Row = ControlRow<>;

constexpr QSize DesignSize(944, 710);

const Row Rows[] = {
    {.name = C::FFmpegVersionList, .kind = ControlKind::Custom, .at = {0, 36, 385, 632},
     .anchor = Anchor::TopBottomLeft, .make = &MakeControl<QTreeWidget>,
     .assign = &AssignControl<&W::FFmpegVersionList>},
    {.name = C::FFmpegInfoScreen, .kind = ControlKind::TextArea, .at = {386, 0, 558, 668},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::FFmpegInfoScreen>},
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {9, 676, 94, 24},
     .anchor = Anchor::BottomLeft, .caption = "Add FFmpeg", .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton2, .kind = ControlKind::PushButton, .at = {131, 676, 124, 24},
     .anchor = Anchor::BottomLeft, .caption = "Remove FFmpeg", .assign = &AssignControl<&W::PushButton2>},
    {.name = C::PushButton3, .kind = ControlKind::PushButton, .at = {282, 676, 92, 24},
     .anchor = Anchor::BottomLeft, .caption = "Diagnostic", .assign = &AssignControl<&W::PushButton3>},
    {.name = C::PopupMenuSHA, .kind = ControlKind::PopupMenu, .at = {773, 676, 151, 20},
     .anchor = Anchor::BottomRight, .caption = "SHA1\nSHA256\nSHA512\nMD5",
     .assign = &AssignControl<&W::PopupMenuSHA>},
    {.name = "Label1", .kind = ControlKind::Label, .at = {555, 678, 206, 20}, .anchor = Anchor::BottomRight,
     .caption = "FFmpeg SHA/MD5 Check"},
    {.name = "Label2", .kind = ControlKind::Label, .at = {9, 1, 376, 28},
     .caption = "Installed FFmpeg Files"},
};

const ButtonAction<W, C> Actions[] = {
    {C::PushButton1, &W::PushButton1_Action},
    {C::PushButton2, &W::PushButton2_Action},
    {C::PushButton3, &W::PushButton3_Action},
};

} // namespace

QString ControlIdName(ManagerControl control)
{
    switch (control) {
    case C::FFmpegVersionList: return QStringLiteral("FFmpegVersionList");
    case C::FFmpegInfoScreen: return QStringLiteral("FFmpegInfoScreen");
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::PushButton2: return QStringLiteral("PushButton2");
    case C::PushButton3: return QStringLiteral("PushButton3");
    case C::PopupMenuSHA: return QStringLiteral("PopupMenuSHA");
    }
    return {};
}

WindowFFmpegManager::WindowFFmpegManager()
    : HidingWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_runs(new FFmpegManagerRuns(this))
{
    setWindowTitle(QStringLiteral("FFmpeg Manager"));
    auto *layout = new DesignLayout(this, DesignSize);
    auto table = std::make_unique<ControlTable<>>(this, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    ConnectButtonActions<W, C>(*m_table, this, Actions);

    FFmpegVersionList->setColumnCount(2);
    FFmpegVersionList->setHeaderHidden(true);
    FFmpegVersionList->setRootIsDecorated(false);
    FFmpegVersionList->setAlternatingRowColors(true);
    FFmpegVersionList->setSelectionMode(QAbstractItemView::SingleSelection);
    FFmpegVersionList->setColumnWidth(0, 100);
    FFmpegVersionList->setFrameShape(QFrame::NoFrame);
    FFmpegVersionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows 0, 2, 4 ... carry the band; the list alternates from row 1, so
    // its base is the band and its alternate the plain ground.
    QPalette bands = FFmpegVersionList->palette();
    const QColor ground = bands.color(QPalette::Base);
    bands.setColor(QPalette::Base, SystemUsesDarkAppearance() ? QColor(24, 24, 24) : QColor(242, 242, 242));
    bands.setColor(QPalette::AlternateBase, ground);
    FFmpegVersionList->setPalette(bands);
    connect(FFmpegVersionList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        FFmpegVersionList_CellClick(FFmpegVersionList->indexOfTopLevelItem(item));
    });

    FFmpegInfoScreen->setReadOnly(true);
    FFmpegInfoScreen->setFrameShape(QFrame::NoFrame);
    FFmpegInfoScreen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFmpegInfoScreen->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_table->Get<QLabel>(QStringLiteral("Label1"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PopupMenuSHA->setCurrentIndex(FFmpegChecksumRow());
    connect(PopupMenuSHA, &QComboBox::currentIndexChanged, this, &W::PopupMenuSHA_Change);
    connect(m_runs, &FFmpegManagerRuns::Finished, this, &W::RunFinished);

    setMinimumSize(800, 500);
    setMaximumSize(1300, 900);
    resize(DesignSize);
    ApplyOpenBackground(*this);
}

WindowFFmpegManager::~WindowFFmpegManager() = default;

void WindowFFmpegManager::Load(const std::shared_ptr<batchObject> &, int)
{
    Reload();
}

void WindowFFmpegManager::Reload()
{
    const Preferences &prefs = Prefs();
    {
        const QSignalBlocker blocker(FFmpegVersionList);
        FFmpegVersionList->clear();
        for (qsizetype i = 0; i < prefs.FFmpegBinaryPaths.size(); ++i) {
            const QString path = prefs.FFmpegBinaryPaths.at(i);
            const QString name = prefs.FFmpegBinaryNames.value(i, QFileInfo(path).fileName());
            auto *row = new QTreeWidgetItem(FFmpegVersionList, {name, QDir::toNativeSeparators(path)});
            row->setToolTip(1, QDir::toNativeSeparators(path));
        }
    }
    SelectRowQuietly(prefs.FFmpegSelectedRow);
    PushButton2->setEnabled(!prefs.FFmpegBinaryPaths.isEmpty());
    PushButton3->setEnabled(!prefs.FFmpegBinaryPaths.isEmpty() && !m_runs->Busy());
}

void WindowFFmpegManager::SelectRowQuietly(int row)
{
    const QSignalBlocker blocker(FFmpegVersionList);
    FFmpegVersionList->clearSelection();
    if (QTreeWidgetItem *item = FFmpegVersionList->topLevelItem(row)) {
        item->setSelected(true);
        FFmpegVersionList->setCurrentItem(item);
    }
}

void WindowFFmpegManager::ShowInfo(const QString &text)
{
    FFmpegInfoScreen->setPlainText(text);
    FFmpegInfoScreen->moveCursor(QTextCursor::Start);
}

void WindowFFmpegManager::showEvent(QShowEvent *event)
{
    // Opening shows the row in use; it never switches to another.
    Reload();
    const int selected = Prefs().FFmpegSelectedRow;
    const QString path = Prefs().FFmpegBinaryPaths.value(selected);
    if (m_info.contains(path))
        ShowInfo(m_info.value(path));
    else if (!path.isEmpty())
        loadFFmpegInfo(selected);
    HidingWindow::showEvent(event);
}

void WindowFFmpegManager::loadFFmpegInfo(int row)
{
    const QString path = Prefs().FFmpegBinaryPaths.value(row);
    if (row < 0 || path.isEmpty()) {
        ShowInfo(QString());
        return;
    }
    if (m_info.contains(path)) {
        ShowInfo(m_info.value(path));
        if (row != Prefs().FFmpegSelectedRow)
            UseFFmpegRow(row);
        return;
    }
    if (!m_runs->Start(FFmpegManagerRuns::BuildInfo, path, row, FFmpegChecksumRow())) {
        // One run at a time: the row in use stays selected.
        SelectRowQuietly(Prefs().FFmpegSelectedRow);
        return;
    }
    PushButton3->setEnabled(false);
    ShowInfo(QStringLiteral("Please wait.. the information of %1 is read.").arg(QDir::toNativeSeparators(path)));
}

void WindowFFmpegManager::RunFinished(int work, int row, bool ok, const QString &text)
{
    PushButton3->setEnabled(!Prefs().FFmpegBinaryPaths.isEmpty());
    if (work == FFmpegManagerRuns::Diagnosis) {
        ShowInfo(text);
        return;
    }
    const QString path = Prefs().FFmpegBinaryPaths.value(row);
    if (ok && !path.isEmpty()) {
        m_info.insert(path, text);
        if (row != Prefs().FFmpegSelectedRow)
            UseFFmpegRow(row);
    }
    // A build that failed keeps the previous one in use.
    SelectRowQuietly(Prefs().FFmpegSelectedRow);
    ShowInfo(text);
}

void WindowFFmpegManager::FFmpegVersionList_CellClick(int row)
{
    loadFFmpegInfo(row);
}

void WindowFFmpegManager::PushButton1_Action()
{
    ShowInstallFFmpegGuide(0);
    Reload();
}

void WindowFFmpegManager::PushButton2_Action()
{
    Preferences &prefs = Prefs();
    const int row = prefs.FFmpegSelectedRow;
    if (prefs.FFmpegBinaryPaths.isEmpty() || row < 0 || row >= prefs.FFmpegBinaryPaths.size() || m_runs->Busy())
        return;
    if (prefs.FFmpegBinaryPaths.size() == 1
        && AskConfirmWithCaptions(QStringLiteral("Are you sure you want to delete the last FFmpeg file?\r\n\r\n"
                                                 "After doing so, you cannot process files."),
                                  QString(), QStringLiteral("Remove FFmpeg File"), QStringLiteral("Cancel"))
               != DialogAnswer::Yes)
        return;
    const QString path = prefs.FFmpegBinaryPaths.at(row);
    bool deleteFile = false;
    if (IsApplicationDataCopy(path)) {
        const DialogAnswer answer =
            AskConfirmWithCaptions(QStringLiteral("Remove FFmpeg."), QDir::toNativeSeparators(path),
                                   QStringLiteral("Remove from FFmpeg Manager"), QStringLiteral("Remove FFmpeg file"));
        if (answer == DialogAnswer::Cancel)
            return;
        if (answer == DialogAnswer::No) {
            if (AskConfirm(QStringLiteral("Delete the file %1?").arg(QDir::toNativeSeparators(path)),
                           QStringLiteral("The copy in the Quorvane folder is deleted for good."))
                != DialogAnswer::Yes)
                return;
            deleteFile = true;
        }
    } else if (AskConfirm(QStringLiteral("Remove FFmpeg."),
                          QStringLiteral("%1 is taken off the list; the file stays where it is.")
                              .arg(QDir::toNativeSeparators(path)),
                          DialogButtons::OkCancel)
               != DialogAnswer::Yes) {
        return;
    }
    const FFmpegRemovalResult result = RemoveFFmpegRow(row, deleteFile);
    m_info.remove(path);
    if (!result.failure.isEmpty())
        ShowMessage(QStringLiteral("The FFmpeg file could not be deleted."), result.failure);
    Reload();
    loadFFmpegInfo(Prefs().FFmpegSelectedRow);
}

void WindowFFmpegManager::PushButton3_Action()
{
    if (Prefs().FFmpegBinaryPaths.isEmpty())
        return;
    if (FFmpegExecutable.isEmpty() || !QFileInfo(FFmpegExecutable).isFile()) {
        ShowInfo(QStringLiteral("The FFmpeg file in use is not there any more: %1")
                     .arg(QDir::toNativeSeparators(FFmpegExecutable)));
        return;
    }
    if (!m_runs->Start(FFmpegManagerRuns::Diagnosis, FFmpegExecutable))
        return; // one run at a time
    PushButton3->setEnabled(false);
    ShowInfo(QStringLiteral("Please wait.. diagnosis is now in progress."));
}

void WindowFFmpegManager::PopupMenuSHA_Change()
{
    FFmpegChecksumRow() = PopupMenuSHA->currentIndex();
    // The information is read again with the algorithm now chosen.
    m_info.clear();
}

WindowFFmpegManager &WindowFFmpegManagerInstance()
{
    return WindowInstanceOf<WindowFFmpegManager>();
}

WindowFFmpegManager *ExistingWindowFFmpegManager()
{
    return OpenWindowOf<WindowFFmpegManager>();
}
