// The fiscal calendar: which period a date falls in, whether it takes entries, and due dates.
//
// With n periods a year, a period's number is 1..n this year and n+1..2n next year. Its index is
// its place in TagPeriods and in all amounts kept by period: from 0, and next year from
// kMaxPeriods.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/records/periods.h"
#include "platform/recmgr/status.h"

class SettingsFile;
struct TagTerms;

inline constexpr int kNoPeriodIndex = -1;
// In place of a period's number.
inline constexpr int kBetweenPeriods = 0;
inline constexpr int kNoActivePeriod = -1;
inline constexpr int kBeforeFirstPeriod = -3;
inline constexpr int kAfterLastPeriod = -4;

struct PeriodSlot {
  int index = kNoPeriodIndex;
  bool nextYear = false;
};

struct Period {
  int number = kBetweenPeriods;
  int index = kNoPeriodIndex;
  bool nextYear = false;
  Date firstDay;
  Date lastDay;

  bool found() const { return number > 0; }
};

// These only compute.

// The number of periods a year, kept within the entries, since a damaged record must not lead
// outside them.
int PeriodsPerYear(const TagPeriods& periods);
// Number 0, the period before the first, gives kNoPeriodIndex. The range is not checked.
PeriodSlot PeriodIndexOfNumber(int number, const TagPeriods& periods);
std::optional<PeriodSlot> PeriodIndexOfDate(Date date, const TagPeriods& periods);
int PeriodNumberOfDate(Date date, const TagPeriods& periods);  // 0 when no period holds the date
// Without a period, the number says on which side the date lies.
Period PeriodLookupDate(Date date, const TagPeriods& periods);
// The first period that is marked as holding unposted documents, or the number kNoActivePeriod.
Period PeriodActiveInvoice(const TagPeriods& periods);
// What transactions store to be found by period; 0 when no period holds the date.
int32_t PeriodStampOfDate(Date date, const TagPeriods& periods);
std::string_view DateMonthAbbrev(Date date);  // "Jan" to "Dec"

struct DueDates {
  Date due;
  Date discountUntil;
  double discount = 0;  // not rounded
};
// For a document of that date (none: the program date) and amount.
DueDates TermsDueDates(const TagTerms& terms, Date date, double amount);
// A day as terms give it, in the month of `date`: 99 is the last, and 0 the first.
int TermsDayOfMonth(int day, Date date);

// The rest read the company's periods, and show their failures.

enum PeriodCheck : unsigned {
  kCheckNothing = 0,
  kCheckInFiscalYears = 1,  // a date outside them is never accepted; this tells the user
  kCheckPeriodOpen = 2,
  kCheckPeriodCurrent = 4,
  kCheckForEntry = kCheckInFiscalYears | kCheckPeriodOpen | kCheckPeriodCurrent,
};

enum class PeriodAnswer { kAccepted, kRefused, kInvalidDate, kOutsideYears, kUnreadable };

// All about one date: `if (!PeriodOfDate(kCheckForEntry, date)) return Hook::kRefuse;`.
struct TagPeriodBlock {
  PeriodAnswer answer = PeriodAnswer::kAccepted;
  // Outside both years the period is closed and inactive, and its days are the program date.
  Period period;
  PeriodStatus status{};
  InvoicingMark invoicing{};
  bool beforeFirstPeriod = false;
  bool afterLastPeriod = false;
  int currentPeriod = TagPeriods::kNoCurrentPeriod;
  Period activeInvoicing;  // number 0 when there is none
  Date thisYearStart;
  Date nextYearStart;

  explicit operator bool() const { return answer == PeriodAnswer::kAccepted; }
};
// No date means the program date. The second form spares a long run the reading.
TagPeriodBlock PeriodOfDate(unsigned checks, Date date = kNoDate);
TagPeriodBlock PeriodOfDate(unsigned checks, Date date, const TagPeriods& periods);
// Explains kInvalidDate and kOutsideYears.
void PeriodShowDateError(PeriodAnswer answer);
int32_t PeriodStampOfDate(Date date);

enum class InvoicingAction {
  kFindActive,
  kMarkActive,
  kCheckActive,  // refuses, with a notice, while another period is the active one
  kClearFrom,
  kMarkInactive,
};
// Empty when refused or failed. Finding and checking give the active period's number (or
// kNoActivePeriod), the others `number`.
std::optional<int> PeriodSetActiveInvoice(SettingsFile& general, InvoicingAction action,
                                          int number);
void PeriodShowNotActive(const Period& active);

// Once the days of the periods change, every transaction and document on file takes the stamp of
// its date in `periods` (a document's lines that of their document), so that each is found in the
// period that now holds its date. Nothing is written when the days are those of `before`. Shows
// nothing, and gives the first failure: call it in the transaction that stores the periods.
Outcome PeriodsRestampFiles(const TagPeriods& before, const TagPeriods& periods);
