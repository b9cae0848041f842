// Getting an ffmpeg: the registration routine behind every path, the add
// window's checksum and buttons, the guide's links and system build.
#include "FFmpegWindowsFixture.h"

#include "platform/Folders.h"
#include "platform/SystemActions.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/FFmpegRegistration.h"
#include "probe/FileChecksum.h"
#include "settings_files/FFmpegGuideLinks.h"
#include "settings_files/PreferencesFile.h"
#include "support/DialogRecorder.h"
#include "tools/ffmpeg/FFmpegSetupFinish.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// Takes the place of the system action handler for as long as it lives, so clicks on links are
// recorded and no browser opens. The previous handler comes back on destruction, so nested
// recorders must end in reverse order.
class UrlRecorder final : public SystemActionHandler
{
public:
    // SetSystemActionHandler returns the handler it replaces, which is all that is needed to
    // restore it later.
    UrlRecorder() : m_previous(SetSystemActionHandler(this)) {}
    ~UrlRecorder() override { SetSystemActionHandler(m_previous); }
    QStringList opened;
    bool RevealFile(const QString &) override { return true; }
    // Files and addresses go into the same list, so a link wrongly opened as a file would look the
    // same here.
    void OpenFile(const QString &path) override { opened << path; }
    void OpenUrl(const QString &url) override { opened << url; }
    // Does nothing, so a test can never switch off the machine it runs on.
    void ShutDown() override {}

private:
    SystemActionHandler *m_previous;
};

// Writes the whole content or reports false. QSaveFile puts the file in place at commit, so a
// failed write leaves no half-written file under the path.
bool WriteFile(const QString &path, const QByteArray &bytes, bool executable)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    // Permissions are added to the existing ones, after the commit, because the file does not
    // exist under its path before that.
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}

// Starts each test with no registered executable and a new folder for its files, while the batch
// keeps the imported clip; several tests check that registering leaves that batch alone.
class FFmpegSetupTest : public FFmpegWindowsTest
{
protected:
    void SetUp() override
    {
        FFmpegWindowsTest::SetUp();
        if (IsSkipped())
            return;
        // No executable registered yet; the batch holds the clip.
        Prefs().FFmpegBinaryNames.clear();
        Prefs().FFmpegBinaryPaths.clear();
        Prefs().FFmpegSelectedRow = -1;
        FFmpegExecutable.clear();
        // Each test gets its own folder, so copies and scripts from one cannot be found by
        // another.
        folder = MediaFixtures::instance().newOutputFolder();
    }
    // A script that answers like ffmpeg and then never ends.
    QString HangingScript()
    {
        const QString path = folder + QStringLiteral("/hanging ffmpeg");
        // The first line of output looks right, so a check that read the version text and did not
        // wait for the program to end would accept this script.
        QByteArray body = "#!/bin/sh\necho 'ffmpeg version 9.9 fake'\nsleep 60\n";
        // The padding is a shell comment: it makes the file larger without changing what the
        // script does.
        body += "# " + QByteArray(1200, 'x') + "\n";
        // An empty path means that the file could not be written; the caller asserts on it before
        // using the candidate.
        return WriteFile(path, body, true) ? path : QString();
    }
    QString TextFile()
    {
        // Just the name suggests a program; the content is 4000 letters and the file is not
        // executable.
        const QString path = folder + QStringLiteral("/notes.exe");
        return WriteFile(path, QByteArray(4000, 'a'), false) ? path : QString();
    }

    QString folder;
};

// The first two go through the add window and its buttons; the last two call the registration
// routine directly.
enum class Path { AddWindowUse, AddWindowCopy, SystemButton, FirstRunPrompt };

// Takes the candidate through one of the user's paths; the result the path
// ended with.
FFmpegRegistrationResult Take(Path path, const QString &candidate)
{
    switch (path) {
    case Path::AddWindowUse:
    case Path::AddWindowCopy: {
        // The window is made for this call and deleted at its end, so no chosen file or result
        // carries over to the next case.
        WindowAddFFmpeg &add = WindowAddFFmpegInstance();
        add.Choose(candidate);
        QTest::mouseClick(path == Path::AddWindowUse ? add.PushButton2 : add.PushButton1, Qt::LeftButton);
        // Copied before the window is deleted, because the result belongs to it.
        const FFmpegRegistrationResult result = add.LastResult();
        delete &add;
        return result;
    }
    case Path::SystemButton:
    case Path::FirstRunPrompt:
        // The guide's button and the prompt hand what they found to the routine.
        return RegisterFFmpegExecutable({candidate, false, {}, 3000});
    }
    // None of the four values gets here; it gives the function a result after the switch.
    return {};
}

TEST_F(FFmpegSetupTest, EveryPathRegistersTheSameWayAndKeepsTheBatch)
{
    const QString ffmpeg = MediaFixtures::ffmpeg();
    // Empty when ffplay is not installed, in which case the assertion on the candidate stops the
    // test.
    const QString ffplay = QStandardPaths::findExecutable(QStringLiteral("ffplay"));
    const QString copied = QDir(ApplicationDataFolder()).filePath(QFileInfo(ffmpeg).fileName());
    // The cases build on each other: accepted ones leave their rows in the list, and the last one
    // offers a path that is already there, which must become the one in use without a second row.
    const struct {
        const char *name;
        Path path;
        QString candidate;
        bool registered;
        QString inUse; // the path that becomes the one in use
    } cases[] = {
        {"add window, Use", Path::AddWindowUse, ffmpeg, true, ffmpeg},
        {"add window, Use and Copy", Path::AddWindowCopy, ffmpeg, true, copied},
        {"system build", Path::SystemButton, FindSystemFFmpeg(), true, FindSystemFFmpeg()},
        {"first-run prompt", Path::FirstRunPrompt, ffmpeg, true, ffmpeg},
        {"the player", Path::AddWindowUse, ffplay, false, {}},
        {"a text file", Path::AddWindowUse, TextFile(), false, {}},
        {"a missing file", Path::FirstRunPrompt, folder + QStringLiteral("/gone/ffmpeg"), false, {}},
        {"answers, then hangs", Path::FirstRunPrompt, HangingScript(), false, {}},
        {"an already listed path", Path::AddWindowUse, ffmpeg, true, ffmpeg},
    };
    const qsizetype batch = BatchItems.size();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.candidate.isEmpty());
        // Kept so that a rejected candidate can be shown to leave both the list and the executable
        // as they were.
        const QStringList rowsBefore = Prefs().FFmpegBinaryPaths;
        const QString inUseBefore = FFmpegExecutable;
        // With the file gone, its presence afterwards tells whether this case saved the
        // preferences.
        QFile::remove(PreferencesFilePath());
        FFmpegHasVidStab = false;

        const FFmpegRegistrationResult result = Take(c.path, c.candidate);
        EXPECT_EQ(result.end == FFmpegRegistrationEnd::Registered, c.registered) << S(result.message);
        EXPECT_EQ(BatchItems.size(), batch); // the batch stays
        if (!c.registered) {
            // The player, the text file, the missing file and the hanging script all end with the
            // same message, so the user sees one wording whatever the cause.
            EXPECT_EQ(result.message, QStringLiteral("This is not a valid/working FFmpeg file."));
            EXPECT_EQ(Prefs().FFmpegBinaryPaths, rowsBefore);
            EXPECT_EQ(FFmpegExecutable, inUseBefore);
            // A rejected candidate must not even cause a save of unchanged preferences.
            EXPECT_FALSE(QFile::exists(PreferencesFilePath()));
            continue;
        }
        EXPECT_EQ(FFmpegExecutable, c.inUse);
        const int row = Prefs().FFmpegSelectedRow;
        ASSERT_GE(row, 0);
        EXPECT_EQ(Prefs().FFmpegBinaryPaths.value(row), c.inUse);
        EXPECT_EQ(Prefs().FFmpegBinaryPaths.count(c.inUse), 1); // never listed twice
        EXPECT_EQ(Prefs().FFmpegBinaryNames.value(row), QFileInfo(c.inUse).fileName());
        EXPECT_TRUE(FFmpegHasVidStab.load()); // the flags of the build now in use
        EXPECT_TRUE(result.versionText.startsWith(QStringLiteral("ffmpeg version")));
        QFile saved(PreferencesFilePath());
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        // The choice is on disk as soon as the registration returns, not just when the program
        // closes.
        EXPECT_TRUE(QString::fromUtf8(saved.readAll()).contains(c.inUse));
    }
    // The copy must keep the permission to run, or it could be listed but not started.
    EXPECT_TRUE(QFileInfo(copied).isExecutable());
}

TEST_F(FFmpegSetupTest, ARunningJobRefusesTheRegistration)
{
    // No conversion is started: the status alone, still waiting in the queue, is enough for the
    // refusal.
    item->SetStatus(BatchItemStatus::Queued);
    const FFmpegRegistrationResult result = RegisterFFmpegExecutable({MediaFixtures::ffmpeg(), false, {}, 3000});
    EXPECT_EQ(result.end, FFmpegRegistrationEnd::Refused);
    EXPECT_EQ(result.message, QStringLiteral("Encoding is in progress."));
    EXPECT_TRUE(Prefs().FFmpegBinaryPaths.isEmpty());
    // Put back so that no queued item is left when the fixture is taken down.
    item->SetStatus(BatchItemStatus::Idle);
}

TEST_F(FFmpegSetupTest, AFailedOrRefusedCopyKeepsTheOldRegistration)
{
    const QString ffmpeg = MediaFixtures::ffmpeg();
    ASSERT_EQ(RegisterFFmpegExecutable({ffmpeg, false, {}, 3000}).end, FFmpegRegistrationEnd::Registered);
    const QStringList rows = Prefs().FFmpegBinaryPaths;

    // A folder that cannot be made (a file stands in its way; the tests may
    // run as root, for whom no folder is read-only).
    const QString blocker = folder + QStringLiteral("/blocked");
    ASSERT_TRUE(WriteFile(blocker, "x", false));
    // The target lies below an ordinary file, so making the folder fails for any user, root
    // included.
    FFmpegRegistrationResult result = RegisterFFmpegExecutable({ffmpeg, true, blocker + QStringLiteral("/in"), 3000});
    EXPECT_EQ(result.end, FFmpegRegistrationEnd::Refused);
    EXPECT_EQ(result.message, QStringLiteral("The FFmpeg file could not be copied."));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths, rows);
    EXPECT_EQ(FFmpegExecutable, ffmpeg);
    if (geteuid() != 0) {
        const QString readOnly = folder + QStringLiteral("/read-only");
        ASSERT_TRUE(QDir().mkpath(readOnly));
        // The folder can be read and entered but not written, so creating the copy in it fails.
        // Root ignores such permissions, hence the check of the user id around this part.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        result = RegisterFFmpegExecutable({ffmpeg, true, readOnly, 3000});
        EXPECT_EQ(result.end, FFmpegRegistrationEnd::Refused);
        EXPECT_EQ(Prefs().FFmpegBinaryPaths, rows);
        // Write permission is given back so that the folder can be cleaned up later.
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // An older copy, and the user keeps it.
    const QString target = folder + QStringLiteral("/copies");
    QDir().mkpath(target);
    const QString older = target + u'/' + QFileInfo(ffmpeg).fileName();
    // The short text makes the old file easy to tell from a real ffmpeg, by content after the
    // refusal and by size after the overwrite.
    ASSERT_TRUE(WriteFile(older, "older copy", true));
    {
        DialogRecorder answers;
        // The recorder lives in its own block, so its answer serves this one registration and the
        // overwrite below gets a new one.
        answers.AnswerNext(DialogAnswer::No);
        result = RegisterFFmpegExecutable({ffmpeg, true, target, 3000});
        // Cancelled, not Refused: the user decided this, while Refused stands for a copy that
        // failed or a running job.
        EXPECT_EQ(result.end, FFmpegRegistrationEnd::Cancelled);
        ASSERT_EQ(answers.Count(DialogKind::Confirm), 1);
        EXPECT_EQ(answers.Last().texts.value(0), QFileInfo(ffmpeg).fileName() + QStringLiteral(" already exists"));
        EXPECT_EQ(answers.Last().texts.value(1), QStringLiteral("Do you want to overwrite?"));
    }
    QFile kept(older);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("older copy"));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths, rows);
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 1); // no partial copy left

    // Overwrite: the copy replaces the older one and is the one in use.
    {
        DialogRecorder answers;
        answers.AnswerNext(DialogAnswer::Yes);
        result = RegisterFFmpegExecutable({ffmpeg, true, target, 3000});
    }
    EXPECT_EQ(result.end, FFmpegRegistrationEnd::Registered) << S(result.message + result.explanation);
    // The executable in use is the copy's path, not the file it was made from.
    EXPECT_EQ(FFmpegExecutable, older);
    EXPECT_EQ(QFileInfo(older).size(), QFileInfo(ffmpeg).size());
    // One file again: the overwrite leaves no temporary file and no backup beside the copy.
    EXPECT_EQ(QDir(target).entryList(QDir::Files).size(), 1);
}

TEST_F(FFmpegSetupTest, TheChecksumLabelAndTheExpectedChecksum)
{
    const QString file = folder + QStringLiteral("/a b.bin");
    ASSERT_TRUE(WriteFile(file, "abc", false));
    // The digests of the three bytes "abc", in the order of the names below. The index is also the
    // checksum row: 0 is SHA1, 1 SHA256, 2 SHA512 and 3 MD5, so both arrays must keep that order.
    const char *const hashes[] = {
        "a9993e364706816aba3e25717850c26c9cd0d89d",
        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
        "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce"
        "80e2a9ac94fa54ca49f",
        "900150983cd24fb0d6963f7d28e17f72"};
    const char *const names[] = {"SHA1", "SHA256", "SHA512", "MD5"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(names[row]);
        const QString text = ChecksumLabelText(file, row);
        EXPECT_TRUE(text.startsWith(file + QStringLiteral("\n\n") + QLatin1String(names[row]) +
                                    QStringLiteral(" Checksum: \n") + QLatin1String(hashes[row])))
            << S(text);
        EXPECT_TRUE(text.contains(QStringLiteral("for information")));
        // An expected checksum is often pasted, so spaces in front and capital letters must not
        // matter.
        EXPECT_TRUE(ChecksumMatches(file, row, QStringLiteral("  ") + QString::fromLatin1(hashes[row]).toUpper()));
    }
    // A file that cannot be read gives a sentence in place of the checksum.
    EXPECT_TRUE(ChecksumLabelText(folder + QStringLiteral("/missing"), 1).contains(QStringLiteral("could not read the file")));
    EXPECT_FALSE(ChecksumLabelText(folder + QStringLiteral("/missing"), 1).contains(QStringLiteral("Error")));

    // The window: the row chosen for the checksum, and the expected one.
    FFmpegChecksumRow() = 3;
    WindowAddFFmpeg &add = WindowAddFFmpegInstance();
    add.Choose(file);
    EXPECT_TRUE(add.LabelChecksum->text().contains(QStringLiteral("MD5 Checksum: \n900150983cd24fb0d6963f7d28e17f72")));
    // With no expected checksum entered, nothing is compared and both buttons stay available.
    EXPECT_TRUE(add.PushButton1->isEnabled() && add.PushButton2->isEnabled());
    // A value that does not match blocks both ways of registering, with and without a copy.
    add.ExpectedChecksum->setText(QStringLiteral("00112233"));
    EXPECT_FALSE(add.PushButton1->isEnabled() || add.PushButton2->isEnabled());
    EXPECT_TRUE(add.ChecksumVerdict->text().contains(QStringLiteral("does not match")));
    QTest::mouseClick(add.PushButton2, Qt::LeftButton); // a disabled button does nothing
    QTest::keyClick(&add, Qt::Key_Return);                // nor does Return then
    EXPECT_TRUE(Prefs().FFmpegBinaryPaths.isEmpty());
    // Escape presses no button: the window keeps its file.
    QTest::keyClick(&add, Qt::Key_Escape);
    // Escape must not clear the choice, or the corrected checksum below would have no file to be
    // compared with.
    EXPECT_EQ(add.addFFmpegPath, file);
    add.ExpectedChecksum->setText(QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_TRUE(add.PushButton1->isEnabled() && add.PushButton2->isEnabled());
    EXPECT_TRUE(add.ChecksumVerdict->text().contains(QStringLiteral("matches")));
    delete &add;
    // Set back because the row is shared; a later use would otherwise start with MD5.
    FFmpegChecksumRow() = 1;
}

TEST_F(FFmpegSetupTest, TheGuidesLinksOpenTheirConfiguredAddresses)
{
    // Written before the guide is made, so that its buttons are set up from these links.
    const QString links = QDir(ApplicationDataFolder()).filePath(QStringLiteral("FFmpegLinks.ini"));
    ASSERT_TRUE(WriteFile(links,
                          "[Links]\nDownload1=\nDownload2=https://example.org/two\nDownload3=http://example.org/plain\n"
                          "Scripts2=javascript:alert(1)\n",
                          false));
    UrlRecorder urls;
    WindowInstallFFmpeg &guide = WindowInstallFFmpegInstance();
    // An entry that is present but empty hides its button, as Download1 does, while one that is
    // absent keeps the shipped address, as Scripts1 does. Addresses that are not https are
    // dropped, so the plain http and the javascript entries give no button.
    const struct {
        GuideLink link;
        QString address; // empty: the button is hidden
    } cases[] = {
        {GuideLink::Download1, {}},
        {GuideLink::Download2, QStringLiteral("https://example.org/two")},
        {GuideLink::Download3, {}}, // not https
        {GuideLink::Download4, {}},
        {GuideLink::Scripts1, QStringLiteral("https://trac.ffmpeg.org/wiki/CompilationGuide")}, // shipped
        {GuideLink::Scripts2, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(S(GuideLinkKey(c.link)));
        QPushButton *button = guide.LinkButton(c.link);
        ASSERT_TRUE(button);
        // isVisibleTo asks whether the button would show together with the guide, so the answer
        // does not depend on the guide being on screen.
        EXPECT_EQ(button->isVisibleTo(&guide), !c.address.isEmpty());
        // Cleared for each link, so the comparison sees just the address opened by this click.
        urls.opened.clear();
        if (!c.address.isEmpty()) {
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(urls.opened, QStringList{c.address});
        }
    }
    delete &guide;
}

// A link button says what it opens: "Download" or "Scripts" when it is the
// only one of its kind on offer, numbered as they stand when there are
// several; the address is its tooltip, and the caption fits the button.
TEST_F(FFmpegSetupTest, TheGuidesLinkButtonsSayWhatTheyOpen)
{
    const QString links = QDir(ApplicationDataFolder()).filePath(QStringLiteral("FFmpegLinks.ini"));
    const struct {
        const char *name;
        QByteArray file; // empty: none, the shipped links
        // The numbers count the visible buttons, not the keys: in the second setup Download2 is
        // captioned "Download 1" and Download4 "Download 2". Scripts1 is absent from that file, so
        // the shipped one stays and the two scripts are numbered as well.
        QStringList captions; // Download1 to Download4, Scripts1, Scripts2; empty: hidden
    } setups[] = {
        {"the shipped links", {}, {"Download", "", "", "", "Scripts", ""}},
        {"two downloads, two scripts",
         "[Links]\nDownload1=\nDownload2=https://example.org/two\nDownload4=https://example.org/four\n"
         "Scripts2=https://example.org/scripts\n",
         {"", "Download 1", "", "Download 2", "Scripts 1", "Scripts 2"}},
    };
    const GuideLink order[] = {GuideLink::Download1, GuideLink::Download2, GuideLink::Download3,
                               GuideLink::Download4, GuideLink::Scripts1,  GuideLink::Scripts2};
    for (const auto &setup : setups) {
        SCOPED_TRACE(setup.name);
        // Removes the file of the setup before, so the shipped links apply wherever a setup writes
        // none.
        QFile::remove(links);
        if (!setup.file.isEmpty())
            ASSERT_TRUE(WriteFile(links, setup.file, false));
        WindowInstallFFmpeg &guide = WindowInstallFFmpegInstance();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(S(GuideLinkKey(order[i])));
            QPushButton *button = guide.LinkButton(order[i]);
            ASSERT_TRUE(button);
            const QString caption = setup.captions.at(i);
            EXPECT_EQ(button->isVisibleTo(&guide), !caption.isEmpty());
            if (caption.isEmpty())
                continue;
            EXPECT_EQ(button->text(), caption);
            EXPECT_EQ(button->toolTip(), GuideLinkAddress(order[i]));
            // The caption must leave more than 8 pixels of the button's width free, or it would
            // touch the frame.
            EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
        }
        // Deleted so that the next setup gets a new guide, made after its links file was written.
        delete &guide;
    }
}

TEST_F(FFmpegSetupTest, TheGuidesSystemButtonAndItsWaysOut)
{
    // The usual places under a root of our own.
    const QString root = folder + QStringLiteral("/root");
    QDir().mkpath(root + QStringLiteral("/usr/local/bin"));
    // The folder exists but holds no program yet, so an existing place alone must not be reported.
    EXPECT_TRUE(FindSystemFFmpeg(root).isEmpty());
    ASSERT_TRUE(QFile::copy(MediaFixtures::ffmpeg(), root + QStringLiteral("/usr/local/bin/ffmpeg")));
    EXPECT_EQ(FindSystemFFmpeg(root), root + QStringLiteral("/usr/local/bin/ffmpeg"));

    // The system's build, taken through the guide, closes it.
    bool taken = false;
    // The guide call below does not return until the guide closes, so the click is scheduled first
    // and runs inside the guide's event loop.
    QTimer::singleShot(0, [] {
        if (WindowInstallFFmpeg *guide = ExistingWindowInstallFFmpeg())
            QTest::mouseClick(guide->PushButton10, Qt::LeftButton);
    });
    taken = ShowInstallFFmpegGuide(0);
    EXPECT_TRUE(taken);
    EXPECT_EQ(FFmpegExecutable, FindSystemFFmpeg());
    // "ffmpeg version" has 14 characters, so this compares the start of the report and leaves the
    // version itself open.
    EXPECT_EQ(LastFFmpegBuildReport().left(14), QStringLiteral("ffmpeg version"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ExistingWindowInstallFFmpeg(), nullptr);

    // The add window's Cancel leaves the guide open; its Cancel closes it.
    const QString before = FFmpegExecutable;
    dialogs.script = nullptr;
    DialogRecorder answers;
    // Answers the file question that the guide's first button asks, so the add window opens with a
    // real ffmpeg.
    answers.AnswerNext(MediaFixtures::ffmpeg());
    bool guideStayed = false;
    QTimer::singleShot(0, [&guideStayed] {
        // Scheduled before the click on the guide's button, because that click waits until the add
        // window closes. This inner timer fires meanwhile and presses the add window's Cancel.
        QTimer::singleShot(0, [] {
            if (WindowAddFFmpeg *add = ExistingWindowAddFFmpeg())
                QTest::mouseClick(add->PushButton3, Qt::LeftButton);
        });
        WindowInstallFFmpeg *guide = ExistingWindowInstallFFmpeg();
        // The program of this system has no ".exe".
        EXPECT_EQ(guide->PushButton1->text(), QStringLiteral("Add Static FFmpeg File (Recommended)"));
        QTest::mouseClick(guide->PushButton1, Qt::LeftButton);
        // Read after the add window has closed and before the guide's own Cancel, the one moment
        // that shows whether the guide stayed open.
        guideStayed = guide->isVisible();
        QTest::mouseClick(guide->PushButton4, Qt::LeftButton);
    });
    // False, since nothing was registered on this way out; the executable from the first part must
    // still be in use.
    EXPECT_FALSE(ShowInstallFFmpegGuide(0));
    EXPECT_TRUE(guideStayed);
    EXPECT_EQ(FFmpegExecutable, before);
    EXPECT_EQ(answers.Count(DialogKind::OpenFile), 1);
    EXPECT_EQ(answers.Last().texts.value(0), QStringLiteral("Choose a working FFmpeg file."));
}

} // namespace
