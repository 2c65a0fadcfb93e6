#include "platform/values/picture.h"

#include <gtest/gtest.h>

namespace {

template <class T>
std::string Formatted(std::string_view format, ValueType type, const T& value) {
  return ZqFxFormatValue(format, type, std::as_bytes(std::span(&value, 1)), 12);
}

TEST(Picture, TellsKindAndSize) {
  using enum PictureKind;
  const struct {
    const char* format;
    PictureKind kind;
    int width;
    int decimals;
    bool upperCase;
    bool isUnsigned;
  } cases[] = {{"%-10sC", kText, 10, 0, true},
               {"%22sm", kChoice, 22},
               {"%12.2f  ", kDecimal, 12, 2},
               {"%6.3fu", kDecimal, 6, 3, false, true},
               {"%11.4fF", kFraction, 11, 4},
               {"%-8lu", kInteger, 8, 0, false, true},
               {"%5du", kInteger, 5, 0, false, true},
               {"%c", kCharacter, 1},
               {"C", kText, 1, 0, true},
               {"nn/nn/nnnn", kDate, 10},
               {"(nnn) nnn-nnnn", kMask, 14},
               {"", kText, 0}};
  for (const auto& expected : cases) {
    const Picture picture = ParsePicture(expected.format);
    EXPECT_EQ(std::tie(picture.kind, picture.width, picture.decimals, picture.upperCase,
                       picture.isUnsigned),
              std::tie(expected.kind, expected.width, expected.decimals, expected.upperCase,
                       expected.isUnsigned))
        << expected.format;
  }
}

TEST(Picture, FormatsStoredValues) {
  using enum ValueType;
  EXPECT_EQ(Formatted("%-6s", kText, "abc\0def"), "abc   ");
  EXPECT_EQ(Formatted("%4.4s", kText, "abcdef"), "abcd");
  EXPECT_EQ(Formatted("%3c", kCharacter, "YN"), "  Y");
  EXPECT_EQ(Formatted("%-8s", kDate, Date(2026, 3, 5)), "03/05/26");
  EXPECT_EQ(Formatted("nn/nn/nnnn", kLongDate, Date(2026, 3, 5)), "03/05/2026");
  EXPECT_EQ(Formatted("%4d", kInt16, int16_t{-12}), " -12");
  EXPECT_EQ(Formatted("%8.8ld", kInt32, 42), "00000042");
  EXPECT_EQ(Formatted("%6.2f", kFloat, 1.005F), "  1.01");
  EXPECT_EQ(Formatted("%6.2f", kDouble, -1234567.891), "-1234567.89");
  EXPECT_EQ(Formatted("%7.4fF", kQuantity, 47.0), "   3.11");
}

TEST(Picture, ADamagedOneDoesNoHarm) {
  EXPECT_EQ(Formatted("%n%s%s", ValueType::kText, "abc"), "abc");
  EXPECT_LT(Formatted("%99999999999.99999f", ValueType::kDouble, 1e308).size(), 2000);
  EXPECT_EQ(Formatted("%3.0f", ValueType::kDouble, int16_t{7}), "   ");
}

TEST(NumberText, RoundsAsTheBooksDo) {
  EXPECT_EQ(ZqFxNumToText(1.005), "1.01");
  EXPECT_EQ(ZqFxNumToText(-0.004), "0.00");
  EXPECT_EQ(ZqFxNumToText(-0.05, 4), "-0.0500");
  EXPECT_EQ(ZqFxNumToText(2.5, 0), "3");
  EXPECT_EQ(ZqFxNumToText(1e20), "100000000000000000000.00");
}

TEST(NumberText, ReadsOnlyNumbers) {
  const std::pair<const char*, double> cases[] = {
      {" -1,234.50 ", -1234.5}, {"+.5", 0.5}, {"7.", 7}, {"  ", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseNumber(text), value) << text;
  for (const char* text : {"-", ".", "1.2.3", "1,5", "1 2", "1e5", "nan", "12x"}) {
    EXPECT_EQ(ZqFxTextToNumber(text, 12), std::nullopt) << text;
  }
  EXPECT_EQ(LeadingNumber(" 12.5%"), 12.5);
  EXPECT_EQ(LeadingNumber("none"), 0);
  EXPECT_EQ(LeadingInteger("99999999999"), INT32_MAX);
}

TEST(Quantity, DigitsAfterThePointCountParts) {
  const struct {
    double parts;
    int fraction;
    const char* text;
  } cases[] = {{47, 12, "3.11"}, {37, 12, "3.01"}, {-5, 12, "-0.05"}, {39, 10, "3.9"},
               {47, 1, "47"},    {47, 0, "47"},    {2.5, 1, "2.5000"}};
  for (const auto& [parts, fraction, text] : cases) {
    EXPECT_EQ(QuantityToText(parts, fraction), text);
    EXPECT_EQ(ZqFxTextToNumber(text, fraction), parts);
  }
  EXPECT_EQ(ZqFxTextToNumber("3.1", 12), 37);
  EXPECT_EQ(ZqFxFormatNumber("%8.0fF", QuantityForm::kFraction, 12, 47), "       4");
  EXPECT_EQ(ZqFxFormatNumber("%8.4fF", QuantityForm::kDecimal, 12, 47), "  3.9167");
}

TEST(Quantity, BothFormsComeBack) {
  for (const int fraction : {1, 2, 3, 12, 100, 144, 1000, 9999}) {
    const QuantityForm named = fraction > 100 ? QuantityForm::kDecimal : QuantityForm::kFraction;
    for (int parts = -300; parts <= 1300; ++parts) {
      const auto decimal =
          ZqFxFormatNumber(kQuantityFormat, QuantityForm::kDecimal, fraction, parts);
      ASSERT_EQ(ZqFxTextToNumber(decimal, fraction, named), parts) << fraction;
      ASSERT_EQ(ZqFxTextToNumber(QuantityToText(parts, fraction), fraction), parts) << fraction;
    }
  }
}

}  // namespace
