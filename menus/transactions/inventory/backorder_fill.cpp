#include "menus/transactions/inventory/backorder_fill.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "base/include/messages.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/keyed_records.h"
#include "menus/transactions/documents/rules/line_edit.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/assembly.h"
#include "messages/inventory.h"
#include "messages/parties.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kBackOrderReference = "BACK ORDER";
constexpr int32_t kLastTypedNumber = 99'999'999;
constexpr int kLineStep = 5;
constexpr double kSmallestUnit = 0.0001;

class Generation {
 public:
  Generation(BackorderBooks& books, const BackorderRun& run, std::span<const BackorderPick> picks)
      : books_(books), state_(books.invoices), run_(run), picks_(picks) {}

  std::vector<TagDocKey> Run() {
    std::string number = run_.firstNumber;
    for (next_ = 0; SkipEmpty(); progress_.SetDone(static_cast<int64_t>(next_))) {
      const Made made = MakeInvoice(number);
      if (made == Made::kFailed) break;
      if (made == Made::kInvoice) {
        made_.push_back(state_.document.header.key);
        number = BackorderNextTypedNumber(number);
      }
      DocClose(state_);
    }
    DocClose(state_);
    state_.ReleaseItems();
    if (filledMeanwhile_) MsgShow(Msg::kBackOrdersFilledMeanwhile);
    return made_;
  }

 private:
  bool SkipEmpty() {
    while (next_ < picks_.size() && ZqFxNumIsZero(picks_[next_].ship, kCostDecimals)) ++next_;
    return next_ < picks_.size();
  }

  std::optional<TagBackOrder> Read(Position position) {
    const auto backOrder = books_.backOrders.At(position);
    if (!Succeeded(backOrder)) return std::nullopt;
    return *backOrder;
  }

  // The header, written with its number; nothing else is on file yet.
  bool StartInvoice(const TagBackOrder& first, std::string_view number) {
    const auto customer = DocRecordFetch(state_.parties, first.customer, Msg::kCustomerNotFound);
    if (!customer) return false;
    const bool typed = state_.typedNumbers;
    if (typed && state_.headers.Peek(
                     DocKeyValue({.docClass = DocClass::kInvoice, .number = Text<11>(number)}))) {
      MsgShow(Msg::kInvoiceNumberInUse);
      return false;
    }
    DocStartNew(state_, typed ? number : "");
    TagDocHdr& header = state_.document.header;
    header.date = run_.date;
    if (!DocHdrDefaults(state_, *customer)) return false;
    header.salesperson = first.salesperson;
    header.yourReference = kBackOrderReference;
    header.ourReference = fmt::format("{}", run_.date.number());
    header.shipVia = "";
    header.fob = "";
    header.paymentReference = "";
    lastLine_ = kNoLineAbove;
    return DocHdrWrite(state_) == HeaderWrite::kWritten;
  }

  // What a Normal product can ship now; the others ship all.
  static double Shippable(const TagProduct& product, double wanted) {
    if (product.Tracking() != InventoryTracking::kNormal) return wanted;
    return std::min(wanted, std::max(0.0, product.onHand - product.committed));
  }

  // What the user typed, less what another station has filled since it was typed.
  double Wanted(const BackorderPick& pick, const TagBackOrder& backOrder) {
    const double filledElsewhere = pick.listed ? *pick.listed - backOrder.backOrdered : 0;
    if (filledElsewhere < kSmallestUnit) return pick.ship;
    filledMeanwhile_ = true;
    return std::max(0.0, pick.ship - filledElsewhere);
  }

  bool AddLine(const BackorderPick& pick, TagBackOrder& backOrder) {
    const auto product = DocRecordFetch(state_.products, backOrder.product, Msg::kProductNotFound);
    if (!product) return false;
    const double units = Shippable(*product, Wanted(pick, backOrder));
    if (units < kSmallestUnit) return true;

    const auto item =
        ItemResolve(state_, backOrder.product, Recall::kEitherCode, ItemFrom::kProducts);
    if (!item) return false;
    LineEdit edit(state_, lastLine_);
    const bool filled = edit.SetItem(*item) && edit.SetOrdered(units) &&
                        edit.SetPrice(backOrder.price, backOrder.discount.percent) && edit.Accept();
    if (!filled) return false;
    lastLine_ = edit.line().line + kLineStep * edit.linesAdded();

    backOrder.backOrdered = std::max(0.0, backOrder.backOrdered - edit.line().shipped);
    const auto stored = books_.backOrders.At(pick.position);
    return Succeeded(stored) && Succeeded(books_.backOrders.Update(backOrder));
  }

  enum class Made { kInvoice, kNothingToShip, kFailed };

  // The picks of one customer, from the next on. Undone whole when any step fails, or when none
  // of them is left to ship.
  Made MakeInvoice(std::string_view number) {
    const auto first = Read(picks_[next_].position);
    if (!first) return Made::kFailed;
    RecMgrTransaction transaction;
    if (!StartInvoice(*first, number)) return Made::kFailed;
    for (; SkipEmpty(); ++next_) {
      auto backOrder = Read(picks_[next_].position);
      if (!backOrder) return Made::kFailed;
      if (backOrder->customer != first->customer) break;
      if (ZqFxNumIsZero(backOrder->backOrdered, kCostDecimals)) {
        if (picks_[next_].listed.value_or(0) > kSmallestUnit) filledMeanwhile_ = true;
        continue;
      }
      if (!AddLine(picks_[next_], *backOrder)) return Made::kFailed;
    }
    if (lastLine_ == kNoLineAbove) return Made::kNothingToShip;
    if (DocSave(state_) != SaveResult::kSaved) return Made::kFailed;
    transaction.Commit();
    return Made::kInvoice;
  }

  BackorderBooks& books_;
  TagDocEntryState& state_;
  const BackorderRun& run_;
  std::span<const BackorderPick> picks_;
  size_t next_ = 0;
  int lastLine_ = kNoLineAbove;
  std::vector<TagDocKey> made_;
  bool filledMeanwhile_ = false;
  ProgressWindow progress_{"RSMsgBackOrderGeneration", std::ssize(picks_)};
};

}  // namespace

bool BackorderBooks::Open() { return invoices.Open() && Succeeded(backOrders.Open()); }

std::string BackorderNextTypedNumber(std::string_view number) {
  if (ZqFxStrIsBlank(number)) return {};
  int32_t next = LeadingInteger(number) + 1;
  if (next >= kLastTypedNumber) next = 1;
  return AlignLeft(fmt::format("{}", next), decltype(TagDocKey::number)::kLength);
}

std::vector<TagDocKey> BackorderGenerate(BackorderBooks& books, const BackorderRun& run,
                                         std::span<const BackorderPick> picks) {
  return Generation(books, run, picks).Run();
}
