#pragma once

#include "base/include/fiscal_year_rules.h"
#include "layouts/RSEditCompanyId.h"
#include "platform/framework/form.h"

// The Periods tab of the company information: the names, dates and statuses of both years.
class PeriodsPage {
 public:
  explicit PeriodsPage(Form& form);
  PeriodsPage(const PeriodsPage&) = delete;

  // The calendar cannot be changed until UnlockUnpostedYears has looked at the accounts.
  void Show(const TagPeriods& periods);
  void UnlockUnpostedYears();
  // Makes the period whose name holds the cursor the current one, or stops it being so.
  Hook ToggleCurrentPeriod();
  // Takes in the fields and checks them. Hook::kContinue when periods() may be saved.
  Hook Accept();
  const TagPeriods& periods() const { return periods_; }

 private:
  int count() const { return periods_.periodsPerYear; }
  void Protect(PostedYears posted);
  Hook ChangeCount();
  void OpenRow(int position);
  void ClearRow(int position);
  PeriodStatus StatusOf(int index) const;
  void ShowStatus(int index, PeriodStatus status);
  void CollectEntry(int index);

  Form& form_;
  TagPeriods periods_;
  int currentIndex_ = 0;  // kNoPeriodIndex for none; its number depends on the count
};
