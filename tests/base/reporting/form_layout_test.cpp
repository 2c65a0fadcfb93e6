#include "base/include/form_layout.h"

#include <gmock/gmock.h>

#include "base/include/catalogue.h"
#include "base/include/report.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

using Page = std::vector<std::string>;

class FormLayoutTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    header_.assembly.product = "KIT";
    header_.product.code = "KIT";
    for (const std::string_view code : {"PAN", "LID", "HANDLE"}) {
      BomLine line;
      line.component.component = code;
      line.component.needed = 2;
      line.component.fraction = 1;
      lines_.push_back(line);
    }
  }

  // The pages of one document through the layout, with that many lines for each component.
  std::vector<Page> Print(std::string_view layout, int bandHeight,
                          FormLayoutResult expected = FormLayoutResult::kDone) {
    Run(layout, bandHeight, {.quiet = true}, expected);
    return ReadPreview(user).pages;
  }
  // The same up to the Report Layout dialog, or to the preview when `options` are quiet.
  void Run(std::string_view layout, int bandHeight, ReportOptions options,
           FormLayoutResult expected = FormLayoutResult::kDone) {
    options.fixedLinesPerPage = kFormLinesPerInch;
    const std::string path = JoinPath(FilesGetDataFolder(), "BOM.FMT");
    EXPECT_TRUE(WriteWholeFile(path, layout));
    user.Start([=, this] {
      auto file = FormLayoutOpen(path);
      if (!file) return;
      TagFormLayoutState state{.bandHeight = bandHeight};
      if (!FormLayoutScan(state, *file) || !FormLayoutLoadBand(state, *file)) return;
      TagRepInfo report(options);
      if (!ReportOpen(report, "Assembly Bill of Materials")) return;
      EXPECT_EQ(FormLayoutPrintDocument(report, options_, *file, state, header_, lines_), expected);
    });
  }

  TagFormOptions options_{.fractionFormat = FractionFormat::kDecimal};
  BomHeader header_;
  std::vector<BomLine> lines_;
};

TEST_F(FormLayoutTest, AComponentWithoutRoomWaitsForTheNextPageAndItsHeader) {
  // A detail area of four lines, and three for each component: one a page.
  const std::vector<Page> pages = Print(
      "Assembly {ASSM_CODE.....} page {PG}\n"
      "{COMP_CODE.....}{NEEDED....}\n"
      " {BLANK} kept apart\n"
      " for {COMP_CODE.....}\n"
      "{COMP_CODE.....}\n"
      "Signed {ASSM_CODE.....}\n",
      3);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[0], ElementsAre("Assembly KIT              page 1",
                                    "PAN                  2.0000", "", " for PAN"));
  EXPECT_THAT(pages[1], ElementsAre("Assembly KIT              page 2",
                                    "LID                  2.0000", "", " for LID"));
  EXPECT_THAT(pages[2], ElementsAre("Assembly KIT              page 3",
                                    "HANDLE               2.0000", "", " for HANDLE"));
}

TEST_F(FormLayoutTest, AfterTheLastComponentTheBandAndTheLinesBelowItPrintEmpty) {
  lines_.resize(1);
  const std::vector<Page> pages = Print(
      "{ASSM_CODE.....}\n"
      "{COMP_CODE.....} of {ASSM_CODE.....}\n"
      "{SL}Total {ASSM_CODE.....}\n"
      "\n"
      "{COMP_CODE.....}\n"
      "Footer text\n",
      2);
  ASSERT_EQ(pages.size(), 1u);
  // The suppressed line shows its values only once the components are all out.
  EXPECT_THAT(pages[0],
              ElementsAre("KIT", "PAN              of KIT", "    Total", "", "    Total KIT"));
}

TEST_F(FormLayoutTest, ALineThatPrintsOverTheNextLeavesTheLineCount) {
  const std::vector<Page> pages = Print(
      "{SLF}Over\n"
      "          printed\n"
      "{COMP_CODE.....}\n",
      1);
  // The detail area begins a line higher, and takes a second component on the first page.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_THAT(pages[0], ElementsAre("     Over printed", "PAN", "LID"));

  // A text file, which cannot go back up a line, takes the two on one line as well.
  Run("{SLF}Over\n          printed\n{COMP_CODE.....}\n", 1, {});
  EXPECT_THAT(ReportAsFile(user, "Text file"), testing::StartsWith("     Over printed"));
}

TEST_F(FormLayoutTest, AFaultyFieldStopsTheScanWithItsPlace) {
  const std::string path = JoinPath(FilesGetDataFolder(), "BOM.FMT");
  struct Case {
    std::string_view layout;
    std::string_view where;
  };
  // The new-page field is not one of the variables of this form.
  for (const Case& each :
       {Case{"Assembly\n {COMP_CODE....\n", "line 2, column 2"}, Case{"{NEW_PG}\n", "line 1"}}) {
    ASSERT_TRUE(WriteWholeFile(path, each.layout));
    user.Start([&] {
      auto file = FormLayoutOpen(path);
      ASSERT_TRUE(file);
      TagFormLayoutState state;
      EXPECT_FALSE(FormLayoutScan(state, *file));
    });
    EXPECT_THAT(user.Screen(), testing::HasSubstr(std::string(each.where)));
    user.Dismiss(std::string(each.where));
  }

  user.Start([] { EXPECT_FALSE(FormLayoutOpen(JoinPath(FilesGetDataFolder(), "NONE.FMT"))); });
  user.Dismiss(Msg::kOutOfMemory);
}

TEST_F(FormLayoutTest, ABandTallerThanTheDetailAreaIsCutToIt) {
  const std::vector<Page> pages =
      Print("{ASSM_CODE.....}\n{COMP_CODE.....}\n{COMP_CODE.....}\n", 5);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[2], ElementsAre("KIT", "HANDLE", "HANDLE"));
}

TEST_F(FormLayoutTest, ADocumentWithoutComponentsPrintsItsHeaderOnly) {
  lines_.clear();
  const std::vector<Page> pages =
      Print("Assembly {ASSM_CODE.....}\n{COMP_CODE.....}\n", 1, FormLayoutResult::kNoItems);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0], ElementsAre("Assembly KIT"));
}

}  // namespace
