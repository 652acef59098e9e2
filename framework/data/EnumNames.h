#pragma once
// Names of an enumeration's members, so that a text from data can name one
// (DataManager::GetEnumFromString). An enumeration gets its table by a
// specialisation next to it:
//
//   template <> struct EnumNames<AdKind> {
//       static constexpr std::array<EnumMember<AdKind>, 2> members{{{AdKind::Banner, "Banner"},
//                                                                    {AdKind::Video, "Video"}}};
//   };

#include <array>
#include <concepts>
#include <string_view>
#include <type_traits>

namespace Quorvel::Standard {

template <typename T>
struct EnumMember {
    T value;
    std::string_view name;
};

/// Specialise with `static constexpr std::array<EnumMember<T>, N> members` (any order, N > 0).
template <typename T>
struct EnumNames;

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::members.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<T>::members[0].name } -> std::convertible_to<std::string_view>;
};

}  // namespace Quorvel::Standard
