// Everything that a Window holds. Forms work on this alone; the view draws it and reports input.
#pragma once

#include <compare>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/auto_fill.h"
#include "platform/framework/model/layout.h"
#include "platform/framework/qt/input.h"

// A field, on a row when it is a detail field. Places compare in the order the cursor visits them.
struct CursorPlace {
  Section section = Section::kHeader;
  int row = 0;
  int field = 0;

  auto operator<=>(const CursorPlace&) const = default;
};

// Input::what of a Key::kMouse in a window.
enum class Gesture {
  kClickField,  // Input::item is the control's index; Input::row the item clicked, from 1, or 0
  kClickCell,   // Input::item is the column
  kClickPage,   // Input::item is the page
  kScroll,      // Input::row is the number of rows, negative for upwards
  kChosen,      // the user picked another item of the current field
  kPressed,     // the current field is a button, and the user pressed it
};

struct Grid {
  std::vector<std::vector<std::string>> cells;  // the rows on show, by column
  std::vector<bool> hiddenColumns;
  int currentRow = 0;
  // For the scroll bar of the lines: the first line on show and how many there are.
  int firstLine = 0;
  int lineCount = 0;

  int rowCount() const { return cells.size(); }
  void SetRowCount(int rows) { cells.resize(rows, std::vector<std::string>(hiddenColumns.size())); }
};

// The field under the cursor, for one wait.
struct Focus {
  Control* control = nullptr;
  AutoFill* autoFill = nullptr;
  bool selectText = false;  // so that typing replaces it
  bool wantsHomeAndEnd = false;
  bool inGrid = false;
};

// The widgets of a window.
class WindowView {
 public:
  virtual ~WindowView() = default;
  virtual void Present() = 0;
  virtual void Hide() = 0;
  // Typing goes into the control's text and sets WindowState::typed; the first other input ends
  // the wait. Nothing when the window cannot be shown.
  virtual std::optional<Input> Wait(const Focus& focus, const KeyBar& keys) = 0;
  virtual int AskButtons(const std::vector<std::string>& buttons, int defaultButton) = 0;
  // Does what a click on the current field meant: chooses that item, or opens its list or chooser.
  virtual void Activate(Control& control, int item) = 0;
};

class WindowState {
 public:
  explicit WindowState(std::string_view layoutName);

  // Makes a control that is never seen for a number that the layout lacks.
  Control& At(Section section, int number);
  // Those of a section, in the order of their numbers.
  std::vector<Control*> ControlsOf(Section section);
  // The control that a grid column shows: the first that is not hidden.
  Control* ControlOfColumn(int column);
  void StoreRow(int row);
  bool IsShown(const LayoutNode& node) const;
  std::vector<std::string> TextLines() const;
  WindowView& view();

  std::string name;
  Layout layout;
  Grid grid;
  int page = 0;
  bool typed = false;  // the current field has been edited since it was last tidied

  // A click that the cursor is on its way to. It outlives a form, so that the next form of the
  // same window carries on.
  struct Errand {
    CursorPlace target;
    int item = 0;
    bool activates = false;
    bool backward = false;
    std::string lastStop;  // where the previous step began, to notice one that leads nowhere
    int lastField = 0;     // to notice a form that wraps instead of ending
    int steps = 0;
  };
  std::optional<Errand> errand;

 private:
  void CollectText(const LayoutNode& node, bool inRow, std::vector<std::string>& lines) const;

  std::deque<Control> unseen_;
  std::unique_ptr<WindowView> view_;
};

std::unique_ptr<WindowView> MakeWindowView(WindowState& state);
