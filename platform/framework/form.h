#pragma once

#include <functional>

#include "platform/framework/fields.h"
#include "platform/framework/key_bar.h"

class LineListBase;

// The fields of one section, with the keys and hooks under which the user fills them in.
//
// The cursor visits the fields in the order of their numbers and wraps at the end. A click is
// turned into the Tab or Shift+Tab strokes that reach the same place, so it passes every hook.
//
// Making a form gives its fields the protection and visibility of the layout, and keeps their
// texts; ending it closes nothing. A form over Section::kDetail lies on the current row of the
// window's CellList, and ends when a key leaves that row.
class Form : public Fields {
 public:
  explicit Form(Window& window, Section section = Section::kHeader);

  KeyBar& keys() { return keys_; }

  // Runs first, and again after Hook::kStartOver. It may GoTo a field, or end the form.
  HookFn onStart;
  // Esc, and the window's close button. The form ends unless there is a hook that gives anything
  // but Hook::kEndForm.
  HookFn onEscape;
  // A row form: runs after the field's exit hook when a key leaves the row, and may refuse.
  HookFn onLeaveRow;
  // After another tab page has come to the front. Pages count from 0.
  std::function<void(int page)> onPageChange;
  // After the user has changed the number of rows that the grid shows.
  std::function<void()> onResize;

  // The field under the cursor; while the cursor is in the lines, the one it left.
  int field() const { return field_; }
  // Moves the cursor without running an exit hook: `return form_.GoTo(kName);`. Before the run,
  // chooses the field to start on. A field that is closed gives way to the next open one.
  Hook GoTo(int field);
  // Whether the current field differs from what it held when the cursor entered it.
  bool FieldChanged() const;
  const std::string& textOnEntry() const { return textOnEntry_; }

  // The key being acted on: the one that leaves or enters a field, or that ended the form. An
  // exit hook may put another movement key in its place.
  Key lastKey() const { return lastKey_; }
  void SetLastKey(Key key) { lastKey_ = key; }
  // Ends the form as if by that key: `return form_.EndWith(Key::kUp);`.
  Hook EndWith(Key key);

  bool inLines() const { return inLines_; }
  // The fields that hold the cursor (the form's or its lines'), and which of them.
  Fields& cursorFields();
  int cursorField() const;
  // Of the field under the cursor, then of the window; for F1.
  int helpId() const;
  int windowHelpId() const;
  // The innermost form that is running, or null.
  static Form* Running();

 private:
  friend class FormRun;
  friend class LineListBase;

  KeyBar keys_;
  LineListBase* lines_ = nullptr;
  int field_ = 0;
  bool inLines_ = false;
  struct Target {
    bool inLines = false;
    int field = 0;  // 0 when no move is asked for
  } target_;
  Key lastKey_ = Key::kNone;
  std::string textOnEntry_;
};

// Runs the form until a hook or Esc ends it, and gives its last key. Hooks may run other forms.
Key ZqFxFormRun(Form& form);
inline bool ZqFxEventIsCancel(Key key) { return key == Key::kEsc; }
