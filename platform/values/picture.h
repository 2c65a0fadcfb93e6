// Pictures: the format texts of fields, report columns, dictionary rows and merge variables, and
// the text forms of numbers. A picture looks like a printf format, but it may come from a file, so
// it is only ever parsed here. Nothing depends on the locale, and no figure is ever cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/values/date.h"

enum class PictureKind : uint8_t {
  kText,       // "%-30s", "%-10sC", "%10.10s"; also an empty picture
  kCharacter,  // "%c"
  kChoice,     // "%-10sm"
  kInteger,    // "%5d", "%4u", "%8.8ld"
  kDecimal,    // "%12.2f", "%6.3fu"
  kFraction,   // "%11.4fF"
  kDate,       // "nn/nn/nn", "nn/nn/nnnn"
  kMask,       // "(nnn) nnn-nnnn", "ccccc-cccc", "nnn"
};

struct Picture {
  PictureKind kind = PictureKind::kText;
  int width = 0;      // 0: as wide as the value
  int decimals = 0;   // of kDecimal and kFraction
  int minDigits = 0;  // of kInteger: filled up with zeros
  int maxLength = 0;  // of kText: a longer text is cut; 0 for never
  bool leftAligned = false;
  bool upperCase = false;   // suffix C: for what is typed; formatting keeps the case
  bool isUnsigned = false;  // conversion or suffix u
  std::string mask;         // of kDate and kMask

  bool numeric() const {
    return kind == PictureKind::kInteger || kind == PictureKind::kDecimal ||
           kind == PictureKind::kFraction;
  }
};

// Any text gives a picture; one that is neither a format nor a mask gives plain text. Parse once
// where many values follow.
Picture ParsePicture(std::string_view format);
int ZqFxFormatWidth(std::string_view format);

// In a mask 'n' takes a digit and 'c' any character; all else stands for itself.
constexpr bool IsMaskSlot(char character) { return character == 'n' || character == 'c'; }
bool MaskSlotAccepts(char slot, char typed);
std::string EmptyMask(std::string_view mask);  // its literals, with blanks for the slots

// A value laid out by a picture of any kind, blank-padded to its width.
std::string FormatText(const Picture& picture, std::string_view text);
std::string FormatInteger(const Picture& picture, int64_t value);
std::string FormatAmount(const Picture& picture, double value);  // 2 decimals by a text picture
std::string FormatDate(const Picture& picture, Date date);

// How a value lies in a record. The numbers are stored in the dictionary and with merge variables.
enum class ValueType : int16_t {
  kNone = 0,
  kCharacter = 1,
  kText = 2,
  kDate = 3,
  kByte = 4,
  kInt16 = 5,
  kUint16 = 6,
  kInt32 = 7,
  kUint32 = 8,
  kFloat = 9,
  kDouble = 10,
  kQuantity = 11,  // a double that counts parts; its fraction lies in another member
  kLongDate = 12,
  kTime = 13,  // the 32-bit integer HHMMSS
  kMenu = 14,  // the text of a choice
  kLabel = 15,
};
// The value that `bytes` begin with; a text ends at a zero byte or with them. Too few bytes for
// the type give blanks.
std::string ZqFxFormatValue(const Picture& picture, ValueType type,
                            std::span<const std::byte> bytes, int fraction = 1);
std::string ZqFxFormatValue(std::string_view format, ValueType type,
                            std::span<const std::byte> bytes, int fraction = 1);

// Quantities are counted in parts, `fraction` of them to the measure (0 counts as 1). With 12 to
// the dozen, 47 parts are "3.11" in fraction form and "3.9167" in decimal form. The fraction form
// has just the digits that the parts need: "47" with a fraction of 1. A picture without decimals
// shows whole measures.
enum class QuantityForm { kFraction, kDecimal };
inline constexpr std::string_view kQuantityFormat = "%11.4fF";
std::string ZqFxFormatNumber(const Picture& picture, QuantityForm form, int fraction, double parts);
std::string ZqFxFormatNumber(std::string_view format, QuantityForm form, int fraction,
                             double parts);
// The fraction form by kQuantityFormat, without blanks.
std::string QuantityToText(double parts, int fraction);
// The same in the eleven characters of kQuantityFormat, set to the right: a report that prints a
// quantity as a text keeps these blanks, which say where it stands in its column.
std::string QuantityToField(double parts, int fraction);
// The parts of a quantity in either form: the digits after the point count parts when they are
// fewer than the fraction, and are decimals otherwise. Only a fraction above 100 leaves doubt
// about a text in decimal form; name the form then. Blank is 0; empty for what is no number.
std::optional<double> ZqFxTextToNumber(std::string_view text, int fraction = 1,
                                       QuantityForm form = QuantityForm::kFraction);

// Rounded by ZqFxNumRound, without blanks or commas, and never "-0.00".
std::string ZqFxNumToText(double value, int decimals = 2);
// A whole text as a decimal number: blanks around it, a sign, and commas between the thousands
// are allowed. Blank is 0; empty for what is no number.
std::optional<double> ParseNumber(std::string_view text);
// The number that a text begins with; 0 when there is none.
double LeadingNumber(std::string_view text);
int32_t LeadingInteger(std::string_view text);  // held within its range
