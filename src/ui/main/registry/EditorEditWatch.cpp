#include "ui/main/registry/EditorEditWatch.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"

#include <QAbstractButton>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTimer>
#include <QWidget>

namespace {

// The signal that tells a change of the control's value: that of its user
// property (a list's text, a field's text, a box's check) or, for the
// program's own controls, of its "value".
QMetaMethod ValueSignal(const QWidget *control)
{
    const QMetaObject *meta = control->metaObject();
    QMetaProperty property = meta->userProperty();
    if (!property.isValid() || !property.hasNotifySignal()) {
        const int value = meta->indexOfProperty("value");
        property = value >= 0 ? meta->property(value) : QMetaProperty();
    }
    return property.isValid() && property.hasNotifySignal() ? property.notifySignal() : QMetaMethod();
}

} // namespace

EditorEditWatch::EditorEditWatch(QObject *parent)
    : QObject(parent)
{
}

void EditorEditWatch::Watch(QWidget *window)
{
    if (!window)
        return;
    const QMetaMethod edited = metaObject()->method(metaObject()->indexOfSlot("Edited()"));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QMetaMethod signal = ValueSignal(control);
        if (signal.isValid())
            connect(control, signal, this, edited);
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            connect(button, &QAbstractButton::clicked, this, &EditorEditWatch::Edited);
    }
}

void EditorEditWatch::Edited()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        if (const auto item = CurrentBatchItem())
            Notifier().NotifyItemChanged(item.get());
    });
}
