#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/framework/form.h"

// The cursor and the hooks of a LineList. Its fields are those of the current line.
class LineListBase : public Fields {
 public:
  // After a line has been shown in the fields and before its first field is entered.
  HookFn onEnterLine;
  // After the field's exit hook, when the cursor leaves the line or a key checks it. It stores
  // the fields in the line (on the blank line: appends one), or refuses.
  HookFn onLeaveLine;

  // Whether a blank line for new entries follows the last one. It does by default.
  void SetBlankLine(bool blankLine) { blankLine_ = blankLine; }
  virtual size_t size() const = 0;
  bool empty() const { return size() == 0; }
  size_t currentIndex() const { return current_; }
  bool onBlankLine() const { return current_ >= size(); }
  // Whether a field of the current line differs from what it held when the line was entered.
  bool LineChanged() const;

  int field() const { return field_; }
  // Moves the cursor to a field of the current line.
  Hook GoTo(int field);
  // Makes another line current without leaving this one; the hook then returns the result.
  Hook GoToLine(size_t index);

 protected:
  explicit LineListBase(Form& form);
  ~LineListBase();

  virtual void ShowLine(size_t index) = 0;
  virtual void RemoveAll() = 0;
  void ResetCursor() { current_ = top_ = 0; }

 private:
  friend class FormRun;

  size_t rowCount() const { return size() + (blankLine_ ? 1 : 0); }
  void LoadCurrentLine();
  void RememberLine();
  void DrawPage(bool cursorInLines);

  Form& form_;
  bool blankLine_ = true;
  size_t current_ = 0;
  size_t top_ = 0;
  int field_ = 0;
  int keptColumn_ = 0;  // while the cursor is on no field of a line that closes it
  std::vector<std::string> textsOnEntry_;
};

// The lines under a form's own fields, held in memory and edited in the layout's `lines` grid.
// The cursor comes in from the form's last field and goes back from the first line.
template <class Line>
class LineList final : public LineListBase {
 public:
  explicit LineList(Form& form) : LineListBase(form) {}

  // Writes a line into the fields. It is called for every line on show, so it only shows.
  std::function<void(const Line&)> onShowLine;

  size_t size() const override { return lines_.size(); }
  Line& operator[](size_t index) { return lines_[index]; }
  auto begin() { return lines_.begin(); }
  auto end() { return lines_.end(); }
  // Null on the blank line.
  Line* current() { return onBlankLine() ? nullptr : &lines_[currentIndex()]; }

  void Append(Line line) { lines_.push_back(std::move(line)); }
  void Insert(size_t index, Line line) { lines_.insert(lines_.begin() + index, std::move(line)); }
  // A key handler then returns Hook::kLinesChanged.
  void RemoveCurrent() {
    if (!onBlankLine()) lines_.erase(lines_.begin() + currentIndex());
  }
  void RemoveAll() override {
    lines_.clear();
    ResetCursor();
  }

 private:
  void ShowLine(size_t index) override { onShowLine(lines_[index]); }

  std::vector<Line> lines_;
};
