#include <gmock/gmock.h>

#include <filesystem>

#include "base/include/form_formats.h"
#include "messages/documents.h"
#include "platform/framework/files.h"
#include "platform/recmgr/engine/sqlite.h"
#include "platform/recmgr/recmgr.h"
#include "platform/report_engine/job.h"

#include "menus/transactions/assembly/assembly_entry_rules.h"
#include "menus/transactions/assembly/bill_of_materials.h"
#include "messages/assembly.h"
#include "messages/inventory.h"
#include "tests/menus/transactions/assembly/assembly_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::HasSubstr;

class BillOfMaterialsTest : public AssemblyTest {
 protected:
  void SetUp() override {
    AssemblyTest::SetUp();
    ChangeProduct("PAN", [](TagProduct& pan) { pan.committed = 4; });
  }

  static std::string LayoutPath() {
    const auto formats = FormFormatRead();
    EXPECT_TRUE(formats);
    const auto path =
        formats ? FormFormatFilePath(FormFormatIndex(TransKind::kBillOfMaterials), *formats)
                : std::nullopt;
    return path.value_or("");
  }

  // A stored transaction that assembles two kits, by its number alone.
  TagAsmTranHdr SavedBuildOfTwoKits() {
    AsmEntry entry = AsmEntryStart(kTestToday);
    entry.header.product = "KIT";
    entry.header.quantity = 2;
    entry.header.kind = AssemblyKind::kAssemble;
    EXPECT_TRUE(AsmEntryBuildLines(files, entry, CostingMethod::kAverage));
    EXPECT_TRUE(AsmEntrySave(files, entry));
    TagAsmTranHdr byNumber;
    byNumber.number = entry.header.number;
    return byNumber;
  }

  AsmBuild Built(double units) {
    std::optional<AsmBuild> build;
    user.Start([&] { build = AsmBuildFromProduct("KIT", "R1", kTestToday, units); });
    EXPECT_TRUE(build);
    return build.value_or(AsmBuild{});
  }
};

TEST_F(BillOfMaterialsTest, EachComponentGivesWhatIsFreeAndCostsOnlyThat) {
  struct Case {
    double units;
    double available, needed, shortage, left, cost;
    bool isShort;
  };
  // The pan: 10 on hand, 4 committed, 2 an assembly, 3 each.
  for (const Case& want : {Case{3, 6, 6, 0, 0, 18, false}, Case{2, 6, 4, 0, 2, 12, false},
                           Case{4, 6, 8, 2, 0, 18, true}}) {
    const AsmBuild build = Built(want.units);
    ASSERT_EQ(build.lines.size(), 2u);
    const TagAsmTranLine& pan = build.lines[0].component;
    EXPECT_EQ(pan.component.str(), "PAN");
    EXPECT_EQ(*pan.available, want.available) << want.units;
    EXPECT_EQ(*pan.needed, want.needed) << want.units;
    EXPECT_EQ(*pan.shortage, want.shortage) << want.units;
    EXPECT_EQ(*pan.newOnHand, want.left) << want.units;
    EXPECT_EQ(*pan.cost, want.cost) << want.units;
    EXPECT_EQ(static_cast<bool>(pan.overridden), want.isShort) << want.units;

    // An hour of labour at 5 is never short.
    const TagAsmTranLine& labor = build.lines[1].component;
    EXPECT_EQ(*labor.line, 1);
    EXPECT_EQ(*labor.available, want.units);
    EXPECT_EQ(*labor.shortage, 0);
    EXPECT_EQ(*labor.cost, 5 * want.units);
    EXPECT_EQ(build.lines[1].product.code.str(), "LABOR");
    EXPECT_EQ(*build.header.assembly.totalCost, want.cost + 5 * want.units);
    EXPECT_EQ(build.header.product.code.str(), "KIT");
  }
}

TEST_F(BillOfMaterialsTest, AServiceComponentIsShapedAsAProductOfNoItemTypeAndCostsByItsFraction) {
  books.Change<TagService>(FileNo::kServices, "LABOR", [](TagService& labor) {
    labor.fraction = 4;  // quarter hours
    labor.salesUnits[HistorySlot::kThisYear] = 12;
    labor.salesDollars[HistorySlot::kThisYear] = 15;
  });
  const AsmBuild build = Built(6);
  ASSERT_EQ(build.lines.size(), 2u);
  const TagAsmTranLine& labor = build.lines[1].component;
  EXPECT_EQ(*labor.available, 6);
  EXPECT_EQ(*labor.shortage, 0);
  EXPECT_EQ(labor.overridden.letter, 0);  // neither short nor enough: it is not stocked
  EXPECT_EQ(*labor.cost, 7.50);           // 6 quarter hours at 5 an hour

  const TagProduct& shaped = build.lines[1].product;
  EXPECT_EQ(shaped.tracking, InventoryTracking::kUnset);
  EXPECT_EQ(shaped.purchaseMeasure.str(), "Hour");
  EXPECT_EQ(shaped.salesMeasure.str(), "Hour");
  EXPECT_EQ(*shaped.purchaseFraction, 4);
  EXPECT_EQ(*shaped.salesUnits[HistorySlot::kThisYear], 12);
  EXPECT_EQ(*shaped.salesDollars[HistorySlot::kThisYear], 15);
}

TEST_F(BillOfMaterialsTest, AProductWithoutComponentsOrWithAnUnknownOneBuildsNothing) {
  AddProduct({.code = "BARE"});
  user.Start([] { EXPECT_FALSE(AsmBuildFromProduct("BARE", "", kTestToday, 1)); });
  user.Dismiss(Msg::kNoComponentRecords);

  AddComponent("KIT", "GONE", 3, 1);
  user.Start([] { EXPECT_FALSE(AsmBuildFromProduct("KIT", "", kTestToday, 1)); });
  user.Dismiss(Msg::kComponentNotOnFile);
}

TEST_F(BillOfMaterialsTest, TheProductScreenPrintsTheCopiesOfABuild) {
  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  EXPECT_EQ(user.Read("Product code:"), "KIT");
  user.Fill("Reference:", "R1");
  user.Fill("Units to build:", "4");
  user.Fill("Number of copies:", "2");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_EQ(report.pages[0], report.pages[1]);
  EXPECT_THAT(report.Line("Assembly:"), HasSubstr("KIT"));
  EXPECT_THAT(report.Line("Cost"), HasSubstr("38.00"));
  EXPECT_THAT(report.Lines("PAN"), testing::ElementsAre("PAN 6 8 2 0 18.00", "PAN 6 8 2 0 18.00"));
  EXPECT_THAT(report.Lines("LABOR"), testing::Each("LABOR 4 4 0 20.00"));
  EXPECT_EQ(user.Title(), "Edit Product");  // the dialog has ended with the print
}

TEST_F(BillOfMaterialsTest, F5LooksUpAnAssemblyWithoutAButtonOnTheBar) {
  AddProduct({.code = "BOX"});
  ChangeProduct("BOX", [](TagProduct& box) { box.hasComponents = true; });
  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  EXPECT_FALSE(user.CanPress(Key::kF5));
  EXPECT_FALSE(user.CanPress(Key::kF2));
  for (const Key key : {Key::kF3, Key::kF9, Key::kF10, Key::kShiftF2}) {
    EXPECT_TRUE(user.CanPress(key));
  }
  EXPECT_THAT(user.Screen(), testing::Not(HasSubstr("LookUp")));

  user.Press(Key::kF5);
  user.Choose("BOX");
  EXPECT_EQ(user.Read("Product code:"), "BOX");
  user.Press(Key::kF5);
  user.Choose("PAN");
  user.Dismiss(Msg::kNoComponentList);
}

TEST_F(BillOfMaterialsTest, WithoutItsLayoutFileTheDialogStaysForAnotherTry) {
  const std::string path = LayoutPath();
  const auto layout = ReadWholeFile(path);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(std::filesystem::remove(path));

  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  user.Press(Key::kF10);
  user.Dismiss("");
  EXPECT_EQ(user.Title(), "Print Bill of Materials");
  ASSERT_TRUE(WriteWholeFile(path, *layout));
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Line("PAN"), HasSubstr("PAN"));
  EXPECT_EQ(user.Title(), "Edit Product");
}

// The layout and the destination come before the build, so a missing layout keeps the dialog even
// for a build that cannot be made; that build then prints nothing and ends it.
TEST_F(BillOfMaterialsTest, TheLayoutIsHadBeforeTheBuildIsMade) {
  const std::string path = LayoutPath();
  const auto layout = ReadWholeFile(path);
  ASSERT_TRUE(layout);
  ASSERT_TRUE(std::filesystem::remove(path));
  AddComponent("KIT", "GONE", 3, 1);

  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  user.Press(Key::kF10);
  user.Dismiss("");
  EXPECT_EQ(user.Title(), "Print Bill of Materials");
  ASSERT_TRUE(WriteWholeFile(path, *layout));
  user.Press(Key::kF10);
  user.Press(Key::kEnter);  // the destination
  user.Dismiss(Msg::kComponentNotOnFile);
  EXPECT_EQ(PreviewedPages(), nullptr);
  EXPECT_EQ(user.Title(), "Edit Product");
}

TEST_F(BillOfMaterialsTest, WithoutTheFormSettingsNothingIsAsked) {
  const std::string general = FileGetPath(FileNo::kGeneral);
  ASSERT_TRUE(RecMgrCommit().outcome);
  ASSERT_TRUE(RecMgrReleaseFile(general).outcome);
  {
    recmgr::Connection raw;
    ASSERT_EQ(raw.Open(general), Status::kOk);
    ASSERT_EQ(raw.Execute("DELETE FROM records"
                          " WHERE substr(data, 1, 11) = CAST('0TransInfo ' AS BLOB)"),
              Status::kOk);
  }
  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  user.Dismiss(Msg::kDocumentSettingsMissing);
  EXPECT_EQ(user.Title(), "Edit Product");
}

TEST_F(BillOfMaterialsTest, OnlyAnAssemblyGetsABillOfMaterials) {
  OpenProduct("PAN");
  user.Press(Key::kShiftF7);
  user.Dismiss(Msg::kNoComponentList);
  user.Enter("Product code:", "NONE");
  user.Dismiss(Msg::kProductNotFound);
}

TEST_F(BillOfMaterialsTest, TheFormatNamesAreAtHandAndTheDialogStays) {
  OpenProduct("KIT");
  user.Press(Key::kShiftF7);
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Format File Names");
  EXPECT_EQ(user.Read("Product bill of materials"), "BOM");
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(user.Read("Product code:"), "KIT");
}

TEST_F(BillOfMaterialsTest, TheAssemblyScreenSavesAndPrintsWhatItSaved) {
  user.Pick("Transactions", "Assembly");
  EXPECT_FALSE(user.CanPress(Key::kShiftF7));
  user.Press(Key::kEnter);
  user.Enter("Reference:", "run 1");
  user.Press(Key::kEnter);
  user.Enter("Action:", "Assemble");
  user.Enter("Product code:", "KIT");
  user.Enter("Quantity:", "2");
  user.Press(Key::kShiftF7);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(*Assembly("00001").totalCost, 22);
  EXPECT_THAT(report.Line("Reference:"), HasSubstr("run 1"));
  EXPECT_EQ(report.Line("PAN"), "PAN 6 4 2 12.00");
}

TEST_F(BillOfMaterialsTest, AStoredTransactionIsReadByItsNumber) {
  const TagAsmTranHdr byNumber = SavedBuildOfTwoKits();
  std::optional<AsmBuild> build;
  user.Start([&] { build = AsmBuildFromTransaction(byNumber); });
  ASSERT_TRUE(build);
  EXPECT_EQ(build->header.assembly.product.str(), "KIT");
  EXPECT_EQ(build->header.product.code.str(), "KIT");
  ASSERT_EQ(build->lines.size(), 2u);
  EXPECT_EQ(*build->lines[0].component.needed, 4);
  EXPECT_EQ(build->lines[1].product.code.str(), "LABOR");
}

// The kit's fraction of 12 counts parts of a kit; it never enters the count of kits to build.
TEST_F(BillOfMaterialsTest, BothCommandsPrintTheAssembliesToBuildAsEntered) {
  user.Start([] { ProdPrintBOM("KIT"); });
  user.Fill("Units to build:", "2");
  user.Press(Key::kF10);
  const PrintedReport asked = PreviewReport(user);

  const TagAsmTranHdr byNumber = SavedBuildOfTwoKits();
  user.Start([&] { AsmBuildPrint([&] { return AsmBuildFromTransaction(byNumber); }, 1); });
  const PrintedReport stored = PreviewReport(user);

  for (const PrintedReport* report : {&stored, &asked}) {
    EXPECT_THAT(report->Line("Assemblies to build:"), testing::EndsWith("Assemblies to build: 2"));
    EXPECT_EQ(report->Line("PAN"), "PAN 6 4 2 12.00");
  }
}

}  // namespace
