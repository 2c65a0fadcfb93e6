#include "menus/file/convert/record_copies.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "menus/file/convert/form_formats.h"
#include "menus/file/convert/settings_steps.h"
#include "tests/support/installed_test.h"

namespace {

// The bytes of an old record: a record of this version, cut to the old length.
template <class Record>
std::vector<std::byte> Cut(const Record& record, size_t length) {
  std::vector<std::byte> bytes(length);
  std::memcpy(bytes.data(), &record, length);
  return bytes;
}

TagOpenInvoice OpenLine(OpenInvoiceStatus status, PrecedenceClass precedence) {
  TagOpenInvoice line{.code = Text<11>("ACME"), .invoice = Text<11>("INV-7")};
  line.status = status;
  line.precedenceClass = precedence;
  line.amount = 125.5;
  line.source = OpenInvoiceSource::kCash;
  line.sourceSequence = 9;
  return line;
}

TEST(RecordCopiesTest, OpenInvoiceLinesTakeTheirSourceAndPrecedence) {
  using enum PrecedenceClass;
  const struct {
    OpenInvoiceStatus status;
    PrecedenceClass precedence;
    FileNo file;
    OpenInvoiceSource source;
    std::string_view sourceNumber;
    char precedenceByte;
  } kCases[] = {
      {OpenInvoiceStatus::kOrder, kInvoice, FileNo::kReceivablesOpenInvoices,
       OpenInvoiceSource::kConverted, "INV-7", '1'},
      {OpenInvoiceStatus::kPosted, kDebitMemo, FileNo::kReceivablesOpenInvoices,
       OpenInvoiceSource::kNone, "", '2'},
      {OpenInvoiceStatus::kPosted, kDebitMemo, FileNo::kPayablesOpenInvoices,
       OpenInvoiceSource::kNone, "", '3'},
      {OpenInvoiceStatus::kFromCash, kCreditMemo, FileNo::kPayablesOpenInvoices,
       OpenInvoiceSource::kNone, "", '2'},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<char>(c.status) << static_cast<int>(c.file));
    const auto old = Cut(OpenLine(c.status, c.precedence), kOpenInvoiceLengthV10);
    const TagOpenInvoice line = ConvOpenInvoiceV10(old, c.file);
    EXPECT_EQ(line.source, c.source);
    EXPECT_EQ(line.sourceNumber, c.sourceNumber);
    EXPECT_EQ(line.sourceSequence, 0);
    EXPECT_EQ(line.precedence, c.precedenceByte);
    EXPECT_EQ(line.amount, 125.5);
  }
  // 11.0 had the source already; only the precedence is new.
  const auto old = Cut(OpenLine(OpenInvoiceStatus::kPosted, kDebitMemo), kOpenInvoiceLengthV13);
  const TagOpenInvoice line = ConvOpenInvoiceV13(old, FileNo::kPayablesOpenInvoices);
  EXPECT_EQ(line.source, OpenInvoiceSource::kCash);
  EXPECT_EQ(line.sourceSequence, 9);
  EXPECT_EQ(line.precedence, '3');
}

TEST(RecordCopiesTest, HistoryTextsAndTaxesMoveBehindTheWiderLine) {
  const TagOpenInvoice line = OpenLine(OpenInvoiceStatus::kOrder, PrecedenceClass::kDebitMemo);
  std::vector<std::byte> v10 = Cut(line, kOpenInvoiceLengthV10);
  v10.resize(kHistoryLengthV10);
  std::memcpy(v10.data() + 106, "SJ", 3);
  std::memcpy(v10.data() + 113, "D-100", 6);
  const double taxes[] = {1.25, 2.5};
  std::memcpy(v10.data() + 124, taxes, sizeof taxes);

  const TagHistDetail vendors = ConvHistoryV10(v10, FileNo::kVendorHistoryDetail);
  EXPECT_EQ(vendors.line.precedence, '3');
  EXPECT_EQ(vendors.line.sourceNumber, "INV-7");
  EXPECT_EQ(vendors.journal, "SJ");
  EXPECT_EQ(vendors.sourceNumber, "D-100");
  EXPECT_EQ(vendors.tax1, 1.25);
  EXPECT_EQ(vendors.tax2, 2.5);
  EXPECT_EQ(ConvHistoryV10(v10, FileNo::kCustomerHistoryDetail).line.precedence, '2');

  std::vector<std::byte> v13 = Cut(line, kOpenInvoiceLengthV13);
  v13.resize(kHistoryLengthV13);
  std::memcpy(v13.data() + 122, "PJ", 3);
  std::memcpy(v13.data() + 129, "R-7", 4);
  std::memcpy(v13.data() + 140, taxes, sizeof taxes);
  const TagHistDetail customers = ConvHistoryV13(v13, FileNo::kCustomerHistoryDetail);
  EXPECT_EQ(customers.line.precedence, '2');
  EXPECT_EQ(customers.journal, "PJ");
  EXPECT_EQ(customers.sourceNumber, "R-7");
  EXPECT_EQ(customers.tax2, 2.5);
}

TEST(RecordCopiesTest, WiderRecordsGetWhatTheOldLayoutLacked) {
  TagCashTranHdr cash{.number = Text<6>("00012")};
  cash.amount = 40;
  const TagCashTranHdr header = ConvCashHeaderV10(Cut(cash, kCashHeaderLengthV10));
  EXPECT_EQ(header.number, "00012");
  EXPECT_EQ(header.amount, 40);
  // The deposit kind is the byte just past the old layout.
  EXPECT_EQ(static_cast<char>(BytesOf(header)[kCashHeaderLengthV10]), 'K');
  EXPECT_EQ(header.counted1099, Counted1099::kUnknown);

  TagDocHdr document{};
  document.exportMark = 5;
  document.freight = 7.5;
  document.updatePayables = false;
  const TagDocHdr converted = ConvDocHeaderV10(Cut(document, kDocHeaderLengthV10));
  EXPECT_EQ(converted.exportMark, 5);
  EXPECT_EQ(converted.freight, 0);
  EXPECT_TRUE(converted.updatePayables);

  // An adjustment was posted as it was saved; a product line could have the kind 0 or a blank.
  EXPECT_TRUE(ConvProdTranV10(Cut(TagProdTran{}, kProdTranLengthV10)).posted);
  for (const DocLineKind kind : {DocLineKind::kEmpty, static_cast<DocLineKind>(' ')}) {
    EXPECT_EQ(ConvDocLineV10(Cut(TagDocLine{.kind = kind}, kDocLineLengthV10)).kind,
              DocLineKind::kProduct);
  }
  EXPECT_EQ(ConvDocLineV10(Cut(TagDocLine{.kind = DocLineKind::kMessage}, kDocLineLengthV10)).kind,
            DocLineKind::kMessage);

  TagUserRecord user{.userId = Text<15>("MARY")};
  user.limitWarehouses = true;
  const TagUserRecord widened = ConvUserV10(Cut(user, kUserLengthV10));
  EXPECT_EQ(widened.userId, "MARY");
  EXPECT_EQ(widened.limitWarehouses.letter, 'N');
}

TEST(SettingsStepsTest, LookUpsOf8And9GrowAroundTheShippingMethods) {
  TagSystemLookupsV8 old;
  std::ranges::fill(old.masters.bytes, 'N');
  std::ranges::fill(old.transactions.bytes, 'C');
  std::ranges::fill(old.spare.bytes, 'D');
  const TagSystemLookups lookups = ConvLookUpsRecordV8(old);
  const auto* bytes = reinterpret_cast<const char*>(&lookups);
  EXPECT_EQ(std::string(bytes + 16, 14), std::string(14, 'N'));
  EXPECT_EQ(std::string(bytes + 30, 3), "CCC");  // the defaults, and the shipping methods
  EXPECT_EQ(std::string(bytes + 36, 14), std::string(14, 'C'));
  EXPECT_EQ(std::string(bytes + 56, 14), std::string(14, 'D'));
  EXPECT_EQ(lookups.key, TagSystemLookups::kKey);
}

TEST(SettingsStepsTest, SystemPreferencesKeepTheirOptionsAndPostingRules) {
  TagSystemPrefV10 old;
  std::ranges::fill(old.folders.bytes, 'f');
  std::ranges::fill(old.options.bytes, 'Y');
  std::ranges::fill(old.posting.bytes, 'P');
  old.options.bytes[21] = 'C';  // the deposit kind of 11.0

  const TagSystemPref v10 = ConvSystemRecordV10(old, false);
  const TagSystemPref v11 = ConvSystemRecordV10(old, true);
  const auto* bytes = reinterpret_cast<const char*>(&v10);
  EXPECT_EQ(v10.siblingFolders[SiblingSlot::kPayroll].bytes[0], 'f');
  EXPECT_TRUE(v10.userAccessRights);
  EXPECT_EQ(v10.defaultDepositType, DefaultDepositType::kCheck);
  EXPECT_EQ(v11.defaultDepositType, DefaultDepositType::kCash);
  EXPECT_EQ(v10.verifyAvailableCredit, CreditVerification::kNo);
  EXPECT_EQ(v10.verifyOverdueBalances, CreditVerification::kNo);
  EXPECT_FALSE(v10.allowCreditOverride);
  EXPECT_TRUE(v10.updatePayablesFromPurchasing);
  EXPECT_EQ(std::string(bytes + 330, 14), std::string(14, '\0'));
  EXPECT_EQ(std::string(bytes + 344, 70), std::string(70, 'P'));

  TagSystemPrefV8 v8;
  std::ranges::fill(v8.posting.bytes, 'P');
  const TagSystemPref from8 = ConvSystemRecordV8(v8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&from8) + 344, 56), std::string(56, 'P'));
  EXPECT_EQ(from8.posting[PostingLedger::kInventoryAdjustments].detail.letter, '\0');
}

TEST(SettingsStepsTest, DefaultPartiesAndProductMoveAndAreActive) {
  TagDefaultsV11 old;
  std::memcpy(old.customer.bytes, "CUST", 4);
  std::memcpy(old.vendor.bytes, "VEND", 4);
  std::memcpy(old.product.bytes, "PROD", 4);
  const TagDefaults defaults = ConvDefaultsRecord(old);
  EXPECT_EQ(defaults.customer.code, "CUST");
  EXPECT_EQ(defaults.vendor.code, "VEND");
  EXPECT_EQ(defaults.product.code, "PROD");
  EXPECT_EQ(defaults.customer.activeMark, TagCustVend::kActive);
  EXPECT_EQ(defaults.vendor.activeMark, TagCustVend::kActive);
}

TEST(FormFormatsTest, BlanksInsideWordsAreJoined) {
  const std::string joined(1, kJoinedBlank);
  const struct {
    std::string line, marked;
  } kCases[] = {
      {"Ship to", "Ship" + joined + "to"},
      {"a  b", "a  b"},
      {"{NAME} x", "{NAME} x"},
      {"x {NAME}", "x {NAME}"},
      {" lead", " lead"},
      {"end ", "end" + joined},
  };
  for (const auto& c : kCases) EXPECT_EQ(FormFormatMarkBlanks(c.line), c.marked) << c.line;
}

TEST(FormFormatsTest, LinesAreEndedAndLongOnesCut) {
  const std::string joined(1, kJoinedBlank);
  EXPECT_EQ(FormFormatConvertText("one\r\nTwo words"), "one\r\nTwo" + joined + "words\r\n\x1A");
  EXPECT_EQ(FormFormatConvertText("kept\n\x1A"
                                  "dropped"),
            "kept\r\n\x1A");

  const std::string converted = FormFormatConvertText(std::string(2500, 'x') + "\r\n");
  EXPECT_EQ(converted, std::string(1000, 'x') + "\r\n" + std::string(1000, 'x') + "\r\n" +
                           std::string(500, 'x') + "\r\n\x1A");
  // A second conversion changes nothing.
  EXPECT_EQ(FormFormatConvertText(converted), converted);
}

}  // namespace
