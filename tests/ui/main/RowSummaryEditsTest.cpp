// An edit in the video, audio or general settings window shows on the
// current batch row at once: the row is asked to repaint, and what it paints
// is the summary of the record as the edit left it.
#include "AppSession.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowText.h"
#include "ui/main/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The last row of a list whose text begins with a number (and is not the
// row shown), chosen as a user chooses it; its number.
double ChooseLastNumberRow(QComboBox *list)
{
    for (int row = list->count() - 1; row >= 0; --row) {
        const double value = Val(list->itemText(row));
        if (value > 0 && row != list->currentIndex()) {
            list->setCurrentIndex(row);
            return value;
        }
    }
    return 0;
}

// A click on the button's mark, where a user clicks it.
void ClickRadio(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

TEST(RowSummaryEdits, EveryEditorChangeRepaintsTheRowWithTheRecordsSummary)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    w->BatchListBox->SelectRow(0);
    ASSERT_EQ(CurrentBatchIndex, 0);
    const std::shared_ptr<batchObject> item = BatchItems.first();
    LoadVideoSettingsWindow(0);
    LoadAudioSettingsWindow(0, 0);
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    WindowAudioSettings &audio = WindowAudioSettingsInstance();
    WindowSettings &general = WindowSettingsInstance();
    // The windows are open, as a user has them while editing.
    for (QWidget *window : {static_cast<QWidget *>(&video), static_cast<QWidget *>(&audio), static_cast<QWidget *>(&general)}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Each edit as a user makes it, and what the row's summary must then say.
    struct Case {
        const char *what;
        std::function<QString()> edit; // returns the piece the summary shows
        bool videoLine;
        const char *gone = nullptr; // what the summary no longer shows
    };
    const Case cases[] = {
        {"constant quality level",
         [&] {
             ClickRadio(video.VideoMode2);
             video.VideoCRF->setValue(25);
             return QStringLiteral("CRF 25");
         },
         true},
        {"bitrate mode with a typed bitrate",
         [&] {
             ClickRadio(video.VideoMode3);
             video.VideoBitRatePreset->setCurrentIndex(0);
             video.VideoBitrateManual->lineEdit()->clear();
             QTest::keyClicks(video.VideoBitrateManual->lineEdit(), QStringLiteral("1500"));
             return QStringLiteral("1500kbit/s");
         },
         true, "CRF"},
        {"a typed frame rate",
         [&] {
             video.VideoFPS->lineEdit()->clear();
             QTest::keyClicks(video.VideoFPS->lineEdit(), QStringLiteral("30"));
             return QStringLiteral("30fps");
         },
         true},
        {"a target size in the general settings",
         [&] {
             general.VideoFileSize->clear();
             QTest::keyClicks(general.VideoFileSize, QStringLiteral("1"));
             return QStringLiteral("kbit/s");
         },
         true},
        {"the video codec",
         [&] {
             const int row = video.Convert_VideoCodec->findText(QStringLiteral("H265"));
             video.Convert_VideoCodec->setCurrentIndex(row);
             return row >= 0 ? QStringLiteral("H265") : QString();
         },
         true},
        {"the audio bitrate",
         [&] {
             const double kbits = ChooseLastNumberRow(audio.Convert_AudioBitrate);
             return kbits > 0 ? QString::number(kbits) + QStringLiteral("kbit/s") : QString();
         },
         false},
        {"the sample rate",
         [&] {
             const double hz = ChooseLastNumberRow(audio.Convert_AudioSampleRate);
             return hz > 0 ? QString::number(hz) + QStringLiteral("Hz") : QString();
         },
         false},
        {"the channel layout",
         [&] {
             const int row = audio.Convert_AudioChannels->findText(QStringLiteral("Mono"));
             audio.Convert_AudioChannels->setCurrentIndex(row);
             return row >= 0 ? QStringLiteral("Mono") : QString();
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy repaint(w->BatchListBox->Model(), &QAbstractItemModel::dataChanged);
        const QString shown = c.edit();
        ASSERT_FALSE(shown.isEmpty()) << "the window offers no row for this edit";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !repaint.isEmpty(); }, 2000)) << "the row was not repainted";
        bool row0 = false;
        for (const QList<QVariant> &call : repaint)
            row0 = row0 || call.value(0).toModelIndex().row() == 0;
        EXPECT_TRUE(row0);
        const QString line = c.videoLine ? VideoSummaryLine(*item) : AudioSummaryLine(*item);
        EXPECT_TRUE(line.contains(shown)) << line.toStdString() << " lacks " << shown.toStdString();
        if (c.gone)
            EXPECT_FALSE(line.contains(QLatin1String(c.gone))) << line.toStdString();
    }
}

} // namespace
