#pragma once

#include "platform/recmgr/status.h"

// Hands any status but kOk on to the caller.
#define RETURN_IF_FAILED(expression)                                                   \
  do {                                                                                 \
    if (const Status failure_of_step = (expression); failure_of_step != Status::kOk) { \
      return failure_of_step;                                                          \
    }                                                                                  \
  } while (false)
