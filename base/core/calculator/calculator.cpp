#include "base/core/calculator/calculator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/values/code_page.h"
#include "platform/values/numbers.h"

namespace {

constexpr size_t kDisplayWidth = 16;
constexpr int kFreeDecimals = 6;
// With a sign, a point and an exponent they still fit the display.
constexpr int kMostSignificantDigits = 10;
constexpr double kLargestShown = 1e99;

double Apply(char operation, double left, double right) {
  switch (operation) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return right != 0 ? left / right : 0;
    case Calculator::kPower: {
      const double power = std::pow(left, right);
      return std::isfinite(power) ? power : 0;
    }
    default: return right;
  }
}

}  // namespace

void Calculator::Press(char key) {
  const bool followsNothing = previousKey_ == 0 || previousKey_ == kPower;
  const bool needsOperand = key == kEnter || key == kPower;
  const bool needsRoom = needsOperand || key == '*' || key == '+';
  if (needsOperand && followsNothing) return;
  if (needsRoom && entry_.size() == kDisplayWidth) return;

  if (key == kEnter) key = '=';
  Act(key);
  previousKey_ = key;
}

void Calculator::Act(char key) {
  if (IsDigit(key) || key == '.') return TypeDigit(key);
  switch (key) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case kPower: return Operate(key);
    case kBack: return Erase();
    case kClear: return Clear();
    case kSign: return ChangeSign();
    case kMemory: return Show(operand_ = memory_);
    case kFormat:
      generalNotation_ = !generalNotation_;
      if (EntryToOperand()) accumulator_ = operand_;
      return Show(accumulator_);
    case kSquareRoot:
      if (EntryToOperand()) return Show(accumulator_ = operand_ = std::sqrt(std::abs(operand_)));
      return Show(accumulator_ = std::sqrt(std::abs(accumulator_)));
    default: return;
  }
}

void Calculator::TypeDigit(char key) {
  if (previousKey_ == '=') {
    lastOperator_ = 0;
    accumulator_ = operand_ = 0;
  }
  if (entry_.size() == kDisplayWidth) return;
  if (key == '.' && entry_.find('.') != std::string::npos) return;
  if (key == '.' && entry_.empty()) entry_ = "0";
  if (key != '.' && entry_ == "0") entry_.clear();
  entry_ += key;
  display_ = entry_;
}

void Calculator::Erase() {
  if (entry_.empty()) return;
  entry_.pop_back();
  if (entry_.empty()) return Show(0);
  display_ = entry_;
}

void Calculator::Operate(char key) {
  if (key != '=' && lastOperator_ == '=') {
    operand_ = accumulator_;
    lastOperator_ = 0;
  }
  EntryToOperand();
  if (lastOperator_ != '=') pendingOperator_ = lastOperator_;
  lastOperator_ = key;
  accumulator_ = Apply(pendingOperator_, accumulator_, operand_);
  if (key == '=') memory_ = accumulator_;
  Show(accumulator_);
}

void Calculator::Clear() {
  operand_ = 0;
  if (previousKey_ == kClear) {
    accumulator_ = 0;
    pendingOperator_ = lastOperator_ = 0;
  }
  Show(0);
}

void Calculator::ChangeSign() {
  if (entry_.empty()) return Show(accumulator_ = -accumulator_);
  negative_ = !negative_;
}

bool Calculator::EntryToOperand() {
  if (entry_.empty()) return false;
  operand_ = LeadingNumber(display());
  return true;
}

Calculator::Paste Calculator::PreparePaste() {
  previousKey_ = kPaste;
  if (!EntryToOperand()) operand_ = accumulator_;
  if (!field_) return Paste::kNoField;

  const double value = ZqFxNumRound(operand_, field_->decimals);
  const double limit = std::pow(10.0, field_->width - field_->decimals - 1);
  if (!(std::abs(value) < limit) || value >= INT32_MAX) return Paste::kTooLarge;
  if (value < 0 && field_->isUnsigned) return Paste::kNegative;

  // A field takes no exponent.
  generalNotation_ = false;
  pendingOperator_ = 0;
  lastOperator_ = '=';
  Show(value);
  return Paste::kFits;
}

void Calculator::Show(double value) {
  display_ = Formatted(value);
  entry_.clear();
  negative_ = false;
}

// Decimals that do not fit are cut off, but never whole digits.
std::string Calculator::Formatted(double value) const {
  if (!(std::abs(value) <= kLargestShown)) return "ERROR";
  if (ZqFxNumIsZero(value, kMostSignificantDigits)) return "0";
  if (!generalNotation_) {
    const std::string fixed = ZqFxNumToText(value, field_ ? field_->decimals : kFreeDecimals);
    const size_t wholeDigits = std::min(fixed.find('.'), fixed.size());
    if (wholeDigits <= kDisplayWidth) return fixed.substr(0, kDisplayWidth);
  }
  const int digits = field_ ? field_->width - 1 : kMostSignificantDigits;
  return fmt::format("{:.{}g}", value, std::clamp(digits, 1, kMostSignificantDigits));
}
