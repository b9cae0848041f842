// The filter editors opened filled. Every filter type of the catalogue in
// the window that edits it, with a record whose every control on the
// filter's page holds a value other than the add-time one: the load writes
// nothing into the record, the page shows the record's own values (nothing
// of a record loaded before stays), and each control of the page, its change
// run again as the user's with nothing loading, stores back exactly what the
// record held. And what an editor shows when the record names what is not
// there: a file that is missing, a merge stream the source has no more, a
// record place the item does not have: the window shows the record as it is
// (never another file, stream or record), and no load leaves the loading
// flag set.
#include "AudioFilterWindowTestSupport.h"

#include "ui/controls/ColourSwatch.h"
#include "ui/controls/SliderHUDBase.h"
#include "model/BatchNotifier.h"
#include "ui/filters/FileFieldState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// A value for a bound control other than the one the record holds, of a
// kind the control can show: another row of a popup, a text the field
// accepts, a slider position inside its range, the other state of a check
// box, another colour.
template <class Row>
void SetOtherValue(FilterObject &record, const Row &row, QWidget *control)
{
    const FieldRef<FilterObject> &field = row.field;
    // The record's value as the control would show it.
    double number = 0;
    QString text;
    bool flag = false;
    QColor colour;
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, QString FilterObject::*>)
                text = record.*member;
            else if constexpr (std::is_same_v<M, QColor FilterObject::*>)
                colour = record.*member;
            else if constexpr (std::is_same_v<M, bool FilterObject::*>)
                flag = record.*member;
            else if constexpr (!std::is_same_v<M, std::monostate>)
                number = double(record.*member);
        },
        field.member);

    double newNumber = number;
    QString newText = text;
    switch (row.kind) {
    case ControlKind::PopupMenu:
    case ControlKind::ComboBox: {
        auto *popup = qobject_cast<QComboBox *>(control);
        if (popup->count() < 2 && field.form != StoredForm::Text) {
            newNumber = number + 7; // an editable number box with one row
            newText = FormatReal(newNumber);
            break;
        }
        const int current = field.form == StoredForm::Row ? int(number)
                            : field.form == StoredForm::Text
                                ? popup->findText(text, Qt::MatchFixedString)
                                : popup->findText(FormatReal(number), Qt::MatchFixedString);
        const int other = popup->count() > 1 ? (qMax(0, current) + 1) % popup->count() : 0;
        newNumber = field.form == StoredForm::Row ? other : Val(popup->itemText(other));
        newText = popup->count() > 0 ? popup->itemText(other) : QStringLiteral("17");
        if (newText == text)
            newText = QStringLiteral("17");
        break;
    }
    case ControlKind::Slider:
    case ControlKind::CentreSlider: {
        auto *slider = qobject_cast<SliderHUDBase *>(control);
        const double scale = field.form == StoredForm::Divisor ? field.divisor : 1.0;
        const qint64 shown = qint64(std::llround(number / scale + field.offset));
        // An odd position: some sliders take odd values only.
        qint64 position = slider->Minimum() + ((slider->Maximum() - slider->Minimum()) / 3 | 1);
        if (position == shown)
            position += position + 2 <= slider->Maximum() ? 2 : -2;
        newNumber = (double(position) - field.offset) * scale;
        break;
    }
    case ControlKind::CheckBox: flag = !flag; break;
    case ControlKind::Swatch: colour = colour == QColor(12, 140, 200) ? QColor(200, 40, 90) : QColor(12, 140, 200); break;
    default:
        newNumber = number == 17 ? 23 : 17;
        newText = text == QLatin1String("17") ? QStringLiteral("23") : QStringLiteral("17");
        break;
    }
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, QString FilterObject::*>)
                record.*member = newText;
            else if constexpr (std::is_same_v<M, QColor FilterObject::*>)
                record.*member = colour;
            else if constexpr (std::is_same_v<M, bool FilterObject::*>)
                record.*member = flag;
            else if constexpr (std::is_same_v<M, int FilterObject::*>)
                record.*member = int(newNumber);
            else if constexpr (std::is_same_v<M, qint64 FilterObject::*>)
                record.*member = qint64(newNumber);
            else if constexpr (std::is_same_v<M, double FilterObject::*>)
                record.*member = newNumber;
        },
        field.member);
}

// The pages of a window that show a filter's page: the page itself and the
// pages of the page panels on it (the merge page's streams and files), as the
// control table numbers them (each panel's pages after all made before).
template <class Window>
std::set<int> PagesOf(const Window &window, int page)
{
    std::set<int> pages{page};
    int next = Window::PageCount;
    for (const auto &row : window.Rows()) {
        if (row.kind != ControlKind::PagePanel)
            continue;
        if (pages.contains(row.panel))
            for (int k = 0; k < row.pages; ++k)
                pages.insert(next + k);
        next += row.pages;
    }
    return pages;
}

// The record of the type with another value in every field its page shows.
template <class Window>
std::shared_ptr<FilterObject> RecordOffDefaults(const Window &window, const FilterTypeInfo &type, int page)
{
    auto record = CreateFilter(QLatin1String(type.filterType));
    const std::set<int> pages = PagesOf(window, page);
    for (const auto &row : window.Rows())
        if (pages.contains(row.panel) && row.field.bound())
            SetOtherValue(*record, row, window.Control(row.id));
    return record;
}

// A merge input's stream is kept as its row and as its text, as a choice of
// the row stores them.
void ChooseMergeStreams(FilterObject &record, const WindowAudioFilters &window)
{
    int FilterObject::*const rows[8] = {&FilterObject::AMerge0, &FilterObject::AMerge1, &FilterObject::AMerge2,
        &FilterObject::Amerge3, &FilterObject::Amerge4, &FilterObject::Amerge5, &FilterObject::Amerge6,
        &FilterObject::Amerge7};
    QString FilterObject::*const texts[8] = {&FilterObject::AmergeStr0, &FilterObject::AmergeStr1,
        &FilterObject::AmergeStr2, &FilterObject::AmergeStr3, &FilterObject::AmergeStr4,
        &FilterObject::AmergeStr5, &FilterObject::AmergeStr6, &FilterObject::AmergeStr7};
    for (int input = 0; input < 8; ++input) {
        auto *popup = window.Get<QComboBox>(AudioFilterControl(int(AudioFilterControl::AMerge0) + input));
        record.*rows[input] = 1 + input % (popup->count() - 1);
        record.*texts[input] = popup->itemText(record.*rows[input]);
    }
}

// The fields the controls of the page show.
template <class Window>
QStringList FieldsOfPage(const Window &window, int page)
{
    QStringList fields;
    const std::set<int> pages = PagesOf(window, page);
    for (const auto &row : window.Rows())
        if (pages.contains(row.panel) && row.field.bound())
            fields << FieldNameOf(row.field);
    return fields;
}

std::string Names(const QStringList &names)
{
    return names.join(QStringLiteral(", ")).toStdString();
}

// Each bound control of the page, its change run again as the user's.
template <class Window>
void StoreBackPage(Window &window, int page)
{
    const LoadingControlsGuard editing(false);
    const std::set<int> pages = PagesOf(window, page);
    for (const auto &row : window.Rows())
        if (pages.contains(row.panel) && row.field.bound())
            EXPECT_TRUE(window.RunChange(row.id)) << ControlIdName(row.id).toStdString();
}

} // namespace

class FilterEditorLoad : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
    WindowFilters video;
    WindowAudioFilters audio;
};

TEST_F(FilterEditorLoad, EveryTypeOpensFilledAndStoresBackWhatItShows)
{
    QStringList withoutWindow;
    for (const FilterTypeInfo &type : FilterTypes()) {
        const QString name = QLatin1String(type.filterType);
        SCOPED_TRACE(name.toStdString());
        const auto item = NewAudioFilterItem();
        const bool inAudio = type.editor.afterAdd == FilterEditorWindow::AudioFilters;
        const bool inVideo = !inAudio
            && (type.type == FilterType::Cropping || type.editor.afterAdd == FilterEditorWindow::VideoFilters
                || type.editor.fromList == FilterEditorWindow::VideoFilters);
        if (!inAudio && !inVideo) {
            withoutWindow << name;
            continue;
        }
        const int page = type.type == FilterType::Cropping ? 1 : type.editor.page;
        // A record of another type loaded first, every control of it away
        // from the add-time values: none of it may stay on the pages.
        const FilterTypeInfo &other = FilterTypeEntry(inAudio ? FilterType::Exciter : FilterType::Vignette);
        auto earlier = inAudio ? RecordOffDefaults(audio, other, other.editor.page)
                               : RecordOffDefaults(video, other, other.editor.page);
        auto record = inAudio ? RecordOffDefaults(audio, type, page) : RecordOffDefaults(video, type, page);
        item->EncodeFilterObjects << earlier << record;
        if (inAudio) {
            // The merge's rows are the item's streams.
            audio.Load(item, 0);
            ChooseMergeStreams(*record, audio);
        }
        const FilterObject before = *record;
        const QStringList pageFields = inAudio ? FieldsOfPage(audio, page) : FieldsOfPage(video, page);
        // Every field the page shows holds another value than a new record's.
        QStringList unchanged = pageFields;
        const QStringList changed = ChangedFields(*CreateFilter(name), before);
        unchanged.removeIf([&](const QString &field) { return changed.contains(field); });
        EXPECT_EQ(Names(unchanged), std::string()) << "fields left at their add-time values";

        if (inAudio) {
            audio.Load(item, 0);
            audio.Load(item, 1);
            ASSERT_EQ(audio.EditedFilter(), record.get());
            EXPECT_EQ(audio.Page(), page);
        } else {
            ASSERT_TRUE(video.Load(item, 0));
            ASSERT_TRUE(video.Load(item, 1));
            ASSERT_EQ(video.EditedFilter(), record.get());
            EXPECT_EQ(video.Page(), page);
        }
        EXPECT_FALSE(LoadingControls);
        EXPECT_EQ(Names(ChangedFields(before, *record)), std::string()) << "the load wrote into the record";

        // What the filter's page shows is the record's (the other pages
        // show its fields of other filters, which it holds at their
        // defaults, as near as their controls go).
        FilterObject shown = before;
        if (inAudio)
            audio.ShownValues(shown);
        else
            video.ShownValues(shown);
        QStringList differ = ChangedFields(before, shown);
        differ.removeIf([&](const QString &field) { return !pageFields.contains(field); });
        EXPECT_EQ(Names(differ), std::string()) << "the page shows other values";

        if (inAudio)
            StoreBackPage(audio, page);
        else
            StoreBackPage(video, page);
        EXPECT_EQ(Names(ChangedFields(before, *record)), std::string()) << "storing back changed the record";
    }
    // The colour adjustments have a window of their own that is not built.
    EXPECT_EQ(withoutWindow, QStringList{QStringLiteral("ImageFX")});
}

namespace {

struct FileCase {
    const char *type;
    QString FilterObject::*file;
    FilterControl field;
    // What the field shows of the file's path.
    bool nameOnly;
    // The record's text for the field where it keeps one of its own.
    QString FilterObject::*display = nullptr;
};

} // namespace

TEST_F(FilterEditorLoad, AFileTheRecordNamesIsShownAsItIsAndMarkedWhenMissing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString present = folder.filePath(QStringLiteral("grade one.cube"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("LUT_3D_SIZE 2\n");
    file.close();
    const QString missing = folder.filePath(QStringLiteral("gone/grade two.cube"));

    using C = FilterControl;
    using F = FilterObject;
    const FileCase cases[] = {
        {"LUT 3D", &F::LUT3DFile, C::LUT3DFile, false},
        {"Deinterlace Neural Network", &F::NnediWeightsFile, C::NnediWeightsFileText, false},
        {"Overlay", &F::WatermarkFile, C::WatermarkFileDisplay, true, &F::WatermarkFileDisplay},
        {"Color Curves", &F::CurvesASVFile, C::CurvesASVFile, true, &F::CurvesASVFileDisplay},
        {"FramePack (3D)", &F::FramePackExternalFile, C::FramePackFileDisplay, false},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.type);
        const auto item = NewFilterItem();
        for (const QString &path : {present, missing, QString()}) {
            const auto filter = AddFilter(*item, QLatin1String(c.type), [&](FilterObject &f) {
                f.*c.file = path;
                if (c.display)
                    f.*c.display = path.isEmpty() ? QString() : QFileInfo(path).fileName();
            });
            const FilterObject before = *filter;
            ASSERT_TRUE(video.Load(item, int(item->EncodeFilterObjects.size()) - 1));
            auto *field = video.Get<QLineEdit>(c.field);
            const QString shown = c.nameOnly && !path.isEmpty() ? QFileInfo(path).fileName() : path;
            EXPECT_EQ(field->text(), shown);
            EXPECT_EQ(ShowsMissingFile(*field), path == missing) << path.toStdString();
            EXPECT_EQ(field->toolTip().contains(QLatin1String("missing")), path == missing);
            EXPECT_EQ(ChangedFields(before, *filter), QStringList());
        }
    }

    // The merge's files show their names, marked where the file is gone.
    const auto item = NewAudioFilterItem();
    const auto merge = AddFilter(*item, QStringLiteral("Audio Merge"), [&](FilterObject &f) {
        f.AmergeMode = 1;
        f.AMergeExtFile0 = present;
        f.AMergeExtFile1 = missing;
    });
    audio.Load(item, 0);
    auto *first = audio.Get<QLineEdit>(AudioFilterControl::AMergeExtAudioDisplay0);
    auto *second = audio.Get<QLineEdit>(AudioFilterControl::AMergeExtAudioDisplay1);
    auto *third = audio.Get<QLineEdit>(AudioFilterControl::AMergeExtAudioDisplay2);
    EXPECT_EQ(first->text(), QStringLiteral("grade one.cube"));
    EXPECT_FALSE(ShowsMissingFile(*first));
    EXPECT_EQ(second->text(), QStringLiteral("grade two.cube"));
    EXPECT_TRUE(ShowsMissingFile(*second));
    EXPECT_EQ(third->text(), QString());
    EXPECT_FALSE(ShowsMissingFile(*third));
}

TEST_F(FilterEditorLoad, AMergeInputShowsTheStreamItsReferenceNames)
{
    const auto item = NewAudioFilterItem();
    const auto merge = AddFilter(*item, QStringLiteral("Audio Merge"), [](FilterObject &f) {
        // The stereo stream as another probe described it, under the row
        // number the 5.1 stream has now.
        f.AMerge0 = 1;
        f.AmergeStr0 = QStringLiteral("Stream #0:2(eng): Audio: aac, 48000 Hz, stereo");
        // A stream the source does not have.
        f.AMerge1 = 2;
        f.AmergeStr1 = QStringLiteral("Stream #0:4: Audio: ac3, 48000 Hz, 5.1(side)");
        f.AMerge2 = 0;
        f.AmergeStr2 = QStringLiteral("Disable");
        // From a record that keeps the row alone.
        f.Amerge3 = 1;
    });
    const FilterObject before = *merge;
    audio.Load(item, 0);
    EXPECT_EQ(ChangedFields(before, *merge), QStringList());
    auto input = [&](int n) { return audio.Get<QComboBox>(AudioFilterControl(int(AudioFilterControl::AMerge0) + n)); };
    EXPECT_EQ(input(0)->currentText(), QLatin1String(kStereoStream));
    EXPECT_EQ(input(1)->currentText(), merge->AmergeStr1);
    EXPECT_EQ(input(1)->currentIndex(), 3); // after "Disable" and the source's two streams
    EXPECT_EQ(input(1)->itemData(3, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(input(1)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_FALSE(input(1)->toolTip().isEmpty());
    EXPECT_TRUE(input(0)->toolTip().isEmpty());
    EXPECT_EQ(input(2)->currentIndex(), 0);
    EXPECT_EQ(input(3)->currentText(), QLatin1String(kSurroundStream));
    EXPECT_EQ(input(4)->currentIndex(), 0);
    // The chain refuses the stream the source lacks rather than merge another.
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    BuildAudioFilterChain(ctx);
    ASSERT_TRUE(ctx.Refused);
    EXPECT_TRUE(ctx.Refused->text.contains(QLatin1String("0:4"))) << ctx.Refused->text.toStdString();

    // The stream that is missing is this record's alone.
    AddFilter(*item, QStringLiteral("Audio Merge"));
    audio.Load(item, 1);
    EXPECT_EQ(input(1)->count(), 3);
    EXPECT_EQ(input(1)->currentIndex(), 0);
    EXPECT_TRUE(input(1)->toolTip().isEmpty());
    EXPECT_NE(input(1)->palette().color(QPalette::ButtonText), QColor(Qt::red));
}

TEST_F(FilterEditorLoad, APlaceTheItemDoesNotHaveLoadsNothing)
{
    const auto item = NewAudioFilterItem();
    AddFilter(*item, QStringLiteral("Adjust Volume"));
    const auto vignette = AddFilter(*item, QStringLiteral("Vignette"));
    CurrentFilterIndex = 0;
    ASSERT_TRUE(video.Load(item, 1));
    EXPECT_EQ(CurrentFilterIndex, 1);
    for (const int place : {-1, 2, 7}) {
        SCOPED_TRACE(place);
        const FilterObject before = *vignette;
        EXPECT_FALSE(video.Load(item, place));
        EXPECT_FALSE(LoadingControls);
        EXPECT_EQ(CurrentFilterIndex, 1);
        EXPECT_EQ(video.EditedFilter(), nullptr);
        EXPECT_EQ(ChangedFields(before, *vignette), QStringList());
    }
    // An item without filters: the audio window edits nothing.
    const auto bare = NewAudioFilterItem();
    audio.Load(bare, 3);
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(audio.EditedFilter(), nullptr);
}

namespace {

// A record value and what its control shows after the load: a slider's
// position, or a popup's or field's text.
struct ShownCase {
    const char *type;
    FilterSetter set;
    int control; // a FilterControl, or an AudioFilterControl for an audio type
    qint64 position = 0;
    const char *text = nullptr;
};

} // namespace

TEST_F(FilterEditorLoad, EachControlShowsItsFieldAsNearAsItCanAndTheRecordKeepsIt)
{
    using C = FilterControl;
    using A = AudioFilterControl;
    const ShownCase cases[] = {
        // Slider ends: the record keeps what lies beyond them.
        {"Cropping", [](FilterObject &f) { f.CropModeThreshold = 150; }, int(C::AutoCropThreshold), 100},
        {"Cropping", [](FilterObject &f) { f.CropModeReset = 300; }, int(C::AutoCropReset), 255},
        {"Cropping", [](FilterObject &f) { f.CropModeReset = -5; }, int(C::AutoCropReset), 0},
        {"Kernel Deinterlacing", [](FilterObject &f) { f.Kerndeintthres = 300; }, int(C::Kerndeintthres), 255},
        {"Overlay", [](FilterObject &f) { f.watermarkTransparency = 150; }, int(C::WatermarkTransparency), 100},
        // Centred fields stand on their sliders 100 up.
        {"Color Balance", [](FilterObject &f) { f.ColorBalanceRS = -100; }, int(C::ColorBalanceRS), 0},
        {"Color Balance", [](FilterObject &f) { f.ColorBalanceGM = 0; }, int(C::ColorBalanceGM), 100},
        {"Color Balance", [](FilterObject &f) { f.ColorBalanceBH = 150; }, int(C::ColorBalanceBH), 200},
        {"Smart Blur", [](FilterObject &f) { f.SmartblurLumaStrength = -100; }, int(C::SmartBlurLumaStrength), 0},
        {"Smart Blur", [](FilterObject &f) { f.SmartblurChromaRadius = 50; }, int(C::SmartBlurChromaRadius), 150},
        {"Adjust Volume", [](FilterObject &f) { f.Volume = -100; }, int(A::Volume), 0},
        {"Adjust Volume", [](FilterObject &f) { f.Volume = 150; }, int(A::Volume), 200},
        {"Audio Tempo", [](FilterObject &f) { f.Atempo = 350; }, int(A::ATempo), 300},
        // Numbers as their decimal text.
        {"Cropping", [](FilterObject &f) { f.CropLeft = 0; }, int(C::CropLeft), 0, "0"},
        {"Padding", [](FilterObject &f) { f.PadTop = 1280; }, int(C::PadTop), 0, "1280"},
        {"Zscale", [](FilterObject &f) { f.ZscaleHeight = -1; }, int(C::ZscaleHeight), 0, "-1"},
        {"Rotate", [](FilterObject &f) { f.RotateAngle = -90; }, int(C::RotateAngle), 0, "-90"},
        // Popups by their rows' numbers, and by their texts (letter case
        // ignored); a value none of the rows has is shown as it is.
        {"Cropping", [](FilterObject &f) { f.CropModulus = 16; }, int(C::CropModulus), 0, "16"},
        {"Cropping", [](FilterObject &f) { f.CropModulus = 3; }, int(C::CropModulus), 0, "3"},
        {"Pixel Format", [](FilterObject &f) { f.FormatPixelFormat = QStringLiteral("yuv420p"); },
         int(C::PixelFormat), 0, "YUV420p"},
        {"Render Timecode", [](FilterObject &f) { f.RenderTimecodeFontSize = QStringLiteral("24"); },
         int(C::RenderTimecodeFontSize), 0, "24"},
        {"Render Timecode", [](FilterObject &f) { f.RenderTimecodeFontSize = QStringLiteral("25"); },
         int(C::RenderTimecodeFontSize), 0, "25"},
        {"Overlay", [](FilterObject &f) { f.watermarkXOffset.clear(); }, int(C::WatermarkXOffset), 0, ""},
    };
    for (const ShownCase &c : cases) {
        SCOPED_TRACE(c.type);
        const auto item = NewAudioFilterItem();
        // Another record of the type first, so that nothing shown is left over.
        AddFilter(*item, QLatin1String(c.type));
        const auto filter = AddFilter(*item, QLatin1String(c.type), c.set);
        const FilterObject before = *filter;
        const bool inAudio = SameText(QLatin1String(FindFilterType(QLatin1String(c.type))->filterKind),
                                      QStringLiteral("Audio"));
        QWidget *control = nullptr;
        if (inAudio) {
            audio.Load(item, 0);
            audio.Load(item, 1);
            control = audio.Control(AudioFilterControl(c.control));
        } else {
            ASSERT_TRUE(video.Load(item, 0));
            ASSERT_TRUE(video.Load(item, 1));
            control = video.Control(FilterControl(c.control));
        }
        ASSERT_TRUE(control);
        if (c.text) {
            const auto *popup = qobject_cast<QComboBox *>(control);
            const auto *field = qobject_cast<QLineEdit *>(control);
            EXPECT_EQ(popup ? popup->currentText() : field->text(), QLatin1String(c.text));
        } else {
            EXPECT_EQ(qobject_cast<SliderHUDBase *>(control)->value(), c.position);
        }
        EXPECT_EQ(ChangedFields(before, *filter), QStringList());
    }
}

TEST_F(FilterEditorLoad, TheVideoPagesFollowTheItemsRecordsWhenTheyChange)
{
    const auto item = NewFilterItem();
    const auto vignette = AddFilter(*item, QStringLiteral("Vignette"), [](FilterObject &f) { f.VignetteAngle = 40; });
    CurrentFilterIndex = 0;
    ASSERT_TRUE(video.Load(item, 0));
    video.OpenPage(video.Page(), 220, QStringLiteral("Vignette"));
    auto *angle = video.Get<SliderHUDBase>(FilterControl::VignetteAngle);
    EXPECT_EQ(angle->value(), 40);

    // Changed in place by another window: shown again.
    vignette->VignetteAngle = 25;
    Notifier().NotifyRecordsChanged(item.get());
    EXPECT_EQ(angle->value(), 25);
    EXPECT_EQ(video.EditedFilter(), vignette.get());

    // Replaced by a record of the same type at the same place (settings
    // pasted): that one is shown and edited.
    auto pasted = CreateFilter(QStringLiteral("Vignette"));
    pasted->VignetteAngle = 60;
    item->EncodeFilterObjects = {pasted};
    Notifier().NotifyRecordsChanged(item.get());
    EXPECT_EQ(video.EditedFilter(), pasted.get());
    EXPECT_EQ(angle->value(), 60);
    EXPECT_TRUE(video.isVisible());

    // Removed: nothing is edited, and the page is put away.
    item->EncodeFilterObjects.clear();
    Notifier().NotifyRecordsChanged(item.get());
    EXPECT_EQ(video.EditedFilter(), nullptr);
    EXPECT_FALSE(video.isVisible());
    EXPECT_FALSE(LoadingControls);
}

// Two records of one type: the page of the second edits the second, also
// after both were replaced and freed (a preset applied, which moves the
// current filter place to the first record).
TEST_F(FilterEditorLoad, TheSecondRecordOfATypeStaysTheOneEdited)
{
    const auto item = NewFilterItem();
    AddFilter(*item, QStringLiteral("Scale"));
    AddFilter(*item, QStringLiteral("Scale"));
    ASSERT_TRUE(video.Load(item, 1));
    video.OpenPage(video.Page(), 300, QStringLiteral("Scale"));
    auto *width = video.Get<QLineEdit>(FilterControl::ScaleWidth);
    ASSERT_NE(width, nullptr);
    const auto type = [&](const QString &text) {
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, text);
    };
    type(QStringLiteral("1111"));
    EXPECT_EQ(item->EncodeFilterObjects.at(1)->ScaleWidth, 1111);
    EXPECT_NE(item->EncodeFilterObjects.at(0)->ScaleWidth, 1111);

    item->EncodeFilterObjects = {CreateFilter(QStringLiteral("Scale")), CreateFilter(QStringLiteral("Scale"))};
    CurrentFilterIndex = 0;
    Notifier().NotifyRecordsChanged(item.get());
    EXPECT_EQ(video.EditedFilter(), item->EncodeFilterObjects.at(1).get());
    type(QStringLiteral("2222"));
    EXPECT_EQ(item->EncodeFilterObjects.at(1)->ScaleWidth, 2222);
    EXPECT_NE(item->EncodeFilterObjects.at(0)->ScaleWidth, 2222);
}
