#include "menus/file/convert/report_formats.h"

#include <charconv>

#include "base/include/messages.h"
#include "base/include/status_window.h"
#include "menus/file/convert/report_numbers.h"
#include "platform/values/strings.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void RenumberColumns(TagFinFormatHeader& header) {
  const int16_t kind = header.tableCode;
  for (TagFinColumnDef& column : header.columns) {
    if (column.kind == FinColumnKind::kNone) continue;
    if (column.kind == FinColumnKind::kFormula) {
      column.formula = ConvReportFormulaRenumber(column.formula.view(), kind);
    } else {
      column.fieldNumber = ConvReportLineMap(kind, column.fieldNumber);
    }
  }
}

template <class Convert>
Status ConvertHeaders(FinHeaderFile& headers, OldFinHeaderFile& old, Convert convert) {
  auto walk = old.All();
  for (const TagFinFormatHeaderV5& record : walk) {
    StatusSetLine(1, record.name.view());
    const Outcome inserted = headers.Insert(convert(record));
    if (!inserted) {
      MsgFileError(inserted.error());
      return inserted.status();
    }
  }
  if (walk.failed()) MsgFileError(walk.error());
  return walk.failed() ? walk.error().status : Status::kOk;
}

}  // namespace

TagFinFormatHeader ConvReportHeader(const TagFinFormatHeaderV5& old) {
  TagFinFormatHeader header{
      .name = old.name,
      .kindText = old.kindText,
      .access = old.access,
      .customHeader = old.customHeader,
      .printMode = old.printMode,
      .currencyFormat = old.currencyFormat,
      .tableCode = old.tableCode,
      .reserved = old.reserved,
  };
  header.includeUnposted = false;
  std::copy(std::begin(old.columns), std::end(old.columns), std::begin(header.columns));
  return header;
}

std::string ConvReportFormulaRenumber(std::string_view formula, int16_t kind) {
  const std::string text = ZqFxStrTrim(formula);
  std::string result;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] != 'F') {
      const size_t next = text.find('F', at);
      const size_t end = next == std::string::npos ? text.size() : next;
      result.append(text, at, end - at);
      at = end;
      continue;
    }
    size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    int16_t line = 0;
    std::from_chars(text.data() + at + 1, text.data() + end, line);
    result += 'F';
    result += std::to_string(ConvReportLineMap(kind, line));
    at = end;
  }
  return result;
}

Status ConvReportLinesRenumber(const TagFinFormatHeader& header, RawFile& lines) {
  TagFinColumnLines record{};
  const Outcome read = lines.Get(Operation::kGetEqual,
                                 {header.name.view(), TagFinColumnLines::kLine}, BytesOf(record));
  if (!read) return read.status();

  const int16_t kind = header.tableCode;
  auto renumber = [kind](Stored<int16_t>& line) {
    if (line != 0) line = ConvReportLineMap(kind, line);
  };
  for (auto& group : record.groups) renumber(group.line);
  renumber(record.lastLine);

  const Outcome updated = lines.Write(Operation::kUpdate, BytesOf(record));
  if (!updated) MsgFileError(updated.error());
  return updated.status();
}

Status ConvertReportFormats(FinHeaderFile& headers, OldFinHeaderFile& old, RawFile& lines) {
  return ConvertHeaders(headers, old, [&lines](const TagFinFormatHeaderV5& record) {
    TagFinFormatHeader header = ConvReportHeader(record);
    header.tableCode = ConvReportKind(record.tableCode);
    RenumberColumns(header);
    (void)ConvReportLinesRenumber(header, lines);
    return header;
  });
}

Status ConvertReportFormatsAsNumbered(FinHeaderFile& headers, OldFinHeaderFile& old) {
  return ConvertHeaders(headers, old, ConvReportHeader);
}
