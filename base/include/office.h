// The optional office-automation library, through which reports go to a spreadsheet and documents
// are merged, and the mail-merge library of customers and vendors. Neither is part of the program:
// both are loaded by name when first needed, and every call tells whether they are there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/values/stored.h"

// What the office library is handed: blocks of its own layout, with a command code in them.
inline constexpr int32_t kOfficeChannelWorks = 1;  // the command that asks whether a channel works
inline constexpr int32_t kOfficeFailed = -1;
struct OfficeMailMergeBlock {
  std::array<std::byte, 784> data{};
  Stored<int32_t> command;
  std::array<std::byte, 4> reserved{};
};
static_assert(sizeof(OfficeMailMergeBlock) == 792);
// A font as the spreadsheet channel takes it.
struct OfficeSheetFont {
  static constexpr int32_t kBold = 1;
  static constexpr int32_t kItalic = 2;
  static constexpr int32_t kUnderline = 4;

  std::array<char, 32> face{};  // ends with a zero
  Stored<int32_t> style;
  Stored<int32_t> pointSize;
  Stored<int32_t> rgb;  // 0xRRGGBB
};
static_assert(sizeof(OfficeSheetFont) == 44);

// The rule under a cell.
struct OfficeSheetBorder {
  Stored<int32_t> style;  // 16 for a line of '-' or '=', 128 for any other
  Stored<int32_t> weight;
  Stored<int32_t> kind;
  Stored<int32_t> reserved;
};
static_assert(sizeof(OfficeSheetBorder) == 16);

// Each command fills some of these and is handed the whole block.
struct OfficeSpreadsheetBlock {
  static constexpr int kLayoutColumns = 256;

  std::array<std::byte, 2> reserved{};
  Stored<int32_t> command;
  std::array<char, 260> fileName{};  // of the workbook
  std::array<char, 256> text{};      // of a cell
  OfficeSheetFont cellFont;
  Stored<int32_t> alignment;  // 0 none, 1 left, 2 right, 3 centred
  Stored<int32_t> row;        // from 1
  Stored<int32_t> column;     // from 1
  Stored<int32_t> firstOption;
  Stored<int32_t> secondOption;
  Stored<int32_t> worksheet;  // from 1
  Stored<int32_t> bodyFontNumber;
  OfficeSheetFont bodyFont;
  std::array<std::byte, 4> reserved2{};
  OfficeSheetBorder border;
  // Where the columns of the worksheet lie on the report's line, in characters.
  Stored<int32_t> layoutKind;  // 0 an even grid, 1 the report's columns
  Stored<int16_t> starts[kLayoutColumns];
  Stored<int16_t> ends[kLayoutColumns];  // each past its last character
  Stored<int16_t> numbers[kLayoutColumns];
  uint8_t used[kLayoutColumns];
  Stored<int16_t> leftEdge;
  Stored<int16_t> middle;
  Stored<int16_t> rightEdge;
  Stored<int32_t> openAfter;
  Stored<int32_t> pageBreakPending;
};
static_assert(sizeof(OfficeSpreadsheetBlock) == 2468);
static_assert(offsetof(OfficeSpreadsheetBlock, cellFont) == 522);
static_assert(offsetof(OfficeSpreadsheetBlock, bodyFont) == 594);
static_assert(offsetof(OfficeSpreadsheetBlock, border) == 642);
static_assert(offsetof(OfficeSpreadsheetBlock, starts) == 662);
static_assert(offsetof(OfficeSpreadsheetBlock, used) == 2198);
static_assert(offsetof(OfficeSpreadsheetBlock, openAfter) == 2460);

enum class OfficeReport { kQuiet, kTellUser };
enum class OfficeCom { kLeave, kStart };

bool OfficeLibraryLoad(OfficeReport report, OfficeCom com);
void OfficeLibraryUnload(OfficeCom endCom);
// Whether the library's file is in the program's common folder.
bool OfficeLibraryPresent();
bool OfficeLibraryLoaded();
bool OfficeComStarted();

enum class OfficeUnload { kKeep, kAfterProbe };
enum class OfficeProbe { kCached, kAgain };
bool OfficeMailMergeAvailable(OfficeReport report, OfficeUnload unload, OfficeProbe probe);
bool OfficeSpreadsheetAvailable(OfficeReport report, OfficeUnload unload, OfficeProbe probe);
// The library's answer, or kOfficeFailed when it is not loaded.
int32_t OfficeMailMergeCall(OfficeMailMergeBlock& block);
int32_t OfficeSendCommand(OfficeSpreadsheetBlock& block);

// The mail merge of one customer or vendor, or of all of them without a code. 0 when the mail-merge
// library or its entry is not there, which has been said.
int MailMergeCustomers(std::optional<std::string_view> code);
int MailMergeVendors(std::optional<std::string_view> code);
