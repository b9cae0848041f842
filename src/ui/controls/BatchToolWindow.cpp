#include "ui/controls/BatchToolWindow.h"

#include "engine/BatchCompatibility.h"
#include "engine/JobStarters.h"
#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "ui/controls/ElidedLabelText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

BatchToolWindow::BatchToolWindow(ToolDialog tool, Qt::WindowFlags flags, int progressPeriodMs)
    : HidingWindow(nullptr, flags)
    , m_tool(tool)
{
    m_progress = new QTimer(this);
    m_progress->setInterval(progressPeriodMs);
    connect(m_progress, &QTimer::timeout, this, &BatchToolWindow::ProgressTick);
    // The batch may change while the window is open (the DVD tool floats).
    connect(&Notifier(), &BatchNotifier::BatchChanged, this, [this] {
        if (m_c.pages && m_c.pages->currentIndex() == 0)
            ShowBatchSummary();
        UpdateButtons();
    });
    connect(&Notifier(), &BatchNotifier::ToolDialogEnded, this, [this](ToolDialog dialog) {
        if (dialog == m_tool && m_jobItem)
            JobEnded();
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_quitting = true; });
}

void BatchToolWindow::SetUpTool(const ToolControls &controls)
{
    m_c = controls;
    m_c.bar->setRange(0, 100);
    m_c.bar->setValue(0);
    m_c.bar->setTextVisible(false);
    m_c.elapsed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_c.size->setAlignment(Qt::AlignCenter);
    // The summary and size texts come from the batch: a long one is cut at
    // its place, whole in the tooltip.
    for (QLabel *label : {m_c.files, m_c.videoCodec, m_c.resolution, m_c.fps, m_c.audioCodec, m_c.size})
        ElideLabelText(label);
    m_c.start->setDefault(true);
    m_c.pages->setCurrentIndex(0);
    UpdateButtons();
}

BatchCompatibility BatchToolWindow::ShowBatchSummary()
{
    const BatchCompatibility scan = ScannenBatchfiles(BatchItems);
    m_c.files->setText(QString::number(scan.files));
    m_c.videoCodec->setText(scan.videoCodecText);
    m_c.resolution->setText(scan.resolutionText);
    m_c.fps->setText(scan.fpsText);
    m_c.audioCodec->setText(scan.audioCodecText);
    return scan;
}

void BatchToolWindow::UpdateButtons()
{
    const bool batch = !BatchItems.isEmpty();
    m_c.next->setEnabled(batch);
    m_c.start->setEnabled(batch && !m_jobItem);
    m_c.stop->setEnabled(m_jobItem != nullptr);
}

QString BatchToolWindow::AskOutput(const QString &title, const QString &suggestedPath, const QString &suffix,
                                   const QString &refusal)
{
    for (;;) {
        const QString output = AskSaveFileWithSuffix(title, suggestedPath, suffix);
        if (output.isEmpty() || !IsBatchSourceFile(output))
            return output;
        ShowMessage(refusal, QStringLiteral("Choose another name."));
    }
}

bool BatchToolWindow::StartJob(const std::function<bool()> &start)
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first || m_jobItem)
        return false;
    m_c.pages->setCurrentIndex(2);
    m_c.bar->setValue(0);
    m_jobItem = first;
    UpdateButtons();
    if (!start()) {
        m_jobItem.reset();
        m_c.pages->setCurrentIndex(0);
        UpdateButtons();
        LeaveWithoutJob();
        return false;
    }
    // The first item keeps what the tool gave it for its job.
    EndToolSession(m_tool);
    if (m_jobItem) // the job may have ended already
        m_progress->start();
    return true;
}

void BatchToolWindow::StopJob()
{
    if (m_jobItem)
        m_jobItem->RequestStop();
}

void BatchToolWindow::LeaveWithoutJob()
{
    hide();
    m_c.bar->setValue(0);
    ToolDialogOpen = false;
    CancelToolSession(m_tool);
}

void BatchToolWindow::ProgressTick()
{
    if (!m_jobItem)
        return;
    m_c.bar->setValue(int(m_jobItem->Encoding_Progress.load()));
    m_c.elapsed->setText(m_jobItem->EncodeElapsedTime);
    m_c.left->setText(m_jobItem->EncodeRemainingTime);
    m_c.size->setText(m_jobItem->EncodedFileSize.get());
}

void BatchToolWindow::JobEnded()
{
    ProgressTick();
    m_progress->stop();
    m_jobItem.reset();
    m_c.bar->setValue(0);
    m_c.pages->setCurrentIndex(0);
    UpdateButtons();
    hide();
}

void BatchToolWindow::Fill(batchObject &, int)
{
    ShowBatchSummary();
    UpdateButtons();
}

void BatchToolWindow::Empty()
{
    ShowBatchSummary();
    UpdateButtons();
}

void BatchToolWindow::closeEvent(QCloseEvent *event)
{
    if (m_quitting) {
        HidingWindow::closeEvent(event);
        return;
    }
    event->ignore();
    // A running job ends through Stop; before it, closing is Cancel.
    if (!m_jobItem && isVisible())
        LeaveWithoutJob();
}

void BatchToolWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (!m_jobItem)
            LeaveWithoutJob();
        return;
    }
    // Start is the default button of the options page.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_c.pages->currentIndex() == 1
        && m_c.start->isEnabled()) {
        m_c.start->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
