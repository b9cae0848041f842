#pragma once
// For its lifetime the program's preset menu is answered by a function of
// the test's: the action it returns is the user's choice (null dismisses the
// menu). The handler before comes back when it goes.

#include "ui/main/presetmenu/PresetMenu.h"

#include <QAction>
#include <QMenu>

#include <functional>
#include <utility>

class PresetMenuAnswer final : public PresetMenuHandler
{
public:
    using Answer = std::function<QAction *(QMenu &menu, QPoint at)>;

    explicit PresetMenuAnswer(Answer answer = {})
        : m_answer(std::move(answer))
        , m_previous(SetPresetMenuHandler(this))
    {
    }
    ~PresetMenuAnswer() override { SetPresetMenuHandler(m_previous); }
    PresetMenuAnswer(const PresetMenuAnswer &) = delete;
    PresetMenuAnswer &operator=(const PresetMenuAnswer &) = delete;

    void Set(Answer answer) { m_answer = std::move(answer); }
    QAction *PopUp(QMenu &menu, QPoint at) override { return m_answer ? m_answer(menu, at) : nullptr; }

private:
    Answer m_answer;
    PresetMenuHandler *m_previous;
};
