#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class DictType : int16_t {
  kCharacter = 1,
  kByte = 2,
  kOptionLetter = 3,
  kOptionNumber = 4,
  kYesNo = 5,
  kCode = 6,  // text kept blank-padded to its display width
  kPhone = 7,
  kText = 8,
  kZip = 9,
  kTime = 10,
  kInt16 = 11,
  kUnsigned16 = 12,
  kInt32 = 13,
  kUnsigned32 = 14,
  kDate = 15,
  kFloat = 16,
  kDouble = 17,
  kQuantity = 18,  // a double, shown with the fraction at the second offset
  kAmount = 19,
  kPrice = 20,
};

// One field of one data file, as lookups, journals and imports know it.
struct TagDictRecord {
  static constexpr uint8_t kUpperCase = 1;
  static constexpr uint8_t kSortDescending = 2;

  Text<12> table;  // the file's name without the product's prefix
  Text<16> name;
  Stored<int16_t> fieldNumber;
  Stored<DictType> type;
  Stored<int16_t> length;  // in bytes
  Stored<int16_t> displayWidth;
  Stored<int16_t> offset;
  uint8_t hidden = 0;      // the column lookup lists the fields that have 0
  uint8_t attributes = 0;  // kUpperCase and kSortDescending
  Text<32> title;
  Text<16> format;
  Stored<int16_t> secondOffset;  // of a quantity's fraction; -1 for none
  Text<40> alternativeTitle;     // shown in place of the title unless blank
};
static_assert(sizeof(TagDictRecord) == 130);
static_assert(offsetof(TagDictRecord, hidden) == 38);
static_assert(offsetof(TagDictRecord, format) == 72);
