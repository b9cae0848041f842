#include "ui/editors/StreamWindowsTarget.h"

#include "options/containers/ApplyContainerOptions.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

using C = ContainerControl;

QWidget *StreamWindowsTarget::Widget(ContainerControl control) const
{
    switch (control) {
    case C::Convert_AudioSync:
    case C::Convert_AudioCodec:
    case C::Convert_AudioSampleRate:
    case C::Convert_AudioBitrate:
    case C::Convert_AudioChannels:
        return WindowAudioSettingsInstance().Control(ContainerControlName(control));
    case C::Convert_VideoCodec:
    case C::VideoResolution:
    case C::VideoFPS:
    case C::VideoBitrateManual:
    case C::VideoBitRatePreset:
    case C::VideoQuality:
    case C::Convert_VideoPixFormat:
        return WindowVideoSettingsInstance().Control(ContainerControlName(control));
    default:
        return nullptr;
    }
}

void StreamWindowsTarget::Run(ContainerControl control) const
{
    const QString name = ContainerControlName(control);
    if (Widget(control)->window() == ExistingWindowAudioSettings())
        WindowAudioSettingsInstance().Changed(name);
    else
        WindowVideoSettingsInstance().Changed(name);
}

void StreamWindowsTarget::ReplaceRows(ContainerControl control, const QStringList &rows)
{
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        ReplaceRowsSilently(*box, rows);
    else if (!Widget(control))
        Others().ReplaceRows(control, rows);
}

void StreamWindowsTarget::RemoveRows(ContainerControl control)
{
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        ReplaceRowsSilently(*box, {});
    else if (!Widget(control))
        Others().RemoveRows(control);
}

void StreamWindowsTarget::SelectRow(ContainerControl control, int row)
{
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        SelectFromCode(*box, row, [this, control] { Run(control); });
    else if (!Widget(control))
        Others().SelectRow(control, row);
}

void StreamWindowsTarget::SetValue(ContainerControl control, int value)
{
    QWidget *w = Widget(control);
    if (auto *slider = qobject_cast<SliderHUD *>(w)) {
        slider->setValue(value); // it raises its change once
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        {
            const QSignalBlocker blocker(check);
            check->setChecked(value != 0);
        }
        Run(control);
    } else if (!w) {
        Others().SetValue(control, value);
    }
}

void StreamWindowsTarget::SetText(ContainerControl control, const QString &text)
{
    auto *box = qobject_cast<QComboBox *>(Widget(control));
    if (!Widget(control))
        return Others().SetText(control, text);
    if (!box || !box->isEditable())
        return;
    {
        const QSignalBlocker blocker(box);
        box->setEditText(text);
    }
    Run(control);
}

void StreamWindowsTarget::SetEnabled(ContainerControl control, bool enabled)
{
    if (QWidget *w = Widget(control))
        w->setEnabled(enabled);
    else
        Others().SetEnabled(control, enabled);
}

QStringList StreamWindowsTarget::Rows(ContainerControl control) const
{
    QWidget *w = Widget(control);
    if (!w)
        return Others().Rows(control);
    QStringList rows;
    if (auto *box = qobject_cast<QComboBox *>(w))
        for (int i = 0; i < box->count(); ++i)
            rows.append(box->itemText(i));
    return rows;
}

int StreamWindowsTarget::SelectedRow(ContainerControl control) const
{
    QWidget *w = Widget(control);
    if (!w)
        return Others().SelectedRow(control);
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentIndex();
    return -1;
}

QString StreamWindowsTarget::SelectedText(ContainerControl control) const
{
    QWidget *w = Widget(control);
    if (!w)
        return Others().SelectedText(control);
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    if (auto *slider = qobject_cast<SliderHUD *>(w))
        return QString::number(slider->value());
    return {};
}

StreamWindowsTarget &StreamWindowsContainerTarget()
{
    static StreamWindowsTarget target;
    return target;
}

void InstallStreamWindows(bool makeWindowsNow)
{
    if (makeWindowsNow) {
        WindowVideoSettingsInstance();
        WindowAudioSettingsInstance();
    }
    SetContainerOptionTarget(&StreamWindowsContainerTarget());
    ContainerDispatchHooks &h = ContainerDispatchHook();
    h.LoadVideoSettingsWindow = [](int item) { LoadVideoSettingsWindow(item); };
    h.LoadAudioSettingsWindow = [](int item, int audio) { LoadAudioSettingsWindow(item, audio); };
}
