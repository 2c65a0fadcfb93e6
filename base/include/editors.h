// The two text editors. Both run until the user leaves them; a file that is not there starts empty.
#pragma once

#include <string_view>

#include "base/include/merge_picker.h"

// For notes and format sources, with date and time stamps.
void EditorEditFile(std::string_view path);

struct EditorBox {
  int rows = 20;
  int columns = 77;
  int lineLimit = 140;                       // a line holds one character less
  MergeContext merge = MergeContext::kNone;  // F5 inserts a merge variable of this context
  bool widePrint = false;
};
// For templates, in which columns matter: with overstrike, line blocks, find and replace, and hard
// blanks. False, after a message, when the file could not be loaded.
bool EditorEditBox(std::string_view path, const EditorBox& box);
