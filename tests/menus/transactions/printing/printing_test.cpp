#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/include/app_state.h"
#include "base/include/document_totals.h"
#include "base/include/form_formats.h"
#include "base/include/records/company.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/user.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/printing/form_print_run.h"
#include "menus/transactions/printing/total_weight.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/reports.h"
#include "messages/security.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Wanted {
  DocKind kind = DocKind::kInvoice;
  int number = 1;
  int items = 1;
  std::string_view name = "Harbour Supplies";
  Date date{2026, 3, 2};
  std::vector<TagDocLine> more;
};

TagDocLine TextLine(DocLineKind kind, std::string_view text, double amount = 0) {
  TagDocLine line;
  line.kind = kind;
  line.description = text;
  line.extendedAmount = amount;
  return line;
}

TagDocLine ItemLine(DocKind kind, int index) {
  TagDocLine line = TextLine(DocLineKind::kProduct, "Stoneware mug, blue, 12 oz");
  line.item = fmt::format("MUG-{}", index);
  line.measure = "Each";
  line.vendorProduct = "SW-1204";
  line.salesFraction = line.purchaseFraction = 1;
  line.ordered = index % 3 == 0 ? 12 : 10;
  line.shipped = 10;
  line.price = 6.5;
  line.taxes[0].applies = true;
  line.discount.applies = index % 2 == 0;
  line.discount.percent = index % 2 == 0 ? 10 : 0;
  DocLineCompute(kind, line);
  return line;
}

TagDocHdr HeaderFor(const Wanted& wanted) {
  TagDocHdr header;
  header.key.docClass = DocKindOf(wanted.kind).docClass;
  header.key.number = fmt::format("{:010}", wanted.number);
  header.party = "HARBOUR";
  header.date = header.dueDate = wanted.date;
  header.printed = false;
  header.termsDescription = "2% 10, net 30";
  header.shipVia = "Ground";
  header.yourReference = "PO 5521";
  header.footerLines[0] = "Thank you for your order.";
  header.billTo.name = wanted.name;
  header.billTo.address1 = "14 Quay Street";
  header.billTo.city = "Portland";
  header.billTo.state = "ME";
  header.billTo.zip = "04101-";
  header.shipTo = header.billTo;
  header.taxes[0].rate = 5;
  header.freight = IsBilling(wanted.kind) ? 12 : 0;
  header.payment = wanted.kind == DocKind::kInvoice ? 20 : 0;
  return header;
}

class PrintingTest : public CompanyTest {
 protected:
  TagDocHdr Add(const Wanted& wanted) {
    TagDocHdr header = HeaderFor(wanted);
    std::vector<TagDocLine> lines;
    for (int item = 1; item <= wanted.items; ++item) lines.push_back(ItemLine(wanted.kind, item));
    lines.insert(lines.end(), wanted.more.begin(), wanted.more.end());
    int16_t number = 0;
    for (TagDocLine& line : lines) {
      line.key = header.key;
      line.line = ++number;
      DocTotalsReplaceLine(header, line, {});
      books.Add(DocKindOf(wanted.kind).lines, line);
    }
    books.Add(DocKindOf(wanted.kind).headers, header);
    return header;
  }

  void UseLayout(std::string_view text) {
    Books::Require(WriteWholeFile(folder + "/INVOICE.FMT", text));
  }
  void PickInvoices() { user.Pick("Transactions", "Billing Print", "Invoices"); }
  PrintedReport Print() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  std::string Marks(FileNo file = FileNo::kBillingHeaders) {
    std::string marks;
    for (const TagDocHdr& header : books.All<TagDocHdr>(file)) marks += header.printed.letter;
    return marks;
  }
};

TEST_F(PrintingTest, ALongInvoiceHasItsTotalsOnTheLastPage) {
  Add({.items = 16, .more = {TextLine(DocLineKind::kCode, "Gift wrapping", 3)}});
  PickInvoices();
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(report.Lines("MUG-").size(), 16);
  EXPECT_EQ(report.Line("MUG-2 "), "MUG-2 Stoneware mug, blue, 12 oz 10 6.5000 58.50");
  EXPECT_EQ(report.Line("Gift"), "Gift wrapping 3.00");
  EXPECT_THAT(report.Lines("Freight"), ElementsAre("Freight 12.00"));
  EXPECT_THAT(report.Lines("Paid"), ElementsAre("Paid Payment -20.00"));
  EXPECT_THAT(report.Lines("AMOUNT DUE"), ElementsAre("AMOUNT DUE 1032.40"));
  EXPECT_THAT(report.pages[1], testing::Contains(HasSubstr("AMOUNT DUE")));
  EXPECT_EQ(Marks(), "Y");
}

// With QUILLET_PICTURES set, the forms are left there as PDF files.
TEST_F(PrintingTest, EveryShippedLayoutPrintsWithoutAFault) {
  books.ChangeSettings<TagCompany>([](TagCompany& company) {
    company.address.address1 = "200 Mill Road";
    company.address.cityLine = "Concord NH 03301";
    company.address.phone1 = "(603) 555-0142";
  });
  const struct {
    DocKind kind;
    bool list;
    std::string_view names[2];
  } forms[] = {{DocKind::kPurchaseOrder, false, {"PO", "PLAINPO"}},
               {DocKind::kMerchandiseReceived, false, {"MERCHREC", "PLAINMR"}},
               {DocKind::kPurchaseReturn, false, {"PURCHRET", "PLAINPR"}},
               {DocKind::kInvoice, false, {"INVOICE", "PLAININ"}},
               {DocKind::kSalesReturn, false, {"SALESRET", "PLAINSR"}},
               {DocKind::kInvoice, true, {"PACKLIST", "PLAINPL"}},
               {DocKind::kMerchandiseReceived, true, {"CHKLIST", "PLAINCL"}}};
  const char* pictures = std::getenv("QUILLET_PICTURES");
  int number = 1040;
  for (const auto& form : forms) {
    const TransKind formKind = DocFormOf(form.kind, form.list);
    const TagDocHdr header =
        Add({.kind = form.kind,
             .number = ++number,
             .items = formKind == TransKind::kInvoice ? 17 : 4,
             .more = {TextLine(DocLineKind::kMessage, "Fragile: please stack no higher than 3")}});
    for (const std::string_view name : form.names) {
      books.ChangeSettings<TagFormatFiles>(
          [&](TagFormatFiles& files) { files.names[FormFormatIndex(formKind)] = name; });
      user.Start([&] {
        FormPrintRun run(form.kind, formKind);
        ASSERT_TRUE(run.Open() && run.Begin());
        EXPECT_EQ(run.FormPrintDocument(header), FormResult::kPrinted);
      });
      const std::string pdf = fmt::format("{}/{}.pdf", pictures ? pictures : folder, name);
      user.Fill("Print to:", "Printer");
      user.Fill("Printer:", "PDF");
      user.Press(Key::kF10);
      user.Enter("File name:", pdf);
      EXPECT_TRUE(user.Finished() && ZqFxFileAccess(pdf)) << name;
    }
  }
}

// On the shipped layouts, a figure wider than its field grows into the blank on its left and moves
// what it still reaches to the right: no figure runs into another, nothing is covered.
TEST_F(PrintingTest, AFigureWiderThanItsFieldMovesWhatFollowsIt) {
  const std::string description(30, 'd');
  const struct {
    DocKind kind;
    std::string_view layout;
    double quantity, price;
    std::string_view line;  // from the description on
  } cases[] = {
      {DocKind::kInvoice, "INVOICE", 1, 100000.25, " 1 100000.2500 100000.25"},
      {DocKind::kInvoice, "INVOICE", -1, -100000.25, " -1 -100000.2500 100000.25"},
      {DocKind::kInvoice, "INVOICE", 1, 10000.25, " 1 10000.2500 10000.25"},
      {DocKind::kSalesReturn, "SALESRET", 2, 1250000.5, " 2 1250000.5000 2500001.00"},
      {DocKind::kPurchaseOrder, "PO", 12345.5, 2, " 12345.5000 2.0000 24691.00"},
  };
  int number = 100;
  for (const auto& example : cases) {
    const DocKind kind = example.kind;
    const std::string_view layout = example.layout;
    const double quantity = example.quantity;
    const double price = example.price;
    const std::string_view line = example.line;
    SCOPED_TRACE(fmt::format("{} {} at {}", layout, quantity, price));
    TagDocLine item = ItemLine(kind, 1);
    item.description = description;
    item.ordered = item.shipped = quantity;
    item.price = price;
    item.discount = {};
    DocLineCompute(kind, item);
    const TagDocHdr header = Add({.kind = kind, .number = ++number, .items = 0, .more = {item}});
    const TransKind formKind = DocFormOf(kind, false);
    books.ChangeSettings<TagFormatFiles>(
        [&](TagFormatFiles& files) { files.names[FormFormatIndex(formKind)] = layout; });
    user.Start([&] {
      FormPrintRun run(kind, formKind);
      ASSERT_TRUE(run.Open() && run.Begin());
      EXPECT_EQ(run.FormPrintDocument(header), FormResult::kPrinted);
    });
    const PrintedReport report = PreviewReport(user);
    const std::string row = report.Line(description);
    EXPECT_EQ(row.substr(row.find(description) + description.size()), line);
  }
}

// What a figure pushes past the end of the line comes back within it, with what stands before it,
// so that a text file, which ends its lines there, holds it whole as the page does.
TEST_F(PrintingTest, AFigurePushedPastTheEndOfTheLineComesBackWithinIt) {
  const std::string description(30, 'd');
  TagDocLine item = ItemLine(DocKind::kInvoice, 1);
  item.description = description;
  item.ordered = item.shipped = 12345.5;
  item.price = 100000.25;
  item.discount = {};
  DocLineCompute(DocKind::kInvoice, item);
  const TagDocHdr header = Add({.items = 0, .more = {item}});
  const auto start = [&] {
    user.Start([&] {
      FormPrintRun run(DocKind::kInvoice, TransKind::kInvoice);
      ASSERT_TRUE(run.Open() && run.Begin());
      EXPECT_EQ(run.FormPrintDocument(header), FormResult::kPrinted);
    });
  };
  start();
  const std::string row = PreviewReport(user).Row(description);
  EXPECT_EQ(SingleSpaced(row), "MUG-1 " + description + " 12345.5000 100000.2500 1234553086.38");
  EXPECT_EQ(row.size(), 80);
  start();
  const std::string file = ReportAsFile(user, "Text file");
  const size_t at = file.find(description);
  ASSERT_NE(at, std::string::npos);
  const size_t begin = file.rfind('\n', at) + 1;
  EXPECT_EQ(file.substr(begin, file.find_first_of("\r\n", at) - begin), row);
}

// With blank lines suppressed, the country moves up only into a line that the layout prints.
TEST_F(PrintingTest, TheCountryStaysWhereTheLayoutPrintsIt) {
  UseLayout("{CV_NAME...........}\n{CV_ADDR1..........}\n{CV_CNTRY..........}\n");
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].suppressBlankAddressLines = true; });
  TagDocHdr header = HeaderFor({});
  header.billTo.country = "Canada";
  books.Add(DocKindOf(DocKind::kInvoice).headers, header);
  user.Start([&] {
    FormPrintRun run(DocKind::kInvoice, TransKind::kInvoice);
    ASSERT_TRUE(run.Open() && run.Begin());
    EXPECT_EQ(run.FormPrintDocument(header), FormResult::kPrinted);
  });
  EXPECT_THAT(PreviewReport(user).Lines(),
              ElementsAre("Harbour Supplies", "14 Quay Street", "Canada"));
}

// The bill-to and the ship-to address each close up among the lines that the form prints of it.
TEST_F(PrintingTest, EachAddressClosesUpAmongItsOwnLines) {
  UseLayout(
      "{CV_NAME...........} {S_NAME............}\n"
      "{CV_ADDR1..........} {S_ADDR1...........}\n"
      "{CV_ADDR2..........}\n"
      "{CV_ADDR3..........} {S_ADDR3...........}\n");
  books.ChangeSettings<TagTransInfo>(
      [](TagTransInfo& info) { info.forms[TransKind::kInvoice].suppressBlankAddressLines = true; });
  TagDocHdr header = HeaderFor({});
  header.billTo.address2 = "Suite 4";
  header.shipTo.city = "Bangor";
  header.shippingChoice = ShippingChoice::kShipTo;
  books.Add(DocKindOf(DocKind::kInvoice).headers, header);
  user.Start([&] {
    FormPrintRun run(DocKind::kInvoice, TransKind::kInvoice);
    ASSERT_TRUE(run.Open() && run.Begin());
    EXPECT_EQ(run.FormPrintDocument(header), FormResult::kPrinted);
  });
  EXPECT_THAT(PreviewReport(user).Lines(),
              ElementsAre("Harbour Supplies Harbour Supplies", "14 Quay Street 14 Quay Street",
                          "Suite 4", "Portland ME 04101 Bangor ME 04101"));
}

TEST_F(PrintingTest, MarkersSerialNumbersAndTextLines) {
  UseLayout(
      "{TOTAL} top{SLF}\n"
      "             over\n"
      "{ITEM.} {DESC....} x {SHIPPED}\n"
      "{MSR}\n\n\n\n\n\n{ITEM}\n"
      "Page {PG} {SL} end {NET...}\n");
  TagDocLine serialised = ItemLine(DocKind::kInvoice, 3);
  serialised.serialLinkId = 9;
  for (const char* serial : {"AAAAAAAAAA", "BBBBBBBBBB", "CCCCCCCCCC", "DDDDDDDDDD"}) {
    books.Add(FileNo::kSerialTranLines, TagSerialDetail{.serial = Text<21>(serial), .linkId = 9});
  }
  Add({.items = 2,
       .more = {serialised, TextLine(DocLineKind::kHiddenText, "secret"),
                TextLine(DocLineKind::kDescription, "Lid                     Qty    2.5")}});
  PickInvoices();
  user.Fill("Number of copies:", "2");
  const PrintedReport report = Print();

  ASSERT_EQ(report.pages.size(), 4);
  EXPECT_EQ(report.pages[0], report.pages[2]);
  EXPECT_THAT(
      (PrintedReport{{report.pages[0], report.pages[1]}}.Lines()),
      ElementsAre("209.93 top over", "MUG-1 Stoneware x 10", "Each", "MUG-2 Stoneware x 10", "Each",
                  "MUG-3 Stoneware x 10", "Each", "S/N:AAAAAAAAAA,BBBBBBBBBB,CCCCCCCCCC",
                  "S/N:DDDDDDDDDD", "Page 1", "top over", "Lid Qty 2.5", "Page 2 end 189.93"));
}

TEST_F(PrintingTest, TermsDeletedSinceLeaveTheDiscountThatTheOpenItemStored) {
  UseLayout("{INVNO} {DISC_TOTAL}\n");
  TagDocHdr header = HeaderFor({});
  header.termsCode = "GONE";
  header.openInvoiceId = 41;
  header.netToPay = 108;
  header.discountableTotal = 100;
  books.Add(FileNo::kBillingHeaders, header);
  TagOpenInvoice item;
  item.lineId = 41;
  item.code = "HARBOUR";
  item.invoice = header.key.number;
  item.discountPercent = 1.3F;
  books.Add(FileNo::kReceivablesOpenInvoices, item);

  PickInvoices();
  EXPECT_THAT(Print().Lines(), ElementsAre("1 106.70"));
}

TEST_F(PrintingTest, InvoicesAreSortedRankedAndReprinted) {
  UseLayout("{INVNO}\n");
  Add({.number = 1, .name = "Young", .date = {2026, 3, 9}});
  Add({.number = 2, .name = "Abel"});
  Add({.number = 3, .name = "Young"});
  Add({.number = 4, .name = "Mills", .date = {2026, 3, 20}});
  Add({.number = 5, .name = "Mills"});
  Add({.kind = DocKind::kSalesReturn, .number = 6, .name = "Mills"});

  PickInvoices();
  user.Fill("Sort by:", "Customer Name");
  user.Fill("From", "M");
  user.Fill("Rank by:", "Invoice Date");
  user.Fill("From#2", "031126");
  user.Fill("To#2", "031026");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("From#2", "030126");
  EXPECT_THAT(Print().Lines(), ElementsAre("5", "3", "1"));
  EXPECT_EQ(Marks(), "YNYNYN");

  PickInvoices();
  user.Fill("Reprint:", "Yes");
  user.Fill("From", "2");
  EXPECT_THAT(Print().Lines(), ElementsAre("3", "5"));
  PickInvoices();
  EXPECT_THAT(Print().Lines(), ElementsAre("2", "4"));
}

TEST_F(PrintingTest, ARangeKeepsToItsKindAndLeavesDeletedDocuments) {
  for (const int number : {1, 2, 3, 4}) {
    Add({.kind = DocKind::kMerchandiseReceived, .number = number});
  }
  Add({.kind = DocKind::kPurchaseReturn, .number = 3});
  books.Change<TagDocHdr>(FileNo::kPurchasingHeaders, {DocClass::kInvoice, "0000000003", 0},
                          [](TagDocHdr& header) { header.deleted = true; });
  user.Pick("Transactions", "Purchasing Print", "Merchandise Received");
  user.Fill("From number:", "2");
  EXPECT_EQ(Print().pages.size(), 2);
  EXPECT_EQ(Marks(FileNo::kPurchasingHeaders), "NYNYN");

  user.Pick("Transactions", "Purchasing Print", "Purchase Returns");
  user.Fill("To number:", "2");
  user.Press(Key::kF10, 2);
  user.Dismiss(Msg::kNothingToReport);
}

TEST_F(PrintingTest, TheFormatNamesAreAtHandAndThePrintScreenStays) {
  user.Pick("Transactions", "Purchasing Print", "Purchase Returns");
  user.Fill("To number:", "2");
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Format File Names");
  user.Fill("Purchase return", "RETURNS");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("To number:"), "0000000002");
  EXPECT_EQ(books.Settings<TagFormatFiles>().names[FormatSlot::kPurchaseReturn].view(), "RETURNS");
}

TEST_F(PrintingTest, AMissingOrFaultyLayoutIsReported) {
  Add({});
  ASSERT_TRUE(ZqFxFileDelete(folder + "/INVOICE.FMT"));
  PickInvoices();
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCannotOpenFormLayout);

  UseLayout("{NONSENSE} {INVNO}\n");
  PickInvoices();
  user.Press(Key::kF10);
  user.Dismiss("NONSENSE");
  EXPECT_THAT(PreviewReport(user).Lines(), ElementsAre("1"));
}

// A layout that prints nothing, as a crash can leave it, is refused by every run that marks what
// it printed, and no document counts as printed.
TEST_F(PrintingTest, ALayoutThatPrintsNothingIsRefusedAndMarksNothing) {
  TagDocHdr header = Add({});
  DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
  Books::Require(headers.Open());
  constexpr std::string_view kLayouts[] = {"", "  \n\n", "{NONSENSE}\n"};
  const auto refused = [&](std::string_view layout) {
    if (layout.find("NONSENSE") != layout.npos) user.Dismiss("NONSENSE");
    user.Dismiss(Msg::kFormLayoutPrintsNothing);
    EXPECT_EQ(Marks(), "N");
  };
  for (const std::string_view layout : kLayouts) {
    SCOPED_TRACE(layout);
    UseLayout(layout);
    user.Start([&] { EXPECT_FALSE(DocEntryPrint(DocKind::kInvoice, headers, header)); });
    refused(layout);
    EXPECT_TRUE(user.Finished());
  }
  for (const std::string_view layout : kLayouts) {
    SCOPED_TRACE(layout);
    UseLayout(layout);
    PickInvoices();
    user.Press(Key::kF10);
    refused(layout);
  }
}

// A stored layout name is a plain name of the company folder, whatever the record holds.
TEST_F(PrintingTest, AStoredLayoutNameOutsideTheFolderIsRefused) {
  Add({});
  Books::Require(WriteWholeFile(folder + "/../OUT.FMT", "{INVNO}\n"));
  for (const std::string_view name : {"../OUT", "SUB/../../OUT"}) {
    SCOPED_TRACE(name);
    books.ChangeSettings<TagFormatFiles>(
        [&](TagFormatFiles& formats) { formats.names[FormatSlot::kInvoice] = name; });
    PickInvoices();
    user.Press(Key::kF3);
    user.Dismiss(Msg::kFileNameIsInvalid);
    user.Press(Key::kF10);
    user.Dismiss(Msg::kFileNameIsInvalid);
    EXPECT_EQ(Marks(), "N");
  }
  EXPECT_EQ(*ReadWholeFile(folder + "/../OUT.FMT"), "{INVNO}\n");
}

// The editor of the invoice screen takes the form's print width as it is stored when F3 is pressed.
TEST_F(PrintingTest, TheInvoiceLayoutIsEditedAtTheWidthStoredThen) {
  UseLayout(std::string(100, 'w') + "\n");
  PickInvoices();
  books.ChangeSettings<TagTransInfo>([](TagTransInfo& info) {
    info.forms[TransKind::kInvoice].printMode = FormPrintMode::kCondensed;
  });
  user.Press(Key::kF3);
  user.Press(Key::kF7);
  EXPECT_EQ(PreviewReport(user).pages.at(0).at(0), std::string(100, 'w'));
  user.Press(Key::kEsc);
}

TEST_F(PrintingTest, AnEditedLayoutIsWhatPrintsNext) {
  Add({});
  PickInvoices();
  user.Fill("Print packing list:", "Yes");
  user.Press(Key::kF3);
  user.Type("Rush");
  user.Press(Key::kF10);
  const PrintedReport report = Print();
  EXPECT_THAT(report.pages.at(0).at(0), HasSubstr("Rush"));
  EXPECT_EQ(report.Line("Packed by").substr(0, 9), "Packed by");
}

TEST_F(PrintingTest, ABreakMarksTheDocumentInHandAndEndsTheRun) {
  Add({.number = 1});
  Add({.number = 2});
  PickInvoices();
  user.Press(Key::kF10);
  user.TypeAhead({Key::kF10, Key::kEsc});
  user.Answer(Msg::kAskStopReport, "Yes");
  EXPECT_EQ(Marks(), "YN");
}

// A default laser template prints nothing on paper, says why, and marks nothing.
TEST_F(PrintingTest, ADefaultLaserTemplateSaysWhyNothingPrinted) {
  Add({});
  books.ChangeSettings<TagTransInfo>([](TagTransInfo& info) {
    info.forms[TransKind::kInvoice].laserTemplate = LaserTemplate::kProduct;
  });
  PickInvoices();
  user.Press(Key::kF10);
  user.Fill("Print to:", "Printer");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDefaultLaserTemplateNotPrinted);
  EXPECT_EQ(Marks(), "N");
}

TEST_F(PrintingTest, AFormThatIsNotAllowedLeavesTheDocumentUnmarked) {
  Add({});
  books.ChangeSettings<TagSystemPref>([](TagSystemPref& all) { all.userAccessRights = true; });
  TagUserRecord clerk{Text<15>("CLERK")};
  UserSetAllRights(clerk, true);
  UserSetRight(clerk, SecurityFunction::kPrintPackingList, false);
  books.Add(FileNo::kUsers, clerk);
  ASSERT_EQ(UserLoadPasswords(), Status::kOk);
  AppGetState().userLevel = UserLevel::kChecked;
  AppGetState().userId = "CLERK";

  PickInvoices();
  user.Fill("Print packing list:", "Yes");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kAccessDenied);
  EXPECT_EQ(Marks(), "N");
}

TEST_F(PrintingTest, EntryPrintsInPassesAndMarksOnlyWhatWasPrinted) {
  UseLayout("1\n2\n3\n4\n5\n6\nrest\n");
  SettingsSystemSet(&TagSystemPref::printInPasses, true);
  TagDocHdr header = Add({});
  DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
  Books::Require(headers.Open());
  const auto print = [&] { DocEntryPrint(DocKind::kInvoice, headers, header); };

  user.Start(print);
  user.Press(Key::kEsc);
  EXPECT_EQ(Marks(), "N");

  user.Start(print);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(report.pages[0].size(), 7);
  EXPECT_EQ(report.pages[1].size(), 6);
  EXPECT_TRUE(header.printed);
  EXPECT_EQ(Marks(), "Y");
}

TEST_F(PrintingTest, TheTestPrintShowsFieldsAsRuns) {
  UseLayout("No.{INVNO} Sold\xC2\xB7to\n");
  user.Start([] {
    TagRepInfo report;
    FormPrintFormatFile(report, "INVOICE.FMT");
  });
  EXPECT_THAT(ReportAsFile(user, "Text file"), HasSubstr("No.XXXXXXX Sold to"));
}

TEST_F(PrintingTest, TheWeightIsShownInTheChosenUnit) {
  WeightUnitFile units{FileNo::kWeightUnits};
  Books::Require(units.Open());
  TagDocHdr header;
  header.totalWeight = 2500;
  user.Start([&] { TotalWeight(units, header); });
  EXPECT_EQ(user.Read("Unit:"), "lb");
  user.Enter("Unit:", "stone");
  user.Dismiss(Msg::kWeightUnitNotFound);
  user.Enter("Unit:", "KG");
  EXPECT_EQ(user.Read("Total weight:"), "2.5000");
  user.Press(Key::kF10);
  EXPECT_EQ(header.weightUnit, "kg");
}

}  // namespace
