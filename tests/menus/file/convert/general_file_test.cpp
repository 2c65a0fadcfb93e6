#include "menus/file/convert/general_file.h"

#include <algorithm>

#include "base/include/company_files.h"
#include "base/include/form_formats.h"
#include "base/include/records/format_files.h"
#include "base/include/records/interface_accounts.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "tests/support/installed_test.h"

namespace {

TEST(GeneralFileTest, JournalBitsOf5AreAskedForJournals) {
  using enum PostingLedger;
  for (const uint8_t bits : {uint8_t{0}, uint8_t{255}}) {
    TagSystemPrefV5 old;
    old.journalBits = bits;
    old.partyDetail = 'D';
    old.purgeCash = 'Y';
    const TagSystemPref system = ConvSystemRecord(old);
    for (const PostingLedger ledger : {kGeneral, kReceivables, kPayables, kCash, kBilling,
                                       kPurchasing, kAssembly, kPhysicalInventory}) {
      EXPECT_EQ(static_cast<bool>(system.posting[ledger].requireJournal), bits == 0)
          << static_cast<int>(ledger);
    }
    EXPECT_TRUE(system.posting[kReceivables].detail);
    EXPECT_FALSE(system.posting[kCash].detail);
    EXPECT_TRUE(system.posting[kCash].purge);
    EXPECT_FALSE(system.userAccessRights);
  }
}

class GeneralFileFilesTest : public InstalledTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ZqFxDirCreate(folder));
    ASSERT_EQ(FileCreate(FileNo::kGeneral, folder, "NEW"), Status::kOk);
    ASSERT_EQ(FileCreate(FileNo::kGeneral, folder, "OLD"), Status::kOk);
    ASSERT_TRUE(current.Open(folder + "/ZQAGNRL.NEW"));
    ASSERT_TRUE(old.Open(folder + "/ZQAGNRL.OLD"));
  }
  template <class Record>
  void Old(Record record) {
    ASSERT_TRUE(old.Write(Operation::kInsert, BytesOf(record)));
  }
  template <class Record>
  Record Converted() {
    Record record{};
    EXPECT_TRUE(current.Get(Operation::kGetEqual, Record::kKey, BytesOf(record)));
    EXPECT_EQ(current.lastLength(), sizeof record);
    return record;
  }

  const std::string folder = home + "/GENERAL";
  RawFile current, old;
};

TEST_F(GeneralFileFilesTest, CountersAndFormsOfTransactionsGrowAndMissingRecordsGetTheirKey) {
  TagTransInfoV5 info;
  for (uint32_t kind = 0; kind < kTransKindsV5; ++kind) info.lastNumber[kind] = kind + 1;
  Old(TagCompanyV5{});
  Old(TagSystemPrefV5{});
  Old(info);
  ASSERT_EQ(ConvertGeneralFile(current, old), Status::kOk);

  const auto converted = Converted<TagTransInfo>();
  EXPECT_EQ(converted.lastNumber[static_cast<TransKind>(0)], 1u);
  EXPECT_EQ(converted.lastNumber[static_cast<TransKind>(14)], 15u);
  EXPECT_EQ(converted.lastNumber[static_cast<TransKind>(15)], 0u);
  EXPECT_EQ(converted.lastNumber[static_cast<TransKind>(19)], 0u);
  const TagFormOptions& added = converted.forms[static_cast<TransKind>(14)];
  EXPECT_EQ(static_cast<char>(added.fractionFormat), 'D');
  EXPECT_EQ(added.detailLinesPerItem, 1);

  const auto formats = Converted<TagFormatFiles>();
  EXPECT_EQ(formats.names[FormatSlot::kBillOfMaterials],
            FormFormatDefaults().names[FormatSlot::kBillOfMaterials]);
  EXPECT_EQ(Converted<TagInterface>().key, TagInterface::kKey);
  EXPECT_EQ(Converted<TagSystemLookups>().key, TagSystemLookups::kKey);
}

TEST_F(GeneralFileFilesTest, WithoutItsSystemRecordTheConversionStops) {
  Old(TagCompanyV5{});
  Old(TagTransInfoV5{});
  Status status = Status::kOk;
  user.Start([&] { status = ConvertGeneralFile(current, old); });
  user.Dismiss("Btrieve Error");
  EXPECT_EQ(status, Status::kKeyNotFound);
}

TEST_F(GeneralFileFilesTest, LayoutsBetweenAreRewrittenInPlace) {
  TagCompany484 company;
  company.ids[0] = "FED-1";
  company.lastId = "LAST";
  ASSERT_TRUE(current.Write(Operation::kInsert, BytesOf(company)));
  TagDefaults1958 defaults;
  ASSERT_TRUE(current.Write(Operation::kInsert, BytesOf(defaults)));
  ASSERT_EQ(ConvCompany484(current), Status::kOk);
  ASSERT_EQ(ConvDefaults1958(current), Status::kOk);
  EXPECT_EQ(Converted<TagCompany>().federalId, "FED-1");
  EXPECT_EQ(Converted<TagCompany>().otherIds[2], "LAST");
  EXPECT_EQ(Converted<TagDefaults>().product.salesFraction, 1);

  TagSystemPref390 system;
  std::ranges::fill(system.posting.bytes, 'P');
  ASSERT_TRUE(current.Write(Operation::kInsert, BytesOf(system)));
  ASSERT_EQ(ConvSystem390(current), Status::kOk);
  const auto converted = Converted<TagSystemPref>();
  EXPECT_EQ(converted.posting[PostingLedger::kGeneral].detail.letter, 'P');
  EXPECT_FALSE(converted.userAccessRights);
}

}  // namespace
