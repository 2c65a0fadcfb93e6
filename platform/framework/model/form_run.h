// One run of a form: the cursor, and the order in which hooks are called.
#pragma once

#include "platform/framework/form.h"
#include "platform/framework/line_list.h"
#include "platform/framework/model/window_state.h"

class FormRun {
 public:
  explicit FormRun(Form& form) : form_(form), state_(form.window().state()) {}
  void Run();

 private:
  // Keys and hook results (form_run.cpp).
  void Start();
  void WaitAndAct();
  void HandleKey(Key key);
  void Escape();
  void RunHandler(Key key);
  void RunForeignHook(const std::function<void()>& hook);
  // Acts on a hook's result. True when whatever the hook interrupted goes on.
  bool Obey(Hook result);
  void EnterLinesAfresh(bool toFirstLine);
  void End(Key key);

  // The cursor (form_cursor.cpp).
  void Move(Key key);
  void MoveInFields(Key key);
  void MoveInRow(Key key);
  void MoveInLines(Key key);
  void MoveToLine(Key key, long distance);
  bool LeaveField();
  bool LeaveLine();
  void EnterField(int field);
  void EnterFields(int field);
  enum class LineEntry { kAnyColumn, kKeepColumn };
  void EnterLine(size_t index, int field, LineEntry entry = LineEntry::kAnyColumn);
  void GoToTarget();
  void KeepCursorOnOpenField();
  void ShowPage(int page);
  void TurnPage(int direction);
  void Resize(int rows);
  // The next field that takes the cursor, after or before `from`; 0 when there is none.
  int OpenAfter(Section section, int from) const;
  int OpenBefore(Section section, int from) const;
  int NearestOpen(Section section, int field) const;
  int FirstOpenOnPage(int page) const;
  bool LinesAreOpen() const;

  // The mouse (form_mouse.cpp).
  void HandleMouse(const Input& input);
  void ClickPage(int page);
  void Scroll(int rows);
  void SetErrand(CursorPlace target, int item = 0, bool activates = false);
  // Takes one step towards the place clicked. False when there is no errand.
  bool RunErrand();
  Key KeyTowards(const CursorPlace& target) const;
  CursorPlace Place() const;

  Section cursorSection() const { return form_.inLines_ ? Section::kDetail : form_.section(); }
  Control* current() const;
  LineListBase& lines() const { return *form_.lines_; }
  bool isRowForm() const { return form_.section() == Section::kDetail; }

  Form& form_;
  WindowState& state_;
  bool ended_ = false;
  bool selectText_ = true;
};
