#include "base/include/records/message_line.h"
#include "platform/recmgr/record_file.h"
#include "tests/tools/tool_test.h"

using testing::HasSubstr;

namespace {

class DataToolsTest : public ToolTest {
 protected:
  bool Name(const std::string& kind) { return Run(QUILLET_TOOLS "/zqnames", kind + " data out"); }
  bool Build(const std::string& kind) {
    return Run(QUILLET_TOOLS "/zqdata", "build data work " + kind);
  }
  bool Stage() { return Run(QUILLET_TOOLS "/zqdata", "stage work stage"); }
};

TEST_F(DataToolsTest, HeaderIsRewrittenOnlyWhenItsNamesChange) {
  Write("data/messages/a.txt", "message 7 Seven\n  Old.\nlines 7 Seven\n  Its own space.\n");
  Write("data/messages/b.txt", "string 1 Title\n  Title\n");
  ASSERT_TRUE(Name("messages")) << output;
  EXPECT_THAT(Read("out/messages/a.h"), HasSubstr("LineListId kSeven{7};"));
  const auto generated = Changed("out/messages/a.h") - std::chrono::hours(1);
  std::filesystem::last_write_time(folder / "out/messages/a.h", generated);

  Write("data/messages/a.txt", "message 7 Seven\n  New.\nlines 7 Seven\n  Its own space.\n");
  std::filesystem::remove(folder / "data/messages/b.txt");
  ASSERT_TRUE(Name("messages")) << output;
  EXPECT_EQ(Changed("out/messages/a.h"), generated);
  EXPECT_FALSE(Exists("out/messages/b.h"));
}

TEST_F(DataToolsTest, FaultyMessageIsReportedWithItsLine) {
  std::string manyLines;
  for (int line = 0; line < 32; ++line) manyLines += "  text\n";
  const std::pair<std::string, std::string> cases[] = {
      {"# comment\nmessage 1 Other\n  text\n", "b.txt:2: error: the number 1 is taken"},
      {"message 2 First\n  text\n", "b.txt:1: error: the name First is taken"},
      {"message 2 Mute\n\nmessage 3 Next\n  text\n", "b.txt:1: error: Mute has no text"},
      {"message 2 Wide\n  " + std::string(78, 'x') + "\n", "b.txt:2: error: 78 characters"},
      {"message 2 Long\n" + manyLines, "b.txt:1: error: more than 31 lines"},
      {"message two Word\n  text\n", "b.txt:1: error: 'two' is not a whole number"},
  };
  Write("data/messages/a.txt", "message 1 First\n  " + std::string(76, 'x') + "é\n");
  for (const auto& [source, fault] : cases) {
    Write("data/messages/b.txt", source);
    EXPECT_FALSE(Name("messages"));
    EXPECT_THAT(output, HasSubstr(fault));
  }
}

TEST_F(DataToolsTest, MessageIsStoredAsHeaderAndLines) {
  Write("data/keys/k.txt",
        "K | TagMessageLine | WZQARSC6.DAT WZQARSC1.DAT WZQARSC2.DAT\n"
        "  Line | unique | .message .line\n");
  Write("data/messages/a.txt", "message 7 Seven\n  Café\n  ~\n    # kept\nlines 7 Seven\n  List\n");
  ASSERT_TRUE(Build("messages") && Stage()) << output;

  RecordFile<TagMessageLine> file;
  ASSERT_TRUE(file.Open((folder / "stage/ZQA4BASE/WZQARSC6.DAT").string()));
  std::vector<std::pair<int, std::string>> lines;
  for (const TagMessageLine& line : file.Matching(7))
    lines.emplace_back(line.width, line.text.str());
  EXPECT_EQ(lines, (decltype(lines){{8, "3"}, {4, "Caf\xE9"}, {0, ""}, {8, "  # kept"}}));
}

TEST_F(DataToolsTest, KeysOfTheWrongRecordAreRefused) {
  Write("data/keys/k.txt", "K | TagAccount | ZQACUST\n  Number | | .number\n");
  EXPECT_FALSE(Build("keys"));
  EXPECT_THAT(output, HasSubstr("k.txt:2: error: TagAccount is not the record of ZQACUST.DB"));
}

TEST_F(DataToolsTest, StageFollowsThePlainFilesAndRefusesTwoMakersOfOne) {
  Write("data/shipped/ZQA4BASE/OLD.FMT", "old");
  ASSERT_TRUE(Build("shipped") && Stage()) << output;
  std::filesystem::remove(folder / "data/shipped/ZQA4BASE/OLD.FMT");
  Write("data/shipped/ZQA4BASE/WZQADTL.HLP", "# as is\r\n\xE9");
  ASSERT_TRUE(Build("shipped") && Stage()) << output;
  EXPECT_FALSE(Exists("stage/ZQA4BASE/OLD.FMT"));
  EXPECT_EQ(Read("stage/ZQA4BASE/WZQADTL.HLP"), "# as is\r\n\xE9");

  Write("data/placeholders/files.txt", "WZQADTL.HLP\n");
  EXPECT_FALSE(Build("placeholders") && Stage());
  EXPECT_THAT(output, HasSubstr("two kinds build ZQA4BASE/WZQADTL.HLP"));
}

}  // namespace
