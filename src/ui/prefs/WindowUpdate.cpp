/*
 * Creates the update notice on first request and fills it again for each later one.
 * WindowUpdateInstance builds the window through the guarded pointer that TheWindow holds, while
 * ExistingWindowUpdate reads that pointer without creating anything. ShowNotice stores the site
 * and both texts before it shows the window, and the button's click handler later reads the stored
 * site, opens it and hides the window.
 */
#include "ui/prefs/WindowUpdate.h"

#include "platform/SystemActions.h"
#include "ui/controls/DesignLayout.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<WindowUpdate> &TheWindow()
{
    // The guarded pointer becomes null when the window is deleted, so the next
    // WindowUpdateInstance call builds a new window instead of returning a dangling one.
    static QPointer<WindowUpdate> window;
    return window;
}

QLabel *MakeLine(QWidget *window, DesignLayout *layout, const char *name, int top, bool bold)
{
    auto *label = new QLabel(QStringLiteral("You have version "), window);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    layout->add(label, QRect(20, top, 527, 21));
    return label;
}

} // namespace

WindowUpdate::WindowUpdate(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowUpdate"));
    setWindowTitle(QStringLiteral("Software Update"));
    setFixedSize(584, 114);
    auto *layout = new DesignLayout(this, QSize(584, 114));
    UploadLabel1 = MakeLine(this, layout, "UploadLabel1", 8, true);
    UploadLabel2 = MakeLine(this, layout, "UploadLabel2", 34, false);
    PushButton2 = new QPushButton(QStringLiteral("Go to Download Site"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setAutoDefault(false);
    layout->add(PushButton2, QRect(371, 68, 193, 26), DesignLayout::Locks(DesignLayout::LockRight | DesignLayout::LockBottom));
    // The page opens only on a click of the button.
    connect(PushButton2, &QPushButton::clicked, this, [this] {
        if (!m_site.isEmpty())
            OpenUrl(m_site);
        hide();
    });
    // A light palette, with a lightness of 128 or more out of 255, gets a pure white background; a
    // dark theme keeps its own.
    if (palette().color(QPalette::Window).lightness() >= 128) {
        QPalette light = palette();
        light.setColor(QPalette::Window, Qt::white);
        setPalette(light);
        setAutoFillBackground(true);
    }
}

void WindowUpdate::ShowNotice(const QString &line1, const QString &line2, const QString &site)
{
    m_site = site;
    UploadLabel1->setText(line1);
    UploadLabel2->setText(line2);
    PushButton2->setVisible(!site.isEmpty());
    // A window without a parent centres itself on the active window: at 584 by 114 its corner goes
    // 292 left of and 57 above that centre. With no active window it is not moved.
    if (parentWidget() == nullptr) {
        if (QWidget *active = QApplication::activeWindow())
            move(active->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

WindowUpdate &WindowUpdateInstance()
{
    QPointer<WindowUpdate> &window = TheWindow();
    if (!window)
        window = new WindowUpdate;
    return *window;
}

WindowUpdate *ExistingWindowUpdate()
{
    return TheWindow();
}
