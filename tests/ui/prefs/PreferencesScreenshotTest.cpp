// Pictures of the Options window's pages filled from a real preferences
// file, in the light and the dark appearance, taken under Xvfb so that they
// show what a person sees.
#include "PreferencesWindowSupport.h"
#include "platform/Folders.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PreferencesRows.h"
#include "support/XvfbScreenshot.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QStackedWidget>

#include <iostream>

namespace {

// A dark palette as a dark desktop theme gives it.
QPalette DarkPalette()
{
    QPalette dark;
    // Without a colour group, setColor sets the active, inactive and disabled colours alike. Roles
    // not named here keep those of the application's palette.
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(38, 110, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    return dark;
}

// Run only inside the X server of the test below.
TEST(PreferencesScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by PreferencesScreenshotUnderXvfb.Pages only";
    // The temporary home comes first, so that the preferences saved below land there.
    TempHome home;
    DialogRecorder dialogs;
    ResetProcessState();
    // A real file of an earlier run, read as the program reads it.
    Preferences &p = Prefs();
    p.PrefMaxBatchThreads = 3;
    p.PrefCoreSelecting = 3;
    p.PrefUpdateFrequency = 2;
    p.PrefHideVideoThumbnail = true;
    p.PrefStartEncodingAfterAddingFiles = true;
    p.PrefProbeSize = QStringLiteral("20");
    p.PrefAfterFinished = 2;
    p.PrefSendtoTrash = true;
    p.PrefUseSubFolder = true;
    p.PrefSubFolderName = QStringLiteral("converted");
    p.PrefPrefix = true;
    p.PrefSuffixText = QStringLiteral("<encoding date>");
    p.PrefSuffix = true;
    p.PrefCreateThumbnail = true;
    p.PrefOverwriteFiles = true;
    p.PrefShowNotification = true;
    // Looked up by name, so the picture keeps its charset when rows are added to the list.
    p.PrefSubsCharsetEncoding = int(PrefSubsCharsetEncodingRows().indexOf(QStringLiteral("ISO-8859-15")));
    p.PrefSubsAutoAdding = 2;
    OutputFolder = home.path();
    // Saved, emptied and loaded again, so the window shows what the file carried and not the
    // assignments above.
    ASSERT_TRUE(SavePreferences());
    Prefs() = Preferences();
    ASSERT_EQ(LoadPreferences(QSize(1280, 1024)), PreferencesLoadResult::Read);
    // The picture's file name selects what is drawn: "preferences-converting-dark.png" gives the
    // dark palette and a click on Label6, while "preferences-general-light.png" matches none of
    // the three checks and leaves the first page in the normal palette.
    if (target.contains(QLatin1String("-dark")))
        QApplication::setPalette(DarkPalette());
    WindowPreferences window;
    if (target.contains(QLatin1String("converting")))
        QTest::mouseClick(window.Label6, Qt::LeftButton);
    if (target.contains(QLatin1String("presets"))) {
        // The files are made before the click on Label8, because that click fills the list. The
        // text file shows that only presets are listed.
        for (const char *name : {"Travel H265.prf", "Phone 720p.prf", "Archive FFV1.prf", "old notes.txt"}) {
            QFile f(ApplicationDataFolder() + u'/' + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QTest::mouseClick(window.Label8, Qt::LeftButton);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the event loop run a little longer after the window is exposed, so that pending layout
    // and paint work is done before the grab.
    QTest::qWait(200);
    ASSERT_TRUE(window.grab().save(target, "PNG"));
}

TEST(PreferencesScreenshotUnderXvfb, Pages)
{
    for (const char *name : {"preferences-general-light.png", "preferences-general-dark.png",
                             "preferences-converting-light.png", "preferences-converting-dark.png",
                             "preferences-presets-light.png"}) {
        // Each picture comes from its own run of the disabled test above, chosen by its full test
        // name.
        const XvfbScreenshot shot =
            CaptureUnderXvfb(QLatin1String(name), QStringLiteral("PreferencesScreenshot.DISABLED_CaptureUnderX"),
                             QStringLiteral("1280x1024x24"), 120000);
        // The reason for a skip ends the whole test, not just this picture, as GTEST_SKIP returns
        // from the function.
        if (!shot.skipReason.isEmpty())
            GTEST_SKIP() << shot.skipReason.toStdString();
        ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
        // The size of the Options window, not of the 1280x1024 screen: the picture holds the
        // window alone.
        EXPECT_EQ(shot.picture.size(), QSize(550, 700));
        std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
    }
}

} // namespace
