// The wizard's rules without a window: what a popup row chooses, where the
// window goes, and the answer carried over to the next item of an import.
#include "WizardTestSupport.h"

#include "tools/wizard/WizardRules.h"

TEST(WizardRules, APopupRowChoosesItsStreams)
{
    struct Case {
        const char *name;
        QList<int> (*rule)(int, int);
        int row, rows;
        QList<int> streams;
    };
    const Case cases[] = {
        {"video None", &VideoStreamsOfRow, 0, 3, {}},
        {"video row 2", &VideoStreamsOfRow, 2, 3, {1}},
        {"audio All Audio Streams of three", &AudioStreamsOfRow, 1, 5, {0, 1, 2}},
        {"audio the third of three", &AudioStreamsOfRow, 4, 5, {2}},
        {"audio the only stream", &AudioStreamsOfRow, 1, 2, {0}},
        {"audio None", &AudioStreamsOfRow, 0, 5, {}},
        {"subtitles All Subtitles of two", &SubtitleStreamsOfRow, 1, 4, {1, 2}},
        {"subtitles the second of two", &SubtitleStreamsOfRow, 3, 4, {2}},
        {"subtitles the only stream", &SubtitleStreamsOfRow, 1, 2, {1}},
        {"subtitles None", &SubtitleStreamsOfRow, 0, 4, {}},
        {"a row beyond the popup", &AudioStreamsOfRow, 7, 5, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rule(c.row, c.rows), c.streams);
    }
}

TEST(WizardRules, TheWindowSitsOverTheBatchListInsideTheScreen)
{
    const QSize wizard(714, 343);
    const QRect screen(0, 0, 1280, 1000);
    // Its lower edge at the main window's middle, centred on the list.
    EXPECT_EQ(WizardPlacement(QRect(100, 50, 900, 800), 600, wizard, screen), QPoint(43, 107));
    // A main window high up, to the left or low down: kept inside the area.
    EXPECT_EQ(WizardPlacement(QRect(-300, 0, 900, 400), 600, wizard, screen), QPoint(0, 0));
    EXPECT_EQ(WizardPlacement(QRect(1200, 900, 900, 800), 600, wizard, screen), QPoint(566, 657));
}

TEST(WizardRules, AnAnswerForAllTakesTheSameKindsOfStreams)
{
    batchObject next;
    next.EncodeContainer = QStringLiteral("MP4");
    next.EncodePresetName = QStringLiteral("MP4 Container [.mp4]");
    next.EncodePresetLoadMethode = PresetBuiltIn;
    next.VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High)\r\n");
    next.AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC)\r\nStream #0:2: Audio: dts (DCA)\r\n"
                                       "Stream #0:3: Audio: ac3\r\n");
    next.SubtitlesStreams = QStringLiteral("Stream #0:4: Subtitle: subrip\r\n");
    WizardAnswer answer;
    answer.choice.videoStreams = {0};
    answer.choice.audioPassthru = true;
    answer.choice.videoPassthru = false;
    answer.allAudio = true;
    answer.choice.subtitleStreams = {2}; // beyond the next item's one stream: its first
    const WizardChoice all = ReusedChoice(answer, next);
    EXPECT_EQ(all.videoStreams, QList<int>{0});
    EXPECT_EQ(all.audioStreams, (QList<int>{0, 1, 2}));
    EXPECT_EQ(all.subtitleStreams, QList<int>{1});
    EXPECT_FALSE(all.videoPassthru);
    EXPECT_TRUE(all.audioPassthru);
    EXPECT_EQ(all.WizardAudioCodec, QStringLiteral("AAC"));

    answer.allAudio = false;
    answer.choice.audioStreams = {};
    answer.choice.subtitleStreams = {};
    const WizardChoice none = ReusedChoice(answer, next);
    EXPECT_TRUE(none.audioStreams.isEmpty());
    EXPECT_TRUE(none.subtitleStreams.isEmpty());
}
