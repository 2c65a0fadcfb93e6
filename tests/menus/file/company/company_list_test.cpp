#include "tests/menus/file/company/creation_test.h"

namespace {

using testing::ElementsAre;

class CompanyListFileTest : public CreationTest {
 protected:
  void Add(std::string_view name) { ASSERT_EQ(CompanyListAdd(list, name, "/books"), Status::kOk); }
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& entry : Listed()) {
      rows.push_back(static_cast<char>(entry.state) + (" " + entry.name.str()));
    }
    return rows;
  }

  const std::string path = FileGetPath(FileNo::kCompanyList);
};

TEST_F(CompanyListFileTest, ExactlyOneRowIsTheDefault) {
  Add("Mills");
  Add("Zinc");
  Add("Acme");
  EXPECT_THAT(Rows(), ElementsAre("D Mills", "N Zinc", "N Acme"));
  EXPECT_EQ(Listed().at(0).number, kTestToday.number());

  const Position before = list.position();
  EXPECT_EQ(CompanyListSetDefault(list, Listed().at(1)), Status::kOk);
  EXPECT_THAT(Rows(), ElementsAre("N Mills", "D Zinc", "N Acme"));
  EXPECT_EQ(list.position(), before);

  books.Change<TagCompanyListEntry>(FileNo::kCompanyList, CompanyListState::kDefault,
                                    [](auto& entry) { entry.state = CompanyListState::kOther; });
  const TagCompanyListEntry first = *list.First();
  EXPECT_EQ(CompanyListSetDefault(list, first), Status::kOk);
  EXPECT_EQ(list.First()->state, CompanyListState::kDefault);
  EXPECT_EQ(list.First()->name, first.name);
}

TEST_F(CompanyListFileTest, ShortRowsOfAnEarlierVersionAreWidened) {
  struct ShortRow {
    char state;
    Text<19> name;
    Text<36> folder;
    Stored<int32_t> number;
  };
  list.Close();
  const FileSpec spec{.recordLength = sizeof(ShortRow), .keys = {{.segments = {{0, 1}}}}};
  ASSERT_EQ(RecMgrCreate(path, spec), Status::kOk);
  RecordFile<ShortRow> old;
  ASSERT_TRUE(old.Open(path));
  ASSERT_TRUE(old.Insert({'D', Text<19>("Mills"), Text<36>("/mills"), 7}));
  ASSERT_TRUE(old.Insert({'N', Text<19>("Acme"), Text<36>("/acme"), 8}));
  old.Close();

  bool created = false;
  ASSERT_EQ(CompanyListOpen(list, {}, created), Status::kOk);
  EXPECT_TRUE(created);
  EXPECT_THAT(Rows(), ElementsAre("D Mills", "N Acme"));
  EXPECT_EQ(Listed().at(1).folder.view(), "/acme");
  EXPECT_EQ(Listed().at(1).number, 8);
  EXPECT_FALSE(ZqFxFileAccess(BasePath("CID10.TMP")));
}

TEST_F(CompanyListFileTest, PredecessorsListIsTakenOver) {
  Add("Mills");
  list.Close();
  ASSERT_TRUE(ZqFxFileRename(BasePath("ZA43CID.DB"), path));

  EXPECT_THAT(Rows(), ElementsAre("D Mills"));
  EXPECT_FALSE(ZqFxFileAccess(BasePath("ZA43CID.DB")));
}

TEST_F(CompanyListFileTest, UnreadableListIsNotReplaced) {
  list.Close();
  ASSERT_TRUE(ZqFxFileDelete(path) && WriteWholeFile(path, "damaged"));
  Status status = Status::kOk;
  user.Start([&] { status = CompanyListOpen(list); });
  user.Dismiss("ZQACID");

  EXPECT_NE(status, Status::kOk);
  EXPECT_EQ(*ReadWholeFile(path), "damaged");
}

}  // namespace
