// The audio filter chain: the frame (dispatch, separators, the result forms)
// and every section's exact text, one table of cases per family.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/filters/AudioFilterSections.h"
#include "command/filters/FilterSections.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"

#include <QCoreApplication>

#include <functional>

namespace {

using Setter = std::function<void(FilterObject &)>;

// An empty set keeps the values a new record starts with, which the titles call "as added". When
// refused is true, expected is not compared and may stay empty.
struct SectionCase {
    const char *title;
    const char *type; // the stored filter type
    Setter set;       // changes on top of the values a new record gets when added
    const char *expected;
    bool refused = false; // a typed value that is not what it must be refuses the assembly
};

// Chain() builds the whole argument from the item's filter list, with separators and quoting.
// SectionText() runs one section alone, so the tables hold just the filter's own text without "
// -af ".
class AudioFilterChainTest : public ArgumentsTest
{
protected:
    // A record of the type as the add-filter menu makes it, changed by set,
    // appended to the item's filter list.
    static FilterObject &AddFilter(batchObject &item, const char *type, const Setter &set = {})
    {
        auto filter = CreateFilter(QString::fromLatin1(type));
        EXPECT_TRUE(filter) << type;
        if (set)
            set(*filter);
        // The list shares ownership of the record, so the returned reference stays valid as long
        // as the item keeps it.
        item.EncodeFilterObjects << filter;
        return *filter;
    }
    QString Chain(AssemblyContext *out = nullptr)
    {
        // Each call starts from a new context, so a refusal or a merge flag of an earlier build
        // cannot leak into the next one.
        AssemblyContext ctx;
        AtRow(ctx, Row());
        const QString chain = BuildAudioFilterChain(ctx);
        // The copy lets a test look at what the build left in the context besides the text, such
        // as Refused and AudioMergeActive.
        if (out)
            *out = ctx;
        return chain;
    }
    // The text one record's section appends to an empty chain.
    QString SectionText(const SectionCase &c, bool *refused = nullptr)
    {
        batchObject &item = NewItem();
        // 3 minutes 25.47 seconds are 205.47 seconds, the length from which the fade-out cases are
        // worked out.
        item.PlayTime = QStringLiteral("00:03:25.47");
        auto filter = CreateFilter(QString::fromLatin1(c.type));
        if (c.set)
            c.set(*filter);
        AssemblyContext ctx;
        AtRow(ctx, Row());
        // Chain and graph both start empty, so whatever is in them afterwards was written by this
        // one section.
        FilterChainRun run{ctx, ctx.item(), QString(), QString(), QString()};
        // The record is not added to the item's list: its section is looked up by type and called
        // directly, past the frame that joins the filters.
        const FilterSectionBuilder build = FilterSectionOf(FindFilterType(filter->filterType)->type);
        EXPECT_NE(build, NotBuiltYet) << c.type;
        if (build)
            build(run, *filter);
        if (refused)
            *refused = ctx.Refused.has_value();
        // A merge writes its text into graph, the other filters write into chain. The graph is
        // preferred when there is one, so one table form serves both.
        return run.graph.isEmpty() ? run.chain : run.graph;
    }
    void ExpectSections(std::initializer_list<SectionCase> cases)
    {
        for (const SectionCase &c : cases) {
            SCOPED_TRACE(c.title);
            // Each case starts with an empty list, so Row() and the context point at the item made
            // for this case.
            BatchItems.clear();
            bool refused = false;
            const QString text = SectionText(c, &refused);
            // A refused value's stand-in shows in the text; a file of a
            // case need not exist (the section still writes it).
            if (c.refused)
                EXPECT_TRUE(refused);
            else
                EXPECT_EQ(text, QString::fromUtf8(c.expected));
        }
    }
};

} // namespace

TEST_F(AudioFilterChainTest, FrameJoinsTheAudioRecordsAndPassesTheOthersBy)
{
    NewItem();
    // No audio filter means no text at all, not an " -af" without a value. The same holds below
    // for an item that has only a video filter.
    EXPECT_EQ(Chain(), QString());

    batchObject &video = NewItem();
    AddFilter(video, "Scale");
    EXPECT_EQ(Chain(), QString());

    // Of the six entries only the two tempo records write text. The video filter, the switched-off
    // Earwax, the unknown type and the null pointer must leave neither text nor a stray comma, and
    // the order of the list is kept. Each NewItem() adds a row without clearing, so Chain() must
    // build the newest one.
    batchObject &item = NewItem();
    AddFilter(item, "Audio Tempo", [](FilterObject &f) { f.Atempo = 125; });
    AddFilter(item, "Scale");
    AddFilter(item, "Earwax", [](FilterObject &f) { f.Earwax = false; }); // writes nothing, no comma
    auto unknown = std::make_shared<FilterObject>();
    unknown->filterType = QStringLiteral("No Such Filter");
    item.EncodeFilterObjects << unknown << nullptr;
    AddFilter(item, "audio tempo", [](FilterObject &f) { f.Atempo = 75; }); // letter case ignored
    const QString first = Chain();
    EXPECT_EQ(first, " -af atempo=1.25,atempo=0.75");
    EXPECT_EQ(Chain(), first); // nothing kept between two builds
}

// A bar outside quotes could be read as a pipe between two commands, so a chain with delays for
// several channels must be quoted as a whole.
TEST_F(AudioFilterChainTest, ChainWithBarsOrBlanksIsOneQuotedArgument)
{
    struct Case {
        const char *title;
        Setter set;
        const char *expected;
        QStringList arguments;
    };
    const Case cases[] = {
        {"bars", [](FilterObject &f) { f.ADelayCh1 = "1500"; f.ADelayCh2 = "1000"; f.ADelayAll = true; },
         R"( -af "adelay=1500|1000:all=1")", {"-af", "adelay=1500|1000:all=1"}},
        {"samples and seconds", [](FilterObject &f) { f.ADelayCh1 = "480S"; f.ADelayCh2 = "2s"; },
         R"( -af "adelay=480S|2s")", {"-af", "adelay=480S|2s"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        BatchItems.clear();
        batchObject &item = NewItem();
        AddFilter(item, "Audio Delay", c.set);
        const QString chain = Chain();
        EXPECT_EQ(chain, QString::fromUtf8(c.expected));
        // Splitting must give back exactly two arguments, with the quotes gone and the bars kept,
        // since that is what ffmpeg receives.
        EXPECT_EQ(SplitCommandLine(chain), c.arguments);
        // The line is never cut at the bar of the delays.
        EXPECT_FALSE(SplitPipedCommandLine(QStringLiteral("-i a") + chain + QStringLiteral(" b"), QStringLiteral("b")).piped);
    }
}

TEST_F(AudioFilterChainTest, MergeGraphCarriesTheOtherAudioFiltersAndIsLabelled)
{
    // Volume stands before the merge in the list and the delay after it, yet both follow amerge in
    // the graph, because they work on the merged sound. The merged inputs are labelled by their
    // count and not by their slot: slots 0 and 3 become a0 and a1. The result carries the label
    // aout, and -filter_complex takes the place of -af.
    batchObject &item = NewItem();
    AddFilter(item, "Adjust Volume", [](FilterObject &f) { f.Volume = -6; });
    AddFilter(item, "Audio Merge", [](FilterObject &f) {
        f.AMerge0 = 1;
        // Only the reference is taken from the text: "#0:1(eng)" gives 0:1, without the language.
        f.AmergeStr0 = "Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo, fltp";
        f.Amerge3 = 2; // any row from 1 on takes part
        // "#0:12[0x2]" gives 0:12: both digits count, and the stream id in brackets is dropped.
        f.AmergeStr3 = "Stream #0:12[0x2]: Audio: ac3, 48000 Hz, mono";
    });
    AddFilter(item, "Audio Delay", [](FilterObject &f) { f.ADelayCh1 = "10"; f.ADelayCh2 = "20"; });
    AssemblyContext ctx;
    EXPECT_EQ(Chain(&ctx),
              " -filter_complex \"[0:1]aformat=channel_layouts=mono[a0];[0:12]aformat=channel_layouts=mono[a1];"
              "[a0][a1]amerge=inputs=2,volume=-6dB,adelay=10|20[aout]\"");
    EXPECT_TRUE(ctx.AudioMergeActive);

    // A merge record as the menu makes it merges nothing: the chain stays.
    BatchItems.clear();
    // The same ctx variable is passed again, but Chain() overwrites it as a whole, so the false
    // flag below belongs to this build and is no leftover.
    batchObject &plain = NewItem();
    AddFilter(plain, "Audio Merge");
    AddFilter(plain, "Audio Reverse");
    EXPECT_EQ(Chain(&ctx), " -af areverse");
    EXPECT_FALSE(ctx.AudioMergeActive);
}

TEST_F(AudioFilterChainTest, TempoLevelsAndLoudness)
{
    // Several values are stored as whole numbers on another scale. DynaudnormR 50 becomes 0.5 and
    // DynaudnormP 100 becomes 1. LoudNormI is held in tenths without its sign, so 235 becomes
    // -23.5, and LoudNormTP 0 gives "-0". Options at their starting value are often left out, such
    // as linear and dual_mono. The texts between asterisks are markers that must appear in the
    // chain exactly as written, the dual pass one directly after the single pass text.
    ExpectSections({
        {"tempo as added", "Audio Tempo", {}, "atempo=1"},
        {"tempo 150", "Audio Tempo", [](FilterObject &f) { f.Atempo = 150; }, "atempo=1.5"},
        {"tempo 25, not clamped", "Audio Tempo", [](FilterObject &f) { f.Atempo = 25; }, "atempo=0.25"},
        {"tempo 250, one filter", "Audio Tempo", [](FilterObject &f) { f.Atempo = 250; }, "atempo=2.5"},
        {"earwax on", "Earwax", {}, "earwax"},
        {"earwax off", "Earwax", [](FilterObject &f) { f.Earwax = false; }, ""},
        {"EBU R128 placeholder", "EBU R128", [](FilterObject &f) { f.EBUR128 = 3; }, "***LUFS***"},
        {"fades as added", "Audio Fade-In Fade-Out", {}, ""},
        {"fade-in 3", "Audio Fade-In Fade-Out", [](FilterObject &f) { f.AudioFadeIn = 3; }, "afade=in:st=0:d=3"},
        {"fade-in keeps its fraction", "Audio Fade-In Fade-Out", [](FilterObject &f) { f.AudioFadeIn = 0.25; },
         "afade=in:st=0:d=0.25"},
        {"fade-out ends where the source ends", "Audio Fade-In Fade-Out",
         [](FilterObject &f) { f.AudioFadeOut = 5; }, "afade=out:st=200.47:d=5"},
        {"both fades", "Audio Fade-In Fade-Out",
         [](FilterObject &f) { f.AudioFadeIn = 2; f.AudioFadeOut = 2.5; },
         "afade=in:st=0:d=2,afade=out:st=202.97:d=2.5"},
        {"volume as added", "Adjust Volume", {}, "volume=0dB"},
        {"volume -6 without clipping guard", "Adjust Volume",
         [](FilterObject &f) { f.Volume = -6; f.VolumeClipping = false; }, "volume=-6dB:replaygain_noclip=0"},
        {"volume 100", "Adjust Volume", [](FilterObject &f) { f.Volume = 100; }, "volume=100dB"},
        {"bs2b default", "Bauer stereo to binaural", [](FilterObject &f) { f.bs2bFcut = 5; }, "bs2b=profile=default"},
        {"bs2b cmoy", "Bauer stereo to binaural", [](FilterObject &f) { f.bs2bProfile = 1; }, "bs2b=profile=cmoy"},
        {"bs2b jmeier", "Bauer stereo to binaural", [](FilterObject &f) { f.bs2bProfile = 2; },
         "bs2b=profile=jmeier"},
        {"bs2b user", "Bauer stereo to binaural",
         [](FilterObject &f) { f.bs2bProfile = 3; f.bs2bFcut = 800; f.bs2bFeed = 70; },
         "bs2b=profile=default:fcut=800:feed=70"},
        {"bs2b unknown row", "Bauer stereo to binaural", [](FilterObject &f) { f.bs2bProfile = 9; },
         "bs2b=profile=default"},
        {"dynaudnorm as added", "Dynamic Normalizer", {}, "dynaudnorm=f=500:g=31:p=0.95:m=10:s=0"},
        {"dynaudnorm r, n, b", "Dynamic Normalizer",
         [](FilterObject &f) { f.DynaudnormR = 50; f.DynaudnormN = false; f.DynaudnormB = true; f.DynaudnormS = 7; },
         "dynaudnorm=f=500:g=31:p=0.95:m=10:r=0.5:n=0:b=1:s=7"},
        {"dynaudnorm r 1, p 100", "Dynamic Normalizer",
         [](FilterObject &f) { f.DynaudnormR = 1; f.DynaudnormP = 100; },
         "dynaudnorm=f=500:g=31:p=1:m=10:r=0.01:s=0"},
        {"loudnorm single pass", "Loudness Normalization", {}, "loudnorm=I=-16:TP=-1.5:LRA=11"},
        {"loudnorm options", "Loudness Normalization",
         [](FilterObject &f) { f.LoudNormLinear = false; f.LoudNormDualMono = true; f.LoudNormI = 235; f.LoudNormTP = 0; },
         "loudnorm=I=-23.5:TP=-0:LRA=11:linear=0:dual_mono=1"},
        {"loudnorm dual pass", "Loudness Normalization", [](FilterObject &f) { f.LoudNormMode = 1; },
         "loudnorm=I=-16:TP=-1.5:LRA=11***LOUDNORM***"},
    });
}

TEST_F(AudioFilterChainTest, FadeOutFollowsTheTrimming)
{
    struct Case {
        const char *start;
        const char *length;
        const char *playTime;
        const char *expected;
    };
    // With a start and no length, the rest of the source counts: 205.47 minus 60 minus 5 is
    // 140.47. With a length, only that matters: 30 minus 5 is 25, with or without a start. When no
    // time is known the length is 0, and the start comes out as -5.
    const Case cases[] = {
        {"00:01:00.00", "", "00:03:25.47", "afade=out:st=140.47:d=5"},
        {"00:01:00.00", "00:00:30.00", "00:03:25.47", "afade=out:st=25:d=5"},
        {"", "00:00:30.00", "00:03:25.47", "afade=out:st=25:d=5"},
        {"", "", "", "afade=out:st=-5:d=5"},
    };
    for (const Case &c : cases) {
        // The first operand is a const char pointer, so one side has to become a std::string
        // before the texts can be joined.
        SCOPED_TRACE(c.start + std::string(" ") + c.length);
        BatchItems.clear();
        batchObject &item = NewItem();
        item.EncodeTrimmingStart = c.start;
        item.EncodeTrimmingLength = c.length;
        item.PlayTime = c.playTime;
        AddFilter(item, "Audio Fade-In Fade-Out", [](FilterObject &f) { f.AudioFadeOut = 5; });
        EXPECT_EQ(Chain(), QStringLiteral(" -af ") + c.expected);
    }
}

// Values typed as text end up inside a filter argument, where a comma, a bar or a quote would
// change the chain. So a delay must be a number, with S or s allowed after it, and "5,volume=9:x"
// or "1|2" refuses the job. A blank in front is dropped, as in " 480S".
TEST_F(AudioFilterChainTest, TimeAndRestoration)
{
    // A PTS entry is cut at its first "[", so the description of a list entry is not written, and
    // one that leaves nothing is refused. An expression with commas loses its blanks and goes into
    // expr='...', which is why a quote inside it is refused. For the exciter, drive is stored
    // times ten and freq and ceil as a tenth: 100 gives 10, and 1200 gives 12000. Results outside
    // the filter's range are moved to its limit: drive 0 gives 0.1, and level 70 gives 64.
    ExpectSections({
        {"reverse on", "Audio Reverse", {}, "areverse"},
        {"reverse off", "Audio Reverse", [](FilterObject &f) { f.AudioReverse = false; }, ""},
        {"delays as added", "Audio Delay", {}, "adelay="},
        {"delays all", "Audio Delay",
         [](FilterObject &f) { f.ADelayCh1 = "1500"; f.ADelayCh2 = "1000"; f.ADelayAll = true; },
         "adelay=1500|1000:all=1"},
        {"empty middle skipped", "Audio Delay",
         [](FilterObject &f) { f.ADelayCh1 = "500"; f.ADelayCh3 = "700"; }, "adelay=500|700"},
        {"empty first kept", "Audio Delay", [](FilterObject &f) { f.ADelayCh2 = "250"; }, "adelay=|250"},
        {"delays in samples and seconds", "Audio Delay",
         [](FilterObject &f) { f.ADelayCh1 = " 480S"; f.ADelayCh2 = "1.5s"; }, "adelay=480S|1.5s"},
        {"a typed delay that is no number is refused", "Audio Delay",
         [](FilterObject &f) { f.ADelayCh1 = "5,volume=9:x"; }, "", true},
        {"a later delay too", "Audio Delay", [](FilterObject &f) { f.ADelayCh3 = "1|2"; }, "", true},
        {"pts as added", "Set Audio PTS", {}, "asetpts=0.25*PTS"},
        {"pts list entry", "Set Audio PTS", [](FilterObject &f) { f.aSetPTSValue = "0.25*PTS  [Time Lapse x4]"; },
         "asetpts=0.25*PTS"},
        {"pts trailing blank", "Set Audio PTS", [](FilterObject &f) { f.aSetPTSValue = "PTS-STARTPTS "; },
         "asetpts=PTS-STARTPTS"},
        {"pts only a description is refused", "Set Audio PTS", [](FilterObject &f) { f.aSetPTSValue = "[x"; }, "",
         true},
        {"pts with commas", "Set Audio PTS",
         [](FilterObject &f) { f.aSetPTSValue = "if(gt(N, 1), PTS, 2*PTS) [x] [y]"; },
         "asetpts=expr='if(gt(N,1),PTS,2*PTS)'"},
        {"pts with a quote is refused", "Set Audio PTS",
         [](FilterObject &f) { f.aSetPTSValue = "if(gt(N,1),PTS,'2*PTS')"; }, "", true},
        {"declick as added", "Declick", {}, "adeclick=window=55:overlap=75:arorder=2:threshold=2:burst=2"},
        {"declick zeros", "Declick", [](FilterObject &f) { f.ADeclickBurst = 0; f.ADeclickThreshold = 0; },
         "adeclick=window=55:overlap=75:arorder=2:threshold=0:burst=0"},
        {"exciter as added", "Exciter", {},
         "aexciter=level_in=1:level_out=1:amount=1:drive=8.5:blend=0:freq=7500:ceil=10000"},
        {"exciter highest", "Exciter",
         [](FilterObject &f) { f.aExciterDrive = 100; f.aExciterBlend = -10; f.aExciterFreq = 1200; f.aExciterCeil = 2000; },
         "aexciter=level_in=1:level_out=1:amount=1:drive=10:blend=-10:freq=12000:ceil=20000"},
        {"exciter limits ffmpeg refuses", "Exciter",
         [](FilterObject &f) { f.aExciterDrive = 0; f.aExciterFreq = 250; f.aExciterCeil = 999; f.aExciterLevelin = 70; },
         "aexciter=level_in=64:level_out=1:amount=1:drive=0.1:blend=0:freq=2500:ceil=9999"},
        {"resample as added", "Resample", {}, "aresample=dither_method=0"},
        {"resample everything", "Resample",
         [](FilterObject &f) {
             // Dither method and filter type are list rows and come out as names: 5 is shibata and
             // 3 is kaiser. The dither scale is in percent, 50 for 0.5, while the filter size is
             // written as it is.
             f.AResampleDitherMethod = 5; f.AResampleDitherScale = 50; f.AResampleFilterScale = 64;
             // Row 2 of the sample choice gives 16 output bits; the phase shift is written
             // unchanged.
             f.AResampleFilterType = 3; f.AResampleDitherSamples = 2; f.AResamplePhaseShift = 20;
             // Cutoff is in percent, so 90 becomes 0.9. From the async text only the leading
             // number is used, so the explanation behind the 1 is dropped. The cases below do the
             // same with "44100Hz", and a negative number or plain words leave the option out.
             f.AResampleCutoff = 90; f.AResampleAsync = "1 (enable filling and trimming)";
             f.AResampleLinInterpolation = true; f.AResamplerRematrixMaxval = true;
         },
         "aresample=dither_method=shibata:dither_scale=0.5:filter_size=64:filter_type=kaiser:output_sample_bits=16:"
         "phase_shift=20:cutoff=0.9:async=1:linear_interp=1:rematrix_maxval=1"},
        {"resample sliders at 0", "Resample",
         [](FilterObject &f) { f.AResampleDitherScale = 0; f.AResampleFilterScale = 0; f.AResamplePhaseShift = 0; f.AResampleCutoff = 0; },
         "aresample=dither_method=0:dither_scale=0:filter_size=0:phase_shift=0:cutoff=0"},
        {"resample async 44100Hz", "Resample", [](FilterObject &f) { f.AResampleAsync = "44100Hz"; },
         "aresample=dither_method=0:async=44100"},
        {"resample async 0.5", "Resample", [](FilterObject &f) { f.AResampleAsync = "0.5"; },
         "aresample=dither_method=0:async=0.5"},
        {"resample async -5", "Resample", [](FilterObject &f) { f.AResampleAsync = "-5"; }, "aresample=dither_method=0"},
        {"resample async abc", "Resample", [](FilterObject &f) { f.AResampleAsync = "abc"; }, "aresample=dither_method=0"},
        {"resample unknown dither keeps the opening", "Resample",
         [](FilterObject &f) { f.AResampleDitherMethod = 11; f.AResampleCutoff = 100; }, "aresample=cutoff=1"},
        {"resample unknown dither alone", "Resample", [](FilterObject &f) { f.AResampleDitherMethod = -1; },
         "aresample="},
    });
}

TEST_F(AudioFilterChainTest, ChannelMapNumbersFollowTheLayoutsOwnOrder)
{
    // Each picker holds its own number, so a map reads which picker feeds
    // each output channel: FL 0, FC 1, FR 2, ML 3, MC 4, MR 5, BL 6, BR 7.
    const Setter pickers = [](FilterObject &f) {
        // With distinct numbers, two exchanged pickers always change the text. With the values of
        // a new record such a mix-up could go unseen.
        f.ChannelMappingFL = 0; f.ChannelMappingFC = 1; f.ChannelMappingFR = 2; f.ChannelMappingML = 3;
        f.ChannelMappingMC = 4; f.ChannelMappingMR = 5; f.ChannelMappingBL = 6; f.ChannelMappingBR = 7;
    };
    // The index is the layout's row in the list. A picker has no fixed speaker but feeds the place
    // the layout gives it: in 5.1 the order is front left, front right, centre, LFE, left, right,
    // so 0|2|1|4|3|5 puts MC on the LFE, while in 4.0 the same MC feeds the back centre.
    const char *const expected[] = {
        "channelmap=1:mono",             "channelmap=0|2:stereo",           "channelmap=0|2|1:2.1",
        "channelmap=0|2|1:3.0",          "channelmap=0|2|4:3.0(back)",      "channelmap=0|2|1|4:4.0",
        "channelmap=0|2|3|5:quad",       "channelmap=0|2|3|5:quad(side)",   "channelmap=0|2|1|4:3.1",
        "channelmap=0|2|1|3|5:5.0",      "channelmap=0|2|1|3|5:5.0(side)",  "channelmap=0|2|1|4|6:4.1",
        "channelmap=0|2|1|4|3|5:5.1",    "channelmap=0|2|1|4|3|5:5.1(side)", "channelmap=0|2|1|4|3|5:6.0",
        "channelmap=0|2|1|4|3|5:6.0(front)", "channelmap=0|2|1|4|6|3|5:6.1", "channelmap=0|2|1|3|5|6|7:6.1(front)",
        "channelmap=0|2|1|6|7|3|5:7.0",  "channelmap=0|2|1|3|5|6|7:7.0(front)", "channelmap=0|2|1|4|6|7|3|5:7.1",
        "channelmap=0|2|1|4|6|7|3|5:7.1(wide)", "channelmap=0|2|1|4|3|5|6|7:7.1(wide-side)",
        "channelmap=0|2:downmix",
    };
    // The 24 rows are the whole table, numbers 0 to 23. Row 24 is the first one past the end and
    // is used below as an unknown layout.
    for (int row = 0; row < 24; ++row) {
        SCOPED_TRACE(row);
        BatchItems.clear();
        // The lambda holds row and pickers by reference, which works because SectionText() calls
        // it within the same pass of the loop.
        const SectionCase c{"layout", "Channel Mapping", [&](FilterObject &f) { pickers(f); f.ChannelMappingLayout = row; },
                            expected[row]};
        // Only the text is compared here; whether the source has the picked channels is a matter
        // for the refusal test.
        EXPECT_EQ(SectionText(c), QString::fromUtf8(expected[row]));
    }
    ExpectSections({
        {"as added", "Channel Mapping", {}, "channelmap=0|1:stereo"},
        {"same channel twice", "Channel Mapping", [](FilterObject &f) { f.ChannelMappingFR = 0; }, "channelmap=0|0:stereo"},
        {"unknown layout writes nothing", "Channel Mapping", [](FilterObject &f) { f.ChannelMappingLayout = 24; }, ""},
    });
    // No separator is left behind by a layout the list does not have.
    batchObject &item = NewItem();
    AddFilter(item, "Earwax");
    // The unknown layout stands between two filters that do write text, so a separator added too
    // early would show as a double comma.
    AddFilter(item, "Channel Mapping", [](FilterObject &f) { f.ChannelMappingLayout = -1; });
    AddFilter(item, "Audio Reverse");
    EXPECT_EQ(Chain(), " -af earwax,areverse");
}

TEST_F(AudioFilterChainTest, ChannelsTheSourceLacksAndMergeFilesNotChosenRefuseTheJob)
{
    const QString file = QCoreApplication::applicationFilePath(); // a file that exists
    // Builds a stream line in ffmpeg's form, with the layout at the place where the channel count
    // is read from.
    const auto stream = [](const char *layout) {
        return QStringLiteral("Stream #0:1(und): Audio: aac (LC), 48000 Hz, %1, fltp, 128 kb/s").arg(layout);
    };
    // refusal holds only a part of the message, so the wording around it may change without
    // breaking the case.
    struct Case {
        const char *title;
        QString sourceStream;
        const char *type;
        Setter set;
        const char *refusal; // nullptr: not refused
    };
    // Picks count from 0, so a pick must be below the channel count. Pick 5 is refused for stereo
    // and fits 5.1 with its six channels; of twelve channels 11 is the last and 12 is too high. If
    // the stream line gives no count there is nothing to compare with, and the pick is let
    // through. Merge inputs and files are counted from 1 in the messages, so the empty
    // AMergeExtFile1 is "audio file 2", and a file in the third slot does not make up for it.
    const Case cases[] = {
        {"stereo picks of a stereo source", stream("stereo"), "Channel Mapping", {}, nullptr},
        {"a 5.1 pick from a stereo source", stream("stereo"), "Channel Mapping",
         [](FilterObject &f) { f.ChannelMappingFR = 5; }, "output \"Front Right\" takes no channel"},
        {"the last channel of a 5.1 source", stream("5.1"), "Channel Mapping",
         [](FilterObject &f) { f.ChannelMappingFR = 5; }, nullptr},
        {"a pick of no channel", stream("5.1"), "Channel Mapping", [](FilterObject &f) { f.ChannelMappingFL = -1; },
         "output \"Front Left\" takes no channel"},
        // A count read from the stream line, whole: "12 channels" is twelve.
        {"channel 11 of a 12-channel source", stream("12 channels"), "Channel Mapping",
         [](FilterObject &f) { f.ChannelMappingFL = 11; }, nullptr},
        {"channel 12 of a 12-channel source", stream("12 channels"), "Channel Mapping",
         [](FilterObject &f) { f.ChannelMappingFL = 12; }, "takes no channel"},
        {"a stream line that tells no count", QString(), "Channel Mapping",
         [](FilterObject &f) { f.ChannelMappingFL = 7; }, nullptr},
        // The source's streams by their whole reference: 0:1 is not 0:10.
        {"a stream of the source", stream("stereo") + "\n" + stream("5.1").replace("#0:1(", "#0:10("), "Audio Merge",
         [](FilterObject &f) { f.AMerge0 = 2, f.AmergeStr0 = "Stream #0:10(und): Audio: aac, 5.1"; }, nullptr},
        {"a stream the source no longer has", stream("stereo"), "Audio Merge",
         [](FilterObject &f) { f.AMerge0 = 2, f.AmergeStr0 = "Stream #0:10(und): Audio: aac, 5.1"; },
         "input 1 is a stream the source does not have (0:10)"},
        {"every file of the layout chosen", stream("stereo"), "Audio Merge",
         [&](FilterObject &f) { f.AmergeMode = 1, f.AMergeExtFile0 = file, f.AMergeExtFile1 = file; }, nullptr},
        {"the second file of two not chosen", stream("stereo"), "Audio Merge",
         [&](FilterObject &f) { f.AmergeMode = 1, f.AMergeExtFile0 = file, f.AMergeExtFile2 = file; },
         "has no audio file 2"},
        {"a file past the layout's inputs is not needed", stream("stereo"), "Audio Merge",
         [&](FilterObject &f) {
             // Layout 1 is 2.1 and takes three files, slots 0 to 2, which are all set. The slots
             // from 3 on are empty and must not cause a refusal.
             f.AmergeMode = 1, f.AmergeLayOut2 = 1, f.AMergeExtFile0 = file, f.AMergeExtFile1 = file;
             f.AMergeExtFile2 = file;
         },
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        BatchItems.clear();
        batchObject &item = NewItem();
        // Both checks rest on this text: the channel count for the mapping and the list of
        // existing streams for the merge.
        item.AudioStreams = c.sourceStream;
        item.EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
        AddFilter(item, c.type, c.set);
        AssemblyContext ctx;
        Chain(&ctx);
        // An assertion and not an expectation, because the message is read through Refused just
        // below, which is only allowed when it holds a value.
        ASSERT_EQ(ctx.Refused.has_value(), c.refusal != nullptr);
        if (c.refusal)
            EXPECT_TRUE(ctx.Refused->text.contains(QLatin1String(c.refusal))) << ctx.Refused->text.toStdString();
    }
}

// With AmergeMode 0 the inputs are streams of the source, each turned into mono and labelled a0,
// a1 and so on. The cases with another mode, 1, 2 or -1, take external files instead, opened with
// amovie and labelled by plain numbers. In both forms the inputs of amerge are the ones actually
// written.
TEST_F(AudioFilterChainTest, MergeGraphs)
{
    const auto stream = [](int n) { return QStringLiteral("Stream #0:%1(und): Audio: pcm_s16le, 48000 Hz, mono").arg(n); };
    // A slot takes part when its number is above 0 and its text names a stream. Slots 2 and 5
    // therefore become a0 and a1 with inputs=2. A slot at 0 or -1 is skipped even with a valid
    // text, and "Disable" is skipped even with a 1. If no slot remains, nothing is written.
    ExpectSections({
        {"as added", "Audio Merge", {}, ""},
        {"one slot", "Audio Merge", [&](FilterObject &f) { f.AMerge0 = 1; f.AmergeStr0 = stream(1); },
         "[0:1]aformat=channel_layouts=mono[a0];[a0]amerge=inputs=1"},
        {"slots 2 and 5 count as taken slots", "Audio Merge",
         [&](FilterObject &f) { f.AMerge2 = 1; f.AmergeStr2 = stream(3); f.Amerge5 = 4; f.AmergeStr5 = stream(6); },
         "[0:3]aformat=channel_layouts=mono[a0];[0:6]aformat=channel_layouts=mono[a1];[a0][a1]amerge=inputs=2"},
        {"a slot at 0 is skipped whatever it holds", "Audio Merge",
         [&](FilterObject &f) { f.AmergeStr0 = stream(1); f.AMerge1 = -1; f.AmergeStr1 = stream(2); }, ""},
        {"a text that names no stream takes no part", "Audio Merge",
         [&](FilterObject &f) { f.AMerge0 = 1; f.AmergeStr0 = "Disable"; f.AMerge1 = 1; f.AmergeStr1 = stream(2); },
         "[0:2]aformat=channel_layouts=mono[a0];[a0]amerge=inputs=1"},
        {"external stereo", "Audio Merge",
         [](FilterObject &f) {
             // AmergeLayOut2 keeps its starting row, stereo, which takes two files. The third one
             // is set to show that it is ignored.
             f.AmergeMode = 1; f.AMergeExtFile0 = "/a/L.wav"; f.AMergeExtFile1 = "/a/R.wav"; f.AMergeExtFile2 = "/a/C.wav";
         },
         "amovie='/a/L.wav'[0];amovie='/a/R.wav'[1];[0][1]amerge=inputs=2"},
        {"external 2.1 with an escaped path", "Audio Merge",
         [](FilterObject &f) {
             f.AmergeMode = 2; f.AmergeLayOut2 = 1; f.AMergeExtFile0 = "C:\\Audio\\L.wav";
             // A quote cannot be escaped within a quoted text. So the text is closed, an escaped
             // quote is written and the text is opened again, with one more backslash for the
             // second time ffmpeg unescapes the value. Comma, brackets and semicolon are harmless
             // between the quotes and stay as they are.
             f.AMergeExtFile1 = "/My Audio/it's,[1];x.wav"; f.AMergeExtFile2 = "/a/C.wav";
         },
         "amovie='C\\:\\\\Audio\\\\L.wav'[0];amovie='/My Audio/it\\'\\''s,[1];x.wav'[1];amovie='/a/C.wav'[2];"
         "[0][1][2]amerge=inputs=3"},
        {"external 3.0 like 2.1, a missing file left out (and refused)", "Audio Merge",
         [](FilterObject &f) { f.AmergeMode = -1; f.AmergeLayOut2 = 2; f.AMergeExtFile0 = "/a"; f.AMergeExtFile2 = "/c"; },
         "amovie='/a'[0];amovie='/c'[1];[0][1]amerge=inputs=2"},
        {"external 7.1", "Audio Merge",
         [](FilterObject &f) {
             // Layout 7 is 7.1 and needs all eight slots. The pointers give the loop access to the
             // eight separate members, so a slot left out of the section would show as a missing
             // input.
             f.AmergeMode = 1; f.AmergeLayOut2 = 7;
             for (QString *file : {&f.AMergeExtFile0, &f.AMergeExtFile1, &f.AMergeExtFile2, &f.AMergeExtFile3,
                                   &f.AMergeExtFile4, &f.AMergeExtFile5, &f.AMergeExtFile6, &f.AMergeExtFile7})
                 *file = "/f";
         },
         "amovie='/f'[0];amovie='/f'[1];amovie='/f'[2];amovie='/f'[3];amovie='/f'[4];amovie='/f'[5];amovie='/f'[6];"
         "amovie='/f'[7];[0][1][2][3][4][5][6][7]amerge=inputs=8"},
    });
}
