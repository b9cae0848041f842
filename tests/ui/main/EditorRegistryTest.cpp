// Every window the running program reaches goes through the registry, one
// window per kind, and every announcement of the core reaches a receiver.
// The operations still answered by a stand-in are listed; none of them may
// belong to a kind that has a real window, no window the program made may
// be missing from the registry, and no signal of the notifier may go
// unheard: a do-nothing default there would drop a step without a word.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/EditorAccessors.h"
#include "ui/main/EditorStandIn.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ToolWindowRegistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaMethod>
#include <QTest>

#include <gtest/gtest.h>


namespace {

// Every operation of every kind, called as the program calls it.
void CallEveryOperation(const std::shared_ptr<batchObject> &item)
{
    for (int i = 0; i < EditorKindCount; ++i) {
        EditorWindow &w = EditorWindowOf(EditorKind(i));
        w.Load(item, 0);
        switch (w.Kind()) {
        case EditorKind::AdvancedSettings: w.SetCategory(1); break;
        case EditorKind::ColorAdjustments:
        case EditorKind::Overlay: w.Initialise(); break;
        case EditorKind::Cropping:
            w.GetMovieImage();
            w.UpdateDisplay(true);
            break;
        case EditorKind::Trimming:
            w.SetUpTrimming(TrimmingSetup());
            w.PreviewTrim();
            w.BuildSliderImages(item);
            break;
        case EditorKind::MakeISO: w.PrepareForBatch(); break;
        case EditorKind::ExtractSubtitles: w.SetSubtitleStreams({}, 0); break;
        default: break;
        }
    }
}

// The kind of a name as EditorKindName writes it.
std::optional<EditorKind> KindNamed(const QString &name)
{
    for (int i = 0; i < EditorKindCount; ++i)
        if (EditorKindName(EditorKind(i)) == name)
            return EditorKind(i);
    return std::nullopt;
}

// The defaulted operations ("Cropping.GetMovieImage") of kinds whose window
// is a real one.
QStringList DefaultsOfRealWindows()
{
    QStringList wrong;
    for (const QString &call : DefaultedEditorCalls()) {
        const auto kind = KindNamed(call.section(u'.', 0, 0));
        if (!kind || !EditorWindowOf(*kind).IsStandIn())
            wrong << call;
    }
    return wrong;
}

// A real window of a kind that has not got one of its kind's operations.
class HalfBuiltCropping final : public EditorWindow
{
public:
    EditorKind Kind() const override { return EditorKind::Cropping; }
    bool IsVisible() const override { return false; }
    void ShowWindow() override {}
    void CloseWindow() override {}
    void SetWindowSize(int, int) override {}
    QSize WindowSize() const override { return {}; }
    void SetTitle(const QString &) override {}
    QString Title() const override { return {}; }
    void SetPage(int) override {}
    int Page() const override { return 0; }
    QWidget *WindowWidget() override { return nullptr; }
    void Load(const std::shared_ptr<batchObject> &item, int) override { m_item = item; }
    std::shared_ptr<batchObject> LoadedItem() const override { return m_item.lock(); }
    void GetMovieImage() override {}
    // UpdateDisplay is missing.

private:
    std::weak_ptr<batchObject> m_item;
};

TEST(EditorRegistry, EveryOperationAtItsDefaultBelongsToAKindWithoutARealWindow)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    const auto item = BatchItems.first();

    ClearDefaultedEditorCalls();
    CallEveryOperation(item);
    const QStringList defaulted = DefaultedEditorCalls();
    // Every kind has its real window: no operation is answered by a stand-in.
    EXPECT_EQ(defaulted, QStringList());
    EXPECT_EQ(DefaultsOfRealWindows(), QStringList());
    for (EditorKind kind : {EditorKind::Settings, EditorKind::VideoSettings, EditorKind::AudioSettings,
                            EditorKind::MediaInfo}) {
        EXPECT_FALSE(EditorWindowOf(kind).IsStandIn()) << EditorKindName(kind).toStdString();
        EXPECT_EQ(EditorWindowOf(kind).LoadedItem(), item) << EditorKindName(kind).toStdString();
    }

    // A window that registered took its stand-in's place: no row of the
    // stand-ins' table is left for it.
    for (const EditorKind kind : ToolWindowKinds())
        EXPECT_FALSE(EditorWindowOf(kind).IsStandIn()) << EditorKindName(kind).toStdString();
    for (int i = 0; i < EditorKindCount; ++i)
        if (!EditorWindowOf(EditorKind(i)).IsStandIn())
            EXPECT_FALSE(HasStandInRow(EditorKind(i))) << EditorKindName(EditorKind(i)).toStdString()
                                                       << " keeps its stand-in row";

    // Every window of the program is the registry's window of its kind.
    QList<QWidget *> registered;
    for (int i = 0; i < EditorKindCount; ++i)
        registered << EditorWindowOf(EditorKind(i)).WindowWidget();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (window == app.Window() || name.startsWith(u'Q') || qobject_cast<QMessageBox *>(window))
            continue; // the main window, menus, tool tips, message boxes
        EXPECT_TRUE(registered.contains(window)) << name.toStdString() << " is not reached through the registry";
    }

    // Every announcement has a receiver in the running program.
    const QMetaObject &meta = BatchNotifier::staticMetaObject;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod signal = meta.method(i);
        if (signal.methodType() == QMetaMethod::Signal) {
            EXPECT_TRUE(Notifier().HasReceivers(signal)) << signal.name().toStdString() << " goes unheard";
        }
    }
}

TEST(EditorRegistry, ARealWindowThatLeavesAnOperationAtItsDefaultIsFound)
{
    ResetEditorWindows();
    HalfBuiltCropping crop;
    SetEditorWindow(EditorKind::Cropping, &crop);
    // A stand-in's defaults are listed too, but they are no fault of a real window.
    EditorStandIn colourStandIn(EditorKind::ColorAdjustments, EditorStandIn::Form::Window,
                                QStringLiteral("Color Adjustments"));
    SetEditorWindow(EditorKind::ColorAdjustments, &colourStandIn);
    auto item = std::make_shared<batchObject>();
    CallEveryOperation(item);
    EXPECT_EQ(DefaultsOfRealWindows(), QStringList{QStringLiteral("Cropping.UpdateDisplay")});
    EXPECT_TRUE(DefaultedEditorCalls().contains(QStringLiteral("ColorAdjustments.Initialise")));
    ResetEditorWindows();
}

} // namespace
