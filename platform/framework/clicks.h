// A click reaches its field by the keys that lead there. A hook that moves the cursor or opens a
// window for the keyboard's sake can ask whether the key it sees is one of those.
#pragma once

class Window;

enum class ClickStep {
  kNone,     // the user pressed the key
  kLeaving,  // the first step, out of the field that the user was in
  kPassing,  // a later one, through a field on the way
};

ClickStep CurrentClickStep(const Window& window);
