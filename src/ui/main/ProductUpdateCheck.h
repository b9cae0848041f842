#pragma once
// The update check: fetching the product's version file and comparing it
// with the running version. The file is a text whose first "<version>" is
// followed by the newest version as dotted numbers and the closing mark "</>".

#include "model/ProductVersion.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class HttpGet;
struct HttpAnswer;


// The address the version file is fetched from (HTTPS): the build setting
// QUORVANE_UPDATE_URL; empty (the default) switches the check off.
QString ProductUpdateAddress();

struct VersionPage {
    enum class Result { Newer, UpToDate, Unreadable };
    Result result = Result::Unreadable;
    QString onlineVersion; // the version text of the file; empty when unreadable
};

// Judges an answer of the server. Only a page with status 200 whose first
// "<version>" is followed by dotted numbers and "</>" is read; anything else
// (an error page, a captive portal, a truncated answer) is Unreadable and is
// never taken for "up to date". The versions compare field by field
// (model/VersionCompare).
VersionPage ReadVersionPage(int httpStatus, const QByteArray &page, const QString &running = ShortVersion);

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

// One update check at a time over HTTP: a newer request replaces the pending
// one. A notice is shown in the "Software Update" window (whose button alone
// opens the product's site); the failures of an asked check go to the dialog
// handler; a quiet check reports only a newer version.
class ProductUpdateCheck : public QObject
{
    Q_OBJECT

public:
    // The version page is small: a longer answer is ended at this cap and
    // the check fails, saying so.
    static constexpr qint64 PageLimit = 64 * 1024;
    // The deadline of the whole request.
    static constexpr int TimeoutMs = 10000;

    explicit ProductUpdateCheck(QObject *parent = nullptr);

    // The address checked (ProductUpdateAddress() at first).
    QString Address() const { return m_address; }
    void SetAddress(const QString &address) { m_address = address.trimmed(); }
    // The deadline of the next requests (TimeoutMs at first).
    void SetDeadline(int deadlineMs) { m_deadlineMs = deadlineMs; }
    // Only https, or plain http to this machine, is fetched: a notice over
    // plain http from elsewhere could be forged.
    bool AddressUsable() const;

    void Start(bool quiet);
    bool Pending() const;
    // What the answer means for the user (public for tests).
    void PageReceived(const HttpAnswer &answer);

private:
    HttpGet *m_http;
    QString m_address;
    int m_deadlineMs = TimeoutMs;
    bool m_quiet = true;
};
