#include "menus/file/convert/transaction_records.h"

#include "base/include/fiscal_year_rules.h"
#include "base/include/periods.h"
#include "keys/open_invoices.h"
#include "tests/menus/file/convert/earlier_files.h"

namespace {

const TagPeriods kPeriods = PeriodsBuildTable(12, Date(2026, 1, 1));

TagOpenInvoiceV5 OldLine(std::string_view code, std::string_view invoice, OpenInvoiceType type,
                         OpenInvoiceStatus status, double amount) {
  TagOpenInvoiceV5 line{};
  line.code = code;
  line.invoice = invoice;
  line.salesperson = "jd";
  line.reference = "REF";
  line.type = type;
  line.status = status;
  line.precedence = '9';
  line.orderNumber = 5;
  line.date = Date(2026, 2, 10);
  line.dueDate = Date(2026, 3, 12);
  line.amount = amount;
  line.discountTaken = 1.25;
  return line;
}

// Old open-invoice lines are found by their position; any key serves.
const KeySpec kOldLineKey{{{.length = 22}}, true};

class TransactionRecordsTest : public ConverterTest {
 protected:
  // The current open-invoice file with its line ids in order, as the conversion opens it.
  RecordFile<TagOpenInvoice> CurrentLines(FileNo file) {
    auto lines = Current<TagOpenInvoice>(file);
    lines.UseKey(OpenInvoiceKey::kLineId);
    return lines;
  }
  // Where the old file put the record just inserted.
  static uint32_t PositionOfLast(RawFile& file) { return static_cast<uint32_t>(file.position()); }
};

TEST_F(TransactionRecordsTest, OnlyPostedPaidAndOpenLinesAreCopiedNumberedFromOne) {
  auto old = OldFile<TagOpenInvoiceV5>(
      "ZA43AROP.DB",
      {OldLine("HARBOUR", "1001", OpenInvoiceType::kInvoice, OpenInvoiceStatus::kPosted, 200),
       OldLine("HARBOUR", "1002", OpenInvoiceType::kCreditMemo, static_cast<OpenInvoiceStatus>('U'),
               -5),
       OldLine("HARBOUR", "1003", OpenInvoiceType::kPayment, OpenInvoiceStatus::kOrder, -50)},
      kOldLineKey);
  auto current = Current<TagOpenInvoice>(FileNo::kReceivablesOpenInvoices);
  ASSERT_EQ(ConvertOpenInvoices(FileNo::kReceivablesOpenInvoices, current, old), Status::kOk);

  const std::vector<TagOpenInvoice> lines = All(current);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].invoice, "1001");
  EXPECT_EQ(lines[0].lineId, 1);
  EXPECT_EQ(lines[1].invoice, "1003");
  EXPECT_EQ(lines[1].lineId, 2);
  EXPECT_EQ(lines[1].status, OpenInvoiceStatus::kOrder);
  EXPECT_EQ(lines[0].salesperson, "JD");
  EXPECT_EQ(lines[0].reference, "REF");
  EXPECT_EQ(lines[0].orderNumber, 5);
  EXPECT_EQ(lines[0].date, Date(2026, 2, 10));
  EXPECT_EQ(lines[0].dueDate, Date(2026, 3, 12));
  EXPECT_EQ(lines[0].amount, 200.0);
  EXPECT_EQ(lines[0].discountTaken, 1.25);
}

TEST(OpenInvoiceLineTest, TheLineTypeGivesTheClassAndTheFileItsPrecedence) {
  const struct {
    OpenInvoiceType type;
    FileNo file;
    PrecedenceClass precedenceClass;
    char precedence;
  } kCases[] = {
      {OpenInvoiceType::kInvoice, FileNo::kReceivablesOpenInvoices, PrecedenceClass::kInvoice, '1'},
      {OpenInvoiceType::kDebitMemo, FileNo::kReceivablesOpenInvoices, PrecedenceClass::kDebitMemo,
       '2'},
      {OpenInvoiceType::kCreditMemo, FileNo::kReceivablesOpenInvoices, PrecedenceClass::kCreditMemo,
       '3'},
      {OpenInvoiceType::kDebitMemo, FileNo::kPayablesOpenInvoices, PrecedenceClass::kDebitMemo,
       '3'},
      {OpenInvoiceType::kCreditMemo, FileNo::kPayablesOpenInvoices, PrecedenceClass::kCreditMemo,
       '2'},
      {OpenInvoiceType::kPayment, FileNo::kPayablesOpenInvoices, PrecedenceClass::kPayment, '4'},
      {OpenInvoiceType::kFinanceCharge, FileNo::kReceivablesOpenInvoices,
       PrecedenceClass::kFinanceCharge, '5'},
      {static_cast<OpenInvoiceType>('X'), FileNo::kReceivablesOpenInvoices,
       PrecedenceClass::kInvoice, '1'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<char>(c.type) << static_cast<int>(c.file));
    const TagOpenInvoice line =
        ConvOpenInvoiceLine(c.file, OldLine("A", "1", c.type, OpenInvoiceStatus::kPosted, 1.0));
    EXPECT_EQ(line.precedenceClass, c.precedenceClass);
    EXPECT_EQ(line.precedence, c.precedence);
    EXPECT_EQ(line.lineId, 0);
  }
}

TEST_F(TransactionRecordsTest, LedgerTransactionsRebuildTheLinesOfUnpostedOnes) {
  auto oldLines = OldFile<TagOpenInvoiceV5>("ZA43AROP.DB", {}, kOldLineKey);
  ASSERT_TRUE(oldLines.Insert(OldLine("HARBOUR", "1001", OpenInvoiceType::kInvoice,
                                      OpenInvoiceStatus::kFromLedgerEntry, 200.0)));
  const uint32_t unpostedLine = PositionOfLast(oldLines);
  ASSERT_TRUE(oldLines.Insert(
      OldLine("MILL", "1002", OpenInvoiceType::kInvoice, OpenInvoiceStatus::kPosted, 80.0)));
  const uint32_t postedLine = PositionOfLast(oldLines);
  auto lines = CurrentLines(FileNo::kReceivablesOpenInvoices);
  TagOpenInvoice earlier{};
  earlier.code = "OTHER";
  earlier.lineId = 7;
  ASSERT_TRUE(lines.Insert(earlier));

  auto header = [](std::string_view number, std::string_view reference, char posted,
                   uint32_t position) {
    TagARAPTranHdrV5 old{};
    old.number = number;
    old.date = Date(2026, 2, 10);
    old.type = OpenInvoiceType::kInvoice;
    old.code = "HARBOUR";
    old.invoice = "1001";
    old.reference = reference;
    old.dueDate = Date(2026, 3, 12);
    old.discountPercent = 2.5f;
    old.posted.letter = posted;
    old.journalDate = Date(2026, 2, 11);
    old.total = 200.0;
    old.openInvoicePosition = position;
    return old;
  };
  auto old = OldFile<TagARAPTranHdrV5>(
      "ZA43ARTH.DB",
      {header("00001", "SALE", 'N', unpostedLine), header("00002", "DELETED", 0, unpostedLine),
       header("00003", "OLD", 'Y', postedLine)},
      6);
  auto current = Current<TagARAPTranHdr>(FileNo::kReceivablesTranHeaders);
  ASSERT_EQ(ConvertARAPHeaders(current, old, {lines, oldLines, FileNo::kReceivablesOpenInvoices},
                               kPeriods),
            Status::kOk);

  const TagARAPTranHdr unposted = *current.Find("00001");
  EXPECT_EQ(unposted.amount, 200.0);
  EXPECT_EQ(unposted.discountAvailable, 5.0);
  EXPECT_EQ(unposted.openInvoiceId, 8);
  EXPECT_EQ(unposted.salesperson, "JD");
  EXPECT_EQ(unposted.invoiceDate, Date(2026, 2, 10));
  EXPECT_EQ(unposted.date, Date(2026, 2, 10));
  EXPECT_EQ(unposted.journalDate, Date(2026, 2, 11));
  EXPECT_EQ(unposted.dueDate, Date(2026, 3, 12));
  EXPECT_EQ(unposted.periodStamp, PeriodStampOfDate(Date(2026, 2, 10), kPeriods));
  EXPECT_NE(unposted.periodStamp, 0);
  EXPECT_EQ(unposted.deleted.letter, 'N');
  EXPECT_EQ(unposted.total, 200.0);
  const TagOpenInvoice rebuilt = *lines.Last();
  EXPECT_EQ(rebuilt.lineId, 8);
  EXPECT_EQ(rebuilt.invoice, "1001");
  EXPECT_EQ(rebuilt.precedence, '1');

  const TagARAPTranHdr deleted = *current.Find("00002");
  EXPECT_EQ(deleted.deleted.letter, 'Y');
  EXPECT_EQ(deleted.openInvoiceId, 0);
  EXPECT_EQ(deleted.amount, 0.0);
  EXPECT_EQ(deleted.discountAvailable, 0.0);

  const TagARAPTranHdr posted = *current.Find("00003");
  EXPECT_EQ(posted.openInvoiceId, 0);
  EXPECT_EQ(posted.amount, 80.0);
  EXPECT_EQ(posted.discountAvailable, 2.0);
  EXPECT_EQ(All(lines).size(), 2u);
}

TEST_F(TransactionRecordsTest, AnUnpostedTransactionWhoseLineIsGoneEndsTheConversion) {
  auto oldLines = OldFile<TagOpenInvoiceV5>("ZA43APOP.DB", {}, kOldLineKey);
  auto lines = CurrentLines(FileNo::kPayablesOpenInvoices);
  TagARAPTranHdrV5 posted{}, unposted{};
  posted.number = "00001";
  posted.posted = true;
  posted.openInvoicePosition = 40;
  unposted.number = "00002";
  unposted.openInvoicePosition = 41;
  auto old = OldFile<TagARAPTranHdrV5>("ZA43APTH.DB", {posted, unposted}, 6);
  auto current = Current<TagARAPTranHdr>(FileNo::kPayablesTranHeaders);

  EXPECT_NE(
      ConvertARAPHeaders(current, old, {lines, oldLines, FileNo::kPayablesOpenInvoices}, kPeriods),
      Status::kOk);
  EXPECT_TRUE(current.Find("00001"));
  EXPECT_FALSE(current.Find("00002"));
}

TEST_F(TransactionRecordsTest, CashLinesTakeTheirHeadersApplicationAndRebuildTheirLines) {
  auto oldReceivables = OldFile<TagOpenInvoiceV5>("ZA43AROP.DB", {}, kOldLineKey);
  ASSERT_TRUE(oldReceivables.Insert(
      OldLine("HARBOUR", "1001", OpenInvoiceType::kPayment, OpenInvoiceStatus::kFromCash, -120.0)));
  const uint32_t payment = PositionOfLast(oldReceivables);
  auto oldPayables = OldFile<TagOpenInvoiceV5>("ZA43APOP.DB", {}, kOldLineKey);
  auto receivables = CurrentLines(FileNo::kReceivablesOpenInvoices);
  auto payables = CurrentLines(FileNo::kPayablesOpenInvoices);

  auto oldHeader = [](std::string_view number, std::string_view reference,
                      CashApplication application, bool posted) {
    TagCashTranHdrV5 header{};
    header.number = number;
    header.bankAccount = "1110";
    header.checkNumber = "5001";
    header.reference = reference;
    header.payeeCode = "HARBOUR";
    header.flags.type = CashType::kReceipt;
    header.flags.application = application;
    header.flags.posted = posted;
    header.date = Date(2026, 4, 2);
    header.amount = 120.0;
    header.payee.block.name = "Harbour Supply";
    return header;
  };
  auto oldHeaders = OldFile<TagCashTranHdrV5>(
      "ZA43CHTH.DB",
      {oldHeader("00001", "RECEIPT", CashApplication::kReceivables, false),
       oldHeader("00002", "BANK FEE", CashApplication::kGeneralLedger, false),
       oldHeader("00003", "DELETED", CashApplication::kReceivables, false),
       oldHeader("00004", "POSTED", CashApplication::kReceivables, true)},
      {{{.length = 7}, {.offset = 7, .length = 6}}, false});
  auto headers = Current<TagCashTranHdr>(FileNo::kCashTranHeaders);
  ASSERT_EQ(ConvertCashHeaders(headers, oldHeaders, kPeriods), Status::kOk);

  auto oldLine = [payment](std::string_view number, int16_t line) {
    TagCashTranLineV5 old{};
    old.line.number = number;
    old.line.line = line;
    old.line.description = "Payment";
    old.line.account = "1200";
    old.line.invoice = "1001";
    old.line.amount = 120.0;
    old.line.invoiceAmount = 200.0;
    old.openInvoicePosition = payment;
    return old;
  };
  const KeySpec lineKey{{{.length = 7},
                         {.offset = 7, .length = 6},
                         {.offset = 13, .length = 2, .type = SegmentType::kInteger}},
                        false};
  auto oldLines = OldFile<TagCashTranLineV5>(
      "ZA43CHTD.DB",
      {oldLine("00001", 1), oldLine("00002", 1), oldLine("00003", 1), oldLine("00004", 1)},
      lineKey);
  auto lines = Current<TagCashTranLine>(FileNo::kCashTranLines);
  ASSERT_EQ(ConvertCashLines(headers, lines, oldLines,
                             {receivables, oldReceivables, FileNo::kReceivablesOpenInvoices},
                             {payables, oldPayables, FileNo::kPayablesOpenInvoices}),
            Status::kOk);

  const TagCashTranHdr header = *headers.Find({"", "00001"});
  EXPECT_EQ(header.bankAccount, "1110");
  EXPECT_EQ(header.checkNumber, "5001");
  EXPECT_EQ(header.payee.name, "Harbour Supply");
  EXPECT_EQ(header.periodStamp, PeriodStampOfDate(Date(2026, 4, 2), kPeriods));
  EXPECT_EQ(header.deleted.letter, 'N');
  EXPECT_TRUE(header.memo.blank());
  EXPECT_EQ(headers.Find({"", "00003"})->deleted.letter, 'Y');

  const std::vector<TagCashTranLine> converted = All(lines);
  ASSERT_EQ(converted.size(), 3u);
  EXPECT_EQ(converted[0].number, "00001");
  EXPECT_EQ(converted[0].openInvoiceId, 1);
  EXPECT_EQ(converted[0].payeeCode, "HARBOUR");
  EXPECT_EQ(converted[0].type, CashType::kReceipt);
  EXPECT_EQ(converted[0].application, CashApplication::kReceivables);
  EXPECT_EQ(converted[0].description, "Payment");
  EXPECT_EQ(converted[0].amount, 120.0);
  EXPECT_EQ(converted[0].invoiceAmount, 200.0);
  EXPECT_EQ(converted[1].number, "00002");
  EXPECT_EQ(converted[1].openInvoiceId, 0);
  EXPECT_EQ(converted[2].number, "00004");
  EXPECT_EQ(converted[2].openInvoiceId, 0);
  EXPECT_EQ(All(receivables).size(), 1u);
  EXPECT_EQ(receivables.Last()->precedence, '4');
  EXPECT_TRUE(All(payables).empty());
}

TEST_F(TransactionRecordsTest, ReturnsInTheSalesAnalysisTakeAbsoluteValues) {
  TagSalesAnalysisLineV5 sale{};
  sale.docClass = DocClass::kInvoice;
  sale.number = "1001";
  sale.line = 1;
  sale.kind = DocLineKind::kProduct;
  sale.item = "BOLT-10";
  sale.department = "HW";
  sale.customer = "HARBOUR";
  sale.description = "Hex bolt";
  sale.ordered = 10.0;
  sale.shipped = 8.0;
  sale.price = 0.35;
  sale.discountAmount = 0.0;
  sale.extendedAmount = 2.8;
  sale.extendedCost = 1.0;
  sale.date = Date(2026, 2, 10);
  sale.salesperson = "jd";
  TagSalesAnalysisLineV5 returned = sale;
  returned.docClass = DocClass::kReturn;
  returned.number = "1002";
  returned.ordered = -4.0;
  returned.shipped = -4.0;
  returned.discountAmount = -0.1;
  returned.extendedAmount = -1.4;
  returned.extendedCost = 0.5;
  TagSalesAnalysisLineV5 nothingShipped = sale;
  nothingShipped.number = "1003";
  nothingShipped.shipped = 0.0;
  auto old = OldFile<TagSalesAnalysisLineV5>("ZA43SLDT.DB", {sale, returned, nothingShipped}, 12);
  auto current = Current<TagSalesAnalysisLine>(FileNo::kSalesAnalysis);
  ASSERT_EQ(ConvertSalesAnalysis(current, old), Status::kOk);

  const std::vector<TagSalesAnalysisLine> lines = All(current);
  ASSERT_EQ(lines.size(), 3u);  // in key order: the invoices, then the return
  const TagSalesAnalysisLine& first = lines[0];
  EXPECT_EQ(first.item, "BOLT-10");
  EXPECT_EQ(first.customer, "HARBOUR");
  EXPECT_EQ(first.description, "Hex bolt");
  EXPECT_EQ(first.salesperson, "JD");
  EXPECT_EQ(std::string_view(first.department.bytes, 5), "HW   ");
  EXPECT_EQ(first.date, Date(2026, 2, 10));
  EXPECT_EQ(first.discount.applies.letter, 'N');
  EXPECT_EQ(first.commissionable.letter, 'N');
  EXPECT_EQ(first.unitCost, 0.125);
  EXPECT_EQ(first.extendedCost, 1.0);

  const TagSalesAnalysisLine& back = lines[2];
  EXPECT_EQ(back.docClass, DocClass::kReturn);
  EXPECT_EQ(back.ordered, 4.0);
  EXPECT_EQ(back.shipped, 4.0);
  EXPECT_EQ(back.discount.amount, 0.1);
  EXPECT_EQ(back.discount.applies.letter, 'Y');
  EXPECT_EQ(back.extendedAmount, 1.4);
  EXPECT_EQ(back.unitCost, -0.125);
  EXPECT_EQ(lines[1].unitCost, 0.0);
}

TEST_F(TransactionRecordsTest, OtherTransactionFilesMoveTheirFields) {
  TagBackOrderV5 backOrder{};
  backOrder.invoice = "1001";
  backOrder.customer = "HARBOUR";
  backOrder.product = "BOLT-10";
  backOrder.description = "Hex bolt";
  backOrder.salesFraction = 1;
  backOrder.date = Date(2026, 2, 10);
  backOrder.price = 0.35;
  backOrder.discountPercent = 1.5;
  backOrder.ordered = 10.0;
  backOrder.backOrdered = 2.0;
  auto oldBackOrders = OldFile<TagBackOrderV5>("ZA43BORD.DB", {backOrder}, 11);
  auto backOrders = Current<TagBackOrder>(FileNo::kBackOrders);
  ASSERT_EQ(ConvertBackorders(backOrders, oldBackOrders), Status::kOk);
  const TagBackOrder converted = All(backOrders).at(0);
  EXPECT_EQ(converted.customer, "HARBOUR");
  EXPECT_EQ(converted.product, "BOLT-10");
  EXPECT_EQ(converted.description, "Hex bolt");
  EXPECT_EQ(converted.date, Date(2026, 2, 10));
  EXPECT_EQ(converted.price, 0.35);
  EXPECT_EQ(converted.discount.percent, 1.5f);
  EXPECT_EQ(converted.ordered, 10.0);
  EXPECT_EQ(converted.backOrdered, 2.0);

  TagGLTranHdrV5 entry{};
  entry.journal = "GJ";
  entry.entry = "00001";
  entry.date = Date(2026, 1, 31);
  entry.reference = "DELETED";
  entry.reverse = true;
  entry.total = 99.0;
  TagGLTranHdrV5 kept = entry;
  kept.entry = "00002";
  kept.reference = "ACCRUAL";
  auto oldEntries = OldFile<TagGLTranHdrV5>("ZA43GLTH.DB", {entry, kept},
                                            {{{.length = 7}, {.offset = 7, .length = 6}}, false});
  auto entries = Current<TagGLTranHdr>(FileNo::kGLTranHeaders);
  ASSERT_EQ(ConvertGLHeaders(entries, oldEntries), Status::kOk);
  const std::vector<TagGLTranHdr> headers = All(entries);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(headers[0].deleted.letter, 'Y');
  EXPECT_EQ(headers[1].deleted.letter, 'N');
  EXPECT_EQ(headers[1].reference, "ACCRUAL");
  EXPECT_TRUE(headers[1].reverse);
  EXPECT_EQ(headers[1].total, 99.0);
  EXPECT_EQ(headers[1].date, Date(2026, 1, 31));

  TagRecurringPaymentLineV5 recurring{};
  recurring.number = "00001";
  recurring.account = "6100";
  recurring.amount = 950.0;
  auto oldRecurring = OldFile<TagRecurringPaymentLineV5>("ZA43CHRD.DB", {recurring}, 15);
  auto recurringLines = Current<TagCashTranLine>(FileNo::kRecurringPaymentLines);
  ASSERT_EQ(ConvertRecurringPaymentLines(recurringLines, oldRecurring), Status::kOk);
  const TagCashTranLine line = All(recurringLines).at(0);
  EXPECT_EQ(line.account, "6100");
  EXPECT_EQ(line.amount, 950.0);
  EXPECT_EQ(static_cast<char>(line.type), 'r');
  EXPECT_EQ(line.application, CashApplication::kGeneralLedger);

  TagCheckRegisterV5 check{};
  check.bankAccount = "1110";
  check.checkNumber = "5001";
  check.payeeName = "Mill & Co";
  check.status = CheckStatus::kOutstanding;
  check.method = static_cast<CashMethod>('C');
  check.date = Date(2026, 3, 1);
  check.amount = 75.0;
  auto oldChecks = OldFile<TagCheckRegisterV5>("ZA43CHCK.DB", {check}, 20);
  auto checks = Current<TagCheckRegister>(FileNo::kCheckRegister);
  ASSERT_EQ(ConvertCheckRegister(checks, oldChecks), Status::kOk);
  const TagCheckRegister register_ = All(checks).at(0);
  EXPECT_EQ(register_.checkNumber, "5001");
  EXPECT_EQ(register_.payeeName, "Mill & Co");
  EXPECT_EQ(register_.status, CheckStatus::kOutstanding);
  EXPECT_EQ(static_cast<char>(register_.method), 'C');
  EXPECT_EQ(register_.date, Date(2026, 3, 1));
  EXPECT_EQ(register_.amount, 75.0);
}

TEST_F(TransactionRecordsTest, AssemblyLinesTakeTheKindOfTheirHeader) {
  TagAsmTranHdrV5 header{};
  header.number = "00001";
  header.product = "KIT-1";
  header.reference = "DELETED";
  header.date = Date(2026, 2, 10);
  header.quantity = 3.0;
  header.kind = AssemblyKind::kDisassemble;
  auto oldHeaders = OldFile<TagAsmTranHdrV5>("ZA43ASTH.DB", {header}, 6);
  auto headers = Current<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders);
  ASSERT_EQ(ConvertAssemblyHeaders(headers, oldHeaders, kPeriods), Status::kOk);
  const TagAsmTranHdr converted = *headers.Find("00001");
  EXPECT_EQ(converted.product, "KIT-1");
  EXPECT_EQ(converted.deleted.letter, 'Y');
  EXPECT_EQ(converted.periodStamp, PeriodStampOfDate(Date(2026, 2, 10), kPeriods));
  EXPECT_EQ(converted.quantity, 3.0);
  EXPECT_EQ(converted.kind, AssemblyKind::kDisassemble);

  TagAsmTranLineV5 own{}, orphan{};
  own.number = "00001";
  own.line = 1;
  own.component = "BOLT-10";
  own.needed = 12.0;
  own.fraction = 1;
  orphan.number = "00009";
  orphan.line = 1;
  auto oldLines = OldFile<TagAsmTranLineV5>("ZA43ASTD.DB", {own, orphan}, 8);
  auto lines = Current<TagAsmTranLine>(FileNo::kAssemblyTranLines);
  ASSERT_EQ(ConvertAssemblyLines(oldHeaders, lines, oldLines), Status::kOk);
  const std::vector<TagAsmTranLine> converted_lines = All(lines);
  ASSERT_EQ(converted_lines.size(), 2u);
  EXPECT_EQ(converted_lines[0].kind, AssemblyKind::kDisassemble);
  EXPECT_EQ(converted_lines[0].component, "BOLT-10");
  EXPECT_EQ(converted_lines[0].needed, 12.0);
  EXPECT_EQ(converted_lines[1].kind, AssemblyKind::kAssemble);
}

TEST_F(TransactionRecordsTest, TheIntermediateCheckLayoutOrdersEntriesByTheirMethod) {
  const std::pair<char, CheckKindCode> kCases[] = {
      {'D', CheckKindCode::kDeposit},         {'b', CheckKindCode::kOtherDeposit},
      {'C', CheckKindCode::kCheck},           {'M', CheckKindCode::kCheck},
      {'c', CheckKindCode::kOtherWithdrawal}, {'V', CheckKindCode::kVoid},
  };
  std::vector<TagCheckRegister112> checks;
  for (const auto& [method, kind] : kCases) {
    TagCheckRegister112 check{};
    check.bankAccount = "1110";
    check.checkNumber = std::to_string(checks.size() + 1);
    check.transactionNumber = "00001";
    check.method = method;
    checks.push_back(check);
  }
  auto old = OldFile<TagCheckRegister112>("ZA43CHCK.DB", checks,
                                          {{{.length = 11}, {.offset = 11, .length = 9}}, false});
  auto current = Current<TagCheckRegister>(FileNo::kCheckRegister);
  ASSERT_EQ(ConvertCheckRegister112(current, old), Status::kOk);
  const std::vector<TagCheckRegister> converted = All(current);
  ASSERT_EQ(converted.size(), std::size(kCases));
  for (size_t i = 0; i < converted.size(); ++i) {
    EXPECT_EQ(converted[i].kindCode, kCases[i].second) << kCases[i].first;
    EXPECT_EQ(static_cast<char>(converted[i].method), kCases[i].first);
    EXPECT_EQ(converted[i].transactionNumber, "00001");
  }
}

}  // namespace
