// A refused data file is moved aside under a name that says why, never onto
// a file set aside before; one that cannot be moved stays and is written
// over by no one.
#include "settings_files/SettingsFileIO.h"

#include "SettingsTestState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(KeepFileAside, TheNameSaysWhyAndNoEarlierFileIsReplaced)
{
    TempHome home;
    const QString path = home.path() + S("/data.dat");
    struct Case {
        SetAsideReason why;
        const char *name;
    } cases[] = {
        {SetAsideReason::TooLarge, "data.dat.too-large"},
        {SetAsideReason::Damaged, "data.dat.damaged"},
        {SetAsideReason::Unreadable, "data.dat.unreadable"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString first = home.path() + u'/' + QLatin1String(c.name);
        for (const QByteArray &bytes : {QByteArray("one"), QByteArray("two"), QByteArray("three")}) {
            ASSERT_TRUE(WriteBytes(path, bytes));
            const QString aside = KeepFileAside(path, c.why);
            const QString expected = bytes == "one" ? first : bytes == "two" ? first + S("-2") : first + S("-3");
            EXPECT_EQ(aside, expected);
            EXPECT_EQ(ReadBytes(aside), bytes);
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        EXPECT_EQ(ReadBytes(first), QByteArray("one"));
        EXPECT_EQ(ReadBytes(first + S("-2")), QByteArray("two"));
        EXPECT_FALSE(IsHeldUnread(path));
    }

    // A link under the next name, even one that leads nowhere, is a name taken.
    ASSERT_TRUE(QFile::link(home.path() + S("/nowhere"), path + S(".damaged-4")));
    ASSERT_TRUE(WriteBytes(path, "four"));
    EXPECT_EQ(KeepFileAside(path, SetAsideReason::Damaged), path + S(".damaged-5"));
    EXPECT_FALSE(QFileInfo::exists(home.path() + S("/nowhere")));
    EXPECT_EQ(ReadBytes(path + S(".damaged-5")), QByteArray("four"));

    // A folder in the file's place goes aside whole.
    ASSERT_TRUE(QDir().mkpath(path + S("/inner")));
    EXPECT_EQ(KeepFileAside(path, SetAsideReason::Unreadable), path + S(".unreadable-4"));
    EXPECT_TRUE(QFileInfo(path + S(".unreadable-4/inner")).isDir());

    EXPECT_EQ(KeptAsideSentence(path + S(".damaged")),
              S("It was kept as \"%1\".").arg(QDir::toNativeSeparators(path + S(".damaged"))));
}

TEST(KeepFileAside, AFileThatCannotBeMovedIsHeldAndNotWritten)
{
    TempHome home;
    const QString path = home.path() + S("/data.dat");
    for (int n = 1; n <= 1000; ++n)
        ASSERT_TRUE(WriteBytes(n == 1 ? path + S(".damaged") : path + S(".damaged-%1").arg(n), "taken"));
    ASSERT_TRUE(WriteBytes(path, "the user's"));
    const QString other = home.path() + S("/other.dat");
    EXPECT_FALSE(IsHeldUnread(path));

    EXPECT_TRUE(KeepFileAside(path, SetAsideReason::Damaged).isEmpty());
    EXPECT_TRUE(IsHeldUnread(path));
    EXPECT_TRUE(IsHeldUnread(home.path() + S("/./data.dat")));
    EXPECT_FALSE(IsHeldUnread(other));
    EXPECT_TRUE(KeptAsideSentence(QString()).contains(S("could not be moved aside")));
    QString error;
    EXPECT_FALSE(WriteSettingsFile(path, S("new text"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadBytes(path), QByteArray("the user's"));
    EXPECT_EQ(ReadBytes(path + S(".damaged-1000")), QByteArray("taken"));
    // Another file is written as ever.
    EXPECT_TRUE(WriteSettingsFile(other, S("new text"), &error));
}

} // namespace
