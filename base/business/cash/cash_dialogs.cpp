#include "base/business/cash/cash_dialogs.h"

PostOutcome CashDialog(MessageId message, std::initializer_list<StatusValue> values) {
  const ErrorAnswer answer = MsgErrorDialog(message, kButtonContinue, Logged::kYes, values);
  return answer == ErrorAnswer::kContinue ? PostOutcome::kSkip : PostOutcome::kAbort;
}

PostOutcome CashStop(MessageId message, std::initializer_list<StatusValue> values) {
  (void)MsgErrorDialog(message, kButtonCancel, Logged::kYes, values);
  return PostOutcome::kAbort;
}

PostOutcome CashDbError(const FileError& error, PostOutcome passed) {
  if (passed == PostOutcome::kAbort) {
    (void)MsgDbErrorDialog(kButtonCancel, Logged::kYes, error);
    return PostOutcome::kAbort;
  }
  const ErrorAnswer answer = MsgDbErrorDialog(kButtonContinue | kButtonCancel, Logged::kYes, error);
  return answer == ErrorAnswer::kContinue ? passed : PostOutcome::kAbort;
}
