#include "menus/file/exchange/journal_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "messages/import.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kDigits = "0123456789";
constexpr int kMostLines = std::numeric_limits<int16_t>::max();

constexpr size_t kLongestCommaLine = 80;  // with its line end
constexpr size_t kLongestNumber = 31;
constexpr size_t kReferenceLength = 10;

constexpr std::string_view kTransferMark = "GLXFER";
constexpr size_t kTransferRecordSize = 128;

struct Columns {
  // Whatever a short record lacks is blank.
  std::string_view Of(std::string_view record) const {
    const std::string_view text = Whole(record);
    return text.substr(0, text.find('\0'));
  }
  // With any zero character, which Of() takes for the end of the text.
  std::string_view Whole(std::string_view record) const {
    return record.substr(std::min(start, record.size()), width);
  }

  size_t start;
  size_t width;
};
constexpr Columns kTransferDate{12, 8};
constexpr Columns kTransferCount{20, 6};
constexpr Columns kTransferAccount{8, 10};
constexpr Columns kTransferDescription{23, 24};
constexpr Columns kTransferDebit{53, 12};
constexpr Columns kTransferCredit{65, 12};

bool IsControl(char character) { return static_cast<unsigned char>(character) < ' '; }

// Blanks, tabs and other control characters show as nothing.
bool IsBlankCode(std::string_view code) {
  return std::ranges::all_of(
      code, [](char character) { return character == ' ' || IsControl(character); });
}

bool StartsWithDigit(std::string_view text) { return text.find_first_of(kDigits) == 0; }

// Where the quote stands that ends a quoted field. One in the midst of its text does not, nor a
// doubled one, which stands for a quote of the text.
size_t ClosingQuote(std::string_view text) {
  if (!text.starts_with('"')) return kNowhere;
  for (size_t quote = text.find('"', 1); quote != kNowhere; quote = text.find('"', quote + 1)) {
    if (text.substr(quote + 1).starts_with('"')) {
      ++quote;
      continue;
    }
    const std::string_view after = TrimView(text.substr(quote + 1));
    if (after.empty() || after.starts_with(',')) return quote;
  }
  return kNowhere;
}

std::string Undoubled(std::string_view quoted) {
  std::string text;
  for (size_t at = 0; at < quoted.size(); ++at) {
    text += quoted[at];
    if (quoted[at] == '"' && at + 1 < quoted.size() && quoted[at + 1] == '"') ++at;
  }
  return text;
}

std::optional<double> CommaNumber(std::string_view text) {
  constexpr size_t kGroup = 3;
  if (text.size() > kLongestNumber || text.find_first_not_of("0123456789.,- ") != kNowhere) {
    return std::nullopt;
  }
  const size_t comma = text.find(',');
  if (comma != kNowhere && comma - text.find_first_of(kDigits) > kGroup) return std::nullopt;
  return ParseNumber(text);
}

// Nothing when the amount, read from `text`, is one that the books cannot hold as it stands.
// Zeros after the cents change nothing.
std::optional<MessageId> AmountFault(std::string_view text, double amount) {
  const size_t point = text.find('.');
  const std::string_view decimals = point == kNowhere ? "" : TrimView(text.substr(point + 1));
  if (decimals.size() > static_cast<size_t>(kMoneyDecimals) &&
      decimals.find_first_not_of('0', kMoneyDecimals) != kNowhere) {
    return Msg::kAmountHasTooManyDecimals;
  }
  if (!(std::abs(amount) < JournalFile::kLargestAmount)) return Msg::kAmountIsTooLarge;
  return std::nullopt;
}

}  // namespace

std::optional<TagGLTranHdr> JournalFile::GLImportReadHeader() {
  if (SkipToText().empty() || bytes_.size() > kLargestFile) {
    fault_ = Msg::kCannotReadTransferFile;
    return std::nullopt;
  }
  const bool transfer = TrimView(SkipToText(), Trim::kLeft).starts_with(kTransferMark);
  TagGLTranHdr header = transfer ? TransferHeader() : CommaHeader();
  header.posted = false;
  header.reverse = false;
  return fault_ ? std::nullopt : std::optional(header);
}

std::optional<TagGLTranLine> JournalFile::GLImportReadLine() {
  if (fault_ || transferLines_ == place_.record || SkipToText().empty()) return std::nullopt;
  place_ = {.record = place_.record + 1};
  if (place_.record > kMostLines) {
    fault_ = Msg::kCannotReadTransferFile;
    return std::nullopt;
  }
  TagGLTranLine line = isTransfer() ? TransferLine() : CommaLine();
  line.line = static_cast<int16_t>(place_.record);
  return fault_ ? std::nullopt : std::optional(line);
}

// Passes empty lines and stray control characters, and gives the rest of the file.
std::string_view JournalFile::SkipToText() {
  for (;;) {
    const size_t first = bytes_.find_first_not_of(' ', position_);
    if (first == kNowhere) return {};
    if (!IsControl(bytes_[first])) return std::string_view(bytes_).substr(position_);
    position_ = first + 1;
  }
}

bool JournalFile::TakeCommaLine() {
  const std::string_view rest = SkipToText();
  const size_t lineFeed = rest.find('\n');
  fields_ = rest.substr(0, lineFeed == kNowhere ? rest.size() : lineFeed + 1);
  position_ += fields_.size();
  lineEnded_ = false;
  if (fields_.size() > kLongestCommaLine) fault_ = Msg::kJournalLineTooLong;
  // A zero character stays, for the last field to be refused for it as any other field would be.
  while (!fields_.empty() && IsControl(fields_.back()) && fields_.back() != '\0') {
    fields_.remove_suffix(1);
  }
  return !fault_;
}

// After a fault the place stays at the field that caused it. A zero character would end the text
// where it is stored, so it is refused rather than cut.
std::string_view JournalFile::TakeField(std::string_view separators) {
  if (fault_) return {};
  ++place_.field;
  const std::string_view text = TrimView(fields_, Trim::kLeft);
  const size_t quote = ClosingQuote(text);
  const size_t end = text.find_first_of(separators, quote == kNowhere ? 0 : quote);
  fields_ = end == kNowhere ? std::string_view() : text.substr(end + 1);
  lineEnded_ = end == kNowhere;
  const std::string_view field =
      quote == kNowhere ? text.substr(0, end) : text.substr(1, quote - 1);
  if (field.find('\0') != kNowhere) fault_ = Msg::kFieldHoldsZeroCharacter;
  if (!fault_ && HoldsUnheldCharacter(field)) fault_ = Msg::kFieldHoldsUnheldCharacter;
  if (fault_) return {};
  if (quote == kNowhere) return field;
  field_ = Undoubled(field);
  return field_;
}

bool JournalFile::HoldsUnheldCharacter(std::string_view field) const {
  if (field.empty()) return false;
  const size_t start = static_cast<size_t>(field.data() - bytes_.data());
  const auto found = std::ranges::lower_bound(unheld_, start);
  return found != unheld_.end() && *found < start + field.size();
}

// A code cut short would be another code; a description may lose its end.
std::string_view JournalFile::TakeCode(size_t length, std::string_view separators) {
  const std::string_view code = TrimView(TakeField(separators), Trim::kRight);
  // A code that takes up the whole line was not ended by a comma.
  if (code.size() > length && !fault_) {
    fault_ = lineEnded_ ? Msg::kJournalLineLacksCommas : Msg::kJournalCodeTooLong;
  }
  return code;
}

double JournalFile::TakeAmount() {
  const std::string_view text = TrimView(TakeField());
  const auto amount = CommaNumber(text);
  if (!fault_) fault_ = amount ? AmountFault(text, *amount) : Msg::kNumberFieldIsInvalid;
  return fault_ ? 0 : *amount;
}

// The date's number as records store it, such as 20240315.
Date JournalFile::TakeDate() {
  // A line that ends before its date has no commas between its fields.
  if (lineEnded_ && !fault_) fault_ = Msg::kJournalLineLacksCommas;
  const auto number = CommaNumber(TrimView(TakeField()));
  if (!number && !fault_) fault_ = Msg::kImportDateIsNotANumber;
  // A part of a day is no date, and cut off it would pass for one.
  const bool fits = number && std::abs(*number) <= std::numeric_limits<int32_t>::max() &&
                    std::trunc(*number) == *number;
  return fits ? Date(static_cast<int32_t>(*number)) : kUnreadableDate;
}

TagGLTranHdr JournalFile::CommaHeader() {
  DecodedText decoded = DecodeTextNoting(SkipToText());
  bytes_ = std::move(decoded.text);
  unheld_ = std::move(decoded.unheld);
  position_ = 0;

  TagGLTranHdr header;
  if (!TakeCommaLine()) return header;
  const std::string_view journal = TakeCode(decltype(header.journal)::kLength, ",.");
  // Stored blank, the entry would have no journal to be found in.
  if (IsBlankCode(journal) && !fault_) fault_ = Msg::kImportJournalCodeIsBlank;
  header.journal = journal;
  const std::string_view reference = TakeField().substr(0, kReferenceLength);
  // Read back, that reference would make the entry one that was deleted.
  if (IsReservedReference(reference) && !fault_) fault_ = Msg::kImportReferenceIsReserved;
  header.reference.SetUnpadded(AlignLeft(reference, kReferenceLength));
  header.date = TakeDate();
  return header;
}

TagGLTranLine JournalFile::CommaLine() {
  TagGLTranLine line;
  if (!TakeCommaLine()) return line;
  line.account = TakeCode(decltype(line.account)::kLength);
  line.description = TakeField();
  const std::string_view side = TakeField();
  line.side = static_cast<Side>(side.empty() ? ' ' : ToUpper(side.front()));
  line.amount = TakeAmount();
  // Without quotes 1,234.56 falls into two fields, of which the first would pass for the amount.
  if (!fault_ && StartsWithDigit(TrimView(fields_))) fault_ = Msg::kNumberFieldIsInvalid;
  return line;
}

std::string_view JournalFile::TakeTransferRecord() {
  const std::string_view record = SkipToText().substr(0, kTransferRecordSize);
  position_ += record.size();
  return record;
}

// A zero character would end the text where it is stored, or the amount where it is read.
std::string_view JournalFile::TransferField(std::string_view text) {
  ++place_.field;
  if (text.find('\0') != kNowhere && !fault_) fault_ = Msg::kFieldHoldsZeroCharacter;
  return text;
}

double JournalFile::TransferAmount(std::string_view whole) {
  const std::string_view text = TransferField(whole);
  if (fault_) return 0;
  const auto amount = text.find(',') == kNowhere ? ParseNumber(text) : std::nullopt;
  fault_ = amount ? AmountFault(text, *amount) : Msg::kNumberFieldIsInvalid;
  return fault_ ? 0 : *amount;
}

TagGLTranHdr JournalFile::TransferHeader() {
  countOffset_ = position_ + kTransferCount.start;
  const std::string_view record = TakeTransferRecord();
  transferLines_ = std::max(0, LeadingInteger(kTransferCount.Of(record)));

  TagGLTranHdr header;
  header.journal = "CT";
  header.reference.SetUnpadded(kTransferReference);
  header.date = ZqFxDateFromText(kTransferDate.Of(record));
  return header;
}

TagGLTranLine JournalFile::TransferLine() {
  const std::string_view record = TakeTransferRecord();
  TagGLTranLine line;
  line.account = TrimView(TransferField(kTransferAccount.Whole(record)));
  line.description = TransferField(kTransferDescription.Whole(record));
  if (fault_) return line;

  line.side = Side::kDebit;
  line.amount = TransferAmount(kTransferDebit.Whole(record));
  if (line.amount == 0 && !fault_) {
    line.side = Side::kCredit;
    line.amount = TransferAmount(kTransferCredit.Whole(record));
  }
  return line;
}
