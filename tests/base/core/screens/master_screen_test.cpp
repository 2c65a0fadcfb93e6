#include "base/include/master_screen.h"

#include "base/include/account_screens.h"
#include "base/include/code_screens.h"
#include "base/include/party_screens.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/message_code.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/terms.h"
#include "base/include/records/warehouse.h"
#include "base/include/records/weight_unit.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "tests/support/company_test.h"

namespace {

// A screen that a lookup list opens to edit one of its records.
struct CallerCase {
  std::string_view name;
  FileNo file;
  MessageId askDelete;
  std::function<void(Books&, std::string_view code)> store;  // puts the record on file
  std::function<EditResult(std::string_view code)> edit;     // opens the screen on it
  EditResult reported = EditResult::kDeleted;
};

void PrintTo(const CallerCase& screen, std::ostream* out) { *out << screen.name; }

constexpr std::string_view kCode = "12";  // the same in upper and lower case

template <class Record>
CallerCase OnStoredRecord(std::string_view name, FileNo file, MessageId askDelete,
                          EditScreen<Record> screen, EditResult reported = EditResult::kDeleted) {
  const auto with = [](std::string_view code) {
    Record record{};
    record.code = code;
    return record;
  };
  return {.name = name,
          .file = file,
          .askDelete = askDelete,
          .store = [=](Books& books, std::string_view code) { books.Add(file, with(code)); },
          .edit =
              [=](std::string_view code) {
                EditCaller<Record> caller{EditAction::kEdit, with(code)};
                return screen(caller);
              },
          .reported = reported};
}

class CallersRecordTest : public CompanyTest, public testing::WithParamInterface<CallerCase> {};

std::string NameOf(const testing::TestParamInfo<CallerCase>& screen) {
  return std::string(screen.param.name);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CallersRecordTest,
    testing::Values(
        OnStoredRecord<TagCustVend>("Customer", FileNo::kCustomers, Msg::kAskDeleteCustomer,
                                    EditCustomer),
        OnStoredRecord<TagCustVend>("Vendor", FileNo::kVendors, Msg::kAskDeleteVendor, EditVendor),
        OnStoredRecord<TagBillCode>("BillingCode", FileNo::kBillingCodes, Msg::kAskDeleteCode,
                                    EditBillCode),
        OnStoredRecord<TagBillCode>("PurchasingCode", FileNo::kPurchasingCodes, Msg::kAskDeleteCode,
                                    EditPOCode),
        OnStoredRecord<TagMessageCode>("MessageCode", FileNo::kMessageCodes,
                                       Msg::kAskDeleteMessageCode, EditMsgCode),
        // Its list reads the codes again after whatever the screen did.
        OnStoredRecord<TagJournalCode>("JournalCode", FileNo::kJournals, Msg::kAskDeleteJournalCode,
                                       EditJournalCodes, EditResult::kSaved),
        OnStoredRecord<TagSalesperson>("Salesperson", FileNo::kSalespeople, Msg::kAskDeleteRecord,
                                       EditSalesPerson),
        OnStoredRecord<TagShippingMethod>("ShippingMethod", FileNo::kShippingMethods,
                                          Msg::kAskDeleteShippingMethod, EditShipVia),
        OnStoredRecord<TagTerms>("Terms", FileNo::kTerms, Msg::kAskDeleteTerms, EditTermsCode),
        OnStoredRecord<TagWarehouse>("Warehouse", FileNo::kWarehouses, Msg::kAskDeleteWarehouse,
                                     EditWarehouses),
        OnStoredRecord<TagWeightUnit>("WeightUnit", FileNo::kWeightUnits, Msg::kAskDeleteWeightUnit,
                                      EditWUCode)),
    NameOf);

// Only leaving the code offers the record for deleting, as it does from the menu.
TEST_P(CallersRecordTest, IsOfferedForDeletingOnceItsCodeIsLeft) {
  const CallerCase& screen = GetParam();
  const int before = books.Count(screen.file);
  screen.store(books, kCode);
  EditResult result = EditResult::kNone;
  user.Start([&] { result = screen.edit(kCode); });
  EXPECT_FALSE(user.CanPress(Key::kF6));

  user.Press(Key::kEnter);
  ASSERT_TRUE(user.CanPress(Key::kF6));
  user.Press(Key::kF6);
  user.Answer(screen.askDelete, "Yes");
  user.Press(Key::kEsc);  // on the blank record that follows, without a question

  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(result, screen.reported);
  EXPECT_EQ(books.Count(screen.file), before);
}

// Earlier versions stored some codes in lower case, which the code field types in capitals: the
// code opens the record that it names, whatever its case.
TEST_P(CallersRecordTest, ACodeOfAnotherCaseOpensTheRecordItNames) {
  const CallerCase& screen = GetParam();
  const int before = books.Count(screen.file);
  for (const std::string_view stored : {"xq", "xQ"}) {
    SCOPED_TRACE(stored);
    screen.store(books, stored);
    user.Start([&] { screen.edit("XQ"); });
    user.Press(Key::kEnter);
    ASSERT_TRUE(user.CanPress(Key::kF6)) << user.Screen();
    user.Press(Key::kF6);
    user.Answer(screen.askDelete, "Yes");
    user.Press(Key::kEsc);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(books.Count(screen.file), before);
  }
}

using BuiltInUnitTest = CompanyTest;

TEST_F(BuiltInUnitTest, IsNeverOfferedForDeletingToACaller) {
  EditCaller<TagWeightUnit> caller{EditAction::kEdit,
                                   books.Get<TagWeightUnit>(FileNo::kWeightUnits, "gm")};
  user.Start([&] { EditWUCode(caller); });
  user.Press(Key::kEnter);
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

}  // namespace
