#include "base/include/records/bill_code.h"
#include "base/include/records/defaults.h"
#include "base/include/records/message_code.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "base/include/records/weight_unit.h"
#include "base/include/settings_defaults.h"
#include "tools/data/templates/templates.h"

namespace {

constexpr std::string_view kNoYes[] = {"no", "yes"};
constexpr std::string_view kTermsTypes[] = {"days", "month"};
// In the order of InterfaceAccount.
constexpr std::string_view kPurposes[] = {
    "banking",           "receivables",        "payables",
    "inventory",         "cost of goods",      "sales",
    "sales returns",     "finance charge",     "sales discount",
    "purchase discount", "current earnings",   "direct labor",
    "freight",           "purchasing suspense"};

bool IsYes(const TableRow& row, std::string_view column) {
  return IndexOf(row, row[column], kNoYes) != 0;
}

int16_t Days(const TableRow& row, std::string_view column) {
  return static_cast<int16_t>(row.Integer(row[column], 0, INT16_MAX));
}

// Gives the sum of the rates.
float ReadComponents(const TableRow& row, std::string_view column,
                     std::span<TaxComponent> components) {
  const auto words = SplitWords(row[column]);
  const size_t count = words.size() / 2;
  if (words.size() % 2 != 0) row.Fail("every account needs a rate");
  if (count > components.size()) row.Fail("too many accounts");

  float total = 0;
  for (size_t i = 0; i < count; ++i) {
    SetText(components[i].account, row, words[2 * i]);
    components[i].rate = static_cast<float>(row.Number(words[2 * i + 1]));
    total += components[i].rate;
  }
  return total;
}

}  // namespace

void WriteBillCodes(RecordWriter& writer, const std::string& path) {
  for (const TableRow& row : ReadTable(path)) {
    TagBillCode code;
    SetText(code.code, row, row["code"]);
    SetText(code.description, row, row["description"]);
    SetText(code.account, row, row["account"]);
    code.taxable = IsYes(row, "taxable");
    code.discountable = IsYes(row, "discountable");
    code.commissionable = false;
    code.amount = row.Number(row["amount"]);
    writer.Insert(row, code);
  }
}

void WriteTerms(RecordWriter& writer, const std::string& path) {
  for (const TableRow& row : ReadTable(path)) {
    TagTerms terms;
    SetText(terms.code, row, row["code"]);
    SetText(terms.description, row, row["description"]);
    const bool byMonth = IndexOf(row, row["type"], kTermsTypes) != 0;
    terms.type = byMonth ? TermsType::kDayOfMonth : TermsType::kNumberOfDays;
    terms.nextMonth = false;
    terms.discountPercent = static_cast<float>(row.Number(row["percent"]));
    terms.discountDays = Days(row, "discount");
    terms.dueDays = Days(row, "due");
    terms.closingDay = Days(row, "closing");
    writer.Insert(row, terms);
  }
}

void WriteTaxCodes(RecordWriter& writer, const std::string& path) {
  for (const TableRow& row : ReadTable(path)) {
    TagTaxTable tax;
    SetText(tax.code, row, row["code"]);
    SetText(tax.description, row, row["description"]);
    tax.taxFreight = IsYes(row, "freight");
    tax.salesRate = ReadComponents(row, "sales", tax.salesComponents);
    tax.purchaseRate = ReadComponents(row, "purchases", {&tax.purchaseComponent, 1});
    writer.Insert(row, tax);
  }
}

void WriteMessageCodes(RecordWriter& writer, const std::string& path) {
  for (const auto& [heading, lines] : ReadBlocks(path)) {
    TagMessageCode message;
    if (lines.size() > std::size(message.lines)) heading.Fail("too many lines");
    SetText(message.code, heading, heading.text);
    message.isDefault = false;
    for (size_t i = 0; i < lines.size(); ++i) SetText(message.lines[i], lines[i], lines[i].text);
    writer.Insert(heading, message);
  }
}

void WriteWeightUnits(RecordWriter& writer, const std::string& path) {
  for (const TableRow& row : ReadTable(path)) {
    TagWeightUnit unit;
    SetText(unit.code, row, row["code"]);
    SetText(unit.description, row, row["description"]);
    unit.grams = row.Number(row["grams"]);
    unit.isDefault = IsYes(row, "default");
    writer.Insert(row, unit);
  }
}

void WriteGeneralFile(RecordWriter& writer, const std::string& path) {
  TagInterface interface;
  interface.departmentalization = Departmentalization::kByInventory;
  for (const TableRow& row : ReadTable(path)) {
    const auto purpose = static_cast<InterfaceAccount>(IndexOf(row, row["purpose"], kPurposes));
    SetText(interface.accounts[purpose], row, row["account"]);
  }
  Require(SettingsInsertDefaults(writer.file(), interface));
  writer.Insert({.file = path}, BuiltInDefaults());
}
