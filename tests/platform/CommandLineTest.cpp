#include "platform/CommandLine.h"
#include "support/MediaFixtures.h"

#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char *line;
    QStringList args;
};

TEST(CommandLine, SplitsByTheQuotingRules)
{
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {" -i  a.mp4\t-y ", {"-i", "a.mp4", "-y"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("a """ b")", {"a \" b"}},
        {R"(x""y)", {"xy"}},
        {R"("")", {""}},
        {R"("""")", {"\""}},
        {R"(a """ b)", {"a", "\"", "b"}},
        {R"(C:\dir\ "x y\" \\)", {R"(C:\dir\)", R"(x y\)", R"(\\)"}},
        {R"( -vf "drawtext=text='a\:b':x=2" -af pan=1c|c0=c1)",
         {"-vf", R"(drawtext=text='a\:b':x=2)", "-af", "pan=1c|c0=c1"}},
        {R"(-metadata title="it's """quoted"""")", {"-metadata", "title=it's \"quoted\""}},
        {"\"unclosed group", {"unclosed group"}},
    };
    for (const SplitCase &c : cases)
        EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.line)), c.args) << c.line;
}

// An empty quoted argument keeps its place wherever it stands: alone, first,
// between two others, last, several in a row, after a quoted one, ended by a
// tab or by the end of the line. Dropping it would give its option the next
// argument ("-vf" "out.mp4").
TEST(CommandLine, EmptyQuotedArgumentsKeepTheirPlace)
{
    const SplitCase cases[] = {
        {R"("")", {""}},
        {R"(  ""  )", {""}},
        {R"("" -y)", {"", "-y"}},
        {R"(-vf "" out.mp4)", {"-vf", "", "out.mp4"}},
        {R"(-i a.mp4 -metadata "")", {"-i", "a.mp4", "-metadata", ""}},
        {R"("" "" "")", {"", "", ""}},
        {"-a \"\"\t-b", {"-a", "", "-b"}},
        {R"("a b" "" c)", {"a b", "", "c"}},
        {R"(x "" """")", {"x", "", "\""}},
        {R"(x""y "")", {"xy", ""}},
        {R"("""""" z)", {"\"\"", "z"}},
    };
    for (const SplitCase &c : cases) {
        EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.line)), c.args) << c.line;
        EXPECT_EQ(SplitPipedCommandLine(QString::fromUtf8(c.line), "player").first, c.args) << c.line;
    }
    // What a builder quotes comes back as one argument in its place, the empty text too.
    for (const QString &text : {QString(), QStringLiteral(" "), QStringLiteral("\"")})
        for (const QString &form : {QuotePath(text), ShellPath(text)})
            EXPECT_EQ(SplitCommandLine(" -vf " + form + " out.mp4"), QStringList({"-vf", text, "out.mp4"}))
                << qPrintable(form);
}

// The rules are those of QProcess::splitCommand, except that an empty quoted
// argument is kept (Qt's drops it); compare on many random lines made of the
// characters that matter.
TEST(CommandLine, AgreesWithQtSplitCommand)
{
    const QString alphabet = QStringLiteral("a \"\"\\|\t\u00e9'");
    QRandomGenerator random(20240601);
    for (int n = 0; n < 20000; ++n) {
        QString line;
        const int length = random.bounded(24);
        for (int i = 0; i < length; ++i)
            line += alphabet.at(random.bounded(int(alphabet.size())));
        QStringList ours = SplitCommandLine(line);
        ours.removeAll(QString());
        ASSERT_EQ(ours, QProcess::splitCommand(line)) << qPrintable(line);
    }
}

TEST(CommandLine, QuotePathAndShellPathForms)
{
    EXPECT_EQ(QuotePath("/a/b c.mp4"), "\"/a/b c.mp4\"");
    EXPECT_EQ(QuotePath(R"(/a/"x".mp4)"), R"("/a/"""x""".mp4")");
    EXPECT_EQ(ShellPath("/a/plain-name.mp4"), "/a/plain-name.mp4");
    EXPECT_EQ(ShellPath(R"(/a/it's$&;\x)"), R"(/a/it's$&;\x)");
    EXPECT_EQ(ShellPath("/a/b c.mp4"), "\"/a/b c.mp4\"");
    EXPECT_EQ(ShellPath("/a/b\tc"), "\"/a/b\tc\"");
    EXPECT_EQ(ShellPath(QStringLiteral("/a/b\u00a0c")), QStringLiteral("\"/a/b\u00a0c\""));
    EXPECT_EQ(ShellPath(R"(/a/"x")"), R"("/a/"""x"""")");
    // A bare bar would cut the line into two programs.
    EXPECT_EQ(ShellPath("/a/b|c"), "\"/a/b|c\"");
    EXPECT_EQ(ShellPath(""), "\"\"");
}

QStringList HostileNames()
{
    QStringList names = {
        "plain.mp4",
        "two  spaces .mp4",
        " leading and trailing ",
        R"(say "hi".mkv)",
        R"("starts with quote)",
        R"(ends with quote")",
        R"(two""quotes)",
        R"(three"""quotes)",
        R"(""""")",
        "it's a 'single' one",
        "$HOME and ${x} $(id)",
        "a & b && c",
        "semi;colon;",
        "pi|pe | bar|",
        R"(back\slash\)",
        R"(trailing backslash\)",
        R"(\\server\share)",
        "-leading-dash.mp4",
        "--",
        "tab\there\t",
        "new\nline",
        "percent %d %%",
        "star * ? [x] {a,b} ~ `cmd` !hist #hash",
        "<in >out 2>&1",
        QStringLiteral("unicode \u00fc\u00df\u00e9 \u65e5\u672c \U0001F600.mkv"),
        QStringLiteral("no-break\u00a0space"),
        R"(mix "it's" $x & y; z | w \ "")",
    };
    names += MediaFixtures::hostileNames();
    // And random names from the same characters (anything but "/" and NUL).
    const QString alphabet = QStringLiteral("a -\"'\\$&;|\t\u00fc.");
    QRandomGenerator random(7);
    for (int n = 0; n < 3000; ++n) {
        QString name;
        const int length = 1 + random.bounded(16);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(int(alphabet.size())));
        names += name;
    }
    return names;
}

// Every name a file system allows comes back whole through the split, alone
// or in a full path, quoted or as a shell path, in a plain or a piped line.
TEST(CommandLine, HostileNamesComeBackWhole)
{
    for (const QString &name : HostileNames()) {
        for (const QString &path : {name, "/tmp/dir name/" + name}) {
            const QStringList expected = {"-i", path, "out"};
            for (const QString &form : {QuotePath(path), ShellPath(path)}) {
                const QString line = " -i " + form + " out";
                ASSERT_EQ(SplitCommandLine(line), expected) << qPrintable(line);
                const PipedCommand piped = SplitPipedCommandLine(line, path);
                ASSERT_FALSE(piped.piped) << qPrintable(line);
                ASSERT_EQ(piped.first, expected) << qPrintable(line);
                const PipedCommand two = SplitPipedCommandLine(line + " | " + form + " -i pipe:0", path);
                ASSERT_TRUE(two.piped) << qPrintable(line);
                ASSERT_EQ(two.first, expected);
                ASSERT_EQ(two.second, QStringList({path, "-i", "pipe:0"}));
            }
        }
    }
}

struct PipeCase {
    const char *line;
    const char *player;
    bool piped;
    QStringList first;
    QStringList second;
};

// Only the player the caller names follows the pipe; any other bar, quoted
// or not, is an ordinary character of the arguments of one program.
TEST(CommandLine, PipesOnlyIntoTheNamedPlayerAtTheLastUnquotedBar)
{
    const PipeCase cases[] = {
        {R"( -i "/v/in clip.mp4" -f nut pipe:1 | "/usr/bin/ff play" -top 0 -i pipe:0 -window_title "Preview")",
         "/usr/bin/ff play",
         true,
         {"-i", "/v/in clip.mp4", "-f", "nut", "pipe:1"},
         {"/usr/bin/ff play", "-top", "0", "-i", "pipe:0", "-window_title", "Preview"}},
        // The same line with no player named, or another one.
        {R"( -f nut pipe:1 | "/usr/bin/ff play" -i pipe:0)", "", false,
         {"-f", "nut", "pipe:1", "|", "/usr/bin/ff play", "-i", "pipe:0"}, {}},
        {R"( -f nut pipe:1 | "/usr/bin/ff play" -i pipe:0)", "/usr/bin/ffplay", false,
         {"-f", "nut", "pipe:1", "|", "/usr/bin/ff play", "-i", "pipe:0"}, {}},
        {R"( -filter:a:0 "pan=1c|c0=c1" -y "o.mkv")", "o.mkv", false, {"-filter:a:0", "pan=1c|c0=c1", "-y", "o.mkv"}, {}},
        {R"( -i "concat:"/a.ts"|"/b.ts"")", "/b.ts", false, {"-i", "concat:/a.ts|/b.ts"}, {}},
        // Custom options that pipe into a shell before the program's own
        // pipe: the shell's words stay arguments of ffmpeg.
        {R"( -y x | sh -c "id > out" -f nut pipe:1 | ffplay -i pipe:0)", "ffplay", true,
         {"-y", "x", "|", "sh", "-c", "id > out", "-f", "nut", "pipe:1"}, {"ffplay", "-i", "pipe:0"}},
        {R"( -y x | sh -c "id > out" -f nut pipe:1)", "ffplay", false,
         {"-y", "x", "|", "sh", "-c", "id > out", "-f", "nut", "pipe:1"}, {}},
        {"a|b", "b", true, {"a"}, {"b"}},
        {"a|b", "", false, {"a|b"}, {}},
        {R"("x y"|z)", "z", true, {"x y"}, {"z"}},
        {"a |", "a", false, {"a", "|"}, {}},
        {"a | b | c", "c", true, {"a", "|", "b"}, {"c"}},
        {"a | b | c", "b", false, {"a", "|", "b", "|", "c"}, {}},
    };
    for (const PipeCase &c : cases) {
        const PipedCommand command = SplitPipedCommandLine(QString::fromUtf8(c.line), QString::fromUtf8(c.player));
        EXPECT_EQ(command.piped, c.piped) << c.line;
        EXPECT_EQ(command.first, c.first) << c.line;
        EXPECT_EQ(command.second, c.second) << c.line;
        // Unless it pipes, the line splits as any other.
        if (!c.piped) {
            EXPECT_EQ(command.first, SplitCommandLine(QString::fromUtf8(c.line))) << c.line;
        }
    }
}

} // namespace

// A line is balanced when a word added after a blank stands alone: no open
// group swallows it. Checked on fixed lines and on many random ones.
TEST(CommandLine, QuotesBalancedFollowsTheSplit)
{
    const struct {
        const char *line;
        bool balanced;
    } cases[] = {
        {"", true},
        {R"( -i "a b.mp4" -y "c.mp4")", true},
        {R"( -i "a b.mp4)", false},
        {R"(")", false},
        {R"("")", true},
        {R"(""")", true},  // one literal quote
        {R"("""")", false}, // a literal quote, then an open group
        {R"(-metadata title="it's """quoted"""")", true},
        {R"(-metadata title="it's """quoted""")", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuotesBalanced(QString::fromUtf8(c.line)), c.balanced) << c.line;

    const QString alphabet = QStringLiteral("a \"\"\"\\");
    QRandomGenerator random(20261228);
    for (int n = 0; n < 20000; ++n) {
        QString line;
        const int length = random.bounded(16);
        for (int i = 0; i < length; ++i)
            line += alphabet.at(random.bounded(int(alphabet.size())));
        const QStringList args = SplitCommandLine(line + QStringLiteral(" zz"));
        ASSERT_EQ(QuotesBalanced(line), !args.isEmpty() && args.last() == QStringLiteral("zz")) << qPrintable(line);
    }
}
