#include <gtest/gtest.h>

#include "base/include/records/address.h"
#include "base/include/report.h"

namespace {

TEST(ReportTexts, AddressClosesUpAndEndsWithItsCityLine) {
  TagAddress address;
  address.name = "Ames Supply";
  address.address2 = "12 Mill Road";
  address.city = "Salem";
  address.state = "OR";
  for (const auto& [zip, line] : {std::pair{"97301-", "Salem OR 97301"},
                                  {"97301-1234", "Salem OR 97301-1234"},
                                  {"", "Salem OR "}}) {
    address.zip = zip;
    EXPECT_EQ(ReportCityStateZip(address), line);
  }

  TagAddress packed = ReportAddressLines(address);
  EXPECT_EQ(packed.line(1).view(), "12 Mill Road");
  EXPECT_EQ(packed.line(2).view(), "Salem OR");
  EXPECT_TRUE(packed.line(3).blank());
  address.cityLine = "As typed";
  packed = ReportAddressLines(address);
  EXPECT_EQ(packed.line(2).view(), "As typed");
}

TEST(ReportTexts, FirstAndLastLeaveARangeOpen) {
  EXPECT_EQ(ReportClearFirstLast("first   "), "");
  EXPECT_EQ(ReportClearFirstLast("Last"), "");
  EXPECT_EQ(ReportClearFirstLast("FIRSTS"), "FIRSTS");
}

}  // namespace
