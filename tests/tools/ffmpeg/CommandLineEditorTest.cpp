// The command-line editor as a conversion start shows it: what the user does
// in the real window, and what the item's line and the job become.
#include "FFmpegWindowsFixture.h"

#include "engine/CommandLineEdit.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// What a step does in the open window. RemoveItem is the exception: it takes the item out of the
// batch behind the window's back.
enum class Act { Type, Restore, Use, Quit, Escape, RemoveItem };
// What a typed text is made of: the assembled line changed one way.
enum class Text { None, Edited, MultiLine, OpenQuote, NamesProgram };

// The text counts only for a Type step; the other acts ignore it.
struct Step {
    Act act;
    Text text = Text::None;
};

QString Typed(Text text, const QString &line)
{
    QString edited = line;
    switch (text) {
    case Text::None: return line;
    case Text::Edited: return edited.replace(QStringLiteral(" -y "), QStringLiteral(" -metadata title=Edited -y "));
    case Text::MultiLine: return line + QStringLiteral("\n -t 1");
    case Text::OpenQuote: return line + QStringLiteral(" -metadata \"title=open");
    case Text::NamesProgram: return MediaFixtures::ffmpeg() + line;
    }
    return line;
}

// One visit to the editor. A stored value of None means the item keeps the line as it was
// assembled, not an empty one.
struct EditCase {
    const char *name;
    std::vector<Step> steps;
    Text stored;      // the line the item holds afterwards
    bool quit;        // CommandLineEditQuit
    bool refused;     // a Use was refused with a message, the window staying open
};

// A refused Use leaves the window open, so those rows need a Quit to end it. The second Restore in
// a row must change nothing, and a Use after the item was removed counts as a quit.
const EditCase EditCases[] = {
    {"use unchanged", {{Act::Use}}, Text::None, false, false},
    {"use edited", {{Act::Type, Text::Edited}, {Act::Use}}, Text::Edited, false, false},
    {"restore then use", {{Act::Type, Text::Edited}, {Act::Restore}, {Act::Restore}, {Act::Use}}, Text::None, false,
     false},
    {"quit after editing", {{Act::Type, Text::Edited}, {Act::Quit}}, Text::None, true, false},
    {"escape leaves the job", {{Act::Type, Text::Edited}, {Act::Escape}}, Text::None, true, false},
    {"a line break is refused", {{Act::Type, Text::MultiLine}, {Act::Use}, {Act::Quit}}, Text::None, true, true},
    {"an open quote is refused", {{Act::Type, Text::OpenQuote}, {Act::Use}, {Act::Quit}}, Text::None, true, true},
    {"naming the program is refused", {{Act::Type, Text::NamesProgram}, {Act::Use}, {Act::Quit}}, Text::None, true,
     true},
    {"the item removed while open", {{Act::Type, Text::Edited}, {Act::RemoveItem}, {Act::Use}}, Text::None, true,
     false},
};

// Replaces the area's text as a user types it, Return for a line break.
void TypeInto(QPlainTextEdit &area, const QString &text)
{
    // Real key events are sent instead of setting the text, so the area handles them as it would a
    // user's. Delete on the full selection empties it first.
    area.setFocus();
    area.selectAll();
    QTest::keyClick(&area, Qt::Key_Delete);
    // Splitting "x\n -t 1" gives two parts with one Return between them; a text without a break
    // gives a single part and no Return.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(&area, Qt::Key_Return);
        QTest::keyClicks(&area, lines[i]);
    }
}

class CommandLineEditorTest : public FFmpegWindowsTest
{
};

TEST_F(CommandLineEditorTest, WhatTheUserDoesDecidesTheLineAndTheJob)
{
    // Makes a start stop at the editor; the check on editorsShown below would fail without it.
    Prefs().PrefEditCommandLine = true;
    for (const EditCase &c : EditCases) {
        SCOPED_TRACE(c.name);
        // The rows share one item, so the job of the row before must be over before its status is
        // reset.
        ASSERT_TRUE(WaitForJobs());
        // The row that removes the item leaves the batch without it; it is put back so a row after
        // that one would still find it at index 0.
        if (!BatchItems.contains(item)) {
            BatchItems << item;
            RefreshBatchList();
        }
        item->SetStatus(BatchItemStatus::Idle);
        QString shown;
        bool stayedOpen = true;
        dialogs.messages.clear();
        // Runs while the start below is waiting in the window. It refers to variables of this
        // pass, so it is set anew for each row.
        dialogs.script = [&](WindowFFMPGLineEdit &w) {
            // Read before any step, so it is the assembled line; both the typed texts and the
            // expected one are derived from it.
            shown = w.FFmpegCommandLineText->toPlainText();
            for (const Step &step : c.steps) {
                switch (step.act) {
                case Act::Type:
                    TypeInto(*w.FFmpegCommandLineText, Typed(step.text, shown));
                    break;
                case Act::Restore: QTest::mouseClick(w.PushButton4, Qt::LeftButton); break;
                case Act::Use:
                    QTest::mouseClick(w.PushButton5, Qt::LeftButton);
                    // Only the refusal rows look here, since an accepted Use closes the window.
                    if (c.refused)
                        stayedOpen = stayedOpen && w.isVisible();
                    break;
                case Act::Quit: QTest::mouseClick(w.PushButton1, Qt::LeftButton); break;
                case Act::Escape: QTest::keyClick(w.FFmpegCommandLineText, Qt::Key_Escape); break;
                case Act::RemoveItem: RemoveFromBatch(item); break;
                }
            }
        };
        const bool started = StartBatchItemConversion(0);
        ASSERT_GT(dialogs.editorsShown, 0) << dialogs.messages.join(" | ").toStdString();
        dialogs.editorsShown = 0;
        ASSERT_FALSE(shown.isEmpty());
        // Expected from the line that was shown, so the test needs no knowledge of how it is
        // assembled.
        EXPECT_EQ(item->encode_FFmpegCommandLine.get(), Typed(c.stored, shown));
        EXPECT_EQ(CommandLineEditQuit, c.quit);
        // A quit means that no job starts and the item stays idle; without one the start succeeds
        // and the status moves on.
        EXPECT_EQ(started, !c.quit);
        EXPECT_EQ(item->Status() != BatchItemStatus::Idle, !c.quit);
        EXPECT_EQ(!dialogs.messages.isEmpty(), c.refused) << dialogs.messages.join(" | ").toStdString();
        if (c.refused)
            EXPECT_TRUE(stayedOpen);
        // The window is released when it closes.
        QApplication::processEvents();
        // Plain event processing can leave a deleteLater pending, so deferred deletions are sent
        // explicitly before the window is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ExistingWindowFFMPGLineEdit(), nullptr);
        if (c.stored == Text::Edited) {
            // The edited line is the one that ran.
            ASSERT_TRUE(WaitForJobs());
            EXPECT_EQ(item->StatusText.get().toStdString(), "Done") << TerminalTextOf(*item).toStdString();
            // The tag is read back from the finished file, which proves that ffmpeg received the
            // edited line and not just that the item stored it.
            const QString probe = MediaFixtures::instance().probe(item->outputFile);
            EXPECT_TRUE(probe.contains(QStringLiteral("TAG:title=Edited"))) << probe.toStdString();
        }
    }
}

// The refusals themselves, without a window.
TEST(CommandLineEditRules, RefusesWhatCannotRunAsOneProgram)
{
    // An empty line passes. Any line break is refused, even a trailing one, and so is an unclosed
    // double quote; single quotes inside a closed pair do no harm. A program name in front is
    // refused with or without a path, quoted or not.
    const struct {
        QString text;
        bool refused;
    } cases[] = {
        {QStringLiteral(" -i \"a b.mp4\" -c:v libx264 -y \"out put.mp4\""), false},
        {QStringLiteral(""), false},
        {QStringLiteral(" -i a.mp4 -vf \"drawtext=text='a\\:b'\" -y b.mp4"), false},
        {QStringLiteral(" -i a.mp4\r\n -y b.mp4"), true},
        {QStringLiteral(" -i a.mp4\n"), true},
        {QStringLiteral(" -i \"a.mp4 -y b.mp4"), true},
        {QStringLiteral("ffmpeg -i a.mp4 -y b.mp4"), true},
        {QStringLiteral("\"C:\\Tools\\ffmpeg.exe\" -i a.mp4 -y b.mp4"), true},
        {QStringLiteral("/bin/sh -c ls"), true},
        {QStringLiteral("sh -c ls"), true},
        {QStringLiteral("a.mp4 -y b.mp4"), false}, // a file name, not a program
    };
    // The rule answers with its message, and an empty one means the line is accepted.
    for (const auto &c : cases)
        EXPECT_EQ(!CommandLineEditRefusal(c.text).isEmpty(), c.refused) << c.text.toStdString();
}

} // namespace
