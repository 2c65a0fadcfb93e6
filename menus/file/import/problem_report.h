#pragma once

#include <string>
#include <string_view>

#include "base/include/report.h"
#include "platform/values/message_id.h"

// What the check pass found wrong. The report is opened at the first problem.
class ProblemReport {
 public:
  explicit ProblemReport(LineListId title) : title_(title) {}

  void BeginRecord(int lineNumber, std::string code);
  void ImportReportProblem(std::string_view problem, std::string_view relatedName = {},
                           std::string_view relatedValue = {});
  // False when the check is to stop: nothing can be printed, or too much has been.
  bool EndRecord();
  bool empty() const { return empty_; }

 private:
  void PrintHeading();

  LineListId title_;
  TagRepInfo report_{{.wide = true}};
  int lineNumber_ = 0;
  std::string code_;
  bool empty_ = true;
};
