#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/recmgr/recmgr.h"
#include "platform/values/picture.h"

inline constexpr int kNoOffset = -1;

// One column of a lookup list: a member of the listed record, and how to show it.
struct TagLookUpField {
  std::string title;
  std::string format;  // a picture; it gives the column's width
  ValueType kind = ValueType::kText;
  int offset = kNoOffset;
  int secondOffset = kNoOffset;  // of a quantity's fraction
  std::string table;             // where the column dictionary has it
  std::string name;
  // For a column that is worked out rather than stored.
  std::function<std::string(ConstBytes record)> compute;

  bool numeric() const;
  int width() const;  // of the values, in characters
  // Without padding.
  std::string TextOf(ConstBytes record) const;
};

using LookUpColumns = std::vector<TagLookUpField>;
