#include <gmock/gmock.h>

#include <filesystem>

#include "platform/framework/application.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Verdict = ParsedCommandLine::Verdict;
using Words = std::vector<std::string>;

TEST(CommandLineTest, ReadsEveryOption) {
  const auto parsed = ZqFxAppParseCommandLine(
      Words{"my books/\xFF/", "--user", "J\xC3\xBCrgen", "--password=Secret", "--station", "FRONT",
            "--date", "2024-02-29", "--command", "412", "--arguments", "cdno='A'", "--embedded"});

  ASSERT_EQ(parsed.verdict, Verdict::kRun) << parsed.text;
  const CommandLine& line = parsed.line;
  EXPECT_EQ(line.folder, std::filesystem::current_path().string() + "/my books/\xFF");
  EXPECT_EQ(line.userId, "J\xFCrgen");
  EXPECT_EQ(line.password, "Secret");
  EXPECT_EQ(line.stationId, "FRONT");
  EXPECT_EQ(line.date, Date(2024, 2, 29));
  EXPECT_EQ(line.command, 412);
  EXPECT_EQ(line.arguments, "cdno='A'");
  EXPECT_TRUE(line.embedded);
}

TEST(CommandLineTest, ABadOptionGivesOneLineThatNamesIt) {
  const std::pair<Words, std::string> kCases[] = {
      {{"--colour"}, "colour"},
      {{"--user"}, "--user"},
      {{"--date", "2023-02-29"}, "--date"},
      {{"--date", "12/31/2023"}, "--date"},
      {{"--command", "12x"}, "--command"},
      {{"--embedded"}, "needs --command"},
      {{"--arguments", "a='b'"}, "needs --command"},
      {{"--station", "FIFTEEN_LETTERS"}, "14 characters"},
      {{"one", "two"}, "one company folder"},
  };
  for (const auto& [words, expected] : kCases) {
    const auto parsed = ZqFxAppParseCommandLine(words);
    EXPECT_EQ(parsed.verdict, Verdict::kBadOption) << words[0];
    EXPECT_THAT(parsed.text, HasSubstr(expected));
    EXPECT_THAT(parsed.text, Not(HasSubstr("\n")));
  }
}

}  // namespace
