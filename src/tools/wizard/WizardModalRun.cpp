#include "tools/wizard/WizardModalRun.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace {

// Ends the loop when the window hides (or goes).
class HideWatcher final : public QObject
{
public:
    HideWatcher(QWidget &window, QEventLoop &loop)
        : m_loop(loop)
    {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

void ModalRun(QWidget &window)
{
    QPointer<QWidget> guard(&window);
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(window, loop);
    window.show();
    window.raise();
    window.activateWindow();
    if (guard && guard->isVisible())
        loop.exec();
}

WizardWindowHandler *&Handler()
{
    static WizardWindowHandler *handler = nullptr;
    return handler;
}

} // namespace

WizardWindowHandler *SetWizardWindowHandler(WizardWindowHandler *handler)
{
    WizardWindowHandler *previous = Handler();
    Handler() = handler;
    return previous;
}

void RunWizardWindow(QWidget &window)
{
    if (WizardWindowHandler *handler = Handler())
        handler->Run(window);
    else
        ModalRun(window);
}
