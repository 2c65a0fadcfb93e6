// The generation and the reversal of a month's depreciation. Each first reads the assets of the
// range and works out what changes, asking its questions, and then writes everything in one
// transaction, so that a failure leaves the books as they were.
#include <vector>

#include "base/include/accounts.h"
#include "base/include/fixed_assets.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "messages/reports.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kDepreciationJournal = "FA";
constexpr std::string_view kSummaryDescription = "Summ. Asset Depreciation";
constexpr size_t kLineDescriptionLength = 24;

struct Change {
  TagFixedAsset asset;  // as it is to be stored
  double amount = 0;
};

struct Plan {
  std::vector<Change> changes;
  double total = 0;
  bool retired = false;
};

bool WithinEnd(const TagFixedAsset& asset, std::string_view to) {
  return ZqFxStrIsBlank(to) || CompareText(asset.code.view(), TrimView(to)) <= 0;
}

// The transaction and its line counters, begun at the first amount.
class Entry {
 public:
  Entry(LedgerFiles& files, const DepreciationRun& run) : files_(files), run_(run) {}

  Outcome Add(const TagFixedAsset& asset, double amount, bool reverse) {
    if (!run_.createEntry || ZqFxNumIsZero(amount)) return {};
    if (!started_) {
      if (Outcome begun = FixedAssetGLHeader(); !begun) return begun;
    }
    if (!run_.summary) return FixedAssetGLDetailLines(asset, amount, reverse);
    const double sign = reverse ? 1 : -1;
    Outcome added = FixedAssetGLSummaryLine(asset.accumulatedDepreciationAccount,
                                            AccountGroup::kAsset, sign * amount);
    if (!added) return added;
    return FixedAssetGLSummaryLine(asset.depreciationExpenseAccount, AccountGroup::kExpense,
                                   -sign * amount);
  }

  Outcome Finish(double total) {
    if (!started_) return {};
    header_.total = total;
    return files_.headers.Insert(header_);
  }

 private:
  Outcome FixedAssetGLHeader() {
    const auto number =
        PostNextJournalNumber(files_.journals, files_.headers, kDepreciationJournal);
    if (!number) return number;
    header_ = {};
    header_.journal = kDepreciationJournal;
    header_.entry = *number;
    header_.date = run_.date;
    header_.journalDate = run_.date;
    header_.reference = run_.reference;
    header_.posted = false;
    header_.reverse = false;
    started_ = true;
    return {};
  }

  TagGLTranLine LineOf(std::string_view account, Side side, double amount) const {
    TagGLTranLine line;
    line.journal = header_.journal.view();
    line.entry = header_.entry.view();
    line.account = account;
    line.side = side;
    line.amount = amount;
    line.date = run_.date;
    return line;
  }

  // The accumulated depreciation is credited and the expense debited, or the other way round.
  Outcome FixedAssetGLDetailLines(const TagFixedAsset& asset, double amount, bool reverse) {
    Side accumulated = reverse ? Side::kDebit : Side::kCredit;
    if (amount < 0) {
      amount = -amount;
      accumulated = Opposite(accumulated);
    }
    const std::string description(asset.description.view().substr(0, kLineDescriptionLength));
    for (const auto& [account, side] :
         {std::pair{asset.accumulatedDepreciationAccount.view(), accumulated},
          std::pair{asset.depreciationExpenseAccount.view(), Opposite(accumulated)}}) {
      TagGLTranLine line = LineOf(account, side, amount);
      line.description = description;
      line.line = detailLine_++;
      if (Outcome inserted = files_.lines.Insert(line); !inserted) return inserted;
    }
    return {};
  }

  // A positive amount raises an account of the group. Each side counts on before the line, and
  // once more when the line is a new one.
  Outcome FixedAssetGLSummaryLine(std::string_view account, AccountGroup group, double amount) {
    if (ZqFxNumIsZero(amount)) return {};
    Side side = AcctNormalSide(group);
    if (amount < 0) {
      amount = -amount;
      side = Opposite(side);
    }
    TagGLTranLine line = LineOf(account, side, amount);
    line.description = kSummaryDescription;
    ++(side == Side::kDebit ? counters_.debit : counters_.credit);
    return PostAddGLLine(LineMode::kSummary, files_.lines, counters_, line);
  }

  LedgerFiles& files_;
  const DepreciationRun& run_;
  TagGLTranHdr header_;
  bool started_ = false;
  int16_t detailLine_ = 0;
  LineCounters counters_{.debit = 0, .credit = 16000};
};

Outcome StoreAsset(RecordFile<TagFixedAsset>& assets, const TagFixedAsset& asset) {
  if (Outcome found = assets.Find({asset.code.view()}); !found) return found;
  return assets.Update(asset);
}

RunResult Write(DepreciationFiles& files, const DepreciationRun& run, const Plan& plan) {
  RecMgrTransaction transaction;
  Entry entry(files.ledger, run);
  files.assets.UseKey(FixedAssetKey::kCode);
  for (const Change& change : plan.changes) {
    Outcome written = entry.Add(change.asset, change.amount, run.reverse);
    if (written) written = StoreAsset(files.assets, change.asset);
    if (!written) {
      MsgFileError(written.error());
      return RunResult::kFailed;
    }
  }
  if (Outcome finished = entry.Finish(ZqFxNumRound(plan.total)); !finished) {
    MsgFileError(finished.error());
    return RunResult::kFailed;
  }
  transaction.Commit();
  return RunResult::kDone;
}

RunResult Carry(DepreciationFiles& files, const DepreciationRun& run, const Plan& plan,
                bool didSomething) {
  const RunResult written = Write(files, run, plan);
  if (written == RunResult::kFailed) return written;
  if (didSomething) return RunResult::kDone;
  MsgShow(Msg::kNothingToReport);
  return RunResult::kNothingToDo;
}

// The open assets of the range, read before anything is asked.
std::optional<std::vector<TagFixedAsset>> OpenAssets(RecordFile<TagFixedAsset>& assets,
                                                     const DepreciationRun& run) {
  LookState state(assets, FixedAssetKey::kStatus);
  std::vector<TagFixedAsset> found;
  auto walk = assets.From({AssetStatus::kOpen, TrimView(run.from)});
  for (const TagFixedAsset& asset : walk) {
    if (asset.status != AssetStatus::kOpen || !WithinEnd(asset, run.to)) break;
    found.push_back(asset);
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return std::nullopt;
  }
  return found;
}

std::optional<std::vector<TagFixedAsset>> UndoableAssets(RecordFile<TagFixedAsset>& assets,
                                                         const DepreciationRun& run) {
  LookState state(assets, FixedAssetKey::kCode);
  std::vector<TagFixedAsset> found;
  auto walk = assets.From({TrimView(run.from)});
  for (const TagFixedAsset& asset : walk) {
    if (!WithinEnd(asset, run.to)) break;
    if (asset.canUndo != 0) found.push_back(asset);
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return std::nullopt;
  }
  return found;
}

void Report(const DepreciationRun& run, const TagFixedAsset& asset, int updated) {
  if (run.progress) run.progress(asset.code.view(), updated);
}

}  // namespace

RunResult FixedAssetGenerate(DepreciationFiles& files, const DepreciationRun& run) {
  const auto assets = OpenAssets(files.assets, run);
  if (!assets) return RunResult::kFailed;

  Plan plan;
  for (TagFixedAsset asset : *assets) {
    Report(run, asset, std::ssize(plan.changes));
    const TagFixedAsset before = asset;
    const Depreciation done = FixedAssetDepreciateOne(asset, run.date, run.askAgain);
    if (!done.changed) continue;
    FixedAssetKeepUndo(asset, before, done.amount);
    plan.changes.push_back({asset, done.amount});
    plan.total += done.amount;
    plan.retired = plan.retired || done.retired;
    Report(run, asset, std::ssize(plan.changes));
  }
  return Carry(files, run, plan, plan.retired || !ZqFxNumIsZero(plan.total));
}

RunResult FixedAssetReverse(DepreciationFiles& files, const DepreciationRun& run) {
  const auto assets = UndoableAssets(files.assets, run);
  if (!assets) return RunResult::kFailed;

  Plan plan;
  for (TagFixedAsset asset : *assets) {
    const double amount = FixedAssetUndo(asset);
    plan.changes.push_back({asset, amount});
    plan.total += amount;
    Report(run, asset, std::ssize(plan.changes));
  }
  return Carry(files, run, plan, !plan.changes.empty());
}
