// The page breaks of a journal. A page is begun only when there is a line to put on it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/include/report.h"

class JournalPages {
 public:
  // `printTitle` prints what stands between the page heading and the column headings. Each of
  // `headings` is a row of column headings with columns of its own; the last is underlined, and a
  // workbook takes its columns.
  JournalPages(TagRepInfo& report, std::initializer_list<ReportColumns> headings,
               std::function<void()> printTitle);
  // `columns` give both the headings and the rows of WriteRow.
  JournalPages(TagRepInfo& report, ReportColumns columns, std::function<void()> printTitle);

  // Starts the first page, or the next when fewer than `reserve` + 1 lines are left on this one.
  void MakeRoom(int reserve = 0);
  void WriteRow(ReportRow row, int newLines = 1);
  void WriteRow(ReportColumns columns, ReportRow row, int newLines = 1);
  bool started() const { return started_; }

 private:
  TagRepInfo& report_;
  ReportColumns columns_;
  std::vector<ReportColumns> headings_;
  std::function<void()> printTitle_;
  bool started_ = false;
};

// The summary that ends a journal, of what posting will do to each account: its heading, under the
// journal's `title` and the summary's `subtitle`, and the next page under the same heading once
// this one has fewer than `reserve` + 1 lines left. `headings` are the columns of its row of
// headings.
struct JournalSummaryTitles {
  std::string_view title;
  std::string_view subtitle;
};
void JournalSummaryHeading(TagRepInfo& report, ReportColumns headings,
                           const JournalSummaryTitles& titles);
void JournalSummaryRoom(TagRepInfo& report, ReportColumns headings,
                        const JournalSummaryTitles& titles, int reserve = 0);
