#include "base/include/weight_units.h"

#include "base/include/records/document.h"
#include "base/include/records/product.h"
#include "tests/support/company_test.h"

namespace {

class WeightUnitsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_TRUE(units.Open());
    while (units.First()) ASSERT_TRUE(units.Delete());
  }
  void Add(std::string_view code, double grams, char isDefault = 'N') {
    ASSERT_TRUE(units.Insert({Text<7>(code), {}, grams, {isDefault}}));
  }

  WeightUnitFile units{FileNo::kWeightUnits};
};

TEST_F(WeightUnitsTest, TheDefaultIsTheFlaggedUnitOrElseTheGram) {
  Add("kg", 1000);
  user.Start([&] { EXPECT_FALSE(GetWUnitDefault(units)); });
  user.Dismiss("ZQAWUNI");

  Add("gm", 1);
  EXPECT_EQ(GetWUnitDefault(units).value().code, "gm");
  EXPECT_FALSE(WeightDefaultExist("kg", units));

  Add("lb", 453.59, 'Y');
  ASSERT_TRUE(units.Find("gm"));
  EXPECT_EQ(GetWUnitDefault(units).value().code, "lb");
  EXPECT_TRUE(WeightDefaultExist("kg", units));
  EXPECT_FALSE(WeightDefaultExist("lb  ", units));
  EXPECT_EQ(units.Next()->code, "kg");
}

TEST_F(WeightUnitsTest, AMissingUnitNeverBorrowsItsNeighboursFactor) {
  Add("tri", 3);
  EXPECT_EQ(WUnitConvert("tri", 1000), 333.3333);
  EXPECT_EQ(WUnitConvert("tr", 1000), 0);
  EXPECT_EQ(WUnitConvert("", 1000), 0);
}

TEST_F(WeightUnitsTest, AUnitIsInUseOnlyWhereItIsNamed) {
  books.Add(FileNo::kProducts, TagProduct{.weightUnit = Text<7>("kg")});
  books.Add(FileNo::kBillingHeaders, TagDocHdr{.weightUnit = Text<7>("lb")});
  EXPECT_TRUE(WUnitUsedInProduct(" kg"));
  EXPECT_FALSE(WUnitUsedInProduct("k"));
  EXPECT_TRUE(WUnitUsedInInvHeader("lb"));
  EXPECT_FALSE(WUnitUsedInInvHeader("kg"));
}

}  // namespace
