#include "tests/tools/tool_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class LayoutNamesTest : public ToolTest {
 protected:
  bool Name() { return Run(QUILLET_TOOLS "/zqnames", "layouts screens out"); }
};

TEST_F(LayoutNamesTest, FieldsAreNamedByLabelIdOrSpokenName) {
  Write("screens/a/RSEditThing.layout",
        "window \"Edit Thing\" help 1\n"
        "field 1 \"Sender's account:\" \"%-10s\"\n"
        "row\n"
        "  display 2 \"\" \"%5s\" name \"Spoken name\"\n"
        "  note 3 id Notice  # a comment\n"
        "lines 4\n"
        "  field 1 \"Item Number\" \"%-14s\"\n"
        "  field 2 \"Tax 1\" \"%5s\" id Tax[1]\n"
        "  field 3 \"Tax 0\" \"%5s\" id Tax[0]\n"
        "footer\n"
        "  display 1 \"Total \"\"due\"\":\" \"%9.2f\"\n"
        "field 5 \"1099 type:\" \"%5s\"\n");
  ASSERT_TRUE(Name()) << output;
  const std::string header = Read("out/layouts/RSEditThing.h");
  for (const char* line : {
           "namespace layouts::RSEditThing {",
           "inline constexpr std::string_view kLayoutName = \"RSEditThing\";",
           "inline constexpr int kSendersAccount = 1;",
           "inline constexpr int kSpokenName = 2;",
           "inline constexpr int kNotice = 3;",
           "inline constexpr int kItemNumber = 1;",
           "inline constexpr int kTax[] = {3, 2};",
           "inline constexpr int kTotalDue = 1;",
           "inline constexpr int k1099Type = 5;",
       }) {
    EXPECT_THAT(header, HasSubstr(line));
  }
}

// An included layout has its own header, and its fields are also the includer's.
TEST_F(LayoutNamesTest, IncludedFieldsBelongToBoth) {
  Write("screens/Address.layout", "field 3 \"City:\" \"%-20s\"\n");
  Write("screens/RSEditPlace.layout", "window \"Place\"\ngroup \"Where\"\n  include ADDRESS\n");
  ASSERT_TRUE(Name()) << output;
  EXPECT_THAT(Read("out/layouts/Address.h"), HasSubstr("int kCity = 3;"));
  EXPECT_THAT(Read("out/layouts/RSEditPlace.h"), HasSubstr("int kCity = 3;"));
}

// `Name[]` takes the next index, so the lines that a layout includes continue its array.
TEST_F(LayoutNamesTest, AnArrayContinuesIntoAnIncludedLayout) {
  Write("screens/Entry.layout",
        "display 7 \"Journal:\" \"%-6s\" id Value[]\n"
        "display 8 \"Number:\" \"%-5s\" id Value[]\n");
  Write("screens/RSShowError.layout",
        "window \"Error\"\ndisplay 1 \"Account:\" \"%-10s\" id Value[]\ninclude Entry\n");
  ASSERT_TRUE(Name()) << output;
  EXPECT_THAT(Read("out/layouts/Entry.h"), HasSubstr("int kValue[] = {7, 8};"));
  EXPECT_THAT(Read("out/layouts/RSShowError.h"), HasSubstr("int kValue[] = {1, 7, 8};"));
}

// Code names the constants, so a renamed field or layout stops the build of that code.
TEST_F(LayoutNamesTest, RenamedFieldOrLayoutLosesItsName) {
  Write("screens/RSOld.layout", "window \"Old\"\nfield 1 \"Name:\" \"%-20s\"\n");
  ASSERT_TRUE(Name()) << output;
  EXPECT_THAT(Read("out/layouts/RSOld.h"), HasSubstr("int kName = 1;"));

  Write("screens/RSOld.layout", "window \"Old\"\nfield 1 \"Full name:\" \"%-20s\"\n");
  ASSERT_TRUE(Name()) << output;
  EXPECT_THAT(Read("out/layouts/RSOld.h"), Not(HasSubstr("kName ")));

  std::filesystem::rename(folder / "screens/RSOld.layout", folder / "screens/RSNew.layout");
  ASSERT_TRUE(Name()) << output;
  EXPECT_FALSE(Exists("out/layouts/RSOld.h"));
  EXPECT_TRUE(Exists("out/layouts/RSNew.h"));
}

TEST_F(LayoutNamesTest, FaultsNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"field 1 \"Name:\" \"%5s\"\nfield 2 \"Name:\" \"%5s\"\n",
       "A.layout:2: error: the name Name is taken by screens/A.layout:1"},
      {"field 1 \"\" \"%5s\"\n", "A.layout:1: error: the field's label makes no name"},
      {"field 1 \"/\" \"%5s\" id lower\n", "A.layout:1: error: an id is a capital"},
      {"field 1 \"\" \"%5s\" id Tax[1]\n", "A.layout:1: error: the array Tax has 1 fields"},
      {"field 1 \"A\" \"%5s\" id Tax[0]\nfield 2 \"Tax:\" \"%5s\"\n",
       "A.layout:2: error: the name Tax is taken"},
      {"field 1 \"Layout name:\" \"%5s\"\n", "A.layout:1: error: LayoutName names the window"},
      {"# first\ninclude Missing\n", "A.layout:2: error: no such layout"},
      {"include A\n", "A.layout:1: error: the layout includes itself"},
      {"field \"Name:\" \"%5s\"\n", "A.layout:1: error: a field needs a number"},
  };
  for (const auto& [source, fault] : cases) {
    Write("screens/A.layout", source);
    EXPECT_FALSE(Name()) << source;
    EXPECT_THAT(output, HasSubstr(fault));
  }
}

}  // namespace
