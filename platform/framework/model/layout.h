// The text layouts of screens/, parsed. docs/screens.md describes the language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/model/control.h"

struct LayoutNode {
  enum class Kind {
    kColumn,
    kField,
    kText,
    kHeading,
    kRule,
    kGroup,
    kRow,
    kColumns,
    kPlace,
    kTabs,
    kPage,
    kTable,
    kLines,
  };

  Kind kind = Kind::kColumn;
  std::vector<std::string> texts;  // a title, a label or a table's headings
  int rows = 0;                    // of kLines
  int control = -1;                // of kField: its index in Layout::controls
  std::vector<LayoutNode> children;

  std::string_view text() const { return texts.empty() ? "" : std::string_view(texts.front()); }
};

struct Layout {
  std::string title;
  int helpId = 0;
  LayoutNode root;
  std::vector<Control> controls;
  int pageCount = 0;
  int columnCount = 0;  // of the grid
  int rowCount = 0;
  std::string error;  // the first mistake in the text, with its line; empty when there is none
};

// Included layouts come from the screen library.
Layout ParseLayout(std::string_view text);
