#include "menus/file/convert/document_records.h"

#include <cstring>

#include "base/include/fiscal_year_rules.h"
#include "base/include/periods.h"
#include "keys/open_invoices.h"
#include "platform/framework/paths.h"
#include "tests/menus/file/convert/earlier_files.h"

namespace {

const TagPeriods kPeriods = PeriodsBuildTable(12, Date(2026, 1, 1));
const KeySpec kDocumentKey{{{.length = 1}, {.offset = 1, .length = 11}}, false};
const KeySpec kLineKey{{{.length = 1},
                        {.offset = 1, .length = 11},
                        {.offset = 12, .length = 2, .type = SegmentType::kInteger}},
                       false};

TagDocHdrV5 OldHeader(DocClass docClass, std::string_view number) {
  TagDocHdrV5 header{};
  header.docClass = docClass;
  header.number = number;
  header.party = "HARBOUR";
  header.taxCode = "ME";
  header.termsCode = "N30";
  header.salesperson = "jd";
  header.department = "HW";
  header.taxId = "01-2345678";
  header.footerLines[2] = "Thank you";
  header.flags.deleted = false;
  header.flags.posted = false;
  header.date = Date(2026, 2, 10);
  header.dueDate = Date(2026, 3, 12);
  header.taxable = 200.0;
  header.tax = 12.0;
  header.subtotal = 200.0;
  header.total = 212.0;
  header.costTotal = 120.0;
  header.billTo.block.name = "Harbour Supply";
  header.shipTo.block.name = "Harbour Yard";
  header.shipTo.block.country.bytes[15] = 'S';
  return header;
}

TagDocLineV5 OldLine(DocClass docClass, std::string_view number, int16_t line, double ordered,
                     double shipped) {
  TagDocLineV5 old{};
  old.docClass = docClass;
  old.number = number;
  old.line = line;
  old.kind = DocLineKind::kProduct;
  old.measure = "EACH";
  old.item = "BOLT-10";
  old.description = "Hex bolt";
  old.department = "HW";
  old.party = "MILL";
  old.taxCode = "ME";
  old.taxed = true;
  old.taxRate = 5.5f;
  old.ordered = ordered;
  old.shipped = shipped;
  old.price = 0.35;
  old.discountPercent = 2.0;
  old.extendedAmount = 0.35 * shipped;
  old.unitCost = 0.125;
  return old;
}

TagOpenInvoiceV5 OldOpenLine(std::string_view invoice, OpenInvoiceType type, double amount) {
  TagOpenInvoiceV5 line{};
  line.code = "HARBOUR";
  line.invoice = invoice;
  line.type = type;
  line.status = OpenInvoiceStatus::kFromDocument;
  line.amount = amount;
  return line;
}

class DocumentRecordsTest : public ConverterTest {
 protected:
  // The company's own file, where the receipts' purchase orders are written too.
  template <class Record>
  static RecordFile<Record> CompanyFile(FileNo file) {
    RecordFile<Record> opened;
    EXPECT_TRUE(opened.Open(FileGetPath(file)));
    return opened;
  }
};

TEST_F(DocumentRecordsTest, UnpostedInvoicesRebuildTheirLinesAndTakeTheirTaxRate) {
  auto oldLines = OldFile<TagOpenInvoiceV5>("ZA43AROP.DB", {}, {{{.length = 22}}, true});
  ASSERT_TRUE(oldLines.Insert(OldOpenLine("1001", OpenInvoiceType::kInvoice, 212.0)));
  const auto invoiceLine = static_cast<uint32_t>(oldLines.position());
  ASSERT_TRUE(oldLines.Insert(OldOpenLine("1001", OpenInvoiceType::kPayment, -100.0)));
  const auto paymentLine = static_cast<uint32_t>(oldLines.position());
  auto lines = Current<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
  lines.UseKey(OpenInvoiceKey::kLineId);
  TagTaxTableV5 maine{};
  maine.code = "ME";
  maine.salesRate = 5.5f;
  auto taxTables = OldFile<TagTaxTableV5>("ZA43TXTB.DB", {maine}, 6);

  TagDocHdrV5 unposted = OldHeader(DocClass::kInvoice, "1001");
  unposted.openInvoicePosition = invoiceLine;
  unposted.paymentOpenInvoicePosition = paymentLine;
  unposted.taxId = "";
  unposted.otherTaxId = "99-7654321";
  TagDocHdrV5 posted = OldHeader(DocClass::kInvoice, "1002");
  posted.flags.posted = true;
  posted.openInvoicePosition = invoiceLine;
  posted.taxCode = "NH";
  TagDocHdrV5 untaxed = OldHeader(DocClass::kInvoice, "1003");
  untaxed.taxCode = "VT";
  untaxed.taxable = 0.0;
  TagDocHdrV5 order = OldHeader(DocClass::kOrder, "1004");
  order.openInvoicePosition = invoiceLine;
  auto old = OldFile<TagDocHdrV5>("ZA43INHD.DB", {unposted, posted, untaxed, order}, kDocumentKey);
  auto current = Current<TagDocHdr>(FileNo::kBillingHeaders);

  ASSERT_EQ(ConvertDocHeaders(current, old,
                              {{lines, oldLines, FileNo::kReceivablesOpenInvoices}, taxTables},
                              kPeriods, ConvDocKind::kInvoices),
            Status::kOk);

  const TagDocHdr invoice = *current.Find({DocClass::kInvoice, "1001", 0});
  EXPECT_EQ(invoice.openInvoiceId, 1);
  EXPECT_EQ(invoice.paymentOpenInvoiceId, 2);
  EXPECT_EQ(invoice.taxes[0].code, "ME");
  EXPECT_EQ(invoice.taxes[0].rate, 5.5f);
  EXPECT_EQ(invoice.taxes[0].taxable, 200.0);
  EXPECT_EQ(invoice.taxes[0].amount, 12.0);
  EXPECT_EQ(invoice.taxId, "99-7654321");
  EXPECT_EQ(invoice.party, "HARBOUR");
  EXPECT_EQ(invoice.termsCode, "N30");
  EXPECT_EQ(invoice.salesperson, "JD");
  EXPECT_EQ(std::string_view(invoice.department.bytes, 5), "HW   ");
  EXPECT_EQ(invoice.footerLines[2], "Thank you");
  EXPECT_EQ(invoice.posted.letter, 'N');
  EXPECT_EQ(invoice.date, Date(2026, 2, 10));
  EXPECT_EQ(invoice.dueDate, Date(2026, 3, 12));
  EXPECT_EQ(invoice.periodStamp, PeriodStampOfDate(Date(2026, 2, 10), kPeriods));
  EXPECT_EQ(invoice.subtotal, 200.0);
  EXPECT_EQ(invoice.total, 212.0);
  EXPECT_EQ(invoice.costTotal, 120.0);
  EXPECT_EQ(invoice.billTo.name, "Harbour Supply");
  EXPECT_EQ(invoice.shipTo.name, "Harbour Yard");
  EXPECT_EQ(invoice.shippingChoice, ShippingChoice::kShipTo);
  EXPECT_EQ(invoice.key.sequence, 0);
  EXPECT_EQ(invoice.receiptCount, 0);

  const std::vector<TagOpenInvoice> rebuilt = All(lines);
  ASSERT_EQ(rebuilt.size(), 2u);
  EXPECT_EQ(rebuilt[0].amount, 212.0);
  EXPECT_EQ(rebuilt[1].precedence, '4');

  const TagDocHdr postedInvoice = *current.Find({DocClass::kInvoice, "1002", 0});
  EXPECT_EQ(postedInvoice.openInvoiceId, 0);
  EXPECT_EQ(postedInvoice.taxes[0].rate, 6.0f);  // 12.00 of 200.00, for a code the tables lack
  EXPECT_EQ(postedInvoice.taxId, "01-2345678");
  EXPECT_EQ(current.Find({DocClass::kInvoice, "1003", 0})->taxes[0].rate, 0.0f);
  EXPECT_EQ(current.Find({DocClass::kOrder, "1004", 0})->openInvoiceId, 0);
}

TEST_F(DocumentRecordsTest, RecurringInvoicesNeedNoOpenInvoicesOrTaxTables) {
  auto old =
      OldFile<TagDocHdrV5>("ZA43INRH.DB", {OldHeader(DocClass::kInvoice, "R1")}, kDocumentKey);
  auto current = Current<TagDocHdr>(FileNo::kRecurringInvoiceHeaders);
  ASSERT_EQ(ConvertDocHeaders(current, old, kPeriods, ConvDocKind::kRecurringInvoices),
            Status::kOk);
  const TagDocHdr recurring = *current.Find({DocClass::kInvoice, "R1", 0});
  EXPECT_EQ(recurring.taxes[0].rate, 0.0f);
  EXPECT_EQ(recurring.openInvoiceId, 0);
}

TEST_F(DocumentRecordsTest, ReceiptsSplitTheirOrdersOffIntoThePurchaseOrderFiles) {
  TagDocHdrV5 order = OldHeader(DocClass::kOrder, "P1");
  TagDocHdrV5 withoutOrder = OldHeader(DocClass::kInvoice, "P2");
  TagDocHdrV5 received = OldHeader(DocClass::kInvoice, "P3");
  auto oldHeaders =
      OldFile<TagDocHdrV5>("ZA43POHD.DB", {order, withoutOrder, received}, kDocumentKey);
  auto oldLines = OldFile<TagDocLineV5>("ZA43PODT.DB",
                                        {OldLine(DocClass::kOrder, "P1", 1, 10.0, 4.0),
                                         OldLine(DocClass::kInvoice, "P2", 1, 0.0, 5.0),
                                         OldLine(DocClass::kInvoice, "P3", 1, 10.0, 12.0),
                                         OldLine(DocClass::kInvoice, "P3", 2, 0.0, 1.0)},
                                        kLineKey);
  auto receiptLines = CompanyFile<TagDocLine>(FileNo::kPurchasingLines);
  ASSERT_EQ(ConvertDocLines(receiptLines, oldLines, oldHeaders, kPeriods, ConvDocKind::kReceipts),
            Status::kOk);
  auto receipts = CompanyFile<TagDocHdr>(FileNo::kPurchasingHeaders);
  auto oldPayables = OldFile<TagOpenInvoiceV5>("ZA43APOP.DB", {}, {{{.length = 22}}, true});
  auto payables = Current<TagOpenInvoice>(FileNo::kPayablesOpenInvoices);
  payables.UseKey(OpenInvoiceKey::kLineId);
  auto taxTables = OldFile<TagTaxTableV5>("ZA43TXTB.DB", {}, 6);
  ASSERT_EQ(ConvertDocHeaders(receipts, oldHeaders,
                              {{payables, oldPayables, FileNo::kPayablesOpenInvoices}, taxTables},
                              kPeriods, ConvDocKind::kReceipts),
            Status::kOk);

  auto orders = CompanyFile<TagDocHdr>(FileNo::kPurchaseOrderHeaders);
  const std::vector<TagDocHdr> orderHeaders = All(orders);
  ASSERT_EQ(orderHeaders.size(), 2u);
  EXPECT_EQ(orderHeaders[0].key.number, "P1");
  EXPECT_EQ(orderHeaders[0].key.docClass, DocClass::kOrder);
  EXPECT_EQ(orderHeaders[0].receiptCount, 0);
  EXPECT_EQ(orderHeaders[0].printed.letter, 'Y');
  EXPECT_EQ(orderHeaders[0].printedOnJournal.letter, 'Y');
  EXPECT_EQ(orderHeaders[1].key.number, "P3");
  EXPECT_EQ(orderHeaders[1].key.docClass, DocClass::kOrder);
  EXPECT_EQ(orderHeaders[1].receiptCount, 1);
  EXPECT_EQ(orderHeaders[1].openInvoiceId, 0);

  const std::vector<TagDocHdr> receiptHeaders = All(receipts);
  ASSERT_EQ(receiptHeaders.size(), 2u);
  EXPECT_EQ(receiptHeaders[0].key.number, "P2");
  EXPECT_EQ(receiptHeaders[0].key.docClass, DocClass::kInvoice);
  EXPECT_EQ(receiptHeaders[0].key.sequence, 1);
  EXPECT_EQ(receiptHeaders[0].receiptCount, 0);
  EXPECT_EQ(receiptHeaders[0].printed.letter, 0);
  EXPECT_EQ(receiptHeaders[1].key.number, "P3");

  auto orderLineFile = CompanyFile<TagDocLine>(FileNo::kPurchaseOrderLines);
  const std::vector<TagDocLine> orderLines = All(orderLineFile);
  ASSERT_EQ(orderLines.size(), 2u);
  EXPECT_EQ(orderLines[0].key.number, "P1");
  EXPECT_EQ(orderLines[0].shipped, 0.0);
  EXPECT_EQ(orderLines[0].backOrdered, 10.0);
  EXPECT_EQ(orderLines[1].key.number, "P3");
  EXPECT_EQ(orderLines[1].backOrdered, 0.0);  // more was received than ordered
  EXPECT_NE(orderLines[0].orderLineId, 0);
  EXPECT_NE(orderLines[0].orderLineId, orderLines[1].orderLineId);

  const std::vector<TagDocLine> kept = All(receiptLines);
  ASSERT_EQ(kept.size(), 3u);
  for (const TagDocLine& line : kept) {
    EXPECT_EQ(line.key.docClass, DocClass::kInvoice);
    EXPECT_EQ(line.key.sequence, 1);
  }
  EXPECT_EQ(kept[1].key.number, "P3");
  EXPECT_EQ(kept[1].orderLineId, orderLines[1].orderLineId);
  EXPECT_EQ(kept[1].shipped, 12.0);
}

TEST_F(DocumentRecordsTest, LinesMoveTheirFieldsAndTakeThePeriodOfTheirHeader) {
  TagDocHdrV5 march = OldHeader(DocClass::kInvoice, "1001");
  march.date = Date(2026, 3, 5);
  auto oldHeaders = OldFile<TagDocHdrV5>("ZA43INHD.DB", {march}, kDocumentKey);
  auto oldLines = OldFile<TagDocLineV5>("ZA43INDT.DB",
                                        {OldLine(DocClass::kInvoice, "1001", 1, 10.0, 8.0),
                                         OldLine(DocClass::kInvoice, "0999", 1, 1.0, 1.0)},
                                        kLineKey);
  auto current = Current<TagDocLine>(FileNo::kBillingLines);
  ASSERT_EQ(ConvertDocLines(current, oldLines, oldHeaders, kPeriods, ConvDocKind::kInvoices),
            Status::kOk);

  const TagDocLine line = *current.Find({DocClass::kInvoice, "1001", 0, 1});
  EXPECT_EQ(line.periodStamp, PeriodStampOfDate(Date(2026, 3, 5), kPeriods));
  EXPECT_EQ(line.kind, DocLineKind::kProduct);
  EXPECT_EQ(line.measure, "EACH");
  EXPECT_EQ(line.item, "BOLT-10");
  EXPECT_EQ(line.description, "Hex bolt");
  EXPECT_EQ(std::string_view(line.department.bytes, 5), "HW   ");
  EXPECT_EQ(line.party, "MILL");
  EXPECT_EQ(line.taxes[0].code, "ME");
  EXPECT_TRUE(line.taxes[0].applies);
  EXPECT_EQ(line.taxes[0].rate, 5.5f);
  EXPECT_EQ(line.taxes[1].applies.letter, 'N');
  EXPECT_EQ(line.commissionable.letter, 'N');
  EXPECT_EQ(line.discount.applies.letter, 'Y');
  EXPECT_EQ(line.discount.percent, 2.0f);
  EXPECT_EQ(line.ordered, 10.0);
  EXPECT_EQ(line.shipped, 8.0);
  EXPECT_EQ(line.price, 0.35);
  EXPECT_EQ(line.unitCost, 0.125);
  EXPECT_EQ(line.extendedCost, 1.0);
  EXPECT_EQ(line.orderLineId, 0);
  // A line whose header is gone keeps no period.
  EXPECT_EQ(current.Find({DocClass::kInvoice, "0999", 0, 1})->periodStamp, 0);
  auto orderLines = CompanyFile<TagDocLine>(FileNo::kPurchaseOrderLines);
  EXPECT_TRUE(All(orderLines).empty());
}

TEST_F(DocumentRecordsTest, ShiftedInvoicesTakeTheirExportMarksFromTheFileBeside) {
  const auto shifted = [](DocClass docClass, std::string_view number) {
    TagDocHdr1245 header{};
    header.docClass = docClass;
    header.number = number;
    return header;
  };
  auto old = OldFile<TagDocHdr1245>(
      "ZA43INHD.DB",
      {shifted(DocClass::kInvoice, "1001"), shifted(DocClass::kInvoice, "1002"),
       shifted(DocClass::kOrder, "1003")},
      kDocumentKey);
  const std::string marksPath = JoinPath(folder, "ZQAINXT.DB");
  ASSERT_EQ(
      RecMgrCreate(marksPath, {.recordLength = sizeof(TagDocExportMarkV5), .keys = {kDocumentKey}}),
      Status::kOk);
  {
    RecordFile<TagDocExportMarkV5> marks;
    ASSERT_TRUE(marks.Open(marksPath));
    for (std::string_view number : {"1001", "1003"}) {
      TagDocExportMarkV5 mark{};
      mark.docClass = number == "1001" ? DocClass::kInvoice : DocClass::kOrder;
      mark.number = number;
      mark.exportMark = 42;
      ASSERT_TRUE(marks.Insert(mark));
    }
  }
  auto current = Current<TagDocHdr>(FileNo::kBillingHeaders);
  ASSERT_EQ(ConvertDocHeaders1245(current, old, ConvDocKind::kInvoices), Status::kOk);
  EXPECT_EQ(current.Find({DocClass::kInvoice, "1001", 0})->exportMark, 42);
  EXPECT_EQ(current.Find({DocClass::kInvoice, "1002", 0})->exportMark, 0);
  EXPECT_EQ(current.Find({DocClass::kOrder, "1003", 0})->exportMark, 0);
}

TEST(DocumentCopyTest, TheShiftedLayoutsMoveUpAroundTheirNewMembers) {
  TagDocHdr header{};
  header.party = "HARBOUR";
  header.shipTo.zone = "NE";
  header.exportMark = 9;
  TagDocHdr1245 shifted{};
  shifted.docClass = DocClass::kReturn;
  shifted.number = "1001";
  std::memcpy(shifted.fromParty.bytes, BytesOf(header).subspan(offsetof(TagDocHdr, party)).data(),
              sizeof shifted.fromParty);
  const TagDocHdr copied = ConvDocHeaderCopy(shifted);
  EXPECT_EQ(copied.key.docClass, DocClass::kReturn);
  EXPECT_EQ(copied.key.number, "1001");
  EXPECT_EQ(copied.party, "HARBOUR");
  EXPECT_EQ(copied.shipTo.zone, "NE");
  EXPECT_EQ(copied.exportMark, 0);

  TagDocLine line{};
  line.line = 3;
  line.periodStamp = 202602;
  line.orderLineId = 5;
  line.taxes[0].code = "ME";
  line.unitCost = 0.5;
  TagDocLine236 old{};
  old.number = "1001";
  const Bytes bytes = BytesOf(line);
  std::memcpy(old.toPeriodStamp.bytes, bytes.subspan(offsetof(TagDocLine, line)).data(),
              sizeof old.toPeriodStamp);
  std::memcpy(old.fromTaxes.bytes, bytes.subspan(offsetof(TagDocLine, taxes)).data(),
              sizeof old.fromTaxes);
  const TagDocLine moved = ConvDocLineCopy(old);
  EXPECT_EQ(moved.line, 3);
  EXPECT_EQ(moved.periodStamp, 202602);
  EXPECT_EQ(moved.orderLineId, 0);
  EXPECT_EQ(moved.taxes[0].code, "ME");
  EXPECT_EQ(moved.unitCost, 0.5);
}

}  // namespace
