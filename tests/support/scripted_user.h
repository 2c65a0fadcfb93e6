// A user who works the real widgets. Each action lets the program run until it waits again, so a
// test reads as a story. An action that cannot be done ends the test, and says what was on show.
//
// A field is named by its label, with or without the colon, or by its column's heading. Where
// several have the same name, "Product#2" is the second.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/keys.h"
#include "platform/values/message_id.h"

class Coroutine;
class QWidget;

class ScriptedUser {
 public:
  using Row = std::vector<std::string>;

  ScriptedUser();
  ~ScriptedUser();

  // Runs any function that may wait for the user, up to its first wait.
  void Start(std::function<void()> program);
  // Whether that function has returned.
  bool Finished() const;
  // Picks from the menu bar, by the labels on the way: Pick("Edit", "Tables", "Terms").
  void Pick(std::string_view menu, std::string_view item, std::string_view subItem = {});
  // What Pick starts when no program is running.
  std::function<void()> desktop;

  // The keyboard. Texts are UTF-8. A message box takes only Dismiss, Answer and Cancel.
  void Press(Key key, int times = 1);
  void Type(std::string_view text);
  void Paste(std::string_view text);
  // All before the program sees the first, as for an Esc that is to stop a long run.
  void TypeAhead(std::initializer_list<Key> keys);
  // Goes to the field by Tab or Shift+Tab, and types over it or picks that item of a choice (for
  // a check box: "Yes" or "No"). The cursor stays there.
  void Fill(std::string_view label, std::string_view value);
  // The same, and then Enter.
  void Enter(std::string_view label, std::string_view value);
  // In a list or grid: moves to the first row with a cell of that text, and presses Enter.
  void Choose(std::string_view cellText);

  // The mouse: on a field, a tab, a button (by its caption), or a cell; and the close button.
  void Click(std::string_view name);
  void ClickCell(int row, std::string_view heading);
  void CloseWindow();
  void ResizeWindow(int width, int height);

  // Message boxes. The forms with a message fail when another one is shown.
  void Dismiss(MessageId message);
  void Dismiss(std::string_view partOfText);
  void Answer(MessageId question, std::string_view button);
  void Answer(std::string_view button);
  void Cancel(MessageId question);  // by Esc
  bool SeesBox() const;
  bool SeesBox(MessageId message) const;

  // What is on show in the window that the program waits in.
  std::string Title() const;
  struct Pixels {
    int width;
    int height;
  };
  Pixels Size() const;
  struct Place {
    int x, y, width, height;  // on the screen
    bool Overlaps(const Place& other) const {
      return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
             other.y < y + height;
    }
  };
  Place WindowPlace() const;
  // Whether the list or grid shows all its columns without scrolling sideways.
  bool SeesAllColumns() const;
  std::string Read(std::string_view label) const;  // a check box reads "Yes" or "No"
  std::string CursorField() const;                 // its name, without the colon
  bool Sees(std::string_view text) const;
  bool SeesField(std::string_view label) const;  // on any page
  bool CanChange(std::string_view label) const;
  bool CanPress(Key key) const;  // it is on the key bar or under F2, and not grey
  std::string Page() const;
  // Of the list or grid, without the empty rows at its end.
  std::vector<Row> Rows() const;
  int CurrentRow() const;
  std::string Screen() const;  // everything, as text
  // Another open window, by its title, as text; empty when none is open.
  std::string ScreenOf(std::string_view title) const;
  void SavePicture(std::string_view path) const;
  int Beeps() const;

  // For test support that works a window of its own kind.
  QWidget* window() const;
  // Lets the program take the input that has been sent to it.
  void Continue();
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Wait(QWidget* window);
  QWidget* Field(std::string_view label) const;
  void MoveTo(std::string_view label);
  void PickItem(std::string_view label, std::string_view item);
  void RequireNoBox() const;
  void RequireMessage(MessageId message) const;

  std::unique_ptr<Coroutine> program_;
  QWidget* window_ = nullptr;
};
