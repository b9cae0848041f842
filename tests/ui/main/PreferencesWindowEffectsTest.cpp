// The Options window opened from the toolbar, and the preferences that act
// on the main window at once.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "settings_files/Preferences.h"
#include "ui/main/registry/EditorAccessors.h"
#include "EditorStandIn.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/prefs/WindowPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A contact-sheet window that only counts its showings.
class CountingSheetWindow final : public EditorStandIn
{
public:
    CountingSheetWindow() : EditorStandIn(EditorKind::SheetCreator, Form::Window, QStringLiteral("Sheet")) {}
    void ShowWindow() override { ++shown; }
    int shown = 0;
};

TEST(PreferencesWindowEffects, ToolbarOpensOptionsWhoseChoicesActOnTheMainWindow)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *main = app.Window();
    QTest::mousePress(main->CanvasSettings, Qt::LeftButton, {}, QPoint(5, 5));
    EditorWindow &options = EditorWindowOf(EditorKind::Preferences);
    EXPECT_FALSE(IsStandIn(options));
    auto *window = qobject_cast<WindowPreferences *>(options.WindowWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Options"));

    // The refresh period changes at once, whether the timer runs or not.
    struct Case {
        int row;
        int period;
    };
    for (const Case c : {Case{2, 250}, Case{0, 1000}, Case{1, 500}}) {
        window->PrefUpdateFrequency->setCurrentIndex(c.row);
        EXPECT_EQ(main->ProgressUpdateTimer->interval(), c.period) << c.row;
    }
    // The thumbnail column.
    QTest::mouseClick(window->PrefHideVideoThumbnail, Qt::LeftButton);
    EXPECT_TRUE(Prefs().PrefHideVideoThumbnail);
    EXPECT_EQ(main->leftMargin, 32);
    QTest::mouseClick(window->PrefHideVideoThumbnail, Qt::LeftButton);
    EXPECT_EQ(main->leftMargin, 158);

    // "Edit" asks the registry for the contact-sheet window, every time.
    CountingSheetWindow sheet;
    SetEditorWindow(EditorKind::SheetCreator, &sheet);
    QTest::mouseClick(window->Label6, Qt::LeftButton);
    QTest::mouseClick(window->PushButton8, Qt::LeftButton);
    QTest::mouseClick(window->PushButton8, Qt::LeftButton);
    EXPECT_EQ(sheet.shown, 2);
    SetEditorWindow(EditorKind::SheetCreator, nullptr);

    // Closing hides; the toolbar shows the same window again.
    window->close();
    EXPECT_FALSE(window->isVisible());
    QTest::mousePress(main->CanvasSettings, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(options.WindowWidget(), window);
    EXPECT_TRUE(window->isVisible());
    window->hide();
}

} // namespace
