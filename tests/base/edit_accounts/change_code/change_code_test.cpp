#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/include/change_code.h"
#include "base/include/parties.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/document_line.h"
#include "base/include/records/master_item.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/product.h"
#include "base/include/records/sales_analysis.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/substitute_product.h"
#include "base/include/records/user_defined_data.h"
#include "base/include/records/vendor_1099.h"
#include "messages/change_code.h"
#include "messages/file_errors.h"
#include "messages/inventory.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/company_test.h"

namespace {

// A customer and a vendor of one code, each with records in the files that they share and in
// their own.
class ChangeCodeTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    const auto interface = books.Settings<TagInterface>();
    for (const FileNo master : {FileNo::kCustomers, FileNo::kVendors}) {
      TagCustVend party = CustVendReadDefaults(
          master == FileNo::kCustomers ? PartyKind::kCustomer : PartyKind::kVendor, interface);
      party.code = "ACME";
      party.taxCode = "NONE";
      party.termsCode = "2-10";
      party.address.name = master == FileNo::kCustomers ? "Acme Stores" : "Acme Supply";
      books.Add(master, party);
    }
    for (const FileNo file : {FileNo::kCustomerAddresses, FileNo::kVendorAddresses}) {
      for (const char* ship : {"TRUCK", "MAIL", "AIR"}) {
        TagAltAddress address;
        address.owner = "ACME";
        address.shipVia = ship;
        books.Add(file, address);
      }
    }
    for (const FileNo file : {FileNo::kReceivablesOpenInvoices, FileNo::kPayablesOpenInvoices}) {
      TagOpenInvoice item;
      item.code = "acme";  // as a walk meets it: any case will do
      item.invoice = "1001";
      books.Add(file, item);
    }
    for (const FileNo file : {FileNo::kCustomerHistorySummary, FileNo::kVendorHistorySummary}) {
      TagHistSummary history;
      history.code = "ACME";
      books.Add(file, history);
    }
    TagVendor1099 paid;
    paid.vendor = "ACME";
    paid.year = 2026;
    paid.amount = 900;
    books.Add(FileNo::kVendor1099Payments, paid);

    AddPayment("00001", PayeeKind::kCustomer, CashApplication::kReceivables);
    AddPayment("00002", PayeeKind::kVendor, CashApplication::kPayables);
    TagCheckRegister orphan;  // its header is gone; its application tells
    orphan.payeeCode = "ACME";
    orphan.transactionNumber = "00009";
    orphan.application = CashApplication::kPayables;
    books.Add(FileNo::kCheckRegister, orphan);

    for (const SerialSource source : {SerialSource::kBilling, SerialSource::kPurchasing}) {
      TagSerialDetail serial;
      serial.item = "WIDGET";
      serial.serial = source == SerialSource::kBilling ? "S1" : "S2";
      serial.source = source;
      serial.party = "ACME";
      books.Add(FileNo::kSerialTranLines, serial);
    }
  }

  void AddPayment(std::string_view number, PayeeKind kind, CashApplication application) {
    TagCashTranHdr header;
    header.number = number;
    header.payeeCode = "ACME";
    header.payeeKind = kind;
    header.application = application;
    books.Add(FileNo::kCashTranHeaders, header);
    TagCashTranLine line;
    line.number = number;
    line.payeeCode = "ACME";
    books.Add(FileNo::kCashTranLines, line);
    TagCheckRegister entry;
    entry.transactionNumber = number;
    entry.payeeCode = "ACME";
    entry.application = application;
    books.Add(FileNo::kCheckRegister, entry);
  }

  // The codes that the records of a file hold, by a member.
  template <class Record, class Member>
  std::multiset<std::string> Codes(FileNo file, Member Record::*member) {
    std::multiset<std::string> codes;
    for (const Record& record : books.All<Record>(file)) codes.insert((record.*member).str());
    return codes;
  }

  void ExpectOnlyTheCustomersMoved(std::string_view code) {
    using Set = std::multiset<std::string>;
    const std::string c(code);
    EXPECT_TRUE(books.Find<TagCustVend>(FileNo::kCustomers, code));
    EXPECT_FALSE(books.Find<TagCustVend>(FileNo::kCustomers, "ACME"));
    EXPECT_EQ(books.Get<TagCustVend>(FileNo::kVendors, "ACME").address.name, "Acme Supply");
    EXPECT_EQ(Codes(FileNo::kCustomerAddresses, &TagAltAddress::owner), (Set{c, c, c}));
    EXPECT_EQ(Codes(FileNo::kVendorAddresses, &TagAltAddress::owner),
              (Set{"ACME", "ACME", "ACME"}));
    EXPECT_EQ(Codes(FileNo::kReceivablesOpenInvoices, &TagOpenInvoice::code), Set{c});
    EXPECT_EQ(Codes(FileNo::kPayablesOpenInvoices, &TagOpenInvoice::code), Set{"acme"});
    EXPECT_EQ(Codes(FileNo::kCustomerHistorySummary, &TagHistSummary::code), Set{c});
    EXPECT_EQ(Codes(FileNo::kVendorHistorySummary, &TagHistSummary::code), Set{"ACME"});
    EXPECT_EQ(Codes(FileNo::kVendor1099Payments, &TagVendor1099::vendor), Set{"ACME"});
    EXPECT_EQ(Codes(FileNo::kCashTranHeaders, &TagCashTranHdr::payeeCode), (Set{c, "ACME"}));
    EXPECT_EQ(Codes(FileNo::kCashTranLines, &TagCashTranLine::payeeCode), (Set{c, "ACME"}));
    EXPECT_EQ(Codes(FileNo::kCheckRegister, &TagCheckRegister::payeeCode),
              (Set{c, "ACME", "ACME"}));
    EXPECT_EQ(Codes(FileNo::kSerialTranLines, &TagSerialDetail::party), (Set{c, "ACME"}));
  }

  // The customer's records that hold the code, in the files where the setting-up put them.
  int CustomerRecordsUnder(std::string_view code) {
    const std::string c(code);
    return static_cast<int>(
        books.Find<TagCustVend>(FileNo::kCustomers, code).has_value() +
        Codes(FileNo::kCustomerAddresses, &TagAltAddress::owner).count(c) +
        Codes(FileNo::kReceivablesOpenInvoices, &TagOpenInvoice::code).count(c) +
        Codes(FileNo::kCustomerHistorySummary, &TagHistSummary::code).count(c) +
        Codes(FileNo::kCashTranHeaders, &TagCashTranHdr::payeeCode).count(c) +
        Codes(FileNo::kCashTranLines, &TagCashTranLine::payeeCode).count(c) +
        Codes(FileNo::kCheckRegister, &TagCheckRegister::payeeCode).count(c) +
        Codes(FileNo::kSerialTranLines, &TagSerialDetail::party).count(c));
  }

  void ExpectNothingMoved() {
    using Set = std::multiset<std::string>;
    EXPECT_TRUE(books.Find<TagCustVend>(FileNo::kCustomers, "ACME"));
    EXPECT_EQ(Codes(FileNo::kCustomerAddresses, &TagAltAddress::owner),
              (Set{"ACME", "ACME", "ACME"}));
    EXPECT_EQ(Codes(FileNo::kReceivablesOpenInvoices, &TagOpenInvoice::code), Set{"acme"});
    EXPECT_EQ(Codes(FileNo::kCashTranHeaders, &TagCashTranHdr::payeeCode), (Set{"ACME", "ACME"}));
  }
};

TEST_F(ChangeCodeTest, EveryRecordOfTheCustomerMovesAndNoneOfTheVendors) {
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kCustomers, "ACME", "ACME2"}));
  ExpectOnlyTheCustomersMoved("ACME2");
}

// A note that the old code named, and whose name the record never stored, stays its note.
TEST_F(ChangeCodeTest, ANoteNamedOnlyByTheOldCodeGoesWithTheRecord) {
  Books::Require(WriteWholeFile(folder + "/ACME.CST", "Call before noon"));
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kCustomers, "ACME", "ZENITH"}));
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kCustomers, "ZENITH").noteFile, "ACME.CST");
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kVendors, "ACME").noteFile, "");
}

TEST_F(ChangeCodeTest, TheVendorsChangeLeavesTheCustomersRecords) {
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kVendors, "ACME", "ZENITH"}));
  using Set = std::multiset<std::string>;
  EXPECT_EQ(Codes(FileNo::kVendorAddresses, &TagAltAddress::owner),
            (Set{"ZENITH", "ZENITH", "ZENITH"}));
  EXPECT_EQ(Codes(FileNo::kVendor1099Payments, &TagVendor1099::vendor), Set{"ZENITH"});
  EXPECT_EQ(Codes(FileNo::kCheckRegister, &TagCheckRegister::payeeCode),
            (Set{"ACME", "ZENITH", "ZENITH"}));
  EXPECT_EQ(Codes(FileNo::kSerialTranLines, &TagSerialDetail::party), (Set{"ACME", "ZENITH"}));
  EXPECT_EQ(books.Get<TagCustVend>(FileNo::kCustomers, "ACME").address.name, "Acme Stores");
}

TEST_F(ChangeCodeTest, AFailurePartWayLeavesEverythingUnderTheOldCode) {
  for (const char* code : {"ACME", "NEW"}) {
    TagUDFCustVend fields;
    fields.code = code;
    books.Add(FileNo::kCustomerUserFields, fields);
  }
  const Outcome changed = ChangeCodeEverywhere({FileNo::kCustomers, "ACME", "NEW"});
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error().status, Status::kDuplicateKey);
  ExpectNothingMoved();
}

TEST_F(ChangeCodeTest, TheScreenRefusesACodeInUseAndChangesFromTheCustomerScreen) {
  TagCustVend other = books.Get<TagCustVend>(FileNo::kCustomers, "ACME");
  other.code = "TAKEN";
  books.Add(FileNo::kCustomers, other);

  user.Pick("Edit", "Customers");
  user.Enter("Code:", "ACME");
  user.Press(Key::kShiftF6);
  EXPECT_EQ(user.Read("Current code"), "ACME");
  EXPECT_EQ(user.Read("Description"), "Acme Stores");
  user.Enter("New code:", "TAKEN");
  user.Dismiss(Msg::kPartyCodeInUse);
  user.Enter("New code:", "ACME2");
  user.Answer(Msg::kAskChangeCode, "Cancel");
  ExpectNothingMoved();
  user.Press(Key::kF10);
  user.Answer(Msg::kAskChangeCode, "Change");
  user.Dismiss(Msg::kCodeChanged);
  ExpectOnlyTheCustomersMoved("ACME2");
}

TEST_F(ChangeCodeTest, ProductsAndServicesShareOneCodeSpace) {
  TagProduct product;
  product.code = "WIDGET";
  product.alternativeProducts[0] = "WIDGET";
  books.Add(FileNo::kProducts, product);
  TagService service;
  service.code = "REPAIR";
  books.Add(FileNo::kServices, service);

  user.Start([] { SearchReplaceCode(FileNo::kProducts, "WIDGET"); });
  user.Enter("New code:", "REPAIR");
  user.Dismiss(Msg::kItemCodeInUse);
  user.Enter("New code:", "GADGET");
  user.Answer(Msg::kAskChangeCode, "Change");
  user.Dismiss(Msg::kCodeChanged);

  const auto moved = books.Get<TagProduct>(FileNo::kProducts, "GADGET");
  EXPECT_EQ(moved.alternativeProducts[0], "GADGET");
  using Set = std::multiset<std::string>;
  EXPECT_EQ(Codes(FileNo::kSerialTranLines, &TagSerialDetail::item), (Set{"GADGET", "GADGET"}));
}

// A product may be coded as a line letter; the description and hidden-text lines that hold the
// letter are not its lines, nor is a service's line its.
TEST_F(ChangeCodeTest, ALineLetterCodeMovesOnlyTheLinesOfItsKind) {
  TagProduct desk;
  desk.code = "D";
  books.Add(FileNo::kProducts, desk);
  TagService help;
  help.code = "H";
  books.Add(FileNo::kServices, help);
  using enum DocLineKind;
  const std::pair<DocLineKind, const char*> kLines[] = {
      {kProduct, "D"}, {kDescription, "D"}, {kHiddenText, "H"}, {kService, "H"}, {kEmpty, "D"}};
  int16_t number = 0;
  for (const auto& [kind, item] : kLines) {
    ++number;
    TagDocLine line{.key = {.docClass = DocClass::kInvoice, .number = Text<11>("1")},
                    .line = number,
                    .kind = kind};
    line.item = item;
    for (const FileNo file : {FileNo::kBillingLines, FileNo::kPurchasingLines}) {
      if (file == FileNo::kPurchasingLines && kind == kService) continue;
      books.Add(file, line);
    }
    TagSalesAnalysisLine sold{.line = number, .kind = kind};
    sold.item = item;
    books.Add(FileNo::kSalesAnalysis, sold);
  }
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kProducts, "D", "DESK"}));
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kServices, "H", "HELP"}));

  using Set = std::multiset<std::string>;
  EXPECT_EQ(Codes(FileNo::kBillingLines, &TagDocLine::item),
            (Set{"DESK", "D", "H", "HELP", "DESK"}));
  EXPECT_EQ(Codes(FileNo::kPurchasingLines, &TagDocLine::item), (Set{"DESK", "D", "H", "DESK"}));
  EXPECT_EQ(Codes(FileNo::kSalesAnalysis, &TagSalesAnalysisLine::item),
            (Set{"DESK", "D", "H", "HELP", "DESK"}));
}

TEST_F(ChangeCodeTest, MasterItemsFollowTheirVendorsAndTheirAlternativeProducts) {
  TagProduct widget;
  widget.code = "WIDGET";
  books.Add(FileNo::kProducts, widget);
  TagMasterItem shirt;
  shirt.code = "SHIRT";
  shirt.vendor = "ACME";
  shirt.alternativeVendors[1] = "acme";
  shirt.alternativeProducts[0] = "WIDGET";
  books.Add(FileNo::kMasterItems, shirt);

  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kCustomers, "ACME", "ACME2"}));
  EXPECT_EQ(books.Get<TagMasterItem>(FileNo::kMasterItems, "SHIRT").vendor, "ACME");
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kVendors, "ACME", "ZENITH"}));
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kProducts, "WIDGET", "GADGET"}));
  const auto moved = books.Get<TagMasterItem>(FileNo::kMasterItems, "SHIRT");
  EXPECT_EQ(moved.vendor, "ZENITH");
  EXPECT_EQ(moved.alternativeVendors[1], "ZENITH");
  EXPECT_EQ(moved.alternativeProducts[0], "GADGET");
}

// The substitutes are filed under their product's code, which must match exactly; the code of a
// substitute is walked, in any case.
TEST_F(ChangeCodeTest, ASubstituteListMovesOnlyUnderTheExactCode) {
  for (const char* code : {"MUG", "CUP"}) {
    TagProduct product;
    product.code = code;
    books.Add(FileNo::kProducts, product);
  }
  const std::pair<const char*, const char*> kSubstitutes[] = {
      {"MUG", "CUP"}, {"mug", "CUP"}, {"CUP", "mug"}};
  int16_t sequence = 0;
  for (const auto& [product, substitute] : kSubstitutes) {
    books.Add(FileNo::kSubstitutes, TagAltProduct{.product = Text<15>(product),
                                                  .sequence = sequence++,
                                                  .substitute = Text<15>(substitute)});
  }
  ASSERT_TRUE(ChangeCodeEverywhere({FileNo::kProducts, "MUG", "BEAKER"}));

  using Set = std::multiset<std::string>;
  EXPECT_EQ(Codes(FileNo::kSubstitutes, &TagAltProduct::product), (Set{"BEAKER", "mug", "CUP"}));
  EXPECT_EQ(Codes(FileNo::kSubstitutes, &TagAltProduct::substitute), (Set{"CUP", "CUP", "BEAKER"}));
}

// A station that changes the code is killed at ever later moments, until one run gets through.
TEST_F(ChangeCodeTest, AKilledChangeLeavesEveryRecordUnderOneCode) {
  constexpr int kCustomerRecords = 10;
  const int before = CustomerRecordsUnder("ACME");  // the vendor's records in shared files too
  ASSERT_TRUE(ZqFxCommit());
  int killed = 0;
  for (int microseconds = 200; CustomerRecordsUnder("ACME2") == 0;
       microseconds += microseconds / 3) {
    for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
    const pid_t station = fork();
    if (station == 0) {
      ualarm(std::min(microseconds, 999'999), 0);
      if (!ChangeCodeEverywhere({FileNo::kCustomers, "ACME", "ACME2"}) || !RecMgrCommit().outcome) {
        _exit(1);
      }
      pause();
    }
    int end = 0;
    waitpid(station, &end, 0);
    ASSERT_TRUE(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM);
    const int moved = CustomerRecordsUnder("ACME2");
    ASSERT_TRUE(moved == 0 || moved == kCustomerRecords) << moved << " after " << microseconds;
    if (moved == 0) {
      ASSERT_EQ(CustomerRecordsUnder("ACME"), before);
      ++killed;
    }
  }
  EXPECT_GT(killed, 0);
  ExpectOnlyTheCustomersMoved("ACME2");
}

}  // namespace
