#include "base/include/laser_forms.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/form_printing.h"
#include "base/include/report.h"
#include "base/reporting/report_state.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/stand_in_program.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// The compiler's stand-in makes the file named second in its one argument, as the real one does.
constexpr std::string_view kMakesItsOutput =
    R"sh(out=$(printf '%s' "$1" | sed 's/^"[^"]*","\([^"]*\)",.*$/\1/'); : > "$out")sh";

class LaserFormsTest : public CompanyTest {
 protected:
  static std::string ProgramPath(std::string_view name) {
    return JoinPath(FilesGetProgramFolder(), name);
  }
  static std::string DataPath(std::string_view name) {
    return JoinPath(FilesGetDataFolder(), name);
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
  }
  // Opens a quiet report to the screen, for the steps that need one.
  void WithReport(const std::function<void(TagRepInfo&)>& body) {
    user.Start([body] {
      TagRepInfo report({.quiet = true, .destination = Destination::kScreen});
      report.setup.printerName = "Front Office";
      if (ReportOpen(report, "Invoices")) body(report);
    });
  }
};

TEST_F(LaserFormsTest, TheFormatCompilesIntoAFileOfItsOwnThatGoesWithTheReport) {
  InstallStandIn(ProgramPath(kLaserCompiler), kMakesItsOutput);
  std::string laserFile;
  bool prepared = false;
  WithReport([&](TagRepInfo& report) {
    prepared = LaserFormPrepare(report, "INVOICE.FMT");
    laserFile = report.state->laserForm.path;
    EXPECT_EQ(report.state->laserForm.handedToJob, laserFile);
    EXPECT_TRUE(ZqFxFileAccess(laserFile));
  });
  EXPECT_TRUE(prepared);
  EXPECT_EQ(PathFolder(laserFile), FilesGetDataFolder());
  EXPECT_THAT(PathName(laserFile), MatchesRegex("LFP[0-9A-F]+\\.LZR"));
  const std::string expected =
      "\"" + DataPath("INVOICE.TXT") + "\",\"" + laserFile + "\",\"Front Office\"";
  EXPECT_THAT(Lines(StandInArguments(ProgramPath(kLaserCompiler))), ElementsAre(expected));
  EXPECT_FALSE(ZqFxFileAccess(laserFile));  // closing the report took it away
}

TEST_F(LaserFormsTest, NoLaserFormIsPreparedWithoutItsFile) {
  bool prepared = true;
  // No compiler at all.
  WithReport([&](TagRepInfo& report) { prepared = LaserFormPrepare(report, "INVOICE.FMT"); });
  user.Dismiss(Msg::kLaserProgramMissing);
  EXPECT_FALSE(prepared);

  // A compiler that makes nothing.
  InstallStandIn(ProgramPath(kLaserCompiler));
  prepared = true;
  WithReport([&](TagRepInfo& report) {
    prepared = LaserFormPrepare(report, "INVOICE");
    EXPECT_EQ(report.state->laserForm.handedToJob, "");
  });
  EXPECT_FALSE(prepared);
  EXPECT_TRUE(ZqFxFileAccess(ProgramPath(kLaserCompiler) + ".args"));
}

TEST_F(LaserFormsTest, AQuoteInAValueIsRefusedAsAProgramThatDidNotStart) {
  InstallStandIn(ProgramPath(kLaserCompiler), kMakesItsOutput);
  bool compiled = true;
  user.Start([&] {
    compiled =
        FormCompileLaser(DataPath("INVOICE.TXT"), DataPath("INVOICE.LZR"), "HP \"Laser\",\"/tmp/x");
  });
  user.Dismiss("Error in spawning exe.");
  EXPECT_FALSE(compiled);
  EXPECT_FALSE(ZqFxFileAccess(ProgramPath(kLaserCompiler) + ".args"));
}

TEST_F(LaserFormsTest, ThePrintProgramGetsEachValueWhole) {
  user.Start([] {
    TagRepInfo report;
    EXPECT_FALSE(LaserPrint(report, "INVOICE.FMT"));
  });
  user.Dismiss(Msg::kLaserProgramMissing);

  InstallStandIn(ProgramPath(kLaserPrintProgram));
  bool started = false;
  user.Start([&] {
    TagRepInfo report;
    started = LaserPrintDefault(report, " MY \"FORM.V2.FMT ");
  });
  EXPECT_TRUE(started);
  EXPECT_THAT(Lines(StandInArguments(ProgramPath(kLaserPrintProgram))),
              ElementsAre("/ID=QUILLET", FilesGetDataFolder(), "MY \"FORM", "", "0"));
}

TEST_F(LaserFormsTest, ACustomLaserTemplateNeedsItsLaserFormAndADefaultOnePrintsNothingHere) {
  struct Case {
    LaserTemplate laser;
    Destination destination;
    bool opens;
  };
  const Case cases[] = {
      {LaserTemplate::kNone, Destination::kScreen, true},
      {LaserTemplate::kProduct, Destination::kPrinter, false},
      {LaserTemplate::kStatement, Destination::kScreen, false},
      {LaserTemplate::kCustom, Destination::kExportFile, true},
  };
  for (const Case& each : cases) {
    TagFormOptions options{.laserTemplate = each.laser, .printMode = FormPrintMode::kNormal};
    bool opened = !each.opens;
    bool open = !each.opens;
    user.Start([&] {
      TagRepInfo report({.quiet = true,
                         .destination = each.destination,
                         .exportPath = JoinPath(FilesGetDataFolder(), "FORM.HTM")});
      opened = FormPrintBegin(report, TransKind::kInvoice, options, "INVOICE.FMT");
      open = report.isOpen();
    });
    // Nothing printed on paper, and the user is told why.
    if (!each.opens) user.Dismiss(Msg::kDefaultLaserTemplateNotPrinted);
    EXPECT_EQ(opened, each.opens) << static_cast<char>(each.laser);
    EXPECT_EQ(open, each.opens) << static_cast<char>(each.laser);
  }

  TagFormOptions custom{.laserTemplate = LaserTemplate::kCustom};
  bool opened = true;
  user.Start([&] {
    TagRepInfo report({.quiet = true, .destination = Destination::kPrinter});
    opened = FormPrintBegin(report, TransKind::kInvoice, custom, "INVOICE.FMT");
  });
  user.Dismiss(Msg::kLaserProgramMissing);
  EXPECT_FALSE(opened);
}

TEST_F(LaserFormsTest, EachFormHasItsFormsSetFile) {
  using enum TransKind;
  struct Case {
    TransKind form;
    LaserTemplate laser;
    FormPrintMode mode;
    std::string_view name;
  };
  constexpr Case kCases[] = {
      {kPackingList, LaserTemplate::kNone, FormPrintMode::kNormal, "1138PKS1"},
      {kCheckList, LaserTemplate::kNone, FormPrintMode::kCondensed, "1138PKS2"},
      {kPurchaseOrder, LaserTemplate::kCustom, FormPrintMode::kCondensed, "1138POCN"},
      {kInvoice, LaserTemplate::kService, FormPrintMode::kCondensed, "1138SICN"},
      {kMerchandiseReceived, LaserTemplate::kService, FormPrintMode::kNormal, "1138SVIV"},
      {kInvoice, LaserTemplate::kProduct, FormPrintMode::kNormal, "1138PRIN"},
      {kInvoice, LaserTemplate::kProduct, FormPrintMode::kCondensed, "1138PICN"},
      {kSalesReturn, LaserTemplate::kNone, FormPrintMode::kNormal, "1138CMEM"},
      {kPurchaseReturn, LaserTemplate::kNone, FormPrintMode::kCondensed, "1138CMCN"},
      {kStatement, LaserTemplate::kStatement, FormPrintMode::kNormal, "1138STMN"},
      {kStatement, LaserTemplate::kStatement, FormPrintMode::kCondensed, "1138STCN"},
      {kBillOfMaterials, LaserTemplate::kNone, FormPrintMode::kNormal, ""},
  };
  for (const Case& each : kCases) {
    const TagFormOptions options{.laserTemplate = each.laser, .printMode = each.mode};
    EXPECT_EQ(FormsSetFileName(each.form, options), each.name) << each.name;
  }
}

TEST_F(LaserFormsTest, TheFormsSetIsFoundOnlyWhereItsMarkerIs) {
  const std::string folder = home + "/forms set";
  ASSERT_TRUE(ZqFxDirCreate(folder));
  const TagFormOptions invoice{.laserTemplate = LaserTemplate::kNone};

  unsetenv("FEFPATH");
  user.Start([&] { EXPECT_FALSE(FormsSetDownload(TransKind::kInvoice, invoice)); });
  user.Dismiss(Msg::kFormsSetNotInstalled);

  setenv("FEFPATH", folder.c_str(), 1);
  user.Start([&] { EXPECT_FALSE(FormsSetFolder()); });
  user.Dismiss(Msg::kFormsSetMarkerMissing);
  EXPECT_TRUE(AppGetState().formsSetFolder.empty());
  user.Start([] { EXPECT_FALSE(FormsSetRemoveAll()); });

  ASSERT_TRUE(WriteWholeFile(folder + "/1138.2EF", ""));
  bool downloaded = false;
  user.Start([&] { downloaded = FormsSetDownload(TransKind::kInvoice, invoice); });
  unsetenv("FEFPATH");
  EXPECT_TRUE(downloaded);
  EXPECT_EQ(AppGetState().formsSetFolder, folder + "/");
  EXPECT_TRUE(AppGetState().formsSetDownloaded);
  EXPECT_TRUE(AppGetState().formsSetInRun);
}

TEST_F(LaserFormsTest, AFormsSetStatusShowsItsMessageAndTheOthersNothing) {
  const std::pair<int, MessageId> shown[] = {
      {1, Msg::kFormsSetStatus1},     {2, Msg::kFormsSetStatus2},
      {3, Msg::kFormsSetStatus3},     {4, Msg::kFormsSetStatus4},
      {10, Msg::kFormsSetStatus10},   {20, Msg::kFormsSetStatus20},
      {100, Msg::kFormsSetStatus100}, {-1, Msg::kNotSetUpOnThisComputer},
  };
  for (const auto& [code, message] : shown) {
    SCOPED_TRACE(code);
    const int status = code;
    user.Start([status] { FormsSetStatusMessage(status); });
    user.Dismiss(message);
  }
  for (const int status : {0, -101, 5}) {
    SCOPED_TRACE(status);
    user.Start([status] { FormsSetStatusMessage(status); });
  }
}

}  // namespace
