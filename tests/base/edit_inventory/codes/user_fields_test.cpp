#include "base/include/user_fields.h"

#include "base/include/screen.h"
#include "layouts/RSUDFSettings.h"
#include "tests/support/company_test.h"

namespace {

class UserFieldsTest : public CompanyTest {
 protected:
  void Store(std::string_view code, std::string_view text) {
    CZqUDFDCV fields{FileNo::kCustomers};
    ASSERT_TRUE(fields.Open());
    fields.Load(code);
    fields.values().texts[0] = text;
    Books::Require(fields.Save(code));
  }
  std::string Stored(std::string_view code) {
    return books.Get<TagUDFCustVend>(kFile, code).data.texts[0].str();
  }

  static constexpr FileNo kFile = FileNo::kCustomerUserFields;
};

TEST_F(UserFieldsTest, EmptyValuesLeaveNoRecordAndNeverTakeAnothersWithThem) {
  Store("ABLE", "Kept");
  Store("BAKER", "Cleared");
  Store("BAKER", "  ");

  CZqUDFDCV fields{FileNo::kCustomers};
  ASSERT_TRUE(fields.Open());
  ASSERT_TRUE(fields.Find("ABLE"));
  fields.Load("NONE");
  fields.values().amounts[3] = 0.004;
  EXPECT_TRUE(fields.Save("NONE"));
  EXPECT_TRUE(fields.Delete("NONE"));

  EXPECT_EQ(books.Count(kFile), 1);
  EXPECT_EQ(Stored("ABLE"), "Kept");
}

TEST_F(UserFieldsTest, ValuesAreSavedUnderTheCodeThatTheRecordEndsUpWith) {
  CZqUDFDPS fields{FileNo::kProducts};
  ASSERT_TRUE(fields.Open());
  fields.Load("FIRST");
  fields.values().dates[1] = kTestToday;
  ASSERT_TRUE(fields.Save("FOURTEEN-CHARS"));
  fields.values().amounts[0] = 5;
  ASSERT_TRUE(fields.Save("FOURTEEN-CHARS"));

  const auto all = books.All<TagUDFItem>(FileNo::kProductUserFields);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].code, "FOURTEEN-CHARS");
  EXPECT_EQ(*all[0].data.dates[1], kTestToday);
  EXPECT_EQ(*all[0].data.amounts[0], 5);
}

TEST_F(UserFieldsTest, AnotherStationsValuesAreNotOverwritten) {
  CZqUDFDCV fields{FileNo::kCustomers};
  ASSERT_TRUE(fields.Open());
  fields.Load("ABLE");
  Store("ABLE", "Theirs");

  EXPECT_EQ(fields.Save("ABLE").status(), Status::kChangedByOtherStation);
  EXPECT_EQ(Stored("ABLE"), "Theirs");
}

TEST_F(UserFieldsTest, EditedLabelsSurviveInitializingAndReachTheScreens) {
  user.Start(UDFSettings);
  user.Click("Services");
  user.Fill("Date 2#4", "Licensed until");
  user.Press(Key::kF10);
  ASSERT_EQ(CZqUDFSMngr().InitializeAll(folder), Status::kOk);

  user.Start([] {
    Window window(layouts::RSUDFSettings::kLayoutName);
    Form form(window);
    if (UDFLabelFields(UDFEntity::kService, form, layouts::RSUDFSettings::kCustomerLabel)) {
      ZqFxFormRun(form);
    }
  });
  EXPECT_TRUE(user.SeesField("Amount Label 1"));
  EXPECT_TRUE(user.SeesField("Licensed until"));
}

}  // namespace
