#include <iterator>

#include "base/include/fiscal_year_rules.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/setup_steps.h"
#include "layouts/RSSetupEditPerd.h"
#include "layouts/RSSetupPerd.h"
#include "menus/file/setup/ledger_steps.h"
#include "messages/common.h"
#include "messages/periods.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

namespace table = layouts::RSSetupEditPerd;
namespace step = layouts::RSSetupPerd;
static_assert(std::size(table::kFirstDay) == kPeriodSlots);

Date YearStart(const TagPeriods& periods) { return periods.entries[kThisYear].firstDay; }

// The number of periods and the days of each. It works on a copy and stores nothing.
class PeriodsTable {
 public:
  explicit PeriodsTable(const TagPeriods& periods);
  // Nothing for Esc.
  std::optional<TagPeriods> Run();

 private:
  static int DayField(int index, PeriodDay day) {
    return day == PeriodDay::kLast ? table::kLastDay[index] : table::kFirstDay[index];
  }

  void Show(PostedYears posted);
  Hook ChangeCount();
  Hook Accept();

  Window window_{table::kLayoutName};
  Form form_{window_};
  TagPeriods periods_;
};

PeriodsTable::PeriodsTable(const TagPeriods& periods) : periods_(periods) {
  for (int index = 0; index < kPeriodSlots; ++index) {
    form_.Bind(DayField(index, PeriodDay::kFirst), periods_.entries[index].firstDay);
    form_.Bind(DayField(index, PeriodDay::kLast), periods_.entries[index].lastDay);
    for (const PeriodDay day : {PeriodDay::kFirst, PeriodDay::kLast}) {
      form_.OnExit(DayField(index, day), [this, field = DayField(index, day)] {
        return ZqFxDateIsValid(form_.DateOf(field)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
      });
    }
  }
  form_.OnExit(table::kNumberOfPeriods, [this] { return ChangeCount(); });
  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
}

std::optional<TagPeriods> PeriodsTable::Run() {
  form_.SetDate(table::kBeginningDate, YearStart(periods_));
  Show(PeriodsCheckBalances(periods_.periodsPerYear));
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
  return periods_;
}

void PeriodsTable::Show(PostedYears posted) {
  form_.SetNumber(table::kNumberOfPeriods, periods_.periodsPerYear);
  form_.Show();
  for (int index = 0; index < kPeriodSlots; ++index) {
    const bool unused = index % kMaxPeriods >= periods_.periodsPerYear;
    const bool fixed = index < kNextYear ? posted.thisYear : posted.nextYear;
    for (const PeriodDay day : {PeriodDay::kFirst, PeriodDay::kLast}) {
      form_.Protect(DayField(index, day), unused || fixed);
      if (unused) form_.SetDate(DayField(index, day), kNoDate);
    }
  }
}

Hook PeriodsTable::ChangeCount() {
  const int count = form_.Integer(table::kNumberOfPeriods);
  if (count < 1 || count > kMaxPeriods) return Refuse(Msg::kPeriodNumberOutOfRange);
  if (count == periods_.periodsPerYear) return Hook::kContinue;

  const PostedYears posted = PeriodsCheckBalances(periods_.periodsPerYear);
  if (posted.thisYear || posted.nextYear) return Refuse(Msg::kPeriodNumberOutOfRange);
  periods_ = PeriodsBuildTable(count, form_.DateOf(table::kBeginningDate));
  Show({});
  return Hook::kContinue;
}

Hook PeriodsTable::Accept() {
  form_.Collect();
  if (YearStart(periods_) != form_.DateOf(table::kBeginningDate)) {
    ZqFxBeep();
    return form_.GoTo(table::kBeginningDate);
  }

  const auto fault = PeriodsTableCheck(periods_);
  for (const auto& [year, question] : {std::pair(kThisYear, Msg::kAskOddYearLength),
                                       std::pair(kNextYear, Msg::kAskOddNextYearLength)}) {
    if (fault && fault->index < year + kMaxPeriods) {
      return RefuseAt(form_, DayField(fault->index, fault->day), fault->message);
    }
    if (!IsFullYear(periods_, year) && !MsgConfirm(question, kContinueCancelHelp)) {
      return form_.GoTo(DayField(year, PeriodDay::kFirst));
    }
  }
  return Hook::kEndForm;
}

class PeriodsStep {
 public:
  PeriodsStep();
  void Run();

 private:
  Hook Start();
  Hook CheckBeginning();
  Hook SetupPeriodsTable();
  TagPeriods PeriodsFromBeginning() const;
  Hook Save(const TagPeriods& periods);

  SettingsFile general_;
  Window window_{step::kLayoutName};
  Form form_{window_};
  TagPeriods stored_;
  TagPeriods periods_;
};

PeriodsStep::PeriodsStep() {
  form_.onStart = [this] { return Start(); };
  form_.OnExit(step::kFirstDayOfTheFinancialYear, [this] { return CheckBeginning(); });
  KeyBarSetup(form_.keys(), kKeyEdit);
  form_.keys().Remove(Key::kF2);
  form_.keys().SetChecksField(Key::kF9, true);
  form_.keys().Bind(Key::kF9, [this] { return SetupPeriodsTable(); });
  form_.keys().Bind(Key::kF10, [this] { return Save(PeriodsFromBeginning()); });
}

void PeriodsStep::Run() {
  if (FileOpenList(general_) != Status::kOk) return;
  ZqFxFormRun(form_);
  SetupAskStepDone(SetupStep::kPeriods, general_);
}

Hook PeriodsStep::Start() {
  const auto stored = general_.Read<TagPeriods>(Lock::kMultiple);
  if (!Succeeded(stored)) return Hook::kEndForm;

  stored_ = *stored;
  const int count = stored->periodsPerYear;
  const bool setUp = !YearStart(*stored).none() && count >= 1 && count <= kMaxPeriods;
  periods_ = setUp ? *stored : PeriodsBuildTable(kMonthsInYear, ZqFxDateYearStart());
  form_.SetDate(step::kFirstDayOfTheFinancialYear, YearStart(periods_));
  return Hook::kContinue;
}

Hook PeriodsStep::CheckBeginning() {
  const Date beginning = form_.DateOf(step::kFirstDayOfTheFinancialYear);
  if (!ZqFxDateIsValid(beginning)) {
    MsgShow(Msg::kDateIsInvalid);
    form_.SetDate(step::kFirstDayOfTheFinancialYear, YearStart(periods_));
    return Hook::kRefuse;
  }
  if (beginning == YearStart(periods_)) return Hook::kContinue;
  const PostedYears posted = PeriodsCheckBalances(periods_.periodsPerYear);
  return posted.thisYear || posted.nextYear ? Refuse(Msg::kYearStartIsFixed) : Hook::kContinue;
}

TagPeriods PeriodsStep::PeriodsFromBeginning() const {
  const Date beginning = form_.DateOf(step::kFirstDayOfTheFinancialYear);
  if (beginning == YearStart(periods_)) return periods_;
  return PeriodsBuildTable(periods_.periodsPerYear, beginning);
}

Hook PeriodsStep::SetupPeriodsTable() {
  const auto edited = PeriodsTable(PeriodsFromBeginning()).Run();
  if (!edited) return Hook::kEndForm;
  // Kept, so that a save that fails can be tried again.
  periods_ = *edited;
  return Save(periods_);
}

// The transactions and documents on file are stamped again in the same save, so that none stays in
// a period that no longer holds its date.
Hook PeriodsStep::Save(const TagPeriods& periods) {
  RecMgrTransaction transaction;
  if (!Succeeded(general_.Update(periods))) return Hook::kRefuse;
  if (!Succeeded(PeriodsRestampFiles(stored_, periods))) return Hook::kRefuse;
  transaction.Commit();
  return Hook::kEndForm;
}

}  // namespace

void SetupPeriods() { PeriodsStep().Run(); }
