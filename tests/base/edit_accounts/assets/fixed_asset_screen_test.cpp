#include "base/include/fixed_assets.h"
#include "base/include/notes.h"
#include "messages/assets.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "platform/framework/files.h"
#include "tests/support/company_test.h"

namespace {

class FixedAssetScreenTest : public CompanyTest {
 protected:
  void OpenNew(std::string_view code) {
    user.Pick("Edit", "Fixed Assets");
    user.Enter("Code:", code);
    user.Enter("Description:", "Delivery van");
  }

  void EnterAccounts() {
    user.Enter("Original value account:", "1530");
    user.Enter("Accumulated depreciation account:", "1590");
    user.Enter("Depreciation expense account:", "6500");
  }

  TagFixedAsset Stored(std::string_view code) {
    return books.Get<TagFixedAsset>(FileNo::kFixedAssets, code);
  }

  // A retired asset on file, which asks nothing more of the screen.
  void AddRetired(std::string_view code) {
    TagFixedAsset asset;
    asset.code = code;
    asset.status = AssetStatus::kRetired;
    asset.method = DepreciationMethod::kStraightLine;
    books.Add(FileNo::kFixedAssets, asset);
  }
};

TEST_F(FixedAssetScreenTest, AnOpenAssetIsSavedWithItsDerivedFields) {
  OpenNew("VAN");
  user.Enter("Service date:", "01/10/2026");
  user.Enter("Life:", "48");
  EXPECT_EQ(user.Read("Retire date"), "01/10/2030");
  EXPECT_EQ(user.Read("Generations available"), "48");
  EnterAccounts();
  EXPECT_EQ(user.Read("Original value account name"), "Vehicles");
  user.Fill("Original value:", "24000");
  user.Enter("Accumulated depreciation:", "500");
  EXPECT_EQ(user.Read("Book value"), "23500.00");
  user.Press(Key::kF10);

  const TagFixedAsset van = Stored("VAN");
  EXPECT_EQ(van.status, AssetStatus::kOpen);
  EXPECT_EQ(van.method, DepreciationMethod::kStraightLine);
  EXPECT_EQ(van.retireDate, Date(2030, 1, 10));
  EXPECT_EQ(van.lifeMonths, 48);
  EXPECT_EQ(van.generationsAvailable, 48);
  EXPECT_EQ(van.bookValue, 23500);
}

TEST_F(FixedAssetScreenTest, AnOpenAssetNeedsItsAccountsLifeAndABookValueAboveSalvage) {
  OpenNew("VAN");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kAssetLifeIsZero);
  EXPECT_EQ(user.CursorField(), "Life");
  user.Enter("Life:", "12");
  const std::pair<std::string_view, MessageId> refusals[] = {{"", Msg::kAccountNotFound},
                                                             {"9999", Msg::kAccountNotFound},
                                                             {"1500", Msg::kAccountIsGeneral},
                                                             {"1310", Msg::kAccountIsControl}};
  for (const auto& [account, message] : refusals) {
    user.Enter("Original value account:", account);
    user.Dismiss(message);
  }
  EnterAccounts();
  user.Fill("Original value:", "100");
  user.Fill("Salvage value:", "150");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kBookValueBelowSalvage);
  EXPECT_EQ(user.CursorField(), "Salvage value");

  user.Fill("Status:", "Retired");
  user.Press(Key::kF10);
  EXPECT_EQ(Stored("VAN").status, AssetStatus::kRetired);
}

TEST_F(FixedAssetScreenTest, RetiringTakesTheProgramDateAndCountsWholeMonths) {
  OpenNew("PC");
  user.Enter("Service date:", "12/20/2025");
  user.Enter("Status:", "Retired");
  EXPECT_EQ(user.Read("Retire date"), "03/15/2026");
  EXPECT_EQ(user.Read("Life"), "2");
  EXPECT_EQ(user.Read("Generations available"), "0");
  EXPECT_FALSE(user.CanChange("Life:"));
  EXPECT_TRUE(user.CanChange("Retire date:"));
  user.Enter("Original value account:", "");
  user.Press(Key::kF10);
  const TagFixedAsset pc = Stored("PC");
  EXPECT_EQ(pc.retireDate, Date(2026, 3, 15));
  EXPECT_EQ(pc.lifeMonths, 2);
}

TEST_F(FixedAssetScreenTest, ANewLifeMovesTheGenerationsLeftByTheDifference) {
  TagFixedAsset asset;
  asset.code = "OLD";
  asset.status = AssetStatus::kOpen;
  asset.method = DepreciationMethod::kStraightLine;
  asset.serviceDate = Date(2025, 1, 1);
  asset.lifeMonths = 60;
  asset.retireDate = Date(2030, 1, 1);
  asset.lastGeneration = Date(2025, 10, 31);
  asset.generationsAvailable = 50;
  asset.originalValue = 6000;
  asset.bookValue = 6000;
  asset.originalValueAccount = "1520";
  asset.accumulatedDepreciationAccount = "1590";
  asset.depreciationExpenseAccount = "6500";
  books.Add(FileNo::kFixedAssets, asset);

  user.Pick("Edit", "Fixed Assets");
  user.Enter("Code:", "OLD");
  user.Enter("Life:", "48");
  EXPECT_EQ(user.Read("Generations available"), "38");
  EXPECT_EQ(user.Read("Retire date"), "01/01/2029");
  user.Press(Key::kF10);
  EXPECT_EQ(Stored("OLD").generationsAvailable, 38);
}

TEST_F(FixedAssetScreenTest, NonDepreciableIsAskedFirstAndThenClearsTheDepreciation) {
  OpenNew("LAND");
  user.Enter("Life:", "12");
  EnterAccounts();
  user.Fill("Status:", "Non-Depr");
  user.Press(Key::kTab);
  user.Answer(Msg::kAskMakeNonDepreciable, "Cancel");
  EXPECT_EQ(user.CursorField(), "Status");
  EXPECT_EQ(user.Read("Life"), "12");

  user.Press(Key::kTab);
  user.Answer(Msg::kAskMakeNonDepreciable, "Continue");
  EXPECT_EQ(user.Read("Life"), "0");
  EXPECT_EQ(user.Read("Original value account name"), "");
  EXPECT_FALSE(user.CanChange("Life:"));
  user.Fill("Original value:", "90000");
  user.Press(Key::kF10);
  const TagFixedAsset land = Stored("LAND");
  EXPECT_EQ(land.status, AssetStatus::kNonDepreciable);
  EXPECT_EQ(land.retireDate, land.serviceDate);
  EXPECT_TRUE(land.originalValueAccount.blank());
}

TEST_F(FixedAssetScreenTest, ANoteStaysInTheCompanyFolderAndGoesWithTheAssetIfWanted) {
  AddRetired("A/B");
  EXPECT_EQ(NoteFileName("", "A/B", FileNo::kFixedAssets), "A_B.FAS");
  const std::string note = folder + "/A_B.FAS";
  Books::Require(WriteWholeFile(note, "Bought at auction."));

  user.Pick("Edit", "Fixed Assets");
  user.Enter("Code:", "A/B");
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteAsset, "Yes");
  user.Answer(Msg::kAskDeleteNote, "Yes");
  EXPECT_FALSE(books.Find<TagFixedAsset>(FileNo::kFixedAssets, "A/B"));
  EXPECT_FALSE(FileSize(note));
}

// The note of an asset on file keeps its name in the asset at once, whether the asset is saved
// again or left with Esc.
TEST_F(FixedAssetScreenTest, AnAssetOnFileKeepsTheNameOfItsNoteWhenLeftWithEsc) {
  AddRetired("TRUCK");
  user.Pick("Edit", "Fixed Assets");
  user.Enter("Code:", "TRUCK");
  user.Press(Key::kF3);
  user.Type("Serviced in May");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  if (user.SeesBox()) user.Answer("Yes");
  EXPECT_EQ(Stored("TRUCK").noteFile, "TRUCK.FAS");
}

// An asset typed under a new code and never saved has nothing on file to delete.
TEST_F(FixedAssetScreenTest, DeletingAnAssetNotYetSavedJustStartsAgain) {
  OpenNew("VAN");
  user.Press(Key::kF6);
  EXPECT_EQ(user.Read("Code:"), "");
  EXPECT_EQ(user.Read("Description:"), "");
  EXPECT_EQ(user.CursorField(), "Code");
  EXPECT_FALSE(books.Find<TagFixedAsset>(FileNo::kFixedAssets, "VAN"));
}

}  // namespace
