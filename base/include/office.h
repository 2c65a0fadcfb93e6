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
struct OfficeSpreadsheetBlock {
  std::array<std::byte, 2> reserved{};
  Stored<int32_t> command;
  std::array<std::byte, 2462> data{};
};
static_assert(sizeof(OfficeSpreadsheetBlock) == 2468);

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
