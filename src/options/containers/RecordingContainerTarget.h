#pragma once
// A container option target without windows: it keeps each control's rows,
// selection, value, text and enabled state, and a log of every operation in
// order. Each change made as a user's change (SelectRow, SetValue, SetText)
// runs Changed once, which counts it; refills run nothing.

#include "options/containers/ContainerOptionTarget.h"

#include <QMap>

class RecordingContainerTarget : public ContainerOptionTarget
{
public:
    struct ControlState {
        QStringList rows;
        int selected = -1;
        int value = 0;
        QString text; // the text of an editable box
        bool enabled = true;
        int handlerRuns = 0;
    };

    void ReplaceRows(ContainerControl control, const QStringList &rows) override;
    void RemoveRows(ContainerControl control) override;
    void SelectRow(ContainerControl control, int row) override;
    void SetValue(ContainerControl control, int value) override;
    void SetText(ContainerControl control, const QString &text) override;
    void SetEnabled(ContainerControl control, bool enabled) override;

    QStringList Rows(ContainerControl control) const override;
    int SelectedRow(ContainerControl control) const override;
    QString SelectedText(ContainerControl control) const override;

    ControlState State(ContainerControl control) const { return m_state.value(control); }
    int Value(ContainerControl control) const { return m_state.value(control).value; }
    bool Enabled(ContainerControl control) const { return m_state.value(control).enabled; }
    int HandlerRuns(ContainerControl control) const { return m_state.value(control).handlerRuns; }
    // "ReplaceRows Convert_AudioCodec PassThru|MP3", "SelectRow Convert_AudioCodec 1", ...
    const QStringList &Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // Puts a control in a state without any handler or log entry (set-up of tests).
    void Preset(ContainerControl control, const ControlState &state) { m_state[control] = state; }

protected:
    // The control's change handler; the recording target only counts it.
    virtual void Changed(ContainerControl control);

private:
    void Note(const QString &op, ContainerControl control, const QString &value);

    QMap<ContainerControl, ControlState> m_state;
    QStringList m_log;
};
