#pragma once
// The id of a bound control: one value of one of the windows' control
// enums. Every such enum gives its controls' object names through a
// function found next to it, `QString ControlIdName(E)`; a window's rows,
// handlers and look-ups then use the enum's values, never the names.

#include <QHashFunctions>
#include <QString>

#include <concepts>
#include <type_traits>

template <class E>
concept ControlEnum = std::is_enum_v<E> && requires(E e) {
    { ControlIdName(e) } -> std::convertible_to<QString>;
};

namespace control_id_detail {
// One address per enum tells the enums apart.
template <class E>
inline constexpr char kSpace = 0;
template <class E>
QString NameOf(int value)
{
    return ControlIdName(static_cast<E>(value));
}
} // namespace control_id_detail

struct ControlId {
    const void *space = nullptr;
    int value = 0;
    QString (*name)(int) = nullptr;

    QString Name() const { return name ? name(value) : QString(); }
    friend bool operator==(const ControlId &a, const ControlId &b)
    {
        return a.space == b.space && a.value == b.value;
    }
};

template <ControlEnum E>
constexpr ControlId MakeControlId(E control)
{
    return {&control_id_detail::kSpace<E>, static_cast<int>(control), &control_id_detail::NameOf<E>};
}

inline size_t qHash(const ControlId &id, size_t seed = 0)
{
    return qHashMulti(seed, reinterpret_cast<quintptr>(id.space), id.value);
}
