#include "tests/support/parties.h"

#include "base/include/open_invoices.h"
#include "base/include/parties.h"
#include "tests/support/books.h"

namespace {

TagCustVend AddParty(PartyKind kind, const TestParty& party) {
  Books books;
  TagCustVend record = CustVendReadDefaults(kind, books.Settings<TagInterface>());
  record.code = party.code;
  record.address.name = party.name.empty() ? party.code : party.name;
  record.currentBalance = party.balance;
  record.creditLimit = party.creditLimit;
  record.accountType = party.accountType;
  record.salesperson = party.salesperson;
  record.contractLabor = party.gets1099;
  books.Add(LedgerOf(kind).parties, record);
  return record;
}

TagOpenInvoice AddOpenItem(FileNo file, const TestOpenItem& item) {
  SettingsFile general;
  DataFile<TagOpenInvoice> lines{file};
  Books::Require(general.Open());
  Books::Require(lines.Open());
  TagOpenInvoice line = OpenItemLine(item);
  Books::Require(lines.ErrorOf(OpenInvInsert(general, lines, file, line), Operation::kInsert));
  return line;
}

}  // namespace

TagCustVend AddCustomer(const TestParty& party) { return AddParty(PartyKind::kCustomer, party); }

TagCustVend AddVendor(const TestParty& party) { return AddParty(PartyKind::kVendor, party); }

void AddSavableParties(std::string_view code) {
  AddCustomer({.code = code});
  AddVendor({.code = code});
  for (const FileNo file : {FileNo::kCustomers, FileNo::kVendors}) {
    Books().Change<TagCustVend>(file, code, [file](auto& party) {
      party.controlAccount = file == FileNo::kCustomers ? "1210" : "2110";
      party.taxCode = "NONE";
      party.termsCode = "2-10";
    });
  }
}

TagOpenInvoice OpenItemLine(const TestOpenItem& item) {
  TagOpenInvoice line;
  line.code = item.code;
  line.invoice = item.invoice;
  line.reference = item.reference;
  line.type = item.type;
  line.status = item.status;
  line.precedenceClass = OpenInvClassOf(item.type);
  line.date = item.date;
  line.dueDate = item.due.none() ? item.date : item.due;
  line.discountDate = item.discountDate.none() ? item.date : item.discountDate;
  line.amount = item.amount;
  line.discountAvailable = item.discountAvailable;
  line.discountTaken = item.discountTaken;
  line.source = OpenInvoiceSource::kNone;
  return line;
}

TagOpenInvoice AddReceivable(const TestOpenItem& item) {
  return AddOpenItem(FileNo::kReceivablesOpenInvoices, item);
}

TagOpenInvoice AddPayable(const TestOpenItem& item) {
  return AddOpenItem(FileNo::kPayablesOpenInvoices, item);
}
