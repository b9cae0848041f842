// Every control of the audio filters window that the user edits, driven as
// a user drives it on a loaded filter: the edit lands in its own field of
// the edited record (and in no other, but for the rules that write more),
// and the item's audio chain then holds the text that field gives. Loading
// writes nothing and shows what the record holds; the channel map, merge,
// loudness, exciter and crossfeed pages set their look from the record.
#include "AudioFilterWindowTestSupport.h"

#include "model/ChannelLayoutTables.h"
#include "support/DialogRecorder.h"
#include "ui/controls/SliderHUD.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <set>

namespace {

using C = AudioFilterControl;

struct EditCase {
    C id;
    AudioEdit edit;
    // What the chain holds afterwards; a leading "!" means what it no longer
    // holds; nullptr: the field does not reach the chain (the worker reads it).
    const char *fragment;
    FilterSetter before = {};
    QStringList alsoChanged = {};
};

struct PageCases {
    const char *type;
    std::vector<EditCase> cases;
};

const FilterSetter UserProfile = [](FilterObject &f) { f.bs2bProfile = 3; };
const FilterSetter ThreeFiles = [](FilterObject &f) {
    f.AmergeMode = 1;
    f.AmergeLayOut2 = 1;
    f.AMergeExtFile0 = QStringLiteral("/music/left.wav");
    f.AMergeExtFile1 = QStringLiteral("/music/right.wav");
    f.AMergeExtFile2 = QStringLiteral("/music/bass.wav");
};

const std::vector<PageCases> &AllCases()
{
    static const std::vector<PageCases> pages = {
        {"Audio Tempo", {{C::ATempo, MoveTo(150), "atempo=1.5"}}},
        {"Earwax", {{C::Earwax, Tick(), "!earwax"}}},
        {"Audio Fade-In Fade-Out",
         {
             {C::AudioFadeIn, Type("1.5"), "afade=in:st=0:d=1.5"},
             {C::AudioFadeOut, Choose("2"), "afade=out:st=8:d=2"},
         }},
        {"Adjust Volume",
         {
             {C::Volume, MoveTo(94), "volume=-6dB"},
             {C::VolumeClipping, Tick(), "replaygain_noclip=0"},
         }},
        {"Channel Mapping",
         {
             // 5.1 from stereo: the shared outputs keep their picks, the
             // others take the source channel of their name.
             {C::ChannelMapLayout, Choose("5.1"), "channelmap=0|1|2|3|4|5:5.1", {},
              {"ChannelMappingFC", "ChannelMappingMC", "ChannelMappingML", "ChannelMappingMR"}},
             {C::ChannelMapFrontLeft, Choose("Back Left"), "channelmap=4|1:stereo"},
             {C::ChannelMapFrontRight, Choose("Front Center"), "channelmap=0|2:stereo"},
             {C::ChannelMapFrontCenter, Choose(3), "channelmap=0|1|3:2.1",
              [](FilterObject &f) { f.ChannelMappingLayout = 2; }},
             {C::ChannelMapMidLeft, Choose(5), "channelmap=0|1|5|0:quad",
              [](FilterObject &f) { f.ChannelMappingLayout = 6; }},
             {C::ChannelMapMidCenter, Choose(4), "channelmap=0|1|4:3.0(back)",
              [](FilterObject &f) { f.ChannelMappingLayout = 4; }},
             {C::ChannelMapMidRight, Choose(2), "channelmap=0|1|0|2:quad",
              [](FilterObject &f) { f.ChannelMappingLayout = 6; }},
             {C::ChannelMapBackLeft, Choose(1), "channelmap=0|1|0|0|1:4.1",
              [](FilterObject &f) { f.ChannelMappingLayout = 11; }},
             {C::ChannelMapBackRight, Choose(3), "channelmap=0|1|0|0|0|0|3:6.1(front)",
              [](FilterObject &f) { f.ChannelMappingLayout = 17; }},
         }},
        {"Audio Merge",
         {
             {C::AMerge0, Choose(1), "[0:1]aformat=channel_layouts=mono[a0]", {}, {"AmergeStr0"}},
             {C::AMerge1, Choose(2), "[0:2]aformat=channel_layouts=mono[a0]", {}, {"AmergeStr1"}},
             {C::AMerge2, Choose(1), "[0:1]aformat", {}, {"AmergeStr2"}},
             {C::AMerge3, Choose(1), "[0:1]aformat", {}, {"AmergeStr3"}},
             {C::AMerge4, Choose(2), "[0:2]aformat", {}, {"AmergeStr4"}},
             {C::AMerge5, Choose(1), "[0:1]aformat", {}, {"AmergeStr5"}},
             {C::AMerge6, Choose(2), "[0:2]aformat", {}, {"AmergeStr6"}},
             {C::AMerge7, Choose(1), "[0:1]aformat", {}, {"AmergeStr7"}},
             {C::AMergeMode, Choose(1), "amovie='/music/left.wav'",
              [](FilterObject &f) { ThreeFiles(f), f.AmergeMode = 0; }},
             {C::AMergeLayout2, Choose(0), "amerge=inputs=2", ThreeFiles},
             // The embedded merge takes its inputs from the stream rows alone.
             {C::AMergeLayout, Choose(5), nullptr},
         }},
        {"Audio Reverse", {{C::AudioReverse, Tick(), "!areverse"}}},
        {"Audio Delay",
         {
             {C::AdelayCh1, Type("250"), "adelay=250"},
             {C::AdelayCh2, Type("100"), "|100"},
             {C::AdelayCh3, Type("1.5s"), "|1.5s"},
             {C::AdelayCh4, Type("40"), "|40"},
             {C::AdelayCh5, Type("50"), "|50"},
             {C::AdelayCh6, Type("60"), "|60"},
             {C::AdelayCh7, Type("70"), "|70"},
             {C::AdelayAll, Tick(), "all=1"},
         }},
        {"EBU R128", {{C::EBUR128, Choose("-23 LUFS (EBU R128)"), nullptr}}},
        {"Loudness Normalization",
         {
             {C::LoudNormMode, Choose("Dual Pass"), "***LOUDNORM***"},
             {C::LoudNormI, MoveTo(230), "loudnorm=I=-23"},
             {C::LoudNormLRA, MoveTo(70), "LRA=7"},
             {C::LoudNormTP, MoveTo(30), "TP=-3"},
             {C::LoudnormLinear, Tick(), "linear=0"},
             {C::LoudnormDualMono, Tick(), "dual_mono=1"},
         }},
        {"Exciter",
         {
             {C::ExciterLevelin, MoveTo(10), "level_in=10"},
             {C::ExciterLevelOut, MoveTo(5), "level_out=5"},
             {C::ExciterAmount, MoveTo(3), "amount=3"},
             {C::ExciterDrive, MoveTo(50), "drive=5"},
             {C::ExciterBlend, MoveTo(15), "blend=5"},
             {C::ExciterFreq, MoveTo(1000), "freq=10000"},
             {C::ExciterCeil, MoveTo(1500), "ceil=15000"},
         }},
        {"Declick",
         {
             {C::DeclickWindow, MoveTo(20), "window=20"},
             {C::DeclickOverlap, MoveTo(60), "overlap=60"},
             {C::DeclickArorder, MoveTo(4), "arorder=4"},
             {C::DeclickThreshold, MoveTo(9), "threshold=9"},
             {C::DeclickBurst, MoveTo(5), "burst=5"},
         }},
        {"Resample",
         {
             {C::AResampleDitherMethod, Choose("Triangular Dither"), "dither_method=triangular"},
             {C::AResampleDitherScale, MoveTo(50), "dither_scale=0.5"},
             {C::AResampleFilterType, Choose("Kaiser Windowed Sinc"), "filter_type=kaiser"},
             {C::AResampleFilterScale, MoveTo(64), "filter_size=64"},
             {C::AResampleDitherSamples, Choose("16bit"), "output_sample_bits=16"},
             {C::AResamplePhaseShift, MoveTo(20), "phase_shift=20"},
             {C::AResampleCutoff, MoveTo(90), "cutoff=0.9"},
             {C::AResampleAsync, Choose("44100Hz"), "async=44100"},
             {C::AResampleLinInterpolation, Tick(), "linear_interp=1"},
             {C::AResampleRematrixMaxval, Tick(), "rematrix_maxval=1"},
         }},
        {"Set Audio PTS", {{C::ASetPTSValue, Type("2*PTS  [slower]"), "asetpts=2*PTS"}}},
        {"Bauer stereo to binaural",
         {
             {C::bs2bProfile, Choose(1), "bs2b=profile=cmoy", {}, {"bs2bFcut", "bs2bFeed"}},
             {C::bs2bFcut, MoveTo(1800), "fcut=1800", UserProfile},
             {C::bs2bFeed, MoveTo(140), "feed=140", UserProfile},
         }},
        {"Dynamic Normalizer",
         {
             {C::DynaudnormF, MoveTo(250), "dynaudnorm=f=250"},
             {C::DynaudnormG, MoveTo(51), "g=51"},
             {C::DynaudnormP, MoveTo(90), "p=0.9"},
             {C::DynaudnormM, MoveTo(20), "m=20"},
             {C::DynaudnormR, MoveTo(50), "r=0.5"},
             {C::DynaudnormS, MoveTo(5), "s=5"},
             {C::DynaudnormN, Tick(), ":n=0"},
             {C::DynaudnormB, Tick(), "b=1"},
         }},
    };
    return pages;
}

class AudioFilterWindowEdits : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    WindowAudioFilters window;
};

TEST_F(AudioFilterWindowEdits, EveryControlStoresItsFieldAndReachesTheChain)
{
    std::set<C> covered;
    for (const PageCases &page : AllCases()) {
        for (const EditCase &c : page.cases) {
            const AudioFilterPageRow *row = RowOf(window, c.id);
            ASSERT_TRUE(row) << page.type;
            SCOPED_TRACE(std::string(page.type) + ": " + row->name);
            covered.insert(c.id);
            const auto item = NewAudioFilterItem();
            const auto filter = AddFilter(*item, QLatin1String(page.type), c.before);
            window.Load(item, 0);
            ASSERT_EQ(window.EditedFilter(), filter.get());
            const FilterObject loaded = *filter;
            const QString chainBefore = AudioChainOf();

            PerformAudioEdit(window, c.id, c.edit);

            QStringList expected = QStringList{FieldNameOf(row->field)} + c.alsoChanged;
            QStringList changed = ChangedFields(loaded, *filter);
            expected.sort();
            changed.sort();
            EXPECT_EQ(changed, expected);
            if (!c.fragment)
                continue;
            const QString chain = AudioChainOf();
            EXPECT_NE(chain, chainBefore);
            const QString fragment = QLatin1String(c.fragment);
            if (fragment.startsWith(u'!'))
                EXPECT_FALSE(chain.contains(fragment.mid(1))) << chain.toStdString();
            else
                EXPECT_TRUE(chain.contains(fragment)) << chain.toStdString();
        }
    }
    // Every control the user can change is in the table above.
    for (const AudioFilterPageRow &row : window.Rows())
        if (row.field.bound())
            EXPECT_TRUE(covered.count(row.id)) << "no edit case for " << row.name;
}

TEST_F(AudioFilterWindowEdits, WithoutItsItemOrItsRecordNoControlStoresAnything)
{
    // Every edit of the table, once after the record left its item and once
    // with no item current: nothing is written, nothing fails.
    for (const bool recordGone : {true, false}) {
        for (const PageCases &page : AllCases()) {
            for (const EditCase &c : page.cases) {
                SCOPED_TRACE(std::string(page.type) + ": " + ControlIdName(c.id).toStdString()
                             + (recordGone ? " (record gone)" : " (no current item)"));
                ResetProcessState();
                const auto item = NewAudioFilterItem();
                const auto filter = AddFilter(*item, QLatin1String(page.type), c.before);
                window.Load(item, 0);
                if (recordGone)
                    item->EncodeFilterObjects.clear();
                else
                    CurrentBatchIndex = -1;
                const FilterObject before = *filter;
                PerformAudioEdit(window, c.id, c.edit);
                EXPECT_EQ(ChangedFields(before, *filter), QStringList());
                EXPECT_EQ(window.EditedFilter(), nullptr);
            }
        }
    }
}

TEST_F(AudioFilterWindowEdits, ASlotShowingNoChannelStoresNone)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Channel Mapping"),
        [](FilterObject &f) { f.ChannelMappingFL = 4, f.ChannelMappingFR = 2; });
    window.Load(item, 0);
    auto *frontLeft = window.Get<QComboBox>(C::ChannelMapFrontLeft);
    EXPECT_EQ(frontLeft->currentIndex(), 4);
    // A slot cleared or emptied by code keeps the record's pick.
    const FilterObject before = *filter;
    frontLeft->setCurrentIndex(-1);
    frontLeft->clear();
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    // A stored channel the source lacks shows no row and stays stored (the
    // job is refused until the user picks another).
    filter->ChannelMappingFR = 9;
    window.Load(item, 0);
    EXPECT_EQ(window.Get<QComboBox>(C::ChannelMapFrontRight)->currentIndex(), -1);
    EXPECT_EQ(filter->ChannelMappingFR, 9);
    PerformAudioEdit(window, C::ChannelMapFrontRight, Choose("Front Right"));
    EXPECT_EQ(filter->ChannelMappingFR, 1);
    EXPECT_TRUE(AudioChainOf().contains(QStringLiteral("channelmap=4|1:stereo"))) << AudioChainOf().toStdString();
}

// A record whose every field that a control shows holds a value the
// control can show, other than its first one.
FilterObject RecordForEveryControl(const WindowAudioFilters &window)
{
    FilterObject record;
    record.filterKind = QStringLiteral("Audio");
    record.filterType = QStringLiteral("Resample");
    QRandomGenerator random(49);
    for (const AudioFilterPageRow &row : window.Rows()) {
        if (!row.field.bound())
            continue;
        QWidget *control = window.Control(row.id);
        int number = 0;
        QString text;
        if (auto *slider = qobject_cast<SliderHUDBase *>(control)) {
            number = int(slider->Minimum() + 1 + random.bounded(int(slider->Maximum() - slider->Minimum())))
                - int(row.field.offset);
        } else if (auto *popup = qobject_cast<QComboBox *>(control); popup && !popup->isEditable()) {
            number = popup->count() > 1 ? 1 + random.bounded(popup->count() - 1) : 0;
        } else {
            number = 1 + random.bounded(9);
            text = QString::number(number);
        }
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString FilterObject::*>)
                    record.*member = text;
                else if constexpr (std::is_same_v<M, bool FilterObject::*>)
                    record.*member = !qobject_cast<QCheckBox *>(control)->isChecked();
                else if constexpr (std::is_same_v<M, int FilterObject::*> || std::is_same_v<M, double FilterObject::*>)
                    record.*member = number;
            },
            row.field.member);
    }
    return record;
}

TEST_F(AudioFilterWindowEdits, LoadingShowsTheRecordAndWritesNothing)
{
    const auto item = NewAudioFilterItem();
    auto filter = std::make_shared<FilterObject>(RecordForEveryControl(window));
    // The merge rows chosen are the streams of their rows.
    filter->AmergeStr0 = QLatin1String(kSurroundStream);
    filter->AMerge0 = 1;
    item->EncodeFilterObjects << filter;
    const FilterObject before = *filter;
    window.Load(item, 0);
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(window.Page(), 12); // the resample page, from the filter catalogue
    FilterObject shown = before;
    window.ShownValues(shown);
    QStringList differ = ChangedFields(before, shown);
    // The merge's texts are stored by their rows' rule, not the plain store.
    differ.removeIf([](const QString &name) { return name.startsWith(QLatin1String("AmergeStr")); });
    EXPECT_EQ(differ, QStringList());

    // Values a preset can hold beyond the sliders: the sliders stand at
    // their ends, the record keeps its values until the user moves them.
    const auto preset = AddFilter(*item, QStringLiteral("Audio Tempo"), [](FilterObject &f) {
        f.Atempo = 20, f.LoudNormTP = 120, f.ADeclickWindow = 200, f.aExciterBlend = 3;
    });
    const FilterObject presetBefore = *preset;
    window.Load(item, 1);
    EXPECT_EQ(ChangedFields(presetBefore, *preset), QStringList());
    EXPECT_EQ(window.Get<SliderHUDBase>(C::ATempo)->value(), 50);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::LoudNormTP)->value(), 90);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::DeclickWindow)->value(), 100);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::ExciterBlend)->value(), 13);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::ExciterBlend)->displayText(), QStringLiteral("3"));
    EXPECT_EQ(window.Page(), 0);
}

TEST_F(AudioFilterWindowEdits, ScaledSlidersShowTheirUnitsFromTheFirstLoad)
{
    const auto item = NewAudioFilterItem();
    AddFilter(*item, QStringLiteral("Loudness Normalization"), [](FilterObject &f) {
        f.LoudNormI = 160, f.LoudNormLRA = 110, f.LoudNormTP = 15, f.aExciterDrive = 85;
    });
    window.Load(item, 0);
    const std::pair<C, const char *> shown[] = {
        {C::LoudNormI, "-16"}, {C::LoudNormLRA, "11"}, {C::LoudNormTP, "-1.5"}, {C::ExciterDrive, "8.5"}};
    for (const auto &[id, text] : shown)
        EXPECT_EQ(window.Get<SliderHUDBase>(id)->displayText(), QLatin1String(text)) << text;
    // A slider that opens (its first showing) keeps the scale.
    window.OpenPage(9, 230, QStringLiteral("Loudness Normalization"));
    EXPECT_EQ(window.Get<SliderHUDBase>(C::LoudNormTP)->displayText(), QStringLiteral("-1.5"));
    window.hide();
}

TEST_F(AudioFilterWindowEdits, AFadeBoxTakesSecondsWithADecimalCommaAndNothingElse)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Audio Fade-In Fade-Out"));
    window.Load(item, 0);
    const std::pair<const char *, double> typed[] = {{"1,5", 1.5}, {"2.25", 2.25}, {"3 s", 3}, {"a4", 4}};
    for (const auto &[text, seconds] : typed) {
        SCOPED_TRACE(text);
        PerformAudioEdit(window, C::AudioFadeIn, Type(text));
        EXPECT_DOUBLE_EQ(filter->AudioFadeIn, seconds);
    }
}

TEST_F(AudioFilterWindowEdits, TheExcitersBlendIsOneValueInTheRecordOnTheSliderAndInTheChain)
{
    // The record holds -10 to 10; the slider shows that value (its knob 10
    // further on), and the chain writes it. A new record is 0 throughout.
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Exciter"));
    const auto shown = [&] { return window.Get<SliderHUDBase>(C::ExciterBlend)->displayText(); };
    window.Load(item, 0);
    EXPECT_EQ(filter->aExciterBlend, 0);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::ExciterBlend)->value(), 10);
    EXPECT_EQ(shown(), QStringLiteral("0"));
    EXPECT_TRUE(AudioChainOf().contains(QStringLiteral(":blend=0:"))) << AudioChainOf().toStdString();
    for (const int blend : {-10, -4, 10}) {
        SCOPED_TRACE(blend);
        filter->aExciterBlend = blend;
        window.Load(item, 0);
        EXPECT_EQ(shown(), QString::number(blend));
        EXPECT_TRUE(AudioChainOf().contains(QStringLiteral(":blend=%1:").arg(blend))) << AudioChainOf().toStdString();
        // The user's move back to the middle stores 0.
        PerformAudioEdit(window, C::ExciterBlend, MoveTo(10));
        EXPECT_EQ(filter->aExciterBlend, 0);
    }
}

TEST_F(AudioFilterWindowEdits, TheChannelMapShowsTheLayoutsSlotsWithTheSourcesChannels)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Channel Mapping"));
    window.Load(item, 0);
    // The channels of the stream the filters work on (the output's 5.1 one).
    auto *frontLeft = window.Get<QComboBox>(C::ChannelMapFrontLeft);
    ASSERT_EQ(frontLeft->count(), 6);
    EXPECT_EQ(frontLeft->itemText(3), QStringLiteral("Center Sub"));
    EXPECT_EQ(window.SourceChannels().size(), 6);

    const C popups[] = {C::ChannelMapFrontLeft, C::ChannelMapFrontCenter, C::ChannelMapFrontRight,
        C::ChannelMapMidLeft, C::ChannelMapMidCenter, C::ChannelMapMidRight, C::ChannelMapBackLeft,
        C::ChannelMapBackRight};
    const C labels[] = {C::LabelFL, C::LabelFC, C::LabelFR, C::LabelML, C::LabelMC, C::LabelMR, C::LabelBL,
        C::LabelBR};
    // Each layout row shows the slots of its outputs, named, and no other.
    for (int row = 0; row < int(ChannelMapLayouts().size()); ++row) {
        const ChannelMapLayout &layout = ChannelMapLayouts()[size_t(row)];
        SCOPED_TRACE(layout.row);
        PerformAudioEdit(window, C::ChannelMapLayout, Choose(row));
        EXPECT_EQ(filter->ChannelMappingLayout, row);
        std::set<int> used;
        for (const ChannelMapOutput &output : layout.outputs) {
            used.insert(int(output.slot));
            EXPECT_EQ(window.Get<QLabel>(labels[int(output.slot)])->text(), QLatin1String(output.label));
        }
        for (int slot = 0; slot < ChannelMapSlotCount; ++slot) {
            EXPECT_EQ(!window.Control(popups[slot])->isHidden(), used.count(slot) == 1) << slot;
            EXPECT_EQ(!window.Control(labels[slot])->isHidden(), used.count(slot) == 1) << slot;
        }
    }
    // "Down Mix" shows what "Stereo" shows.
    PerformAudioEdit(window, C::ChannelMapLayout, Choose("Down Mix"));
    EXPECT_EQ(window.Get<QLabel>(C::LabelFL)->text(), QStringLiteral("Front Left"));
    EXPECT_TRUE(window.Control(C::ChannelMapFrontCenter)->isHidden());
}

TEST_F(AudioFilterWindowEdits, ALayoutChangeKeepsThePicksOfTheOutputsBothLayoutsHave)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Channel Mapping"));
    window.Load(item, 0);
    // Stereo routed crosswise, then 5.1: the fronts stay crossed, the new
    // outputs take the source channels of their names.
    PerformAudioEdit(window, C::ChannelMapFrontLeft, Choose(1));
    PerformAudioEdit(window, C::ChannelMapFrontRight, Choose(0));
    PerformAudioEdit(window, C::ChannelMapLayout, Choose("5.1"));
    EXPECT_TRUE(AudioChainOf().contains(QStringLiteral("channelmap=1|0|2|3|4|5:5.1"))) << AudioChainOf().toStdString();
    EXPECT_EQ(window.Get<QComboBox>(C::ChannelMapFrontLeft)->currentIndex(), 1);
    // Back to stereo and on to quad: the picks go with their channels
    // (quad's backs sit in the mid row).
    PerformAudioEdit(window, C::ChannelMapMidLeft, Choose(5));
    PerformAudioEdit(window, C::ChannelMapLayout, Choose("Quad"));
    EXPECT_TRUE(AudioChainOf().contains(QStringLiteral("channelmap=1|0|5|5:quad"))) << AudioChainOf().toStdString();
    // Loading a record shows its own picks, whatever the layout before.
    filter->ChannelMappingLayout = 20;
    filter->ChannelMappingBL = 2;
    const FilterObject before = *filter;
    window.Load(item, 0);
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    EXPECT_EQ(window.Get<QComboBox>(C::ChannelMapBackLeft)->currentIndex(), 2);
    EXPECT_FALSE(window.Control(C::ChannelMapBackRight)->isHidden());

    // A source without a stream line offers numbered channels.
    item->AudioStreams.clear();
    window.Load(item, 0);
    EXPECT_EQ(window.Get<QComboBox>(C::ChannelMapFrontLeft)->itemText(7), QStringLiteral("Channel 8"));
}

TEST_F(AudioFilterWindowEdits, TheMergePageFollowsItsSourceAndLayouts)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Audio Merge"));
    window.Load(item, 0);
    auto *streams = window.Get<QComboBox>(C::AMerge0);
    ASSERT_EQ(streams->count(), 3); // "Disable" and each source stream once
    EXPECT_EQ(streams->itemText(0), QStringLiteral("Disable"));

    PerformAudioEdit(window, C::AMergeMode, Choose("External Files"));
    EXPECT_EQ(window.PagePanelAMerge->currentIndex(), 1);
    EXPECT_EQ(filter->AmergeMode, 1);
    PerformAudioEdit(window, C::AMergeMode, Choose(0));
    EXPECT_EQ(window.PagePanelAMerge->currentIndex(), 0);

    // The layout names the inputs it uses and enables their rows only; a
    // stream chosen for an input it leaves out stays chosen.
    PerformAudioEdit(window, C::AMergeLayout, Choose("7.1"));
    PerformAudioEdit(window, C::AMerge5, Choose(2));
    PerformAudioEdit(window, C::AMergeLayout, Choose("Stereo"));
    EXPECT_EQ(window.Get<QLabel>(C::ChannelLayoutName2)->text(), QStringLiteral("FR"));
    EXPECT_EQ(window.Get<QLabel>(C::ChannelLayoutName4)->text(), QStringLiteral("LFE"));
    EXPECT_TRUE(window.Control(C::AMerge1)->isEnabled());
    EXPECT_FALSE(window.Control(C::AMerge2)->isEnabled());
    EXPECT_EQ(filter->Amerge5, 2);
    PerformAudioEdit(window, C::AMergeLayout, Choose("7"));
    EXPECT_EQ(window.Get<QLabel>(C::ChannelLayoutName6)->text(), QStringLiteral("SL"));
    EXPECT_TRUE(window.Control(C::AMerge6)->isEnabled());
    EXPECT_FALSE(window.Control(C::AMerge7)->isEnabled());
    PerformAudioEdit(window, C::AMergeLayout2, Choose("5.0"));
    EXPECT_TRUE(window.Control(C::AMergeExtAudio4)->isEnabled());
    EXPECT_FALSE(window.Control(C::AMergeExtAudioDisplay5)->isEnabled());

    // A chosen stream is found again by what it is, when the source's
    // stream list has changed since.
    PerformAudioEdit(window, C::AMerge0, Choose(2));
    EXPECT_EQ(filter->AmergeStr0, QLatin1String(kStereoStream));
    item->AudioStreams = QLatin1String(kStereoStream) + QStringLiteral("\r\n");
    window.Load(item, 0);
    EXPECT_EQ(window.Get<QComboBox>(C::AMerge0)->currentText(), QLatin1String(kStereoStream));
    EXPECT_EQ(filter->AMerge0, 2);
}

TEST_F(AudioFilterWindowEdits, TheMergeFileButtonsStoreTheFileAndStartWhereTheLastEnded)
{
    DialogRecorder dialogs;
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Audio Merge"));
    const auto other = AddFilter(*item, QStringLiteral("Audio Merge"));
    window.Load(item, 0);
    PerformAudioEdit(window, C::AMergeLayout2, Choose("2.1"));
    // The file is read when chosen: a real one.
    QTemporaryDir home;
    const QString takes = home.path() + QStringLiteral("/music/takes");
    ASSERT_TRUE(QDir().mkpath(takes));
    QFile bass(takes + QStringLiteral("/bass line.wav"));
    ASSERT_TRUE(bass.open(QIODevice::WriteOnly));
    bass.write("RIFF");
    bass.close();
    dialogs.AnswerNext(bass.fileName());
    qobject_cast<QPushButton *>(window.Control(C::AMergeExtAudio2))->click();
    EXPECT_EQ(filter->AMergeExtFile2, bass.fileName());
    EXPECT_EQ(window.Get<QLineEdit>(C::AMergeExtAudioDisplay2)->text(), QStringLiteral("bass line.wav"));
    // The next dialog starts in that file's folder; a cancel changes nothing.
    const FilterObject before = *filter;
    qobject_cast<QPushButton *>(window.Control(C::AMergeExtAudio0))->click();
    EXPECT_EQ(dialogs.Last().texts.value(2), takes);
    EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    // Another record shows its own files: none.
    window.Load(item, 1);
    EXPECT_EQ(window.Get<QLineEdit>(C::AMergeExtAudioDisplay2)->text(), QString());
    EXPECT_TRUE(other->AMergeExtFile2.isEmpty());
}

TEST_F(AudioFilterWindowEdits, ACrossfeedProfileMovesItsSlidersALoadShowsTheRecord)
{
    const auto item = NewAudioFilterItem();
    const auto filter = AddFilter(*item, QStringLiteral("Bauer stereo to binaural"),
        [](FilterObject &f) { f.bs2bProfile = 2, f.bs2bFcut = 0, f.bs2bFeed = 0; });
    window.Load(item, 0);
    EXPECT_EQ(window.Get<SliderHUDBase>(C::bs2bFcut)->value(), 0);
    EXPECT_EQ(filter->bs2bFcut, 0);
    PerformAudioEdit(window, C::bs2bProfile, Choose(0));
    EXPECT_EQ(filter->bs2bFcut, 700); // the slider holds the profile's values
    EXPECT_EQ(filter->bs2bFeed, 50);
    PerformAudioEdit(window, C::bs2bProfile, Choose("User Defined"));
    EXPECT_EQ(filter->bs2bProfile, 3);
    EXPECT_EQ(filter->bs2bFcut, 700);
    EXPECT_TRUE(AudioChainOf().contains(QStringLiteral("fcut=700:feed=50"))) << AudioChainOf().toStdString();
}

TEST_F(AudioFilterWindowEdits, EditsLandOnlyInTheLoadedRecordOfTheCurrentItem)
{
    const auto item = NewAudioFilterItem();
    AddFilter(*item, QStringLiteral("Scale"));
    const auto tempo = AddFilter(*item, QStringLiteral("Audio Tempo"));
    // A video filter's row: the window takes the item's first audio filter.
    window.Load(item, 0);
    EXPECT_EQ(window.EditedFilter(), tempo.get());
    EXPECT_EQ(window.Page(), 0);

    const auto tryEdit = [&] {
        const FilterObject before = *tempo;
        PerformAudioEdit(window, C::ATempo, MoveTo(120));
        PerformAudioEdit(window, C::ATempo, MoveTo(80));
        return ChangedFields(before, *tempo);
    };
    CurrentBatchIndex = -1;
    EXPECT_EQ(tryEdit(), QStringList());
    CurrentBatchIndex = 0;
    item->EncodeFilterObjects.removeAll(tempo);
    EXPECT_EQ(tryEdit(), QStringList());

    // An item without audio filters leaves nothing to edit.
    window.Load(item, 0);
    EXPECT_EQ(window.EditedFilter(), nullptr);
    EXPECT_FALSE(window.PagePanel1->isEnabled());
}

} // namespace
