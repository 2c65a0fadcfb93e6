#include "menus/journals/journal_pages.h"

#include <utility>

JournalPages::JournalPages(TagRepInfo& report, std::initializer_list<ReportColumns> headings,
                           std::function<void()> printTitle)
    : report_(report), headings_(headings), printTitle_(std::move(printTitle)) {}

JournalPages::JournalPages(TagRepInfo& report, ReportColumns columns,
                           std::function<void()> printTitle)
    : report_(report), columns_(columns), headings_{columns}, printTitle_(std::move(printTitle)) {}

// The headings are printed in a block, which keeps the body font in a disk file: so a delimited
// file has them too, as it has the lines under them.
void JournalPages::MakeRoom(int reserve) {
  const bool firstPage = !std::exchange(started_, true);
  if (!firstPage && !report_.pageFull(reserve)) return;
  if (!firstPage) ReportNewPage(report_);
  ReportSheetHeadingColumns(report_, headings_.back());
  ReportPageHeading(report_);
  printTitle_();
  {
    const ReportBlock block(report_, report_.headingFont());
    for (const ReportColumns row : headings_) ReportWriteHeadings(report_, row);
    ReportUnderlineColumns(report_, headings_.back());
  }
  ReportSheetHeadingDone(report_);
}

void JournalPages::WriteRow(ReportRow row, int newLines) { WriteRow(columns_, row, newLines); }

void JournalPages::WriteRow(ReportColumns columns, ReportRow row, int newLines) {
  MakeRoom();
  ReportWriteColumns(report_, columns, row, newLines);
}

void JournalSummaryHeading(TagRepInfo& report, ReportColumns headings,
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
  ReportWriteHeadings(report, headings);
  ReportUnderlineColumns(report, headings);
}

void JournalSummaryRoom(TagRepInfo& report, ReportColumns headings,
                        const JournalSummaryTitles& titles, int reserve) {
  if (!report.pageFull(reserve)) return;
  ReportNewPage(report);
  JournalSummaryHeading(report, headings, titles);
}
