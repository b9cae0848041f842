/*
 * Builds the modal guide from static tables and runs it until one of its ways out ends exec. Rows
 * describes the controls, Actions ties three main buttons to methods, and LinkButtons pairs six
 * more buttons with a link that the constructor shows or hides by its address.
 * ShowInstallFFmpegGuide records the caller first, then ShowModal blocks and returns whether the
 * dialog ended as Accepted. This class itself ends it with Rejected, so an accepted end has to
 * come from the setup code it calls, the add window or FinishFFmpegSetup. After ShowModal the
 * window is released and must not be used again.
 */
#include "tools/ffmpeg/WindowInstallFFmpeg.h"

#include "platform/Dialogs.h"
#include "platform/SystemActions.h"
#include "probe/FFmpegRegistration.h"
#include "tools/ffmpeg/FFmpegSetupFinish.h"
#include "tools/ffmpeg/WindowAddFFmpeg.h"
#include "ui/controls/Appearance.h"
#include "tools/ffmpeg/FFmpegWindowParts.h"
#include "ui/controls/ControlTable.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

using W = WindowInstallFFmpeg;
using C = InstallFFmpegControl;
using Row = ControlRow<>;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Label = ControlKind::Label;
constexpr auto Custom = ControlKind::Custom;

// The coordinates in Rows are laid out for this size, and both the fixed window size and the
// DesignLayout take it, so a change here means going over the rows as well.
constexpr QSize DesignSize(506, 604);

// The guide's emblem: a rounded tile with a play mark and a turning arrow.
class GuideLogo final : public QWidget
{
public:
    // Mouse events pass through the picture to what lies beneath it, so it takes no clicks from
    // the dialog.
    explicit GuideLogo(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        // The 4 pixel inset turns the 80 by 80 control into a 72 by 72 tile and keeps its
        // antialiased edge inside the widget.
        const QRectF tile = QRectF(rect()).adjusted(4, 4, -4, -4);
        QLinearGradient fill(tile.topLeft(), tile.bottomRight());
        fill.setColorAt(0, QColor(70, 170, 90));
        fill.setColorAt(1, QColor(20, 110, 60));
        g.setPen(Qt::NoPen);
        g.setBrush(fill);
        g.drawRoundedRect(tile, 16, 16);
        QPainterPath play;
        const QPointF c = tile.center();
        // The points are taken from the tile's centre: in an 80 by 80 widget that is (40, 40),
        // giving the corners (28, 24), (58, 40) and (28, 56). The pen is still NoPen here, so the
        // triangle is a plain white fill.
        play.moveTo(c + QPointF(-12, -16));
        play.lineTo(c + QPointF(18, 0));
        play.lineTo(c + QPointF(-12, 16));
        play.closeSubpath();
        g.setBrush(Qt::white);
        g.drawPath(play);
        g.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock, hence
        // the factors of 16. The arc starts at 200 degrees and spans 130, ending at 330, so it
        // runs along the lower side of the tile.
        g.drawArc(tile.adjusted(10, 10, -10, -10), 200 * 16, 130 * 16);
    }
};

// A program file: a page with a folded corner and a cog.
class GuideFileIcon final : public QWidget
{
public:
    explicit GuideFileIcon(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        // Fixed coordinates made for the 64 by 60 control in Rows: the page covers x 14 to 48 and
        // y 2 to 46. They do not follow the widget's size, so a smaller control would cut the
        // drawing off.
        const QRectF page(14, 2, 34, 44);
        QPainterPath outline;
        outline.moveTo(page.topLeft());
        // The outline skips the top right corner by 10 pixels on each side; the two lines drawn
        // after the path are the creases of the fold and meet at (38, 12).
        outline.lineTo(page.right() - 10, page.top());
        outline.lineTo(page.right(), page.top() + 10);
        outline.lineTo(page.bottomRight());
        outline.lineTo(page.bottomLeft());
        outline.closeSubpath();
        g.setPen(QPen(QColor(90, 90, 90), 1.5));
        g.setBrush(QColor(245, 245, 245));
        g.drawPath(outline);
        g.drawLine(QPointF(page.right() - 10, page.top()), QPointF(page.right() - 10, page.top() + 10));
        g.drawLine(QPointF(page.right() - 10, page.top() + 10), QPointF(page.right(), page.top() + 10));
        const QPointF c(page.center().x(), page.center().y() + 4);
        g.setPen(QPen(QColor(30, 120, 60), 3));
        // Eight teeth, 45 degrees apart, run from radius 7 to 10 around (31, 28). For i = 2 the
        // angle is 90 degrees and the tooth goes from (31, 35) to (31, 38), downwards because y
        // grows that way. The ring drawn afterwards has radius 6 and a 2.5 wide pen, so it reaches
        // 7.25 and joins the teeth.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265 / 4;
            g.drawLine(c + QPointF(7 * std::cos(a), 7 * std::sin(a)), c + QPointF(10 * std::cos(a), 10 * std::sin(a)));
        }
        g.setPen(QPen(QColor(30, 120, 60), 2.5));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(c, 6, 6);
    }
};

// Rows with an assign entry fill the window's public pointer of that name; the others are fetched
// from the table by id or by text name, so a renamed label must also be renamed in the
// constructor. The title and both pictures share the middle x = 253 of the 506 wide design: the
// title starts at -11 and is 528 wide, -11 + 264 = 253. Each group box stands before the controls
// lying on it, which matters because Qt stacks later siblings above earlier ones.
const Row Rows[] = {
    {.name = "Canvas1", .kind = Custom, .at = {213, 8, 80, 80}, .make = &MakeControl<GuideLogo>},
    {.name = "Label1", .kind = Label, .at = {-11, 92, 528, 20}, .caption = "Installing an FFmpeg File."},
    {.name = "GroupBox1", .kind = Custom, .at = {19, 113, 469, 269}, .make = &MakeControl<QGroupBox>},
    {.name = "Label2", .kind = Label, .at = {29, 129, 454, 50},
     .caption = "\u2022 To extend the functionality of Quorvane so that you can also edit/convert media "
                "files, you need an FFmpeg file."},
    {.name = "Label4", .kind = Label, .at = {29, 235, 451, 36},
     .caption = "\u2022 You can compile FFmpeg yourself. There are several tutorials or scripts available "
                "online."},
    {.name = "Canvas2", .kind = Custom, .at = {221, 174, 64, 60}, .make = &MakeControl<GuideFileIcon>},
    {.name = "Label5", .kind = Label, .at = {29, 306, 454, 36},
     .caption = "\u2022 You can also download ready Static compiled versions from different places."},
    {.name = C::PushButton7, .kind = Button, .at = {49, 345, 80, 23}, .caption = "Download"},
    {.name = C::PushButton8, .kind = Button, .at = {141, 345, 80, 23}, .caption = "Download"},
    {.name = C::PushButton9, .kind = Button, .at = {233, 345, 80, 23}, .caption = "Download"},
    {.name = C::PushButton5, .kind = Button, .at = {49, 272, 80, 23}, .caption = "Scripts"},
    {.name = C::PushButton16, .kind = Button, .at = {325, 345, 80, 23}, .caption = "Download"},
    {.name = C::PushButton6, .kind = Button, .at = {141, 272, 80, 23}, .caption = "Scripts"},
    {.name = "GroupBox2", .kind = Custom, .at = {19, 381, 469, 217}, .make = &MakeControl<QGroupBox>},
    {.name = C::PushButton1, .kind = Button, .at = {39, 401, 429, 35},
     .caption = "Add Static FFmpeg File (Recommended)", .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton4, .kind = Button, .at = {39, 555, 429, 35}, .caption = "Cancel",
     .assign = &AssignControl<&W::PushButton4>},
    {.name = C::PushButton10, .kind = Button, .at = {39, 440, 429, 35}, .caption = "Use the system's FFmpeg",
     .assign = &AssignControl<&W::PushButton10>},
    {.name = C::SystemFFmpegLabel, .kind = Label, .at = {44, 480, 419, 70},
     .assign = &AssignControl<&W::SystemFFmpegLabel>},
};

// The link buttons are absent here because they share OpenLink, which needs an argument; the
// constructor connects them one by one.
const ButtonAction<W, C> Actions[] = {
    {C::PushButton1, &W::PushButton1_Action},
    {C::PushButton4, &W::PushButton4_Action},
    {C::PushButton10, &W::PushButton10_Action},
};

// The link buttons in the order they stand, with what each of them opens.
const struct {
    // The text in what serves both as the caption and as the key under which links of a kind are
    // counted. The order of the rows decides the numbers, and it follows the buttons from left to
    // right (x = 49, 141, 233, 325 for the downloads).
    C id;
    GuideLink link;
    const char *what;
} LinkButtons[] = {
    {C::PushButton7, GuideLink::Download1, "Download"}, {C::PushButton8, GuideLink::Download2, "Download"},
    {C::PushButton9, GuideLink::Download3, "Download"}, {C::PushButton16, GuideLink::Download4, "Download"},
    {C::PushButton5, GuideLink::Scripts1, "Scripts"},   {C::PushButton6, GuideLink::Scripts2, "Scripts"},
};

} // namespace

// The switch has no default, so a compiler that checks enum switches can report an id added
// without a name. A value outside the enum gives an empty string.
QString ControlIdName(InstallFFmpegControl control)
{
    switch (control) {
    case C::PushButton1: return QStringLiteral("PushButton1");
    case C::PushButton4: return QStringLiteral("PushButton4");
    case C::PushButton10: return QStringLiteral("PushButton10");
    case C::PushButton5: return QStringLiteral("PushButton5");
    case C::PushButton6: return QStringLiteral("PushButton6");
    case C::PushButton7: return QStringLiteral("PushButton7");
    case C::PushButton8: return QStringLiteral("PushButton8");
    case C::PushButton9: return QStringLiteral("PushButton9");
    case C::PushButton16: return QStringLiteral("PushButton16");
    case C::SystemFFmpegLabel: return QStringLiteral("SystemFFmpegLabel");
    }
    return {};
}

// The order matters: Create fills PushButton1 and SystemFFmpegLabel, which are null until then, so
// the connections, the default button and the texts have to come after it.
WindowInstallFFmpeg::WindowInstallFFmpeg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(DesignSize);
    auto *layout = new DesignLayout(this, DesignSize);
    auto table = std::make_unique<ControlTable<>>(this, layout, this);
    table->Create(Rows);
    m_table = std::move(table);
    ConnectButtonActions<W, C>(*m_table, this, Actions);
    PushButton1->setDefault(true);
    // Only the links that have an address are offered; a kind offered once
    // reads "Download", several are numbered as they stand ("Download 1",
    // "Download 2"), each with its address in the tooltip.
    QHash<QString, int> offered;
    // The counting needs its own pass, since the caption of the first button already depends on
    // how many of its kind follow.
    for (const auto &row : LinkButtons)
        if (!GuideLinkAddress(row.link).isEmpty())
            ++offered[QLatin1String(row.what)];
    QHash<QString, int> numbered;
    for (const auto &row : LinkButtons) {
        auto *button = m_table->Get<QPushButton>(row.id);
        // Push buttons in a dialog are auto-default from the start, so a focused link button would
        // otherwise become the default in place of PushButton1.
        button->setAutoDefault(false);
        const QString address = GuideLinkAddress(row.link);
        const QString what = QLatin1String(row.what);
        button->setVisible(!address.isEmpty());
        button->setToolTip(address);
        // With addresses for Download1 and Download3 alone, PushButton7 reads "Download 1" and
        // PushButton9 "Download 2": the numbers count the offered links, not the places. A missing
        // key in numbered starts at 0, so the first increment gives 1.
        if (!address.isEmpty())
            button->setText(offered.value(what) > 1 ? QStringLiteral("%1 %2").arg(what).arg(++numbered[what]) : what);
        // The lambda keeps its own copy of the link and looks the address up again at the click.
        // With this as the context object the connection ends with the dialog.
        const GuideLink link = row.link;
        connect(button, &QPushButton::clicked, this, [this, link] { OpenLink(link); });
    }
    auto *title = m_table->Get<QLabel>(QStringLiteral("Label1"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    for (const char *name : {"Label2", "Label4", "Label5"}) {
        auto *label = m_table->Get<QLabel>(QLatin1String(name));
        QFont light = label->font();
        // The label's former family stays in the list as the fallback where Helvetica Neue is not
        // installed.
        light.setFamilies({QStringLiteral("Helvetica Neue"), light.family()});
        light.setWeight(QFont::Light);
        label->setFont(light);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    SystemFFmpegLabel->setWordWrap(true);
    SystemFFmpegLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label is written once, while the window is built. PushButton10_Action searches again, so
    // it does not depend on what this text says.
    const QString system = FindSystemFFmpeg();
    SystemFFmpegLabel->setText(system.isEmpty()
                                   ? SystemFFmpegInstallAdvice()
                                   : QStringLiteral("The FFmpeg of the system: %1").arg(QDir::toNativeSeparators(system)));
    // primaryScreen is null when there is no screen, and the window then keeps its default place.
    // setFixedSize has already given rect() its final size, with the centre (252, 301): on an
    // available area of 1920 by 1040 at the origin the window moves to (959 - 252, 519 - 301) =
    // (707, 218).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ApplyOpenBackground(*this);
}

// Defined here because destroying m_table needs the complete ControlTableBase, which the header
// just forward-declares.
WindowInstallFFmpeg::~WindowInstallFFmpeg() = default;

// Returns the button even while it is hidden, and null for a link without a row in LinkButtons.
QPushButton *WindowInstallFFmpeg::LinkButton(GuideLink link) const
{
    for (const auto &row : LinkButtons)
        if (row.link == link)
            return m_table->Get<QPushButton>(row.id);
    return nullptr;
}

bool WindowInstallFFmpeg::ShowModal()
{
    // exec runs its own event loop and returns once the dialog is done. The result is kept in a
    // local, so nothing of the window is read after ReleaseWindow.
    const bool taken = exec() == QDialog::Accepted;
    ReleaseWindow(this);
    return taken;
}

// Leaves the guide open itself; whether it closes depends on what comes of the add window.
void WindowInstallFFmpeg::PushButton1_Action()
{
    WindowAddFFmpegInstance().SelectFFmpeg();
}

void WindowInstallFFmpeg::PushButton4_Action()
{
    // Ends exec, so ShowModal returns false.
    done(QDialog::Rejected);
}

void WindowInstallFFmpeg::PushButton10_Action()
{
    const QString system = FindSystemFFmpeg();
    // Without a system build the advice is shown and the guide stays open, so the user can install
    // one and press the button again.
    if (system.isEmpty()) {
        ShowMessage(QStringLiteral("No FFmpeg of the system was found."), SystemFFmpegInstallAdvice());
        return;
    }
    const FFmpegRegistrationResult result = RegisterFFmpegExecutable({system, false, {}, CapabilityTimeoutMs});
    // The message is independent of the outcome: it is shown whenever there is one, before the end
    // is looked at, so a successful registration can carry a message too.
    if (!result.message.isEmpty())
        ShowMessage(result.message, result.explanation);
    // A refused build leaves the guide open for another choice.
    if (result.end == FFmpegRegistrationEnd::Registered)
        FinishFFmpegSetup(result);
}

// The address is tested again because this method is public and can be called for a link whose
// button is hidden.
void WindowInstallFFmpeg::OpenLink(GuideLink link)
{
    const QString address = GuideLinkAddress(link);
    if (!address.isEmpty())
        OpenUrl(address);
}

void WindowInstallFFmpeg::keyPressEvent(QKeyEvent *event)
{
    // Keys that DefaultButtonKeys does not take go on to QDialog, which keeps Escape working as a
    // way to reject the dialog.
    if (!DefaultButtonKeys(event, this, &W::PushButton1_Action))
        QDialog::keyPressEvent(event);
}

WindowInstallFFmpeg &WindowInstallFFmpegInstance()
{
    return WindowInstanceOf<WindowInstallFFmpeg>();
}

// Returns a pointer, unlike the accessor above, so test it for null before use.
WindowInstallFFmpeg *ExistingWindowInstallFFmpeg()
{
    return OpenWindowOf<WindowInstallFFmpeg>();
}

bool ShowInstallFFmpegGuide(int caller)
{
    // Must be set before ShowModal, which does not return until the guide has closed; set
    // afterwards it would come too late for setup code that runs while the guide is open.
    FFmpegSetupCaller = caller;
    return WindowInstallFFmpegInstance().ShowModal();
}
