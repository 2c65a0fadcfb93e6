#include "menus/reports/designer/statement_print.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/messages.h"
#include "menus/reports/designer/column_values.h"
#include "menus/reports/designer/field_table.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/format_screen.h"
#include "menus/reports/designer/page_header.h"
#include "menus/reports/ledger/statement.h"
#include "messages/reports.h"
#include "messages/statement_designer.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

struct StatementArgs : ReportArgs {
  std::string format;  // ArgKey::kFormat
};

class CStatementArgs : public CArgRecord<StatementArgs> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(StatementArgs& selection, std::string_view name, std::string_view value) override {
    if (name != ArgKey::kFormat) return selection.Store(name, value);
    // Names are kept in capitals.
    selection.format = ZqFxStrTrim(value);
    for (char& c : selection.format)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return true;
  }
};

constexpr std::string_view kTitle = "Financial";
constexpr std::string_view kHiddenFormat = "%-6s";
constexpr std::string_view kPrintAccount = "YES";
constexpr int kAccountNumberField = 1;
constexpr int kDescriptionField = 3;
constexpr int kFirstPosition = 1;
constexpr int kHundredsDecimals = 3;   // the column printer divides by 100
constexpr int kThousandsDecimals = 4;  // and by 1000

std::string_view CurrencyFormat(FinCurrencyFormat currency) {
  switch (currency) {
    case FinCurrencyFormat::kDollar: return "%11.0f";
    case FinCurrencyFormat::kHundred: return "%9.0f";
    case FinCurrencyFormat::kThousand: return "%7.0f";
    default: return "%14.2f";
  }
}
int ScaleDecimals(FinCurrencyFormat currency) {
  if (currency == FinCurrencyFormat::kHundred) return kHundredsDecimals;
  if (currency == FinCurrencyFormat::kThousand) return kThousandsDecimals;
  return 0;
}

bool IsYes(std::string_view text) {
  text = TrimView(text);
  return std::ranges::equal(text, kPrintAccount, [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

// How one column prints.
struct Column {
  TagRepColumn printed;
  FinColumnKind kind = FinColumnKind::kNone;
  const TagDictField* field = nullptr;  // of a column that shows a field of the record
  bool numeric = false;
  bool accountNumber = false;  // shows the line's account number in place of the record's
  bool description = false;    // likewise its description
};

struct Heading {
  int position = 0;
  std::string text;
};

class StatementPrinter {
 public:
  StatementPrinter(RawFile& lines, std::span<const TagDictField> fields,
                   const TagFinFormatHeader& format, std::string_view output)
      : lines_(lines), fields_(fields), format_(format), output_(output) {}

  FinPrinted Print();

 private:
  bool Prepare();
  void LayOutColumns();
  void SplitHeadings();
  void FinStatementHeading(bool newPage);
  void PrintLine(const TagFinFormatLine& line);
  void PrintAccount(const TagFinFormatLine& line);
  void PrintText(const TagFinFormatLine& line);
  // Whether the line ends the page.
  bool FinLinesAfter(const TagFinFormatLine& line);
  void FinStatementFooter();
  bool paged() const { return report_.linesPerPage > 0 && !ReportIsDataFile(report_); }

  RawFile& lines_;
  std::span<const TagDictField> fields_;
  const TagFinFormatHeader& format_;
  const std::string output_;
  std::span<const TagFinColumnDef, kFinColumns> definitions_{format_.columns};

  StatementBooks books_;
  FinDatePlace place_;
  TagPeriodBlock date_;
  TagFinCustomHeader pageHeader_{};
  TagFinFooter footer_{};
  int footerLines_ = 0;
  std::vector<TagFinVarRow> rows_;
  std::vector<TagFinFormatLine> statementLines_;

  std::array<Column, kFinColumns> columns_;
  std::array<TagRepColumn, kFinColumns> printedColumns_;
  std::array<TagRepColumn, kFinColumns> valueColumns_;  // of lines that print a value
  std::array<std::string, kFinColumns> fieldFormats_;
  FinColumnSet columnSet_;
  int descriptionPosition_ = kFirstPosition;
  std::vector<Heading> headings_[2];

  TagAccount account_{};
  FinValues values_{};
  TagRepInfo report_{{.wide = format_.printMode == FinPrintMode::kSmallFonts,
                      .output = output_,
                      .offerSpreadsheet = true}};
};

FinPrinted StatementPrinter::Print() {
  if (!Prepare()) return FinPrinted::kFailed;
  if (statementLines_.empty()) {
    MsgShow(Msg::kStatementHasNoLines);
    return FinPrinted::kNothingToPrint;
  }
  if (!ReportOpen(report_, kTitle)) return FinPrinted::kFailed;

  if (format_.includeUnposted) {
    const int last = date_.period.found()    ? date_.period.number
                     : date_.afterLastPeriod ? 2 * books_.periodsPerYear()
                                             : 0;
    if (!books_.AddUnposted(last)) return FinPrinted::kFailed;
  }
  TagFinVarRow& netIncome = *FinFindRow(rows_, kFinNetIncome);
  if (!FinNetIncomeVariable(definitions_, place_, books_.table, books_.accounts, netIncome))
    return FinPrinted::kFailed;

  FinStatementHeading(false);
  bool endedWithBreak = false;
  for (size_t at = 0; at < statementLines_.size(); ++at) {
    if (ReportCheckBreakInfo(report_) || report_.stopped) break;
    PrintLine(statementLines_[at]);
    endedWithBreak = FinLinesAfter(statementLines_[at]);
    if (endedWithBreak) {
      FinStatementFooter();
      if (at + 1 < statementLines_.size()) FinStatementHeading(true);
    }
  }
  if (!endedWithBreak) FinStatementFooter();
  return FinPrinted::kPrinted;
}

bool StatementPrinter::Prepare() {
  pageHeader_ = FinCustomHeaderRead(lines_, format_);
  if (auto footer = FinReadFormatRecord<TagFinFooter>(lines_, format_.name.view()))
    footer_ = *footer;
  TagFinVariables variables{};
  if (auto stored = FinReadFormatRecord<TagFinVariables>(lines_, format_.name.view()))
    variables = *stored;
  rows_ = FinVariableRows(variables);

  statementLines_ = FinFormatLines(lines_, format_.name.view());
  if (statementLines_.empty()) return true;
  if (!books_.Open()) return false;

  date_ = PeriodOfDate(kCheckNothing, ZqFxDateCurrent(), books_.periods);
  place_ = FinDatePlaceOf(date_, books_.periodsPerYear());
  LayOutColumns();
  SplitHeadings();
  for (const auto& text : footer_.texts) footerLines_ += text.blank() ? 0 : 1;
  return true;
}

void StatementPrinter::LayOutColumns() {
  columnSet_.currency = format_.currencyFormat;
  bool accountNumberTaken = false;
  bool descriptionTaken = false;
  bool descriptionFound = false;
  int position = kFirstPosition;
  for (int at = 0; at < kFinColumns; ++at) {
    const TagFinColumnDef& definition = definitions_[at];
    Column& column = columns_[at];
    column.kind = definition.kind;
    TagRepColumn& printed = column.printed;
    printed.format = kHiddenFormat;
    printed.hidden = true;
    if (definition.kind == FinColumnKind::kFormula) {
      printed = {.format = CurrencyFormat(format_.currencyFormat),
                 .groupDigits = true,
                 .decimals = ScaleDecimals(format_.currencyFormat)};
      column.numeric = true;
    } else if (definition.kind == FinColumnKind::kAccountField ||
               definition.kind == FinColumnKind::kComputedField ||
               definition.kind == FinColumnKind::kPercentageField) {
      column.field = FinFieldTableFind(fields_, definition.fieldNumber);
    }
    if (column.field) {
      const bool amount = column.field->kind == ValueType::kDouble;
      const bool scaled = amount && definition.kind != FinColumnKind::kPercentageField;
      fieldFormats_[at] =
          column.field->format.empty() ? DictFieldFormat(*column.field) : column.field->format;
      printed = {.format = scaled ? CurrencyFormat(format_.currencyFormat)
                                  : std::string_view(fieldFormats_[at]),
                 .groupDigits = scaled,
                 .decimals = scaled ? ScaleDecimals(format_.currencyFormat) : 0};
      column.numeric = amount;
      if (definition.kind == FinColumnKind::kAccountField) {
        column.accountNumber = !accountNumberTaken && definition.fieldNumber == kAccountNumberField;
        column.description = !descriptionTaken && definition.fieldNumber == kDescriptionField;
        accountNumberTaken = accountNumberTaken || column.accountNumber;
        descriptionTaken = descriptionTaken || column.description;
      }
    }
    printed.column = position;
    position += ReportColumnWidth(printed) + 1;
    if (column.description && !descriptionFound) {
      descriptionPosition_ = printed.column;
      descriptionFound = true;
    }
    columnSet_.numeric[at] = column.numeric && !printed.hidden;
    printedColumns_[at] = printed;
    valueColumns_[at] = printed;
    valueColumns_[at].hidden = !columnSet_.numeric[at];
  }
  // The line ends just after its last visible column.
  int end = 0;
  for (const TagRepColumn& printed : printedColumns_) {
    if (!printed.hidden) end = printed.column + ReportColumnWidth(printed);
  }
  const int least = report_.wide ? kWideReportWidth : kNormalReportWidth;
  report_.width = std::max(end, least);
}

// Each heading starts where its column starts, over numbers as over text, and a column that
// prints nothing keeps its heading too. One wider than its column goes onto two lines, and what
// does not fit on them is cut.
void StatementPrinter::SplitHeadings() {
  for (int at = 0; at < kFinColumns; ++at) {
    const TagRepColumn& printed = printedColumns_[at];
    const std::string_view text = TrimView(definitions_[at].heading.view());
    if (text.empty()) continue;
    const size_t width = ReportColumnWidth(printed);
    if (text.size() > width) {
      headings_[0].push_back({printed.column, std::string(text.substr(0, width))});
      headings_[1].push_back({printed.column, std::string(text.substr(width, width))});
    } else {
      headings_[1].push_back({printed.column, std::string(text)});
    }
  }
}

void StatementPrinter::FinStatementHeading(bool newPage) {
  ReportSheetHeadingColumns(report_, printedColumns_);
  if (!FinPageHeading(report_, format_, pageHeader_, newPage) && newPage) return;
  {
    const ReportBlock block(report_, TagRepFont::kWideHeading);
    for (const auto& row : headings_) {
      if (row.empty() && &row == &headings_[0]) continue;
      for (const Heading& heading : row)
        ReportWriteText(report_, heading.text, heading.position, 0);
      ReportNewLines(report_);
    }
    ReportUnderlineColumns(report_, printedColumns_);
  }
  ReportSheetHeadingDone(report_);
}

void StatementPrinter::PrintLine(const TagFinFormatLine& line) {
  if (!line.account.blank()) PrintAccount(line);
  if (!line.formula.blank())
    FinFormulaExecute(line.formula.view(), nullptr, columnSet_, rows_, values_);
  if (line.account.blank()) PrintText(line);
  if (line.style == FinLineStyle::kUnderline || line.style == FinLineStyle::kDoubleUnderline)
    ReportUnderlineColumns(report_, valueColumns_, 1, static_cast<char>(line.style));
}

void StatementPrinter::PrintAccount(const TagFinFormatLine& line) {
  account_ = {};
  if (auto read = AcctRead(books_.accounts, line.account.view())) {
    account_ = *read;
    if (!AcctTableRead(books_.table, account_)) account_ = {};
  }
  values_ = {};
  FinAccountColumns(definitions_, account_, place_, fields_, values_);
  FinPercentColumns(definitions_, *FinFindRow(rows_, kFinPercentBase), values_);
  if (!IsYes(line.printValue.view())) return;

  std::array<std::string, kFinColumns> texts;
  std::array<ReportValue, kFinColumns> row;
  for (int at = 0; at < kFinColumns; ++at) {
    const Column& column = columns_[at];
    if (column.printed.hidden) continue;
    if (column.kind != FinColumnKind::kAccountField) {
      row[at] = values_[at];
    } else if (column.accountNumber) {
      row[at] = line.account.view();
    } else if (column.description) {
      row[at] = line.description.view();
    } else if (column.numeric) {
      double amount = 0;
      if (column.field->offset >= 0 && column.field->offset + sizeof amount <= sizeof account_)
        std::memcpy(&amount, reinterpret_cast<const std::byte*>(&account_) + column.field->offset,
                    sizeof amount);
      row[at] = amount;
    } else {
      const auto bytes = std::as_bytes(std::span(&account_, 1));
      if (column.field->offset >= 0 && column.field->offset < static_cast<int>(bytes.size()))
        texts[at] = ZqFxFormatValue(column.printed.format, column.field->kind,
                                    bytes.subspan(column.field->offset));
      row[at] = std::string_view(TrimView(texts[at], Trim::kRight));
    }
  }
  ReportWriteColumns(report_, printedColumns_, row);
}

void StatementPrinter::PrintText(const TagFinFormatLine& line) {
  const bool centred = line.style == FinLineStyle::kCentred;
  ReportWriteText(report_, line.description.view(), centred ? kCentred : descriptionPosition_, 0);
  if (line.printValue.blank()) return ReportNewLines(report_);
  FinValues printed{};
  FinFormulaExecute(line.printValue.view(), &printed, columnSet_, rows_, values_);
  FinPercentColumns(definitions_, *FinFindRow(rows_, kFinPercentBase), printed);
  std::array<ReportValue, kFinColumns> row;
  for (int at = 0; at < kFinColumns; ++at) {
    if (columnSet_.numeric[at]) row[at] = printed[at];
  }
  ReportWriteColumns(report_, valueColumns_, row);
}

bool StatementPrinter::FinLinesAfter(const TagFinFormatLine& line) {
  if (!paged()) return false;
  const int room = report_.linesPerPage - footerLines_ - report_.currentLine;
  if (line.linesAfter == TagFinFormatLine::kPageBreak) return true;
  if (line.linesAfter > 0) {
    if (room <= 0) return true;
    ReportNewLines(report_, std::min<int>(line.linesAfter, room));
  }
  // A full page breaks even without footer lines, so that no line prints past its foot.
  return report_.currentLine >= report_.linesPerPage - footerLines_;
}

void StatementPrinter::FinStatementFooter() {
  if (!paged()) return;
  const int gap = report_.linesPerPage - report_.currentLine - footerLines_;
  if (gap > 0) ReportNewLines(report_, gap);
  for (const auto& text : footer_.texts) {
    if (!text.blank()) ReportWriteText(report_, text.view(), kCentred);
  }
}

}  // namespace

FinPrinted FinStatementPrint(RawFile& lines, std::span<const TagDictField> fields,
                             const TagFinFormatHeader& format, std::string_view output) {
  return StatementPrinter(lines, fields, format, output).Print();
}

void FinStatementCommand(std::string_view arguments) {
  StatementArgs selection;
  CStatementArgs(arguments).ParseInto(selection);
  if (selection.format.empty()) return FinFormatScreen();

  FinFormatFiles files;
  if (FileOpenList(files.headers, files.lines) != Status::kOk) return;
  const auto format = files.headers.Find(selection.format);
  if (format.missing()) return MsgShow(Msg::kFormatNotFound);
  if (!Succeeded(format)) return;
  const auto fields = FinFieldTableLoad();
  if (fields) (void)FinStatementPrint(files.lines, *fields, *format, selection.output);
}
