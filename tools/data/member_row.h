// What the generated table of members is made of.
#pragma once

#include <type_traits>

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"
#include "tools/data/member.h"

std::span<const Member> NamedMembers();

template <class T>
constexpr MemberType TypeOfMember(const T*) {
  if constexpr (std::is_enum_v<T>) return TypeOfMember<std::underlying_type_t<T>>(nullptr);
  if (std::is_same_v<T, char>) return MemberType::kLetter;
  if (std::is_same_v<T, YesNo>) return MemberType::kYesNo;
  if (std::is_same_v<T, Date>) return MemberType::kDate;
  if (std::is_integral_v<T>) return MemberType::kInteger;
  return std::is_floating_point_v<T> ? MemberType::kFloat : MemberType::kOther;
}
template <class T>
constexpr MemberType TypeOfMember(const Stored<T>*) {
  return TypeOfMember(static_cast<const T*>(nullptr));
}
template <size_t N>
constexpr MemberType TypeOfMember(const Text<N>*) {
  return MemberType::kText;
}

// Made from bytes because GCC 12 cannot read the array members of a constant `Record{}`.
template <class Record>
inline constexpr Record kBlankRecord = std::bit_cast<Record>(Reserved<sizeof(Record)>{});

template <class Record, class T>
consteval Member MemberRow(std::string_view name, const Record& record, const T& member) {
  // Reading the member makes an index past the end of an array a compile error.
  if constexpr (!std::is_array_v<T>) [[maybe_unused]]
    const T copy = member;
  return {name, TypeOfMember(&member), sizeof(T), sizeof(Record), &member, &record};
}

#define MEMBER_ROW(Record, path) \
  MemberRow(#Record "." #path, kBlankRecord<Record>, kBlankRecord<Record>.path)
