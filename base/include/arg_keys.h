// The names of the pairs in a command's text (arg_string.h), one constant for each name that a
// command reads or a caller writes.
//
//   CArgString().Add(ArgKey::kInput, "default").Add(ArgKey::kCode, code)
#pragma once

#include <string_view>

namespace ArgKey {

// Every report.
inline constexpr std::string_view kInput = "input";
inline constexpr std::string_view kOutput = "output";

// The record that a screen opens on.
inline constexpr std::string_view kCode = "cdno";

// A document that a link leads to.
inline constexpr std::string_view kTransaction = "tranno";
inline constexpr std::string_view kReceipt = "mrno";
inline constexpr std::string_view kParty = "cvno";

// The back-order report.
inline constexpr std::string_view kSortBy = "sortby";
inline constexpr std::string_view kCodeFrom = "cpbeg";
inline constexpr std::string_view kCodeTo = "cpend";

// The subledger reports.
inline constexpr std::string_view kReportType = "type";
inline constexpr std::string_view kPartyFrom = "cvbeg";
inline constexpr std::string_view kPartyTo = "cvend";
inline constexpr std::string_view kProductFrom = "psbeg";
inline constexpr std::string_view kProductTo = "psend";

// The journals and the ledger reports.
inline constexpr std::string_view kEntry = "tran";
inline constexpr std::string_view kJournalFrom = "jrnlbeg";
inline constexpr std::string_view kJournalTo = "jrnlend";
inline constexpr std::string_view kDateFrom = "datebeg";
inline constexpr std::string_view kDateTo = "dateend";
inline constexpr std::string_view kAccountParent = "acctpar";
inline constexpr std::string_view kAccountFrom = "acctbeg";
inline constexpr std::string_view kAccountTo = "acctend";
inline constexpr std::string_view kPeriod = "period";

// A statement that the user designed.
inline constexpr std::string_view kFormat = "format";

}  // namespace ArgKey
