// The copy routines of the option records: a copy is a new record equal to
// its source, field by field, and changing either leaves the other alone.

#include "ModelFieldCheck.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/RecordCopies.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace model_core_test;

namespace {

// The value a field of a copy of source must hold.
template <class R>
QString ExpectedCopyValue(const R &source, const FieldInfo<R> &f)
{
    if constexpr (std::is_same_v<R, AdvancedObject>) {
        static const QStringList colours{"EncodeOption_ColorPrimaries", "EncodeOption_ColorTransfert",
                                         "EncodeOption_ColorSpace", "EncodeOption_ColorRange",
                                         "EncodeOption_chromasamplelocation"};
        if (QLatin1String(f.name) == QLatin1String("EncodeOption_UnlVector"))
            return DescribeField(source, f).value; // carried like every other setting
        if (source.EncodeOption_ColorUseSource && colours.contains(QLatin1String(f.name)))
            return QStringLiteral("0");
    }
    return f.copied() ? DescribeField(source, f).value : DescribeField(R{}, f).value;
}

template <class R>
void ExpectCopyEqualAndIndependent(const char *record)
{
    SCOPED_TRACE(record);
    R source;
    SetEveryField(source);
    const std::shared_ptr<R> copy = CopyRecordOf(source);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy.get(), &source);
    for (const auto &f : R::Fields())
        EXPECT_EQ(DescribeField(*copy, f).value, ExpectedCopyValue(source, f)) << f.name;

    // A copy of a copy equals the first copy.
    const std::shared_ptr<R> second = CopyRecordOf(*copy);
    QStringList secondValues;
    for (const auto &f : R::Fields()) {
        EXPECT_EQ(DescribeField(*second, f).value, ExpectedCopyValue(*copy, f)) << f.name;
        secondValues << DescribeField(*second, f).value;
    }

    // Changing every field of one record leaves the others as they were.
    R before;
    SetEveryField(before);
    CopyFields(R{}, *copy);
    for (const auto &f : R::Fields())
        EXPECT_EQ(DescribeField(source, f).value, DescribeField(before, f).value) << f.name;
    CopyFields(R{}, source);
    int i = 0;
    for (const auto &f : R::Fields())
        EXPECT_EQ(DescribeField(*second, f).value, secondValues.at(i++)) << f.name;

    // A fresh record copies to a fresh record (non-zero defaults included).
    const std::shared_ptr<R> fresh = CopyRecordOf(R{});
    for (const auto &f : R::Fields())
        EXPECT_EQ(DescribeField(*fresh, f).value, DescribeField(R{}, f).value) << f.name;
}

} // namespace

TEST(RecordCopies, EveryRecordCopiesEqualAndIndependent)
{
    ExpectCopyEqualAndIndependent<AdvancedObject>("AdvancedObject");
    ExpectCopyEqualAndIndependent<AudioObject>("AudioObject");
    ExpectCopyEqualAndIndependent<FilterObject>("FilterObject");
    ExpectCopyEqualAndIndependent<GeneralObject>("GeneralObject");
    ExpectCopyEqualAndIndependent<MetadataObject>("MetadataObject");
    ExpectCopyEqualAndIndependent<SubtitleObject>("SubtitleObject");
    ExpectCopyEqualAndIndependent<VideoObject>("VideoObject");
}

TEST(RecordCopies, AdvancedColoursFollowTheUseSourceSwitch)
{
    struct Case {
        bool useSource;
        int primaries; // expected in the copy
    } cases[] = {{false, 5}, {true, 0}};
    for (const Case &c : cases) {
        AdvancedObject source;
        source.EncodeOption_ColorUseSource = c.useSource;
        source.EncodeOption_ColorPrimaries = 5;
        source.EncodeOption_UnlVector = true;
        const auto copy = CopyAdvancedObject(source);
        EXPECT_EQ(copy->EncodeOption_ColorUseSource, c.useSource);
        EXPECT_EQ(copy->EncodeOption_ColorPrimaries, c.primaries) << c.useSource;
        EXPECT_TRUE(copy->EncodeOption_UnlVector) << "the unlimited motion vector switch travels";
    }
}

// What the user set by hand stays set by hand in a copy (a pasted or
// duplicated item writes the same line as its source).
TEST(RecordCopies, AdvancedChoicesSetByHandTravel)
{
    AdvancedObject source;
    MarkChosen(source, &AdvancedObject::EncodeOption_265maxref);
    MarkChosen(source, &AdvancedObject::EncodeOption_GIFtransparencyDetection);
    const auto copy = CopyAdvancedObject(source);
    EXPECT_TRUE(IsChosen(*copy, &AdvancedObject::EncodeOption_265maxref));
    EXPECT_TRUE(IsChosen(*copy, &AdvancedObject::EncodeOption_GIFtransparencyDetection));
    EXPECT_FALSE(IsChosen(*copy, &AdvancedObject::EncodeOption_265ME));
    EXPECT_FALSE(IsChosen(*CopyAdvancedObject(AdvancedObject()), &AdvancedObject::EncodeOption_265maxref));
}

TEST(RecordCopies, TheWatermarkPictureTravelsWithTheFilter)
{
    FilterObject source;
    source.WatermarkOverlayPicture = QImage(4, 3, QImage::Format_RGB32);
    source.WatermarkFile = QStringLiteral("/logos/mark.png");
    const auto copy = CopyFilterObject(source);
    EXPECT_EQ(copy->WatermarkOverlayPicture.size(), QSize(4, 3));
    EXPECT_EQ(copy->WatermarkFile, source.WatermarkFile);
    copy->WatermarkOverlayPicture = QImage();
    EXPECT_FALSE(source.WatermarkOverlayPicture.isNull());
}

TEST(RecordCopies, ListCopiesAreNewRecordsInOrder)
{
    QList<std::shared_ptr<AudioObject>> from;
    for (const char *codec : {"AAC", "Opus"}) {
        from << std::make_shared<AudioObject>();
        from.last()->codec = QString::fromLatin1(codec);
    }
    from << nullptr;
    const auto copies = CopyRecordList(from);
    ASSERT_EQ(copies.size(), 2) << "an empty place is not copied";
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copies[i], from[i]);
        EXPECT_EQ(copies[i]->codec, from[i]->codec);
    }
}
