/*
 * Resolves each guide link to the address its button opens: GuideLinkAddress starts from the
 * table's shipped address, lets the ini file replace it, and passes the result through one https
 * check.
 */
#include "settings_files/FFmpegGuideLinks.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

struct LinkRow {
    GuideLink link;
    const char *key;
    const char *shipped;
};

const LinkRow Links[] = {
    {GuideLink::Download1, "Download1", "https://ffmpeg.org/download.html"},
    {GuideLink::Download2, "Download2", ""},
    {GuideLink::Download3, "Download3", ""},
    {GuideLink::Download4, "Download4", ""},
    {GuideLink::Scripts1, "Scripts1", "https://trac.ffmpeg.org/wiki/CompilationGuide"},
    {GuideLink::Scripts2, "Scripts2", ""},
};

const LinkRow &RowOf(GuideLink link)
{
    for (const LinkRow &row : Links)
        if (row.link == link)
            return row;
    // Reached only by a value without a row, so the returned reference is never dangling.
    return Links[0];
}

bool PlainHttps(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()
           && url.userInfo().isEmpty();
}

} // namespace

QString GuideLinkKey(GuideLink link)
{
    return QLatin1String(RowOf(link).key);
}

QString GuideLinkAddress(GuideLink link)
{
    const LinkRow &row = RowOf(link);
    const QString file = QDir(ApplicationDataFolder()).filePath(QStringLiteral("FFmpegLinks.ini"));
    QString address = QLatin1String(row.shipped);
    if (QFileInfo::exists(file)) {
        QSettings settings(file, QSettings::IniFormat);
        const QString key = QStringLiteral("Links/") + QLatin1String(row.key);
        // A key that is present wins even when blank, which empties a shipped address.
        if (settings.status() == QSettings::NoError && settings.contains(key))
            address = settings.value(key).toString().trimmed();
    }
    // A refused address becomes empty; the shipped one does not come back.
    return address.isEmpty() || PlainHttps(address) ? address : QString();
}
