// The yearly figures of a product or service, with this year measured against its budget.
#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "base/edit_inventory/products/sub_screens.h"
#include "base/include/item_fields.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSEditProdHist.h"
#include "layouts/RSEditServHist.h"
#include "platform/values/numbers.h"

namespace {

constexpr int kMoney = 0;  // in place of a fraction

// The columns of the window: the four slots, the variance and the percentage.
constexpr int kColumnCount = 6;

struct HistoryRow {
  History<double>& figures;
  std::span<const int, kColumnCount> fields;
  int fraction = kMoney;
};

namespace product = layouts::RSEditProdHist;
namespace service = layouts::RSEditServHist;

// The first four columns of the window.
constexpr HistorySlot kShownSlots[] = {HistorySlot::kYearBeforeLast, HistorySlot::kLastYear,
                                       HistorySlot::kThisYear, HistorySlot::kBudget};
enum Column { kVariance = std::size(kShownSlots), kPercent };

std::vector<HistoryRow> RowsOf(TagProduct& product) {
  return {
      {product.purchaseUnits, product::kPurchaseUnits, std::max<int>(product.purchaseFraction, 1)},
      {product.purchaseDollars, product::kPurchaseDollars},
      {product.salesUnits, product::kSalesUnits, std::max<int>(product.salesFraction, 1)},
      {product.salesDollars, product::kSalesDollars},
      {product.costOfSales, product::kCostOfSales},
      {product.profit, product::kProfit}};
}

std::vector<HistoryRow> RowsOf(TagService& service) {
  return {{service.salesUnits, service::kSalesUnits, std::max<int>(service.fraction, 1)},
          {service.salesDollars, service::kSalesDollars}};
}

void WorkOutProfits(TagProduct& product) {
  for (const HistorySlot slot : kShownSlots) {
    product.profit[slot] = ZqFxNumRound(product.salesDollars[slot] - product.costOfSales[slot]);
  }
}
void WorkOutProfits(TagService&) {}

// The product's window lists its further keys under F2; the service's has none to list.
template <class Item>
constexpr bool kListsOptions = true;
template <>
constexpr bool kListsOptions<TagService> = false;

template <class Item>
class HistoryScreen {
 public:
  HistoryScreen(std::string_view layout, DataFile<Item>& file, std::string_view code)
      : file_(file), window_(layout), code_(code) {
    form_.onStart = [this] { return Start(); };
    form_.onEscape = [] { return ScreenConfirmExit(); };
    KeyBarSetup(form_.keys());
    if constexpr (!kListsOptions<Item>) form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF10, [this] {
      return Succeeded(file_.Update(item_)) ? Hook::kEndForm : Hook::kStartOver;
    });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  int FieldOf(size_t row, int column) const { return rows_[row].fields[column]; }

  Hook Start() {
    const auto stored = file_.Find(code_);
    if (!Succeeded(stored)) return Hook::kEndForm;
    item_ = *stored;
    rows_ = RowsOf(item_);
    for (size_t row = 0; row < rows_.size(); ++row) {
      for (int column = 0; column < kVariance; ++column) {
        form_.OnExit(FieldOf(row, column), [=, this] { return TakeFigure(row, column); });
      }
    }
    ShowFigures();
    return Hook::kContinue;
  }

  // Most figures are shown rounded, so one that was not retyped is not read back.
  Hook TakeFigure(size_t row, int column) {
    const int field = FieldOf(row, column);
    if (form_.Text(field) == shown_[field]) return Hook::kContinue;
    const int fraction = rows_[row].fraction;
    const auto figure =
        fraction == kMoney ? form_.Number(field) : FieldGetQuantity(form_, field, fraction);
    if (!figure) return Hook::kRefuse;
    rows_[row].figures[kShownSlots[column]] = *figure;
    ShowFigures();
    return Hook::kContinue;
  }

  void ShowFigures() {
    WorkOutProfits(item_);
    for (size_t row = 0; row < rows_.size(); ++row) {
      const auto& [figures, fields, fraction] = rows_[row];
      for (int column = 0; column < kVariance; ++column) {
        const double figure = figures[kShownSlots[column]];
        if (fraction == kMoney) {
          form_.SetNumber(FieldOf(row, column), figure);
        } else {
          FieldSetQuantity(form_, FieldOf(row, column), figure, fraction);
        }
        shown_[FieldOf(row, column)] = form_.Text(FieldOf(row, column));
      }
      ShowVariance(row);
    }
  }

  void ShowVariance(size_t row) {
    const auto& [figures, fields, fraction] = rows_[row];
    const int parts = fraction == kMoney ? 1 : fraction;
    const double toDate = figures[HistorySlot::kThisYear] / parts;
    const double variance = figures[HistorySlot::kBudget] / parts - toDate;
    form_.SetNumber(FieldOf(row, kVariance), ZqFxNumRound(variance, 0));
    form_.SetNumber(FieldOf(row, kPercent), ZqFxNumDivide(variance, toDate) * 100);
  }

  DataFile<Item>& file_;
  Window window_;
  Form form_{window_};
  const std::string code_;
  Item item_;
  std::vector<HistoryRow> rows_;
  std::map<int, std::string> shown_;  // the text that each figure's field was given
};

}  // namespace

void EditProdHist(DataFile<TagProduct>& products, std::string_view code) {
  HistoryScreen(layouts::RSEditProdHist::kLayoutName, products, code).Run();
}

void EditServHist(DataFile<TagService>& services, std::string_view code) {
  HistoryScreen(layouts::RSEditServHist::kLayoutName, services, code).Run();
}
