#pragma once
// Reading the product's version file and comparing it with the running
// version. The file is a text whose first "<version>" is followed by the
// newest version as dotted numbers and the closing mark "</>".

#include <QByteArray>
#include <QString>

// The running version.
inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 1;
inline constexpr int BugVersion = 1;
inline const QString ShortVersion = QStringLiteral("1.1.1");

// The address the version file is fetched from (HTTPS): the preference
// PrefUpdateURL; an empty value switches the check off.
QString ProductUpdateAddress();

// 100 a + 10 b + c for the dotted fields a.b.c (fields after the third are
// ignored; a missing field, or one without a leading number, counts 0).
int VersionNumber(const QString &version);
// The running version as such a number (111 for 1.1.1).
int RunningVersionNumber();

struct VersionPage {
    enum class Result { Newer, UpToDate, Unreadable };
    Result result = Result::Unreadable;
    QString onlineVersion; // the version text of the file; empty when unreadable
};

// Judges an answer of the server. Only a page with status 200 whose first
// "<version>" is followed by dotted numbers and "</>" is read; anything else
// (an error page, a captive portal, a truncated answer) is Unreadable and is
// never taken for "up to date".
VersionPage ReadVersionPage(int httpStatus, const QByteArray &page, int runningNumber = RunningVersionNumber());

// The two lines of the notice for a result of an asked or quiet check;
// empty lines when nothing is to be shown (a quiet check finding no newer
// version, or failing).
struct UpdateNotice {
    QString line1;
    QString line2;
    bool showDownloadButton = false;
    bool IsEmpty() const { return line1.isEmpty(); }
};
UpdateNotice UpdateNoticeFor(const VersionPage &page, bool quiet);
