#include <gmock/gmock.h>

#include "base/include/catalogue.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/laser_forms.h"
#include "base/include/records/trans_info.h"
#include "messages/common.h"
#include "messages/company_settings.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"
#include "tests/support/stand_in_program.h"

namespace {

using testing::HasSubstr;

class FormatNamesTest : public CompanyTest {
 protected:
  void StartNames() {
    user.Start([this] {
      formats_ = FormFormatDefaults();
      EditFormatNames(formats_);
    });
  }
  static std::string DataPath(std::string_view name) {
    return JoinPath(FilesGetDataFolder(), name);
  }
  TagFormatFiles Stored() { return books.Settings<TagFormatFiles>(); }

  TagFormatFiles formats_;
};

TEST_F(FormatNamesTest, SavesPlainNamesAndRefusesAnythingElse) {
  StartNames();
  EXPECT_EQ(user.Read("Invoice"), "INVOICE");
  EXPECT_EQ(user.Read("Product bill of materials"), "BOM");
  user.Fill("Invoice", "INV2");
  user.Fill("Vendor", "");

  for (const std::string_view typed : {"INV2.FMT", "INV 2", "../INV2", "C:INV2"}) {
    user.Fill("Statement", std::string(typed));
    user.Press(Key::kF10);
    user.Dismiss(Msg::kFileNameIsInvalid);
    EXPECT_EQ(user.CursorField(), "Statement") << typed;
    EXPECT_EQ(Stored().names[FormatSlot::kInvoice].view(), "INVOICE") << typed;
  }

  user.Fill("Statement", "stmt");
  user.Press(Key::kF10);
  EXPECT_TRUE(user.Finished()) << user.Screen();
  const TagFormatFiles stored = Stored();
  EXPECT_EQ(stored.names[FormatSlot::kInvoice].view(), "INV2");
  EXPECT_EQ(stored.names[FormatSlot::kStatement].view(), "STMT");
  EXPECT_TRUE(stored.names[FormatSlot::kVendorLetter].blank());
  EXPECT_EQ(stored.names[FormatSlot::kCustVendLabel].view(), "CVLABEL");
  EXPECT_EQ(formats_.names[FormatSlot::kInvoice].view(), "INV2");  // the caller's copy too
}

TEST_F(FormatNamesTest, TheToolsUseOnlyFilesOfTheCompanyFolder) {
  const std::string compiler = JoinPath(FilesGetProgramFolder(), kLaserCompiler);
  InstallStandIn(compiler);
  StartNames();
  user.Fill("Invoice", "../../INVOICE");
  for (const Key key : {Key::kF3, Key::kF7, Key::kShiftF4}) {
    user.Press(key);
    user.Dismiss(Msg::kFileNameIsInvalid);
  }
  EXPECT_FALSE(ZqFxFileAccess(compiler + ".args"));

  user.Fill("Invoice", "INVOICE");
  user.Press(Key::kShiftF4);
  EXPECT_THAT(StandInArguments(compiler), HasSubstr("\"" + DataPath("INVOICE.TXT") + "\",\"" +
                                                    DataPath("INVOICE.LZR") + "\","));
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

TEST_F(FormatNamesTest, ALaserStatementAsksBeforeItsListingPrints) {
  books.ChangeSettings<TagTransInfo>([](TagTransInfo& info) {
    info.forms[TransKind::kStatement].laserTemplate = LaserTemplate::kCustom;
  });
  ASSERT_TRUE(WriteWholeFile(DataPath("STATE.FMT"), "Statement for {CU_NAME....}\n"));
  StartNames();
  user.Fill("Statement", "STATE");
  user.Press(Key::kF7);
  user.Answer(Msg::kAskPrintLaserForm, "Yes");
  user.Press(Key::kF10);  // the Report Layout dialog
  user.Dismiss(Msg::kLaserProgramMissing);

  const std::string printProgram = JoinPath(FilesGetProgramFolder(), kLaserPrintProgram);
  InstallStandIn(printProgram);
  user.Press(Key::kF7);
  user.Answer(Msg::kAskPrintLaserForm, "Yes");
  EXPECT_EQ(PreviewReport(user).Line("Statement"), "Statement for XXXXXXXXXXXXX");
  EXPECT_THAT(StandInArguments(printProgram), HasSubstr("\nSTATE\n"));

  user.Press(Key::kF7);
  user.Answer(Msg::kAskPrintLaserForm, "No");
  EXPECT_EQ(PreviewReport(user).Line("Statement"), "Statement for XXXXXXXXXXXXX");

  // A letter has no laser form to ask about.
  ASSERT_TRUE(WriteWholeFile(DataPath("CUSTLETT.FMT"), "Dear {CU_NAME....}\n"));
  user.Fill("Customer", "CUSTLETT");
  user.Press(Key::kF7);
  EXPECT_EQ(PreviewReport(user).Line("Dear"), "Dear XXXXXXXXXXXXX");
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

class FormatCopyTest : public FormatNamesTest {
 protected:
  // From the invoice's field.
  void StartCopy() {
    StartNames();
    user.Fill("Invoice", "INVOICE");
    user.Press(Key::kShiftF3);
  }
  void Copy(const std::string& source, const std::string& destination) {
    user.Fill("Source path and file name", source);
    user.Fill("Destination path and file name", destination);
    user.Press(Key::kF10);
  }
};

TEST_F(FormatCopyTest, EachFaultIsNamedAtItsField) {
  ASSERT_TRUE(WriteWholeFile(DataPath("INVOICE.FMT"), "Invoice\n"));
  StartCopy();
  EXPECT_EQ(user.Read("Source path and file name"), DataPath("INVOICE"));
  EXPECT_EQ(user.Read("Destination path and file name"), DataPath("INVOICE"));

  struct Case {
    std::string source;
    std::string destination;
    MessageId message;
    std::string_view field;
  };
  const Case cases[] = {
      // The destination is looked at first, whatever the source.
      {DataPath("NONE"), DataPath("INVOICE"), Msg::kDestinationFileExists,
       "Destination path and file name"},
      {DataPath("NONE"), DataPath("NEW"), Msg::kSourceFileMissing, "Source path and file name"},
      {DataPath("INVOICE"), DataPath("no folder/NEW"), Msg::kDestinationFolderMissing,
       "Destination path and file name"},
      {DataPath("INVOICE"), DataPath("NEW.TXT"), Msg::kFileNameIsInvalid,
       "Destination path and file name"},
      {DataPath("INVOICE"), DataPath("NEW ONE"), Msg::kFileNameIsInvalid,
       "Destination path and file name"},
  };
  for (const Case& each : cases) {
    Copy(each.source, each.destination);
    user.Dismiss(each.message);
    EXPECT_EQ(user.CursorField(), each.field) << each.destination;
  }
  EXPECT_FALSE(ZqFxFileAccess(DataPath("NEW.FMT")));
  user.Press(Key::kEsc);
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

TEST_F(FormatCopyTest, AFolderWithBlanksAndPointsTakesTheCopyAndTheNamesStay) {
  ASSERT_TRUE(WriteWholeFile(DataPath("INVOICE.FMT"), "Invoice\n"));
  const std::string folder = home + "/old books.2025";
  ASSERT_TRUE(ZqFxDirCreate(folder));
  StartCopy();
  Copy(DataPath("INVOICE"), folder + "/Inv2");
  EXPECT_EQ(*ReadWholeFile(folder + "/Inv2.FMT"), "Invoice\n");
  EXPECT_EQ(user.Title(), "Format File Names");

  user.Press(Key::kShiftF3);
  Copy(DataPath("INVOICE.FMT"), DataPath("inv3.fmt"));
  EXPECT_TRUE(ZqFxFileAccess(DataPath("inv3.fmt")));
  user.Press(Key::kEsc);
  user.Answer("Yes");
  EXPECT_EQ(Stored().names[FormatSlot::kInvoice].view(), "INVOICE");
}

// A stored name that leads out of the company folder is refused as a typed one is, and offers no
// copy from or to where it leads.
TEST_F(FormatCopyTest, AStoredNameOutOfTheFolderIsRefused) {
  for (const char* stored : {"../OUT", "SUB/../../O"}) {
    SCOPED_TRACE(stored);
    books.ChangeSettings<TagFormatFiles>(
        [&](auto& formats) { formats.names[FormatSlot::kPurchaseOrder] = stored; });
    StartNames();
    ASSERT_EQ(user.CursorField(), "Purchase order");
    user.Press(Key::kShiftF3);
    user.Dismiss(Msg::kFileNameIsInvalid);
    EXPECT_EQ(user.Title(), "Format File Names");
    user.Press(Key::kEsc);
    user.Answer("Yes");
  }
}

}  // namespace

namespace {

TEST_F(FormatNamesTest, FromFormsSetupTheListingFollowsTheOptionsOnShow) {
  ASSERT_TRUE(WriteWholeFile(DataPath("STATE.FMT"), "Statement\n"));
  user.Start(EditFormSetup);
  user.Fill("Form", "Statements");
  user.Fill("Laser template", "2da Zadoz Udurozoze");
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Format File Names");
  user.Fill("Statement", "STATE");
  user.Press(Key::kF7);
  user.Answer(Msg::kAskPrintLaserForm, "No");
  EXPECT_EQ(PreviewReport(user).Line("Statement"), "Statement");
  user.Fill("Invoice", "INV2");
  user.Press(Key::kF10);

  EXPECT_EQ(user.Title(), "Forms Setup");
  EXPECT_EQ(user.Read("Laser template"), "2da Zadoz Udurozoze");
  EXPECT_EQ(Stored().names[FormatSlot::kInvoice].view(), "INV2");
  user.Press(Key::kEsc);
  user.Answer("Yes");
}

}  // namespace
