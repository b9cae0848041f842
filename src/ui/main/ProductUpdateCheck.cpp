/*
 * Fetches the text that names the newest version, judges it against the running one and turns the
 * outcome into a notice or a message. Start stores whether the check is quiet, refuses an empty or
 * unusable address and otherwise hands the request to m_http. The Finished signal brings the
 * answer to PageReceived, which reports a failed request itself and passes any other answer
 * through ReadVersionPage and UpdateNoticeFor. Those two are free functions that use none of the
 * object's state.
 */
#include "ui/main/ProductUpdateCheck.h"

#include "model/TextRules.h"
#include "model/VersionCompare.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "platform/SystemActions.h"
#include "ui/main/UpdateAddress.h"
#include "ui/prefs/WindowUpdate.h"

#include <QRegularExpression>
#include <QUrl>

QString ProductUpdateAddress()
{
    // Trimming makes an address of blanks alone count as empty, which Start takes as the check
    // being off.
    return QString::fromUtf8(kBuiltUpdateAddress).trimmed();
}

VersionPage ReadVersionPage(int httpStatus, const QByteArray &page, const QString &running)
{
    VersionPage result;
    // The result starts as Unreadable, so each early return below reports that without setting
    // anything.
    if (httpStatus != 200)
        return result;
    const QString text = QString::fromUtf8(page);
    const QString openMark = QStringLiteral("<version>");
    const int p = text.indexOf(openMark, 0, Qt::CaseInsensitive);
    if (p < 0)
        return result;
    const int from = p + int(openMark.size());
    // Searched from behind the opening mark, so a closing mark ahead of it is not matched. With
    // the 9-character opening mark at position 0 and "1.10.2" after it, from is 9, q is 15 and the
    // 6 characters between them are the version.
    const int q = text.indexOf(QStringLiteral("</>"), from);
    if (q < 0)
        return result;
    const QString version = text.mid(from, q - from).trimmed();
    // Each field has one to six digits: "2" and "1.10.2" pass, while "1..2", "1.2b" and an empty
    // text fail.
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,6}(\\.\\d{1,6})*$"));
    if (!dotted.match(version).hasMatch())
        return result;
    result.onlineVersion = version;
    // A running version above the online one also counts as UpToDate; only a negative comparison
    // gives Newer.
    result.result = CompareVersions(running, version) < 0 ? VersionPage::Result::Newer
                                                           : VersionPage::Result::UpToDate;
    return result;
}

UpdateNotice UpdateNoticeFor(const VersionPage &page, bool quiet)
{
    // An empty line1 means nothing to show, so the quiet cases leave the notice untouched, while
    // Newer fills it whatever quiet says.
    UpdateNotice notice;
    switch (page.result) {
    case VersionPage::Result::Newer:
        notice.showDownloadButton = true;
        notice.line1 = QStringLiteral("A new version of Quorvane is available!");
        notice.line2 = QStringLiteral("Quorvane ") + page.onlineVersion
                       + QStringLiteral(" is now available -- you have version ") + ShortVersion;
        break;
    case VersionPage::Result::UpToDate:
        if (!quiet) {
            notice.line1 = QStringLiteral("You're up-to-date!");
            notice.line2 = QStringLiteral("Quorvane ") + ShortVersion
                           + QStringLiteral(" is currently the newest version available.");
        }
        break;
    case VersionPage::Result::Unreadable:
        if (!quiet) {
            notice.line1 = QStringLiteral("Could not check for updates.");
            notice.line2 = QStringLiteral("The update server did not answer with a version. Please try again later.");
        }
        break;
    }
    return notice;
}

ProductUpdateCheck::ProductUpdateCheck(QObject *parent)
    : QObject(parent)
    , m_http(new HttpGet(this))
    , m_address(ProductUpdateAddress())
{
    connect(m_http, &HttpGet::Finished, this, &ProductUpdateCheck::PageReceived);
}

bool ProductUpdateCheck::AddressUsable() const
{
    // Judged on each call, since SetAddress can replace the address between checks.
    return SafeFetchAddress(m_address);
}

bool ProductUpdateCheck::Pending() const
{
    return m_http->Pending();
}

void ProductUpdateCheck::Start(bool quiet)
{
    // Stored ahead of the request because PageReceived reads it when the answer comes: an asked
    // check started while a quiet one is pending gets its outcome shown.
    m_quiet = quiet;
    // Tested before AddressUsable so that a check switched off gets its own message. Both refusals
    // also cancel a request still pending from an earlier Start.
    if (m_address.isEmpty()) {
        m_http->Cancel();
        if (!quiet)
            ShowMessage(QStringLiteral("The update check is off."),
                        QStringLiteral("This copy of Quorvane was built without an address for the update check."));
        return;
    }
    if (!AddressUsable()) {
        m_http->Cancel();
        if (!quiet)
            ShowMessage(QStringLiteral("Could not check for updates."),
                        QStringLiteral("No secure address is set for the update check."));
        return;
    }
    m_http->Start(QUrl(m_address), m_deadlineMs, PageLimit);
}

void ProductUpdateCheck::PageReceived(const HttpAnswer &answer)
{
    // A request that reached no page says why (a quiet check only in the
    // log): the server's status, a limit, a refused redirect, no server.
    if (answer.failed) {
        const QString why = HttpReasonText(answer, m_deadlineMs);
        if (m_quiet)
            qInfo("Quorvane: the update check failed: %s", qPrintable(why));
        else if (answer.Offline())
            ShowMessage(QStringLiteral("No internet connection available."),
                        why + QStringLiteral(" Please make sure you have internet access."));
        else
            ShowMessage(QStringLiteral("Could not check for updates."),
                        why + QStringLiteral(" Please try again later."));
        return;
    }
    const UpdateNotice notice = UpdateNoticeFor(ReadVersionPage(answer.status, answer.body), m_quiet);
    if (notice.IsEmpty())
        return;
    // The notice, with the download page only where a newer version is
    // offered; the page opens only when its button is clicked.
    const QUrl site = QUrl(m_address).resolved(QUrl(QStringLiteral("/")));
    // Resolving "/" keeps the scheme and host of the checked address and drops its path. An empty
    // string is passed instead when no button is wanted or the address has no host.
    WindowUpdateInstance().ShowNotice(notice.line1, notice.line2,
                                      notice.showDownloadButton && !site.host().isEmpty() ? site.toString()
                                                                                          : QString());
}
