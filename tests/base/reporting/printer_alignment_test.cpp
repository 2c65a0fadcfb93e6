#include "base/include/printer_alignment.h"

#include <fmt/core.h>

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

}  // namespace
