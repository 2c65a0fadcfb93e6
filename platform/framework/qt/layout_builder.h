#pragma once

#include <memory>
#include <vector>

#include "platform/framework/qt/field_view.h"

class GridView;
class QTabWidget;

// The widgets made for a layout.
struct LayoutWidgets {
  // A widget that is on show for as long as its node is.
  struct Follower {
    QWidget* widget;
    const LayoutNode* node;
  };

  QWidget* root = nullptr;
  std::vector<std::unique_ptr<FieldView>> fields;  // in the order of Layout::controls
  std::vector<Follower> followers;
  QTabWidget* tabs = nullptr;
  std::vector<const LayoutNode*> pages;
  GridView* grid = nullptr;
};

LayoutWidgets BuildWidgets(WindowState& state);
