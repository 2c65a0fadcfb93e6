#include "menus/journals/cash/online_balance_report.h"

#include "base/include/messages.h"
#include "messages/cash.h"

namespace {

enum Title { kReportTitle, kAccountLabel, kUnpostedHeading, kBalanceHeading = 5, kTitleCount };
enum RowLabel { kTotalRow = 5, kNetLabel, kPostedLabel, kEndingLabel, kRowLabelCount };

constexpr TagRepColumn kAccountColumns[] = {
    {.column = 1, .format = "%-20s"},
    {.column = 22, .format = "%-10s"},
    {.column = 34, .format = "%-25s"},
};
constexpr TagRepColumn kFigureColumns[] = {
    {.column = 1, .format = "%-30s"},   {.column = 35, .format = "%13.2f"},
    {.column = 53, .format = "%13.2f"}, {.column = 35, .format = "%13.2f"},
    {.column = 53, .format = "%13.2f"}, {.column = 66, .format = "%13.2f"},
};
// The balance lines set their captions against their amounts.
constexpr TagRepColumn kBalanceColumns[] = {
    {.column = 1, .format = "%-30s", .align = Align::kRight},
    kFigureColumns[1],
    kFigureColumns[2],
    kFigureColumns[3],
    kFigureColumns[4],
    kFigureColumns[5],
};
constexpr TagRepColumn kHeadingColumns[] = {
    {.column = 42, .format = "%-6s", .align = Align::kRight},
    {.column = 59, .format = "%-7s", .align = Align::kRight},
};
constexpr TagRepColumn kRule[] = {{.column = 1, .format = "%-80s"}};

}  // namespace

Hook OnlineBalancePrint(const TagAccount& account, const OnlineBalance& balance,
                        ReportOptions options) {
  const auto labels = ZqFxMsgLoadLines(Lines::kOnlineBalanceRows);
  if (labels.size() < kRowLabelCount) return Hook::kContinue;
  const auto titles = ZqFxMsgLoadLines(Lines::kOnlineBalanceTitles);
  if (titles.size() < kTitleCount) return Hook::kContinue;
  TagRepInfo report(std::move(options));
  if (!ReportOpen(report, "Online Balance")) return Hook::kEndForm;
  // Each part is set in its own font: only the figures and their headings are in the body font,
  // which is all that a delimited file takes.
  ReportPageHeading(report);
  ReportSetFont(report, TagRepFont::kTitle);
  ReportWriteText(report, titles[kReportTitle], kCentred);
  report.currentLine += 2;
  ReportSetFont(report, TagRepFont::kSubtitle);
  ReportWriteColumns(report, kAccountColumns, {titles[kAccountLabel], account.number, account.name},
                     2);
  ReportSetFont(report, TagRepFont::kHeading);
  ReportWriteText(report, titles[kUnpostedHeading], kCentred);
  ReportSetFont(report, TagRepFont::kBody);
  ReportUnderlineColumns(report, kRule);
  ReportWriteColumns(report, kHeadingColumns, {"Debits", "Credits"});
  ReportUnderlineColumns(report, kHeadingColumns);
  for (size_t row = 0; row < kTotalRow; ++row) {
    ReportWriteColumns(report, kFigureColumns,
                       {labels[row], balance.debits[row], balance.credits[row]});
  }
  ReportUnderlineColumns(report, ReportColumns(kFigureColumns).subspan(1, 2));
  ReportWriteColumns(report, kFigureColumns,
                     {labels[kTotalRow], balance.debits[kTotalRow], balance.credits[kTotalRow]}, 4);
  ReportSetFont(report, TagRepFont::kHeading);
  ReportWriteText(report, titles[kBalanceHeading], kCentred);
  ReportSetFont(report, TagRepFont::kBody);
  ReportUnderlineColumns(report, kRule);
  ReportWriteColumns(report, kBalanceColumns,
                     {labels[kNetLabel], kHidden, kHidden, balance.unposted});
  ReportWriteColumns(report, kBalanceColumns,
                     {labels[kPostedLabel], kHidden, kHidden, kHidden, balance.posted});
  ReportWriteColumns(report, kBalanceColumns,
                     {labels[kEndingLabel], kHidden, kHidden, kHidden, kHidden, balance.ending});
  return Hook::kEndForm;
}
