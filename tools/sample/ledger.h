// Posted general-ledger transactions, for the shares of the sample.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/sample/shares.h"

// Takes the other side of every opening balance.
inline constexpr std::string_view kOpeningEquity = "3900";

struct SampleEntry {
  struct Line {
    std::string account;
    std::string description;
    double amount = 0;  // a debit; a credit is negative
  };

  std::string journal;
  std::string reference;
  Date date;
  std::vector<Line> lines;
  std::string otherAccount;  // takes what the lines leave over
};

Status PostSampleEntry(const SampleEntry& entry);
// On the first day of the year, against opening equity.
Status PostOpeningBalances(const Sample& sample, std::vector<SampleEntry::Line> balances);
// Moves what set-up entries have left in the difference account to opening equity. Given the
// date of those entries, no statement of any day shows a difference.
Status ClearDifference(Date date, const std::string& description);
