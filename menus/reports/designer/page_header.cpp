#include "menus/reports/designer/page_header.h"

#include <algorithm>

#include "menus/reports/designer/format_files.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr char kDateMark = '^';
constexpr size_t kTitleLength = 40;
constexpr int kStampColumn = 1;
constexpr TagRepFont kTitleFonts[] = {TagRepFont::kCompanyName, TagRepFont::kCompanyLine2,
                                      TagRepFont::kCompanyLine3, TagRepFont::kCompanyLine4,
                                      TagRepFont::kTitle};

// The date over the mark, moved left as far as it must to end with the line.
std::string WithDate(std::string title, std::string_view date) {
  if (title.empty()) return title;
  title.resize(kTitleLength, ' ');
  const size_t mark = title.find(kDateMark);
  if (mark != std::string::npos) {
    const size_t start = std::min(mark, kTitleLength - std::min(date.size(), kTitleLength));
    title.replace(start, std::min(date.size(), kTitleLength), date.substr(0, kTitleLength));
  }
  return ZqFxStrTrim(title);
}

bool CanGoBackUp(const TagRepInfo& report) { return report.destination != Destination::kDiskFile; }

}  // namespace

TagFinCustomHeader FinCustomHeaderForPrint(const std::optional<TagFinCustomHeader>& stored,
                                           Date date) {
  TagFinCustomHeader header{};
  if (stored) {
    header = *stored;
  } else {
    header.printDateAndTime = true;
    header.printPageNumbers = true;
  }
  const std::string dateText = ZqFxDateToText(date);
  for (auto& title : header.titles) title = WithDate(title.str(), dateText);
  return header;
}

TagFinCustomHeader FinCustomHeaderRead(RawFile& lines, const TagFinFormatHeader& format) {
  std::optional<TagFinCustomHeader> stored;
  if (format.customHeader) {
    if (auto read = FinReadFormatRecord<TagFinCustomHeader>(lines, format.name.view()))
      stored = *read;
  }
  return FinCustomHeaderForPrint(stored, ZqFxDateCurrent());
}

bool FinPageHeading(TagRepInfo& report, const TagFinFormatHeader& format,
                    const TagFinCustomHeader& header, bool newPage) {
  if (newPage && report.currentLine < report.linesPerPage) return false;
  if (newPage) ReportNewPage(report);
  if (!format.customHeader) {
    ReportPageHeading(report);
    return true;
  }
  if (ReportIsDataFile(report)) return true;

  const int top = report.currentLine;
  {
    const ReportBlock block(report, TagRepFont::kStamp);
    const bool stamp = bool(header.printDateAndTime);
    if (stamp) ReportWriteDate(report, kStampColumn, 0);
    if (header.printPageNumbers)
      ReportWritePageNo(report, kNearRightEdge);
    else
      ReportNewLines(report);
    if (stamp) ReportWriteTime(report, kStampColumn);
  }
  const int stampEnd = report.currentLine;
  if (CanGoBackUp(report)) report.currentLine = top;
  {
    const ReportBlock block(report, kTitleFonts[0]);
    for (size_t line = 0; line < std::size(header.titles); ++line) {
      ReportSetFont(report, kTitleFonts[line]);
      if (!header.titles[line].view().empty())
        ReportWriteText(report, header.titles[line].view(), kCentred);
    }
  }
  if (CanGoBackUp(report))
    report.currentLine = std::max(report.currentLine, stampEnd) + 1;
  else
    ReportNewLines(report);
  return true;
}
