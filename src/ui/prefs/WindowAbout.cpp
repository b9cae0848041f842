/*
 * Builds the About window with its fixed set of labels and opens the disclaimer window from the
 * underlined one. One shared pointer tracks the window: WindowAboutInstance creates it on demand,
 * while ExistingWindowAbout only looks. The link is a plain label, so its clicks are caught by an
 * event filter that the constructor installs.
 */
#include "ui/prefs/WindowAbout.h"

#include "model/ProductVersion.h"
#include "ui/controls/DesignLayout.h"
#include "ui/prefs/WindowDiscl.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QSysInfo>

namespace {

// Returned by reference so that WindowAboutInstance can store a new window in it. QPointer turns
// null when the window is destroyed, so no dangling pointer is handed out afterwards.
QPointer<WindowAbout> &TheWindow()
{
    static QPointer<WindowAbout> window;
    return window;
}

QLabel *MakeLabel(QWidget *window, DesignLayout *layout, const char *name, const QString &text, QRect design,
                  int pixelSize, bool bold = false)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // A pixelSize of 0 keeps the label's default size, since a font cannot be set to zero pixels;
    // the link label relies on this.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    layout->add(label, design);
    return label;
}

} // namespace

WindowAbout::WindowAbout(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(438, 221);
    auto *layout = new DesignLayout(this, QSize(438, 221));
    Label1 = MakeLabel(this, layout, "Label1", QStringLiteral("Quorvane"), QRect(8, 0, 422, 54), 34);
    Label3 = MakeLabel(this, layout, "Label3", VersionText(ShortVersion, QSysInfo::buildCpuArchitecture()),
                       QRect(8, 52, 422, 20), 13);
    Label6 = MakeLabel(this, layout, "Label6", QStringLiteral("Written by the Quorvane developers"),
                       QRect(8, 76, 422, 30), 16);
    Label4 = MakeLabel(this, layout, "Label4", QStringLiteral("FFmpeg is a trademark of its owner."),
                       QRect(8, 110, 422, 24), 11);
    Label7 = MakeLabel(this, layout, "Label7", QStringLiteral("Disclaimer"), QRect(88, 142, 259, 20), 0);
    // font() gives no write access to the label's own font, so a copy is changed and set back.
    QFont link = Label7->font();
    link.setUnderline(true);
    Label7->setFont(link);
    // The pointing hand over the link only, never for the whole program.
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->installEventFilter(this);
}

// Any architecture name containing "64" counts as 64 bit, so both "x86_64" and "arm64" turn
// version 1.2 into "Version 1.2 (64bit)". "i386" gives "(32bit)", and an empty name adds no
// suffix.
QString WindowAbout::VersionText(const QString &version, const QString &architecture)
{
    const QString bits = architecture.contains(QLatin1String("64")) ? QStringLiteral(" (64bit)")
                         : architecture.isEmpty()                    ? QString()
                                                                      : QStringLiteral(" (32bit)");
    return QStringLiteral("Version ") + version + bits;
}

bool WindowAbout::eventFilter(QObject *watched, QEvent *event)
{
    // The press is taken so that the release comes to the link.
    if (watched == Label7 && event->type() == QEvent::MouseButtonPress)
        return true;
    if (watched == Label7 && event->type() == QEvent::MouseButtonRelease) {
        // Showing alone may leave an already open disclaimer behind other windows, hence the raise
        // and the activation.
        WindowDiscl &disclaimer = WindowDisclInstance();
        disclaimer.show();
        disclaimer.raise();
        disclaimer.activateWindow();
        return true;
    }
    // Everything else goes to the base class, including other events of the link, so it still
    // paints and shows its cursor.
    return HidingWindow::eventFilter(watched, event);
}

WindowAbout &WindowAboutInstance()
{
    QPointer<WindowAbout> &window = TheWindow();
    // Also true after an earlier window was destroyed, in which case a new one is built.
    if (!window)
        window = new WindowAbout;
    return *window;
}

// Null while no window exists; unlike WindowAboutInstance this never creates one.
WindowAbout *ExistingWindowAbout()
{
    return TheWindow();
}
