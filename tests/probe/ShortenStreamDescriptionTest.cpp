#include "probe/ShortenStreamDescription.h"

#include <gtest/gtest.h>

namespace {

TEST(ProbeShortenStreamDescription, Table)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {
        // The worked video and audio examples.
        {"Stream #0:0[0x1011]: Video: h264 (High) ([27][0][0][0] / 0x001B), yuv420p(tv, bt709, progressive), "
         "1920x1080 [SAR 1:1 DAR 16:9], 4500 kb/s, 25 fps, 25 tbr, 90k tbn",
         "Stream #0:0: Video: h264 (High) , yuv420p, 1920x1080 , 4500 kb/s, 25 fps"},
        {"Stream #0:1[0x1100](eng): Audio: aac (LC) ([15][0][0][0] / 0x000F), 48000 Hz, stereo, fltp, 128 kb/s "
         "(default)",
         "Stream #0:1(eng): Audio: aac (LC) , 48000 Hz, stereo, fltp, 128 kb/s "},
        // (und) and (default) go with the colour details.
        {"Stream #0:0(und): Video: mpeg2video (Main), yuv420p(tv, top first), 720x576 [SAR 64:45 DAR 16:9], max. "
         "9800 kb/s, 25 fps, 25 tbr, 90k tbn (default)",
         "Stream #0:0: Video: mpeg2video (Main), yuv420p, 720x576 , max. 9800 kb/s, 25 fps"},
        // A language, a profile and a layout detail stay.
        {"Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s",
         "Stream #0:2(ger): Audio: ac3, 48000 Hz, 5.1(side), fltp, 448 kb/s"},
        // An aspect field without brackets stays; tbr and tbn go.
        {"Stream #0:0: Video: vp9, yuv420p, 1280x720, SAR 1:1 DAR 16:9, 29.97 fps, 29.97 tbr, 1k tbn",
         "Stream #0:0: Video: vp9, yuv420p, 1280x720, SAR 1:1 DAR 16:9, 29.97 fps"},
        // Nothing to remove.
        {"Stream #0:3: Subtitle: ass", "Stream #0:3: Subtitle: ass"},
        // The same group twice loses only its first occurrence per listed group.
        {"A (a/b) B (a/b)", "A  B "},
        // Nested parentheses: the innermost group is taken.
        {"x ((und)) y", "x () y"},
        // ffmpeg 5.1 shapes.
        {"Stream #0:0[0x1](und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), "
         "320x240 [SAR 1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)",
         "Stream #0:0: Video: h264 (Constrained Baseline) , yuv420p(progressive), 320x240 , 697 kb/s, 25 fps"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShortenStreamDescription(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

} // namespace
