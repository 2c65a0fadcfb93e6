#include "base/include/code_screens.h"
#include "base/include/records/shipping_method.h"
#include "messages/codes.h"
#include "tests/support/company_test.h"

namespace {

class ShippingMethodScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    TagShippingMethod air;
    air.code = "AIR";
    books.Add(kFile, air);
  }

  void OpenScreen() { user.Pick("Edit", "Tables", "Shipping Methods"); }
  TagShippingMethod Stored(std::string_view code) {
    return books.Get<TagShippingMethod>(kFile, code);
  }

  static constexpr FileNo kFile = FileNo::kShippingMethods;
};

TEST_F(ShippingMethodScreenTest, ANewMethodIsSavedAndTheFormStartsOver) {
  OpenScreen();
  user.Press(Key::kF10);
  user.Dismiss(Msg::kShippingMethodIsBlank);
  user.Enter("Code:", "rail");
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Fill("Description:", "Overland rail");
  user.Press(Key::kF10);

  EXPECT_EQ(Stored("RAIL").description, "Overland rail");
  EXPECT_EQ(Stored("RAIL").phone, "(   )    -    ");
  EXPECT_EQ(user.Read("Code:"), "");
}

TEST_F(ShippingMethodScreenTest, PassingTheCodeAgainKeepsWhatWasTyped) {
  OpenScreen();
  user.Enter("Code:", "AIR");
  user.Enter("Telephone:", "5551234567");
  user.Click("OK");

  EXPECT_EQ(Stored("AIR").phone, "(555) 123-4567");
}

TEST_F(ShippingMethodScreenTest, OnlyYesDeletes) {
  OpenScreen();
  user.Enter("Code:", "AIR");
  user.Press(Key::kF6);
  user.Cancel(Msg::kAskDeleteShippingMethod);
  EXPECT_EQ(books.Count(kFile), 1);

  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteShippingMethod, "Yes");
  EXPECT_EQ(books.Count(kFile), 0);
}

TEST_F(ShippingMethodScreenTest, AnotherStationsChangeIsShownAndNotOverwritten) {
  OpenScreen();
  user.Enter("Code:", "AIR");
  books.Change<TagShippingMethod>(kFile, "AIR",
                                  [](auto& method) { method.description = "Theirs"; });
  user.Fill("Description:", "Mine");
  user.Press(Key::kF10);
  user.Dismiss("Error #  80");

  EXPECT_EQ(user.Read("Description:"), "Theirs");
  EXPECT_EQ(Stored("AIR").description, "Theirs");
}

TEST_F(ShippingMethodScreenTest, ACallerGetsTheRecordItAskedToAdd) {
  EditCaller<TagShippingMethod> caller;
  caller.record.code = "SEA";
  EditResult result = EditResult::kNone;
  user.Start([&] { result = EditShipVia(caller); });
  user.Fill("Description:", "Sea freight");
  user.Press(Key::kF10);

  EXPECT_EQ(result, EditResult::kSaved);
  EXPECT_EQ(caller.record.description, "Sea freight");
  EXPECT_EQ(Stored("SEA").description, "Sea freight");
}

// Opened for a caller, only the code check offers F6; a pick leaves it as it was.
TEST_F(ShippingMethodScreenTest, APickedMethodCanBeDeletedOnlyFromTheMenu) {
  user.Start([] { EditShipVia(); });
  user.Press(Key::kF5);
  user.Choose("AIR");
  EXPECT_TRUE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  user.Answer("Yes");

  EditCaller<TagShippingMethod> caller;
  caller.action = EditAction::kAdd;
  user.Start([&] { EditShipVia(caller); });
  user.Press(Key::kF5);
  user.Choose("AIR");
  EXPECT_EQ(user.Read("Code:"), "AIR");
  EXPECT_FALSE(user.CanPress(Key::kF6));
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

}  // namespace
