#pragma once
// What the container option tables act on: the lists, boxes and sliders of
// the editor windows. The editor windows implement it over their widgets;
// headless runs and tests use ItemRecordTarget or RecordingContainerTarget.
//
// Rules every implementation keeps:
// - ReplaceRows and RemoveRows are silent: no change handler runs and no
//   row is selected afterwards (a widget refill runs under QSignalBlocker and
//   ends with the selection cleared).
// - SelectRow, SetValue and SetText are changes made as a user's change: the
//   control's change handler runs once, and stores into the item unless
//   LoadingControls is set. A row outside the list selects nothing and runs
//   no handler.
// - SetEnabled runs no handler.
// While a table's steps run, the target serves that run (StepRun): the
// handlers its changes run can ask what the run is filling for.
// User-interface thread only.

#include "options/containers/ContainerControl.h"

#include <QString>
#include <QStringList>

class batchObject;
struct StepContext;

class ContainerOptionTarget
{
public:
    virtual ~ContainerOptionTarget() = default;

    // The step run the target serves at the moment; null between runs.
    const StepContext *StepRun() const { return m_run; }

    virtual void ReplaceRows(ContainerControl control, const QStringList &rows) = 0;
    virtual void RemoveRows(ContainerControl control) = 0;
    virtual void SelectRow(ContainerControl control, int row) = 0;
    // A check box takes 0 or 1, a slider its value (it keeps it within its range).
    virtual void SetValue(ContainerControl control, int value) = 0;
    // The typed text of an editable box.
    virtual void SetText(ContainerControl control, const QString &text) = 0;
    virtual void SetEnabled(ContainerControl control, bool enabled) = 0;

    virtual QStringList Rows(ContainerControl control) const = 0;
    // -1 when no row is selected.
    virtual int SelectedRow(ContainerControl control) const = 0;
    // The selected row's text (an editable box: its text); empty when none.
    virtual QString SelectedText(ContainerControl control) const = 0;

private:
    friend class StepRunScope;
    const StepContext *m_run = nullptr;
};

// Makes the target serve a step run while the scope lasts; the run it
// served before (an outer run) comes back at the end.
class StepRunScope
{
public:
    StepRunScope(ContainerOptionTarget &target, const StepContext &context)
        : m_target(target)
        , m_previous(target.m_run)
    {
        target.m_run = &context;
    }
    ~StepRunScope() { m_target.m_run = m_previous; }
    StepRunScope(const StepRunScope &) = delete;
    StepRunScope &operator=(const StepRunScope &) = delete;

private:
    ContainerOptionTarget &m_target;
    const StepContext *m_previous;
};

// The video codec the target's controls work for: the one the table that
// runs fills for, else the one its codec list shows, else the item's own.
QString VideoCodecInHand(const ContainerOptionTarget &target, const batchObject &item);

// The target the tables fill: the one installed, else a headless
// ItemRecordTarget that stores into the current item's records.
ContainerOptionTarget &CurrentContainerOptionTarget();
// Installs a target (not owned; it must outlive its use); nullptr goes back
// to the headless one.
void SetContainerOptionTarget(ContainerOptionTarget *target);
