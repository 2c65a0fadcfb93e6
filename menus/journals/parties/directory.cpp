#include <fmt/core.h>

#include <algorithm>
#include <array>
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
#include "platform/values/strings.h"

namespace {

// The three rows of headings stand over the same columns, each heading in the middle of its own
// but the telephone's. The formats that pad on the left set theirs to the right, the one that
// spans the three terms columns among them.
constexpr TagRepColumn kHeadingColumns[] = {
    {.column = 0, .format = "%-12s", .align = Align::kCentre},
    {.column = 13, .format = "%-35s", .align = Align::kCentre},
    {.column = 49, .format = "%-14s"},
    {.column = 64, .format = "%-5s", .align = Align::kCentre},
    {.column = 70, .format = "%-7s", .align = Align::kCentre},
    {.column = 78, .format = "%25s"},
    {.column = 78, .format = "%7s"},
    {.column = 86, .format = "%7s"},
    {.column = 94, .format = "%10s"},
    {.column = 105, .format = "%-7s", .align = Align::kCentre},
    {.column = 113, .format = "%11s"},
    {.column = 125, .format = "%11s"},
};
using HeadingRow = std::array<TagRepColumn, std::size(kHeadingColumns)>;
using HeadingTexts = std::array<std::string_view, std::size(kHeadingColumns)>;

HeadingRow HeadingsOf(const HeadingTexts& texts) {
  HeadingRow row;
  std::ranges::copy(kHeadingColumns, row.begin());
  for (size_t i = 0; i < row.size(); ++i) row[i].heading = texts[i];
  return row;
}

constexpr TagRepColumn kPartyColumns[] = {
    {.column = 0, .format = "%-12s"},    {.column = 13, .format = "%-35s"},
    {.column = 49, .format = "%-14s"},   {.column = 64, .format = "%-5s"},
    {.column = 70, .format = "%-7s"},    {.column = 78, .format = "%7.2f"},
    {.column = 86, .format = "%4d"},     {.column = 94, .format = "%8d"},
    {.column = 105, .format = "%-7s"},   {.column = 113, .format = "%11.2f"},
    {.column = 125, .format = "%11.2f"},
};
constexpr size_t kDiscountDays = 6;
constexpr size_t kDueDays = 7;
// The account, a line of the address, a telephone number and the tax code.
constexpr TagRepColumn kAddressColumns[] = {
    {.column = 0, .format = "%-12s"},
    {.column = 13, .format = "%-35s"},
    {.column = 49, .format = "%-14s"},
    {.column = 69, .format = "%-5s"},
};
// After the subtotal's caption, which stands at its column.
constexpr int kCaptionColumn = 1;
constexpr TagRepColumn kSubtotalColumns[] = {
    {.column = 22, .format = "%-7lu"},
    {.column = 125, .format = "%11.2f"},
};
constexpr TagRepColumn kTotalColumns[] = {
    {.column = kCaptionColumn, .format = "%-18s"},
    {.column = 20, .format = "%7lu"},
    {.column = 125, .format = "%11.2f"},
};

// A record leaves the rest of a page to the next when no more than six lines are left there; an
// alternate address begins the next page where it has no seven.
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

bool IsLastDay(const TagTerms& terms, int days) {
  return terms.type == TermsType::kDayOfMonth && days == TagTerms::kLastDayOfMonth;
}

ReportValue Phone(std::string_view number) { return BlankUnless(HasPhone(number), number); }

// All but the name and the first telephone number, which are on the line above: each line that
// shows something goes to `write`. Under a record the first line has its place whatever it shows,
// with the account and the tax code beside it.
template <class Write>
void ForEachAddressRow(TagAddress address, const Write& write, bool underRecord = false,
                       std::string_view account = {}, std::string_view tax = {}) {
  address.name = address.cityLine = "";
  const TagAddress lines = ReportAddressLines(address);
  const std::string_view phones[TagAddress::kLineCount] = {address.phone2, address.fax};
  for (size_t i = 0; i < TagAddress::kLineCount; ++i) {
    if ((i == 0 && underRecord) || !lines.line(i).blank() || HasPhone(phones[i])) {
      write({BlankUnless(i == 0, account), lines.line(i), Phone(phones[i]),
             BlankUnless(i == 0, tax)});
    }
  }
  if (!address.country.blank()) write({kBlank, address.country});
}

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
  auto PrintRow() {
    return [this](ReportRow row) { ReportWriteColumns(report_, kAddressColumns, row); };
  }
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
  // The record, its address and a blank line: a subtotal or the addresses of the one before may
  // have left too little room for them.
  int lines = 1;
  ForEachAddressRow(
      party.address, [&lines](ReportRow) { ++lines; }, true);
  MakeRoom(lines);
  PrintPartyLine(party);
  ForEachAddressRow(party.address, PrintRow(), true, party.controlAccount, party.taxCode);
  ReportNewLines(report_);
  // The page check follows the record's lines.
  MakeRoom(kLinesOfParty);
  return PrintAlternateAddresses(party);
}

void DirectoryPrinter::PrintPartyLine(const TagCustVend& party) {
  const auto terms = files_.terms.Find(party.termsCode);
  if (terms.failed()) MsgFileError(terms.error());
  const bool known = static_cast<bool>(terms);
  const bool customer = selection_.customers();
  // "Last" takes the place of a number of days, as a text of the column's width.
  std::array<TagRepColumn, std::size(kPartyColumns)> columns;
  std::ranges::copy(kPartyColumns, columns.begin());
  const auto days = [&](size_t column, int value, std::string_view lastFormat) -> ReportValue {
    if (!known) return kBlank;
    if (!IsLastDay(*terms, value)) return value;
    columns[column].format = lastFormat;
    return "Last";
  };
  const ReportValue discountDays = days(kDiscountDays, terms->discountDays, "%4s");
  const ReportValue dueDays = days(kDueDays, terms->dueDays, "%8s");
  ReportWriteColumns(
      report_, columns,
      {party.code, party.address.name, Phone(party.address.phone1),
       customer ? party.department : party.territory, customer ? party.salesperson : party.type,
       BlankUnless(known, WidenFloat(terms->discountPercent)), discountDays, dueDays,
       AccountTypeText(party.accountType), party.creditLimit, party.currentBalance});
}

bool DirectoryPrinter::PrintAlternateAddresses(const TagCustVend& party) {
  bool first = true;
  auto walk = files_.addresses.Matching(party.code);
  for (const TagAltAddress& alternate : walk) {
    if (ReportCheckBreakInfo(report_)) return false;
    // The caption comes once, before the first address and its page check.
    if (std::exchange(first, false)) {
      ReportWriteColumns(report_, kAddressColumns, {kBlank, "Alternate Address"});
    }
    MakeRoom(kLinesOfAlternate);
    const TagAddress& address = alternate.address;
    if (!address.name.blank() || HasPhone(address.phone1)) {
      ReportWriteColumns(report_, kAddressColumns, {kBlank, address.name, Phone(address.phone1)});
    }
    ForEachAddressRow(address, PrintRow());
    ReportNewLines(report_);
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
  ReportWriteText(report_, fmt::format("Subtotal {}:", TrimView(group_)), kCaptionColumn, 0);
  ReportWriteColumns(report_, kSubtotalColumns, {tally.count, tally.balance}, 2);
}

// Starts the first page, or the next when this one has no room for so many lines.
void DirectoryPrinter::MakeRoom(int lines) {
  const bool firstPage = !std::exchange(printed_, true);
  if (!firstPage && !report_.pageFull(lines)) return;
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
  ReportWriteHeadings(report_, HeadingsOf({"Code", "", "Phone No. 1"}));
  ReportWriteHeadings(report_, HeadingsOf({"", "", "Phone No. 2", customers ? "Dept." : "Terr.",
                                           customers ? "Sales" : "", "Terms"}));
  const HeadingRow last = HeadingsOf({"Account", "Name/Contact/Address", "Fax No.", "Tax",
                                      customers ? "Person" : "Type", "", "Disc.", "Days",
                                      "Due Days", "Type", "Limit", "Balance"});
  ReportWriteHeadings(report_, last);
  ReportUnderlineColumns(report_, last);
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
