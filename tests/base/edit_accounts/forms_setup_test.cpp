#include "base/include/forms_setup.h"

#include "base/include/labels.h"
#include "base/include/records/trans_info.h"
#include "base/include/settings.h"
#include "messages/company_settings.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"

namespace {

using enum TransKind;

class FormsSetupTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    books.ChangeSettings<TagTransInfo>([](TagTransInfo& info) {
      info.lastNumber[kInvoice] = 1050;
      info.lastNumber[kPurchaseOrder] = 310;
      info.forms[kInvoice].assignOwnNumber = false;
    });
  }
  void StartSetup() { user.Start(EditFormSetup); }
};

TEST_F(FormsSetupTest, LoweringANumberIsAskedAndCancelKeepsIt) {
  StartSetup();
  user.Fill("Form", "Invoices");
  EXPECT_EQ(user.Read("Last used number"), "1050");
  user.Fill("Last used number", "1000");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskLowerLastNumber, "Cancel");
  EXPECT_EQ(*books.Settings<TagTransInfo>().lastNumber[kInvoice], 1050);

  user.Press(Key::kF10);
  user.Answer(Msg::kAskLowerLastNumber, "Continue");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(*books.Settings<TagTransInfo>().lastNumber[kInvoice], 1000);
}

TEST_F(FormsSetupTest, FormsNumberedTogetherShareTheirNumbersAndFlags) {
  StartSetup();
  user.Fill("Last used number", "500");
  user.Fill("Form", "Invoices");
  user.Fill("Assign own number", "Yes");
  user.Fill("Default print mode", "Condensed");
  // What was typed for invoices stays when another form is chosen.
  user.Fill("Form", "Billing Packing List");
  EXPECT_EQ(user.Read("Assign own number"), "Yes");
  EXPECT_FALSE(user.CanChange("Last used number"));
  user.Fill("Number of detail lines per item", "2");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  user.Answer("Yes");

  const auto info = books.Settings<TagTransInfo>();
  EXPECT_EQ(*info.lastNumber[kPurchaseOrder], 500);
  EXPECT_EQ(*info.lastNumber[kMerchandiseReceived], 500);
  EXPECT_TRUE(info.forms[kInvoice].assignOwnNumber);
  EXPECT_TRUE(info.forms[kPackingList].assignOwnNumber);
  EXPECT_TRUE(info.forms[kRecurringInvoice].assignOwnNumber);
  EXPECT_EQ(info.forms[kInvoice].printMode, FormPrintMode::kCondensed);
  EXPECT_EQ(*info.forms[kPackingList].detailLinesPerItem, 2);
}

TEST_F(FormsSetupTest, ALabelStockNeedsLabelsButMayHaveNoPitch) {
  SettingsFile general;
  ASSERT_TRUE(general.Open());
  TagLabelDefaults defaults;
  ASSERT_EQ(LabelDefaultsRead(general, defaults), Status::kOk);
  TagLabelStock read = defaults.stocks[LabelKind::kCustVend];
  bool saved = false;
  user.Start([&] { saved = EditLabelLayout(general, LabelKind::kCustVend, defaults, read); });
  user.Fill("Number of labels across", "0");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNumberMustBeAboveZero);
  EXPECT_EQ(user.Read("Number of labels across"), "1");
  user.Fill("Number of labels across", "3");
  user.Fill("Vertical pitch (lines)", "0");
  user.Fill("Horizontal pitch, large fonts", "0");
  user.Fill("Columns per label, small fonts", "40");
  user.Press(Key::kF10);
  ASSERT_TRUE(user.Finished());
  EXPECT_TRUE(saved);

  const auto stored = books.Settings<TagLabelDefaults>();
  const TagLabelStock& entry = stored.stocks[LabelKind::kCustVend];
  EXPECT_EQ(*entry.across, 3);
  EXPECT_EQ(*entry.normal.gap, 0);
  EXPECT_EQ(*entry.condensed.width, 40);
  EXPECT_EQ(*stored.stocks[LabelKind::kShipping].across, 1);
}

}  // namespace
