#pragma once
// Enumerations without data, stored as the text of the variant's name.
//
//   ZYV_SAVED_ENUM(Theme, dark, light, system)
//
// declares `enum class Theme : std::uint8_t { dark, light, system }` and the
// name table the codec reads and writes. A trailing underscore keeps a C++
// keyword usable as a variant (`continue_` is stored as "continue").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::core {

/// Splits the stringified enumerator list of ZYV_SAVED_ENUM into names.
std::vector<std::string_view> split_enum_names(std::string_view list);

/// "unknown variant `{given}`, expected {list}" where the list is "`a`",
/// "`a` or `b`" or "one of `a`, `b`, `c`".
std::string unknown_variant_message(std::string_view given,
                                    const std::vector<std::string_view>& names);

template <class E>
concept SavedEnum = requires(E e) {
    { enum_names(e) } -> std::same_as<const std::vector<std::string_view>&>;
    { enum_type_name(e) } -> std::same_as<std::string_view>;
};

template <SavedEnum E>
std::string_view enum_text(E value) {
    return enum_names(E{})[static_cast<std::size_t>(value)];
}

}  // namespace zyv::core

#define ZYV_SAVED_ENUM(Name, ...)                                  \
    enum class Name : std::uint8_t { __VA_ARGS__ };                \
    inline const std::vector<std::string_view>& enum_names(Name) { \
        static const std::vector<std::string_view> names =         \
            ::zyv::core::split_enum_names(#__VA_ARGS__);           \
        return names;                                              \
    }                                                              \
    inline std::string_view enum_type_name(Name) {                 \
        return #Name;                                              \
    }
