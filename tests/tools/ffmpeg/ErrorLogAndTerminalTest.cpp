// The error log and the terminal windows fed by real conversions.
#include "FFmpegWindowsFixture.h"

#include "import/ImportFiles.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// GoogleTest's messages and comparisons print a std::string readably, so QString values pass
// through here on their way into them.
std::string S(const QString &text)
{
    return text.toStdString();
}

// Adds two helpers to the shared fixture: starting a conversion with a changed command line, and
// importing further copies of the fixture's clip. The members used here but not declared here,
// such as item, dialogs and ui, come from outside this class.
class ErrorLogAndTerminalTest : public FFmpegWindowsTest
{
protected:
    // Starts the item's conversion with its assembled line changed as the
    // user changes it in the editor.
    bool StartEdited(const std::shared_ptr<batchObject> &which, const std::function<QString(QString)> &edit)
    {
        // The preference is on just around the start call, so this start goes through the editor
        // and later starts are not affected.
        Prefs().PrefEditCommandLine = true;
        // The lambda copies edit because dialogs.script still holds it after this function has
        // returned; a reference would dangle by then.
        dialogs.script = [edit](WindowFFMPGLineEdit &w) {
            w.FFmpegCommandLineText->setPlainText(edit(w.FFmpegCommandLineText->toPlainText()));
            QTest::mouseClick(w.PushButton5, Qt::LeftButton);
        };
        // The row is looked up at the moment of the start, so rows added or removed earlier do not
        // matter. The result is kept in a variable so that the preference can be put back before
        // returning.
        const bool started = StartBatchItemConversion(int(BatchItems.indexOf(which)));
        Prefs().PrefEditCommandLine = false;
        return started;
    }
    // A second imported copy of the clip, under another name.
    std::shared_ptr<batchObject> AnotherClip(const QString &name)
    {
        // QFile::copy does not overwrite, so a name can be used once per output folder; a second
        // call with the same name gives nullptr.
        const QString source = OutputFolder + u'/' + name;
        if (!QFile::copy(item->sourcePath, source))
            return nullptr;
        ImportFiles({source});
        // Relies on the import having appended the new item by the time it returns. Container,
        // extension and codecs are then set here, which makes the copy ready to convert like the
        // fixture's item.
        const auto added = BatchItems.last();
        added->EncodeContainer = item->EncodeContainer;
        added->EncodeFileExtension = item->EncodeFileExtension;
        for (const auto &video : added->EncodeVideoStreamsObjects)
            video->codec = QStringLiteral("H264");
        for (const auto &audio : added->EncodeAudioStreamsObjects)
            audio->codec = QStringLiteral("AAC");
        return added;
    }
};

QString WithPreset(QString line, const QString &preset)
{
    // Puts the option in front of " -y ", so "... -y out.mp4" becomes "... -preset:v nosuchpreset
    // -y out.mp4". A line without " -y " comes back unchanged.
    return line.replace(QStringLiteral(" -y "), QStringLiteral(" -preset:v ") + preset + QStringLiteral(" -y "));
}

TEST_F(ErrorLogAndTerminalTest, EveryFailureOpensItsOwnLogWithFFmpegsText)
{
    // libx264 refuses a preset it does not know.
    for (const char *preset : {"nosuchpreset", "nosuchpreset2"}) {
        ASSERT_TRUE(StartEdited(item, [preset](const QString &line) { return WithPreset(line, preset); }));
        ASSERT_TRUE(WaitForJobs());
    }
    // The size is asserted because the loop below indexes both logs; two failed jobs must give two
    // windows, not one that is reused.
    ASSERT_EQ(ui.logs.size(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui.logs[i]);
        const QString shown = ui.logs[i]->ffmpegErrorTxt->toPlainText();
        EXPECT_TRUE(ui.logs[i]->isVisible());
        EXPECT_EQ(ui.logs[i]->windowTitle(), QStringLiteral("FFmpeg Error Log"));
        // The first preset name is a prefix of the second, so this one text fits both logs.
        EXPECT_TRUE(shown.contains(QStringLiteral("Error setting preset/tune nosuchpreset"))) << S(shown);
        EXPECT_TRUE(shown.contains(QStringLiteral("Error while opening encoder"))) << S(shown);
        EXPECT_TRUE(ui.logs[i]->ffmpegErrorTxt->isReadOnly());
    }
    // Each keeps the text of its own job; the terminal has the last one.
    EXPECT_TRUE(ui.logs[1]->ffmpegErrorTxt->toPlainText().contains(QStringLiteral("nosuchpreset2")));
    // The distinction needs the longer name, since "nosuchpreset" on its own occurs in both texts.
    EXPECT_FALSE(ui.logs[0]->ffmpegErrorTxt->toPlainText().contains(QStringLiteral("nosuchpreset2")));
    // (A text area keeps "\n" of the console's "\r\n".)
    EXPECT_EQ(S(TerminalTextOf(*item).remove(u'\r')), S(ui.logs[1]->ffmpegErrorTxt->toPlainText()));

    // OK releases its own window only.
    QTest::mouseClick(ui.logs[0]->PushButton1, Qt::LeftButton);
    // Deferred deletions are sent by hand here; after that the test can see that the pointer to
    // the closed window has become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui.logs[0]);
    ASSERT_TRUE(ui.logs[1]);
    EXPECT_TRUE(ui.logs[1]->isVisible());
    // Removing the item leaves the open log as it is.
    RemoveFromBatch(item);
    // The log must hold its own text, because the item it came from has left the batch by now.
    EXPECT_TRUE(ui.logs[1]->ffmpegErrorTxt->toPlainText().contains(QStringLiteral("nosuchpreset2")));
    ui.logs[1]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ui.logs[1]);
}

TEST_F(ErrorLogAndTerminalTest, SaveWritesTheShownTextAndWaitsForTheJob)
{
    TerminalWindow &w = TerminalWindowOf(item);
    w.show();
    const QString target = home.path() + QStringLiteral("/saved log.txt");
    dialogs.saveAs = target;
    // Nothing ran yet: an empty text gives an empty file.
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_EQ(QFileInfo(target).size(), 0);
    // Removed so that the next existence check can only find a file written during the job.
    QFile::remove(target);

    // During the job, Save does nothing.
    ASSERT_TRUE(StartEdited(item, [](const QString &line) { return QStringLiteral(" -re") + line; }));
    // The " -re" in front of the line makes ffmpeg read its input at the native frame rate, which
    // stretches the job so that the click below falls inside it. Starting does not mean converting
    // yet, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([this] { return item->IsConverting.load(); }, 10000));
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_TRUE(WaitForJobs());
    EXPECT_EQ(item->StatusText.get().toStdString(), "Done");

    // Afterwards, exactly the text on show, which is the job's console.
    const QString shown = w.ShownText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Output #0"))) << S(shown);
    // The console opens with the quoted program path, so the text on show includes the command
    // line ahead of ffmpeg's own output.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("\"") + MediaFixtures::ffmpeg())) << S(shown.left(200));
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is read as raw bytes, so saving must neither change line ends nor add a byte order
    // mark.
    EXPECT_EQ(saved.readAll(), shown.toUtf8());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << S(dialogs.messages.join(" | "));

    // A place that cannot be written is told.
    dialogs.saveAs = home.path() + QStringLiteral("/no such folder/log.txt");
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    // No message had been recorded before this save, so entry 0 belongs to it; value() gives an
    // empty string if nothing was recorded, and the test fails without crashing.
    EXPECT_EQ(dialogs.messages.value(0), QStringLiteral("The log file could not be created."));
}

TEST_F(ErrorLogAndTerminalTest, ClearDuringAJobEmptiesBothAndLaterOutputStillArrives)
{
    TerminalWindow &w = TerminalWindowOf(item);
    w.show();
    ASSERT_TRUE(StartEdited(item, [](const QString &line) { return QStringLiteral(" -re") + line; }));
    // The clear has to remove something recognisable. This header comes before the progress lines,
    // so it must not show up again later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.ShownText().contains(QStringLiteral("Output #0")); }, 10000));
    ASSERT_TRUE(item->IsConverting.load());
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);
    EXPECT_TRUE(w.ShownText().isEmpty());
    // Both the window and the item's stored text must be empty; with one of them left, the old
    // output could return at the next refresh.
    EXPECT_TRUE(item->EncodeTerminalOutput.isEmpty());
    // What ffmpeg writes afterwards (progress, its summary) still arrives,
    // without what was cleared.
    ASSERT_TRUE(WaitForJobs());
    EXPECT_FALSE(w.ShownText().isEmpty());
    EXPECT_FALSE(w.ShownText().contains(QStringLiteral("Output #0"))) << S(w.ShownText());
    EXPECT_EQ(item->StatusText.get().toStdString(), "Done");
}

TEST_F(ErrorLogAndTerminalTest, EachItemHasItsWindowWhateverRowsGoAboveIt)
{
    const auto second = AnotherClip(QStringLiteral("Second clip.mp4"));
    const auto third = AnotherClip(QStringLiteral("Third clip.mp4"));
    ASSERT_TRUE(second && third);
    SetTerminalText(*second, QStringLiteral("second's text\r\n"));
    SetTerminalText(*third, QStringLiteral("third's text\r\n"));
    // This lookup does not create a window, so it has to come before the first TerminalWindowOf
    // call for the item.
    EXPECT_EQ(ExistingTerminalWindow(*second), nullptr); // nobody opened one
    TerminalWindow &w = TerminalWindowOf(second);
    EXPECT_NE(&w, &TerminalWindowOf(third));
    EXPECT_EQ(&w, &TerminalWindowOf(second));
    // The window shows "\n" where the stored text has "\r\n"; the stored form is unchanged, as the
    // last check on the third item shows.
    EXPECT_EQ(w.ShownText(), QStringLiteral("second's text\n"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Second clip.mp4"));

    // The first row goes: the window still acts on its own item.
    TerminalWindowOf(item);
    // Removing row 0 moves the second clip from row 1 to row 0 and the third from 2 to 1. A window
    // that remembered row 1 would now save and clear the third clip's text.
    RemoveFromBatch(item);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ExistingTerminalWindow(*item), nullptr); // released with its item
    dialogs.saveAs = home.path() + QStringLiteral("/second.txt");
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    QFile saved(dialogs.saveAs);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("second's text\n"));
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);
    EXPECT_TRUE(TerminalTextOf(*second).isEmpty());
    EXPECT_EQ(TerminalTextOf(*third), QStringLiteral("third's text\r\n"));
}

TEST_F(ErrorLogAndTerminalTest, FollowKeepsTheEndUntilTheUserScrollsUp)
{
    TerminalWindow &w = TerminalWindowOf(item);
    w.show();
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("frame=%1 fps=25 q=28.0 size=12kB time=00:00:01.00\r\n").arg(i);
    w.SetText(text);
    QScrollBar *bar = w.TerminalScreen->verticalScrollBar();
    // Without a scroll range, value and maximum would both be 0 and the checks for the end would
    // pass without any following.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(w.Follows());
    EXPECT_EQ(bar->value(), bar->maximum());
    w.SetText(text + text);
    EXPECT_EQ(bar->value(), bar->maximum());

    // triggerAction sends the signal of a user's scroll action, which a plain setValue does not,
    // so this counts as the user paging up.
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_FALSE(w.TerminalFollowSwitch->isChecked());
    const int at = bar->value();
    w.SetText(text + text + text);
    EXPECT_EQ(bar->value(), at);
    EXPECT_LT(bar->value(), bar->maximum());

    // Switching on again must also work for a shorter text: 400 lines replace 1200 and the maximum
    // shrinks.
    w.TerminalFollowSwitch->setChecked(true);
    w.SetText(text);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(ErrorLogAndTerminalTest, PrintingToAPdfCarriesTheText)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed on this machine (package poppler-utils)";
    TerminalWindow &w = TerminalWindowOf(item);
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("line %1 of the console\n").arg(i);
    // The last line has no line end, which checks that an unterminated line is printed too.
    w.SetText(text + QStringLiteral("the last line"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = home.path() + QStringLiteral("/console.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(w.PrintText(printer));
    QProcess run;
    // The "-" sends the extracted text to standard output, where it is read below; "-layout" keeps
    // the lines in their printed arrangement.
    run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString extracted = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(extracted.contains(QStringLiteral("line 0 of the console"))) << S(extracted.left(300));
    EXPECT_TRUE(extracted.contains(QStringLiteral("line 119 of the console")));
    EXPECT_TRUE(extracted.contains(QStringLiteral("the last line")));
    EXPECT_GT(extracted.count(u'\f'), 0); // more than one page
}

} // namespace
