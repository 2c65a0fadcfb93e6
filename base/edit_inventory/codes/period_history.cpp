#include "base/edit_inventory/codes/period_history.h"

#include "base/include/master_screen.h"

namespace {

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
  static constexpr int kColumnCount = 4;
  enum Field {
    kCode = 1,
    kName,
    kFirstFigure,
    kFirstTotal = kFirstFigure + kColumnCount * kMaxPeriods
  };

  static int FieldOf(int column, int row) { return kFirstFigure + column * kMaxPeriods + row; }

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
    form_.SetText(kCode, history_.code);
    form_.SetText(kName, history_.name);
    form_.Show();
    for (int column = 0; column < kColumnCount; ++column) ShowTotal(column);
    return Hook::kContinue;
  }

  void ShowTotal(int column) {
    double total = 0;
    for (int row = 0; row < kMaxPeriods; ++row) total += form_.Number(FieldOf(column, row));
    form_.SetNumber(kFirstTotal + column, total);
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
