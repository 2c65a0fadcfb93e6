#include "base/include/office.h"

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"

namespace {

class OfficeTest : public CompanyTest {};

TEST_F(OfficeTest, WithoutTheOfficeLibraryNoChannelWorksAndNothingStaysLoaded) {
  ASSERT_FALSE(OfficeLibraryPresent());
  user.Start([] {
    EXPECT_FALSE(OfficeSpreadsheetAvailable(OfficeReport::kTellUser, OfficeUnload::kAfterProbe,
                                            OfficeProbe::kAgain));
  });
  user.Dismiss("Unable to load libZQOffice.so");
  ASSERT_TRUE(user.Finished());

  // The answer is kept: asking again tells the user nothing more, unless the probe is repeated.
  user.Start([] {
    EXPECT_FALSE(OfficeSpreadsheetAvailable(OfficeReport::kTellUser, OfficeUnload::kKeep,
                                            OfficeProbe::kCached));
    EXPECT_FALSE(
        OfficeMailMergeAvailable(OfficeReport::kQuiet, OfficeUnload::kKeep, OfficeProbe::kCached));
    EXPECT_FALSE(OfficeLibraryLoad(OfficeReport::kQuiet, OfficeCom::kStart));
  });
  ASSERT_TRUE(user.Finished());
  EXPECT_FALSE(OfficeLibraryLoaded());
  EXPECT_FALSE(OfficeComStarted());

  OfficeMailMergeBlock merge;
  merge.command = kOfficeChannelWorks;
  OfficeSpreadsheetBlock sheet;
  sheet.command = kOfficeChannelWorks;
  EXPECT_EQ(OfficeMailMergeCall(merge), kOfficeFailed);
  EXPECT_EQ(OfficeSendCommand(sheet), kOfficeFailed);
}

TEST_F(OfficeTest, ALibraryWithoutTheMailMergeEntryIsNotKeptLoaded) {
  AppGetState().commonFolder = FilesGetProgramFolder();  // private to the test
  const std::string installed = JoinPath(AppGetState().commonFolder, "libZQOffice.so");
  ASSERT_TRUE(WriteWholeFile(installed, *ReadWholeFile(QUILLET_HALF_OFFICE)));
  ASSERT_TRUE(OfficeLibraryPresent());
  user.Start([] {
    EXPECT_FALSE(OfficeSpreadsheetAvailable(OfficeReport::kTellUser, OfficeUnload::kKeep,
                                            OfficeProbe::kAgain));
  });
  user.Dismiss("Can't find Interface function 'ZqMailMergeAutomation'");
  ASSERT_TRUE(user.Finished());
  EXPECT_FALSE(OfficeLibraryLoaded());
  EXPECT_FALSE(OfficeComStarted());
}

// A probe that is to unload after itself undoes only what it did.
TEST_F(OfficeTest, AProbeThatUnloadsAfterItLeavesTheLibraryAsItFoundIt) {
  AppGetState().commonFolder = FilesGetProgramFolder();  // private to the test
  ASSERT_TRUE(WriteWholeFile(JoinPath(AppGetState().commonFolder, "libZQOffice.so"),
                             *ReadWholeFile(QUILLET_RECORDING_OFFICE)));
  EXPECT_TRUE(OfficeMailMergeAvailable(OfficeReport::kTellUser, OfficeUnload::kAfterProbe,
                                       OfficeProbe::kAgain));
  EXPECT_FALSE(OfficeLibraryLoaded());
  EXPECT_FALSE(OfficeComStarted());

  ASSERT_TRUE(OfficeLibraryLoad(OfficeReport::kTellUser, OfficeCom::kStart));
  EXPECT_TRUE(OfficeSpreadsheetAvailable(OfficeReport::kTellUser, OfficeUnload::kAfterProbe,
                                         OfficeProbe::kAgain));
  EXPECT_TRUE(OfficeLibraryLoaded());
  EXPECT_TRUE(OfficeComStarted());

  OfficeLibraryUnload(OfficeCom::kStart);
  EXPECT_FALSE(OfficeLibraryLoaded());
  EXPECT_FALSE(OfficeComStarted());
}

TEST_F(OfficeTest, AMailMergeWithoutItsLibrarySaysSoEachTimeAndTheProgramGoesOn) {
  AddCustomer({.code = "ACME", .name = "Acme Stores"});
  books.Change<TagCustVend>(FileNo::kCustomers, "ACME", [](TagCustVend& party) {
    party.controlAccount = "1210";
    party.taxCode = "NONE";
    party.termsCode = "2-10";
  });
  user.Pick("Reports", "Receivables", "Mail Merge");
  user.Dismiss("mail merge is not installed");
  EXPECT_FALSE(user.SeesBox());

  user.Pick("Edit", "Customers");
  user.Enter("Code:", "ACME");
  user.Press(Key::kShiftF8);
  user.Dismiss("mail merge is not installed");
  EXPECT_EQ(user.Read("Name:"), "Acme Stores");
  user.Press(Key::kEsc);
  user.Answer("Yes");

  user.Pick("Reports", "Payables", "Mail Merge");
  user.Dismiss("mail merge is not installed");
  EXPECT_FALSE(user.SeesBox());
}

}  // namespace
