#include "base/core/calculator/calculator.h"

#include "base/include/screen.h"
#include "layouts/RSASKSTATIONID.h"
#include "messages/common.h"
#include "tests/support/installed_test.h"

namespace {

Calculator After(std::string_view keys, std::string_view picture = "%12.2f") {
  Calculator calculator(ParsePicture(picture));
  for (const char key : keys) calculator.Press(key);
  return calculator;
}

TEST(CalculatorTest, ShowsWhatTheKeysComeTo) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"2+3=", "5.00"},
      {"2+3==", "8.00"},
      {"2+3=*4\r", "20.00"},
      {"2+3=7+1=", "8.00"},
      {"005", "5"},
      {"..5", "0.5"},
      {"9/0=", "0"},
      {"2+3C4=", "6.00"},
      {"2+3CC4=", "4.00"},
      {"16\\S", "4.00"},
      {"12B\\", "-1"},
      {"2E10=", "1024.00"},
      {"2\\E.5=", "0"},
      {"10E100=", "ERROR"},
      {"10E20=", "1e+20"},
      {"1/8=F", "0.125"},
      {"6*7=1+M=", "43.00"},
      {"1.005=", "1.01"},
      {"1234567890123456-0=", "1234567890123456"},
  };
  for (const auto& [keys, shown] : kCases) EXPECT_EQ(After(keys).display(), shown) << keys;
}

TEST(CalculatorTest, PastesOnlyWhatTheFieldCanHold) {
  using enum Calculator::Paste;
  const std::pair<std::string_view, Calculator::Paste> kCases[] = {
      {"9999.99", kFits}, {"10000", kTooLarge}, {"9999.999", kTooLarge}, {"1-2=", kNegative}};
  for (const auto& [keys, verdict] : kCases) {
    EXPECT_EQ(After(keys, "%7.2fu").PreparePaste(), verdict) << keys;
  }
  Calculator small = After("1/400=", "%11.4f");
  EXPECT_EQ(small.PreparePaste(), kFits);
  EXPECT_EQ(small.display(), "0.0025");
}

using CalculatorScreenTest = InstalledTest;

TEST_F(CalculatorScreenTest, WorksByKeysAndMouseAndPastesIntoANumber) {
  Window window(layouts::RSASKSTATIONID::kLayoutName);
  Form form(window);
  form.SetPicture(layouts::RSASKSTATIONID::kProgramDate, "%10.2f");
  KeyBarSetup(form.keys());
  user.Start([&] { ZqFxFormRun(form); });
  user.Press(Key::kShiftF2);
  user.Type("p");
  user.Dismiss(Msg::kNowhereToPaste);
  // Paste, and a key that does nothing, are the key before the next: C, P, C and C, X, C clear
  // only the operand.
  for (const std::string_view between : {"p", "x"}) {
    user.Type("2+3c");
    user.Type(between);
    if (between == "p") user.Dismiss(Msg::kNowhereToPaste);
    user.Type("c4=");
    EXPECT_EQ(LeadingNumber(user.Read("Result")), 6) << between;
  }
  user.Press(Key::kEsc);

  user.Press(Key::kTab);
  user.Press(Key::kShiftF2);
  user.Type("12.5*");
  user.Click("3");
  user.Press(Key::kEnter);
  EXPECT_EQ(user.Read("Result"), "37.50");
  user.Click("Paste");
  EXPECT_EQ(form.Number(layouts::RSASKSTATIONID::kProgramDate), 37.5);
  user.Press(Key::kEsc);
}

}  // namespace
