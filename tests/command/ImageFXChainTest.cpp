// The colour adjustments' chain (one text for the conversion and the colour
// preview) for the cases the window's sliders and lists make, read as the
// text and as the argument the split line gives ffmpeg.
#include "command/filters/FilterText.h"
#include "command/filters/ImageFXFilter.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Setter = std::function<void(FilterObject &)>;

// Builds a fresh record for each call: the model's defaults, then the filter type, then the
// caller's setter. The setter runs last, so it has the final word on any field. The record is
// returned by value, so no setting carries over from one case to the next.
FilterObject Record(const Setter &set)
{
    // The cases rely on these defaults being neutral: "all neutral" sets nothing and still expects
    // just eq=contrast=1.
    FilterObject f;
    f.filterType = QStringLiteral("ImageFX");
    set(f);
    return f;
}

// The chain is compared in full, so an extra filter, another order or another number format fails
// the row.
struct ChainCase {
    const char *name;
    Setter set;
    const char *chain; // the whole chain at 714x402
};

// Black and white change sides at 100. Black 90 raises the input minimum and black 110 the output
// minimum, each to 0.05 for ten steps. White mirrors this from the top: 1 - 0.05 = 0.95, on the
// output at 90 and on the input at 110.
TEST(ImageFXChain, SliderAndListCases)
{
    const ChainCase cases[] = {
        {"all neutral", [](FilterObject &) {}, "eq=contrast=1"},
        // The contrast rises to the right.
        {"contrast 120, saturation 150",
         [](FilterObject &f) {
             // Percent becomes a factor: 120 / 100 = 1.2. Contrast is written even when neutral,
             // while an untouched saturation is left out.
             f.ImageFXContrast = 120;
             f.ImageFXSaturation = 150;
         },
         "eq=contrast=1.2:saturation=1.5"},
        {"contrast at both ends", [](FilterObject &f) { f.ImageFXContrast = 0; }, "eq=contrast=0"},
        {"contrast right end", [](FilterObject &f) { f.ImageFXContrast = 200; }, "eq=contrast=2"},
        {"gamma as the conversion has it", [](FilterObject &f) { f.ImageFXGamma = 199; }, "eq=contrast=1:gamma=1.99"},
        {"shadows 90", [](FilterObject &f) { f.ImageFXShadows = 90; },
         "eq=contrast=1,curves=master=\"0/0 0.27/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1\""},
        {"shadows 110", [](FilterObject &f) { f.ImageFXShadows = 110; },
         "eq=contrast=1,curves=master=\"0/0 0.25/0.27 0.5/0.5 0.73/0.73 0.868/0.868 1/1\""},
        {"black 90", [](FilterObject &f) { f.ImageFXBlack = 90; },
         "eq=contrast=1,colorlevels=rimin=0.05:gimin=0.05:bimin=0.05"},
        {"black 110", [](FilterObject &f) { f.ImageFXBlack = 110; },
         "eq=contrast=1,colorlevels=romin=0.05:gomin=0.05:bomin=0.05"},
        {"white 90", [](FilterObject &f) { f.ImageFXWhite = 90; },
         "eq=contrast=1,colorlevels=romax=0.95:gomax=0.95:bomax=0.95"},
        {"white 110", [](FilterObject &f) { f.ImageFXWhite = 110; },
         "eq=contrast=1,colorlevels=rimax=0.95:gimax=0.95:bimax=0.95"},
        {"vignette 0", [](FilterObject &f) { f.ImageFXVignette = 0; }, "eq=contrast=1,vignette=PI/0"},
        {"vignette 200", [](FilterObject &f) { f.ImageFXVignette = 200; },
         "eq=contrast=1,vignette=PI/0:mode=backward"},
        {"exposure ends", [](FilterObject &f) { f.ImageFXBrightness = 0; }, "eq=contrast=1,exposure=-3"},
        // Every temperature the slider offers is one ffmpeg takes.
        {"temperature left end", [](FilterObject &f) { f.ImageFXTemperatur = 1000; },
         "eq=contrast=1,colortemperature=temperature=12000"},
        {"temperature right end", [](FilterObject &f) { f.ImageFXTemperatur = 13000; },
         "eq=contrast=1,colortemperature=temperature=1000"},
        {"temperature 12500", [](FilterObject &f) { f.ImageFXTemperatur = 12500; },
         "eq=contrast=1,colortemperature=temperature=1000"},
        {"input colour space alone", [](FilterObject &f) { f.ImageFXColorSpaceIn = 5; }, "eq=contrast=1"},
        {"output colour space alone", [](FilterObject &f) { f.ImageFXColorSpaceOut = 8; }, "eq=contrast=1"},
        {"both colour spaces",
         [](FilterObject &f) {
             // Input 5 comes out as bt709 and output 8 as bt2020. Both sides must be set, as the
             // two rows above expect no conversion from one alone, and the conversion stands ahead
             // of eq.
             f.ImageFXColorSpaceIn = 5;
             f.ImageFXColorSpaceOut = 8;
         },
         "scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,eq=contrast=1"},
    };
    for (const ChainCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageFXChain(Record(c.set), QStringLiteral("714x402")), QLatin1String(c.chain));
    }
}

// The expected values follow 13000 - v, so 3000 gives 10000 and 6500 maps to itself. Above 12000
// the difference would drop below 1000 and the result is held there: 12500 gives 1000, not 500.
TEST(ImageFXChain, KelvinSentForEverySetting)
{
    for (qint64 v = 1000; v <= 13000; v += 50) {
        const int k = ImageFXKelvin(v);
        EXPECT_GE(k, ImageFXLowestKelvin) << v;
        EXPECT_LE(k, ImageFXHighestKelvin) << v;
    }
    // The range check above would also pass for a constant, so these exact values pin the
    // direction of the scale.
    EXPECT_EQ(ImageFXKelvin(6500), 6500);
    EXPECT_EQ(ImageFXKelvin(3000), 10000);
    EXPECT_EQ(ImageFXKelvin(12000), 1000);
}

// A turned picture leaves empty corners, so the chain cuts a smaller frame and scales it back. For
// 714x402 the factor 0.849006 gives about 606x341, then 714:402 again.
TEST(ImageFXChain, RotationKeepsTheFrameFilled)
{
    for (const char *size : {"714x402", "402x714"}) {
        for (const int v : {150, 50}) {
            SCOPED_TRACE(std::string(size) + " " + std::to_string(v));
            const QString chain = ImageFXChain(Record([v](FilterObject &f) { f.ImageFXRotate = v; }), QLatin1String(size));
            // Fifty steps either side of 100 make five degrees, with the sign giving the
            // direction.
            const QString angle = v > 100 ? QStringLiteral("rotate=5*PI/180") : QStringLiteral("rotate=-5*PI/180");
            ASSERT_TRUE(chain.startsWith(QStringLiteral("eq=contrast=1,") + angle + QStringLiteral(":ow=iw*")))
                << chain.toStdString();
            const qsizetype ow = chain.indexOf(QStringLiteral("ow=iw*"));
            const qsizetype oh = chain.indexOf(QStringLiteral("oh=ih*"));
            // Skips the six characters of "ow=iw*" so that the number comes first. Width and
            // height must share one factor, or scaling back would distort the picture.
            EXPECT_NEAR(Val(chain.mid(ow + 6)), 0.849006, 1e-5);
            EXPECT_NEAR(Val(chain.mid(oh + 6)), 0.849006, 1e-5);
            EXPECT_TRUE(chain.endsWith(QStringLiteral(",scale=") + QString(QLatin1String(size)).replace(u'x', u':')));
        }
    }
}

TEST(ImageFXChain, LutPathIsOneEscapedArgument)
{
    // The name holds characters special to different readers: the colon and single quote to the
    // filter graph, the double quote and blanks to the command line.
    const QString name = QStringLiteral("it's \"odd\": a:b c");
    const FilterObject lut = Record([&](FilterObject &f) { f.ImageFXColorLUT = name; });
    const QString chain = ImageFXChain(lut, QStringLiteral("714x402"));
    EXPECT_TRUE(chain.startsWith(QStringLiteral("lut3d=file='\"") + EscapeFilterPath(ImageFXLutPath(name))
                                 + QStringLiteral("\"',eq=contrast=1")))
        << chain.toStdString();
    // The split line gives ffmpeg one argument, the path escaped for the
    // graph and option levels between single quotes, no double quote added.
    const QStringList args = SplitCommandLine(chain);
    // Stops here on a wrong count, because front() needs a list that is not empty.
    ASSERT_EQ(args.size(), 1) << chain.toStdString();
    EXPECT_EQ(args.front(), QStringLiteral("lut3d=file='") + FilterOptionPath(ImageFXLutPath(name))
                                + QStringLiteral("',eq=contrast=1"));

    // With a colour-space conversion the LUT follows it.
    const FilterObject both = Record([&](FilterObject &f) {
        f.ImageFXColorLUT = QStringLiteral("Warm");
        f.ImageFXColorSpaceIn = 3;
        f.ImageFXColorSpaceOut = 4;
    });
    // The size can stay empty because nothing is rotated. The text ends at "lut3d=" since the
    // order is what matters here.
    EXPECT_TRUE(ImageFXChain(both, {}).startsWith(
        QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt601-6-525:all=bt601-6-625,lut3d=")));
    // "Disable" in any case names no LUT.
    EXPECT_FALSE(ImageFXUsesLut(Record([](FilterObject &f) { f.ImageFXColorLUT = QStringLiteral("disable"); })));
}

} // namespace
