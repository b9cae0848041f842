#pragma once
// The catalogue of filter types: every video and audio filter that can be
// added to a batch item, with the values that a new record of that type gets
// on top of the record's defaults.

#include "model/FilterObject.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

// One field set when a filter is added: the field's declared name and its
// value as text (a decimal number, "True" or "False", a colour name such as
// "#ff8000", or the text itself).
struct FilterFieldValue {
    const char *field;
    const char *value;
};

struct FilterTypeInfo {
    const char *filterType; // the stored name, as `filterType` holds it
    const char *filterKind; // "Video" or "Audio"
    std::vector<FilterFieldValue> initialValues;
    // Submenu of the add-filter menu that offers the type ("" for the top
    // level); nullptr for the colour adjustments, which have their own button.
    const char *menu;
    // The menu's label where it differs from the stored name, else nullptr.
    const char *menuLabel;
};

// Every type, video types first, in the order of the add-filter menus.
std::span<const FilterTypeInfo> FilterTypes();

// The catalogue entry of a type name, ignoring letter case; nullptr when the
// name is not a filter type.
const FilterTypeInfo *FindFilterType(const QString &filterType);

// Sets one field of a record from text through the field table. False when
// the record has no field of that name or the text is not a value of the
// field's type (the field is then left unchanged).
bool SetFilterField(FilterObject &filter, const QString &field, const QString &text);

// A new record of the given type (letter case ignored): the defaults, the
// type's `filterKind` and stored `filterType`, and its values set when added.
// nullptr when the name is not a filter type.
std::shared_ptr<FilterObject> CreateFilter(const QString &filterType);
