// What the posting and removal services give back. Like any Outcome it is true after success.
#pragma once

#include <string>
#include <string_view>

#include "platform/recmgr/status.h"

// The failures that are the books' and not a file's. The number is then the status too.
enum class PostingCode : int {
  kNone = 0,
  kBelowCommitted = -10,  // less would be on hand than is committed
  kOutOfBalance = -11,
  kDifferenceAccount = -12,  // outside the set-up journal
};

// What a posting run does next.
enum class [[nodiscard]] PostOutcome{kContinue, kAbort, kSkip};

class [[nodiscard]] TagPostError : public Outcome {
 public:
  TagPostError() = default;
  TagPostError(const Outcome& outcome, std::string_view text = {})
      : Outcome(outcome), text_(text) {}
  TagPostError(PostingCode code, std::string_view text = {})
      : Outcome(FileError{.status = static_cast<Status>(code)}), code_(code), text_(text) {}

  PostingCode code() const { return code_; }
  // The key of what failed: an account, a code, a transaction.
  const std::string& text() const { return text_; }

 private:
  PostingCode code_ = PostingCode::kNone;
  std::string text_;
};

// With a value, which holds as much as was known when the work ended.
template <class T>
class [[nodiscard]] PostResult : public TagPostError {
 public:
  PostResult(const TagPostError& error, T value) : TagPostError(error), value_(std::move(value)) {}

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_;
};
