// What a window knows of one field. Forms change it; the widgets follow it at the next wait.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/file_chooser.h"
#include "platform/framework/window.h"
#include "platform/values/picture.h"

enum class ControlKind {
  kNone,  // a field that the layout lacks
  kEdit,
  kDisplay,
  kNote,
  kPassword,
  kEmail,
  kFolder,
  kFile,
  kChoice,
  kRadio,
  kList,
  kCheck,
  kButton,
};

struct Control {
  ControlKind kind = ControlKind::kNone;
  Section section = Section::kHeader;
  int number = 0;
  std::string label;
  std::string name;  // in place of a missing label, for screen readers
  std::string format;
  Picture picture;
  int width = 0;  // in characters, when not the picture's
  int helpId = 0;
  int page = -1;    // the tab page that holds it
  int column = -1;  // in the grid
  bool strong = false;
  bool stacked = false;

  std::string text;
  std::string placeholder;
  std::vector<std::string> items;
  int choice = 0;

  bool hidden = false;
  bool locked = false;
  bool startsHidden = false;
  bool startsLocked = false;

  struct Chooser {
    std::string prompt;
    std::string start;
    std::string filter;
    FileUse use = FileUse::kOpen;
  } chooser;

  bool isPath() const { return kind == ControlKind::kFolder || kind == ControlKind::kFile; }
  bool isChoice() const {
    return kind == ControlKind::kChoice || kind == ControlKind::kRadio ||
           kind == ControlKind::kList || kind == ControlKind::kCheck;
  }
  bool isOutput() const { return kind == ControlKind::kDisplay || kind == ControlKind::kNote; }
  bool isTyped() const {
    return kind == ControlKind::kEdit || kind == ControlKind::kPassword ||
           kind == ControlKind::kEmail || isPath();
  }
  bool takesCursor() const {
    return kind != ControlKind::kNone && !isOutput() && !hidden && !locked;
  }
};

// The text as it was set or typed, blank-padded to the field's width; a choice gives its label.
std::string ZqFxFieldGetText(const Control& control);
// A choice takes the item of that code or label.
void ZqFxFieldSetText(Control& control, std::string_view text);
bool ZqFxFieldIsEmpty(const Control& control);
bool ZqFxFieldIsNumeric(const Control& control);
double ZqFxFieldGetNumber(const Control& control);
void ZqFxFieldSetNumber(Control& control, double number);
// A position outside the list chooses the first item.
void ZqFxFieldSetChoice(Control& control, int position);
void ZqFxFieldSetList(Control& control, std::vector<std::string> items);
bool FieldGetYesNo(const Control& control);
void FieldSetYesNo(Control& control, bool yes);
void FieldSetPicture(Control& control, std::string_view format);

std::string_view ItemCode(std::string_view item);
std::string_view ItemLabel(std::string_view item);
// What the field shows while the cursor is elsewhere.
std::string ShownText(const Control& control);
// The same for a text that the field might hold, as in another row of its column.
std::string ShownText(const Control& control, std::string_view text);
