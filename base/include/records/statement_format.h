#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class FinFormatAccess : char { kOrdinary = 'F', kLocked = 'L' };

enum class FinPrintMode : uint8_t { kLargeFonts = 0, kSmallFonts = 1 };

enum class FinCurrencyFormat : uint8_t { kStandard = 0, kDollar = 1, kHundred = 3, kThousand = 4 };

enum class FinColumnKind : uint8_t {
  kNone = 0,
  kFormula = 1,
  kAccountField = 2,
  kComputedField = 3,
  kPercentageField = 4,
};

struct TagFinColumnDef {
  FinColumnKind kind{};
  Stored<int16_t> fieldNumber;  // in the column dictionary
  Text<21> heading;
  Text<61> formula;  // the field's title in a column that shows a field
};
static_assert(sizeof(TagFinColumnDef) == 85);

// A financial statement designed by the user.
struct TagFinFormatHeader {
  Text<15> name;
  Text<15> kindText;
  FinFormatAccess access{};
  YesNo customHeader;
  YesNo includeUnposted;
  FinPrintMode printMode{};
  FinCurrencyFormat currencyFormat{};
  Stored<int16_t> tableCode;  // stands for the data file whose fields the columns show
  Reserved<2> reserved;
  TagFinColumnDef columns[15];
};
static_assert(sizeof(TagFinFormatHeader) == 1314);
static_assert(offsetof(TagFinFormatHeader, columns) == 39);

// The fixed part of the format's other records. They share one file of varying length, and the line
// number tells which of the structs below a record is.
struct TagFinLineHead {
  Text<15> name;
  Stored<int16_t> line;
  Reserved<2> start;  // of what follows
};
static_assert(sizeof(TagFinLineHead) == 19);

struct TagFinCustomHeader {
  static constexpr int16_t kLine = 0;

  Text<15> name;
  Stored<int16_t> line;
  YesNo printDateAndTime;
  YesNo printPageNumbers;
  Text<41> titles[5];
};
static_assert(sizeof(TagFinCustomHeader) == 224);

struct TagFinVariables {
  static constexpr int16_t kLine = 2;

  struct Slot {
    uint8_t used = 0;  // 1 or 0
    Text<5> name;
    Text<13> description;
  };

  Text<15> name;
  Stored<int16_t> line;
  Slot slots[16];
};
static_assert(sizeof(TagFinVariables) == 321);

struct TagFinFooter {
  static constexpr int16_t kLine = 3;

  Text<15> name;
  Stored<int16_t> line;
  Text<75> texts[2];
};
static_assert(sizeof(TagFinFooter) == 167);

enum class FinLineStyle : char {
  kNone = ' ',
  kCentred = 'C',
  kUnderline = '-',
  kDoubleUnderline = '=',
};

struct TagFinFormatLine {
  static constexpr int16_t kFirstLine = 10;
  static constexpr int16_t kPageBreak = 99;

  Text<15> name;
  Stored<int16_t> line;
  FinLineStyle style{};
  Stored<int16_t> linesAfter;  // blank lines, or kPageBreak
  Text<11> account;            // blank on a text or total line
  Text<26> description;
  Text<20> formula;
  Text<20> printValue;  // "YES" or "NO" on an account line, otherwise an expression
};
static_assert(sizeof(TagFinFormatLine) == 97);
static_assert(offsetof(TagFinFormatLine, formula) == 57);

// The statement format as the ZA43 files kept it: no choice of unposted entries yet, and the kind
// numbered as those files numbered it.
struct TagFinFormatHeaderV5 {
  Text<15> name;
  Text<15> kindText;
  FinFormatAccess access{};
  YesNo customHeader;
  FinPrintMode printMode{};
  FinCurrencyFormat currencyFormat{};
  Stored<int16_t> tableCode;
  Reserved<2> reserved;
  TagFinColumnDef columns[15];
};
static_assert(sizeof(TagFinFormatHeaderV5) == 1313);
static_assert(offsetof(TagFinFormatHeaderV5, tableCode) == 34);
static_assert(offsetof(TagFinFormatHeaderV5, columns) == 38);

// The lines that the columns of a statement follow, one per column group.
struct TagFinColumnLines {
  static constexpr int16_t kLine = 1;
  static constexpr int kGroups = 5;

  struct Group {
    Stored<int16_t> line;  // 0 for none
    Reserved<181> reserved;
  };

  Text<15> name;
  Stored<int16_t> line;
  Reserved<2> start;
  Reserved<139> reserved;
  Group groups[kGroups - 1];
  Stored<int16_t> lastLine;
  Reserved<46> lastReserved;
};
static_assert(sizeof(TagFinColumnLines) == 938);
static_assert(offsetof(TagFinColumnLines, groups) == 158);
static_assert(offsetof(TagFinColumnLines, lastLine) == 890);
