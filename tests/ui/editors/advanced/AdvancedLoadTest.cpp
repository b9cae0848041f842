// Loading the advanced settings window, over its whole field table: the
// pages' controls and those of the x264, x265 and AV1 panels, and the
// MOV/MP4 page's general record. A record with a value unlike a new
// record's in every field comes back unchanged from the controls, whether
// they are stored back through their tables or each control's change is
// run again as a user's; a load writes nothing into the item (whatever the
// record holds), shows what the record holds where the controls' own rules
// would show something else, and leaves the loading flag as it found it.
#include "AdvancedWindowTestSupport.h"

#include "command/advanced/X265Rules.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "settings_files/PresetFile.h"
#include "settings_files/UserPresetList.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/editors/RecordDump.h"
#include "ui/editors/advanced/AdvancedPages.h"
#include "ui/editors/panels/X265Panel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QValidator>

#include <cmath>
#include <iostream>
#include <map>

namespace {

using A = AdvancedObject;
using C = AdvancedControl;

// One bound control of the window or of a panel, with the table it is a row of.
struct Binding
{
    ControlTable<A> *table;
    ControlRow<A> row;
    QWidget *control;
    QString field;
};

std::vector<Binding> BindingsOf(const WindowAdvancedSettings &window)
{
    std::vector<Binding> all;
    for (const WindowAdvancedSettings::BoundTable &bound : window.AdvancedTables())
        for (const ControlRow<A> &row : bound.rows)
            if (row.field.bound())
                all.push_back(
                    {bound.table, row, bound.table->Control(row.name.Text()), FieldNameOf(row.field)});
    return all;
}

bool Accepts(const QWidget *control, QString text)
{
    const QValidator *validator = nullptr;
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        validator = edit->validator();
    else if (const auto *combo = qobject_cast<const QComboBox *>(control); combo && combo->lineEdit())
        validator = combo->lineEdit()->validator();
    int at = 0;
    return !validator || validator->validate(text, at) == QValidator::Acceptable;
}

bool RowOffered(const QComboBox *popup, int row)
{
    const auto *rows = qobject_cast<const QStandardItemModel *>(popup->model());
    return !rows || !rows->item(row) || rows->item(row)->isEnabled();
}

// The rows a user can choose, the one after the new record's first.
std::vector<int> OfferedRows(const QComboBox *popup, qint64 fresh)
{
    std::vector<int> rows;
    for (int step = 1; step <= popup->count(); ++step) {
        const int row = int((fresh + step) % popup->count());
        if (row >= 0 && RowOffered(popup, row))
            rows.push_back(row);
    }
    return rows;
}

// Texts a user can give the control, in the order tried.
QStringList TextsFor(const Binding &b)
{
    QStringList texts;
    if (const auto *popup = qobject_cast<const QComboBox *>(b.control)) {
        for (int row : OfferedRows(popup, 0))
            texts << popup->itemText(row);
        texts << popup->itemText(0) << QStringLiteral("7");
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(b.control); edit && edit->isReadOnly()) {
        texts << QStringLiteral("/pictures/cover art.png"); // set by a chooser
    } else {
        texts << QStringLiteral("apl0") << QStringLiteral("100") << QStringLiteral("01:02:03:04")
              << QStringLiteral("2.5");
    }
    QStringList accepted;
    for (const QString &text : texts)
        if (Accepts(b.control, text))
            accepted << text;
    return accepted;
}

// Field values a user can give the control (offsets and divisors undone);
// hdr: the x265 HDR number a text field shows.
std::vector<double> NumbersFor(const Binding &b, double fresh, const HdrValueField *hdr)
{
    std::vector<double> values;
    if (const auto *popup = qobject_cast<const QComboBox *>(b.control)) {
        for (int row : OfferedRows(popup, qint64(fresh)))
            values.push_back(row);
    } else if (const auto *slider = qobject_cast<const SliderHUDBase *>(b.control)) {
        const qint64 low = slider->Minimum(), high = slider->Maximum();
        // 57 and 29 are positions that hundredths once lost on the way.
        for (qint64 at : {qint64(57), qint64(29), low + (high - low) * 2 / 3, low + 1, high})
            if (at >= low && at <= high)
                values.push_back(b.row.field.form == StoredForm::Divisor
                        ? at / std::round(1 / b.row.field.divisor)
                        : double(at) - b.row.field.offset);
    } else if (hdr) {
        for (double value : {fresh / 2, fresh * 2, fresh + 1}) {
            const QString typed = hdr->real ? FormatReal(value) : QString::number(qint64(value));
            if (const std::optional<double> read = ReadHdrValue(*hdr, typed))
                values.push_back(*read);
        }
    }
    return values;
}

const HdrValueField *HdrFieldOf(double A::*member)
{
    for (const HdrValueField &hdr : HdrValueFields())
        if (hdr.real == member)
            return &hdr;
    return nullptr;
}
const HdrValueField *HdrFieldOf(qint64 A::*member)
{
    for (const HdrValueField &hdr : HdrValueFields())
        if (hdr.whole == member)
            return &hdr;
    return nullptr;
}
template <class M>
const HdrValueField *HdrFieldOf(M)
{
    return nullptr;
}

// Gives the binding's field a value its control can show, unlike a new
// record's (when it has one).
void SetAwayFromNew(A &r, const Binding &b)
{
    const A fresh = NewAdvancedObject();
    std::visit(
        [&](auto m) {
            using M = decltype(m);
            if constexpr (!std::is_same_v<M, std::monostate> && !std::is_same_v<M, QColor A::*>) {
                using T = std::decay_t<decltype(r.*m)>;
                const T was = fresh.*m;
                if constexpr (std::is_same_v<T, bool>) {
                    r.*m = !was;
                } else if constexpr (std::is_same_v<T, QString>) {
                    for (const QString &text : TextsFor(b)) {
                        if (!SameText(text, was)) {
                            r.*m = text;
                            break;
                        }
                    }
                } else {
                    for (double value : NumbersFor(b, double(was), HdrFieldOf(m))) {
                        if (T(value) != was) {
                            r.*m = T(value);
                            break;
                        }
                    }
                }
            }
        },
        b.row.field.member);
}

// The fields of a choice among several: the one chosen is away from a new
// record, the others keep a new record's False.
const QStringList kOthersOfAChoice = {
    QStringLiteral("EncodeOption_HWEncodingNo"), QStringLiteral("EncodeOption_HWEncodingQuickIntel"),
    QStringLiteral("EncodeOption_HWEncodingAMF"), QStringLiteral("EncodeOption_HWEncodingVulcan"),
    QStringLiteral("EncodeOption_264ForceNoInterlaced"), // excludes the ticked "Force Interlaced Encoding"
};

// Fields of the record that no control shows: they have no control at all,
// or their control shows another field (the tone-mapping file's name).
const QStringList kNotShown = {
    QStringLiteral("EncodeOption_265fastcbf"),
    QStringLiteral("EncodeOption_264ForceInterlaced1"),
    QStringLiteral("EncodeOption_DataPart1"),
    QStringLiteral("EncodeOption_DashOutputFiles"),
    QStringLiteral("EncodeOption_265ToneMappingFile"),
    QStringLiteral("chosenFields"),
};
// Fields shown by a control that is not a bound row: the DASH page's
// renditions list, loaded and stored by the page itself.
const QStringList kShownElsewhere = {
    QStringLiteral("EncodeOption_DashRenditions"),
};

// A record with every field its window shows away from a new record's (the
// fields of one choice excepted), in a state the window's own rules keep.
A EveryFieldChanged(const std::vector<Binding> &bindings)
{
    A r = NewAdvancedObject();
    for (const Binding &b : bindings)
        SetAwayFromNew(r, b);
    r.EncodeOption_HWEncodingNo = false;
    r.EncodeOption_HWEncodingNVEnc = true;
    r.EncodeOption_HWEncodingQuickIntel = false;
    r.EncodeOption_HWEncodingAMF = false;
    r.EncodeOption_HWEncodingVulcan = false;
    r.EncodeOption_264ForceNoInterlaced = false;
    r.EncodeOption_Qmin = 10;
    r.EncodeOption_Qmax = 40;
    // The 4444 profile asks for the encoder that has it.
    if (r.EncodeOption_ProresProfile == 5)
        r.EncodeOption_ProresEncoder = 1;
    // The start's frame separator follows the timecode type.
    r.EncodeOption_TimeCodeStart =
        r.EncodeOption_TimecodeType == 0 ? QStringLiteral("01:02:03:04") : QStringLiteral("01:02:03;04");
    r.EncodeOption_265ToneMappingFile = QStringLiteral("/pictures/tone map.json");
    // DASH output cuts segments at key frames: its switch keeps a fixed GOP
    // of 150 frames.
    if (r.EncodeOption_CreateDash) {
        r.EncodeOption_GOPAutoSet = false;
        r.EncodeOption_GOPSize = QStringLiteral("150");
        r.EncodeOption_KeyintMin = 150;
    }
    return r;
}

void EveryMovFlagSet(GeneralObject &g)
{
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        g.*flag.field = true;
    g.Convert_mov_gamma = 6;
    g.EncodeOption_H264Bitstream = true;
}

// Every control's change, as a user's, on the window and its panels.
void RunEveryChange(const WindowAdvancedSettings &window)
{
    LoadingControlsGuard asUser(false);
    for (const WindowAdvancedSettings::BoundTable &bound : window.AdvancedTables())
        for (const ControlRow<A> &row : bound.rows)
            if (row.name.hasId)
                bound.table->RunChange(row.name.id);
}

class AdvancedLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        // The popups offer what the ffmpeg in use has as of their last load:
        // load once with this process's encoders, whatever a test before left.
        window.Load(NewAdvancedItem(QStringLiteral("H264")));
        window.Load(nullptr);
        ResetProcessState();
    }
    void TearDown() override
    {
        window.hide();
        ResetProcessState();
    }

    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    DialogRecorder dialogs;
};

TEST_F(AdvancedLoad, EveryFieldIsShownByOneControl)
{
    std::map<QString, int> shownBy;
    for (const Binding &b : BindingsOf(window))
        ++shownBy[b.field];
    QStringList twice, never;
    for (const auto &f : A::Fields()) {
        const QString name = QLatin1String(f.name);
        const int count = shownBy.count(name) ? shownBy[name] : 0;
        if (count > 1)
            twice << name;
        if (count == 0 && !kNotShown.contains(name) && !kShownElsewhere.contains(name))
            never << name;
        if (count > 0 && kNotShown.contains(name))
            twice << name + QStringLiteral(" (listed as shown by none)");
    }
    EXPECT_EQ(twice.join(u',').toStdString(), "");
    EXPECT_EQ(never.join(u',').toStdString(), "");

    // And the test record below has a value of its own in each of them.
    const A changed = EveryFieldChanged(BindingsOf(window));
    const QStringList away = DifferentFields(changed, NewAdvancedObject());
    QStringList same;
    for (const Binding &b : BindingsOf(window))
        if (!away.contains(b.field) && !kOthersOfAChoice.contains(b.field)
            && b.field != QLatin1String("EncodeOption_GOPAutoSet")) // off while DASH is on
            same << b.field;
    EXPECT_EQ(same.join(u',').toStdString(), "");
}

TEST_F(AdvancedLoad, EveryFieldComesBackFromTheControlsUnchanged)
{
    const std::vector<Binding> bindings = BindingsOf(window);
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    AdvancedOf(*item) = EveryFieldChanged(bindings);
    EveryMovFlagSet(*item->EncodeGeneralObject.first());
    const A stored = AdvancedOf(*item);
    const GeneralObject general = *item->EncodeGeneralObject.first();
    const QString line = AdvancedTextOf(); // (the assembly writes status texts)
    const QString whole = DumpItem(*item);

    window.Load(item);
    window.show();
    EXPECT_EQ(DumpItem(*item).toStdString(), whole.toStdString()) << "the load wrote into the item";

    // Stored back through the tables: every bound field as it was.
    A shown = NewAdvancedObject();
    for (const WindowAdvancedSettings::BoundTable &bound : window.AdvancedTables())
        bound.table->StoreAll(shown);
    QStringList lost;
    for (const Binding &b : bindings)
        if (DifferentFields(stored, shown).contains(b.field))
            lost << b.field;
    EXPECT_EQ(lost.join(u',').toStdString(), "");
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        EXPECT_TRUE(qobject_cast<QCheckBox *>(window.Control(flag.id))->isChecked())
            << ControlIdName(flag.id).toStdString();
    EXPECT_EQ(qobject_cast<QComboBox *>(window.Control(C::Convert_mov_gamma))->currentIndex(), 6);
    EXPECT_TRUE(qobject_cast<QCheckBox *>(window.Control(C::Convert_H264Bitstream))->isChecked());

    // Each control's change run again as a user's: its store and its rule
    // give the record it showed.
    ASSERT_FALSE(LoadingControls);
    for (const WindowAdvancedSettings::BoundTable &bound : window.AdvancedTables())
        for (const ControlRow<A> &row : bound.rows)
            if (row.name.hasId)
                bound.table->RunChange(row.name.id);
    QStringList changed = DifferentFields(stored, AdvancedOf(*item));
    changed.removeAll(QStringLiteral("chosenFields"));
    EXPECT_EQ(changed.join(u',').toStdString(), "");
    EXPECT_EQ(DifferentFields(general, *item->EncodeGeneralObject.first()).join(u',').toStdString(), "");
    EXPECT_EQ(AdvancedTextOf().toStdString(), line.toStdString());
    EXPECT_TRUE(dialogs.Calls().isEmpty());
}

// The same record written to a preset and read into another item: every
// field with a key comes back, and the window shows it as it showed the first.
TEST_F(AdvancedLoad, EveryFieldComesBackThroughAPreset)
{
    TempHome home;
    const std::vector<Binding> bindings = BindingsOf(window);
    const auto written = NewAdvancedItem(QStringLiteral("H264"));
    AdvancedOf(*written) = EveryFieldChanged(bindings);
    // A preset keeps the colour choices only while they are not the source's.
    AdvancedOf(*written).EncodeOption_ColorUseSource = false;
    EveryMovFlagSet(*written->EncodeGeneralObject.first());
    // The MOV tags' switch is kept with the metadata.
    written->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    const QString preset = BuildPresetText(0);

    const auto read = NewAdvancedItem(QStringLiteral("H264"));
    CurrentBatchIndex = 1;
    ApplyPresetText(preset);
    ASSERT_FALSE(read->EncodeAdvancedObject.isEmpty());
    const QStringList differ = DifferentFields(AdvancedOf(*written), AdvancedOf(*read));
    QStringList lost;
    for (const Binding &b : bindings)
        std::visit(
            [&](auto m) {
                if constexpr (!std::is_same_v<decltype(m), std::monostate> && !std::is_same_v<decltype(m), QColor A::*>)
                    if (FieldOf<A>(m).hasPresetKey() && differ.contains(b.field))
                        lost << b.field;
            },
            b.row.field.member);
    EXPECT_EQ(lost.join(u',').toStdString(), "");
    // The MOV/MP4 switches a preset has a key for.
    for (const MovGeneralFlag &flag : MovGeneralFlags())
        if (FieldOf<GeneralObject>(flag.field).hasPresetKey())
            EXPECT_TRUE((*read->EncodeGeneralObject.first()).*flag.field) << ControlIdName(flag.id).toStdString();

    window.Load(read);
    A shown = AdvancedOf(*read);
    for (const WindowAdvancedSettings::BoundTable &bound : window.AdvancedTables())
        bound.table->StoreAll(shown);
    EXPECT_EQ(DifferentFields(AdvancedOf(*read), shown).join(u',').toStdString(), "");
}

// Records as presets and older versions leave them: a load shows them and
// writes nothing, into the advanced record, the general record or the streams.
TEST_F(AdvancedLoad, ALoadWritesNothingIntoTheItemWhateverItHolds)
{
    using Change = void (*)(batchObject &, A &);
    struct Case
    {
        const char *what;
        Change change;
    };
    const Case cases[] = {
        {"a new record", [](batchObject &, A &) {}},
        {"every field changed",
            [](batchObject &item, A &a) {
                a = EveryFieldChanged(BindingsOf(WindowAdvancedSettingsInstance()));
                EveryMovFlagSet(*item.EncodeGeneralObject.first());
            }},
        {"texts an older version left empty",
            [](batchObject &, A &a) {
                a.EncodeOption_SegmentTime.clear();
                a.EncodeOption_GIFLoops.clear();
                a.EncodeOption_GIFLoopDelay.clear();
                a.EncodeOption_ProresVendor.clear();
                a.EncodeOption_TimeCodeStart.clear();
                a.EncodeOption_TimecodeType = 1;
            }},
        {"rows and slider values beyond their controls",
            [](batchObject &, A &a) {
                a.EncodeOption_Scaler = 17;
                a.EncodeOption_HWTier = 3;
                a.EncodeOption_264Profile = 40;
                a.EncodeOption_Qmin = 70;
                a.EncodeOption_Qcompress = 1.5;
                a.EncodeOption_Chromaoffset = -13;
                a.EncodeOption_VP8CpuUsed = 20;
                a.EncodeOption_HAPChunks = 0;
                a.EncodeOptionAV1maxsection = 6000;
                a.EncodeOption_264Level = QStringLiteral("6.0");
                a.EncodeOption_ThreadSlides = QStringLiteral("7 slices");
            }},
        {"rules that would change other records",
            [](batchObject &item, A &a) {
                a.EncodeOption_264Profile = 6;
                a.EncodeOption_265Profile = 5;
                a.EncodeOption_DNXHRProfile = 4;
                a.EncodeOption_VP8AlphaMode = true;
                a.EncodeOption_ColorUseSource = true;
                a.EncodeOption_ColorRange = 1;
                item.VideoColorRange = QStringLiteral("Full");
                a.EncodeOption_DNXHDOPAtom = true;
                item.EncodeGeneralObject.first()->Convert_mov_gamma = 6;
                a.EncodeOption_AudioMPAddCoverArtPath = QStringLiteral("/pictures/cover.png");
            }},
        {"no hardware encoder, or two",
            [](batchObject &, A &a) {
                a.EncodeOption_HWEncodingNo = false;
                a.EncodeOption_HWEncodingNVEnc = true;
                a.EncodeOption_HWEncodingQuickIntel = true;
            }},
        {"an x265 value that is no number",
            [](batchObject &, A &a) { a.EncodeOption_265MasterRX = qQNaN(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        const auto item = NewAdvancedItem(QStringLiteral("H264"), true);
        item->EncodeVideoStreamsObjects.first()->PixelFormat = QStringLiteral("YUV420p");
        c.change(*item, AdvancedOf(*item));
        const QString before = DumpItem(*item);
        for (const bool flag : {false, true}) {
            LoadingControls = flag;
            window.Load(item);
            EXPECT_EQ(LoadingControls, flag) << "the loading flag is put back as it was";
        }
        LoadingControls = false;
        window.show();
        for (int row = 0; row < 24; ++row)
            window.SelectRow(row);
        window.hide();
        EXPECT_EQ(DumpItem(*item).toStdString(), before.toStdString());
        EXPECT_TRUE(dialogs.Calls().isEmpty());
    }
}

// Every built-in preset's settings, applied to an item as the import
// does: the window opens filled from it and writes nothing.
TEST_F(AdvancedLoad, EveryBuiltInPresetOpensAndStaysUnwritten)
{
    const QDir presets(QCoreApplication::applicationDirPath() + QStringLiteral("/Presets"));
    const QStringList files = presets.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        ResetProcessState();
        const auto item = NewAdvancedItem(QStringLiteral("H264"), true);
        QString text;
        ASSERT_EQ(ReadPresetFileAt(presets.filePath(file), &text).toStdString(), "");
        ApplyPresetText(text);
        ASSERT_FALSE(item->EncodeAdvancedObject.isEmpty());
        const QString before = DumpItem(*item);
        window.Load(item);
        window.show();
        window.hide();
        EXPECT_EQ(DumpItem(*item).toStdString(), before.toStdString());
    }
    EXPECT_TRUE(dialogs.Calls().isEmpty());
}

TEST_F(AdvancedLoad, ItemsWithoutRecordsLoadAsNone)
{
    const auto shown = NewAdvancedItem();
    AdvancedOf(*shown).EncodeOption_Loop = true;
    shown->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom = true;
    window.Load(shown);
    const auto none = NewAdvancedItem();
    none->EncodeAdvancedObject.clear();
    none->EncodeGeneralObject.clear();
    CurrentBatchIndex = 1;
    window.Load(none);
    EXPECT_FALSE(window.AdvancedPanel->isEnabled());
    // Nothing of the item shown before stays.
    EXPECT_FALSE(qobject_cast<QCheckBox *>(window.Control(C::Convert_AdvancedLoop))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox *>(window.Control(C::Convert_WriteMoovAtom))->isChecked());
    EXPECT_FALSE(LoadingControls);
    // Nothing to edit: a change lands nowhere.
    RunEveryChange(window);
    EXPECT_TRUE(none->EncodeAdvancedObject.isEmpty());
    EXPECT_TRUE(none->EncodeGeneralObject.isEmpty());

    const auto full = NewAdvancedItem();
    CurrentBatchIndex = 2;
    window.Load(full);
    EXPECT_TRUE(window.AdvancedPanel->isEnabled());
}

// Where a control's own rule, run by the load, would show something other
// than the record holds, the load shows the record.
TEST_F(AdvancedLoad, ALoadShowsTheRecordWhereTheControlsRulesWouldNot)
{
    const auto item = NewAdvancedItem(QStringLiteral("Prores"));
    item->EncodeContainer = QStringLiteral("MOV");
    A &a = AdvancedOf(*item);
    GeneralObject &g = *item->EncodeGeneralObject.first();
    a.EncodeOption_PsyTrellis = 0.29; // 100 x 0.29 is just below 29
    a.EncodeOption_QBlur = 0.57;
    a.EncodeOption_ProresProfile = 5; // 4444, whose rule picks encoder 1
    a.EncodeOption_ProresEncoder = 2;
    a.EncodeOption_ProresVendor.clear(); // an emptied vendor reads "-" to the rule
    a.EncodeOption_MpegTSPMTStart = QStringLiteral("1F01"); // above the muxer's range
    a.EncodeOption_TimecodeType = 1; // its rule writes a start of its own
    a.EncodeOption_TimeCodeStart = QStringLiteral("10:00:00:00");
    a.EncodeOption_SegmentTime.clear();
    a.EncodeOption_GIFLoops.clear();
    a.EncodeOption_UnlVector = true;
    g.Convert_mov_gamma = 6; // its rule ticks colr and gama
    a.EncodeOption_AudioMPAddCoverArt = false;
    a.EncodeOption_AudioMPAddCoverArtPath = QStringLiteral("/pictures/cover.png");

    // A previous item leaves the controls the other way.
    const auto previous = NewAdvancedItem(QStringLiteral("Prores"));
    AdvancedOf(*previous).EncodeOption_ProresVendor = QStringLiteral("apl0");
    AdvancedOf(*previous).EncodeOption_UnlVector = false;
    AdvancedOf(*previous).EncodeOption_SegmentTime = QStringLiteral("30");
    previous->EncodeGeneralObject.first()->EncodeOption_write_colr = true;
    previous->EncodeGeneralObject.first()->EncodeOption_writegama = true;
    window.Load(previous);
    window.Load(item);

    EXPECT_EQ(qobject_cast<SliderHUDBase *>(window.Control(C::Convert_AdvancedPsyTrellis))->value(), 29);
    EXPECT_EQ(qobject_cast<SliderHUDBase *>(window.Control(C::Convert_AdvancedQBlur))->value(), 57);
    EXPECT_EQ(qobject_cast<QComboBox *>(window.Control(C::VideoProresEncoder))->currentIndex(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit *>(window.Control(C::VideoProresVendor))->text().toStdString(), "");
    EXPECT_EQ(
        qobject_cast<QLineEdit *>(window.Control(C::VideoMpegTSPMTStart))->text().toStdString(), "1F01");
    EXPECT_EQ(qobject_cast<QLineEdit *>(window.Control(C::VideoTimeCodeStart))->text().toStdString(),
        "10:00:00:00");
    EXPECT_TRUE(qobject_cast<QCheckBox *>(window.Control(C::Convert_AdvancedUnlVector))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox *>(window.Control(C::Convert_write_colr))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox *>(window.Control(C::Convert_write_writegama))->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit *>(window.Control(C::TextFieldCoverArtFile))->text().toStdString(),
        "/pictures/cover.png");
    // An empty text shows what ffmpeg then does, and stays empty.
    for (const auto &[id, means] :
        {std::pair {C::Convert_SegmentTime, "2"}, std::pair {C::Convert_GIFLoops, "Indefinitely"}}) {
        const QLineEdit *edit = qobject_cast<QComboBox *>(window.Control(id))->lineEdit();
        EXPECT_EQ(edit->text().toStdString(), "") << ControlIdName(id).toStdString();
        EXPECT_EQ(edit->placeholderText().toStdString(), means);
    }
    EXPECT_TRUE(a.EncodeOption_SegmentTime.isEmpty());
    EXPECT_TRUE(a.EncodeOption_GIFLoops.isEmpty());

    // Stored back as a user's moves: the hundredths as typed, not one off.
    window.show();
    qobject_cast<SliderHUDBase *>(window.Control(C::Convert_AdvancedQBlur))->setValue(35);
    EXPECT_EQ(a.EncodeOption_QBlur, 0.35);
    EXPECT_EQ(a.EncodeOption_PsyTrellis, 0.29);
}

// What a control shows: a popup its row's text, a slider its value and
// the text it draws, a box its tick, a text field its text.
std::string ShownBy(const QWidget *control)
{
    if (const auto *popup = qobject_cast<const QComboBox *>(control))
        return popup->currentText().toStdString();
    if (const auto *slider = qobject_cast<const SliderHUDBase *>(control))
        return std::to_string(slider->value()) + " " +
            (slider->SliderName().isEmpty() ? slider->displayText() : slider->SliderName()).toStdString();
    if (const auto *box = qobject_cast<const QAbstractButton *>(control))
        return box->isChecked() ? "ticked" : "clear";
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text().toStdString();
    return "?";
}

// Values at and beyond the edges of their controls: shown within the
// control's range (or as the stored text), the record keeping its own.
TEST_F(AdvancedLoad, ValuesAtTheirControlsEdgesAreShownAndKept)
{
    using Set = void (*)(A &);
    struct Case
    {
        C control;
        Set set;
        const char *shown;
    };
    const Case cases[] = {
        {C::Convert_AdvancedThreadSlides,
            [](A &a) { a.EncodeOption_ThreadSlides = QStringLiteral("8 slices"); }, "8 slices"},
        {C::Convert_AdvancedThreadSlides, [](A &a) { a.EncodeOption_ThreadSlides.clear(); }, "Disable"},
        {C::Convert_AdvancedThreadSlides,
            [](A &a) { a.EncodeOption_ThreadSlides = QStringLiteral("7 slices"); }, "7 slices"},
        {C::Convert_AdvancedQmin, [](A &a) { a.EncodeOption_Qmin = 0; }, "0 Off"}, // 0 sets no limit
        {C::Convert_AdvancedQmax, [](A &a) { a.EncodeOption_Qmax = 70; }, "69 69"},
        {C::Convert_AdvancedQcompress, [](A &a) { a.EncodeOption_Qcompress = 1.5; }, "100 1"},
        {C::Convert_AdvancedQcompress, [](A &a) { a.EncodeOption_Qcompress = -0.5; }, "0 0"},
        {C::Convert_AdvancedQDiff, [](A &a) { a.EncodeOption_QDiff = 0; }, "0 Off"},
        {C::Convert_AdvancedQDiff, [](A &a) { a.EncodeOption_QDiff = 3.7; }, "3 3"},
        {C::VideoSCThresholdSlider, [](A &a) { a.EncodeOption_SCThreshold = -1; }, "-1 Off"},
        {C::VideoMERange, [](A &a) { a.EncodeOption_MERange = 0; }, "0 Off"},
        {C::VideoKeyintMin, [](A &a) { a.EncodeOption_KeyintMin = 300; }, "250 250"},
        {C::VideoGOPSize, [](A &a) { a.EncodeOption_GOPSize.clear(); }, ""},
        {C::VideoVP8CPUUsed, [](A &a) { a.EncodeOption_VP8CpuUsed = -16; }, "1 -15"},
        {C::VideoVP8CPUUsed, [](A &a) { a.EncodeOption_VP8CpuUsed = 20; }, "32 16"},
        {C::VideoVP8LagFramesSlider, [](A &a) { a.EncodeOption_VP8LagFrames = 40; }, "25 25"},
        {C::VideoMpegTSPayloadSize, [](A &a) { a.EncodeOption_MpegTSPayloadSize.clear(); }, ""},
        {C::Convert_AdvancedIntraDCprecision, [](A &a) { a.EncodeOption_IntraDCprecision = 20; }, "16 16"},
        {C::Convert_AdvancedIntraDCprecision, [](A &a) { a.EncodeOption_IntraDCprecision = 0; }, "0 Off"},
        {C::Convert_AudioFLACCompLvl, [](A &a) { a.EncodeOption_AudioFLACCompLvl = 13; }, "12 12"},
        {C::Convert_SegmentTime, [](A &a) { a.EncodeOption_SegmentTime = QStringLiteral("7"); }, "7"},
        {C::VideoHAPChunks, [](A &a) { a.EncodeOption_HAPChunks = 0; }, "1 1"},
        {C::VideoHAPChunks, [](A &a) { a.EncodeOption_HAPChunks = 100; }, "64 64"},
        {C::Convert_AdvancedScaler, [](A &a) { a.EncodeOption_Scaler = 17; }, ""}, // no such row: none shown
        {C::Convert_GIFLoops, [](A &a) { a.EncodeOption_GIFLoops = QStringLiteral("5"); }, "5"},
        {C::VideoVVEncQPA, [](A &) {}, "ticked"},
        // Every slider that divides what it draws: a Double field kept in
        // its option's unit draws the field as stored; the P/I quantiser
        // sliders hold whole numbers and draw them as they are (an offset of
        // 100 is 100, not 1); the psycho-visual strength alone draws hundredths.
        {C::VideoPIQOffset, [](A &a) { a.EncodeOption_PIQOffset = 100; }, "100 100"},
        {C::VideoPIQFactor, [](A &a) { a.EncodeOption_PIQFactor = 80; }, "80 80"},
        {C::Convert_AdvancedPsyTrellis, [](A &a) { a.EncodeOption_PsyTrellis = 0.29; }, "29 0.29"},
        {C::Convert_AdvancedKeepQuantizerBetween, [](A &a) { a.EncodeOption_KeepQuantizerBetween = 0.5; },
            "50 0.5"},
        {C::Convert_AdvancedQcompress, [](A &a) { a.EncodeOption_Qcompress = 0.65; }, "65 0.65"},
        {C::Convert_AdvancedQBlur, [](A &a) { a.EncodeOption_QBlur = 0.35; }, "35 0.35"},
        {C::VideoPsyStrength, [](A &a) { a.EncodeOption_PsyStrength = 50; }, "50 0.5"},
    };
    for (const Case &c : cases) {
        const auto item = NewAdvancedItem();
        CurrentBatchIndex = int(BatchItems.size() - 1);
        c.set(AdvancedOf(*item));
        const A stored = AdvancedOf(*item);
        window.Load(item);
        const QWidget *control = window.Control(c.control);
        const QWidget *shown =
            qobject_cast<const QComboBox *>(control) && qobject_cast<const QComboBox *>(control)->isEditable()
            ? qobject_cast<const QComboBox *>(control)->lineEdit()
            : control;
        EXPECT_EQ(ShownBy(shown), c.shown) << ControlIdName(c.control).toStdString();
        EXPECT_EQ(DifferentFields(stored, AdvancedOf(*item)).join(u',').toStdString(), "");
    }
}

// A P/I quantiser slider holds a whole number and draws it as stored: a
// user's move stores what it then draws (the dividing sliders' loads are in
// the table above).
TEST_F(AdvancedLoad, TheQuantiserOffsetSliderDrawsWhatItStores)
{
    const auto item = NewAdvancedItem();
    CurrentBatchIndex = int(BatchItems.size() - 1);
    window.Load(item);
    window.show();
    auto *offset = qobject_cast<SliderHUDBase *>(window.Control(C::VideoPIQOffset));
    offset->setValue(42);
    EXPECT_EQ(AdvancedOf(*item).EncodeOption_PIQOffset, 42);
    EXPECT_EQ(offset->displayText().toStdString(), "42");
}

// HDR numbers an older preset may hold: shown as stored, marked as no
// number of the field's range, and kept.
TEST_F(AdvancedLoad, HdrValuesOutsideTheirRangeAreShownAsStoredAndMarked)
{
    const auto item = NewAdvancedItem(QStringLiteral("H265"));
    A &a = AdvancedOf(*item);
    a.EncodeOption_265MasterRX = qQNaN();
    a.EncodeOption_265MasterGY = 1.5; // a chromaticity above 1
    a.EncodeOption_265MasterBX = 0.25;
    window.Load(item);
    const auto *x265 = window.findChild<X265Panel *>();
    ASSERT_TRUE(x265);
    struct Shown
    {
        X265Control id;
        const char *text;
        bool marked;
    };
    const Shown shown[] = {{X265Control::VideoX265MasterRX, "NaN", true},
        {X265Control::VideoX265MasterGY, "1.5", true}, {X265Control::VideoX265MasterBX, "0.25", false}};
    for (const Shown &s : shown) {
        const auto *edit = x265->Get<QLineEdit>(s.id);
        EXPECT_EQ(edit->text().toStdString(), s.text) << ControlIdName(s.id).toStdString();
        EXPECT_EQ(!edit->toolTip().isEmpty(), s.marked) << ControlIdName(s.id).toStdString();
    }
    EXPECT_TRUE(std::isnan(a.EncodeOption_265MasterRX));
    EXPECT_EQ(a.EncodeOption_265MasterGY, 1.5);
}

TEST_F(AdvancedLoad, ShowingTheWindowLoadsTheCurrentItemAgain)
{
    const auto item = NewAdvancedItem();
    window.Load(item);
    window.show();
    window.hide();
    // Changed while the window was hidden, with no word to it.
    AdvancedOf(*item).EncodeOption_Loop = true;
    item->EncodeGeneralObject.first()->EncodeOption_WriteMoovAtom = true;
    window.show();
    EXPECT_TRUE(qobject_cast<QCheckBox *>(window.Control(C::Convert_AdvancedLoop))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox *>(window.Control(C::Convert_WriteMoovAtom))->isChecked());

    // Shown with no item current: nothing to edit.
    window.hide();
    CurrentBatchIndex = -1;
    window.show();
    EXPECT_FALSE(window.AdvancedPanel->isEnabled());
    EXPECT_EQ(window.LoadedItem(), nullptr);
}

} // namespace

namespace {

TEST_F(AdvancedLoad, NoControlActsWithoutACurrentItem)
{
    struct Case
    {
        const char *what;
        void (*leave)(const std::shared_ptr<batchObject> &shown, const std::shared_ptr<batchObject> &other);
    };
    const Case cases[] = {
        {"no item current",
            [](const std::shared_ptr<batchObject> &, const std::shared_ptr<batchObject> &) {
                CurrentBatchIndex = -1;
            }},
        {"the item left the batch",
            [](const std::shared_ptr<batchObject> &shown, const std::shared_ptr<batchObject> &other) {
                BatchItems.removeAll(shown);
                CurrentBatchIndex = int(BatchItems.indexOf(other));
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetProcessState();
        const auto shown = NewAdvancedItem(QStringLiteral("H264"), true);
        const auto other = NewAdvancedItem(QStringLiteral("H264"), true);
        AdvancedOf(*shown) = EveryFieldChanged(BindingsOf(window));
        EveryMovFlagSet(*shown->EncodeGeneralObject.first());
        window.Load(shown);
        window.show();
        // Every control away from what it showed, then the item goes (before
        // the notifier says so).
        AdvancedOf(*shown) = NewAdvancedObject();
        *shown->EncodeGeneralObject.first() = GeneralObject();
        const QString before = DumpItem(*shown), otherBefore = DumpItem(*other);
        const A record = AdvancedOf(*shown);
        c.leave(shown, other);
        RunEveryChange(window);
        EXPECT_EQ(DifferentFields(record, AdvancedOf(*shown)).join(u',').toStdString(), "");
        EXPECT_EQ(DumpItem(*shown).toStdString(), before.toStdString());
        EXPECT_EQ(DumpItem(*other).toStdString(), otherBefore.toStdString());
        EXPECT_TRUE(dialogs.Calls().isEmpty());
        window.hide();
    }
}

} // namespace

namespace {

// Three pages of many controls, side by side: the window opened on an
// imported clip whose every advanced field is away from a new record's.
TEST(AdvancedLoadScreenshot, DISABLED_CaptureUnderX)
{
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by AdvancedLoadScreenshot.FilledPagesUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    LoadThemeAssets(false);
    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    AdvancedOf(*item) = EveryFieldChanged(BindingsOf(window));
    EveryMovFlagSet(*item->EncodeGeneralObject.first());
    window.Load(item);
    window.show();
    QList<QImage> pages;
    QStringList titles;
    for (const int page : {2, 13, 24}) {
        for (const AdvancedPageEntry &entry : AdvancedPageEntries())
            if (entry.page == page) {
                window.SelectRow(entry.row);
                break;
            }
        QTest::qWait(150);
        pages << window.grab().toImage();
        titles << window.windowTitle();
    }
    constexpr int Caption = 22;
    QImage sheet(3 * (pages.first().width() + 10), pages.first().height() + Caption, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (int i = 0; i < int(pages.size()); ++i) {
        const int left = i * (pages.first().width() + 10);
        p.drawText(QRect(left + 4, 0, pages.first().width(), Caption), Qt::AlignVCenter, titles[i]);
        p.drawImage(left, Caption, pages[i]);
    }
    p.end();
    ASSERT_TRUE(sheet.save(target, "PNG"));
}

TEST(AdvancedLoadScreenshot, FilledPagesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("advanced-window-filled.png"),
        QStringLiteral("AdvancedLoadScreenshot.DISABLED_CaptureUnderX"), QStringLiteral("1800x1000x24"),
        180000);
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace
