// The text that may go with a command: pairs name='value' separated by blanks. A single quote
// inside a value is written twice.
//
//   const std::string text =
//       CArgString().Add(ArgKey::kInput, "default").Add(ArgKey::kCode, code).text();
//   CBackorderArgs(text).ParseInto(selection);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/values/date.h"
#include "platform/values/message_id.h"
#include "platform/values/text.h"

class CArgString {
 public:
  CArgString() = default;
  explicit CArgString(std::string_view text) : text_(text) {}
  virtual ~CArgString() = default;

  void Init(std::string_view text) { text_ = text; }
  const std::string& text() const { return text_; }

  CArgString& Add(std::string_view name, std::string_view value);
  CArgString& AddInt(std::string_view name, int32_t value);
  CArgString& AddText(std::string_view name, std::string_view text, size_t length) {
    return Add(name, text.substr(0, length));
  }

  // Hands each pair to SetParam. Stops with false at the first pair that is malformed or refused,
  // and at blanks after the last one; the pairs before it keep their effect. Values are taken
  // whole: what they go into says when one is too long.
  bool Parse();
  // After a parse that refused a value for what it holds, shows why and gives true: the command
  // then does nothing. A pair that is malformed or unknown is passed over, as a parse always has.
  bool ShowRefusal() const;

  // Parses, with ArgKey::kCode going into `code`.
  template <size_t N>
  bool ParseCode(Text<N>& code) {
    std::string value = code.str();
    const bool parsed = ParseCode(value);
    if (code != value) code = value;
    return parsed;
  }
  bool ParseCode(std::string& code);

 protected:
  // True when the pair was taken. This one takes ArgKey::kCode, during ParseCode.
  virtual bool SetParam(std::string_view name, std::string_view value);
  // For SetParam: a blank value is no date; one that is no real day is refused.
  bool TakeDate(Date& date, std::string_view value);

 private:
  bool Refuse(MessageId message);

  std::string text_;
  std::string* codeTarget_ = nullptr;
  std::optional<MessageId> refusal_;
};

// A key set: the names that one command knows, and the record that their values go into.
template <class Record>
class CArgRecord : public CArgString {
 public:
  using CArgString::CArgString;

  bool ParseInto(Record& record) {
    record_ = &record;
    const bool parsed = Parse();
    record_ = nullptr;
    return parsed;
  }
  // For a command: false, after its message, when a value was refused and the command is to do
  // nothing.
  bool ParseForCommand(Record& record) {
    ParseInto(record);
    return !ShowRefusal();
  }

 protected:
  // False for a name that is not in the set.
  virtual bool Store(Record& record, std::string_view name, std::string_view value) = 0;

 private:
  bool SetParam(std::string_view name, std::string_view value) final {
    return record_ != nullptr && Store(*record_, name, value);
  }

  Record* record_ = nullptr;
};

// Whether a value is short enough for a report to keep, as the path of its output; says so when it
// is not.
bool ArgValueFits(std::string_view value);

// The two keys that every report knows. A report's selection derives from this.
struct ReportArgs {
  // Takes ArgKey::kInput, in lower case, and ArgKey::kOutput, as given.
  bool Store(std::string_view name, std::string_view value);

  std::string input;
  std::string output;  // for ReportOptions
};

// Blank, or containing "screen": the report shows its selection screen.
bool ArgInputShowsScreen(std::string_view input);

// The pairs of an argument text as they stand, for a run that must say what its arguments lack.
struct ArgPairs {
  std::vector<std::pair<std::string, std::string>> pairs;  // each name with its value
  // From the first pair that is not name='value' on; blank when every pair was read.
  std::string unreadable;

  const std::string* Find(std::string_view name) const;
};
ArgPairs ArgReadPairs(std::string_view text);
// Contains ".htm", in any case.
bool ArgOutputIsHtml(std::string_view output);

struct TagBackorderSelection : ReportArgs {
  int sortBy = 0;  // ArgKey::kSortBy
  Text<15> from;   // ArgKey::kCodeFrom
  Text<15> to;     // ArgKey::kCodeTo
};

class CBackorderArgs : public CArgRecord<TagBackorderSelection> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(TagBackorderSelection& selection, std::string_view name,
             std::string_view value) override;
};

// The document that a link leads to.
struct TranLink {
  Text<11> transaction;  // ArgKey::kTransaction
  int32_t receipt = 0;   // ArgKey::kReceipt
  Text<11> custVend;     // ArgKey::kParty
};

class CTranLinkArgs : public CArgRecord<TranLink> {
 public:
  using CArgRecord::CArgRecord;

 private:
  bool Store(TranLink& link, std::string_view name, std::string_view value) override;
};
