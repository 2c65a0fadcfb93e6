#include "menus/file/convert/report_formats.h"

#include "base/include/company_files.h"
#include "menus/file/convert/report_numbers.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/installed_test.h"

namespace {

TEST(ReportNumbersTest, KindsAndLinesAreRenumbered) {
  EXPECT_EQ(ConvReportKind(41), -7);
  EXPECT_EQ(ConvReportKind(47), -7);
  EXPECT_EQ(ConvReportKind(46), -4);
  EXPECT_EQ(ConvReportKind(3), 3);

  const struct {
    int16_t kind, oldLine, line;
  } kCases[] = {
      // The first and last of each map, and runs inside them.
      {-1, 1, 1},     {-1, 3, 74},   {-1, 4, 75},   {-1, 59, 34},   {-1, 71, 46},  {-1, 110, 115},
      {-1, 128, 133}, {-1, 129, 17}, {-1, 130, 18}, {-1, 131, 131}, {-2, 21, 30},  {-3, 23, 30},
      {-2, 60, 5},    {-2, 61, 5},   {-2, 58, 9},   {-4, 3, 103},   {-4, 28, 128}, {-4, 124, 50},
      {-4, 125, 5},   {-5, 8, 3},    {-6, 30, 18},  {-6, 35, 23},   {-6, 69, 9},   {-7, 18, 8},
      {-8, 14, 5},    {-9, 2, 16},   {-10, 4, 9},   {-11, 6, 6},    {-12, 19, 35}, {-13, 16, 10},
      {-13, 21, 19},  {-14, 7, 14},  {-14, 8, 8},   {3, 12, 12},    {-1, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.oldLine);
    EXPECT_EQ(ConvReportLineMap(c.kind, c.oldLine), c.line);
  }
}

TEST(ReportNumbersTest, FormulaReferencesAreRenumbered) {
  EXPECT_EQ(ConvReportFormulaRenumber("  F3+F4-F129  ", -1), "F74+F75-F17");
  EXPECT_EQ(ConvReportFormulaRenumber(" 100 * 2 ", -1), "100 * 2");
  EXPECT_EQ(ConvReportFormulaRenumber("F+F3", -4), "F0+F103");
  EXPECT_EQ(ConvReportFormulaRenumber("(F200/F2)", -4), "(F200/F2)");
}

class ReportFormatsTest : public InstalledTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZqFxDirCreate(folder));
    ASSERT_EQ(FileCreate(FileNo::kStatementFormatHeaders, folder), Status::kOk);
    ASSERT_EQ(FileCreate(FileNo::kStatementFormatLines, folder), Status::kOk);
    ASSERT_EQ(RecMgrCreate(oldPath, {.recordLength = sizeof(TagFinFormatHeaderV5),
                                     .keys = {{{{.length = 15}}, false}}}),
              Status::kOk);
  }

  static TagFinFormatHeaderV5 OldHeader(std::string_view name, int16_t kind) {
    TagFinFormatHeaderV5 old{
        .name = Text<15>(name),
        .kindText = Text<15>("BALANCE"),
        .access = FinFormatAccess::kLocked,
        .printMode = FinPrintMode::kSmallFonts,
        .currencyFormat = FinCurrencyFormat::kThousand,
        .tableCode = kind,
    };
    old.customHeader = true;
    old.reserved.bytes[1] = 7;
    return old;
  }

  const std::string folder = home + "/old";
  const std::string oldPath = folder + "/ZA43REPH.DB";
};

TEST_F(ReportFormatsTest, HeadersTakeTheNewLayoutAndTheirLinesAreRenumbered) {
  TagFinFormatHeaderV5 assets = OldHeader("ASSETS", 46);
  assets.columns[0] = {.kind = FinColumnKind::kFormula, .formula = Text<61>("  F3+F29 ")};
  assets.columns[1] = {.kind = FinColumnKind::kAccountField, .fieldNumber = int16_t{3}};
  assets.columns[2] = {.kind = FinColumnKind::kPercentageField, .fieldNumber = int16_t{125}};
  assets.columns[3] = {.kind = FinColumnKind::kNone, .fieldNumber = int16_t{3}};
  {
    OldFinHeaderFile old;
    ASSERT_TRUE(old.Open(oldPath));
    ASSERT_TRUE(old.Insert(assets));
    ASSERT_TRUE(old.Insert(OldHeader("OTHER", 3)));
  }
  TagFinColumnLines columnLines{.name = Text<15>("ASSETS"), .line = TagFinColumnLines::kLine};
  columnLines.groups[0].line = 3;
  columnLines.groups[2].line = 56;
  columnLines.groups[2].reserved.bytes[0] = 9;
  columnLines.lastLine = 125;
  RawFile lines;
  ASSERT_TRUE(lines.Open(FileGetPathIn(folder, FileNo::kStatementFormatLines)));
  ASSERT_TRUE(lines.Write(Operation::kInsert, BytesOf(columnLines)));

  FinHeaderFile headers;
  OldFinHeaderFile old;
  ASSERT_TRUE(headers.Open(FileGetPathIn(folder, FileNo::kStatementFormatHeaders)));
  ASSERT_TRUE(old.Open(oldPath));
  ASSERT_EQ(ConvertReportFormats(headers, old, lines), Status::kOk);

  const TagFinFormatHeader converted = *headers.Find("ASSETS");
  EXPECT_EQ(converted.kindText, "BALANCE");
  EXPECT_EQ(converted.access, FinFormatAccess::kLocked);
  EXPECT_TRUE(converted.customHeader);
  EXPECT_EQ(converted.includeUnposted.letter, 'N');
  EXPECT_EQ(converted.printMode, FinPrintMode::kSmallFonts);
  EXPECT_EQ(converted.currencyFormat, FinCurrencyFormat::kThousand);
  EXPECT_EQ(converted.tableCode, -4);
  EXPECT_EQ(converted.reserved.bytes[1], 7);
  EXPECT_EQ(converted.columns[0].formula, "F103+F23");
  EXPECT_EQ(converted.columns[1].fieldNumber, 103);
  EXPECT_EQ(converted.columns[2].fieldNumber, 5);
  EXPECT_EQ(converted.columns[3].fieldNumber, 3);
  EXPECT_EQ(headers.Find("OTHER")->tableCode, 3);

  TagFinColumnLines renumbered{};
  ASSERT_TRUE(
      lines.Get(Operation::kGetEqual, {"ASSETS", TagFinColumnLines::kLine}, BytesOf(renumbered)));
  EXPECT_EQ(renumbered.groups[0].line, 103);
  EXPECT_EQ(renumbered.groups[1].line, 0);
  EXPECT_EQ(renumbered.groups[2].line, 24);
  EXPECT_EQ(renumbered.groups[2].reserved.bytes[0], 9);
  EXPECT_EQ(renumbered.lastLine, 5);
}

TEST_F(ReportFormatsTest, TheOtherWayKeepsKindsAndLines) {
  TagFinFormatHeaderV5 profit = OldHeader("PROFIT", 1);
  profit.columns[0] = {.kind = FinColumnKind::kFormula, .formula = Text<61>("F3")};
  {
    OldFinHeaderFile old;
    ASSERT_TRUE(old.Open(oldPath));
    ASSERT_TRUE(old.Insert(profit));
  }
  FinHeaderFile headers;
  OldFinHeaderFile old;
  ASSERT_TRUE(headers.Open(FileGetPathIn(folder, FileNo::kStatementFormatHeaders)));
  ASSERT_TRUE(old.Open(oldPath));
  ASSERT_EQ(ConvertReportFormatsAsNumbered(headers, old), Status::kOk);
  const TagFinFormatHeader converted = *headers.Find("PROFIT");
  EXPECT_EQ(converted.tableCode, 1);
  EXPECT_EQ(converted.columns[0].formula, "F3");
}

TEST_F(ReportFormatsTest, AFailedInsertEndsTheConversionWithItsStatus) {
  {
    OldFinHeaderFile old;
    ASSERT_TRUE(old.Open(oldPath));
    ASSERT_TRUE(old.Insert(OldHeader("ASSETS", 46)));
    ASSERT_TRUE(old.Insert(OldHeader("PROFIT", 1)));
  }
  FinHeaderFile headers;
  OldFinHeaderFile old;
  RawFile lines;
  ASSERT_TRUE(headers.Open(FileGetPathIn(folder, FileNo::kStatementFormatHeaders)));
  ASSERT_TRUE(headers.Insert(TagFinFormatHeader{.name = Text<15>("ASSETS")}));
  ASSERT_TRUE(old.Open(oldPath));
  ASSERT_TRUE(lines.Open(FileGetPathIn(folder, FileNo::kStatementFormatLines)));

  user.Start([&] { EXPECT_EQ(ConvertReportFormats(headers, old, lines), Status::kDuplicateKey); });
  user.Dismiss("ZQAREPH.DB");
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(headers.Find("PROFIT").missing());
}

}  // namespace
