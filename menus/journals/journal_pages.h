// The page breaks of a journal. A page is begun only when there is a line to put on it.
#pragma once

#include <functional>

#include "base/include/report.h"

class JournalPages {
 public:
  // `printTitle` prints what stands between the page heading and the column headings.
  JournalPages(TagRepInfo& report, ReportColumns columns, std::function<void()> printTitle);

  // Starts the first page, or the next when this one is full.
  void MakeRoom();
  void WriteRow(ReportRow row, int newLines = 1);
  bool started() const { return started_; }

 private:
  TagRepInfo& report_;
  ReportColumns columns_;
  std::function<void()> printTitle_;
  bool started_ = false;
};
