#pragma once
// For its lifetime the system actions are recorded, not done: the web
// pages opened are listed; files are neither revealed nor opened and the
// system is never shut down.

#include "platform/SystemActions.h"

#include <QString>
#include <QStringList>

class OpenedUrls final : public SystemActionHandler
{
public:
    OpenedUrls() : m_previous(SetSystemActionHandler(this)) {}
    ~OpenedUrls() override { SetSystemActionHandler(m_previous); }
    bool RevealFile(const QString &) override { return true; }
    void OpenFile(const QString &) override {}
    void OpenUrl(const QString &url) override { urls << url; }
    void ShutDown() override {}
    QStringList urls;

private:
    SystemActionHandler *m_previous;
};
