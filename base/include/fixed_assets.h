// Fixed assets: the rules that keep an asset's depreciation consistent, the monthly generation
// of depreciation into the ledger, and the screens of both.
#pragma once

#include <functional>
#include <string>

#include "base/include/ledger_posting.h"
#include "base/include/records/fixed_asset.h"

// Edit > Fixed Assets and Periodic > Fixed Assets. Both give 1 when their files or settings
// cannot be read, else 0.
int EditFixedAssets();
int FixedAssetGenDepreciation();

// Whole months from the earlier date to the later; a last month that is not full does not count,
// unless it ends on its month's last day, as adding months to the 31st does.
int FixedAssetMonthsBetween(Date first, Date second);
// The retire date of an open asset: its service date plus its life.
Date FixedAssetRetireDate(const TagFixedAsset& asset);
// Open assets: the months from service to retirement. Any other: none.
int FixedAssetGenerationsFor(const TagFixedAsset& asset);

// Asked when an asset has already been generated in the month of the run: whether it is due again.
using AskMonthAgain = std::function<bool(const TagFixedAsset&)>;

struct Depreciation {
  double amount = 0;
  bool changed = false;
  bool retired = false;
};

// Whether the month of `date` is due for an asset last generated on `last` (none: never).
bool FixedAssetMonthDue(const TagFixedAsset& asset, Date date, const AskMonthAgain& askAgain);
// One month of depreciation, applied to the asset; the last month of a straight-line asset, and
// its retirement, book what is left above the salvage value. The undo block is left to the caller.
Depreciation FixedAssetDepreciateOne(TagFixedAsset& asset, Date date,
                                     const AskMonthAgain& askAgain);
// Counts one generation down and dates it.
void FixedAssetAdvance(TagFixedAsset& asset, Date date);
// Books the amount, cut so that the book value does not fall below the salvage value; gives the
// amount booked.
double FixedAssetApplyAmount(TagFixedAsset& asset, double amount);
// Remembers, from the asset as it was, what a reversal must put back.
void FixedAssetKeepUndo(TagFixedAsset& asset, const TagFixedAsset& before, double amount);
// Puts back what the last generation changed; gives the amount that it had booked.
double FixedAssetUndo(TagFixedAsset& asset);

// One run of the generation screen.
struct DepreciationRun {
  Date date;
  std::string from;  // blank: from the first asset
  std::string to;    // blank: to the last
  std::string reference;
  bool reverse = false;
  bool createEntry = true;  // the "FA" transaction
  bool summary = false;     // one line for each account, else two for each asset
  AskMonthAgain askAgain;
  std::function<void(std::string_view code, int updated)> progress;
};

struct DepreciationFiles {
  // All or none; a failure is shown.
  Status Open() {
    return FileOpenList(ledger.headers, ledger.lines, ledger.journals, ledger.accounts, assets);
  }

  LedgerFiles ledger;
  DataFile<TagFixedAsset> assets{FileNo::kFixedAssets};
};

enum class RunResult { kDone, kNothingToDo, kFailed };
// All or nothing: a failure is shown, and then no asset, line or header has changed. Nothing to
// do is shown too.
RunResult FixedAssetGenerate(DepreciationFiles& files, const DepreciationRun& run);
RunResult FixedAssetReverse(DepreciationFiles& files, const DepreciationRun& run);
