// A pocket calculator: it works from left to right, and "=" again repeats the last operation.
#pragma once

#include <optional>
#include <string>

#include "platform/values/picture.h"

class Calculator {
 public:
  // The keys that do not speak for themselves.
  static constexpr char kBack = 'B';
  static constexpr char kClear = 'C';
  static constexpr char kPower = 'E';
  static constexpr char kFormat = 'F';
  static constexpr char kMemory = 'M';
  static constexpr char kPaste = 'P';
  static constexpr char kSquareRoot = 'S';
  static constexpr char kSign = '\\';
  static constexpr char kEnter = '\r';

  // `field` is the picture of the field that the result is for.
  explicit Calculator(std::optional<Picture> field = {}) : field_(std::move(field)) {}

  void Press(char key);

  enum class Paste { kFits, kNoField, kTooLarge, kNegative };
  // The Paste key. When the value on show fits the field, display() is then the text for it.
  Paste PreparePaste();

  std::string display() const { return negative_ ? '-' + display_ : display_; }
  char lastOperator() const { return lastOperator_; }  // 0 for none

 private:
  void Act(char key);
  void TypeDigit(char key);
  void Erase();
  void Operate(char key);
  void Clear();
  void ChangeSign();
  // Whether there was an entry.
  bool EntryToOperand();
  void Show(double value);
  std::string Formatted(double value) const;

  std::optional<Picture> field_;
  bool generalNotation_ = false;
  std::string entry_;
  bool negative_ = false;  // the entry's sign
  std::string display_ = "0";
  double memory_ = 0;
  double accumulator_ = 0;
  double operand_ = 0;
  char lastOperator_ = 0;
  char pendingOperator_ = 0;
  char previousKey_ = 0;
};
