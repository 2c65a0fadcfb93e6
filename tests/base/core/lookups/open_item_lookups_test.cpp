#include "base/include/lookups.h"

#include "base/include/open_item_lookups.h"
#include "base/include/product_services.h"
#include "base/include/records/account.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/check_register.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product_transaction.h"
#include "base/include/transaction_lookups.h"
#include "messages/documents.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

using enum OpenInvoiceType;
using Texts = std::vector<std::string>;

class TransactionLookupTest : public CompanyTest {
 protected:
  template <class Record>
  static DataFile<Record> Opened(FileNo number) {
    DataFile<Record> file{number};
    Books::Require(file.Open());
    return file;
  }
  Texts Column(size_t index) const {
    Texts cells;
    for (const auto& row : user.Rows()) cells.push_back(row.at(index));
    return cells;
  }
  std::string Highlighted() const { return Column(0).at(user.CurrentRow()); }

  void AddDocument(FileNo file, DocClass docClass, std::string_view number) {
    books.Add(file, TagDocHdr{.key = {docClass, Text<11>(number)}});
  }
  void AddInvoicesOfA() {
    AddReceivable({.code = "A", .invoice = "1", .amount = 100});
    AddReceivable({.code = "A", .invoice = "1", .amount = 30, .type = kPayment});
    AddReceivable({.code = "A", .invoice = "ADVANCE", .amount = 7, .type = kPayment});
    AddReceivable({.code = "A", .invoice = "ADVANCE", .amount = 8, .type = kPayment});
    AddReceivable({.code = "A", .invoice = "Z", .amount = 50, .date = kTestToday});
    AddReceivable({.code = "A",
                   .invoice = "Z",
                   .amount = 5,
                   .type = kDebitMemo,
                   .status = OpenInvoiceStatus::kFromLedgerEntry});
    AddReceivable({.code = "AB", .invoice = "Z", .amount = 999});
  }

  template <class Record, class Lookup>
  void ExpectPicks(Lookup lookup, FileNo number) {
    books.Add(number, Record{});
    auto file = Opened<Record>(number);
    user.Start([&] { EXPECT_TRUE(lookup("", file)); });
    user.Press(Key::kEnter);
    EXPECT_TRUE(user.Finished());
  }
};

TEST_F(TransactionLookupTest, ThePlainListsFindTheirColumnsAndGiveTheRowChosen) {
  ExpectPicks<TagGLTranHdr>(LookupLedgerTransaction, FileNo::kGLTranHeaders);
  ExpectPicks<TagGLRecurringHdr>(LookupRecurringLedger, FileNo::kRecurringGLHeaders);
  ExpectPicks<TagARAPTranHdr>(LookupRecPayTransaction, FileNo::kReceivablesTranHeaders);
  ExpectPicks<TagCashTranHdr>(LookupRecurringCash, FileNo::kRecurringPaymentHeaders);
  ExpectPicks<TagAsmTranHdr>(LookupAssemblyHistory, FileNo::kAssemblyTranHeaders);
  ExpectPicks<TagDocLine>(LookupInvoiceLine, FileNo::kPurchasingLines);
  ExpectPicks<TagProdTran>(LookupProductTransaction, FileNo::kProductActivity);
  ExpectPicks<TagDocHdr>([](auto, auto& file) { return LookupInvoiceHeader(file); },
                         FileNo::kBillingHeaders);
}

TEST_F(TransactionLookupTest, CashIsListedByTypeAndItsFileStaysWhereItWas) {
  books.Add(FileNo::kCashTranHeaders,
            TagCashTranHdr{.number = Text<6>("00003"), .type = CashType::kReceipt});
  books.Add(FileNo::kCashTranHeaders,
            TagCashTranHdr{.number = Text<6>("00012"), .type = CashType::kPayment});
  auto file = Opened<TagCashTranHdr>(FileNo::kCashTranHeaders);
  ASSERT_TRUE(file.First());
  user.Start([&] { LookupCashTransaction("12", std::nullopt, file); });
  EXPECT_EQ(Highlighted(), "00012");
  user.Press(Key::kEnter);
  EXPECT_EQ(file.Next()->number, "00012");

  user.Start([&] { LookupCashTransaction("", CashType::kPayment, file); });
  user.Press(Key::kShiftF9);
  EXPECT_EQ(Column(0), Texts{"00012"});
  user.Press(Key::kEsc);
}

// A typed number is zero-filled as the numbers are stored, so 7 finds 0000000007 where the text
// "7" would sort after 0000000012.
TEST_F(TransactionLookupTest, TheHistoryListsFindTheNumberTyped) {
  for (int number = 1; number <= 12; ++number) {
    const std::string digits = std::to_string(number);
    TagProdTran adjustment{.number = Text<11>(ZqFxStrZeroFill(digits, 10))};
    adjustment.source = ProdTranSource::kAdjustment;
    books.Add(FileNo::kProductActivity, adjustment);
    TagAsmTranHdr assembly;
    assembly.number = ZqFxStrZeroFill(digits, 5);
    books.Add(FileNo::kAssemblyTranHeaders, assembly);
  }
  auto history = Opened<TagProdTran>(FileNo::kProductActivity);
  auto assemblies = Opened<TagAsmTranHdr>(FileNo::kAssemblyTranHeaders);
  const std::function<void(std::string_view)> lists[] = {
      [&](std::string_view typed) { LookupProdTranHistory(typed, history, false); },
      [&](std::string_view typed) {
        LookupAdjustmentLine(typed, history, AdjustmentColumns::kTransaction);
      },
      [&](std::string_view typed) { LookupAssemblyHistory(typed, assemblies); },
  };
  for (size_t list = 0; list < std::size(lists); ++list) {
    SCOPED_TRACE(list);
    const bool assembly = list == 2;
    for (const std::string_view typed : {"7", "9", "12"}) {
      user.Start([&] { lists[list](typed); });
      EXPECT_EQ(Highlighted(), ZqFxStrZeroFill(typed, assembly ? 5 : 10));
      user.Press(Key::kEsc);
    }
  }
}

TEST_F(TransactionLookupTest, DocumentsAreListedByKindAndAReceiptMayComeFromTheOrders) {
  for (const auto number : {"0000000099", "0000000123", "0000000500"}) {
    AddDocument(FileNo::kPurchasingHeaders, DocClass::kInvoice, number);
  }
  AddDocument(FileNo::kPurchasingHeaders, DocClass::kReturn, "0000000001");
  AddDocument(FileNo::kPurchaseOrderHeaders, DocClass::kOrder, "0000000777");
  auto file = Opened<TagDocHdr>(FileNo::kPurchasingHeaders);
  std::optional<ChosenDocument> chosen;
  const auto look = [&] { chosen = LookupInvoice("123", file, TransKind::kMerchandiseReceived); };

  user.Start(look);
  user.Answer(Msg::kAskReceiptsOrOrders, "Received");
  EXPECT_EQ(Highlighted(), "0000000123");
  user.Press(Key::kEnd);
  user.Press(Key::kEnter);
  EXPECT_EQ(chosen->header.key.number, "0000000500");
  EXPECT_FALSE(chosen->fromOrders);

  user.Start(look);
  user.Answer(Msg::kAskReceiptsOrOrders, "Purchase Orders");
  user.Choose("0000000777");
  EXPECT_TRUE(chosen->fromOrders);
}

TEST_F(TransactionLookupTest, ChecksAreThoseOutstandingOfOneBankAccount) {
  Texts banks;
  auto accounts = Opened<TagAccount>(FileNo::kAccounts);
  user.Start([&] { LookupBankAccount("", accounts); });
  banks = Column(0);
  user.Press(Key::kEsc);
  ASSERT_GE(banks.size(), 2);
  const auto add = [&](std::string_view bank, std::string_view number, CheckKindCode kind) {
    books.Add(FileNo::kCheckRegister, TagCheckRegister{.bankAccount = Text<11>(bank),
                                                       .checkNumber = Text<9>(number),
                                                       .status = CheckStatus::kOutstanding,
                                                       .kindCode = kind});
  };
  add("0", "00000001", CheckKindCode::kCheck);
  add(banks[0], "00000002", CheckKindCode::kDeposit);
  add(banks[1], "00000003", CheckKindCode::kCheck);
  add(banks[1], "00000004", CheckKindCode::kCheck);
  auto file = Opened<TagCheckRegister>(FileNo::kCheckRegister);

  user.Start([&] { LookupCheck("0", "", file, [&](auto&) { Books::Require(file.Delete()); }); });
  user.Press(Key::kF5);
  user.Choose(banks[0]);
  user.Dismiss(Msg::kNoChecksForAccount);
  EXPECT_EQ(Column(0), Texts{"00000001"});
  user.Press(Key::kF5);
  user.Choose(banks[1]);
  user.Choose("00000003");
  EXPECT_EQ(Column(0), Texts{"00000004"});
  user.Press(Key::kEsc);
}

TEST_F(TransactionLookupTest, StepsByInvoiceInBothDirectionsWithEachAdvanceOnItsOwn) {
  AddInvoicesOfA();
  constexpr FileNo kFile = FileNo::kReceivablesOpenInvoices;
  auto lines = Opened<TagOpenInvoice>(kFile);
  const auto amounts = [&](Operation step, Operation onward) {
    std::vector<double> all;
    Position position = Position::kNone;
    for (; const auto row = OpenInvStepRecord(step, kFile, lines, kTestToday, "A", position);
         step = onward) {
      all.push_back(row->amount);
    }
    EXPECT_EQ(lines.position(), position);
    return all;
  };
  EXPECT_EQ(amounts(Operation::kGetFirst, Operation::kGetNext),
            (std::vector<double>{70, -7, -8, 55}));
  EXPECT_EQ(amounts(Operation::kGetLast, Operation::kGetPrevious),
            (std::vector<double>{55, -8, -7, 70}));
}

TEST_F(TransactionLookupTest, TheCustomerListLeadsToTheInquiryAndItsOpenInvoices) {
  AddCustomer({.code = "A", .name = "Alder Hardware", .balance = 105, .creditLimit = 1000});
  AddInvoicesOfA();
  auto customers = Opened<TagCustVend>(FileNo::kCustomers);
  user.Start([&] { EXPECT_TRUE(LookupCustomer("", customers)); });
  user.Press(Key::kF3);
  EXPECT_FALSE(user.CanChange("Code"));
  EXPECT_EQ(user.Read("Online balance"), "110.00");
  EXPECT_EQ(user.Read("Past due balance"), "70.00");
  EXPECT_EQ(user.Read("Credit available"), "890.00");
  EXPECT_EQ(user.Read("Amount"), "50.00");

  user.Press(Key::kF7);
  EXPECT_EQ(user.Rows().size(), 6);
  user.Press(Key::kF9);
  EXPECT_EQ(Column(2), (Texts{"70.00", "-7.00", "-8.00", "55.00"}));
  user.Type("z");
  EXPECT_EQ(Highlighted(), "Z");
  user.Press(Key::kEsc);
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.Finished());
}

TEST_F(TransactionLookupTest, AnInquiryWithoutACodeTakesOneAfterAnother) {
  AddCustomer({.code = "A", .name = "Alder Hardware"});
  auto customers = Opened<TagCustVend>(FileNo::kCustomers);
  user.Start([&] { CustomerInquiryView("", customers); });
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kCustomerIsBlank);
  user.Enter("Code", "A");
  EXPECT_EQ(user.Read("Name"), "Alder Hardware");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Name"), "");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

}  // namespace
