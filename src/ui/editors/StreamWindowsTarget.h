#pragma once
// The container option tables acting on the real stream windows: a control
// the tables name is the widget of the video or audio window whose row
// carries its id (the windows are made on first use), and a change made
// there runs that row's change; the controls of windows not built here go
// to a headless target that stores into the item. User-interface thread only.

#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/ItemRecordTarget.h"

class QWidget;

class StreamWindowsTarget : public ContainerOptionTarget
{
public:
    void ReplaceRows(ContainerControl control, const QStringList &rows) override;
    void RemoveRows(ContainerControl control) override;
    void SelectRow(ContainerControl control, int row) override;
    void SetValue(ContainerControl control, int value) override;
    void SetText(ContainerControl control, const QString &text) override;
    void SetEnabled(ContainerControl control, bool enabled) override;
    QStringList Rows(ContainerControl control) const override;
    int SelectedRow(ContainerControl control) const override;
    QString SelectedText(ContainerControl control) const override;

    // Where the controls of other windows go (the headless target unless set).
    void SetOtherControlsTarget(ContainerOptionTarget *target) { m_others = target; }

private:
    void FollowCurrentItem() const;
    QWidget *Widget(ContainerControl control) const;
    void Run(ContainerControl control) const;
    ContainerOptionTarget &Others() const;
    template <class F>
    void ToOthers(F &&change) const;

    mutable ItemRecordTarget m_headless;
    ContainerOptionTarget *m_others = nullptr;
};

// The stream windows' target, installed by InstallStreamWindows.
StreamWindowsTarget &StreamWindowsContainerTarget();
// Installs the stream windows' container target and makes both windows
// (hidden; they follow the batch from then on). Without makeWindowsNow the
// windows are made by their first use instead (the target reaches them
// through their accessors).
void InstallStreamWindows(bool makeWindowsNow = true);
