#include "base/include/special_lookups.h"

#include "base/include/records/purchase_history.h"
#include "base/include/records/substitute_product.h"
#include "menus/file/station/station_file.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/settings_store/settings_store.h"
#include "tests/support/company_test.h"

namespace {

using SpecialLookupsTest = CompanyTest;
using testing::ElementsAre;

TEST_F(SpecialLookupsTest, AFileIsFoundWhateverItsCase) {
  for (const char* name : {"/a.IPT", "/B.IPT", "/c.IPT", "/c.txt"}) {
    ASSERT_TRUE(WriteWholeFile(folder + name, "12345"));
  }
  std::optional<std::string> path;
  user.Start([&] { path = LookupFile(folder, "*.IPT"); });
  EXPECT_EQ(user.Rows().size(), 3);
  EXPECT_THAT(user.Rows()[0], ElementsAre("a.IPT", "5"));
  user.Type("b");
  user.Press(Key::kEnter);
  EXPECT_EQ(path, folder + "/B.IPT");
}

TEST_F(SpecialLookupsTest, OnlyAStationThatIsNotNeededCanBeDeleted) {
  StationFile stations;
  ASSERT_EQ(StationFileOpen(stations), Status::kOk);
  ASSERT_TRUE(stations.Insert(NewStation("FRONT")));
  ZqWRegInit(home + "/store.ini");
  ZqWRegSetString("Printers\\FRONT - 1", "Name", "Laser");

  user.Start([] { LookupPrinter(""); });
  EXPECT_THAT(user.Rows()[1], ElementsAre("FRONT", "Laser"));
  user.Press(Key::kF6);
  user.Dismiss(Msg::kCannotDeleteStation);
  user.Press(Key::kDown);
  user.Press(Key::kF6);
  user.Answer(Msg::kAskDeleteListEntry, "Yes");
  user.Press(Key::kEsc);
  EXPECT_EQ(books.Count(FileNo::kStations), 1);
}

TEST_F(SpecialLookupsTest, ColumnsAreThoseOfOneTableThatAreNotHidden) {
  DictFile dictionary;
  ASSERT_EQ(DictOpen(dictionary), Status::kOk);
  for (const auto& [start, name] : {std::pair{"Prod", "Product"}, {"zz", "Description"}}) {
    std::optional<TagDictRecord> column;
    user.Start(
        [&, start = start] { column = LookupDictColumn(FileNo::kSubstitutes, start, dictionary); });
    user.Press(Key::kEnter);
    EXPECT_EQ(column.value().name, name);
  }
  user.Start([&] { LookupDictColumn(FileNo::kSubstitutes, "", dictionary); });
  EXPECT_EQ(user.Rows().size(), 3);
  user.Press(Key::kEsc);
}

TEST_F(SpecialLookupsTest, SubstitutesAreThoseOfOneProduct) {
  DataFile<TagAltProduct> file{FileNo::kSubstitutes};
  ASSERT_TRUE(file.Open());
  for (const auto& [product, substitute] :
       {std::pair{"BOLT", "NAIL"}, {"BOLT-LONG", "ROD"}, {"BOLT", "SCREW"}}) {
    ASSERT_TRUE(file.Insert({.product = Text<15>(product), .substitute = Text<15>(substitute)}));
  }
  std::optional<TagAltProduct> chosen;
  user.Start([&] { chosen = LookupSubstituteProduct("BOLT", file); });
  user.Press(Key::kEnd);
  user.Press(Key::kEnter);
  EXPECT_EQ(chosen.value().substitute, "SCREW");
}

TEST_F(SpecialLookupsTest, PurchasesShowTheirQuantitiesInUnits) {
  const std::string path = folder + "/TEMP.001";
  const FileSpec spec{.recordLength = sizeof(TagPurchaseHistoryLine), .keys = {{{{.length = 4}}}}};
  ASSERT_EQ(RecMgrCreate(path, spec), Status::kOk);
  RecordFile<TagPurchaseHistoryLine> file;
  ASSERT_TRUE(file.Open(path));
  TagPurchaseHistoryLine line{.item = Text<15>("EGGS")};
  line.fraction = 12;
  line.quantity = 18;
  ASSERT_TRUE(file.Insert(line));

  std::optional<TagPurchaseHistoryLine> chosen;
  user.Start([&] { chosen = LookupCustomerPurchases(file); });
  EXPECT_THAT(user.Rows()[0], testing::Contains(testing::StartsWith("1.")));
  user.Press(Key::kF10);
  EXPECT_EQ(chosen.value().item, "EGGS");
}

}  // namespace
