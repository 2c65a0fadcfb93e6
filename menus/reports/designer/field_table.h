// The fields that the columns of a designed statement may show: those of the account record, as
// the column dictionary describes them, and the figures computed from them.
#pragma once

#include <span>
#include <vector>

#include "base/include/dictionary.h"

inline constexpr size_t kFinMaxFields = 150;
inline constexpr size_t kFinFieldTitleLength = 20;

// The computed figures, in number order.
std::span<const TagDictField> FinComputedFields();
// Empty after a failure, which has been shown.
std::optional<std::vector<TagDictField>> FinFieldTableLoad();
const TagDictField* FinFieldTableFind(std::span<const TagDictField> fields, int fieldNumber);

// Lets the user pick a field of the table. The list opens on the field picked the time before,
// by whichever screen asked.
std::optional<TagDictField> FinFieldLookup(std::span<const TagDictField> fields);
