#include "platform/framework/model/window_state.h"

#include <algorithm>
#include <stdexcept>

namespace {

Layout LoadLayout(std::string_view name) {
  const auto& library = ZqFxScrnLibInstance();
  Layout layout = ParseLayout(library.layout ? library.layout(name) : "");
  // Layouts are compiled in, and a test parses every one of them.
  if (!layout.error.empty()) throw std::logic_error(std::string(name) + ": " + layout.error);
  if (layout.title.empty()) layout.title = name;
  return layout;
}

bool HasFields(const LayoutNode& node) {
  return node.kind == LayoutNode::Kind::kField ||
         std::any_of(node.children.begin(), node.children.end(), HasFields);
}

void AppendWord(std::string& line, std::string_view word) {
  if (!line.empty() && !word.empty()) line += ' ';
  line += word;
}

}  // namespace

WindowState::WindowState(std::string_view layoutName)
    : name(layoutName), layout(LoadLayout(layoutName)) {
  grid.hiddenColumns.resize(layout.columnCount);
  grid.SetRowCount(layout.rowCount);
}

Control& WindowState::At(Section section, int number) {
  const auto matches = [&](const Control& control) {
    return control.section == section && control.number == number;
  };
  for (auto& control : layout.controls) {
    if (matches(control)) return control;
  }
  for (auto& control : unseen_) {
    if (matches(control)) return control;
  }
  return unseen_.emplace_back(Control{.section = section, .number = number});
}

std::vector<Control*> WindowState::ControlsOf(Section section) {
  std::vector<Control*> controls;
  for (auto& control : layout.controls) {
    if (control.section == section) controls.push_back(&control);
  }
  for (auto& control : unseen_) {
    if (control.section == section) controls.push_back(&control);
  }
  std::sort(controls.begin(), controls.end(),
            [](const Control* a, const Control* b) { return a->number < b->number; });
  return controls;
}

Control* WindowState::ControlOfColumn(int column) {
  for (auto& control : layout.controls) {
    if (control.column == column && !control.hidden) return &control;
  }
  return nullptr;
}

void WindowState::StoreRow(int row) {
  if (row < 0 || row >= grid.rowCount()) return;
  for (int column = 0; column < layout.columnCount; ++column) {
    const Control* control = ControlOfColumn(column);
    grid.cells[row][column] = control ? ShownText(*control) : "";
  }
}

bool WindowState::IsShown(const LayoutNode& node) const {
  if (node.kind == LayoutNode::Kind::kField) return !layout.controls[node.control].hidden;
  if (node.kind == LayoutNode::Kind::kLines || !HasFields(node)) return true;
  return std::any_of(node.children.begin(), node.children.end(), [this](const LayoutNode& child) {
    return HasFields(child) && IsShown(child);
  });
}

std::vector<std::string> WindowState::TextLines() const {
  std::vector<std::string> lines;
  CollectText(layout.root, false, lines);
  std::erase(lines, "");
  return lines;
}

void WindowState::CollectText(const LayoutNode& node, bool inRow,
                              std::vector<std::string>& lines) const {
  if (!IsShown(node) || node.kind == LayoutNode::Kind::kLines) return;
  if (!inRow) lines.emplace_back();
  for (const auto& text : node.texts) AppendWord(lines.back(), text);
  if (node.kind == LayoutNode::Kind::kField) {
    AppendWord(lines.back(), layout.controls[node.control].label);
    AppendWord(lines.back(), ShownText(layout.controls[node.control]));
  }
  for (const auto& child : node.children) {
    CollectText(child, inRow || node.kind == LayoutNode::Kind::kRow, lines);
  }
}

WindowView& WindowState::view() {
  if (!view_) view_ = MakeWindowView(*this);
  return *view_;
}
