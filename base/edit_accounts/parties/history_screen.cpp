#include <algorithm>

#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSEditCustHist.h"
#include "layouts/RSEditVendHist.h"
#include "platform/values/numbers.h"

namespace {

enum Row { kInvoices, kReturns, kPayments, kSales, kCost, kProfit, kRowCount };
// The first four are the history slots.
enum Column { kYearBeforeLast, kLastYear, kThisYear, kBudget, kVariance, kPercent };

constexpr Column kSlotColumns[] = {kYearBeforeLast, kLastYear, kThisYear, kBudget};

// The vendors' layout is the customers' without its last two rows.
namespace customer = layouts::RSEditCustHist;
namespace vendor = layouts::RSEditVendHist;
constexpr const int* kRowFields[kRowCount] = {customer::kInvoices, customer::kReturns,
                                              customer::kPayments, customer::kSales,
                                              customer::kCost,     customer::kProfit};
static_assert(std::ranges::equal(customer::kInvoices, vendor::kInvoices) &&
              std::ranges::equal(customer::kReturns, vendor::kReturns) &&
              std::ranges::equal(customer::kPayments, vendor::kPayments) &&
              std::ranges::equal(customer::kSales, vendor::kSales) &&
              customer::kCode == vendor::kCode && customer::kName == vendor::kName);

constexpr int FieldAt(int row, int column) { return kRowFields[row][column]; }

class HistoryScreen {
 public:
  HistoryScreen(PartyKind kind, std::string_view code)
      : isCustomer_(kind == PartyKind::kCustomer),
        code_(code),
        parties_(LedgerOf(kind).parties),
        window_(LedgerOf(kind).historyLayout) {
    form_.Bind(customer::kCode, record_.code);
    form_.Bind(customer::kName, record_.address.name);
    BindRow(kInvoices, record_.invoiceCount);
    BindRow(kReturns, record_.returnCount);
    BindRow(kPayments, record_.payments);
    BindRow(kSales, record_.sales);
    if (isCustomer_) BindRow(kCost, record_.costOfSales);
    form_.onStart = [this] { return Load(); };
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(parties_) == Status::kOk) ZqFxFormRun(form_);
  }

 private:
  // The figures are stored as they are shown, so in whole units outside this year.
  template <class T>
  void BindRow(Row row, History<T>& history) {
    for (const Column column : kSlotColumns) {
      const int field = FieldAt(row, column);
      Stored<T>& figure = history[static_cast<HistorySlot>(column)];
      form_.Bind(
          field, [=, this, &figure] { form_.SetNumber(field, *figure); },
          [=, this, &figure] { figure = static_cast<T>(form_.Number(field)); });
      form_.OnExit(field, [this] { return ShowDerived(); });
    }
  }

  double At(int row, int column) const { return form_.Number(FieldAt(row, column)); }

  Hook ShowDerived() {
    if (isCustomer_) {
      for (const Column column : kSlotColumns) {
        form_.SetNumber(FieldAt(kProfit, column), At(kSales, column) - At(kCost, column));
      }
    }
    for (int row = kInvoices; row <= (isCustomer_ ? kProfit : kSales); ++row) {
      const double variance = ZqFxNumRound(At(row, kBudget) - At(row, kThisYear), 0);
      form_.SetNumber(FieldAt(row, kVariance), variance);
      form_.SetNumber(FieldAt(row, kPercent), ZqFxNumDivide(variance, At(row, kThisYear)) * 100);
    }
    return Hook::kContinue;
  }

  Hook Load() {
    const auto party = parties_.Find(code_);
    if (!Succeeded(party)) return Hook::kEndForm;
    record_ = *party;
    form_.Show();
    return ShowDerived();
  }

  // The update fails when another station has posted to the record since it was loaded.
  Hook Save() {
    form_.Collect();
    return Succeeded(parties_.Update(record_)) ? Hook::kEndForm : Hook::kStartOver;
  }

  bool isCustomer_;
  std::string code_;
  DataFile<TagCustVend> parties_;
  Window window_;
  Form form_{window_};
  TagCustVend record_;
};

}  // namespace

void EditCVHist(PartyKind kind, std::string_view code) { HistoryScreen(kind, code).Run(); }
