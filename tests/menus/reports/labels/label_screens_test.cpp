#include <fmt/core.h>

#include "base/include/labels.h"
#include "base/include/records/document_line.h"
#include "base/include/settings.h"
#include "menus/reports/labels/product_labels.h"
#include "menus/reports/labels/shipping_labels.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/report_engine/job.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/items.h"
#include "tests/support/unreadable_record.h"

namespace {

using testing::ElementsAre;

class LabelScreensTest : public ReportTest {
 protected:
  static void WriteTemplate(std::string_view name, std::string_view text) {
    ASSERT_TRUE(WriteWholeFile(JoinPath(FilesGetDataFolder(), name), text));
  }
  static TagLabelDefaults StoredDefaults() {
    SettingsFile general;
    TagLabelDefaults defaults;
    EXPECT_TRUE(general.Open());
    EXPECT_EQ(LabelDefaultsRead(general, defaults), Status::kOk);
    return defaults;
  }
  // Where each text stands on the first page: its line and column.
  static std::vector<std::pair<size_t, size_t>> PlacesOf(const PrintedReport& report,
                                                         std::string_view text) {
    std::vector<std::pair<size_t, size_t>> places;
    const auto& page = report.pages.at(0);
    for (size_t line = 0; line < page.size(); ++line) {
      for (size_t at = page[line].find(text); at != std::string::npos;
           at = page[line].find(text, at + 1)) {
        places.emplace_back(line, at);
      }
    }
    return places;
  }

  void AddInvoiceLine(std::string_view number, int16_t line, std::string_view item,
                      double quantity) {
    TagDocLine row;
    row.key.docClass = DocClass::kInvoice;
    row.key.number = number;
    row.line = line;
    row.kind = DocLineKind::kProduct;
    row.item = item;
    row.description = item;
    row.shipped = quantity;
    row.salesFraction = 12;
    row.purchaseFraction = 1;
    books.Add(FileNo::kBillingLines, row);
  }
  void AddHeader(FileNo file, DocClass docClass, std::string_view number, std::string_view party,
                 std::string_view name, bool posted = false) {
    TagDocHdr header;
    header.key.docClass = docClass;
    header.key.number = number;
    header.party = party;
    header.date = Date(2026, 3, 2);
    header.posted = posted;
    header.billTo.name = name;
    header.billTo.address1 = "1 Quay Street";
    books.Add(file, header);
  }
};

TEST_F(LabelScreensTest, PassingThroughLabelTypeKeepsTheLayoutEditedForTheStock) {
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  for (const char* code : {"KETTLE", "LADLE", "MUG"}) AddProduct({.code = code});
  user.Start(ProductLabels);
  user.Fill("Label type", "Avery 5160 Laser");  // three across
  user.Press(Key::kF7);
  user.Fill("Number of labels across", "2");
  user.Press(Key::kF10);
  user.Fill("Scope", "All");
  user.Fill("Label type", "Avery 5160 Laser");
  user.Fill("Print mode", "Large fonts");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_TRUE(user.Finished());

  EXPECT_THAT(PlacesOf(report, "KETTLE"), ElementsAre(std::pair{1, 1}));
  EXPECT_THAT(PlacesOf(report, "LADLE"), ElementsAre(std::pair{1, 29}));
  EXPECT_THAT(PlacesOf(report, "MUG"), ElementsAre(std::pair{7, 1}));
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kProduct].across, 2);
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kProduct].stockKey, 4);
}

// A text file takes the rows of labels whole, the last one left part full too.
TEST_F(LabelScreensTest, ProductLabelsInATextFileKeepTheirRows) {
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  for (const char* code : {"KETTLE", "LADLE", "MUG"}) AddProduct({.code = code});
  user.Start(ProductLabels);
  user.Fill("Scope", "All");
  user.Fill("Label type", "Avery 5161 Laser");  // two across
  user.Press(Key::kF10);
  std::string file = ReportAsFile(user, "Text file");
  std::erase(file, '\r');
  EXPECT_THAT(file, testing::ContainsRegex("\n KETTLE +LADLE *\n( *\n){5} MUG *\n"));
}

// The layout of a stock is saved over the defaults as another station left them: a change of
// theirs to another stock stays, and one to this stock since the screen read it is said and shown.
TEST_F(LabelScreensTest, TheLayoutIsSavedOnlyOverTheStockThatThisStationRead) {
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  AddProduct({.code = "MUG"});
  user.Start(ProductLabels);
  books.ChangeSettings<TagLabelDefaults>([](auto& defaults) {
    defaults.stocks[LabelKind::kProduct].across = 5;
    defaults.stocks[LabelKind::kCustVend].across = 4;
  });
  user.Press(Key::kF7);
  user.Fill("Number of labels across", "2");
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Number of labels across"), "5");
  user.Fill("Number of labels across", "2");
  user.Press(Key::kF10);
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kProduct].across, 2);

  books.ChangeSettings<TagLabelDefaults>(
      [](auto& defaults) { defaults.stocks[LabelKind::kCustVend].across = 3; });
  user.Fill("Scope", "All");
  user.Fill("Print mode", "Large fonts");
  user.Press(Key::kF10);
  PreviewReport(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kProduct].across, 2);
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kCustVend].across, 3);
}

// Printing saves the print mode; another station's change to the stock meanwhile is said and
// shown, and nothing is printed until the run is asked for again.
TEST_F(LabelScreensTest, PrintingAfterAnotherStationChangedTheStockSaysSo) {
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  AddProduct({.code = "MUG"});
  user.Start(ProductLabels);
  user.Fill("Scope", "All");
  user.Fill("Label type", "Standard Label");
  user.Fill("Print mode", "Small fonts");
  books.ChangeSettings<TagLabelDefaults>(
      [](auto& defaults) { LabelStockLookup(defaults.stocks[LabelKind::kProduct], 4); });
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");
  EXPECT_EQ(user.Read("Label type"), "Avery 5160 Laser");
  EXPECT_EQ(StoredDefaults().stocks[LabelKind::kProduct].isCondensed, 0);
  user.Press(Key::kF10);
  PreviewReport(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(*StoredDefaults().stocks[LabelKind::kProduct].stockKey, 4);
}

TEST_F(LabelScreensTest, F9RenamesTheTemplateThatTheRunThenUses) {
  WriteTemplate("SHELF.FMT", "Shelf {CODE..........}\n");
  AddProduct({.code = "MUG"});
  user.Start(ProductLabels);
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Format File Names");
  user.Fill("Inventory product", "SHELF");
  user.Press(Key::kF10);
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("MUG"), "Shelf MUG");
}

TEST_F(LabelScreensTest, TheCountsSetInTheListDecideEvenAboveTheCopies) {
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  for (const char* code : {"KETTLE", "LADLE", "MUG"}) AddProduct({.code = code});
  user.Start(ProductLabels);
  user.Fill("Scope", "Select");
  user.Fill("From", "");
  user.Press(Key::kF5);
  user.Choose("KETTLE");
  EXPECT_EQ(user.Read("From"), "KETTLE");
  user.Fill("To", "LADLE");
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Title(), "Product Label LookUp");
  ASSERT_EQ(user.Rows().size(), 2);  // MUG lies outside the range
  user.Press(Key::kF3);              // KETTLE is skipped, and the cursor goes on to LADLE
  user.Press(Key::kF8, 2);
  EXPECT_THAT(user.Rows()[0], testing::Contains("N"));
  EXPECT_THAT(user.Rows()[1], testing::Contains("3"));
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(report.Lines("KETTLE").empty());
  EXPECT_EQ(report.Lines("LADLE").size(), 3);

  // Every row skipped, or Esc in the list: nothing prints, and nothing is asked.
  user.Start(ProductLabels);
  user.Fill("Scope", "Select");
  user.Press(Key::kF10);
  user.Press(Key::kF3, 3);
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Finished());
  user.Start(ProductLabels);
  user.Fill("Scope", "Select");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

TEST_F(LabelScreensTest, AListRowWithoutLabelsPrintsNoneUntilItIsRaised) {
  WriteTemplate("BIPOPROD.FMT", "{CODE..........}\n");
  AddProduct({.code = "MUG"});
  AddProduct({.code = "LADLE"});
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000001", "ALDER", "Alder");
  AddInvoiceLine("0000000001", 1, "MUG", 25);   // 25 pieces, 12 to a sales unit: 3 labels
  AddInvoiceLine("0000000001", 2, "LADLE", 0);  // listed with no labels
  const auto run = [&](bool raise) {
    user.Start([] { DocProductLabels(CommandId::kBillingProductLabels); });
    EXPECT_FALSE(user.CanChange("Number of copies based on"));
    user.Fill("Scope", "Select");
    user.Fill("Label type", "Standard Label");
    user.Press(Key::kF10);
    EXPECT_EQ(user.Title(), "Product Label LookUp - LabelPRS1");
    EXPECT_THAT(user.Rows()[0], ElementsAre("0000000001", "LADLE", "Y", "0"));
    user.Press(raise ? Key::kF8 : Key::kF7);  // lowering leaves it without labels
    user.Press(Key::kF10);
    return PreviewReport(user);
  };
  const PrintedReport kept = run(false);
  EXPECT_EQ(kept.Lines("MUG").size(), 3);
  EXPECT_TRUE(kept.Lines("LADLE").empty());
  const PrintedReport raised = run(true);
  EXPECT_EQ(raised.Lines("LADLE").size(), 1);
}

// The header of a line says nothing once, and no label prints.
TEST_F(LabelScreensTest, AnUnreadableHeaderIsSaidOnce) {
  WriteTemplate("BIPOPROD.FMT", "{CODE..........}\n");
  AddProduct({.code = "MUG"});
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000001", "ALDER", "Alder");
  AddInvoiceLine("0000000001", 1, "MUG", 12);
  const UnreadableRecord lost(FileNo::kBillingHeaders, "ALDER");
  user.Start([] { DocProductLabels(CommandId::kBillingProductLabels); });
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  user.Dismiss("ZQAINHD");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr);
}

// Each product is read as its labels print: those before one that cannot be read print, and the
// run ends there.
TEST_F(LabelScreensTest, TheLabelsBeforeAnUnreadableProductPrint) {
  WriteTemplate("BIPOPROD.FMT", "{CODE..........}\n");
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  for (const char* code : {"KETTLE", "LADLE", "MUG"}) AddProduct({.code = code});
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000001", "ALDER", "Alder");
  AddInvoiceLine("0000000001", 1, "MUG", 12);
  AddInvoiceLine("0000000001", 2, "PAN", 12);  // no such product
  AddInvoiceLine("0000000001", 3, "LADLE", 12);
  user.Start([] { DocProductLabels(CommandId::kBillingProductLabels); });
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss("ZQAPROD");
  const PrintedReport lines = ReadPreview(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(lines.Lines("MUG").size(), 1);
  EXPECT_TRUE(lines.Lines("LADLE").empty());

  user.Start(ProductLabels);
  user.Fill("Scope", "Select");
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Rows().size(), 3);
  const UnreadableRecord lost(FileNo::kProducts, "LADLE");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss("ZQAPROD");
  const PrintedReport picked = ReadPreview(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(picked.Lines("KETTLE").size(), 1);
  EXPECT_TRUE(picked.Lines("MUG").empty());
}

// The walk that finds what to label is read as the labels print too: a product, or a document's
// header, that cannot be read is said after the labels before it, and ends the run.
TEST_F(LabelScreensTest, AWalkEndsWhereItsRecordCannotBeRead) {
  WriteTemplate("BIPOPROD.FMT", "{CODE..........}\n");
  WriteTemplate("INVPROD.FMT", "{CODE..........}\n");
  for (const char* code : {"KETTLE", "LADLE", "MUG"}) AddProduct({.code = code});
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000001", "ALDER", "Alder");
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000002", "BIRCH", "Birch");
  AddInvoiceLine("0000000001", 1, "MUG", 12);
  AddInvoiceLine("0000000002", 1, "KETTLE", 12);
  {
    const UnreadableRecord lost(FileNo::kProducts, "LADLE");
    user.Start(ProductLabels);
    user.Fill("Label type", "Standard Label");
    user.Press(Key::kF10);
    user.Press(Key::kEnter);  // to the screen
    user.Dismiss("ZQAPROD");
    const PrintedReport products = ReadPreview(user);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(products.Lines("KETTLE").size(), 1);
    EXPECT_TRUE(products.Lines("MUG").empty());
  }
  const UnreadableRecord lost(FileNo::kBillingHeaders, "BIRCH");
  user.Start([] { DocProductLabels(CommandId::kBillingProductLabels); });
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss("ZQAINHD");
  const PrintedReport lines = ReadPreview(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(lines.Lines("MUG").size(), 1);
  EXPECT_TRUE(lines.Lines("KETTLE").empty());
}

TEST_F(LabelScreensTest, PurchaseLabelsGoByProductCodeInPurchaseUnits) {
  WriteTemplate("BIPOPROD.FMT", "{CODE..........}\n");
  AddProduct({.code = "MUG"});
  AddProduct({.code = "PLATE"});
  AddHeader(FileNo::kPurchasingHeaders, DocClass::kReturn, "0000000005", "BELL", "Bellwick");
  for (const auto& [line, item] : {std::pair{int16_t{1}, "MUG"}, {int16_t{2}, "PLATE"}}) {
    TagDocLine row;
    row.key.docClass = DocClass::kReturn;
    row.key.number = "0000000005";
    row.line = line;
    row.kind = DocLineKind::kProduct;
    row.item = item;
    row.shipped = 24;
    row.salesFraction = 12;
    row.purchaseFraction = 6;
    books.Add(FileNo::kPurchasingLines, row);
  }
  const auto print = [&](std::string_view scope) {
    user.Start([] { DocProductLabels(CommandId::kPurchasingProductLabels); });
    user.Fill("Print by", "Product Code");
    user.Fill("Scope", "Range");
    user.Fill("From", "MUG");
    user.Fill("To", "MUG");
    user.Fill("Scope", scope);
    user.Fill("Number of copies based on", "Purchase Units");
    user.Fill("Label type", "Standard Label");
    user.Fill("Print mode", "Small fonts");
    user.Press(Key::kF10);
    return PreviewReport(user);
  };
  const PrintedReport ranged = print("Range");
  EXPECT_EQ(StoredDefaults().stocks[LabelKind::kDocumentProduct].isCondensed, 1);
  EXPECT_EQ(ranged.Lines("MUG").size(), 4);  // 24 pieces, 6 to a purchase unit
  EXPECT_TRUE(ranged.Lines("PLATE").empty());
  const PrintedReport all = print("All");  // the range typed before no longer limits
  EXPECT_EQ(all.Lines("PLATE").size(), 4);
}

TEST(ShippingLabelQualifiesTest, KindDeletionDatePostingAndRangeDecide) {
  struct Case {
    const char* what;
    DocClass docClass;
    bool deleted;
    bool dated;
    bool posted;
    ShipLabelOptions options;
    bool qualifies;
  };
  const ShipLabelOptions invoices{};
  const ShipLabelOptions orders{.docClass = DocClass::kOrder};
  const Case cases[] = {
      {"an invoice", DocClass::kInvoice, false, true, false, invoices, true},
      {"a sales return", DocClass::kReturn, false, true, false, invoices, false},
      {"a deleted invoice", DocClass::kInvoice, true, true, false, invoices, false},
      {"an undated invoice", DocClass::kInvoice, false, false, false, invoices, false},
      {"a posted invoice", DocClass::kInvoice, false, true, true, invoices, false},
      {"a posted invoice, asked for",
       DocClass::kInvoice,
       false,
       true,
       true,
       {.includePosted = true},
       true},
      {"a posted order", DocClass::kOrder, false, true, true, orders, true},
      {"below the range",
       DocClass::kInvoice,
       false,
       true,
       false,
       {.range = {"0000000043", ""}},
       false},
      {"at its end", DocClass::kInvoice, false, true, false, {.range = {"", "0000000042"}}, true},
      {"by code",
       DocClass::kInvoice,
       false,
       true,
       false,
       {.byCode = true, .range = {"ALDER", "ALDER"}},
       true},
      {"of another code",
       DocClass::kInvoice,
       false,
       true,
       false,
       {.byCode = true, .range = {"BIRCH", ""}},
       false},
  };
  for (const Case& c : cases) {
    TagDocHdr header;
    header.key.docClass = c.docClass;
    header.key.number = "0000000042";
    header.party = "ALDER";
    header.deleted = c.deleted;
    header.posted = c.posted;
    if (c.dated) header.date = Date(2026, 3, 2);
    EXPECT_EQ(ShippingLabelQualifies(header, c.options), c.qualifies) << c.what;
  }
}

TEST_F(LabelScreensTest, ShippingLabelsOfPickedInvoicesGoToTheirAddresses) {
  WriteTemplate("BIPOSHIP.FMT",
                "{S_NAME.......................}\n{S_ADDR1......................}\n");
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000041", "ALDER", "Alder Stores");
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000042", "BIRCH", "Birch & Co");
  AddHeader(FileNo::kBillingHeaders, DocClass::kInvoice, "0000000043", "CEDAR", "Cedar Mill");
  user.Start([] { ShippingLabels(CommandId::kCustomerShippingLabels); });
  user.Fill("Scope", "Select");
  user.Enter("From", "42");
  EXPECT_EQ(user.Read("From"), "0000000042");
  user.Fill("To", "");
  user.Press(Key::kF5);
  user.Choose("0000000043");
  EXPECT_EQ(user.Read("To"), "0000000043");
  user.Fill("Label type", "Standard Label");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Title(), "Shipping Label LookUp");
  ASSERT_EQ(user.Rows().size(), 2);
  user.Press(Key::kF3);     // Birch is skipped, and the cursor goes on to Cedar
  user.Press(Key::kF8, 3);  // which gets three labels
  user.Press(Key::kF7);
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(report.Lines("Birch").empty());
  EXPECT_TRUE(report.Lines("Alder").empty());
  EXPECT_EQ(report.Lines("Cedar Mill").size(), 3);
  EXPECT_EQ(report.Lines("1 Quay Street").size(), 3);
  EXPECT_TRUE(ZqFxFindFiles(FilesGetDataFolder(), "TEMPBIPO.*").empty());
}

TEST_F(LabelScreensTest, VendorLabelsPrintFromOrdersPostedOrNot) {
  WriteTemplate("BIPOSHIP.FMT", "{S_NAME.......................}\n");
  AddHeader(FileNo::kPurchasingHeaders, DocClass::kReturn, "0000000007", "ANVIL", "Anvil Works");
  AddHeader(FileNo::kPurchaseOrderHeaders, DocClass::kOrder, "0000000008", "BELL", "Bellwick",
            true);
  const auto print = [&](std::string_view from) {
    user.Start([] { ShippingLabels(CommandId::kVendorShippingLabels); });
    user.Fill("Number of copies", "2");
    user.Fill("Label type", "Standard Label");
    user.Fill("Print from", from);
    user.Press(Key::kF10);
    return PreviewReport(user);
  };
  const PrintedReport returns = print("Purchase Returns");
  EXPECT_EQ(returns.Lines("Anvil Works").size(), 2);
  EXPECT_TRUE(returns.Lines("Bellwick").empty());
  const PrintedReport orders = print("P.O's");
  EXPECT_EQ(orders.Lines("Bellwick").size(), 2);
  EXPECT_TRUE(orders.Lines("Anvil").empty());

  // F5 asks which documents to choose from.
  user.Start([] { ShippingLabels(CommandId::kVendorShippingLabels); });
  user.Fill("Scope", "Range");
  user.Fill("From", "");
  user.Press(Key::kF5);
  user.Answer(Msg::kAskShippingLabelDocuments, "P.O.'s");
  user.Choose("0000000008");
  EXPECT_EQ(user.Read("From"), "0000000008");
  user.Fill("To", "");
  user.Press(Key::kF5);
  user.Answer(Msg::kAskShippingLabelDocuments, "Cancel");
  EXPECT_EQ(user.Read("To"), "");
  user.Press(Key::kF5);
  user.Answer(Msg::kAskShippingLabelDocuments, "Purchase Returns");
  user.Choose("0000000007");  // which is tested as if typed
  user.Dismiss(Msg::kRangeIsReversed);
  EXPECT_EQ(user.CursorField(), "To");
}

// The shipped template on a sheet three across, in small print: the columns of the condensed
// stock, the address closed up below the contact, and the country in the first free line.
TEST_F(LabelScreensTest, ShippingLabelsInSmallPrintStandInTheCondensedColumns) {
  WriteTemplate("BIPOSHIP.FMT",
                *ReadWholeFile(QUILLET_SOURCE "/data/shipped/ZQA4BASE/BIPOSHIP.FMT"));
  TagDocHdr header;
  header.key.docClass = DocClass::kInvoice;
  header.key.number = "0000000041";
  header.date = Date(2026, 3, 2);
  header.billTo.name = "Alder Stores";
  header.billTo.address1 = "1 Quay Street";
  header.billTo.city = "Portland";
  header.billTo.state = "ME";
  header.billTo.zip = "04101";
  header.billTo.country = "USA";
  books.Add(FileNo::kBillingHeaders, header);
  header.key.number = "0000000042";
  header.shipTo.name = "Alder Depot";
  header.shipTo.contact = "Jo Smith";
  header.shipTo.address2 = "Unit 4";
  header.shipTo.city = "Bangor";
  header.shipTo.state = "ME";
  header.shipTo.zip = "04401";
  books.Add(FileNo::kBillingHeaders, header);
  user.Start([] { ShippingLabels(CommandId::kCustomerShippingLabels); });
  user.Fill("Label type", "Avery 5160 Laser");
  user.Fill("Print mode", "Small fonts");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 1);
  const auto across = [](std::string_view first, std::string_view second) {
    return " " + std::string(first) + std::string(46 - first.size(), ' ') + std::string(second);
  };
  EXPECT_THAT(
      report.pages[0],
      ElementsAre("", across("Alder Stores", "Alder Depot"), across("1 Quay Street", "Jo Smith"),
                  across("Portland ME 04101", "Unit 4"), across("USA", "Bangor ME 04401")));
}

}  // namespace
