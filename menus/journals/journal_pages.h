// The page breaks of a journal. A page is begun only when there is a line to put on it.
#pragma once

#include <functional>
#include <string_view>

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

// The summary that ends a journal, of what posting will do to each account: its heading, under the
// journal's `title` and the summary's `subtitle`, and the next page under the same heading once
// this one is full.
struct JournalSummaryTitles {
  std::string_view title;
  std::string_view subtitle;
};
void JournalSummaryHeading(TagRepInfo& report, ReportColumns columns,
                           const JournalSummaryTitles& titles);
void JournalSummaryRoom(TagRepInfo& report, ReportColumns columns,
                        const JournalSummaryTitles& titles);
