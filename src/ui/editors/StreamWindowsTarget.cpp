/*
 * Carries the container option tables' reads and writes to the live widgets of the audio and video
 * settings windows. Readers and writers resolve their control through Widget, which first makes
 * sure the windows show the current batch item; a null widget sends the call on to the target that
 * Others picks. Replacing rows stays silent, while a write that makes a choice ends in the row's
 * change, raised by the widget itself or by Run. InstallStreamWindows makes the one shared
 * instance the target of the tables.
 */
#include "ui/editors/StreamWindowsTarget.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerSteps.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>

void StreamWindowsTarget::FollowCurrentItem() const
{
    // The tables act for the current item: a window that shows another
    // item, or none of the item's streams (a stream just added to it), is
    // loaded with it first, so that what the tables choose lands in the
    // item's records and not nowhere.
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    // With no current item the windows are left as they are, and lookups still find their widgets.
    if (!item)
        return;
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    // The emptiness test matters: an item without streams can never show a record, so without it
    // each lookup would load the window again.
    if (video.LoadedItem() != item || (!video.ShowsARecord() && !item->EncodeVideoStreamsObjects.isEmpty()))
        video.Load(item);
    WindowAudioSettings &audio = WindowAudioSettingsInstance();
    if (audio.LoadedItem() != item || (!audio.ShowsARecord() && !item->EncodeAudioStreamsObjects.isEmpty())) {
        // Keeps the index inside the list: index 4 with 3 streams gives 2, and an empty list gives
        // 0 because its upper bound of -1 is raised to 0.
        const int shown = int(qBound(qsizetype(0), qsizetype(CurrentAudioIndex), qMax(qsizetype(0),
                                                                                   item->EncodeAudioStreamsObjects.size() - 1)));
        audio.Load(item, shown);
    }
}

QWidget *StreamWindowsTarget::Widget(ContainerControl control) const
{
    // This runs on reads as well, so even asking for a row can load a window with another item.
    FollowCurrentItem();
    if (QWidget *w = WindowAudioSettingsInstance().Control(control))
        return w;
    // Null here means that neither window has the control, which is what callers test before
    // turning to the other target.
    return WindowVideoSettingsInstance().Control(control);
}

void StreamWindowsTarget::Run(ContainerControl control) const
{
    // The audio window answers false for a control it does not have, and only then is the video
    // window asked.
    if (!WindowAudioSettingsInstance().RunChange(control))
        WindowVideoSettingsInstance().RunChange(control);
}

ContainerOptionTarget &StreamWindowsTarget::Others() const
{
    return m_others ? *m_others : m_headless;
}

template <class F>
void StreamWindowsTarget::ToOthers(F &&change) const
{
    // The other target serves the step run this one serves.
    ContainerOptionTarget &others = Others();
    // Empty unless a step run is being served; it lives until the function ends, so the scope
    // covers the whole of the change below.
    std::optional<StepRunScope> serving;
    if (StepRun())
        serving.emplace(others, *StepRun());
    change(others);
}

void StreamWindowsTarget::ReplaceRows(ContainerControl control, const QStringList &rows)
{
    // A control that exists but is no list falls through both branches and is left alone; only a
    // missing one is forwarded.
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        ReplaceRowsSilently(*box, rows);
    else if (!Widget(control))
        ToOthers([&](ContainerOptionTarget &t) { t.ReplaceRows(control, rows); });
}

void StreamWindowsTarget::RemoveRows(ContainerControl control)
{
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        ReplaceRowsSilently(*box, {});
    else if (!Widget(control))
        ToOthers([&](ContainerOptionTarget &t) { t.RemoveRows(control); });
}

void StreamWindowsTarget::SelectRow(ContainerControl control, int row)
{
    if (auto *box = qobject_cast<QComboBox *>(Widget(control)))
        SelectFromCode(*box, row, [this, control] { Run(control); });
    else if (!Widget(control))
        ToOthers([&](ContainerOptionTarget &t) { t.SelectRow(control, row); });
}

void StreamWindowsTarget::SetValue(ContainerControl control, int value)
{
    QWidget *w = Widget(control);
    // The slider's signals stay open because its own signal runs the change; calling Run as well
    // would run it twice.
    if (auto *slider = qobject_cast<SliderHUD *>(w)) {
        slider->setValue(value); // it raises its change once
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // A check box or radio button; a radio button set on turns the
        // others of its group off (their own changes run).
        {
            // Run follows even when the button already had this state, a case in which Qt itself
            // would signal nothing.
            const QSignalBlocker blocker(button);
            button->setChecked(value != 0);
        }
        Run(control);
    } else if (!w) {
        ToOthers([&](ContainerOptionTarget &t) { t.SetValue(control, value); });
    }
}

void StreamWindowsTarget::SetText(ContainerControl control, const QString &text)
{
    QWidget *w = Widget(control);
    if (!w)
        return ToOthers([&](ContainerOptionTarget &t) { t.SetText(control, text); });
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        {
            const QSignalBlocker blocker(field);
            field->setText(text);
        }
        Run(control);
        return;
    }
    auto *box = qobject_cast<QComboBox *>(w);
    // A fixed list cannot take free text, so the call ends here without running a change.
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
        ToOthers([&](ContainerOptionTarget &t) { t.SetEnabled(control, enabled); });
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
    // The same value a list without a selection gives, so callers cannot tell the two apart.
    return -1;
}

QString StreamWindowsTarget::SelectedText(ContainerControl control) const
{
    QWidget *w = Widget(control);
    if (!w)
        return Others().SelectedText(control);
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText();
    if (auto *field = qobject_cast<QLineEdit *>(w))
        return field->text();
    if (auto *slider = qobject_cast<SliderHUD *>(w))
        return QString::number(slider->value());
    // Check boxes and radio buttons have no text to report and end here.
    return {};
}

StreamWindowsTarget &StreamWindowsContainerTarget()
{
    // Lives until the program ends, so the pointer handed to SetContainerOptionTarget stays valid.
    static StreamWindowsTarget target;
    return target;
}

void InstallStreamWindows(bool makeWindowsNow)
{
    // The accessors are called only for their side effect of making the windows.
    if (makeWindowsNow) {
        WindowVideoSettingsInstance();
        WindowAudioSettingsInstance();
    }
    SetContainerOptionTarget(&StreamWindowsContainerTarget());
}
