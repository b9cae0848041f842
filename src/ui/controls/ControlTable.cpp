#include "ui/controls/ControlTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QString NumberText(StoredForm form, double divisor, double value)
{
    if (form == StoredForm::Divisor && divisor != 0.0)
        value /= divisor;
    return FormatReal(value);
}

double TextNumber(StoredForm form, double divisor, const QString &text)
{
    const double value = Val(text);
    return form == StoredForm::Divisor ? value * divisor : value;
}

} // namespace

void WriteControlValue(QWidget *control, ControlKind kind, StoredForm form, double divisor, const ControlValue &value)
{
    const bool numeric = form == StoredForm::Number || form == StoredForm::Divisor;
    const QString text = numeric ? NumberText(form, divisor, value.number) : value.text;
    switch (kind) {
    case ControlKind::LineEdit:
        static_cast<QLineEdit *>(control)->setText(text);
        break;
    case ControlKind::Label:
        static_cast<QLabel *>(control)->setText(text);
        break;
    case ControlKind::CheckBox:
        static_cast<QCheckBox *>(control)->setChecked(form == StoredForm::Flag ? value.flag : value.number != 0.0);
        break;
    case ControlKind::PopupMenu: {
        auto *popup = static_cast<QComboBox *>(control);
        if (form == StoredForm::Row) {
            // A row outside the list selects nothing rather than a wrong row.
            popup->setCurrentIndex(value.row >= 0 && value.row < popup->count() ? value.row : -1);
        } else {
            const int row = popup->findText(text, Qt::MatchFixedString);
            if (row >= 0)
                popup->setCurrentIndex(row);
            else if (popup->isEditable())
                popup->setEditText(text);
        }
        break;
    }
    case ControlKind::PushButton:
        static_cast<QPushButton *>(control)->setText(text);
        break;
    case ControlKind::Custom:
    case ControlKind::PagePanel:
        break;
    }
}

ControlValue ReadControlValue(const QWidget *control, ControlKind kind, StoredForm form, double divisor)
{
    ControlValue v;
    switch (kind) {
    case ControlKind::LineEdit:
        v.text = static_cast<const QLineEdit *>(control)->text();
        break;
    case ControlKind::Label:
        v.text = static_cast<const QLabel *>(control)->text();
        break;
    case ControlKind::PushButton:
        v.text = static_cast<const QPushButton *>(control)->text();
        break;
    case ControlKind::CheckBox:
        v.flag = static_cast<const QCheckBox *>(control)->isChecked();
        v.number = v.flag ? 1 : 0;
        break;
    case ControlKind::PopupMenu: {
        const auto *popup = static_cast<const QComboBox *>(control);
        v.row = popup->currentIndex();
        v.text = popup->currentText();
        break;
    }
    case ControlKind::Custom:
    case ControlKind::PagePanel:
        break;
    }
    if (kind != ControlKind::CheckBox)
        v.number = form == StoredForm::Row ? v.row : TextNumber(form, divisor, v.text);
    return v;
}

void ConnectControlChange(QWidget *control, ControlKind kind, QObject *context, const std::function<void()> &handler)
{
    switch (kind) {
    case ControlKind::LineEdit:
        QObject::connect(static_cast<QLineEdit *>(control), &QLineEdit::textEdited, context, handler);
        break;
    case ControlKind::CheckBox:
        QObject::connect(static_cast<QCheckBox *>(control), &QCheckBox::toggled, context, handler);
        break;
    case ControlKind::PopupMenu:
        QObject::connect(static_cast<QComboBox *>(control), &QComboBox::currentIndexChanged, context, handler);
        break;
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::Custom:
    case ControlKind::PagePanel:
        break;
    }
}

ControlTableBase::ControlTableBase(QWidget *window, DesignLayout *windowLayout, void *owner)
    : m_owner(owner)
{
    m_pages.push_back({window, windowLayout});
}

QWidget *ControlTableBase::Page(int page) const
{
    return page >= 0 && page < int(m_pages.size()) ? m_pages[size_t(page)].widget : nullptr;
}

DesignLayout *ControlTableBase::PageLayout(int page) const
{
    return page >= 0 && page < int(m_pages.size()) ? m_pages[size_t(page)].layout : nullptr;
}

QWidget *ControlTableBase::CreateOne(const char *name, ControlKind kind, int page, QRect design,
                                     DesignLayout::Locks locks, const char *caption, const char *tooltip,
                                     QWidget *(*make)(QWidget *), void (*assign)(void *, QWidget *), int pages)
{
    QWidget *parent = Page(page);
    DesignLayout *layout = PageLayout(page);
    Q_ASSERT(parent && layout);
    const QString text = caption ? QString::fromUtf8(caption) : QString();
    QWidget *w = nullptr;
    switch (kind) {
    case ControlKind::Custom:
        Q_ASSERT(make);
        w = make(parent);
        break;
    case ControlKind::Label:
        w = new QLabel(text, parent);
        break;
    case ControlKind::PushButton:
        w = new QPushButton(text, parent);
        break;
    case ControlKind::LineEdit: {
        auto *edit = new QLineEdit(parent);
        edit->setPlaceholderText(text);
        w = edit;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(text, parent);
        break;
    case ControlKind::PopupMenu: {
        auto *popup = new QComboBox(parent);
        if (!text.isEmpty())
            popup->addItems(text.split(QLatin1Char('\n')));
        w = popup;
        break;
    }
    case ControlKind::PagePanel: {
        auto *stack = new QStackedWidget(parent);
        for (int i = 0; i < pages; ++i) {
            auto *pageWidget = new QWidget(stack);
            stack->addWidget(pageWidget);
            auto *pageLayout = new DesignLayout(pageWidget, design.size());
            // Children of a page are given in the window's design coordinates.
            pageLayout->setOrigin(layout->origin() + design.topLeft());
            m_pages.push_back({pageWidget, pageLayout});
        }
        if (pages > 0)
            stack->setCurrentIndex(0);
        w = stack;
        break;
    }
    }
    const QString controlName = QString::fromLatin1(name);
    w->setObjectName(controlName);
    if (tooltip)
        w->setToolTip(QString::fromUtf8(tooltip));
    layout->add(w, design, locks);
    Q_ASSERT(!m_byName.contains(controlName));
    m_byName.insert(controlName, w);
    m_order.append(controlName);
    if (assign)
        assign(m_owner, w);
    return w;
}
