#include "base/include/parties.h"

#include <map>

#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/terms.h"
#include "base/include/settings.h"
#include "base/include/vendor_1099.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tools/sample/ledger.h"

namespace {

CustVendAccountType AccountTypeOf(const TableRow& row) {
  if (row["type"] == "open") return CustVendAccountType::kOpenItem;
  if (row["type"] == "forward") return CustVendAccountType::kBalanceForward;
  if (row["type"] == "cash") return CustVendAccountType::kCash;
  row.Fail("the type is open, forward or cash");
}

void Fill(TagCustVend& party, PartyKind kind, const TableRow& row) {
  party.code = row["code"];
  party.address.name = row["name"];
  party.address.contact = row["contact"];
  party.address.address1 = row["street"];
  party.address.city = row["city"];
  party.address.state = row["state"];
  party.address.zip = row["zip"];
  party.address.phone1 = row["phone"];
  party.address.email = row["email"];
  party.accountType = AccountTypeOf(row);
  party.taxCode = row["tax"];
  party.termsCode = row["terms"];
  party.creditLimit = row.Number(row["limit"]);
  party.shipVia = row["ship via"];
  if (kind == PartyKind::kCustomer) {
    party.salesperson = row["seller"];
    party.priceGroup = PriceGroup{row["prices"].at(0)};
    party.billingGroup = row["group"];
  } else {
    party.type = row["kind"];
    party.contractLabor = row["1099"] == "yes";
    party.taxId = row["tax id"];
  }
}

Status AddRecords(const Sample&, PartyKind kind, const Block& block) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return interface.status();
  const TagCustVend defaults = CustVendReadDefaults(kind, *interface);

  DataFile<TagCustVend> parties{LedgerOf(kind).parties};
  Outcome outcome = parties.Open();
  for (const TableRow& row : ToTable(block.lines)) {
    TagCustVend party = CustVendRecordInit(kind, *interface, &defaults);
    Fill(party, kind, row);
    if (outcome) outcome = parties.Insert(party);
  }
  return Reported(outcome);
}

OpeningItem ToItem(const Sample& sample, const TableRow& row, const TagTerms& terms) {
  OpeningItem item{.invoice = row["invoice"],
                   .type = OpenInvoiceType{row["type"].at(0)},
                   .date = ZqFxDateAddDays(sample.today, -row.Integer(row["age"], 0)),
                   .amount = row.Number(row["amount"])};
  const DueDates dates = TermsDueDates(terms, item.date, item.amount);
  item.dueDate = dates.due;
  item.discountDate = dates.discountUntil;
  if (item.type == OpenInvoiceType::kInvoice) item.discount = ZqFxNumRound(dates.discount);
  return item;
}

Status AddOpenItems(const Sample& sample, PartyKind kind, const Block& block) {
  DataFile<TagCustVend> parties{LedgerOf(kind).parties};
  DataFile<TagTerms> allTerms{FileNo::kTerms};
  if (const Status opened = FileOpenList(parties, allTerms); opened != Status::kOk) return opened;

  std::map<std::string, std::vector<TableRow>> rowsByCode;
  for (const TableRow& row : ToTable(block.lines)) rowsByCode[row["code"]].push_back(row);
  for (const auto& [code, rows] : rowsByCode) {
    const auto party = parties.Find(code);
    const auto terms = allTerms.Find(party->termsCode);
    if (!party || !terms) rows.front().Fail("the code, or its terms, are not on file");

    std::vector<OpeningItem> items;
    for (const TableRow& row : rows) items.push_back(ToItem(sample, row, *terms));
    if (!CustVendPostOpeningItems(kind, code, *terms, sample.today, items)) {
      return Status::kInvalidOperation;
    }
  }
  return Status::kOk;
}

Status Add1099Payments(const Sample& sample, const Block& block) {
  for (const TableRow& row : ToTable(block.lines)) {
    const int year = ZqFxDateYear(sample.today) - row.Integer(row["years back"], 0);
    const Status added = VendAdd1099Amount(row["code"], year, row.Number(row["amount"]));
    if (added != Status::kOk) return added;
  }
  return Status::kOk;
}

Status AddBlock(const Sample& sample, const Block& block) {
  const std::string& table = block.heading.text;
  if (table == "customers") return AddRecords(sample, PartyKind::kCustomer, block);
  if (table == "vendors") return AddRecords(sample, PartyKind::kVendor, block);
  if (table == "receivables") return AddOpenItems(sample, PartyKind::kCustomer, block);
  if (table == "payables") return AddOpenItems(sample, PartyKind::kVendor, block);
  if (table == "1099 payments") return Add1099Payments(sample, block);
  block.heading.Fail("there is no such table");
}

}  // namespace

Status AddParties(const Sample& sample) {
  for (const Block& block : ToBlocks(SampleLines("parties"))) {
    if (const Status added = AddBlock(sample, block); added != Status::kOk) return added;
  }
  return ClearDifference(sample.today, "Opening invoices");
}
