/*
 * Measures a processed video against a reference file, then shows the pooled scores and a chart of
 * the values over the frames. One button starts and stops the run. While it lasts, a timer polls
 * the progress; the measurement's Ended signal then puts the controls back and draws whatever a
 * finished or stopped run holds. The chart is made again from the kept outcome on a resize,
 * because the number of frames behind one point depends on its width. Whether libvmaf is available
 * decides which features are offered, which are passed to the run and what the first score labels
 * say.
 */
#include "tools/quality/WindowVMAF.h"

#include "engine/QualitySampling.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QValueAxis>

QString ControlIdName(QualityControl control)
{
    // There is no default label, so a compiler that checks switches can report an enumerator left
    // out. A value outside the list gets the empty string after the switch.
    switch (control) {
    case QualityControl::PushButton1: return QStringLiteral("PushButton1");
    case QualityControl::PushButton2: return QStringLiteral("PushButton2");
    case QualityControl::TextFieldDistortedFile: return QStringLiteral("TextFieldDistortedFile");
    case QualityControl::TextFieldReferenceFile: return QStringLiteral("TextFieldReferenceFile");
    case QualityControl::CheckBoxVMAF: return QStringLiteral("CheckBoxVMAF");
    case QualityControl::CheckBoxPSNR: return QStringLiteral("CheckBoxPSNR");
    case QualityControl::CheckBoxSSIM: return QStringLiteral("CheckBoxSSIM");
    case QualityControl::CheckBoxCAMBI: return QStringLiteral("CheckBoxCAMBI");
    case QualityControl::CheckBoxHVS: return QStringLiteral("CheckBoxHVS");
    case QualityControl::CheckBoxCIEDE2000: return QStringLiteral("CheckBoxCIEDE2000");
    case QualityControl::PopupMenuModel: return QStringLiteral("PopupMenuModel");
    case QualityControl::PopupMenuThreads: return QStringLiteral("PopupMenuThreads");
    case QualityControl::PopupMenuSubsample: return QStringLiteral("PopupMenuSubsample");
    case QualityControl::ButtonAnalyze: return QStringLiteral("ButtonAnalyze");
    }
    return {};
}

namespace {

using C = QualityControl;
using W = WindowVMAF;
constexpr auto Label = ControlKind::Label;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Custom = ControlKind::Custom;

// Makes the Chart1 row. A QChartView brings an empty chart of its own, so Chart1->chart() is
// usable as soon as the rows exist; axes and series are added by CreateChart.
QWidget *MakeChart(QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setFocusPolicy(Qt::NoFocus);
    view->setRenderHint(QPainter::Antialiasing);
    QChart *chart = view->chart();
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return view;
}

// Makes one score row, taking the row's name and the member it is assigned to from the same word,
// so the two cannot differ. The caption shows only until the label is cleared or a score is
// written over it.
#define QV_SCORE(control, text, left, top, width)                                                                  \
    {.name = #control, .kind = Label, .at = {left, top, width, 20}, .caption = text,                               \
     .assign = &AssignControl<&W::control>}

// The group boxes come first, so that the controls drawn over them lie above.
const ControlRow<> kQualityControls[] = {
    {.name = "GroupBox1", .kind = Custom, .at = {20, 83, 235, 136}, .make = &MakeControl<QGroupBox>},
    {.name = "GroupBox2", .kind = Custom, .at = {267, 83, 298, 136}, .make = &MakeControl<QGroupBox>},
    {.name = "GroupBox3", .kind = Custom, .at = {577, 83, 253, 136}, .make = &MakeControl<QGroupBox>},
    {.name = C::PushButton1, .kind = ControlKind::PushButton, .at = {721, 23, 109, 22}, .caption = "Set",
     .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton2, .kind = ControlKind::PushButton, .at = {721, 49, 109, 22}, .caption = "Set",
     .assign = &AssignControl<&W::PushButton2>},
    {.name = C::TextFieldDistortedFile, .kind = ControlKind::LineEdit, .at = {111, 24, 598, 22},
     .assign = &AssignControl<&W::TextFieldDistortedFile>},
    {.name = C::TextFieldReferenceFile, .kind = ControlKind::LineEdit, .at = {111, 49, 598, 22},
     .assign = &AssignControl<&W::TextFieldReferenceFile>},
    {.name = "Label1", .kind = Label, .at = {12, 24, 87, 20}, .caption = "Processed File"},
    {.name = "Label2", .kind = Label, .at = {12, 48, 87, 20}, .caption = "Reference File"},
    {.name = C::CheckBoxVMAF, .kind = Check, .at = {40, 110, 100, 20}, .caption = "VMAF",
     .assign = &AssignControl<&W::CheckBoxVMAF>},
    {.name = C::CheckBoxPSNR, .kind = Check, .at = {40, 136, 100, 20}, .caption = "PSNR",
     .assign = &AssignControl<&W::CheckBoxPSNR>},
    {.name = C::CheckBoxSSIM, .kind = Check, .at = {40, 161, 100, 20}, .caption = "SSIM",
     .assign = &AssignControl<&W::CheckBoxSSIM>},
    {.name = C::CheckBoxCAMBI, .kind = Check, .at = {139, 110, 100, 20}, .caption = "CAMBI",
     .assign = &AssignControl<&W::CheckBoxCAMBI>},
    {.name = C::CheckBoxHVS, .kind = Check, .at = {139, 136, 100, 20}, .caption = "PSNR-HVS",
     .assign = &AssignControl<&W::CheckBoxHVS>},
    {.name = C::CheckBoxCIEDE2000, .kind = Check, .at = {139, 161, 110, 20}, .caption = "CIEDE2000",
     .assign = &AssignControl<&W::CheckBoxCIEDE2000>},
    {.name = "Label3", .kind = Label, .at = {277, 111, 83, 20}, .caption = "Model"},
    {.name = "Label4", .kind = Label, .at = {277, 136, 83, 20}, .caption = "Threads"},
    {.name = "Label5", .kind = Label, .at = {277, 162, 83, 20}, .caption = "Subsampling"},
    {.name = C::PopupMenuModel, .kind = Popup, .at = {372, 113, 172, 20},
     .caption = "vmaf_v0.6.1\nvmaf_4k_v0.6.1", .assign = &AssignControl<&W::PopupMenuModel>},
    {.name = C::PopupMenuThreads, .kind = Popup, .at = {372, 138, 172, 20},
     .caption = "1 Thread\n2 Threads\n4 Threads\n6 Threads\n8 Threads\n10 Threads\n12 Threads\n14 Threads\n"
                "16 Threads",
     .assign = &AssignControl<&W::PopupMenuThreads>},
    {.name = C::PopupMenuSubsample, .kind = Popup, .at = {372, 164, 172, 20}, .caption = "1",
     .assign = &AssignControl<&W::PopupMenuSubsample>},
    QV_SCORE(LabelVMAFScore, "VMAF Mean", 583, 102, 123),
    QV_SCORE(LabelVMAFMinScore, "VMAF Min", 583, 118, 123),
    QV_SCORE(LabelVMAFMaxScore, "VMAF Max", 583, 134, 123),
    QV_SCORE(LabelSIMMScore, "SSIM Mean", 583, 158, 123),
    QV_SCORE(LabelSIMMMin, "SSIM Min", 583, 174, 123),
    QV_SCORE(LabelSIMMMax, "SSIM Max", 583, 190, 123),
    QV_SCORE(LabelCIEDEMax, "CIEDE Max", 706, 134, 123),
    QV_SCORE(LabelCIEDEMin, "CIEDE Min", 706, 118, 123),
    QV_SCORE(LabelCIEDEMen, "CIEDE Mean", 706, 102, 123),
    QV_SCORE(LabelCAMBIMean, "CAMBI Mean", 706, 158, 123),
    QV_SCORE(LabelcambiMin, "CAMBI Min", 706, 174, 123),
    QV_SCORE(LabelCambiMax, "CAMBI Max", 706, 190, 123),
    {.name = C::ButtonAnalyze, .kind = ControlKind::PushButton, .at = {20, 224, 118, 22},
     .caption = "Analyze", .assign = &AssignControl<&W::ButtonAnalyze>},
    {.name = "ProgressBarVMAF", .kind = Custom, .at = {150, 225, 675, 20}, .make = &MakeControl<QProgressBar>,
     .assign = &AssignControl<&W::ProgressBarVMAF>},
    {.name = "LabelStatus", .kind = Label, .at = {150, 225, 675, 20},
     .assign = &AssignControl<&W::LabelStatus>},
    {.name = "Chart1", .kind = Custom, .at = {0, 257, 850, 407}, .anchor = Anchor::AllEdges,
     .make = &MakeChart, .assign = &AssignControl<&W::Chart1>},
};
#undef QV_SCORE

// One chart line: its log names (the first the results hold is drawn), title and colour.
struct ChartLine {
    // An initializer_list does not own its elements. The brace lists in kChartLines live as long
    // as that static table; a ChartLine filled from a function's temporary list would be left
    // pointing at nothing.
    std::initializer_list<const char *> metrics;
    // Besides naming the line in the legend, this is what CreateChart compares to apply the VMAF
    // box and to choose the axis for SSIM. Changing the text VMAF or SSIM here means changing it
    // there.
    const char *title;
    QColor colour;
    // True draws an area under the line with a half transparent fill, false the line alone.
    bool filled;
};

// Series are added to the chart in this order, so the filled VMAF area goes in ahead of the lines
// that cross it.
const ChartLine kChartLines[] = {
    {{"vmaf"}, "VMAF", QColor(0, 0, 0), true},
    {{"psnr_y"}, "PSNR_Y", QColor(255, 200, 0), false},
    {{"psnr_cb"}, "PSNR_CB", QColor(0, 0, 255), false},
    {{"psnr_cr"}, "PSNR_CR", QColor(0, 160, 0), false},
    {{"psnr_hvs"}, "PSNR HVS", QColor(255, 0, 0), false},
    {{"float_ssim", "ssim"}, "SSIM", QColor(0, 128, 128), false},
    {{"ciede2000"}, "CIEDE2000", QColor(128, 0, 128), false},
    {{"cambi"}, "CAMBI", QColor(255, 128, 0), false},
};

const char *const kNoLibvmaf = "The FFmpeg in use has no libvmaf filter: PSNR and SSIM are measured with its own "
                               "psnr and ssim filters.";

// The PSNR of two identical pictures is infinite, which is why a flag travels beside the number.
void SetScore(QLabel *label, const QString &prefix, double value, bool infinite)
{
    label->setText(prefix + QualityScoreText(value, infinite));
}

} // namespace

WindowVMAF::WindowVMAF(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowVMAF"));
    setWindowTitle(QStringLiteral("Video Quality Metrics"));
    resize(850, 664);
    // The window may become 64 pixels lower than its design. Chart1 is the one row anchored to all
    // edges, so it is the one that gives way.
    setMinimumSize(850, 600);
    m_layout = std::make_unique<DesignLayout>(this, QSize(850, 664));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    m_table->Create(kQualityControls);
    static_cast<QGroupBox *>(m_table->Control(QStringLiteral("GroupBox1")))->setTitle(QStringLiteral("Features"));
    static_cast<QGroupBox *>(m_table->Control(QStringLiteral("GroupBox2")))->setTitle(QStringLiteral("Options"));
    static_cast<QGroupBox *>(m_table->Control(QStringLiteral("GroupBox3")))->setTitle(QStringLiteral("Results"));
    for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        static_cast<QLabel *>(m_table->Control(QLatin1String(name)))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fields only display the paths. The run uses m_distorted and m_reference, so typed text
    // would have no effect on it.
    TextFieldDistortedFile->setReadOnly(true);
    TextFieldReferenceFile->setReadOnly(true);
    CheckBoxVMAF->setChecked(true);
    // Row 1 is vmaf_4k_v0.6.1, and row 4 of the threads popup below is 8 Threads. Both depend on
    // the order of the captions in the table.
    PopupMenuModel->setCurrentIndex(1);
    PopupMenuThreads->setCurrentIndex(4);
    // The table gives this popup the single row 1, which is replaced by 1 to 60. The rows have to
    // stay plain digits, because CreateChart turns the text back into a number.
    PopupMenuSubsample->clear();
    for (int n = 1; n <= 60; ++n)
        PopupMenuSubsample->addItem(QString::number(n));
    PopupMenuSubsample->setCurrentIndex(0);
    // Small enough for a name and a score of three decimals ("CIEDE Mean  38.250") in a column.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(8);
    for (QLabel *score : {LabelVMAFScore, LabelVMAFMinScore, LabelVMAFMaxScore, LabelSIMMScore, LabelSIMMMin,
                          LabelSIMMMax, LabelCIEDEMax, LabelCIEDEMin, LabelCIEDEMen, LabelCAMBIMean, LabelcambiMin,
                          LabelCambiMax})
        score->setFont(mono);
    ButtonAnalyze->setDefault(true);
    // The bar and LabelStatus have the same rectangle in the table, so one has to be hidden
    // whenever the other shows. Both are hidden until a run starts.
    ProgressBarVMAF->hide();
    ProgressBarVMAF->setFocusPolicy(Qt::NoFocus);
    LabelStatus->hide();

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(ButtonAnalyze, &QPushButton::clicked, this, [this] { ButtonAnalyze_Action(); });
    // Progress is polled four times a second. The timer is started by ButtonAnalyze_Action and
    // stopped by MeasurementEnded, so it does not tick while the window is idle.
    m_timer.setInterval(250);
    connect(&m_timer, &QTimer::timeout, this, &WindowVMAF::TimerAction);
    connect(&m_measurement, &QualityMeasurement::Ended, this, &WindowVMAF::MeasurementEnded);
    // This follows the defaults above because, without libvmaf, it takes back the VMAF tick set
    // there.
    OfferLibvmafMetrics();
}

WindowVMAF::~WindowVMAF() = default;

void WindowVMAF::OfferLibvmafMetrics()
{
    m_libvmaf = QualityMeasurement::LibvmafAvailable();
    // The list type is spelled out because the pointers are of different classes. PSNR and SSIM
    // are not in it: they can be measured without libvmaf, so their boxes stay enabled.
    for (QWidget *control : std::initializer_list<QWidget *> {CheckBoxVMAF, CheckBoxCAMBI, CheckBoxHVS,
                                                              CheckBoxCIEDE2000, PopupMenuModel, PopupMenuThreads,
                                                              PopupMenuSubsample}) {
        control->setEnabled(m_libvmaf);
        control->setToolTip(m_libvmaf ? QString() : QLatin1String(kNoLibvmaf));
    }
    // PSNR and SSIM are ticked so that a run has something to measure. The boxes for CAMBI,
    // PSNR-HVS and CIEDE2000 can keep their state, since Options combines each with m_libvmaf.
    if (!m_libvmaf) {
        CheckBoxVMAF->setChecked(false);
        CheckBoxPSNR->setChecked(true);
        CheckBoxSSIM->setChecked(true);
        // PSNR takes over the three labels of VMAF here, the same choice ShowScores makes from the
        // results.
        LabelVMAFScore->setText(QStringLiteral("PSNR Mean"));
        LabelVMAFMinScore->setText(QStringLiteral("PSNR Min"));
        LabelVMAFMaxScore->setText(QStringLiteral("PSNR Max"));
        const QString ffmpegSsim = QStringLiteral("ffmpeg's SSIM of all planes (not libvmaf's float_ssim)");
        for (QLabel *label : {LabelSIMMScore, LabelSIMMMin, LabelSIMMMax})
            label->setToolTip(ffmpegSsim);
        CheckBoxSSIM->setToolTip(ffmpegSsim);
    }
}

void WindowVMAF::SetDistortedFile(const QString &path)
{
    // The path is kept as it was passed and only the field gets the system's separators; on
    // Windows C:/a/b.mp4 is shown with backslashes.
    m_distorted = path;
    TextFieldDistortedFile->setText(QDir::toNativeSeparators(path));
}

void WindowVMAF::SetReferenceFile(const QString &path)
{
    m_reference = path;
    TextFieldReferenceFile->setText(QDir::toNativeSeparators(path));
}

QualityOptions WindowVMAF::Options() const
{
    QualityOptions options;
    // A ticked box counts only with libvmaf present, so a disabled box that is still ticked asks
    // for nothing.
    options.vmaf = CheckBoxVMAF->isChecked() && m_libvmaf;
    options.psnr = CheckBoxPSNR->isChecked();
    options.ssim = CheckBoxSSIM->isChecked();
    options.psnrHvs = CheckBoxHVS->isChecked() && m_libvmaf;
    options.ciede2000 = CheckBoxCIEDE2000->isChecked() && m_libvmaf;
    options.cambi = CheckBoxCAMBI->isChecked() && m_libvmaf;
    // Threads, subsampling and model are passed as the popup's text, for example "8 Threads" with
    // its word, not as a row number. Rewording an item therefore changes what the measurement
    // receives.
    options.threads = PopupMenuThreads->currentText();
    options.subsample = PopupMenuSubsample->currentText();
    options.model = PopupMenuModel->currentText();
    return options;
}

void WindowVMAF::PushButton1_Action()
{
    // The files stay fixed during a run, so that the fields keep naming the files being measured.
    if (m_measurement.IsRunning())
        return;
    const QString chosen = AskOpenFile(QStringLiteral("Select a distorted File"), {}, DesktopFolder());
    // An empty answer leaves the earlier choice in place. A chosen path is kept with forward
    // slashes; the setter converts it back for display.
    if (!chosen.isEmpty())
        SetDistortedFile(QDir::fromNativeSeparators(chosen));
}

void WindowVMAF::PushButton2_Action()
{
    if (m_measurement.IsRunning())
        return;
    const QString chosen = AskOpenFile(QStringLiteral("Select a reference File"), {}, DesktopFolder());
    if (!chosen.isEmpty())
        SetReferenceFile(QDir::fromNativeSeparators(chosen));
}

void WindowVMAF::ButtonAnalyze_Action()
{
    // A stop always works: nothing is checked before it.
    if (m_measurement.IsRunning()) {
        // The controls are not put back here. That happens in MeasurementEnded once the Ended
        // signal arrives, so a stopped run and a finished one take the same way out.
        m_measurement.Stop();
        LabelStatus->setText(QStringLiteral("Stopping.."));
        return;
    }
    const QualityOptions options = Options();
    // An empty first part means that the run may start. The check comes before the clearing below,
    // so a refused start leaves the earlier scores and chart on view.
    const auto [refusal, explanation] = QualityMeasurement::StartRefusal(m_distorted, m_reference, options, m_libvmaf);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal, explanation);
        return;
    }
    // ShowScores writes only the metrics it finds. Without this, a run without CAMBI would show
    // the CAMBI scores of the run before it.
    for (QLabel *score : {LabelVMAFMinScore, LabelVMAFMaxScore, LabelVMAFScore, LabelSIMMMin, LabelSIMMMax,
                          LabelSIMMScore, LabelCIEDEMin, LabelCIEDEMax, LabelCIEDEMen, LabelcambiMin, LabelCambiMax,
                          LabelCAMBIMean})
        score->clear();
    // removeAllSeries deletes the series objects as well, so no pointer to one may be kept from
    // one chart to the next.
    Chart1->chart()->removeAllSeries();
    // axes() returns a list of its own, so taking axes out of the chart does not disturb the loop.
    for (QAbstractAxis *axis : Chart1->chart()->axes())
        Chart1->chart()->removeAxis(axis);
    // The button and the timer change only after a successful start. When Start returns false the
    // window stays idle, with the old results already cleared.
    if (!m_measurement.Start(m_distorted, m_reference, options))
        return;
    ButtonAnalyze->setText(QStringLiteral("Stop"));
    LabelStatus->hide();
    // A range from 0 to 0 makes the bar a busy indicator. TimerAction gives it a real range once
    // the length is known.
    ProgressBarVMAF->setRange(0, 0);
    ProgressBarVMAF->setValue(0);
    ProgressBarVMAF->show();
    m_timer.start();
}

void WindowVMAF::TimerAction()
{
    const int maximum = m_measurement.ProgressMaximum();
    // A maximum of 0 or less means that there is no length yet, and the bar stays busy. The range
    // is set only when it differs from the present one.
    if (maximum > 0 && ProgressBarVMAF->maximum() != maximum)
        ProgressBarVMAF->setRange(0, maximum);
    // The value is held at the maximum: 121 seconds of 120 show as 120. The inner max turns a
    // negative maximum into 0, so the limit itself is never below zero.
    ProgressBarVMAF->setValue(std::min(m_measurement.ProgressSeconds(), std::max(maximum, 0)));
}

void WindowVMAF::MeasurementEnded()
{
    // The timer, the button and the bar are put back before the outcome is looked at, so this
    // holds for a failed, a stopped and a finished run, and is done before a message opens.
    m_timer.stop();
    ButtonAnalyze->setText(QStringLiteral("Analyze"));
    ProgressBarVMAF->hide();
    const QualityOutcome &outcome = m_measurement.Outcome();
    if (outcome.state == QualityRunState::Failed) {
        // The label has room for one line, so it gets the text up to the first line break; the
        // message below carries all of it. The return leaves the scores and the chart empty.
        LabelStatus->setText(outcome.failure.section(u'\n', 0, 0));
        LabelStatus->show();
        ShowMessage(QStringLiteral("Measurement failed."), outcome.failure);
        return;
    }
    // A stopped run goes on to the chart, which then covers the frames measured up to the stop.
    if (outcome.state == QualityRunState::Stopped) {
        LabelStatus->setText(QStringLiteral("The measurement was stopped: the results are partial."));
        LabelStatus->show();
    }
    CreateChart();
}

void WindowVMAF::ShowScores(const QualityResults &results)
{
    // Fills the three labels of one metric. A metric missing from the results leaves its labels as
    // they are, which after a start means empty.
    const auto show = [&](const char *metric, QLabel *min, QLabel *max, QLabel *mean, const QString &name,
                          int width) {
        const auto found = results.pooled.find(QLatin1String(metric));
        if (found == results.pooled.end())
            return;
        const PooledScore &s = found->second;
        // The names are padded to one width so that the numbers line up in the fixed-width font:
        // "VMAF Min" has 8 characters and "VMAF Mean" 9, and both become 11. The longer CIEDE and
        // CAMBI names use 12.
        SetScore(min, (name + QStringLiteral(" Min")).leftJustified(width), s.min, s.minInfinite);
        SetScore(max, (name + QStringLiteral(" Max")).leftJustified(width), s.max, s.maxInfinite);
        SetScore(mean, (name + QStringLiteral(" Mean")).leftJustified(width), s.mean, s.meanInfinite);
    };
    // VMAF and PSNR share these labels. When both were measured VMAF gets them, and PSNR appears
    // only as lines in the chart.
    if (results.pooled.count(QStringLiteral("vmaf")))
        show("vmaf", LabelVMAFMinScore, LabelVMAFMaxScore, LabelVMAFScore, QStringLiteral("VMAF"), 11);
    else
        show("psnr", LabelVMAFMinScore, LabelVMAFMaxScore, LabelVMAFScore, QStringLiteral("PSNR"), 11);
    // The SSIM of libvmaf is preferred; the plain ssim entry is looked up only when float_ssim is
    // absent.
    show(results.pooled.count(QStringLiteral("float_ssim")) ? "float_ssim" : "ssim", LabelSIMMMin, LabelSIMMMax,
         LabelSIMMScore, QStringLiteral("SSIM"), 11);
    show("ciede2000", LabelCIEDEMin, LabelCIEDEMax, LabelCIEDEMen, QStringLiteral("CIEDE"), 12);
    show("cambi", LabelcambiMin, LabelCambiMax, LabelCAMBIMean, QStringLiteral("CAMBI"), 12);
}

void WindowVMAF::CreateChart()
{
    const QualityOutcome &outcome = m_measurement.Outcome();
    // resizeEvent calls this at any time, so without a finished or stopped run it leaves the
    // labels and the chart alone.
    if (outcome.state != QualityRunState::Finished && outcome.state != QualityRunState::Stopped)
        return;
    const QualityResults &results = outcome.results;
    ShowScores(results);
    QChart *chart = Chart1->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);

    const int frames = results.frameCount();
    // The step is the number of frames behind one point, chosen from the frame count and the
    // chart's width. The labels and all the series use the same step, so their points stay in
    // line.
    const int step = QualitySamplingStep(frames, Chart1->width());
    auto *x = new QCategoryAxis;
    // A category axis normally puts a label in the middle of its range; this puts it at the value
    // itself, under the point it belongs to.
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const QStringList labels =
        QualityPointLabels(frames, step, outcome.inputs.referenceSource.frameRate, PopupMenuSubsample->currentText().toInt());
    // The index in the list is the point's position on the axis. An empty entry is not added but
    // still counts, so the labels after it keep their places.
    for (int i = 0; i < labels.size(); ++i)
        if (!labels[i].isEmpty())
            x->append(labels[i], i);
    // With 61 labels the axis runs from 0 to 60. The lower limit of 1 keeps a real range when
    // there is one point or none.
    x->setRange(0, std::max(1, int(labels.size()) - 1));
    auto *y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // SSIM lies between 0 and 1: on an axis of its own, at the right.
    QValueAxis *unit = nullptr;
    // The highest mean among the lines on the left axis, from which that axis gets its range after
    // the loop. SSIM is left out, having its own axis.
    double top = 0;
    for (const ChartLine &line : kChartLines) {
        // This reads the box as it stands now, not the options of the run, so a changed tick shows
        // at the next redraw.
        if (QLatin1String(line.title) == QLatin1String("VMAF") && !CheckBoxVMAF->isChecked())
            continue;
        const QualitySeries *series = nullptr;
        for (const char *metric : line.metrics) {
            const auto found = results.frames.find(QLatin1String(metric));
            // A name that is present but has no values is passed over, so the next one can still
            // supply the line. A metric with neither gets no line and no legend entry.
            if (found != results.frames.end() && !found->second.values.empty()) {
                series = &found->second;
                break;
            }
        }
        if (!series)
            continue;
        const bool ofOne = QLatin1String(line.title) == QLatin1String("SSIM");
        // The right axis is made with the first SSIM line, so a chart without SSIM has none.
        if (ofOne && !unit) {
            unit = new QValueAxis;
            unit->setRange(0, 1);
            unit->setLabelFormat(QStringLiteral("%.2f"));
            chart->addAxis(unit, Qt::AlignRight);
        }
        QValueAxis *axis = ofOne ? unit : y;
        const SampledSeries sampled = SampleQualitySeries(*series, step);
        auto *mean = new QLineSeries;
        auto *minimum = new QLineSeries;
        // The x value is the number of the point and not of the frame, the same count the labels
        // were placed by.
        for (size_t i = 0; i < sampled.mean.size(); ++i) {
            mean->append(double(i), sampled.mean[i]);
            minimum->append(double(i), sampled.minimum[i]);
            if (!ofOne)
                top = std::max(top, sampled.mean[i]);
        }
        QAbstractSeries *shown = mean;
        if (line.filled) {
            // The area replaces the line in the chart, and the mean series serves as its upper
            // edge. An alpha of 128 out of 255 lets the grid show through.
            auto *area = new QAreaSeries(mean);
            QColor fill = line.colour;
            fill.setAlpha(128);
            area->setBrush(fill);
            area->setPen(QPen(line.colour, 1));
            shown = area;
        } else {
            mean->setPen(QPen(line.colour, 1.5));
        }
        shown->setName(QLatin1String(line.title));
        // A series can be attached to an axis only when both belong to the chart, so addSeries has
        // to come before the two attachAxis calls. The axes were added earlier.
        chart->addSeries(shown);
        shown->attachAxis(x);
        shown->attachAxis(axis);
        // The run's worst frame beside its mean, where they differ.
        if (step > 1) {
            QColor faint = line.colour;
            faint.setAlpha(110);
            minimum->setPen(QPen(faint, 1, Qt::DotLine));
            minimum->setName(QLatin1String(line.title) + QStringLiteral(" (worst)"));
            chart->addSeries(minimum);
            minimum->attachAxis(x);
            minimum->attachAxis(axis);
            // A legend marker exists only once its series is in the chart. The dotted line shares
            // the colour of its metric, so its own entry is hidden.
            for (QLegendMarker *marker : chart->legend()->markers(minimum))
                marker->setVisible(false);
        } else {
            // This series was never given to the chart and has no parent, so nothing else would
            // delete it.
            delete minimum;
        }
    }
    // Five percent is left above the highest point: a top of 100 gives a range up to 105. With
    // nothing on the left axis the range is 0 to 1.
    y->setRange(0, top > 0 ? top * 1.05 : 1);
}

void WindowVMAF::resizeEvent(QResizeEvent *event)
{
    HidingWindow::resizeEvent(event);
    // A new width can change how many frames go into one point, so the chart is built again and
    // not just stretched. A hidden window skips this work.
    if (isVisible())
        CreateChart();
}

void WindowVMAF::closeEvent(QCloseEvent *event)
{
    // Closing hides the window, which would put the Stop button of a run out of reach. The close
    // is refused until the run has ended.
    if (m_measurement.IsRunning()) {
        ShowMessage(QStringLiteral("Still in progress."));
        event->ignore();
        return;
    }
    HidingWindow::closeEvent(event);
}
