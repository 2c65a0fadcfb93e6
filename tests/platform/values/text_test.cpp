#include <gmock/gmock.h>

#include "platform/values/code_page.h"
#include "platform/values/password.h"
#include "platform/values/strings.h"

namespace {

using testing::ElementsAre;

std::string EveryByte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST(CodePage, EveryStoredByteSurvivesUtf8) {
  EXPECT_EQ(ToUtf8("caf\xE9 \x80"), "café €");
  EXPECT_EQ(FromUtf8(ToUtf8(EveryByte())), EveryByte());
}

TEST(CodePage, RefusesWhatItCannotHold) {
  EXPECT_EQ(FromUtf8("Łódź"), std::nullopt);
  EXPECT_EQ(FromUtf8("\xC2\x80"), std::nullopt);  // a control character, not the euro sign
  EXPECT_EQ(FromUtf8Lossy("Łódź 😀"),
            "?\xF3"
            "d? ?");
  for (const char* malformed :
       {"\xC3", "\xC3(", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(IsValidUtf8(malformed)) << malformed;
  }
}

TEST(CodePage, DecodesOutsideTextOfEitherEncoding) {
  EXPECT_EQ(DecodeText("\xEF\xBB\xBFMüller"), "M\xFCller");
  EXPECT_EQ(DecodeText("M\xFCller"), "M\xFCller");
  EXPECT_EQ(DecodeText("\xEF\xBB\xBF"
                       "M\xFCller"),
            "M\xFCller");
  // Only the marks that stand for a character are noted, never a question mark of the text.
  const DecodedText decoded = DecodeTextNoting("\xEF\xBB\xBF? Pay \xE2\x82\xB9 \xF0\x9F\x98\x80");
  EXPECT_EQ(decoded.text, "? Pay ? ?");
  EXPECT_EQ(decoded.unheld, (std::vector<size_t>{6, 8}));
  EXPECT_TRUE(DecodeTextNoting("? M\xFCller").unheld.empty());
}

TEST(CodePage, CaseCoversAccentedLettersButNotSigns) {
  EXPECT_EQ(ToUtf8(ToUpper(*FromUtf8("añoœÿ ÷ß"))), "AÑOŒŸ ÷ß");
  EXPECT_EQ(ToUtf8(ToLower(*FromUtf8("AÑOŒŸ ×"))), "añoœÿ ×");
  EXPECT_TRUE(EqualNoCase("caf\xE9  ", "CAF\xC9"));
  EXPECT_TRUE(CompareNoCase("zebra", "\xE9t\xE9") < 0);
}

TEST(Strings, FitsTextsToFields) {
  EXPECT_EQ(ZqFxStrPadRight("1110", 7), "1110  ");
  EXPECT_EQ(ZqFxStrPadRight("1234567", 7), "123456");
  EXPECT_EQ(ZqFxStrZeroFill(" 42  ", 5), "00042");
  EXPECT_EQ(ZqFxStrZeroFill("123456", 5), "123456");
  EXPECT_EQ(ZqFxStrOverlay("       ", "1,000"), "  1,000");
  EXPECT_EQ(ZqFxStrOverlay("    ", "1,000"), "1,000");
  EXPECT_EQ(ZqFxStrTrim("   "), "");
  EXPECT_EQ(ZqFxStrTrim(" a b ", Trim::kLeft), "a b ");
}

TEST(Strings, GroupsOnlyTheWholePart) {
  const std::pair<const char*, const char*> cases[] = {
      {"999", "999"},          {" -1234.5678", " -1,234.5678"},
      {"-123456", "-123,456"}, {"1234567.00", "1,234,567.00"},
      {".12345", ".12345"},    {"", ""}};
  for (const auto& [plain, grouped] : cases) EXPECT_EQ(ZqFxStrGroupDigits(plain), grouped);
}

TEST(Strings, AMaskIsEmptyUntilSomethingIsTyped) {
  EXPECT_TRUE(ZqFxMaskIsEmpty("(   )    -    ", "(nnn) nnn-nnnn"));
  EXPECT_TRUE(ZqFxMaskIsEmpty("/  /", "nn/nn/nn"));
  EXPECT_FALSE(ZqFxMaskIsEmpty("(  5)    -", "(nnn) nnn-nnnn"));
  EXPECT_FALSE(ZqFxMaskIsEmpty("c    -", "ccccc-cccc"));
}

TEST(Strings, SplittingKeepsEmptyPieces) {
  EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  EXPECT_EQ(ZqFxJoinLines(SplitLines("\na  \nb")), "\na\nb");
}

TEST(Strings, TheDisguiseIsReversibleAndMakesNoZeroByte) {
  const std::string disguised = ZqFxTextEncode(EveryByte());
  EXPECT_EQ(ZqFxTextDecode(disguised), EveryByte());
  EXPECT_EQ(disguised.rfind('\0'), 0);
}

TEST(Password, OnlyTheSamePasswordMatches) {
  const PasswordField field(PasswordMake("Secret  ").str());  // as a screen would copy it
  EXPECT_TRUE(PasswordCheck(field, "Secret"));
  for (const char* wrong : {"secret", "Secre", " Secret", ""}) {
    EXPECT_FALSE(PasswordCheck(field, wrong)) << wrong;
  }
  EXPECT_FALSE(PasswordCheck(field, field.view()));
  EXPECT_NE(PasswordMake("Secret").view(), field.view());
}

TEST(Password, ABlankOneIsNone) {
  const PasswordField none = PasswordMake("   ");
  EXPECT_FALSE(PasswordIsSet(none));
  EXPECT_TRUE(PasswordCheck(none, " "));
  EXPECT_FALSE(PasswordCheck(none, "x"));
}

TEST(Password, AStoredDigestKeepsWorking) {
  EXPECT_TRUE(PasswordCheck(
      PasswordField("\303\224\075\350\114\137\336\235\241\210\221\354\044\251"), "Secret"));
}

}  // namespace
