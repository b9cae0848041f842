/*
 * Passes notifications to a replaceable sender and turns a refused one into the Failed signal. The
 * sender is a setting of the whole program, shared by all notification centres; while none is
 * installed, a system tray sender created on first use does the work.
 */
#include "ui/controls/WinUserNotificationCenter.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>

namespace {

// Shows the notification as the system tray's message; the tray icon lives as
// long as the program, so that the desktop can deliver clicks on it.
class TraySender : public UserNotificationSender
{
public:
    // The second argument, the application identity, is not used by the tray. Returning false here
    // happens before an icon is created.
    bool Show(const QString &appName, const QString &, const UserNotification &n) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
            return false;
        // The icon belongs to qApp, while this sender is a static object that can outlive it;
        // QPointer turns null when the icon is deleted.
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(qApp);
            m_tray->setToolTip(appName);
        }
        const QIcon icon(n.Image);
        m_tray->setIcon(icon.isNull() ? QApplication::windowIcon() : icon);
        // The icon has to be visible before showMessage, since a hidden tray icon shows no
        // message.
        m_tray->show();
        m_tray->showMessage(n.Title, n.Body, icon);
        return true;
    }

    // Hides the tray icon itself, whichever notification is passed; the next Show brings it back.
    void Hide(const UserNotification &) override
    {
        if (m_tray)
            m_tray->hide();
    }

private:
    QPointer<QSystemTrayIcon> m_tray;
};

TraySender &defaultSender()
{
    static TraySender sender;
    return sender;
}

UserNotificationSender *currentSender = nullptr;

UserNotificationSender &activeSender()
{
    return currentSender ? *currentSender : defaultSender();
}

} // namespace

UserNotificationSender *SetUserNotificationSender(UserNotificationSender *s)
{
    // The result is nullptr if the default sender was active, so passing it back later restores
    // the earlier state in either case.
    UserNotificationSender *previous = currentSender;
    currentSender = s;
    return previous;
}

WinUserNotificationCenter::WinUserNotificationCenter(const QString &appName, const QString &aumi,
                                                     QObject *parent)
    : QObject(parent), m_appName(appName), m_aumi(aumi)
{
    connect(this, &WinUserNotificationCenter::Activated, this,
            &WinUserNotificationCenter::onActivated);
    connect(this, &WinUserNotificationCenter::Dismissed, this,
            &WinUserNotificationCenter::onDismissed);
    connect(this, &WinUserNotificationCenter::Failed, this,
            &WinUserNotificationCenter::onFailed);
}

WinUserNotificationCenter::~WinUserNotificationCenter() = default;

QString WinUserNotificationCenter::configureAUMI(const QString &company, const QString &name,
                                                 const QString &surName,
                                                 const QString &versionInfo)
{
    // "A", "B", "" and "1.0" give "A.B.1.0", without a double dot for the empty part.
    QStringList parts;
    for (const QString &p : {company, name, surName, versionInfo})
        if (!p.isEmpty())
            parts << p;
    return parts.join(u'.');
}

void WinUserNotificationCenter::ShowNotification(const UserNotification &notification)
{
    if (!activeSender().Show(m_appName, m_aumi, notification))
        emit Failed(0);
}

void WinUserNotificationCenter::HideNotification(const UserNotification &notification)
{
    // Goes to the sender installed now, which need not be the one that showed the notification.
    activeSender().Hide(notification);
}
