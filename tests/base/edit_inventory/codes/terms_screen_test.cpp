#include "base/include/data_file.h"
#include "base/include/records/terms.h"
#include "messages/codes.h"
#include "platform/framework/events.h"
#include "tests/support/company_test.h"

namespace {

class TermsScreenTest : public CompanyTest {
 protected:
  void OpenOn(std::string_view code) {
    user.Pick("Edit", "Tables", "Terms");
    user.Enter("Code:", code);
  }
  TagTerms Stored(std::string_view code) { return books.Get<TagTerms>(FileNo::kTerms, code); }
};

TEST_F(TermsScreenTest, LateDaysOfTheMonthMeanItsLast) {
  OpenOn("NEW");
  EXPECT_FALSE(user.CanChange("Closing day:"));
  user.Enter("Type:", "Day of Month");
  user.Enter("Discount %:", "1.125");
  user.Enter("Discount day(s):", "x");
  user.Dismiss(Msg::kDaysMustBeNumber);
  user.Enter("Discount day(s):", "29");
  user.Fill("Due day(s):", "30");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDayOfMonthIsInvalid);
  EXPECT_EQ(user.CursorField(), "Closing day");
  EXPECT_EQ(user.Read("Due day(s):"), "L");
  user.Fill("Closing day:", "l");
  user.Press(Key::kF10);

  const TagTerms terms = Stored("NEW");
  EXPECT_EQ(terms.type, TermsType::kDayOfMonth);
  EXPECT_EQ(*terms.discountPercent, 1.125f);
  EXPECT_EQ(*terms.discountDays, 29);
  EXPECT_EQ(*terms.dueDays, 99);
  EXPECT_EQ(*terms.closingDay, 99);
}

TEST_F(TermsScreenTest, CountedDaysAreNeverTheLastDay) {
  OpenOn("EOM");
  user.Enter("Type:", "Number of Days");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kDaysMustBeNumber);
  user.Fill("Due day(s):", "99");
  user.Fill("Discount day(s):", "31");
  user.Press(Key::kF10);
  EXPECT_EQ(*Stored("EOM").discountDays, 31);

  user.Enter("Code:", "EOM");
  EXPECT_EQ(user.Read("Due day(s):"), "99");
}

TEST_F(TermsScreenTest, StrayBytesShowAsTheirChoiceAndOnlyLeadingLettersAreRefused) {
  TagTerms odd;
  odd.code = "ODD";
  odd.type = static_cast<TermsType>('X');
  odd.nextMonth.letter = 'y';
  odd.discountDays = 10;
  odd.dueDays = 20;
  odd.closingDay = 5;
  books.Add(FileNo::kTerms, odd);
  OpenOn("ODD");
  EXPECT_EQ(user.Read("Type:"), "Day of Month");
  EXPECT_EQ(user.Read("Next month:"), "No");
  EXPECT_TRUE(user.CanChange("Closing day:"));

  user.Enter("Due day(s):", "1A");
  user.Dismiss(Msg::kDaysMustBeNumber);
  user.Enter("Due day(s):", "12A");
  user.Press(Key::kF10);
  const TagTerms terms = Stored("ODD");
  EXPECT_EQ(terms.type, TermsType::kDayOfMonth);
  EXPECT_EQ(terms.nextMonth.letter, 'N');
  EXPECT_EQ(*terms.dueDays, 12);
}

TEST_F(TermsScreenTest, ASaveThatAnotherStationForestalledGoesOnToTheDueDays) {
  TagTerms net;
  net.code = "NET";
  net.type = TermsType::kNumberOfDays;
  net.dueDays = 30;
  books.Add(FileNo::kTerms, net);
  OpenOn("NET");
  user.Fill("Description:", "Thirty days");
  {
    DataFile<TagTerms> otherStation{FileNo::kTerms};
    ASSERT_TRUE(otherStation.Open() && otherStation.Find("NET") && otherStation.Delete());
    ASSERT_TRUE(ZqFxCommit());
  }
  user.Press(Key::kF10);
  user.Dismiss("ZQATERM");
  // The code is read again, and starts a new record.
  EXPECT_EQ(user.CursorField(), "Due day(s)");
  EXPECT_EQ(user.Read("Description:"), "");
}

}  // namespace
