// How the cash steps tell the user what stops a transaction.
#pragma once

#include <initializer_list>

#include "base/include/error_dialogs.h"
#include "base/include/post_error.h"

// A posting error that the user may pass over: kSkip when he does, else kAbort.
PostOutcome CashDialog(MessageId message, std::initializer_list<StatusValue> values);
// One that ends the run: kAbort.
PostOutcome CashStop(MessageId message, std::initializer_list<StatusValue> values);
// The database error box. With `passed` kAbort it only offers Cancel.
PostOutcome CashDbError(const FileError& error, PostOutcome passed);
