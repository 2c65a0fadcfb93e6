#include "base/include/printer_alignment.h"

#include <fmt/core.h>

#include "base/include/form_printing.h"
#include "messages/reports.h"
#include "tests/base/reporting/report_test.h"
#include "tests/support/pdf_text.h"

namespace {

using testing::HasSubstr;

class PrinterAlignmentTest : public ReportTest {
 protected:
  // Starts the test for a wide report on the printer that writes PDF files.
  void StartTest() {
    user.Start([this] {
      TagRepInfo report({.wide = true});
      TagRepSetup setup;
      setup.printerName = std::string(kPdfPrinter);
      escaped_ = ReportTestPrinterWithSetup(report, setup);
    });
  }
  bool escaped_ = false;
};

TEST_F(PrinterAlignmentTest, TheLinePrintsAgainUntilTheFormsAreLinedUp) {
  StartTest();
  user.Press(Key::kF10);
  for (int line = 1; line <= 3; ++line) {
    user.Enter("File name:", fmt::format("line{}", line));
    user.Answer(Msg::kAskAlignmentRight, line < 3 ? "Print Again" : "Aligned");
  }
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(escaped_);
  for (int line = 1; line <= 3; ++line) {
    EXPECT_THAT(PdfText(PathOf(fmt::format("line{}.pdf", line))),
                HasSubstr(std::string(kWideReportWidth, 'X')));
  }
}

TEST_F(PrinterAlignmentTest, CancelAndEscStopWhatWasToPrintAndGoingOnDoesNot) {
  StartTest();
  user.Press(Key::kF10);
  user.Enter("File name:", "line");
  user.Answer(Msg::kAskAlignmentRight, "Cancel");
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(escaped_);

  StartTest();
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
  EXPECT_TRUE(escaped_);

  StartTest();
  user.Press(Key::kF7);
  EXPECT_TRUE(user.Finished());
  EXPECT_FALSE(escaped_);
}

// The layout listing: each word where the layout has it, runs of three or more '-', '=' or field
// places ruled as wide as they are, and shorter runs as they stand; a field's braces are its place.
TEST_F(PrinterAlignmentTest, TheLayoutListingRulesRunsAndFieldsWhereTheyStand) {
  Books::Require(WriteWholeFile(folder + "/LISTING.FMT", "Total ---- ====== {AMOUNT} --\n\nEnd\n"));
  user.Start([] {
    TagRepInfo report;
    FormPrintFormatFile(report, "LISTING.FMT");
  });
  const std::vector<std::string> rows = PreviewReport(user).pages.at(0);
  ASSERT_GE(rows.size(), 3U);
  EXPECT_EQ(rows[0], "Total ---- ====== XXXXXXXX --");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "End");
}

}  // namespace
