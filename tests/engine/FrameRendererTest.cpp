// The frame renderer over the stand-in program: what a run yields, and which
// of several requests is reported.
#include "engine/FrameRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class FrameRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifndef QV_STANDIN_PATH
        GTEST_SKIP() << "the stand-in program was not built";
#else
        standin = QStringLiteral(QV_STANDIN_PATH);
#endif
        ASSERT_TRUE(folder.isValid());
    }

    // A PNG of the given size in the test's folder.
    QString Picture(int width, int height)
    {
        // The size is the file name, so Picture(64, 36) writes 64x36.png and a second call with
        // the same size overwrites it.
        const QString path = folder.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Words in before run ahead of the copy: {sleep, 8000} gives sleep 8000 copyto picture. No
    // destination follows the picture here, while the closing test, which wants its own marker
    // file, names one.
    FrameRequest Copying(const QString &picture, const QStringList &before = {})
    {
        FrameRequest request;
        request.program = standin;
        request.args = before + QStringList {QStringLiteral("copyto"), picture};
        request.timeoutMs = 10000;
        return request;
    }

    // Runs the event loop until the spy has count signals or ms have passed.
    static void WaitFor(QSignalSpy &spy, int count, int ms)
    {
        // Returns at once when the signals are already there. A time-out is not reported, so the
        // caller must check the count afterwards; the 50 ms slices let the total time be checked
        // between signals.
        QElapsedTimer clock;
        clock.start();
        while (spy.count() < count && clock.elapsed() < ms)
            spy.wait(50);
    }

    // Gives up after 5 s and returns the last state, so callers assert on it before they rely on a
    // live child.
    static bool WaitUntilRunning(const FrameRenderer &renderer)
    {
        QElapsedTimer clock;
        clock.start();
        while (!renderer.IsRunning() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return renderer.IsRunning();
    }

    // Keeps handling events for the whole time, so that an unwanted late signal gets its chance to
    // arrive before a test checks that there was none.
    static void Wait(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QString standin;
    QTemporaryDir folder;
};

TEST_F(FrameRendererTest, OneRunGivesItsPictureOrItsFailure)
{
    const QString picture = Picture(64, 36);
    struct Case {
        const char *name;
        FrameRequest request;
        FrameFailure failure;
    };
    FrameRequest onOutput;
    onOutput.program = standin;
    onOutput.args = {QStringLiteral("cat"), picture};
    onOutput.output = FrameOutput::StandardOutput;
    FrameRequest wrongSize = Copying(picture);
    // Two rows more than the 64x36 picture, so a whole and readable picture must still be refused.
    wrongSize.expectedSize = QSize(64, 38);
    FrameRequest rightSize = Copying(picture);
    rightSize.expectedSize = QSize(64, 36);
    FrameRequest failing;
    failing.program = standin;
    failing.args = {QStringLiteral("err"), QStringLiteral("No such filter: 'crap'"), QStringLiteral("exit"),
                    QStringLiteral("1")};
    failing.output = FrameOutput::StandardOutput;
    FrameRequest nothing;
    nothing.program = standin;
    nothing.args = {QStringLiteral("out"), QStringLiteral("no picture here")};
    nothing.output = FrameOutput::StandardOutput;
    FrameRequest hung;
    hung.program = standin;
    hung.args = {QStringLiteral("hang")};
    hung.output = FrameOutput::StandardOutput;
    hung.timeoutMs = 300;
    FrameRequest missing;
    missing.program = folder.filePath(QStringLiteral("no such program"));
    // A crash has no failure kind of its own in the table below and is expected as ExitCode.
    FrameRequest crashed;
    crashed.program = standin;
    crashed.args = {QStringLiteral("crash")};
    crashed.output = FrameOutput::StandardOutput;

    const std::vector<Case> cases {
        {"picture file", Copying(picture), FrameFailure::None},
        {"standard output", onOutput, FrameFailure::None},
        {"expected size", rightSize, FrameFailure::None},
        {"wrong size", wrongSize, FrameFailure::WrongSize},
        {"exit code", failing, FrameFailure::ExitCode},
        {"no picture", nothing, FrameFailure::NoPicture},
        {"time-out", hung, FrameFailure::TimedOut},
        {"no program", missing, FrameFailure::NotStarted},
        {"crash", crashed, FrameFailure::ExitCode},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FrameResult result = RenderFrame(c.request, folder.path());
        EXPECT_EQ(result.failure, c.failure) << qPrintable(FrameFailureText(result));
        EXPECT_EQ(result.picture.isNull(), c.failure != FrameFailure::None);
        if (c.failure == FrameFailure::None)
            EXPECT_EQ(result.picture.size(), QSize(64, 36));
    }
    // The failure names ffmpeg's own reason.
    EXPECT_TRUE(FrameFailureText(RenderFrame(failing)).contains(QStringLiteral("No such filter")));
    // Nothing of the runs is left in the folder but the test's own picture.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList {QStringLiteral("64x36.png")});
}

TEST_F(FrameRendererTest, ABurstGivesOneRunOfTheNewest)
{
    FrameRenderer renderer;
    renderer.debounceMs = 100;
    QSignalSpy finished(&renderer, &FrameRenderer::Finished);
    quint64 last = 0;
    // Five requests, 10 to 50 wide, with no event loop run between them by this test; the last
    // one, 50x20, must win.
    for (int width = 10; width <= 50; width += 10)
        last = renderer.Request(Copying(Picture(width, 20)));
    WaitFor(finished, 1, 10000);
    // Three times the debounce, so a surplus second run would show in the counts below.
    Wait(300);
    ASSERT_EQ(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<FrameResult>();
    EXPECT_EQ(renderer.Starts(), 1);
    EXPECT_EQ(result.token, last);
    EXPECT_EQ(result.picture.size(), QSize(50, 20));
}

TEST_F(FrameRendererTest, ANewerRequestEndsTheOlderChildAndDropsItsResult)
{
    FrameRenderer renderer;
    renderer.debounceMs = 0;
    QSignalSpy finished(&renderer, &FrameRenderer::Finished);
    renderer.Request(Copying(Picture(10, 10), {QStringLiteral("sleep"), QStringLiteral("8000")}));
    // The older child must be up before the newer request comes; otherwise the two could merge
    // into one run and Starts() would not reach 2.
    ASSERT_TRUE(WaitUntilRunning(renderer));
    QElapsedTimer clock;
    clock.start();
    const quint64 newer = renderer.Request(Copying(Picture(30, 10)));
    WaitFor(finished, 1, 10000);
    ASSERT_EQ(finished.count(), 1);
    const auto result = finished.at(0).at(0).value<FrameResult>();
    EXPECT_EQ(result.token, newer);
    EXPECT_EQ(result.picture.size(), QSize(30, 10));
    EXPECT_LT(clock.elapsed(), 7000); // the sleeping child was ended, not waited for
    EXPECT_EQ(renderer.Starts(), 2);
}

TEST_F(FrameRendererTest, AFailureAfterASuccessCarriesNoPicture)
{
    FrameRenderer renderer;
    renderer.debounceMs = 0;
    QSignalSpy finished(&renderer, &FrameRenderer::Finished);
    renderer.Request(Copying(Picture(16, 16)));
    // Lets the first run report before the next request, which would otherwise replace it and
    // leave one signal in place of two.
    WaitFor(finished, 1, 10000);
    FrameRequest failing;
    failing.program = standin;
    failing.args = {QStringLiteral("exit"), QStringLiteral("1")};
    failing.output = FrameOutput::StandardOutput;
    renderer.Request(failing);
    WaitFor(finished, 2, 10000);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_TRUE(finished.at(0).at(0).value<FrameResult>().Succeeded());
    const auto second = finished.at(1).at(0).value<FrameResult>();
    EXPECT_EQ(second.failure, FrameFailure::ExitCode);
    EXPECT_TRUE(second.picture.isNull());
}

TEST_F(FrameRendererTest, ClosingTheOwnerEndsItsChildAndReportsNothing)
{
    // The child would write the marker after its sleep: it must not live
    // that long once its owner is gone.
    const QString marker = folder.filePath(QStringLiteral("marker.png"));
    FrameRequest request;
    request.program = standin;
    request.args = {QStringLiteral("sleep"), QStringLiteral("1500"), QStringLiteral("copyto"), Picture(8, 8), marker};
    request.output = FrameOutput::StandardOutput;
    // Counted by a lambda over a local of the outer scope, which outlives the renderer, so a
    // report during its destruction is still counted.
    int reports = 0;
    QElapsedTimer clock;
    {
        FrameRenderer renderer;
        renderer.debounceMs = 0;
        QObject::connect(&renderer, &FrameRenderer::Finished, [&] { ++reports; });
        renderer.Request(request);
        ASSERT_TRUE(WaitUntilRunning(renderer));
        // Started last in the block, so the clock times little but the renderer's destructor; the
        // limit of 1400 ms lies below the child's sleep of 1500 ms.
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 1400);
    // Outlasts the 1500 ms sleep, so a surviving child would have written the marker by now.
    Wait(2000);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(QFile::exists(marker));

    // Cancel behaves alike and the renderer can be used again.
    FrameRenderer renderer;
    renderer.debounceMs = 0;
    QSignalSpy finished(&renderer, &FrameRenderer::Finished);
    renderer.Request(request);
    ASSERT_TRUE(WaitUntilRunning(renderer));
    renderer.CancelAndWait();
    EXPECT_FALSE(renderer.IsBusy());
    renderer.Request(Copying(Picture(12, 12)));
    WaitFor(finished, 1, 10000);
    // The spy saw both requests, so a count of 1 also shows that the cancelled one reported
    // nothing.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<FrameResult>().picture.size(), QSize(12, 12));
}

TEST_F(FrameRendererTest, RequestsTogetherComeBackInTheirOrder)
{
    std::vector<FrameRequest> requests;
    for (int width = 10; width <= 100; width += 10)
        requests.push_back(Copying(Picture(width, 6)));
    // The fourth request, the one 40 wide, now fails; its neighbours must keep their places, so
    // index 4 still holds the picture 50 wide.
    requests[3].args = QStringList {QStringLiteral("exit"), QStringLiteral("2")};
    const std::vector<FrameResult> results = RenderFramesTogether(requests);
    ASSERT_EQ(results.size(), requests.size());
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 3) {
            EXPECT_EQ(results[i].failure, FrameFailure::ExitCode);
            continue;
        }
        EXPECT_EQ(results[i].picture.width(), int(10 * (i + 1)));
    }
}

TEST_F(FrameRendererTest, AStripIsOneRequestWhoseNewestBurstIsReported)
{
    FrameRenderer renderer;
    renderer.debounceMs = 50;
    QSignalSpy all(&renderer, &FrameRenderer::FinishedAll);
    QSignalSpy single(&renderer, &FrameRenderer::Finished);
    quint64 last = 0;
    // Three strips of ten pictures, with heights 4, 6 and 8; only the strip of height 8 may be
    // reported.
    for (int height = 4; height <= 8; height += 2) {
        std::vector<FrameRequest> strip;
        for (int width = 10; width <= 100; width += 10)
            strip.push_back(Copying(Picture(width, height)));
        last = renderer.RequestAll(strip);
    }
    WaitFor(all, 1, 20000);
    Wait(200);
    ASSERT_EQ(all.count(), 1);
    EXPECT_EQ(single.count(), 0);
    EXPECT_EQ(all.at(0).at(0).value<quint64>(), last);
    // FinishedAll carries the token first and the results second, in request order: index 9 is
    // 100x8.
    const auto results = all.at(0).at(1).value<std::vector<FrameResult>>();
    ASSERT_EQ(results.size(), 10u);
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i].picture.size(), QSize(int(10 * (i + 1)), 8));
}

} // namespace
