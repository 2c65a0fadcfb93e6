#include <algorithm>
#include <map>

#include "base/include/records/statement_format.h"
#include "tools/data/templates/templates.h"

namespace {

constexpr std::string_view kStatement = "statement";
constexpr std::string_view kColumns = "columns";
constexpr std::string_view kVariables = "variables";
constexpr std::string_view kLines = "lines";
constexpr int kLastRecordField = 72;
constexpr int kFirstPercentage = 115;
constexpr int kLastPercentage = 133;
constexpr size_t kColumnCount = std::size(TagFinFormatHeader{}.columns);
constexpr size_t kVariableCount = std::size(TagFinVariables{}.slots);
constexpr std::string_view kCurrencies[] = {"standard", "dollar", "hundred", "thousand"};
constexpr FinCurrencyFormat kCurrencyCodes[] = {
    FinCurrencyFormat::kStandard, FinCurrencyFormat::kDollar, FinCurrencyFormat::kHundred,
    FinCurrencyFormat::kThousand};

FinColumnKind KindOf(int field) {
  if (field <= kLastRecordField) return FinColumnKind::kAccountField;
  if (field >= kFirstPercentage && field <= kLastPercentage) return FinColumnKind::kPercentageField;
  return FinColumnKind::kComputedField;
}

TagFinFormatHeader ReadOptions(const Block& block, const std::string& name) {
  TagFinFormatHeader format{};
  SetText(format.name, block.heading, name);
  format.kindText = "Financial   ";
  format.access = FinFormatAccess::kOrdinary;
  format.customHeader = false;
  format.includeUnposted = false;
  format.tableCode = -1;
  const auto words = block.heading.Words();
  for (size_t at = 2; at < words.size(); ++at) {
    const std::string& word = words[at];
    if (word == "small") {
      format.printMode = FinPrintMode::kSmallFonts;
    } else if (word == "unposted") {
      format.includeUnposted = true;
    } else {
      format.currencyFormat = kCurrencyCodes[IndexOf(block.heading, word, kCurrencies)];
    }
  }
  return format;
}

void ReadColumns(const Block& block, TagFinFormatHeader& format) {
  const auto rows = ToTable(block.lines);
  if (rows.size() > kColumnCount) block.heading.Fail("a statement has at most 15 columns");
  for (size_t at = 0; at < rows.size(); ++at) {
    const TableRow& row = rows[at];
    TagFinColumnDef& column = format.columns[at];
    SetText(column.heading, row, row["heading"]);
    if (!row["formula"].empty()) {
      column.kind = FinColumnKind::kFormula;
      SetText(column.formula, row, row["formula"]);
    } else {
      const int field = row.Integer(row["field"], 1, kLastPercentage);
      column.kind = KindOf(field);
      column.fieldNumber = static_cast<int16_t>(field);
      SetText(column.formula, row, row["heading"]);
    }
  }
}

struct Statement {
  SourceLine origin;
  TagFinFormatHeader header{};
  TagFinVariables variables{};
  std::vector<std::pair<SourceLine, TagFinFormatLine>> lines;
};

void ReadVariables(const Block& block, Statement& statement) {
  const auto rows = ToTable(block.lines);
  if (rows.size() > kVariableCount) block.heading.Fail("a statement has at most 16 variables");
  for (size_t at = 0; at < rows.size(); ++at) {
    TagFinVariables::Slot& slot = statement.variables.slots[at];
    slot.used = 1;
    SetText(slot.name, rows[at], rows[at]["name"]);
    SetText(slot.description, rows[at], rows[at]["description"]);
  }
}

void ReadLines(const Block& block, Statement& statement, const std::string& name) {
  int16_t number = TagFinFormatLine::kFirstLine;
  for (const TableRow& row : ToTable(block.lines)) {
    TagFinFormatLine line{};
    SetText(line.name, row, name);
    line.line = number++;
    SetText(line.account, row, row["account"]);
    SetText(line.description, row, row["description"]);
    SetText(line.formula, row, row["formula"]);
    SetText(line.printValue, row, row["print"]);
    const std::string& style = row["style"];
    line.style = style.empty() ? FinLineStyle::kNone : static_cast<FinLineStyle>(style[0]);
    const std::string& after = row["after"];
    line.linesAfter = after == "PG"   ? TagFinFormatLine::kPageBreak
                      : after.empty() ? int16_t{0}
                                      : static_cast<int16_t>(row.Integer(after, 0, 98));
    statement.lines.emplace_back(row, line);
  }
}

// By name, from every file of the folder.
std::map<std::string, Statement> ReadStatements(const std::vector<std::string>& paths) {
  std::map<std::string, Statement> statements;
  for (const std::string& path : paths) {
    for (const Block& block : ReadBlocks(path)) {
      const auto words = block.heading.Words();
      if (words.size() < 2) block.heading.Fail("the block names no statement");
      const std::string& name = words[1];
      Statement& statement = statements[name];
      if (words[0] == kStatement) {
        statement.origin = block.heading;
        statement.header = ReadOptions(block, name);
        SetText(statement.variables.name, block.heading, name);
        statement.variables.line = TagFinVariables::kLine;
      } else if (words[0] == kColumns) {
        ReadColumns(block, statement.header);
      } else if (words[0] == kVariables) {
        ReadVariables(block, statement);
      } else if (words[0] == kLines) {
        ReadLines(block, statement, name);
      } else {
        block.heading.Fail("'" + words[0] + "' means nothing here");
      }
    }
  }
  for (const auto& [name, statement] : statements) {
    if (statement.origin.file.empty()) {
      throw SourceError("the statement " + name + " has no \"statement\" block");
    }
  }
  return statements;
}

}  // namespace

void WriteFormatHeaders(RecordWriter& writer, const std::vector<std::string>& paths) {
  for (const auto& [name, statement] : ReadStatements(paths))
    writer.Insert(statement.origin, statement.header);
}

void WriteFormatLines(RecordWriter& writer, const std::vector<std::string>& paths) {
  for (const auto& [name, statement] : ReadStatements(paths)) {
    writer.Insert(statement.origin, statement.variables);
    for (const auto& [origin, line] : statement.lines) writer.Insert(origin, line);
  }
}
