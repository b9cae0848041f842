#pragma once
// Control tables: a window's controls as rows transcribed from its design
// (name, kind, page, design rectangle and locks, caption or popup rows,
// tooltip, the record field the control edits and its stored form). One
// factory creates the rows in order and places them through DesignLayout;
// one loader fills every bound control from a record (under
// LoadingControlsGuard) and one storer writes a control back, so that plain
// change handlers need no code. Special handlers stay code, connected by the
// window to the control it reaches by name or through its member.
// User-interface thread only.

#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "ui/controls/DesignLayout.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>
#include <variant>
#include <vector>

enum class ControlKind {
    Custom,     // made by the row's make function (owner-drawn canvases, lists)
    Label,      // QLabel with the caption
    PushButton, // QPushButton with the caption
    LineEdit,   // QLineEdit; the caption is its placeholder text
    CheckBox,   // QCheckBox with the caption
    PopupMenu,  // QComboBox; the caption holds its rows, one per line
    PagePanel,  // QStackedWidget with `pages` pages (see ControlRow::page)
    TextArea,   // QPlainTextEdit (Tab moves on); the caption is its placeholder text
    RadioButton, // QRadioButton with the caption; the buttons of one page form a group
    Slider,     // SliderHUD; the caption holds its minimum and maximum, one per line
    Swatch,     // ColourSwatch (a colour field)
    CentreSlider, // SliderHUDCenter; the caption holds its minimum and maximum, one per line
    ComboBox,   // an editable popup: the caption holds its rows, its text (typed or chosen) is the value
};

// How a bound field is shown and stored:
//   Text    - the control's text (line edit, popup text, label) is the QString field;
//   Number  - a line edit shows the int/double field as plain decimal text and
//             stores the leading number of its text (an int cut toward zero);
//   Row     - a popup's selected row is the int field;
//   Flag    - a check box's state is the bool field;
//   Divisor - as Number, but the control shows field / divisor and stores
//             text * divisor (a field kept in tenths, hundredths, ...);
//   Colour  - a swatch's colour is the QColor field.
// A Number field may carry an offset: the control (a line edit or a slider)
// shows field + offset and stores its value - offset (a slider whose middle
// is the field's zero).
// A popup shown by Text selects the row of that text (letter case ignored);
// a text that is none of its rows is shown as an extra row of its own (so
// the popup never shows another value than the record's); an empty text
// selects row 0.
enum class StoredForm { None, Text, Number, Row, Flag, Divisor, Colour };

// A value on its way between a field and a control.
struct ControlValue {
    QString text;
    double number = 0.0;
    int row = 0;
    bool flag = false;
    QColor colour;
};

// The widget side of the binding (one implementation for every record).
void WriteControlValue(QWidget *control, ControlKind kind, StoredForm form, double divisor, const ControlValue &value);
ControlValue ReadControlValue(const QWidget *control, ControlKind kind, StoredForm form, double divisor);
// The signal a control of this kind sends when the user changes it; handler
// runs then (it is the window's to check LoadingControls).
void ConnectControlChange(QWidget *control, ControlKind kind, QObject *context, const std::function<void()> &handler);

struct NoRecord {};

template <class Record>
struct FieldRef {
    using Member = std::variant<std::monostate, QString Record::*, int Record::*, double Record::*, bool Record::*,
                                QColor Record::*>;
    Member member;
    StoredForm form = StoredForm::None;
    double divisor = 1.0;
    double offset = 0.0;
    bool bound() const { return form != StoredForm::None && member.index() != 0; }
};

template <class Record> FieldRef<Record> TextField(QString Record::*m) { return {m, StoredForm::Text}; }
template <class Record, class T> FieldRef<Record> NumberField(T Record::*m) { return {m, StoredForm::Number}; }
template <class Record> FieldRef<Record> RowField(int Record::*m) { return {m, StoredForm::Row}; }
template <class Record> FieldRef<Record> FlagField(bool Record::*m) { return {m, StoredForm::Flag}; }
template <class Record> FieldRef<Record> ColourField(QColor Record::*m) { return {m, StoredForm::Colour}; }
template <class Record, class T> FieldRef<Record> DivisorField(T Record::*m, double divisor)
{
    return {m, StoredForm::Divisor, divisor};
}
template <class Record, class T> FieldRef<Record> OffsetField(T Record::*m, double offset)
{
    return {m, StoredForm::Number, 1.0, offset};
}

// Makes a custom control: &MakeControl<EventCanvas>.
template <class W>
QWidget *MakeControl(QWidget *parent)
{
    return new W(parent);
}

// Stores a created control in its window member: &AssignControl<&Window::Member>.
template <class T>
struct MemberPointerOf;
template <class O, class T>
struct MemberPointerOf<T O::*> {
    using Owner = O;
    using Type = T;
};
template <auto M>
void AssignControl(void *owner, QWidget *control)
{
    using Traits = MemberPointerOf<decltype(M)>;
    static_cast<typename Traits::Owner *>(owner)->*M = static_cast<typename Traits::Type>(control);
}

template <class Record = NoRecord>
struct ControlRow {
    const char *name;
    ControlKind kind;
    // 0: the window itself; every PagePanel row adds its pages as the next
    // page numbers, in the order of the table.
    int page;
    int left, top, width, height;
    bool lockLeft, lockTop, lockRight, lockBottom;
    const char *caption = nullptr;
    const char *tooltip = nullptr;
    FieldRef<Record> field = {};
    QWidget *(*make)(QWidget *parent) = nullptr; // Custom kinds
    void (*assign)(void *owner, QWidget *control) = nullptr;
    int pages = 0; // PagePanel kinds
};

// The non-template part: creation, placement, pages and names.
class ControlTableBase
{
public:
    // The window's own layout is page 0.
    ControlTableBase(QWidget *window, DesignLayout *windowLayout, void *owner);

    QWidget *Control(const QString &name) const { return m_byName.value(name); }
    template <class W>
    W *Get(const QString &name) const
    {
        return qobject_cast<W *>(Control(name));
    }
    QWidget *Page(int page) const;
    DesignLayout *PageLayout(int page) const;
    int PageCount() const { return int(m_pages.size()); }
    QStringList Names() const { return m_order; }

protected:
    QWidget *CreateOne(const char *name, ControlKind kind, int page, QRect design, DesignLayout::Locks locks,
                       const char *caption, const char *tooltip, QWidget *(*make)(QWidget *),
                       void (*assign)(void *, QWidget *), int pages);

private:
    struct PageEntry {
        QWidget *widget;
        DesignLayout *layout;
    };
    std::vector<PageEntry> m_pages;
    void *m_owner;
    QHash<QString, QWidget *> m_byName;
    QStringList m_order;
};

template <class Record = NoRecord>
class ControlTable : public ControlTableBase
{
public:
    using Row = ControlRow<Record>;
    using ControlTableBase::ControlTableBase;

    // Creates and places the rows, in their order.
    void Create(std::span<const Row> rows)
    {
        for (const Row &r : rows) {
            QWidget *w = CreateOne(r.name, r.kind, r.page, QRect(r.left, r.top, r.width, r.height),
                                   DesignLayout::locksFrom(r.lockLeft, r.lockTop, r.lockRight, r.lockBottom),
                                   r.caption, r.tooltip, r.make, r.assign, r.pages);
            if (r.field.bound())
                m_bound.push_back({w, r});
        }
    }

    // Fills every bound control from the record; no change handler stores
    // anything meanwhile.
    void Load(const Record &record) const
    {
        LoadingControlsGuard loading;
        for (const Bound &b : m_bound)
            WriteControlValue(b.control, b.row.kind, b.row.field.form, b.row.field.divisor,
                              ValueOf(record, b.row.field));
    }

    // Writes the named control back into the record (false: no bound control of that name).
    bool Store(const QString &name, Record &record) const
    {
        for (const Bound &b : m_bound) {
            if (QLatin1String(b.row.name) == name) {
                StoreOne(b, record);
                return true;
            }
        }
        return false;
    }
    void StoreAll(Record &record) const
    {
        for (const Bound &b : m_bound)
            StoreOne(b, record);
    }

    // The plain handlers: a user change of a bound control is stored into
    // the record target() gives (none: nothing), then changed runs with the
    // control's name. Nothing is stored while LoadingControls is set.
    void BindChanges(QObject *context, std::function<Record *()> target,
                     std::function<void(const QString &name)> changed = {})
    {
        for (const Bound &b : m_bound) {
            const QString name = QString::fromLatin1(b.row.name);
            ConnectControlChange(b.control, b.row.kind, context, [this, name, target, changed] {
                if (LoadingControls)
                    return;
                Record *record = target();
                if (!record)
                    return;
                Store(name, *record);
                if (changed)
                    changed(name);
            });
        }
    }

private:
    struct Bound {
        QWidget *control;
        Row row;
    };

    static ControlValue ValueOf(const Record &record, const FieldRef<Record> &field)
    {
        ControlValue v;
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString Record::*>) {
                    v.text = record.*member;
                } else if constexpr (std::is_same_v<M, QColor Record::*>) {
                    v.colour = record.*member;
                } else if constexpr (std::is_same_v<M, bool Record::*>) {
                    v.flag = record.*member;
                    v.number = v.flag ? 1 : 0;
                } else if constexpr (!std::is_same_v<M, std::monostate>) {
                    v.number = double(record.*member) + field.offset;
                    if constexpr (std::is_same_v<M, int Record::*>)
                        v.row = record.*member;
                }
            },
            field.member);
        return v;
    }

    static void StoreOne(const Bound &b, Record &record)
    {
        const ControlValue v = ReadControlValue(b.control, b.row.kind, b.row.field.form, b.row.field.divisor);
        const StoredForm form = b.row.field.form;
        const double offset = b.row.field.offset;
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, QString Record::*>) {
                    record.*member = v.text;
                } else if constexpr (std::is_same_v<M, QColor Record::*>) {
                    record.*member = v.colour;
                } else if constexpr (std::is_same_v<M, bool Record::*>) {
                    record.*member = v.flag;
                } else if constexpr (std::is_same_v<M, int Record::*>) {
                    record.*member = form == StoredForm::Row ? v.row : CutToInt(v.number - offset);
                } else if constexpr (std::is_same_v<M, double Record::*>) {
                    record.*member = v.number - offset;
                }
            },
            b.row.field.member);
    }
    std::vector<Bound> m_bound;
};
