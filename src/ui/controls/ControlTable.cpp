/*
 * Builds a window's controls from table rows and moves values between those widgets and
 * ControlValue, the neutral form that the typed table converts to and from record fields.
 * CreateOne makes each widget, places it and registers it by name and, where it has one, by id;
 * look-ups and handlers then rely on those registrations. WriteControlValue and ReadControlValue
 * cast by kind without checking, so the kind passed must be the one the widget was created with.
 * Writing can set off the widget's change signal, which is why a load runs under the loading
 * guard.
 */
#include "ui/controls/ControlTable.h"

#include "ui/controls/ColourSwatch.h"
#include "ui/controls/PopupMenuAdv.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <cmath>

namespace {

// Gives the shown text of a field: 0.57 with divisor 0.01 appears as 57. A zero divisor leaves the
// value undivided.
QString NumberText(StoredForm form, double divisor, double value)
{
    if (form == StoredForm::Divisor && divisor != 0.0)
        value /= divisor;
    return FormatReal(value);
}

// value * divisor, where a divisor of hundredths (a whole fraction) divides
// by the whole number instead: 57 * 0.01 is 0.5700000000000001, 57 / 100 is
// the 0.57 that a typed or stored value holds.
double Scaled(double value, double divisor)
{
    if (divisor > 0.0 && divisor < 1.0) {
        const double whole = std::round(1.0 / divisor);
        // Only a divisor that is one over a whole number takes the division. For 0.01 whole is 100
        // and the product is 1; for 0.3 whole is 3, the product is 0.9, and the plain
        // multiplication below is used.
        if (std::abs(whole * divisor - 1.0) < 1e-12)
            return value / whole;
    }
    return value * divisor;
}

// The way back from NumberText: the text 57 with divisor 0.01 gives 0.57, while other forms keep
// the number as typed.
double TextNumber(StoredForm form, double divisor, const QString &text)
{
    const double value = Val(text);
    return form == StoredForm::Divisor ? Scaled(value, divisor) : value;
}

// Marks the extra row a popup shows for a stored text that is none of its rows.
constexpr int ExtraRowRole = Qt::UserRole + 1;

void SelectPopupText(QComboBox *popup, const QString &text)
{
    // Extra rows left by an earlier value go first, or they would pile up and be offered as real
    // choices. Counting down keeps the remaining indexes right while rows are removed.
    for (int i = popup->count() - 1; i >= 0; --i)
        if (popup->itemData(i, ExtraRowRole).toBool())
            popup->removeItem(i);
    if (text.isEmpty()) {
        // An empty popup has no row 0, so its selection is cleared instead.
        popup->setCurrentIndex(popup->count() > 0 ? 0 : -1);
        return;
    }
    int row = popup->findText(text, Qt::MatchFixedString);
    // An editable popup can hold a foreign text in its field, so it needs no extra row.
    if (row < 0 && popup->isEditable()) {
        popup->setEditText(text);
        return;
    }
    if (row < 0) {
        popup->addItem(text);
        row = popup->count() - 1;
        // The mark lets the next call find and remove this row.
        popup->setItemData(row, true, ExtraRowRole);
    }
    popup->setCurrentIndex(row);
}

// An editable popup shows the text itself: the row of exactly that text
// when it has one, else the text typed into its field ("" stays empty).
void SelectComboText(QComboBox *combo, const QString &text)
{
    // Letter case counts here, unlike in SelectPopupText, because the text itself is the value and
    // must not turn into a row's different spelling.
    const int row = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0 && !text.isEmpty()) {
        combo->setCurrentIndex(row);
        return;
    }
    // Clearing the row also empties the edit field, so it has to come before the text is set.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

} // namespace

void WriteControlValue(QWidget *control, ControlKind kind, StoredForm form, double divisor, const ControlValue &value)
{
    const bool numeric = form == StoredForm::Number || form == StoredForm::Divisor;
    // Only Number and Divisor build their text from the number; for other forms value.text is
    // passed on as it is.
    const QString text = numeric ? NumberText(form, divisor, value.number) : value.text;
    switch (kind) {
    case ControlKind::LineEdit:
        static_cast<QLineEdit *>(control)->setText(text);
        break;
    case ControlKind::Label:
        static_cast<QLabel *>(control)->setText(text);
        break;
    case ControlKind::CheckBox:
        // A box bound by another form than Flag is ticked for any number except zero.
        static_cast<QCheckBox *>(control)->setChecked(form == StoredForm::Flag ? value.flag : value.number != 0.0);
        break;
    case ControlKind::PopupMenu: {
        auto *popup = static_cast<QComboBox *>(control);
        if (form == StoredForm::Row) {
            // A row outside the list selects nothing rather than a wrong row.
            popup->setCurrentIndex(value.row >= 0 && value.row < popup->count() ? value.row : -1);
        } else {
            SelectPopupText(popup, text);
        }
        break;
    }
    case ControlKind::TextArea: {
        auto *area = static_cast<QPlainTextEdit *>(control);
        // Setting equal text again would still reset the cursor and the undo history, and would
        // announce a change.
        if (area->toPlainText() != text)
            area->setPlainText(text);
        break;
    }
    case ControlKind::RadioButton: {
        // A button of a group cannot be cleared on its own: the group lets go
        // for the moment, so that a record with neither choice shows neither.
        auto *radio = static_cast<QRadioButton *>(control);
        const bool on = value.flag;
        QButtonGroup *group = radio->group();
        // The current setting is remembered so that the group, or the button's own parent-wide
        // exclusivity, gets back exactly what it had.
        const bool exclusive = group ? group->exclusive() : radio->autoExclusive();
        if (!on && radio->isChecked()) {
            if (group)
                group->setExclusive(false);
            else
                radio->setAutoExclusive(false);
            radio->setChecked(false);
            if (group)
                group->setExclusive(exclusive);
            else
                radio->setAutoExclusive(exclusive);
        } else if (on) {
            // Exclusivity stays in force here, so ticking this button unticks its neighbours.
            radio->setChecked(true);
        }
        break;
    }
    case ControlKind::Slider:
    case ControlKind::CentreSlider: {
        // A Divisor field shows its position: field / divisor, rounded (0.25 in hundredths is 25).
        const double position = form == StoredForm::Divisor && divisor != 0.0 ? std::round(value.number / divisor)
                                                                              : value.number;
        // The cast cuts toward zero, so without the rounding above a quotient falling just short
        // of 29 would land on 28.
        static_cast<SliderHUDBase *>(control)->setValue(qint64(position));
        break;
    }
    case ControlKind::PlainSlider:
        // The divisor is not applied for this kind: the number itself, cut to an int, is the
        // position.
        static_cast<QSlider *>(control)->setValue(int(value.number));
        break;
    case ControlKind::Swatch:
        static_cast<ColourSwatch *>(control)->setColour(value.colour);
        break;
    case ControlKind::ComboBox:
        SelectComboText(static_cast<QComboBox *>(control), text);
        break;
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
        // The number mirrors the tick as 1 or 0, so that a numeric field can take it too.
        v.number = v.flag ? 1 : 0;
        break;
    case ControlKind::RadioButton:
        v.flag = static_cast<const QRadioButton *>(control)->isChecked();
        v.number = v.flag ? 1 : 0;
        break;
    case ControlKind::PopupMenu:
    case ControlKind::ComboBox: {
        const auto *popup = static_cast<const QComboBox *>(control);
        v.row = popup->currentIndex();
        v.text = popup->currentText();
        break;
    }
    case ControlKind::TextArea:
        v.text = static_cast<const QPlainTextEdit *>(control)->toPlainText();
        break;
    case ControlKind::Slider:
    case ControlKind::CentreSlider:
        v.number = double(static_cast<const SliderHUDBase *>(control)->value());
        // The row is taken before scaling and keeps the raw position: 25 with divisor 0.01 gives
        // row 25 and number 0.25.
        v.row = int(v.number);
        if (form == StoredForm::Divisor)
            v.number = Scaled(v.number, divisor);
        // Returning here skips the text conversion at the end, which would overwrite the number
        // from an empty text.
        return v;
    case ControlKind::PlainSlider:
        v.number = static_cast<const QSlider *>(control)->value();
        v.row = int(v.number);
        return v;
    case ControlKind::Swatch:
        v.colour = static_cast<const ColourSwatch *>(control)->colour();
        return v;
    case ControlKind::Custom:
    case ControlKind::PagePanel:
        break;
    }
    // Boxes and radio buttons already have their number. The other kinds that get here take it
    // from the row or from the text, so a line edit's text is parsed even when its field is a
    // string.
    if (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton)
        v.number = form == StoredForm::Row ? v.row : TextNumber(form, divisor, v.text);
    return v;
}

void ConnectControlChange(QWidget *control, ControlKind kind, QObject *context, const std::function<void()> &handler)
{
    // Each connection is tied to context and ends when that object is destroyed.
    switch (kind) {
    case ControlKind::LineEdit:
        QObject::connect(static_cast<QLineEdit *>(control), &QLineEdit::textChanged, context, handler);
        break;
    case ControlKind::CheckBox:
        QObject::connect(static_cast<QCheckBox *>(control), &QCheckBox::toggled, context, handler);
        break;
    case ControlKind::PopupMenu: {
        auto *popup = static_cast<QComboBox *>(control);
        // The signal passes an index, but the handler takes no arguments and has to read the
        // control itself.
        QObject::connect(popup, &QComboBox::currentIndexChanged, context, handler);
        // Typing into an editable box changes its text without a row choice.
        if (popup->isEditable() && popup->lineEdit())
            QObject::connect(popup->lineEdit(), &QLineEdit::textEdited, context, handler);
        break;
    }
    case ControlKind::TextArea:
        QObject::connect(static_cast<QPlainTextEdit *>(control), &QPlainTextEdit::textChanged, context, handler);
        break;
    case ControlKind::RadioButton:
        QObject::connect(static_cast<QRadioButton *>(control), &QRadioButton::toggled, context, handler);
        break;
    case ControlKind::Slider:
    case ControlKind::CentreSlider:
        QObject::connect(static_cast<SliderHUDBase *>(control), &SliderHUDBase::valueChanged, context, handler);
        break;
    case ControlKind::PlainSlider:
        QObject::connect(static_cast<QSlider *>(control), &QSlider::valueChanged, context, handler);
        break;
    case ControlKind::ComboBox:
        // A chosen row and every typed character change the edit text.
        QObject::connect(static_cast<QComboBox *>(control), &QComboBox::editTextChanged, context, handler);
        break;
    case ControlKind::Swatch:
        QObject::connect(static_cast<ColourSwatch *>(control), &ColourSwatch::colourChanged, context, handler);
        break;
    // Writing to these kinds runs no handler, and a button's click is not a change of value.
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::Custom:
    case ControlKind::PagePanel:
        break;
    }
}

// The owner arrives as an untyped pointer that OnChange and the assign functions cast back, so it
// must point to the class whose members they name.
ControlTableBase::ControlTableBase(QWidget *window, DesignLayout *windowLayout, void *owner)
    : QObject(window)
    , m_owner(owner)
{
    // The window must be the first entry, since page numbers are indexes into this list.
    m_pages.push_back({window, windowLayout});
}

QWidget *ControlTableBase::Page(int page) const
{
    // An unknown page number gives null rather than reading past the list.
    return page >= 0 && page < int(m_pages.size()) ? m_pages[size_t(page)].widget : nullptr;
}

DesignLayout *ControlTableBase::PageLayout(int page) const
{
    return page >= 0 && page < int(m_pages.size()) ? m_pages[size_t(page)].layout : nullptr;
}

void ControlTableBase::RunHandler(const ControlName &name) const
{
    // Handlers are keyed by id, so a row with a plain name never has one.
    if (!name.hasId)
        return;
    const auto handler = m_handlers.constFind(name.id);
    if (handler != m_handlers.constEnd())
        (*handler)();
}

QWidget *ControlTableSet::Control(const QString &name) const
{
    // Tables are asked in the order they were given, and the first that knows the name answers.
    for (const ControlTableBase *table : m_tables)
        if (QWidget *w = table->Control(name))
            return w;
    return nullptr;
}

QWidget *ControlTableSet::Control(const ControlId &id) const
{
    for (const ControlTableBase *table : m_tables)
        if (QWidget *w = table->Control(id))
            return w;
    return nullptr;
}

bool ControlTableSet::RunChange(const ControlId &id) const
{
    // The search stops at the first table holding the id, so a change runs once even if a later
    // table has the same id.
    for (ControlTableBase *table : m_tables)
        if (table->RunChange(id))
            return true;
    return false;
}

QWidget *ControlTableBase::CreateOne(const ControlName &name, ControlKind kind, int page, QRect design,
                                     DesignLayout::Locks locks, const char *caption, const char *tooltip,
                                     QWidget *(*make)(QWidget *), void (*assign)(void *, QWidget *), int pages)
{
    // A page exists only after its PagePanel row was created, so that row has to stand before the
    // rows placed on its pages.
    QWidget *parent = Page(page);
    DesignLayout *layout = PageLayout(page);
    Q_ASSERT(parent && layout);
    // A missing caption becomes an empty text, which the kinds below take as no rows or no range.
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
        auto *popup = new PopupMenuAdv(parent);
        // Splitting an empty text still yields one empty entry, so without this test a popup with
        // no caption would get a blank row.
        if (!text.isEmpty())
            popup->addItems(text.split(QLatin1Char('\n')));
        w = popup;
        break;
    }
    case ControlKind::TextArea: {
        auto *area = new QPlainTextEdit(parent);
        area->setPlaceholderText(text);
        area->setTabChangesFocus(true);
        w = area;
        break;
    }
    case ControlKind::RadioButton:
        w = new QRadioButton(text, parent);
        break;
    case ControlKind::Slider:
    case ControlKind::CentreSlider: {
        SliderHUDBase *slider = kind == ControlKind::Slider ? static_cast<SliderHUDBase *>(new SliderHUD(parent))
                                                            : new SliderHUDCenter(parent);
        const QStringList range = text.split(QLatin1Char('\n'));
        // Exactly two lines are needed: "0", then "255" sets 0 to 255. Any other count leaves the
        // slider's own default range.
        if (range.size() == 2) {
            slider->setMinimum(qint64(Val(range[0])));
            slider->setMaximum(qint64(Val(range[1])));
        }
        w = slider;
        break;
    }
    case ControlKind::PlainSlider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        const QStringList range = text.split(QLatin1Char('\n'));
        if (range.size() == 2)
            slider->setRange(int(Val(range[0])), int(Val(range[1])));
        w = slider;
        break;
    }
    case ControlKind::ComboBox: {
        auto *combo = new PopupMenuAdv(parent);
        combo->setEditable(true);
        // By default Enter would add the typed text as a new row; here the list stays as the table
        // gave it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (!text.isEmpty())
            combo->addItems(text.split(QLatin1Char('\n')));
        w = combo;
        break;
    }
    case ControlKind::Swatch:
        w = new ColourSwatch(parent);
        break;
    case ControlKind::PagePanel: {
        auto *stack = new QStackedWidget(parent);
        for (int i = 0; i < pages; ++i) {
            auto *pageWidget = new QWidget(stack);
            stack->addWidget(pageWidget);
            auto *pageLayout = new DesignLayout(pageWidget, design.size());
            // Children of a page are given in the window's design coordinates.
            pageLayout->setOrigin(layout->origin() + design.topLeft());
            // Pages are numbered as they are appended: a first panel with 3 pages gets 1 to 3, and
            // the next panel starts at 4. The list may move in memory here, but parent and layout
            // are copied pointers and stay valid.
            m_pages.push_back({pageWidget, pageLayout});
        }
        if (pages > 0)
            stack->setCurrentIndex(0);
        w = stack;
        break;
    }
    }
    const QString controlName = name.Text();
    w->setObjectName(controlName);
    if (tooltip)
        w->setToolTip(QString::fromUtf8(tooltip));
    layout->add(w, design, locks);
    // Names must be unique within a table, because a second insert replaces the first entry and
    // the earlier widget could no longer be found by name.
    Q_ASSERT(!m_byName.contains(controlName));
    m_byName.insert(controlName, w);
    // Only rows named by an id can be found by id, which OnChange in a table set relies on.
    if (name.hasId) {
        Q_ASSERT(!m_byId.contains(name.id));
        m_byId.insert(name.id, w);
    }
    // A hash keeps no order, so the creation order is recorded separately for Names.
    m_order.append(controlName);
    // The owner's member is set last, once the widget is placed and registered. AssignControl
    // casts without a check, so the member's type must fit the row's kind.
    if (assign)
        assign(m_owner, w);
    return w;
}
