#pragma once

#include <QObject>
#include <QString>

// One desktop notification: a picture, a title line and a body line.
struct UserNotification {
    QString Image; // path of the picture
    QString Title; // first line ("Finished Processing")
    QString Body;  // second line (the output file's name)
};

// What actually puts a notification on the desktop. Replaceable, so that tests
// install a recorder and nothing reaches the desktop.
class UserNotificationSender
{
public:
    virtual ~UserNotificationSender() = default;
    // Shows the notification; false when it cannot be shown.
    virtual bool Show(const QString &appName, const QString &aumi,
                      const UserNotification &notification) = 0;
    virtual void Hide(const UserNotification &notification) = 0;
};

// Installs a sender (not owned: it must stay alive while installed) and returns
// the one it replaces; nullptr installs the default sender (the system tray's
// message balloon, when the desktop offers a tray) again.
UserNotificationSender *SetUserNotificationSender(UserNotificationSender *sender);

// The notification centre through which the main window tells the user that a
// job has finished. Its events (activated, dismissed, failed) are received and
// deliberately ignored: the program acts on none of them, and a notification
// that cannot be shown changes nothing in the job's result.
class WinUserNotificationCenter : public QObject
{
    Q_OBJECT

public:
    WinUserNotificationCenter(const QString &appName, const QString &aumi,
                              QObject *parent = nullptr);
    ~WinUserNotificationCenter() override;

    // The application identity from its four parts, joined by dots
    // (empty parts left out).
    static QString configureAUMI(const QString &company, const QString &name,
                                 const QString &surName, const QString &versionInfo);

    QString appName() const { return m_appName; }
    QString aumi() const { return m_aumi; }

    // Shows the notification; on failure Failed is raised (and ignored).
    void ShowNotification(const UserNotification &notification);
    void HideNotification(const UserNotification &notification);

signals:
    void Activated();
    void Dismissed(int code);
    void Failed(int code);

private:
    void onActivated() {}
    void onDismissed(int) {}
    void onFailed(int) {}

    QString m_appName;
    QString m_aumi;
};
