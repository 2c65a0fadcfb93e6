#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/include/messages.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/terms.h"
#include "base/include/report.h"
#include "dictionary/cust_vend.h"
#include "layouts/RSCVDirectory.h"
#include "menus/journals/parties/party_reports.h"
#include "menus/journals/parties/selection_screen.h"
#include "messages/reports.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"

namespace {

// As texts, for the three lines of headings.
constexpr TagRepColumn kHeadingColumns[] = {
    {.column = 0, .format = "%-12s"},  {.column = 13, .format = "%-35s"},
    {.column = 49, .format = "%-14s"}, {.column = 64, .format = "%-5s"},
    {.column = 70, .format = "%-7s"},  {.column = 78, .format = "%7s"},
    {.column = 86, .format = "%7s"},   {.column = 94, .format = "%10s"},
    {.column = 105, .format = "%-7s"}, {.column = 113, .format = "%11s"},
    {.column = 125, .format = "%11s"},
};
constexpr TagRepColumn kPartyColumns[] = {
    {.column = 0, .format = "%-12s"},    {.column = 13, .format = "%-35s"},
    {.column = 49, .format = "%-14s"},   {.column = 64, .format = "%-5s"},
    {.column = 70, .format = "%-7s"},    {.column = 78, .format = "%7.2f"},
    {.column = 86, .format = "%7s"},     {.column = 94, .format = "%10s"},
    {.column = 105, .format = "%-7s"},   {.column = 113, .format = "%11.2f"},
    {.column = 125, .format = "%11.2f"},
};
// The account, a line of the address, a telephone number and the tax code.
constexpr ReportColumns kAddressColumns = ReportColumns(kPartyColumns).first(4);
constexpr TagRepColumn kTotalColumns[] = {
    {.column = 1, .format = "%-20s"},
    {.column = 22, .format = "%7lu"},
    {.column = 125, .format = "%11.2f"},
};

constexpr int kLinesOfParty = 6;
constexpr int kLinesOfAlternate = 7;

constexpr int kGroupedFields[] = {CustVendField::kDepartment, CustVendField::kSalesperson,
                                  CustVendField::kTerritory,  CustVendField::kType,
                                  CustVendField::kZip,        CustVendField::kControlAccount};

std::string_view TitleOf(const TagCVReportSelection& selection) {
  return selection.customers() ? "Customer Directory" : "Vendor Directory";
}

std::string_view AccountTypeText(CustVendAccountType type) {
  switch (type) {
    case CustVendAccountType::kOpenItem: return "Open";
    case CustVendAccountType::kCash: return "Cash";
    default: return "Bal Fwd";
  }
}

ReportValue Days(const TagTerms& terms, int days) {
  if (terms.type == TermsType::kDayOfMonth && days == TagTerms::kLastDayOfMonth) return "Last";
  return days;
}

ReportValue Phone(std::string_view number) { return BlankUnless(HasPhone(number), number); }

struct DirectoryFiles : PartyReportFiles {
  explicit DirectoryFiles(PartyKind kind)
      : PartyReportFiles(kind), addresses(LedgerOf(kind).addresses) {}

  DataFile<TagAltAddress> addresses;
  DataFile<TagTerms> terms{FileNo::kTerms};
};

struct Tally {
  int count = 0;
  double balance = 0;
};

class DirectoryPrinter {
 public:
  DirectoryPrinter(const TagCVReportSelection& selection, DirectoryFiles& files)
      : selection_(selection), files_(files) {}
  void Print(SelectedParties& parties);

 private:
  bool PrintParty(const TagCustVend& party);
  void PrintPartyLine(const TagCustVend& party);
  void PrintAddress(TagAddress address, std::string_view account = {}, std::string_view tax = {});
  bool PrintAlternateAddresses(const TagCustVend& party);
  void Count(const TagCustVend& party);
  void EndGroup();
  void MakeRoom(int lines);
  void PrintColumnHeadings();

  const TagCVReportSelection& selection_;
  const bool grouped_ = std::ranges::count(kGroupedFields, selection_.sort.columnId) > 0;
  DirectoryFiles& files_;
  TagRepInfo report_{{.wide = true, .offerSpreadsheet = true}};
  std::string group_;
  Tally groupTally_;
  Tally total_;
  bool printed_ = false;
};

void DirectoryPrinter::Print(SelectedParties& parties) {
  if (!ReportOpen(report_, "Customer/Vendor Directory")) return;
  const bool complete =
      parties.ForEach([this](const TagCustVend& party) { return PrintParty(party); });
  report_.discard = !printed_;
  if (!complete) return;
  if (!printed_) return MsgShow(Msg::kNothingToReport);
  EndGroup();
  MakeRoom(1);
  ReportWriteColumns(report_, kTotalColumns,
                     {selection_.customers() ? "Total Customers: " : "Total Vendors: ",
                      total_.count, total_.balance});
}

// False when the report is to end.
bool DirectoryPrinter::PrintParty(const TagCustVend& party) {
  if (ReportCheckBreakInfo(report_)) return false;
  Count(party);
  MakeRoom(kLinesOfParty);
  PrintPartyLine(party);
  PrintAddress(party.address, party.controlAccount, party.taxCode);
  return PrintAlternateAddresses(party);
}

void DirectoryPrinter::PrintPartyLine(const TagCustVend& party) {
  const auto terms = files_.terms.Find(party.termsCode);
  if (terms.failed()) MsgFileError(terms.error());
  const bool known = static_cast<bool>(terms);
  const bool customer = selection_.customers();
  ReportWriteColumns(
      report_, kPartyColumns,
      {party.code, party.address.name, Phone(party.address.phone1),
       customer ? party.department : party.territory, customer ? party.salesperson : party.type,
       BlankUnless(known, WidenFloat(terms->discountPercent)),
       BlankUnless(known, Days(*terms, terms->discountDays)),
       BlankUnless(known, Days(*terms, terms->dueDays)), AccountTypeText(party.accountType),
       party.creditLimit, party.currentBalance});
}

// All but the name and the first telephone number, which are on the line above.
void DirectoryPrinter::PrintAddress(TagAddress address, std::string_view account,
                                    std::string_view tax) {
  address.name = address.cityLine = "";
  const TagAddress lines = ReportAddressLines(address);
  const std::string_view phones[TagAddress::kLineCount] = {address.phone2, address.fax};
  for (size_t i = 0; i < TagAddress::kLineCount; ++i) {
    if (!lines.line(i).blank() || HasPhone(phones[i]) || !account.empty() || !tax.empty()) {
      ReportWriteColumns(report_, kAddressColumns, {account, lines.line(i), Phone(phones[i]), tax});
    }
    account = tax = {};
  }
  if (!address.country.blank()) {
    ReportWriteColumns(report_, kAddressColumns, {kBlank, address.country});
  }
  ReportNewLines(report_);
}

bool DirectoryPrinter::PrintAlternateAddresses(const TagCustVend& party) {
  bool first = true;
  auto walk = files_.addresses.Matching(party.code);
  for (const TagAltAddress& alternate : walk) {
    if (ReportCheckBreakInfo(report_)) return false;
    MakeRoom(kLinesOfAlternate);
    if (std::exchange(first, false)) {
      ReportWriteColumns(report_, kAddressColumns, {kBlank, "Alternate Address"});
    }
    const TagAddress& address = alternate.address;
    if (!address.name.blank() || HasPhone(address.phone1)) {
      ReportWriteColumns(report_, kAddressColumns, {kBlank, address.name, Phone(address.phone1)});
    }
    PrintAddress(address);
  }
  return Succeeded(walk.outcome());
}

void DirectoryPrinter::Count(const TagCustVend& party) {
  if (grouped_) {
    const std::string group = PartyFieldText(selection_.sort, party);
    if (!EqualNoCase(group, group_)) EndGroup();
    group_ = group;
  }
  for (Tally* tally : {&groupTally_, &total_}) {
    ++tally->count;
    tally->balance += party.currentBalance;
  }
}

void DirectoryPrinter::EndGroup() {
  const Tally tally = std::exchange(groupTally_, {});
  if (!grouped_ || tally.count == 0) return;
  MakeRoom(1);
  ReportWriteColumns(report_, kTotalColumns,
                     {fmt::format("Subtotal {}:", group_), tally.count, tally.balance}, 2);
}

// Starts the first page, or the next when this one has no room for so many lines.
void DirectoryPrinter::MakeRoom(int lines) {
  const bool firstPage = !std::exchange(printed_, true);
  if (ReportIsDataFile(report_) || (!firstPage && !report_.pageFull(lines))) return;
  if (!firstPage) ReportNewPage(report_);
  ReportSheetHeadingColumns(report_, kPartyColumns);
  ReportPageHeading(report_);
  const ReportBlock block(report_, TagRepFont::kTitle);
  ReportWriteText(report_, TitleOf(selection_), kCentred, 2);
  ReportSetFont(report_, TagRepFont::kSubtitle);
  ReportWriteText(report_, fmt::format("Sorted by: {}", selection_.sort.title), kCentred);
  ReportWriteText(report_, fmt::format("Ranked by: {}", selection_.rank.title), kCentred, 2);
  ReportSetFont(report_, report_.headingFont());
  PrintColumnHeadings();
  ReportSheetHeadingDone(report_);  // a block ends on the same row of a worksheet
}

void DirectoryPrinter::PrintColumnHeadings() {
  const bool customers = selection_.customers();
  ReportWriteColumns(report_, kHeadingColumns, {"Code", kBlank, "Phone No. 1"});
  ReportWriteColumns(report_, kHeadingColumns,
                     {kBlank, kBlank, "Phone No. 2", customers ? "Dept." : "Terr.",
                      BlankUnless(customers, "Sales"), kBlank, "Terms"});
  ReportWriteColumns(
      report_, kHeadingColumns,
      {"Account", "Name/Contact/Address", "Fax No.", "Tax", customers ? "Person" : "Type", "Disc.",
       "Days", "Due Days", "Type", "Limit", "Balance"});
  ReportUnderlineColumns(report_, kHeadingColumns);
}

}  // namespace

void CustVendDirectory(PartyKind kind) {
  TagCVReportSelection selection(kind);
  DirectoryFiles files(kind);
  if (FileOpenList(files.parties, files.addresses, files.terms, files.salespeople) != Status::kOk) {
    return;
  }
  if (!PartySelectionScreen(layouts::RSCVDirectory::kLayoutName, TitleOf(selection), selection,
                            files)
           .Run())
    return;
  SelectedParties parties(selection, files.parties);
  if (parties.Prepare()) DirectoryPrinter(selection, files).Print(parties);
}
