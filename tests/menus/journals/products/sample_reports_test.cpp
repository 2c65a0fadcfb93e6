// The inventory reports over the sample company agree with its products.
#include <fmt/core.h>

#include "base/include/product_services.h"
#include "menus/journals/products/product_reports.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

class SampleReportsTest : public SampleCompanyTest {
 protected:
  template <class Report>
  PrintedReport Run(Report report, CommandId command) {
    user.Start([&] {
      TagProductSelection selection(command);
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) report(selection, products);
    });
    return PreviewReport(user);
  }
};

TEST_F(SampleReportsTest, TheAlertReportNamesTheProductsAtTheirMinimum) {
  int alerted = 0;
  double value = 0;
  for (const TagProduct& product : books.All<TagProduct>(FileNo::kProducts)) {
    if (const auto alert = ProductAlert(product)) {
      ++alerted;
      value += alert->purchaseValue;
    }
  }
  ASSERT_GT(alerted, 0);
  const PrintedReport report = Run(PrintProductAlerts, CommandId::kProductAlerts);
  EXPECT_NE(report.Line("TUMBLER"), "");
  EXPECT_EQ(report.Line("Total Products"),
            fmt::format("Total Products : {} {:.2f}", alerted, value));
}

TEST_F(SampleReportsTest, TheActivityReportAddsUpTheStockValue) {
  double onHand = 0;
  int count = 0;
  for (const TagProduct& product : books.All<TagProduct>(FileNo::kProducts)) {
    onHand += product.valueOnHand;
    ++count;
  }
  const PrintedReport report =
      Run([](TagProductSelection& s,
             DataFile<TagProduct>& products) { PrintProductActivity(s, products); },
          CommandId::kProductActivity);
  EXPECT_THAT(report.Line("Total Products"),
              testing::StartsWith(fmt::format("Total Products : {} {:.2f}", count, onHand)));
}

}  // namespace
