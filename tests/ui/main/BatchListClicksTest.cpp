// The batch list driven as a user would: pointer moves, clicks on each row
// control, keys and the context menu.
#include "BatchListTestSupport.h"

#include "engine/JobStarters.h"
#include "platform/SystemActions.h"
#include "model/FilterObject.h"
#include "support/DialogRecorder.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowCommands.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHelpEvent>
#include <QSet>
#include <QToolTip>
#include <QScrollBar>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace batchlist_test;

namespace {

using C = BatchRowControl;

// Logs the files shown in the file manager into the action log.
class RevealLog final : public SystemActionHandler
{
public:
    explicit RevealLog(QStringList &log)
        : m_log(log)
        , m_previous(SetSystemActionHandler(this))
    {
    }
    ~RevealLog() override { SetSystemActionHandler(m_previous); }
    bool RevealFile(const QString &path) override
    {
        m_log << QStringLiteral("Reveal ") + path;
        return true;
    }
    void OpenFile(const QString &) override {}
    void OpenUrl(const QString &) override {}
    void ShutDown() override {}

private:
    QStringList &m_log;
    SystemActionHandler *m_previous;
};

class BatchListClicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadThemeAssets(false);
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        OutputFolder = outputs.path();
    }

    void Show(const QList<std::shared_ptr<batchObject>> &items)
    {
        BatchItems = items;
        list = std::make_unique<BatchListBox>();
        list->resize(900, 600);
        list->Rebuild(int(items.size()));
        log.Watch(*list);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
    }

    // The item's source (and output, when it has one) as real files of the
    // test's folder, under the same names; "%in" and "%out" in a text stand
    // for their paths.
    std::shared_ptr<batchObject> OnDisk(std::shared_ptr<batchObject> item)
    {
        item->sourcePath = Touch(QFileInfo(item->sourcePath).fileName());
        if (!item->outputFile.isEmpty())
            item->outputFile = Touch(QFileInfo(item->outputFile).fileName());
        return item;
    }
    QStringList Paths(const QStringList &texts, const batchObject &item) const
    {
        QStringList out;
        for (QString text : texts)
            out << text.replace(QLatin1String("%in"), item.sourcePath).replace(QLatin1String("%out"), item.outputFile);
        return out;
    }
    QString Touch(const QString &name) const
    {
        QFile file(outputs.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "cannot write " << name.toStdString();
        return file.fileName();
    }

    QRect Cell(int row) const { return list->visualRect(list->Model()->index(row)); }

    QPoint At(int row, C control) const
    {
        const QRect cell = Cell(row);
        return cell.topLeft() + BatchRowControlRect(control, BatchRowHeight == 180, cell.width()).center();
    }

    void Click(int row, C control, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, At(row, control));
    }

    void ContextMenu(int row, const QString &choice)
    {
        log.menuChoice = choice;
        const QPoint at = Cell(row).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
    }

    DialogRecorder dialogs;
    ActionLog log; // after the recorder: it answers the menus
    RevealLog reveals{log.log};
    QTemporaryDir outputs;
    std::unique_ptr<BatchListBox> list;
};

TEST_F(BatchListClicks, EachLargeRowControlRunsItsCommand)
{
    struct Case {
        const char *name;
        RunState state;
        C control;
        QStringList expected;
    } cases[] = {
        {"start", RunState::Idle, C::StatusButton, {"Start"}},
        {"reveal output", RunState::Finished, C::RevealOutput, {"Reveal %out"}},
        {"reveal source", RunState::Idle, C::RevealSource, {"Reveal %in"}},
        {"wizard", RunState::Idle, C::Wizard, {"Wizard", "RefreshSettings"}},
        {"quality", RunState::Finished, C::VMAF, {"Quality 0 %in [%out]"}},
        {"info source", RunState::Idle, C::InfoSource, {"Info %in"}},
        {"info output", RunState::Finished, C::InfoOutput, {"Info %out"}},
        {"preview", RunState::Idle, C::Preview, {"Preview 0", "Slider 0"}},
        {"preset menu", RunState::Idle, C::PresetSelector, {"PresetMenu"}},
        // The console is made when it is first shown.
        {"terminal", RunState::Idle, C::Terminal, {"Terminal"}},
        // Refused: buttons a busy row does not show.
        {"preview while encoding", RunState::Encoding, C::Preview, {}},
        {"source info while queued", RunState::Queued, C::InfoSource, {}},
        {"quality before converting", RunState::Failed, C::VMAF, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.log.clear();
        CurrentBatchIndex = -1;
        EditorWindowOf(EditorKind::Preview).CloseWindow(); // a preview takes every click
        const auto item = OnDisk(MakeItem(QStringLiteral("a.mkv"), c.state));
        Show({item});
        Click(0, c.control);
        // The preview asks core for the item's time strip when it has none.
        EXPECT_EQ(log.Commands() + log.StripsAskedFor(), Paths(c.expected, *item));
        // The click also made the row current, its container applied while loading.
        EXPECT_EQ(CurrentBatchIndex, 0);
        EXPECT_TRUE(log.log.contains(QStringLiteral("Container MP4 loading")));
    }
}

// The pointer resting on a control tells what a click on it does; on the
// destination it tells the whole output path, elsewhere the source's.
TEST_F(BatchListClicks, TooltipsSayWhatEachControlDoes)
{
    auto finished = MakeItem(QStringLiteral("a.mkv"), RunState::Finished);
    Show({finished});
    list->SelectRow(0);
    const auto tipAt = [&](QPoint at) {
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list->viewport(), &event);
        return QToolTip::text();
    };
    const QString source = QDir::toNativeSeparators(finished->sourcePath);
    QSet<QString> seen;
    for (C control : {C::RemoveCross, C::RevealOutput, C::RevealSource, C::Wizard, C::VMAF, C::EditOutput,
                      C::InfoSource, C::InfoOutput, C::Terminal, C::PresetSelector, C::Preview, C::StatusButton}) {
        SCOPED_TRACE(BatchRowControlName(control).toStdString());
        const QString tip = tipAt(At(0, control));
        EXPECT_EQ(tip, BatchRowControlTip(control, *finished));
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_FALSE(tip.contains(source));
        seen.insert(tip);
    }
    EXPECT_EQ(seen.size(), 12) << "every control says something of its own";
    EXPECT_EQ(BatchRowControlTip(C::StatusButton, *finished), QStringLiteral("Convert this file again"));

    const QRect cell = Cell(0);
    const BatchRowState state = BatchRowStateOf(*finished, true, true, true);
    const QPoint destination =
        cell.topLeft() + BatchRowElementRect(BatchRowElement::Destination, state, cell.width(), 158).center();
    EXPECT_EQ(tipAt(destination), QStringLiteral("Converted to ") + QDir::toNativeSeparators(finished->outputFile));
    EXPECT_EQ(tipAt(cell.topLeft() + QPoint(300, 120)), source);
    QToolTip::hideText();
}

TEST_F(BatchListClicks, ANarrowListScrollsSidewaysAndItsControlsStillAnswer)
{
    Show({MakeItem(QStringLiteral("a.mkv"))});
    // Wide: the row takes the whole width and nothing scrolls.
    EXPECT_EQ(Cell(0).width(), list->viewport()->width());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

    // Narrower than the layout's narrowest row: the row keeps that width and
    // the list scrolls, so the two columns never run into each other.
    list->resize(400, 600);
    QCoreApplication::processEvents();
    ASSERT_LT(list->viewport()->width(), BatchRowMinimumWidth);
    EXPECT_EQ(Cell(0).width(), BatchRowMinimumWidth);
    EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);

    // The right column's controls are reached by scrolling and answer there.
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_LT(Cell(0).left(), 0);
    log.log.clear();
    CurrentBatchIndex = -1;
    Click(0, C::StatusButton);
    EXPECT_EQ(log.Commands(), QStringList{QStringLiteral("Start")});
}

TEST_F(BatchListClicks, StatusButtonStartsDequeuesAndStops)
{
    Show({MakeItem("a.mkv"), MakeItem("b.mkv", RunState::Queued), MakeItem("c.mkv", RunState::Encoding, 30),
          MakeItem("d.mkv", RunState::CancelRequested, 30)});
    Click(0, C::StatusButton, Qt::AltModifier);
    EXPECT_EQ(log.Commands(), QStringList{"Start"});
    EXPECT_TRUE(SaveAsRequested);
    Click(0, C::StatusButton);
    EXPECT_FALSE(SaveAsRequested);

    log.log.clear();
    Click(1, C::StatusButton);
    EXPECT_EQ(BatchItems[1]->Status(), BatchItemStatus::Idle);
    Click(2, C::StatusButton);
    EXPECT_EQ(BatchItems[2]->Status(), BatchItemStatus::CancelRequested);
    // "Stop" of an item whose cancel is still ending: no second job.
    Click(3, C::StatusButton);
    EXPECT_EQ(BatchItems[3]->Status(), BatchItemStatus::CancelRequested);
    EXPECT_TRUE(log.Commands().isEmpty());
    EXPECT_EQ(CurrentBatchIndex, 3);
}

TEST_F(BatchListClicks, RemoveCrossOnlyOnASelectedIdleRow)
{
    Show({MakeItem("a.mkv"), MakeItem("b.mkv", RunState::Queued)});
    // Not selected before the click: the cross is not drawn there.
    Click(0, C::RemoveCross);
    EXPECT_TRUE(log.Commands().isEmpty());
    Click(0, C::RemoveCross);
    EXPECT_EQ(log.Commands(), QStringList{"Remove"});
    log.log.clear();
    list->SelectRow(1);
    Click(1, C::RemoveCross);
    EXPECT_TRUE(log.Commands().isEmpty());
}

TEST_F(BatchListClicks, SaveAsProposesTheOutputNameAndKeepsItOnCancel)
{
    Show({MakeItem("Holiday.mkv")});
    dialogs.AnswerNext(QString());
    Click(0, C::EditOutput);
    ASSERT_EQ(dialogs.Count(DialogKind::SaveFile), 1);
    EXPECT_EQ(dialogs.Last().texts.at(0), QStringLiteral("Save As"));
    EXPECT_EQ(dialogs.Last().texts.at(1), outputs.path() + QStringLiteral("/Holiday"));
    EXPECT_TRUE(BatchItems[0]->outputFile.isEmpty());

    dialogs.AnswerNext(outputs.path() + QStringLiteral("/Trip.mkv"));
    Click(0, C::EditOutput);
    EXPECT_EQ(BatchItems[0]->outputFile, outputs.path() + QStringLiteral("/Trip.mkv"));
}

TEST_F(BatchListClicks, HoverFollowsThePointerAndNeverOutlivesTheLayout)
{
    Show({MakeItem("a.mkv"), MakeItem("b.mkv")});
    QTest::mouseMove(list->viewport(), At(0, C::Terminal));
    EXPECT_EQ(list->Hover(), (BatchListHover{0, C::Terminal}));
    QTest::mouseMove(list->viewport(), At(1, C::StatusButton));
    EXPECT_EQ(list->Hover(), (BatchListHover{1, C::StatusButton}));
    QTest::mouseMove(list->viewport(), Cell(1).center() + QPoint(-300, 0));
    EXPECT_EQ(list->Hover().control, C::None);

    // Hover a large row's terminal button, then switch to compact rows: the
    // status button there runs Start, not the terminal.
    QTest::mouseMove(list->viewport(), At(0, C::Terminal));
    BatchRowHeight = 68;
    list->ApplyRowHeight();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->Hover().control, C::None);
    Click(0, C::StatusButton);
    EXPECT_EQ(log.Commands(), QStringList{"Start"});
    log.log.clear();
    Click(1, C::PresetSelector);
    EXPECT_EQ(log.Commands(), QStringList{"PresetMenu"});
}

TEST_F(BatchListClicks, PressBelowTheRowsClearsTheCurrentItem)
{
    Show({OnDisk(MakeItem("a.mkv"))});
    Click(0, C::RevealSource);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EditorWindowOf(EditorKind::Settings).ShowWindow();
    EditorWindowOf(EditorKind::Cropping).ShowWindow();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    EXPECT_EQ(CurrentBatchIndex, -1);
    EXPECT_EQ(list->ClickedRow, -1);
    EXPECT_FALSE(EditorWindowOf(EditorKind::Settings).IsVisible());
    EXPECT_FALSE(EditorWindowOf(EditorKind::Cropping).IsVisible());
    // While a preview is shown the list takes no click at all.
    EditorWindowOf(EditorKind::Preview).ShowWindow();
    Click(0, C::RevealSource);
    EXPECT_EQ(CurrentBatchIndex, -1);
    EXPECT_EQ(log.Commands(), Paths({"Reveal %in", "RefreshSettings", "Preview -1"}, *BatchItems[0]));
}

TEST_F(BatchListClicks, AnotherRowBecomesCurrentByClickOrArrowKeys)
{
    auto b = MakeItem("b.mkv");
    b->EncodeContainer = QStringLiteral("MKV");
    Show({MakeItem("a.mkv"), b, MakeItem("c.mkv", RunState::Encoding, 5)});
    Click(0, C::RevealSource);
    // A click on the current row closes nothing.
    EditorWindowOf(EditorKind::Trimming).ShowWindow();
    EditorWindowOf(EditorKind::Filters).ShowWindow();
    Click(0, C::RevealSource);
    EXPECT_TRUE(EditorWindowOf(EditorKind::Trimming).IsVisible());
    // Another row's control: the row becomes current, the previous item's
    // editors close, and the command runs in the same click.
    log.log.clear();
    Click(1, C::InfoSource);
    EXPECT_EQ(CurrentBatchIndex, 1);
    EXPECT_FALSE(EditorWindowOf(EditorKind::Trimming).IsVisible());
    EXPECT_FALSE(EditorWindowOf(EditorKind::Filters).IsVisible());
    EXPECT_EQ(log.log, (QStringList{"RefreshSettings", "Container MKV loading", "Info /media/in/b.mkv"}));

    // The arrow keys move the selection; its release makes the row current.
    log.log.clear();
    EditorWindowOf(EditorKind::AdvancedSettings).ShowWindow();
    list->setFocus();
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_EQ(list->ClickedRow, 0);
    EXPECT_FALSE(EditorWindowOf(EditorKind::AdvancedSettings).IsVisible());
    EXPECT_EQ(log.log, (QStringList{"RefreshSettings", "Container MP4 loading", "RefreshSettings"}));
    // Other keys commit nothing.
    log.log.clear();
    QTest::keyClick(list.get(), Qt::Key_X);
    EXPECT_FALSE(log.log.contains(QStringLiteral("RefreshSettings")));
}

TEST_F(BatchListClicks, DeleteKeyRemovesUnlessTheCurrentItemConverts)
{
    Show({MakeItem("a.mkv", RunState::Encoding, 10), MakeItem("b.mkv")});
    list->SelectRow(0);
    QTest::keyClick(list.get(), Qt::Key_Delete);
    QTest::keyClick(list.get(), Qt::Key_Backspace);
    EXPECT_TRUE(log.Commands().isEmpty());
    list->SelectRow(1);
    QTest::keyClick(list.get(), Qt::Key_Delete);
    EXPECT_EQ(log.Commands(), QStringList{"Remove"});
    EXPECT_EQ(CurrentBatchIndex, 1);
}

TEST_F(BatchListClicks, CopyAndPasteByKeysFollowTheCopiedItem)
{
    auto a = MakeItem("a.mkv");
    auto b = MakeItem("b.mkv");
    auto c = MakeItem("c.mkv");
    auto busy = MakeItem("d.mkv", RunState::Queued);
    a->EncodePresetName = QStringLiteral("From A");
    a->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("H265");
    Show({b, a, c, busy});

    // Before any copy nothing is pasted.
    list->SelectRow(2);
    QTest::keyClick(list.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c->EncodePresetName, QStringLiteral("MP4 H264"));

    list->SetSelected(1, true);
    QTest::keyClick(list.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("You cannot copy settings from multiple files")));
    EXPECT_EQ(CopiedSettingsItem(), nullptr);

    list->SelectRow(1);
    QTest::keyClick(list.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(CopiedSettingsItem(), a);

    // The first row goes: the copy still names a, not whatever row 1 is now.
    BatchItems.removeAt(0);
    list->Rebuild(int(BatchItems.size()));
    list->SelectRow(1);
    QTest::keyClick(list.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c->EncodePresetName, QStringLiteral("From A"));
    EXPECT_EQ(c->EncodeVideoStreamsObjects.first()->codec, QStringLiteral("H265"));
    EXPECT_NE(c->EncodeVideoStreamsObjects.first(), a->EncodeVideoStreamsObjects.first());

    // Paste to all asks first and leaves busy items alone.
    b->EncodePresetName = QStringLiteral("B");
    BatchItems.append(b);
    list->Rebuild(int(BatchItems.size()));
    list->SelectRow(0);
    dialogs.AnswerNext(DialogAnswer::No);
    QTest::keyClick(list.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(b->EncodePresetName, QStringLiteral("B"));
    dialogs.AnswerNext(DialogAnswer::Yes);
    QTest::keyClick(list.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(b->EncodePresetName, QStringLiteral("From A"));
    EXPECT_EQ(busy->EncodePresetName, QStringLiteral("MP4 H264"));
    EXPECT_EQ(dialogs.Count(DialogKind::Confirm), 2);

    // Once the copied item has left the batch there is nothing to paste.
    BatchItems.removeAll(a);
    list->Rebuild(int(BatchItems.size()));
    EXPECT_EQ(CopiedSettingsItem(), nullptr);
}

// The user learns why rows kept their settings: busy rows are skipped and
// counted, a result the editors would refuse shows the check's message, and
// what stays with the copied file is listed.
TEST_F(BatchListClicks, PasteTellsWhatItLeftAlone)
{
    auto a = MakeItem("a.mkv");
    auto b = MakeItem("b.mkv");
    auto queued = MakeItem("q.mkv", RunState::Queued);
    auto c = MakeItem("c.mkv");
    a->EncodePresetName = QStringLiteral("From A");
    a->EncodeTrimming = true;
    Show({a, b, queued, c});
    ContextMenu(0, QStringLiteral("Copy Settings"));

    dialogs.AnswerNext(DialogAnswer::Yes);
    ContextMenu(0, QStringLiteral("Paste Settings to All"));
    EXPECT_EQ(b->EncodePresetName, QStringLiteral("From A"));
    EXPECT_EQ(c->EncodePresetName, QStringLiteral("From A"));
    EXPECT_EQ(queued->EncodePresetName, QStringLiteral("MP4 H264"));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("1 file is queued or converting and keeps its settings.")));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Some settings were not pasted.")));
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 2) << "one message for every row together";

    // A crop filter with passthru video: refused with the editors' message.
    dialogs.Clear();
    a->EncodePresetName = QStringLiteral("Passthru");
    a->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("PassThru");
    a->EncodeFilterObjects << std::make_shared<FilterObject>();
    a->EncodeFilterObjects.first()->filterKind = QStringLiteral("Video");
    a->EncodeFilterObjects.first()->filterType = QStringLiteral("Cropping");
    ContextMenu(1, QStringLiteral("Paste Settings"));
    EXPECT_EQ(b->EncodePresetName, QStringLiteral("From A"));
    EXPECT_TRUE(b->EncodeFilterObjects.isEmpty());
    EXPECT_TRUE(dialogs.Saw(
        QStringLiteral("You cannot set the video codec to 'Passthru' when video filters are present.")));
}

TEST_F(BatchListClicks, ContextMenuCommands)
{
    auto a = MakeItem("a.mkv");
    auto b = MakeItem("b.mkv");
    a->EncodePresetName = QStringLiteral("From A");
    Show({a, b});
    ContextMenu(0, QStringLiteral("Copy Settings"));
    ASSERT_EQ(log.menus.size(), 1);
    EXPECT_EQ(log.menus.first(), (QStringList{"Remove", "-", "Copy Settings", "Paste Settings",
                                              "Paste Settings to All", "-", "Check Integrity"}));
    EXPECT_EQ(CopiedSettingsItem(), a);
    ContextMenu(1, QStringLiteral("Paste Settings"));
    EXPECT_EQ(CurrentBatchIndex, 1);
    EXPECT_EQ(b->EncodePresetName, QStringLiteral("From A"));
    ContextMenu(1, QStringLiteral("Check Integrity"));
    ContextMenu(1, QStringLiteral("Remove"));
    ContextMenu(1, QString()); // dismissed
    EXPECT_EQ(log.Commands(), (QStringList{"RefreshSettings", "CheckIntegrity", "Remove"}));

    FFmpegExecutable.clear();
    log.log.clear();
    ContextMenu(1, QStringLiteral("Check Integrity"));
    EXPECT_TRUE(log.Commands().isEmpty());

    // No menu without a current item.
    log.menus.clear();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 500));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(100, 500), list->viewport()->mapToGlobal(QPoint(100, 500)));
    QCoreApplication::sendEvent(list->viewport(), &event);
    EXPECT_TRUE(log.menus.isEmpty());
}

TEST_F(BatchListClicks, WithoutFFmpegAClickOnlyMakesTheRowCurrent)
{
    FFmpegExecutable.clear();
    Show({MakeItem("a.mkv")});
    Click(0, C::StatusButton);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_TRUE(log.Commands().isEmpty());
}

} // namespace
