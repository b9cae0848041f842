// The one filter catalogue and the tables that refer to it: every type has
// one row in value order, one section entry, an editor and a preset prefix,
// and the entries still missing one are listed here by name.
#include "command/AssemblyContext.h"
#include "command/filters/FilterSections.h"
#include "model/batchObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"

#include <QString>

#include <gtest/gtest.h>

#include <set>

namespace {

using T = FilterType;

// The sections not written yet. Building a section removes its type here.
const std::set<FilterType> kSectionsNotBuiltYet = {
    // Its detection is a pass of the worker; the chain adds nothing for it.
    T::BlackframeDetection,
};

// The types whose parameters a preset does not keep: no preset key prefix.
const std::set<FilterType> kNotKeptInPresets = {
    T::BackgroundBlur, T::ColorSpace, T::Normalize, T::Vibrance, T::BobWeaverDeinterlacing, T::Detelecine,
    T::ExtractField, T::BlockMatchingDenoiser, T::DenoiseNLMeans, T::RemoveGrain, T::Deshake,
    T::BlackframeDetection, T::FrameRateMotionInterpolation, T::MPDecimate, T::Convert360Video, T::FramePack3D,
    T::Deblock, T::Deflicker, T::Declick, T::Exciter, T::AudioMerge, T::ChannelMapping, T::EBUR128,
    T::LoudnessNormalization,
};

TEST(FilterCatalogue, OneRowPerTypeInValueOrder)
{
    ASSERT_EQ(FilterTypes().size(), std::size_t(FilterTypeCount));
    int video = 0;
    int audio = 0;
    for (int i = 0; i < FilterTypeCount; ++i) {
        const FilterTypeInfo &row = FilterTypes()[i];
        EXPECT_EQ(int(row.type), i) << row.filterType;
        EXPECT_EQ(&FilterTypeEntry(row.type), &row) << row.filterType;
        EXPECT_EQ(FindFilterType(QString::fromLatin1(row.filterType)), &row) << row.filterType;
        video += QLatin1String(row.filterKind) == QLatin1String("Video");
        audio += QLatin1String(row.filterKind) == QLatin1String("Audio");
    }
    EXPECT_EQ(video, 71);
    EXPECT_EQ(audio, 16);
}

TEST(FilterCatalogue, EveryTypeHasASectionEntryOrIsListedAsNotBuiltYet)
{
    ASSERT_EQ(FilterSections().size(), std::size_t(FilterTypeCount));
    for (int i = 0; i < FilterTypeCount; ++i) {
        const FilterSectionEntry &entry = FilterSections()[i];
        const char *name = FilterTypeEntry(entry.type).filterType;
        EXPECT_EQ(int(entry.type), i) << name;
        EXPECT_EQ(FilterSectionOf(entry.type), entry.build) << name;
        EXPECT_EQ(entry.build == NotBuiltYet, kSectionsNotBuiltYet.count(entry.type) == 1) << name;
    }
}

TEST(FilterCatalogue, EveryTypeHasAnEditorOfItsKind)
{
    for (const FilterTypeInfo &row : FilterTypes()) {
        SCOPED_TRACE(row.filterType);
        const bool audio = QLatin1String(row.filterKind) == QLatin1String("Audio");
        const FilterEditorTarget &e = row.editor;
        EXPECT_NE(e.fromList, FilterEditorWindow::None);
        // Only the colour adjustments open nothing right after an add.
        EXPECT_EQ(e.afterAdd == FilterEditorWindow::None, row.type == T::ImageFX);
        for (const FilterEditorWindow w : {e.fromList, e.afterAdd}) {
            if (audio)
                EXPECT_EQ(w, FilterEditorWindow::AudioFilters);
            else
                EXPECT_NE(w, FilterEditorWindow::AudioFilters);
        }
        if (e.fromList == FilterEditorWindow::VideoFilters || e.fromList == FilterEditorWindow::AudioFilters)
            EXPECT_GT(e.height, 0);
    }
}

TEST(FilterCatalogue, EveryKeptTypeHasAPresetPrefixThatNoOtherPrefixBegins)
{
    for (const FilterTypeInfo &row : FilterTypes())
        EXPECT_EQ(row.presetKeyPrefix == nullptr, kNotKeptInPresets.count(row.type) == 1) << row.filterType;
    // A key belongs to one filter only: no prefix begins another.
    for (const FilterTypeInfo &a : FilterTypes()) {
        for (const FilterTypeInfo &b : FilterTypes()) {
            if (&a == &b || !a.presetKeyPrefix || !b.presetKeyPrefix)
                continue;
            EXPECT_FALSE(StartsText(QString::fromLatin1(b.presetKeyPrefix), QString::fromLatin1(a.presetKeyPrefix)))
                << a.filterType << " / " << b.filterType;
        }
    }
}

TEST(FilterChainRunTest, AppendFilterPutsOneCommaBetweenFilters)
{
    struct Case {
        const char *chain;
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"", "yadif", "yadif"},
        {"yadif", "scale=1:1", "yadif,scale=1:1"},
        {"yadif", "", "yadif"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        AssemblyContext ctx;
        batchObject item;
        FilterChainRun run{ctx, item, QString::fromLatin1(c.chain), QString(), QString()};
        AppendFilter(run, QString::fromLatin1(c.text));
        EXPECT_EQ(run.chain, QString::fromLatin1(c.expected)) << c.chain << " + " << c.text;
    }
}

} // namespace
