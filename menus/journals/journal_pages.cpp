#include "menus/journals/journal_pages.h"

#include <utility>

JournalPages::JournalPages(TagRepInfo& report, ReportColumns columns,
                           std::function<void()> printTitle)
    : report_(report), columns_(columns), printTitle_(std::move(printTitle)) {}

void JournalPages::MakeRoom() {
  const bool firstPage = !std::exchange(started_, true);
  if (ReportIsDataFile(report_) || (!firstPage && !report_.pageFull())) return;
  if (!firstPage) ReportNewPage(report_);
  ReportSheetHeadingColumns(report_, columns_);
  ReportPageHeading(report_);
  printTitle_();
  {
    const ReportBlock headings(report_, report_.headingFont());
    ReportWriteHeadings(report_, columns_);
    ReportUnderlineColumns(report_, columns_);
  }
  ReportSheetHeadingDone(report_);
}

void JournalPages::WriteRow(ReportRow row, int newLines) {
  MakeRoom();
  ReportWriteColumns(report_, columns_, row, newLines);
}

void JournalSummaryHeading(TagRepInfo& report, ReportColumns columns,
                           const JournalSummaryTitles& titles) {
  ReportPageHeading(report);
  {
    const ReportBlock block(report, TagRepFont::kTitle);
    ReportWriteText(report, titles.title, kCentred);
  }
  {
    const ReportBlock block(report, TagRepFont::kSubtitle);
    ReportWriteText(report, titles.subtitle, kCentred, 2);
  }
  const ReportBlock block(report, TagRepFont::kWideHeading);
  ReportWriteHeadings(report, columns);
  ReportUnderlineColumns(report, columns);
}

void JournalSummaryRoom(TagRepInfo& report, ReportColumns columns,
                        const JournalSummaryTitles& titles) {
  if (!report.pageFull() || ReportIsDataFile(report)) return;
  ReportNewPage(report);
  JournalSummaryHeading(report, columns, titles);
}
