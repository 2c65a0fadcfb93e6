#pragma once

#include <functional>

// What a field hook or key handler tells the form. The values are bit sets.
enum class Hook : int {
  kContinue = 0,
  kEndForm = 1,
  kStartOver = 2,      // the start hook runs again and the cursor returns to the first field
  kLineAccepted = 2,   // the same value from a line list's own hooks: the cursor moves on
  kLeaveLines = 4,     // back to the fields above the lines
  kRefuse = 32,        // the cursor stays, and the key does nothing more
  kSetAndMoveOn = 48,  // a key handler filled the field, which is now left as by Enter
  kValueSet = 64,      // a key handler filled the field; the cursor stays
  kCursorMoved = 128,  // what GoTo returns
  kLineFilled = 256,   // like kCursorMoved, from a hook that also filled the line

  // With a line list.
  kLinesReloaded = 0x10002,  // the current line is entered afresh
  kEnterLines = 0x10006,     // the cursor goes to the first line
  kEndAndClearLines = 0x40001,
  kStartOverAndClearLines = 0x40006,
  kLinesChanged = 0x80002,  // a line was inserted or removed; the current line is entered afresh
};

using HookFn = std::function<Hook()>;
