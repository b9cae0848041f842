// The forms a typed filter value must have: a table of texts each form takes
// or refuses, and expressions that the check takes are taken by the real
// ffmpeg too (in setpts and in drawtext's position), escaped as the sections
// escape them.
#include "ArgumentsTestSupport.h"

#include "command/filters/FilterValues.h"
#include "platform/ShellRunner.h"
#include "support/MediaFixtures.h"

namespace {

using Form = FilterValueForm;

TEST(FilterValues, EachFormTakesItsTextsAndNothingElse)
{
    // Blanks at the ends are accepted, as " 7 " and "rgb24\n" show, but a line break inside a name
    // is not. The refused texts are mostly ones that would run on into another option, filter or
    // argument, such as "16:9:max=1", "5,volume=9" or "5 -y x". The empty text is refused by every
    // form here.
    const struct {
        Form form;
        std::vector<const char *> taken;
        std::vector<const char *> refused;
    } cases[] = {
        {Form::Integer, {"-1", "100", " 7 ", "+3"}, {"", "1.5", "1e3", "1|touch x", "1:x=1", "0x10", "-"}},
        {Form::Number, {"22", "-2.5", ".5", "3."}, {"", "1,2", "22px", "1 2", "$(id)", "\n"}},
        {Form::Ratio, {"16:9", "1.85", "4/3", "2.35 : 1"}, {"", "-1:1", "16:9:max=1", "a:b", "1::2", "1/"}},
        {Form::Seconds, {"0", "12.5", " 60"}, {"", "-5", "00:00:05", "5 -y x", "1e2"}},
        {Form::Timecode, {"09:57:00:00", "01:00:00;12", "00:00:01.5"}, {"", "9:57", "01:00:00:00:00", "1:00:00'x"}},
        {Form::Digits, {"23", "2332"}, {"", "-23", "23:start_frame=1", "2 3"}},
        {Form::Delay, {"250", "1.5s", "480S"}, {"", "-5", "1|2", "5ms", "5,volume=9"}},
        {Form::Name, {"yuv420p", "YUV422p10le", "gray16be", "rgb24\n"}, {"", "yuv420p,null", "a b", "x|y", "a\nb"}},
    };
    for (const auto &c : cases) {
        for (const char *text : c.taken)
            EXPECT_TRUE(HasFilterValueForm(QString::fromUtf8(text), c.form)) << int(c.form) << " " << text;
        for (const char *text : c.refused)
            EXPECT_FALSE(HasFilterValueForm(QString::fromUtf8(text), c.form)) << int(c.form) << " " << text;
    }
}

// Both expression tests read this list: each entry must pass the check and must also run in
// ffmpeg, so a new entry has to satisfy both.
const std::vector<const char *> TakenTimestamps = {
    "0.25*PTS", "PTS-STARTPTS", "N/(25*TB)", "if(gt(N,5),PTS,2*PTS)", "-PTS+2*PTS", "PTS*1e0",
    "st(0,2);PTS*ld(0)", " ( PTS ) / 2 ", "PTS^1", "1.5k*0+PTS", "PI*0+PTS"};

TEST(FilterValues, ExpressionsFollowTheGrammarAndTheFiltersNames)
{
    for (const char *text : TakenTimestamps)
        EXPECT_TRUE(IsFilterExpression(QString::fromUtf8(text), ExpressionNames::Timestamps)) << text;
    for (const char *text : {"(w-text_w)/2", "main_h-th-10", "max(0,h-20)", "mod(n,20)*5"})
        EXPECT_TRUE(IsFilterExpression(QString::fromUtf8(text), ExpressionNames::TextPosition)) << text;
    // A semicolon joins two expressions, as in "st(0,2);PTS*ld(0)" above, so "1;" is refused
    // because nothing follows it. "w" is well formed but is a name of the text position, not of
    // the timestamps.
    for (const char *text : {"", " ", ";", "1;", "PTS+", "(PTS", "PTS)", "gt(N)x", "f(PTS)", "PTS,1", "1:x=1",
                             "1':x='", "1\n-y x", "1-y/tmp/x", "`id`", "$(id)", "1|2", "1&&2", "w", "\"PTS\"",
                             "PTS[a]", "1,metadata=mode=print"})
        EXPECT_FALSE(IsFilterExpression(QString::fromUtf8(text), ExpressionNames::Timestamps)) << text;
    // Each filter's own names only.
    EXPECT_FALSE(IsFilterExpression(QStringLiteral("PTS"), ExpressionNames::TextPosition));
    EXPECT_FALSE(IsFilterExpression(QStringLiteral("text_w"), ExpressionNames::Timestamps));
}

TEST(FilterValues, ExpressionsTheCheckTakesRunInFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    for (const char *text : TakenTimestamps) {
        // The spaces go first, so " ( PTS ) / 2 " is run as "(PTS)/2". The escaping is needed
        // because a bare comma in "if(gt(N,5),PTS,2*PTS)" would end setpts in the graph, and a
        // bare semicolon would end the whole chain.
        const QString value = GraphEscaped(QString::fromUtf8(text).remove(u' '));
        // Five frames a second for 0.4 s make two small frames, and the null output writes no
        // file. The comma in the drawtext position is escaped by hand because that part does not
        // go through GraphEscaped.
        const ShellResult result = ShellRunner::Run(
            MediaFixtures::ffmpeg(),
            {"-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=32x32:rate=5:duration=0.4", "-vf",
             "setpts=" + value + ",drawtext=text=a:x=(w-text_w)/2:y=max(0\\,h-th-2)", "-f", "null", "-"},
            60000);
        EXPECT_EQ(result.exitCode, 0) << text << "\n" << result.output.toStdString();
    }
}

} // namespace
