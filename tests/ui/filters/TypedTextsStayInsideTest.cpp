// Texts typed into the filter pages (the draw-text text and positions, the
// timecode's start), stored in a record by a preset (the delogo rectangle,
// the overlay offsets), or typed into the metadata page reach ffmpeg as what
// they are: the real ffmpeg parses the line the builders make, and its own
// report of the graph shows one filter with exactly its options; a value of
// the wrong form (a timecode, a whole number) refuses the job instead; a
// metadata text comes back whole from the output file.
#include "FilterWindowTestSupport.h"

#include "model/MetadataObject.h"
#include "platform/CommandLine.h"
#include "support/MediaFixtures.h"
#include "ui/editors/MetadataPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

struct ParsedFilter
{
    QString name;
    QMap<QString, QString> options;
};

// The filters of the line's graph in the order ffmpeg made them, with the
// options it set on each (its debug report).
QList<ParsedFilter> ParsedFilters(const QString &log)
{
    static const QRegularExpression setting(
        QStringLiteral("^\\[Parsed_([a-z0-9]+)_(\\d+) @ [^\\]]+\\] Setting '([^']+)' to value '(.*)'$"));
    QList<ParsedFilter> filters;
    QString current;
    for (const QString &line : log.split(u'\n')) {
        const QRegularExpressionMatch m = setting.match(line.trimmed());
        if (!m.hasMatch())
            continue;
        const QString instance = m.captured(1) + u'_' + m.captured(2);
        if (instance != current) {
            current = instance;
            filters << ParsedFilter {m.captured(1), {}};
        }
        filters.last().options.insert(m.captured(3), m.captured(4));
    }
    return filters;
}

class TypedTextsStayInside : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";
        clip = MediaFixtures::instance().mp4();
        ASSERT_FALSE(clip.isEmpty()) << MediaFixtures::instance().lastError().toStdString();
        item = NewFilterItem(clip);
        item->VideoResolution = QStringLiteral("320x240");
    }
    void TearDown() override { ResetProcessState(); }

    // ffmpeg's parse of the item's video chain on the clip; *ran tells
    // whether the run succeeded.
    QList<ParsedFilter> Parse(bool *ran)
    {
        const QStringList chain = SplitCommandLine(VideoChainOf());
        QString log;
        *ran = MediaFixtures::instance().runFFmpeg(
            QStringList {"-hide_banner", "-loglevel", "debug", "-i", clip} + chain +
                QStringList {"-frames:v", "1", "-f", "null", "-"},
            &log);
        return ParsedFilters(log);
    }
    void Type(FilterControl id, const QString &text)
    {
        auto *field = window.Get<QLineEdit>(id);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    QString clip;
    std::shared_ptr<batchObject> item;
    WindowFilters window;
};

TEST_F(TypedTextsStayInside, TheDrawTextTextAndPositions)
{
    const auto filter = AddFilter(*item, QStringLiteral("Draw Text"));
    ASSERT_TRUE(window.Load(item, 0));
    const QString text = QStringLiteral("Holiday: it's 50% off, [really]; a\\b \"quoted\" -y /tmp/x.mp4");
    Type(FilterControl::DrawTextText, text);
    Type(FilterControl::DrawTextPosX, QStringLiteral("max(10,20)"));
    ASSERT_EQ(filter->DrawTextText, text);
    bool ran = false;
    const QList<ParsedFilter> filters = Parse(&ran);
    EXPECT_TRUE(ran);
    ASSERT_EQ(filters.size(), 1) << VideoChainOf().toStdString();
    EXPECT_EQ(filters[0].name, QStringLiteral("drawtext"));
    // drawtext's own expansion still sees its escapes of "\" and "%".
    QString expanded = text;
    expanded.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%"));
    EXPECT_EQ(filters[0].options.value(QStringLiteral("text")), expanded);
    EXPECT_EQ(filters[0].options.value(QStringLiteral("x")), QStringLiteral("max(10,20)"));
    EXPECT_EQ(filters[0].options.keys(),
        (QStringList {
            "font", "fontcolor", "fontsize", "shadowcolor", "shadowx", "shadowy", "text", "x", "y"}));
}

TEST_F(TypedTextsStayInside, TheTimecodeStart)
{
    AddFilter(
        *item, QStringLiteral("Render Timecode"), [](FilterObject &f) { f.RenderTimecodeCustom = true; });
    ASSERT_TRUE(window.Load(item, 0));
    // A timecode reaches drawtext whole ...
    Type(FilterControl::RenderTimeCodeStart, QStringLiteral("01:02:03:04"));
    bool ran = false;
    const QList<ParsedFilter> filters = Parse(&ran);
    EXPECT_TRUE(ran);
    ASSERT_EQ(filters.size(), 1) << VideoChainOf().toStdString();
    EXPECT_EQ(filters[0].name, QStringLiteral("drawtext"));
    EXPECT_EQ(filters[0].options.value(QStringLiteral("timecode")), QStringLiteral("01:02:03:04"));
    EXPECT_FALSE(filters[0].options.contains(QStringLiteral("text")));
    // ... and a start that is no timecode refuses the job, naming the field.
    for (const char *typed : {"10:00:00:00',hflip,'x", "00:00:01:00:text=owned", "09:00:00;00 [x]"}) {
        Type(FilterControl::RenderTimeCodeStart, QLatin1String(typed));
        EXPECT_TRUE(VideoChainRefusal().contains(QStringLiteral("start timecode"))) << typed;
    }
}

TEST_F(TypedTextsStayInside, TheDelogoRectangle)
{
    // The page takes whole numbers only ...
    const auto filter = AddFilter(*item, QStringLiteral("Delogo"));
    ASSERT_TRUE(window.Load(item, 0));
    Type(FilterControl::DelogoLeft, QStringLiteral("12,hflip"));
    EXPECT_EQ(filter->DelogoLeft, QStringLiteral("12"));
    Type(FilterControl::DelogoTop, QStringLiteral("20"));
    bool ran = false;
    QList<ParsedFilter> filters = Parse(&ran);
    EXPECT_TRUE(ran);
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters[0].options.value(QStringLiteral("x")), QStringLiteral("12"));
    EXPECT_TRUE(VideoChainRefusal().isEmpty());

    // ... and a preset's values that are no whole numbers refuse the job.
    const struct {
        QString FilterObject::*field;
        const char *value;
    } hostile[] = {{&FilterObject::DelogoLeft, "5,hflip"},
                   {&FilterObject::DelogoTop, "6:show=1"},
                   {&FilterObject::DelogoWidth, "50'x"},
                   {&FilterObject::DelogoHeight, "40 ;crop=1:1"}};
    for (const auto &h : hostile) {
        const QString kept = filter.get()->*h.field;
        filter.get()->*h.field = QLatin1String(h.value);
        EXPECT_FALSE(VideoChainRefusal().isEmpty()) << h.value;
        filter.get()->*h.field = kept;
    }
}

TEST_F(TypedTextsStayInside, ATimestampExpressionAndTheOverlayOffsets)
{
    // An expression with commas between its arguments is one expression.
    AddFilter(*item, QStringLiteral("Set PTS"));
    ASSERT_TRUE(window.Load(item, 0));
    auto *expression = window.Get<QComboBox>(FilterControl::SetPTSValue);
    expression->lineEdit()->clear();
    QTest::keyClicks(expression->lineEdit(), QStringLiteral("if(gte(N,2),PTS,PTS)"));
    bool ran = false;
    QList<ParsedFilter> filters = Parse(&ran);
    EXPECT_TRUE(ran);
    ASSERT_EQ(filters.size(), 1) << VideoChainOf().toStdString();
    EXPECT_EQ(filters[0].options.value(QStringLiteral("expr")), QStringLiteral("if(gte(N,2),PTS,PTS)"));

    // A preset's offsets that are no whole numbers refuse the job; whole
    // ones stay the overlay's two options.
    item->EncodeFilterObjects.clear();
    const QString logo = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/logo.png");
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-f", "lavfi", "-i", "color=c=red:size=40x20", "-frames:v", "1", "-y", logo}));
    const auto overlay = AddFilter(*item, QStringLiteral("Overlay"), [&](FilterObject &f) {
        f.WatermarkFile = logo;
        f.watermarkXOffset = QStringLiteral("10:enable=0");
        f.watermarkYOffset = QStringLiteral("5'[x];hflip");
    });
    EXPECT_FALSE(VideoChainRefusal().isEmpty());
    overlay->watermarkXOffset = QStringLiteral("10");
    overlay->watermarkYOffset = QStringLiteral("5");
    EXPECT_TRUE(VideoChainRefusal().isEmpty());
    filters = Parse(&ran);
    QStringList names;
    for (const ParsedFilter &filter : filters)
        names << filter.name;
    EXPECT_EQ(names, (QStringList {"scale", "movie", "overlay"})) << VideoChainOf().toStdString();
    ASSERT_EQ(filters.size(), 3);
    EXPECT_EQ(filters[2].options.keys(), (QStringList {"x", "y"}));
}

TEST_F(TypedTextsStayInside, TheMetadataTags)
{
    auto record = std::make_shared<MetadataObject>();
    item->EncodeMetadataObjects << record;
    window.LoadMetadata(item);
    const QString title = QStringLiteral("Trip \"one\" -y /tmp/evil.mp4; it's 50% -map 0");
    auto *field =
        qobject_cast<QLineEdit *>(window.Metadata().Control(QStringLiteral("Convert_MetadataTitle")));
    ASSERT_TRUE(field);
    field->setFocus();
    QTest::keyClicks(field, title);
    ASSERT_EQ(record->Title, title);

    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(0, AssemblyRequest());
    const QString output = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/tagged.mkv");
    const QStringList args = QStringList {"-hide_banner", "-i", clip} +
        SplitCommandLine(BuildMetadataArguments(ctx)) + QStringList {"-c", "copy", "-y", output};
    QString log;
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(args, &log)) << log.toStdString();
    const QString probe = MediaFixtures::instance().probe(output);
    EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("format"), QStringLiteral("TAG:title")), title);
}

} // namespace
