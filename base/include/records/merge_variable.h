#pragma once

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

enum class MergeDateFormat : int16_t {
  kNone = 0,
  kMonthDayShortYear = 1,  // 12/31/25
  kMonthDayYear = 2,       // 12/31/2025
  kMonthDayYearInWords = 3,
  kDayMonthShortYear = 4,
  kDayMonthYear = 5,
  kDayMonthYearInWords = 6,
  kShortYearMonthDay = 7,
  kYearMonthDay = 8,
  kYearMonthDayInWords = 9,
};

enum class MergeDataType : int16_t {
  kCharacter = 1,
  kString = 2,
  kDate = 3,
  kUnsignedCharacter = 4,
  kInteger = 5,
  kUnsignedInteger = 6,
  kLong = 7,
  kUnsignedLong = 8,
  kFloat = 9,
  kDouble = 10,
  kFraction = 11,
  kExtendedDate = 12,
  kTime = 13,
  kMenu = 14,
  kTextLabel = 15,
};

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
  Stored<MergeDateFormat> dateFormat;
  Stored<MergeDataType> dataType;
  Stored<MergeExtendedType> extendedType;
  Text<19> format;
  Text<40> description;
};
static_assert(sizeof(TagColumnVar) == 98);
static_assert(offsetof(TagColumnVar, offset) == 29);
static_assert(offsetof(TagColumnVar, format) == 39);
