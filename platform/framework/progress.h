#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// A "please wait" window for as long as the object lives. It appears only once the work has
// taken a noticeable time, and updating it is cheap enough to do per record.
class ProgressWindow {
 public:
  // `message` is the name of a progress message ("RSMsgCreateIndex") or a text. With a total the
  // bar fills; without one it only moves.
  explicit ProgressWindow(std::string_view message, int64_t total = 0);
  ~ProgressWindow();

  void Step();
  void SetDone(int64_t done);
  void SetDetail(std::string_view text);
  // Adds a Cancel button, which presses Esc (see ZqFxPollEscape).
  void OfferCancel();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
