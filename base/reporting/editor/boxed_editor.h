// The editor behind EditorEditBox. Lines and columns count from 0; the cursor may stand beyond the
// end of its line, and on the empty rows below the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/editors.h"
#include "base/include/merge_picker.h"
#include "base/reporting/editor/scrap.h"
#include "platform/framework/text_windows.h"

class BoxedEditor {
 public:
  BoxedEditor(std::string_view path, const EditorBox& box);
  bool Run();

 private:
  enum class Mode { kInsert, kOverstrike };

  // The file, the keys and the window (boxed_editor.cpp).
  bool Load();
  bool Save();
  void BindKeys();
  void BindCommand(Key key, std::string_view caption, void (BoxedEditor::*command)(), bool inBlock);
  void Press(Key key);
  bool MoveCursor(Key key);
  void MoveLines(int lines, bool withPage);
  void Escape();
  void Print();
  void Draw(int hitLength = 0);
  std::string Status() const;

  // Changing the text (boxed_editor_text.cpp).
  bool Change(int first, int replaced, std::vector<std::string> lines);
  std::string LineUpToCursor() const;
  bool Type(char character);
  void SplitLine();
  void Backspace();
  void Tab();
  void Delete();
  void DeleteLine();
  void CutLineEnd();
  void InsertLineBefore();
  void InsertLineAfter();
  void InsertMergeField();
  void ToggleBlock();
  void CopyBlock();
  void CutBlock();
  void DeleteBlock();
  void Paste();
  void ToggleLineEnds() { showsLineEnds_ = !showsLineEnds_; }

  // Finding and replacing (boxed_editor_search.cpp).
  bool AskSearchTexts(std::string_view layout, bool withReplacement);
  bool Search();
  void Find();
  void FindAgain();
  void Replace();
  void ReplaceAgain();

  int longestLine() const { return box_.lineLimit - 1; }
  int textRows() const { return box_.rows - 2; }
  int textColumns() const { return box_.columns - 1; }
  int blockFirst() const { return std::min(*blockAnchor_, blockEnd()); }
  int blockCount() const { return std::abs(*blockAnchor_ - blockEnd()) + 1; }
  int blockEnd() const { return std::min(line_, lines_.count() - 1); }
  bool offersMerge() const { return box_.merge != MergeContext::kNone; }

  std::string path_;
  EditorBox box_;
  EditorPool pool_;
  PooledLines lines_{pool_};
  Scrap scrap_{pool_};
  CharacterWindow window_;
  KeyBar keys_;
  MergeVarPicker merge_{box_.merge};

  int line_ = 0;
  int column_ = 0;
  int topLine_ = 0;
  int leftColumn_ = 0;
  Mode mode_ = Mode::kInsert;
  std::optional<int> blockAnchor_;  // in block mode: the block runs from here to the cursor
  bool showsLineEnds_ = false;
  // Set by typing and by loading lines, and cleared by moving: a blank typed then is a hard one.
  bool typingRunningText_ = false;
  bool changed_ = false;
  bool ended_ = false;
  std::string findText_;
  std::string replaceText_;
};

// A blank that printing and merging keep. The typist gets it for a blank within running text.
inline constexpr char kHardBlank = '\xB7';
