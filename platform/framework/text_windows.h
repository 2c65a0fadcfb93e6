// Two windows for editing text in a fixed-width font.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/key_bar.h"

// The desktop's own text editing. Lines end with '\n'; what the code page lacks is refused.
class TextEditorWindow {
 public:
  explicit TextEditorWindow(std::string_view title);
  ~TextEditorWindow();

  void SetText(std::string_view text);  // it then counts as unchanged
  std::string Text() const;
  bool changed() const;
  void MarkUnchanged();
  void ReplaceSelection(std::string_view text);

  // Lets the user edit, and runs the handlers of the keys until one gives Hook::kEndForm. It also
  // ends when the window cannot be shown.
  friend void ZqFxEditorRun(TextEditorWindow& editor, const KeyBar& keys);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// A page of characters that its owner draws, and that gives every key to the owner.
class CharacterWindow {
 public:
  // Rows and columns count from 0.
  struct Mark {
    int row = 0;
    int column = 0;
    int length = 0;
  };
  struct Page {
    std::vector<std::string> rows;
    std::vector<Mark> highlights;
    int caretRow = 0;
    int caretColumn = 0;
    bool caretInText = false;  // a caret beyond the text is drawn lighter
    std::string status;
  };

  CharacterWindow(std::string_view title, int rows, int columns);
  ~CharacterWindow();

  void Draw(const Page& page);
  // Key::kNone when the window cannot be shown.
  Key ReadKey(const KeyBar& keys);

 private:
  struct State;
  std::unique_ptr<State> state_;
};
