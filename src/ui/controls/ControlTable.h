#pragma once
// Control tables: a window's controls as rows transcribed from its design
// (name or id, kind, page, design rectangle and anchor, caption or popup
// rows, tooltip, the record field the control edits and its stored form),
// written with designated initializers; what a row does not say keeps its
// default (page 0, pinned to the top and left edges, no caption, ...).
// One factory creates the rows in order and places them through
// DesignLayout; one loader fills every bound control from a record (under
// LoadingControlsGuard) and one storer writes a control back.
//
// The one change rule of every window: a control's change event runs on
// every change, by the user or by code (a line edit's text, a box's tick, a
// list's selected row, a slider's value). It stores the control's field
// into the window's record unless LoadingControls is set, then runs the
// handler registered for the control's id (OnChange), which checks
// LoadingControls itself where it stores. So a plain control needs no code,
// and no window finds a handler by the control's name.
// User-interface thread only.

#include "model/LoadingControlsGuard.h"
#include "model/TextRules.h"
#include "options/containers/ContainerControl.h"
#include "ui/controls/ControlId.h"
#include "ui/controls/DesignLayout.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <initializer_list>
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
    PlainSlider, // QSlider, the platform's own (its value shown by a label beside it); the caption holds its
                 // minimum and maximum, one per line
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
// Runs handler on every change of the control, by the user or by code: a
// line edit's or text area's text, a check box's or radio button's tick, a
// popup's selected row (an editable popup also on every typed change of its
// text), a slider's value, a swatch's colour. Other kinds send none.
void ConnectControlChange(QWidget *control, ControlKind kind, QObject *context, const std::function<void()> &handler);

struct NoRecord {};

template <class Record>
struct FieldRef {
    using MemberVariant = std::variant<std::monostate, QString Record::*, int Record::*, qint64 Record::*,
                                       double Record::*, bool Record::*, QColor Record::*>;
    // The variant with a plain default constructor: GCC 12 fails on the
    // variant's own where rows that leave the field out are list-initialized
    // into a vector.
    struct Member : MemberVariant {
        using MemberVariant::MemberVariant;
        constexpr Member() noexcept {}
    };
    Member member;
    StoredForm form = StoredForm::None;
    double divisor = 1.0;
    double offset = 0.0;
    // The loader fills the control, but its change handler stores the field
    // by a rule of its own (the plain store leaves it alone).
    bool storedByHandler = false;
    bool bound() const { return form != StoredForm::None && member.index() != 0; }
};

template <class Record> FieldRef<Record> TextField(QString Record::*m) { return {m, StoredForm::Text}; }
template <class Record, class T> FieldRef<Record> NumberField(T Record::*m) { return {m, StoredForm::Number}; }
template <class Record, class T> FieldRef<Record> RowField(T Record::*m) { return {m, StoredForm::Row}; }
template <class Record> FieldRef<Record> FlagField(bool Record::*m) { return {m, StoredForm::Flag}; }
template <class Record> FieldRef<Record> ColourField(QColor Record::*m) { return {m, StoredForm::Colour}; }
template <class Record, class T> FieldRef<Record> DivisorField(T Record::*m, double divisor)
{
    return {m, StoredForm::Divisor, divisor};
}
template <class Record> FieldRef<Record> StoredByHandler(FieldRef<Record> field)
{
    field.storedByHandler = true;
    return field;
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

// A row's name: a plain name (labels, buttons, canvases), or the id of a
// bound control, whose name the control then has.
struct ControlName {
    constexpr ControlName(const char *name) : text(name) {}
    template <ControlEnum E>
    constexpr ControlName(E control) : id(MakeControlId(control)), hasId(true)
    {
    }
    QString Text() const { return hasId ? id.Name() : QString::fromLatin1(text); }

    const char *text = nullptr;
    ControlId id = {};
    bool hasId = false;
};

// {.name = "imageFormat", .kind = ControlKind::PopupMenu, .at = {213, 16, 134, 24},
//  .anchor = Anchor::TopRight, .assign = &AssignControl<&Window::imageFormat>}
template <class Record = NoRecord>
struct ControlRow {
    ControlName name;
    ControlKind kind = ControlKind::Label;
    // 0: the window itself; every PagePanel row adds its pages as the next
    // page numbers, in the order of the table.
    int page = 0;
    QRect at; // the design rectangle: left, top, width, height
    Anchor anchor = Anchor::TopLeft; // the parent edges the control is pinned to
    const char *caption = nullptr;
    const char *tooltip = nullptr;
    FieldRef<Record> field = {};
    QWidget *(*make)(QWidget *parent) = nullptr; // Custom kinds
    void (*assign)(void *owner, QWidget *control) = nullptr;
    int pages = 0; // PagePanel kinds
};

// The non-template part: creation, placement, pages, names, ids and handlers.
class ControlTableBase : public QObject
{
    Q_OBJECT

public:
    // The window's own layout is page 0; the table is a child of the window
    // (whoever owns it deletes it first).
    ControlTableBase(QWidget *window, DesignLayout *windowLayout, void *owner);

    QWidget *Control(const QString &name) const { return m_byName.value(name); }
    QWidget *Control(const ControlId &id) const { return m_byId.value(id); }
    template <ControlEnum E>
    QWidget *Control(E id) const
    {
        return Control(MakeControlId(id));
    }
    template <class W>
    W *Get(const QString &name) const
    {
        return qobject_cast<W *>(Control(name));
    }
    template <class W, ControlEnum E>
    W *Get(E id) const
    {
        return qobject_cast<W *>(Control(id));
    }
    QWidget *Page(int page) const;
    DesignLayout *PageLayout(int page) const;
    int PageCount() const { return int(m_pages.size()); }
    QStringList Names() const { return m_order; }

    // The control's change handler, a member of the owner the table was
    // made for: &W::CodecChanged. It runs after the plain store, on every
    // change (while loading too).
    template <class W, ControlEnum E>
    void OnChange(E id, void (W::*handler)())
    {
        W *owner = static_cast<W *>(m_owner);
        m_handlers.insert(MakeControlId(id), [owner, handler] { (owner->*handler)(); });
    }
    // What a change of the control runs (store, then handler), for a change
    // that code made with the control's signals blocked. False when the
    // table has no such control.
    virtual bool RunChange(const ControlId &id) = 0;
    template <ControlEnum E>
    bool RunChange(E id)
    {
        return RunChange(MakeControlId(id));
    }

    // The controls the change rule serves, in row order; field: whether the
    // control shows a record field (the loader fills it).
    struct BoundControl {
        QWidget *control;
        bool field;
    };
    virtual QList<BoundControl> BoundControls() const = 0;

signals:
    // A change of a bound control outside a load, after its store and its
    // handler ran (once per change).
    void Edited(QWidget *control);

protected:
    QWidget *CreateOne(const ControlName &name, ControlKind kind, int page, QRect design, DesignLayout::Locks locks,
                       const char *caption, const char *tooltip, QWidget *(*make)(QWidget *),
                       void (*assign)(void *, QWidget *), int pages);
    void RunHandler(const ControlName &name) const;

private:
    struct PageEntry {
        QWidget *widget;
        DesignLayout *layout;
    };
    std::vector<PageEntry> m_pages;
    void *m_owner;
    QHash<QString, QWidget *> m_byName;
    QHash<ControlId, QWidget *> m_byId;
    QHash<ControlId, std::function<void()>> m_handlers;
    QStringList m_order;
};

// The tables of one window, asked together.
class ControlTableSet
{
public:
    ControlTableSet(std::initializer_list<ControlTableBase *> tables) : m_tables(tables) {}

    QWidget *Control(const QString &name) const;
    QWidget *Control(const ControlId &id) const;
    template <ControlEnum E>
    QWidget *Control(E id) const
    {
        return Control(MakeControlId(id));
    }
    template <class W>
    W *Get(const QString &name) const
    {
        return qobject_cast<W *>(Control(name));
    }
    bool RunChange(const ControlId &id) const;
    template <ControlEnum E>
    bool RunChange(E id) const
    {
        return RunChange(MakeControlId(id));
    }
    // The handler of the control, in whichever table holds it.
    template <class W, ControlEnum E>
    void OnChange(E id, void (W::*handler)())
    {
        for (ControlTableBase *table : m_tables) {
            if (table->Control(id)) {
                table->OnChange(id, handler);
                return;
            }
        }
        Q_ASSERT_X(false, "ControlTableSet::OnChange", "no control of that id");
    }

private:
    std::vector<ControlTableBase *> m_tables;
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
            QWidget *w = CreateOne(r.name, r.kind, r.page, r.at, DesignLayout::locksOf(r.anchor), r.caption,
                                   r.tooltip, r.make, r.assign, r.pages);
            if (r.field.bound() || r.name.hasId)
                m_bound.push_back({w, r});
        }
    }

    // Fills every bound control from the record; no change handler stores
    // anything meanwhile.
    void Load(const Record &record) const
    {
        LoadingControlsGuard loading;
        for (const Bound &b : m_bound)
            if (b.row.field.bound())
                WriteControlValue(b.control, b.row.kind, b.row.field.form, b.row.field.divisor,
                                  ValueOf(record, b.row.field));
    }

    // Writes the control back into the record (false: no bound control of that id).
    template <ControlEnum E>
    bool Store(E id, Record &record) const
    {
        const ControlId wanted = MakeControlId(id);
        for (const Bound &b : m_bound) {
            if (b.row.name.hasId && b.row.name.id == wanted && b.row.field.bound()) {
                StoreOne(b, record);
                return true;
            }
        }
        return false;
    }
    void StoreAll(Record &record) const
    {
        for (const Bound &b : m_bound)
            if (b.row.field.bound())
                StoreOne(b, record);
    }

    // Connects every bound control to the change rule, storing into the
    // record target() gives (none, or no target: nothing is stored).
    void BindChanges(QObject *context, std::function<Record *()> target = {})
    {
        m_target = std::move(target);
        for (size_t i = 0; i < m_bound.size(); ++i)
            ConnectControlChange(m_bound[i].control, m_bound[i].row.kind, context, [this, i] { Changed(m_bound[i]); });
    }

    QList<BoundControl> BoundControls() const override
    {
        QList<BoundControl> controls;
        for (const Bound &b : m_bound)
            controls.append({b.control, b.row.field.bound()});
        return controls;
    }

    using ControlTableBase::RunChange;
    bool RunChange(const ControlId &id) override
    {
        for (const Bound &b : m_bound) {
            if (b.row.name.hasId && b.row.name.id == id) {
                Changed(b);
                return true;
            }
        }
        return false;
    }

private:
    struct Bound {
        QWidget *control;
        Row row;
    };

    void Changed(const Bound &b)
    {
        if (!LoadingControls && b.row.field.bound() && !b.row.field.storedByHandler && m_target)
            if (Record *record = m_target())
                StoreOne(b, *record);
        RunHandler(b.row.name);
        if (!LoadingControls)
            emit Edited(b.control);
    }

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
                    else if constexpr (std::is_same_v<M, qint64 Record::*>)
                        v.row = int(std::clamp<qint64>(record.*member, -1, std::numeric_limits<int>::max()));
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
        // A cleared popup names none of its rows: the record keeps its own.
        const bool noRow = form == StoredForm::Row && v.row < 0 && b.row.kind == ControlKind::PopupMenu;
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
                    if (!noRow)
                        record.*member = form == StoredForm::Row ? v.row : CutToInt(v.number - offset);
                } else if constexpr (std::is_same_v<M, qint64 Record::*>) {
                    if (!noRow)
                        record.*member = form == StoredForm::Row ? qint64(v.row) : CutToInt64(v.number - offset);
                } else if constexpr (std::is_same_v<M, double Record::*>) {
                    record.*member = v.number - offset;
                }
            },
            b.row.field.member);
    }
    std::vector<Bound> m_bound;
    std::function<Record *()> m_target;
};
