/*
 * Simulates option controls in memory, with one state per control in a map and one log line per
 * operation. Selecting a row, setting a value or setting a text logs the request, updates the
 * state and ends in the virtual Changed, where a subclass can react. Replacing or removing rows
 * and enabling stop at the state and the log.
 */
#include "options/containers/RecordingContainerTarget.h"

#include <algorithm>

namespace {

int SliderMaximum(ContainerControl control)
{
    using C = ContainerControl;
    switch (control) {
    case C::VideoQuality:
    case C::Convert_AdvancedQcompress:
    case C::VideoX265EMRange:
    case C::Convert_AdvancedQDiff:
        return 100;
    case C::VideoCRF:
        return 64;
    case C::VideoKeyintMin:
        return 250;
    default:
        return 1; // a check box or radio button
    }
}

} // namespace

// A null value adds nothing to the line; an empty, non-null one still adds the separating space.
void RecordingContainerTarget::Note(const QString &op, ContainerControl control, const QString &value)
{
    m_log << op + u' ' + ContainerControlName(control) + (value.isNull() ? QString() : u' ' + value);
}

// No row is selected afterwards, until SelectRow or SetText picks one; value and enabled state
// stay.
void RecordingContainerTarget::ReplaceRows(ContainerControl control, const QStringList &rows)
{
    ControlState &s = m_state[control];
    s.rows = rows;
    s.selected = -1;
    s.text.clear();
    Note(QStringLiteral("ReplaceRows"), control, rows.join(u'|'));
}

void RecordingContainerTarget::RemoveRows(ContainerControl control)
{
    ControlState &s = m_state[control];
    s.rows.clear();
    s.selected = -1;
    s.text.clear();
    Note(QStringLiteral("RemoveRows"), control, QString());
}

// An out-of-range row is logged but changes nothing and runs no handler.
void RecordingContainerTarget::SelectRow(ContainerControl control, int row)
{
    Note(QStringLiteral("SelectRow"), control, QString::number(row));
    ControlState &s = m_state[control];
    if (row < 0 || row >= s.rows.size())
        return;
    s.selected = row;
    s.text = s.rows[row];
    Changed(control);
}

// The log keeps the requested number: 300 for VideoKeyintMin is logged as 300 but held as 250.
void RecordingContainerTarget::SetValue(ContainerControl control, int value)
{
    Note(QStringLiteral("SetValue"), control, QString::number(value));
    ControlState &s = m_state[control];
    // Check boxes hold 0 or 1; sliders keep within their laid-out range.
    s.value = std::clamp(value, 0, SliderMaximum(control));
    Changed(control);
}

// Text matching no row is kept, with -1 as the selection.
void RecordingContainerTarget::SetText(ContainerControl control, const QString &text)
{
    Note(QStringLiteral("SetText"), control, text);
    ControlState &s = m_state[control];
    s.text = text;
    s.selected = int(s.rows.indexOf(text));
    Changed(control);
}

void RecordingContainerTarget::SetEnabled(ContainerControl control, bool enabled)
{
    m_state[control].enabled = enabled;
    Note(enabled ? QStringLiteral("Enable") : QStringLiteral("Disable"), control, QString());
}

// A control never touched reads as a default state, without being added to the map.
QStringList RecordingContainerTarget::Rows(ContainerControl control) const
{
    return m_state.value(control).rows;
}

int RecordingContainerTarget::SelectedRow(ContainerControl control) const
{
    return m_state.value(control).selected;
}

QString RecordingContainerTarget::SelectedText(ContainerControl control) const
{
    return m_state.value(control).text;
}

void RecordingContainerTarget::Changed(ContainerControl control)
{
    ++m_state[control].handlerRuns;
}
