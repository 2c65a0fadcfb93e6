#include <gmock/gmock.h>

#include "base/include/address_lines.h"
#include "base/include/amounts.h"
#include "base/include/records/address.h"
#include "base/include/records/cash_transaction.h"

namespace {

// One character for each line, then one for the country.
TagAddress AddressOf(std::string_view letters) {
  TagAddress address;
  for (size_t i = 0; i < TagAddress::kLineCount; ++i) address.line(i) = letters.substr(i, 1);
  address.country = letters.substr(TagAddress::kLineCount);
  return address;
}

std::string LettersOf(const TagAddress& address) {
  std::string letters;
  for (size_t i = 0; i < TagAddress::kLineCount; ++i) letters += address.line(i).padded()[0];
  return letters + address.country.padded()[0];
}

TEST(AddressLines, CloseUpAndTakeInTheCountry) {
  // The lines that the layout prints, by their index from the name (0) to the city line (4).
  const auto lines = [](std::initializer_list<size_t> indexes) {
    AddressLineSet set;
    for (const size_t index : indexes) set.set(index);
    return set;
  };
  const AddressLineSet all = lines({0, 1, 2, 3, 4});
  const AddressLineSet withoutContact = lines({0, 2, 3, 4});
  const AddressLineSet withoutSecondStreet = lines({0, 2, 4});
  const struct {
    AddressLineSet printed;
    const char *before, *compacted, *withCountry;
  } cases[] = {{all, "A C EX", "ACE  X", "ACEX  "},
               {withoutContact, "A C EX", "A CE X", "A CEX "},
               {withoutContact, " B D X", "DB   X", "DBX   "},
               {withoutContact, "A CDEX", "A CDEX", "A CDEX"},
               // Nothing moves into a line that the layout leaves out, or out of it.
               {withoutSecondStreet, "A C  X", "A C  X", "A C X "},
               {withoutSecondStreet, "A C EX", "A C EX", "A C EX"},
               {withoutSecondStreet, "  CD X", "C  D X", "C XD  "}};
  for (const auto& [printed, before, compacted, withCountry] : cases) {
    SCOPED_TRACE(before);
    TagAddress address = AddressOf(before);
    AddressCompactLines(address, printed);
    EXPECT_EQ(LettersOf(address), compacted);
    AddressMoveExtraLine(address, printed);
    EXPECT_EQ(LettersOf(address), withCountry);
  }
  TagAddress company = AddressOf("AB DEX");
  AddressPackCompany(company);
  EXPECT_EQ(LettersOf(company), "A DE X");
}

TEST(Amounts, TheYearEndLeavesTheBudget) {
  History<double> history{{1, 2, 3, 4, 5}};
  YearEndShiftAmounts(history);
  EXPECT_THAT(std::vector<double>(history.begin(), history.end()),
              testing::ElementsAre(2, 3, 5, 4, 0));
}

TEST(Amounts, DifferencesDropDust) {
  EXPECT_EQ(AmountDifference(0.001, 5), 5);
  EXPECT_EQ(AmountDifference(5, 0.001), -5);
  EXPECT_EQ(AmountDifferenceOrZero(10.004, 10.001), 0);
  EXPECT_EQ(AmountDifferenceOrZero(10, 12.5), 2.5);
}

TEST(CashTransaction, IsVoidByTheStartOfItsReference) {
  EXPECT_TRUE(CashTransIsVoid({.reference = Text<11>("void 1042")}));
  EXPECT_FALSE(CashTransIsVoid({.reference = Text<11>("AVOID")}));
}

}  // namespace
