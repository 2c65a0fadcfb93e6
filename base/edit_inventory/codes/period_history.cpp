#include "base/edit_inventory/codes/period_history.h"

#include "base/include/master_screen.h"
#include "layouts/PeriodHistoryFirstYear.h"
#include "layouts/PeriodHistorySecondYear.h"
#include "layouts/RSEditPTaxHistory.h"
#include "layouts/RSEditSPHistory.h"
#include "layouts/RSEditSTaxHistory.h"

namespace {

namespace first = layouts::PeriodHistoryFirstYear;
namespace second = layouts::PeriodHistorySecondYear;
namespace salesperson = layouts::RSEditSPHistory;

// The three windows share the two years, and begin with these under the same numbers.
static_assert(salesperson::kCode == layouts::RSEditSTaxHistory::kCode &&
              salesperson::kCode == layouts::RSEditPTaxHistory::kCode &&
              salesperson::kName == layouts::RSEditSTaxHistory::kName &&
              salesperson::kName == layouts::RSEditPTaxHistory::kName);

// The fields of one column of figures, for each period, and of its total.
struct Column {
  std::span<const int, kMaxPeriods> figures;
  int total;
};
constexpr Column kColumns[] = {{first::kFirstYearAmount, first::kFirstYearAmountTotal},
                               {first::kFirstYearShare, first::kFirstYearShareTotal},
                               {second::kSecondYearAmount, second::kSecondYearAmountTotal},
                               {second::kSecondYearShare, second::kSecondYearShareTotal}};

class PeriodHistoryScreen {
 public:
  PeriodHistoryScreen(const PeriodHistory& history, int periodsPerYear)
      : window_(history.layout), history_(history) {
    const std::span<Stored<double>> columns[kColumnCount] = {
        history.left.first(kMaxPeriods), history.right.first(kMaxPeriods),
        history.left.last(kMaxPeriods), history.right.last(kMaxPeriods)};
    for (int column = 0; column < kColumnCount; ++column) {
      BindColumn(column, columns[column], periodsPerYear);
    }
    form_.onStart = [this] { return Start(); };
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  bool Run() { return ZqFxFormRun(form_) == Key::kF10; }

 private:
  static constexpr int kColumnCount = std::size(kColumns);

  static int FieldOf(int column, int row) { return kColumns[column].figures[row]; }

  void BindColumn(int column, std::span<Stored<double>> figures, int periodsPerYear) {
    for (int row = 0; row < kMaxPeriods; ++row) {
      const int field = FieldOf(column, row);
      form_.Bind(field, figures[row]);
      form_.Protect(field, row >= periodsPerYear);
      form_.OnExit(field, [=, this] {
        ShowTotal(column);
        return Hook::kContinue;
      });
    }
  }

  Hook Start() {
    form_.SetText(salesperson::kCode, history_.code);
    form_.SetText(salesperson::kName, history_.name);
    form_.Show();
    for (int column = 0; column < kColumnCount; ++column) ShowTotal(column);
    return Hook::kContinue;
  }

  void ShowTotal(int column) {
    double total = 0;
    for (int row = 0; row < kMaxPeriods; ++row) total += form_.Number(FieldOf(column, row));
    form_.SetNumber(kColumns[column].total, total);
  }

  Hook Save() {
    form_.Collect();
    const Outcome saved = history_.save();
    if (Succeeded(saved)) return Hook::kEndForm;
    return IsConflict(saved.status()) ? Hook::kStartOver : Hook::kRefuse;
  }

  Window window_;
  Form form_{window_};
  const PeriodHistory& history_;
};

}  // namespace

bool EditPeriodHistory(const PeriodHistory& history, const TagPeriods& periods) {
  return PeriodHistoryScreen(history, periods.periodsPerYear).Run();
}
