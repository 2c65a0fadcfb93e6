#pragma once

#include <cstdint>
#include <functional>

// What a field hook or key handler tells the form: what the form does next, where the cursor
// goes, and what became of the lines. Only the answers named below exist, so two of them cannot be
// mistaken for each other or combined; a new combination that a screen needs gets a name here.
class Hook {
 public:
  enum class Next : uint8_t {
    kGoOn,
    kEnd,
    kStartOver,  // the start hook runs again and the cursor returns to the first field
    kRefuse,     // the cursor stays, and the key does nothing more
  };
  enum class Cursor : uint8_t {
    kByTheKey,      // wherever the key that ran the hook takes it
    kOnTheValue,    // a key handler filled the field; the cursor stays on it
    kPastTheValue,  // a key handler filled the field, which is now left as by Enter
    kPlaced,        // the hook has put it, with GoTo, or made another row the current one
    kFirstLine,     // to the first line, entered afresh
    kCurrentLine,   // to the current line, entered afresh
  };
  enum class Lines : uint8_t {
    kAsTheyWere,
    kLineStored,  // a line list's own hook has stored the line that the cursor leaves
    kChanged,     // a line was inserted or removed
  };

  static const Hook kContinue;
  static const Hook kEndForm;
  static const Hook kStartOver;
  static const Hook kLineAccepted;  // from a line list's own hooks: the cursor moves on
  static const Hook kRefuse;
  static const Hook kSetAndMoveOn;
  static const Hook kValueSet;
  static const Hook kCursorMoved;  // what GoTo returns
  static const Hook kEnterLines;
  static const Hook kLinesChanged;  // the current line is entered afresh

  constexpr Next next() const { return next_; }
  constexpr Cursor cursor() const { return cursor_; }
  constexpr Lines lines() const { return lines_; }
  friend constexpr bool operator==(Hook, Hook) = default;

 private:
  constexpr Hook(Next next, Cursor cursor, Lines lines = Lines::kAsTheyWere)
      : next_(next), cursor_(cursor), lines_(lines) {}

  Next next_;
  Cursor cursor_;
  Lines lines_;
};

inline constexpr Hook Hook::kContinue{Next::kGoOn, Cursor::kByTheKey};
inline constexpr Hook Hook::kEndForm{Next::kEnd, Cursor::kByTheKey};
inline constexpr Hook Hook::kStartOver{Next::kStartOver, Cursor::kByTheKey};
inline constexpr Hook Hook::kLineAccepted{Next::kGoOn, Cursor::kByTheKey, Lines::kLineStored};
inline constexpr Hook Hook::kRefuse{Next::kRefuse, Cursor::kByTheKey};
inline constexpr Hook Hook::kSetAndMoveOn{Next::kGoOn, Cursor::kPastTheValue};
inline constexpr Hook Hook::kValueSet{Next::kGoOn, Cursor::kOnTheValue};
inline constexpr Hook Hook::kCursorMoved{Next::kGoOn, Cursor::kPlaced};
inline constexpr Hook Hook::kEnterLines{Next::kGoOn, Cursor::kFirstLine};
inline constexpr Hook Hook::kLinesChanged{Next::kGoOn, Cursor::kCurrentLine, Lines::kChanged};

using HookFn = std::function<Hook()>;
