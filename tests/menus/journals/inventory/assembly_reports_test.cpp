#include "menus/journals/inventory/assembly_reports.h"

#include "base/include/records/assembly.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

class AssemblyReportsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "KIT",
                .description = "Pan kit",
                .units = 24,
                .purchaseFraction = 12,
                .salesFraction = 12});
    AddProduct({.code = "PAN", .description = "Saute pan"});
    AddProduct({.code = "SET", .description = "Kitchen set"});
    AddService({.code = "FIT", .description = "Fitting"});
    for (const char* code : {"KIT", "SET"}) {
      books.Change<TagProduct>(FileNo::kProducts, code, [](auto& kit) {
        kit.hasComponents = true;
        kit.warehouse = "NTH";
      });
    }
    Add("KIT", 1, "PAN", 2);
    Add("KIT", 2, "FIT", 1);
    Add("KIT", 3, "GONE", 1);
    Add("SET", 1, "KIT", 1);
    Add("SET", 2, "PAN", 3);
  }
  void Add(std::string_view assembly, int16_t line, std::string_view component, double units) {
    TagAssemblyComponent part;
    part.assembly = assembly;
    part.line = line;
    part.component = component;
    part.quantity = units;
    books.Add(FileNo::kAssemblyComponents, part);
  }
  PrintedReport Print(void (*report)(std::string_view, std::string_view), std::string_view from,
                      std::string_view to) {
    user.Start([=] { report(from, to); });
    return PreviewReport(user);
  }
};

TEST_F(AssemblyReportsTest, EachAssemblyWithItsComponents) {
  const PrintedReport report = Print(AssemblyReportPrint, "", "KIT");
  EXPECT_THAT(report.Lines("NTH"),
              ElementsAre("KIT NTH Pan kit 2.00 PAN Saute pan 2 No", "NTH FIT Fitting 1 No",
                          "NTH GONE ** Not on file ** 1 No"));
  EXPECT_EQ(report.Line("SET"), "");

  const PrintedReport set = Print(AssemblyReportPrint, "SET", "");
  EXPECT_EQ(set.Line("KIT"), "SET NTH Kitchen set 0 KIT Pan kit 0.01 Yes");
}

TEST_F(AssemblyReportsTest, TheScreensAskForTheRange) {
  user.Pick("Reports", "Assembly", "Assembly Report");
  user.Enter("To product:", "KIT");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Lines("NTH").size(), 3u);

  user.Pick("Reports", "Assembly", "Component Analysis");
  user.Enter("From product:", "FIT");
  user.Enter("To product:", "FIT");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("FIT"), "FIT Fitting 1 KIT Pan kit NTH");
}

TEST_F(AssemblyReportsTest, EachComponentWithTheAssembliesThatUseIt) {
  const PrintedReport report = Print(ComponentReportPrint, "PAN", "PAN");
  EXPECT_THAT(report.Lines("NTH"),
              ElementsAre("PAN Saute pan 2 KIT Pan kit NTH", "3 SET Kitchen set NTH"));
  user.Start([] { ComponentReportPrint("X", ""); });
  user.Dismiss(Msg::kNothingToReport);
}

}  // namespace
