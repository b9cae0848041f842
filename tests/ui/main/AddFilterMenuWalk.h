#pragma once
// A scripted user for the pop-up menus of the main window: walks the menu
// that is about to open with the keyboard, as a person does.

#include <QApplication>
#include <QMenu>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// What the scripted user saw of the menu.
struct MenuVisit {
    bool opened = false;
    QPoint at;
};

// Walks the open menu along the path as a user does with the keyboard (the
// entry highlighted, Right to open a submenu, Return to choose); an empty
// path dismisses the menu with Escape. whenOpen (when given) runs once the
// last entry of the path is highlighted, before it is chosen.
inline void ChooseWhenOpen(const QStringList &path, MenuVisit &visit, std::function<void()> whenOpen = {})
{
    QTimer::singleShot(0, [path, &visit, whenOpen] {
        if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr; },
                             5000)) {
            ADD_FAILURE() << "no menu opened";
            return;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        visit.opened = true;
        visit.at = menu->pos();
        if (path.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i < path.size(); ++i) {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *step = nullptr;
            for (QAction *action : menu->actions())
                if (action->text() == path.at(i))
                    step = action;
            if (!step) {
                ADD_FAILURE() << "no entry " << path.at(i).toStdString();
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            menu->setActiveAction(step);
            if (i + 1 < path.size()) {
                QTest::keyClick(menu, Qt::Key_Right);
                if (!QTest::qWaitFor([step] { return QApplication::activePopupWidget() == step->menu(); }, 5000)) {
                    ADD_FAILURE() << "the submenu " << path.at(i).toStdString() << " did not open";
                    QTest::keyClick(menu, Qt::Key_Escape);
                    return;
                }
            } else {
                if (whenOpen)
                    whenOpen();
                QTest::keyClick(menu, Qt::Key_Return);
            }
        }
    });
}

