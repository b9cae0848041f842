#pragma once
// The "Video Quality Metrics" window: a processed video and its reference,
// the metrics and libvmaf's options, Analyze (Stop while it runs) with its
// progress, the pooled scores and a chart of the per-frame values. Several
// can be open at once, each with its own files and measurement: one per
// batch item (kept with the item) and one for the settings pane's button.
// Closing hides it; it refuses while its measurement runs.
//
// Without libvmaf in the ffmpeg in use the libvmaf metrics and options are
// disabled (their tooltips say why) and PSNR and SSIM are measured by
// ffmpeg's own filters; the first score column then shows the PSNR.

#include "engine/QualityMeasurement.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"

#include <QString>
#include <QTimer>

#include <memory>

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

enum class QualityControl {
    PushButton1,
    PushButton2,
    TextFieldDistortedFile,
    TextFieldReferenceFile,
    CheckBoxVMAF,
    CheckBoxPSNR,
    CheckBoxSSIM,
    CheckBoxCAMBI,
    CheckBoxHVS,
    CheckBoxCIEDE2000,
    PopupMenuModel,
    PopupMenuThreads,
    PopupMenuSubsample,
    ButtonAnalyze,
};
QString ControlIdName(QualityControl control);

class WindowVMAF : public HidingWindow
{
    Q_OBJECT

public:
    explicit WindowVMAF(QWidget *parent = nullptr);
    ~WindowVMAF() override;

    // The files compared (an opener sets them; "Set" chooses them).
    void SetDistortedFile(const QString &path);
    void SetReferenceFile(const QString &path);
    QString distortedFile() const { return m_distorted; }
    QString referenceFile() const { return m_reference; }

    QualityMeasurement &Measurement() { return m_measurement; }
    // The options as the controls hold them.
    QualityOptions Options() const;
    // Redraws the scores and the chart from the last results.
    void CreateChart();
    QChartView *Chart() const { return Chart1; }

    void PushButton1_Action();
    void PushButton2_Action();
    void ButtonAnalyze_Action();

    // The window edits no batch item (the registry's calls).
    void Load(const std::shared_ptr<batchObject> &, int) {}
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void TimerAction();
    void MeasurementEnded();
    void ShowScores(const QualityResults &results);
    void OfferLibvmafMetrics();

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    QualityMeasurement m_measurement;
    QTimer m_timer;
    QString m_distorted;
    QString m_reference;
    bool m_libvmaf = false;

public:
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLineEdit *TextFieldDistortedFile = nullptr;
    QLineEdit *TextFieldReferenceFile = nullptr;
    QCheckBox *CheckBoxVMAF = nullptr;
    QCheckBox *CheckBoxPSNR = nullptr;
    QCheckBox *CheckBoxSSIM = nullptr;
    QCheckBox *CheckBoxCAMBI = nullptr;
    QCheckBox *CheckBoxHVS = nullptr;
    QCheckBox *CheckBoxCIEDE2000 = nullptr;
    QComboBox *PopupMenuModel = nullptr;
    QComboBox *PopupMenuThreads = nullptr;
    QComboBox *PopupMenuSubsample = nullptr;
    QLabel *LabelVMAFScore = nullptr;
    QLabel *LabelVMAFMinScore = nullptr;
    QLabel *LabelVMAFMaxScore = nullptr;
    QLabel *LabelSIMMScore = nullptr;
    QLabel *LabelSIMMMin = nullptr;
    QLabel *LabelSIMMMax = nullptr;
    QLabel *LabelCIEDEMax = nullptr;
    QLabel *LabelCIEDEMin = nullptr;
    QLabel *LabelCIEDEMen = nullptr;
    QLabel *LabelCAMBIMean = nullptr;
    QLabel *LabelcambiMin = nullptr;
    QLabel *LabelCambiMax = nullptr;
    QPushButton *ButtonAnalyze = nullptr;
    QProgressBar *ProgressBarVMAF = nullptr;
    QLabel *LabelStatus = nullptr;
    QChartView *Chart1 = nullptr;
};
