#pragma once
// Answers the wizard windows the program shows, for its lifetime, with the
// test's answer (none: the window is closed, as Skip does), so that no test
// waits in a modal loop; the handler in place before is installed again
// when it goes.

#include "tools/wizard/WizardModalRun.h"

#include <QWidget>

#include <functional>

class WizardAnswers final : public WizardWindowHandler
{
public:
    explicit WizardAnswers(std::function<void(QWidget &window)> answer = {})
        : m_answer(std::move(answer))
        , m_previous(SetWizardWindowHandler(this))
    {
    }
    ~WizardAnswers() override { SetWizardWindowHandler(m_previous); }
    WizardAnswers(const WizardAnswers &) = delete;
    WizardAnswers &operator=(const WizardAnswers &) = delete;

    void Run(QWidget &window) override
    {
        if (m_answer)
            m_answer(window);
        else
            window.close();
    }

private:
    std::function<void(QWidget &window)> m_answer;
    WizardWindowHandler *m_previous;
};
