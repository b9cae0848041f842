#pragma once
// For its lifetime the system actions are recorded, not done: the web
// pages opened and the files that would be revealed are listed; files are
// neither revealed nor opened and the system is never shut down.

#include "platform/SystemActions.h"

#include <QString>
#include <QStringList>

class OpenedUrls final : public SystemActionHandler
{
public:
    OpenedUrls() : m_previous(SetSystemActionHandler(this)) {}
    ~OpenedUrls() override { SetSystemActionHandler(m_previous); }
    bool RevealFile(const QString &path) override
    {
        revealed << path;
        return true;
    }
    void OpenFile(const QString &) override {}
    void OpenUrl(const QString &url) override { urls << url; }
    void ShutDown() override {}
    QStringList urls;
    QStringList revealed;

private:
    SystemActionHandler *m_previous;
};
