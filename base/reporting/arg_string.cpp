#include "base/include/arg_string.h"

#include <optional>

#include "base/include/arg_keys.h"
#include "base/include/messages.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr char kQuote = '\'';
constexpr size_t kLongestName = 14;
constexpr size_t kLongestValue = 254;

// Takes the next quoted value, and whatever comes before it, off the front of `text`.
std::optional<std::string> TakeValue(std::string_view& text) {
  std::string value;
  size_t quote = text.find(kQuote);
  while (quote != std::string_view::npos) {
    text.remove_prefix(quote + 1);
    quote = text.find(kQuote);
    if (quote == std::string_view::npos) break;
    value += text.substr(0, quote);
    text.remove_prefix(quote + 1);
    if (!text.starts_with(kQuote)) return value;
    value += kQuote;
    quote = 0;
  }
  return std::nullopt;
}

}  // namespace

CArgString& CArgString::Add(std::string_view name, std::string_view value) {
  if (!text_.empty()) text_ += ' ';
  text_.append(name).append("='");
  for (const char character : value) text_.append(character == kQuote ? 2 : 1, character);
  text_ += kQuote;
  return *this;
}

CArgString& CArgString::AddInt(std::string_view name, int32_t value) {
  return Add(name, std::to_string(value));
}

bool CArgString::Parse() {
  refusal_.reset();
  for (std::string_view rest = text_; !rest.empty();) {
    const size_t equals = rest.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = TrimView(rest.substr(0, equals));
    rest.remove_prefix(equals + 1);
    const auto value = TakeValue(rest);
    if (!value || name.size() > kLongestName || !SetParam(name, *value)) return false;
  }
  return true;
}

bool CArgString::ShowRefusal() const {
  if (refusal_) MsgShow(*refusal_);
  return refusal_.has_value();
}

bool CArgString::TakeDate(Date& date, std::string_view value) {
  const Date given = ZqFxDateFromText(value);
  if (!given.none() && !ZqFxDateIsValid(given)) return Refuse(Msg::kDateIsInvalid);
  date = given;
  return true;
}

bool CArgString::Refuse(MessageId message) {
  refusal_ = message;
  return false;
}

bool CArgString::ParseCode(std::string& code) {
  codeTarget_ = &code;
  const bool parsed = Parse();
  codeTarget_ = nullptr;
  return parsed;
}

bool CArgString::SetParam(std::string_view name, std::string_view value) {
  if (codeTarget_ == nullptr || name != ArgKey::kCode) return false;
  *codeTarget_ = value;
  return true;
}

bool ReportArgs::Store(std::string_view name, std::string_view value) {
  if (name == ArgKey::kInput) {
    input = ToLower(value);
  } else if (name == ArgKey::kOutput) {
    output = value;
  } else {
    return false;
  }
  return true;
}

bool ArgInputShowsScreen(std::string_view input) {
  return ZqFxStrIsBlank(input) || input.find("screen") != std::string_view::npos;
}

const std::string* ArgPairs::Find(std::string_view name) const {
  for (const auto& [given, value] : pairs) {
    if (given == name) return &value;
  }
  return nullptr;
}

// Unlike Parse(), this takes nothing but blanks between the '=' and the value's quote, since what
// stands there would be lost.
ArgPairs ArgReadPairs(std::string_view text) {
  ArgPairs read;
  for (std::string_view rest = text; !ZqFxStrIsBlank(rest);) {
    const std::string_view pair = rest;
    const size_t equals = rest.find('=');
    const size_t quote = rest.find(kQuote, equals);
    const bool quoted = equals != std::string_view::npos && quote != std::string_view::npos &&
                        ZqFxStrIsBlank(rest.substr(equals + 1, quote - equals - 1));
    const std::string name(TrimView(rest.substr(0, equals)));
    const auto value = quoted ? TakeValue(rest) : std::nullopt;
    if (!value) {
      read.unreadable = TrimView(pair);
      break;
    }
    read.pairs.emplace_back(name, *value);
  }
  return read;
}

bool ArgValueFits(std::string_view value) {
  if (value.size() <= kLongestValue) return true;
  MsgShow(Msg::kRunValueTooLong);
  return false;
}

bool ArgOutputIsHtml(std::string_view output) {
  return ToLower(output).find(".htm") != std::string::npos;
}

bool CBackorderArgs::Store(TagBackorderSelection& selection, std::string_view name,
                           std::string_view value) {
  if (name == ArgKey::kSortBy) {
    selection.sortBy = LeadingInteger(value);
  } else if (name == ArgKey::kCodeFrom) {
    selection.from = value;
  } else if (name == ArgKey::kCodeTo) {
    selection.to = value;
  } else {
    return selection.Store(name, value);
  }
  return true;
}

bool CTranLinkArgs::Store(TranLink& link, std::string_view name, std::string_view value) {
  if (name == ArgKey::kTransaction) {
    link.transaction = value;
  } else if (name == ArgKey::kReceipt) {
    link.receipt = LeadingInteger(value);
  } else if (name == ArgKey::kParty) {
    link.custVend = value;
  } else {
    return false;
  }
  return true;
}
