// The check register of one bank account, checks first and then deposits; and the computer
// checks that wait to be printed.
#pragma once

#include <string>

#include "base/include/report.h"
#include "platform/values/date.h"

struct CheckRegisterSelection {
  std::string bankAccount;
  Date fromDate;
  Date toDate;
};

// Message 197 when nothing is selected.
void CheckRegisterPrint(const CheckRegisterSelection& selection, ReportOptions options = {});
void ChecksToPrintPrint(ReportOptions options = {});
