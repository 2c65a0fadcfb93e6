#pragma once

#include "platform/values/calendar.h"
#include "platform/values/picture.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class MergeGroup : int16_t {
  kControl = 1,
  kCompany = 2,
  kProduct = 3,
  kCustVend = 4,
  kDocumentHeader = 5,
  kDocumentLine = 6,
  kDocumentAddresses = 7,
  kDocumentFooting = 8,
  kStatementLine = 9,
  kStatementFooting = 10,
  kAssemblyHeader = 11,
  kAssemblyComponent = 12,
};

enum class MergeAlignment : char { kLeft = 'L', kCentre = 'C', kRight = 'R', kAsFormatted = 'N' };

enum class MergeZeroRule : char { kNone = ' ', kBlankWhole = 'W', kDropFraction = 'F' };

enum class MergeExtendedType : int16_t { kNone = 0, kDescriptionIsValue = 1 };

// A variable that forms and letters can print as {NAME}.
struct TagColumnVar {
  static constexpr int16_t kComputed = -1;

  Text<19> name;
  Stored<MergeGroup> group;
  Stored<int16_t> fieldId;  // within the group
  MergeAlignment justify{};
  MergeZeroRule zeroSuppress{};
  Stored<int16_t> fileNumber;  // whose record holds the value; 0 when it is computed
  Stored<int16_t> displayWidth;
  Stored<int16_t> offset;             // in that record, or kComputed
  Stored<int16_t> alternativeOffset;  // of a quantity's fraction
  Stored<DateStyle> dateFormat;
  Stored<ValueType> dataType;
  Stored<MergeExtendedType> extendedType;
  Text<19> format;
  Text<40> description;
};
static_assert(sizeof(TagColumnVar) == 98);
static_assert(offsetof(TagColumnVar, offset) == 29);
static_assert(offsetof(TagColumnVar, format) == 39);
