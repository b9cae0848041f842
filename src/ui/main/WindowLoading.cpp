/*
 * Builds and paints a fixed-size splash window and hands out one shared instance of it. The
 * constructor places the labels at absolute positions over a backdrop that paintEvent draws with
 * fixed coordinates, so a change of size means revising both.
 */
#include "ui/main/WindowLoading.h"

#include "ui/main/ProductUpdateCheck.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace {

// A pointSize of 0 keeps the default font, as the version line does. The parent owns the returned
// label.
QLabel *MakeLabel(QWidget *parent, const QString &text, int x, int y, int w, int h, int pointSize,
                  const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    QFont font = label->font();
    if (pointSize > 0) {
        font.setFamilies({QStringLiteral("Segoe UI Light"), QStringLiteral("DejaVu Sans")});
        font.setWeight(QFont::Light);
        font.setPointSize(pointSize);
    }
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

WindowLoading::WindowLoading()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // Closing deletes the window, so it must live on the heap, and pointers to it must not be kept
    // past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Please wait..    Initialising Quorvane"));
    setFixedSize(639, 353);
    Label1 = MakeLabel(this, QStringLiteral("Version"), 486, 324, 146, 20, 0, QColor(0, 0, 0));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = MakeLabel(this, QStringLiteral("Quorvane"), 343, 98, 279, 79, 44, QColor(0x00, 0x80, 0xFF));
    Label3 = MakeLabel(this, QStringLiteral("Initializing .."), 344, 176, 140, 30, 20, QColor(0x00, 0x80, 0xFF));
    // Replaces the placeholder text, so it can only run once Label1 exists.
    Label1_Open();
}

void WindowLoading::Label1_Open()
{
    Label1->setText(QStringLiteral("Version ") + ShortVersion + QStringLiteral(" (64bit)"));
}

void WindowLoading::paintEvent(QPaintEvent *)
{
    // The backdrop: a light band with a ring of blocks on its left.
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, QColor(0xE4, 0xEE, 0xF8));
    p.fillRect(rect(), gradient);
    for (int i = 0; i < 8; ++i) {
        // Grid cells of a 3 by 3 square, clockwise from the top left with the centre left out.
        // Steps of 62 with blocks of 58 leave gaps of 4 pixels: cell (2, 1) is drawn at x = 60 +
        // 124 = 184, y = 80 + 62 = 142.
        static const QPoint cells[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
        p.fillRect(60 + cells[i].x() * 62, 80 + cells[i].y() * 62, 58, 58,
                   i == 0 ? QColor(0x00, 0x80, 0xFF) : QColor(0xD0, 0xDF, 0xEE));
    }
}

WindowLoading *WindowLoadingInstance()
{
    // QPointer turns null when the window is deleted, so a call after that makes a new one instead
    // of returning a dangling pointer.
    static QPointer<WindowLoading> window;
    if (!window)
        window = new WindowLoading;
    return window;
}
