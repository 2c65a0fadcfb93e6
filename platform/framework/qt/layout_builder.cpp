#include "platform/framework/qt/layout_builder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>

#include "platform/framework/qt/buttons.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/qt/grid_view.h"

namespace {

using Kind = LayoutNode::Kind;

constexpr int kRowGap = 5;
constexpr int kLabelGap = 8;
constexpr int kColumnGap = 16;
constexpr int kInset = 9;

bool HoldsGrid(const LayoutNode& node) {
  return node.kind == Kind::kLines ||
         std::any_of(node.children.begin(), node.children.end(), HoldsGrid);
}

template <class BoxLayout>
BoxLayout* LayOut(QWidget* widget, int spacing, int margin = 0) {
  auto* layout = new BoxLayout(widget);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(spacing);
  return layout;
}

class Builder {
 public:
  explicit Builder(WindowState& state) : state_(state) {
    for (size_t i = 0; i < state.layout.controls.size(); ++i) {
      widgets_.fields.push_back(FieldView::Make(state, i));
    }
  }

  LayoutWidgets Build() {
    widgets_.root = Column(state_.layout.root, new QWidget, 0);
    return std::move(widgets_);
  }

 private:
  // A node as a label, which may be null, and what stands beside it.
  struct Labelled {
    QWidget* label = nullptr;
    QWidget* content = nullptr;
  };

  QWidget* Follow(QWidget* widget, const LayoutNode& node) {
    widgets_.followers.push_back({widget, &node});
    return widget;
  }

  // Labels in one column and their fields in the next; all else takes both.
  QWidget* Column(const LayoutNode& node, QWidget* widget, int margin) {
    auto* grid = LayOut<QGridLayout>(widget, kRowGap, margin);
    grid->setHorizontalSpacing(kLabelGap);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& child : node.children) {
      const auto [label, content] = Make(child, "");
      if (label) grid->addWidget(label, row, 0, LabelAlignment(child));
      if (label || IsFieldLike(child)) {
        grid->addWidget(content, row, 1, Qt::AlignLeft);
      } else {
        grid->addWidget(content, row, 0, 1, 2);
      }
      grid->setRowStretch(row++, HoldsGrid(child));
    }
    grid->setRowStretch(row, !HoldsGrid(node));
    return widget;
  }

  bool IsFieldLike(const LayoutNode& node) const {
    if (node.kind == Kind::kField) return ControlOf(node).kind != ControlKind::kNote;
    const bool holds = node.kind == Kind::kRow || node.kind == Kind::kPlace;
    return holds && !node.children.empty() && IsFieldLike(node.children.front());
  }

  Qt::Alignment LabelAlignment(const LayoutNode& node) const {
    const bool tall = node.kind == Kind::kField && ControlOf(node).stacked;
    return Qt::AlignRight | (tall ? Qt::AlignTop : Qt::AlignVCenter);
  }

  const Control& ControlOf(const LayoutNode& node) const {
    return state_.layout.controls[node.control];
  }

  // `name` is what a field without a label is called.
  Labelled Make(const LayoutNode& node, std::string_view name) {
    if (node.kind == Kind::kField) return Field(node, name);
    if (node.kind == Kind::kRow) return Row(node, name);
    if (node.kind == Kind::kPlace) return Place(node, name);
    return {.content = Follow(Block(node), node)};
  }

  QWidget* Block(const LayoutNode& node) {
    switch (node.kind) {
      case Kind::kText: return MakeParagraph(ToQt(node.text()));
      case Kind::kHeading: return Heading(node.text());
      case Kind::kRule: return Rule();
      case Kind::kGroup: return Group(node);
      case Kind::kColumns: return Columns(node);
      case Kind::kTabs: return Tabs(node);
      case Kind::kTable: return Table(node);
      case Kind::kLines: return Lines(node);
      default: return Column(node, new QWidget, 0);
    }
  }

  Labelled Field(const LayoutNode& node, std::string_view name) {
    FieldView& field = *widgets_.fields[node.control];
    const ControlKind kind = field.control().kind;
    field.SetFallbackName(std::string(name));
    Labelled made{.content = Follow(field.widget(), node)};
    const bool showsOwnLabel = kind == ControlKind::kCheck || kind == ControlKind::kButton;
    if (!field.control().label.empty() && !showsOwnLabel) {
      auto* label = MakeParagraph({});
      if (field.control().strong) MakeBold(*label);
      field.SetLabelWidget(label);
      made.label = Follow(label, node);
    }
    return made;
  }

  // Without a label of its own, a row is led by that of its first child.
  Labelled Row(const LayoutNode& node, std::string_view name) {
    Labelled made{.content = Follow(new QWidget, node)};
    if (!node.text().empty()) {
      name = node.text();
      made.label = Follow(MakeParagraph(ToQt(name)), node);
    }
    auto* row = LayOut<QHBoxLayout>(made.content, kLabelGap);
    for (const auto& child : node.children) {
      const auto [label, content] = Make(child, name);
      const bool leads = &child == &node.children.front() && !made.label;
      if (label && leads) made.label = label;
      if (label && !leads) {
        label->setContentsMargins(row->isEmpty() ? 0 : kLabelGap, 0, 0, 0);
        row->addWidget(label);
      }
      row->addWidget(content);
    }
    row->addStretch();
    return made;
  }

  // The room of the largest child is kept, so that the window stays still when another is shown.
  Labelled Place(const LayoutNode& node, std::string_view name) {
    Labelled made{.content = Follow(new QWidget, node)};
    auto* contents = LayOut<QGridLayout>(made.content, 0);
    QGridLayout* labels = nullptr;
    for (const auto& child : node.children) {
      const auto [label, content] = Make(child, name);
      if (label) {
        if (!labels) labels = LayOut<QGridLayout>(made.label = Follow(new QWidget, node), 0);
        labels->addWidget(KeepingRoom(label), 0, 0, Qt::AlignRight);
      }
      contents->addWidget(KeepingRoom(content), 0, 0,
                          IsFieldLike(child) ? Qt::AlignLeft : Qt::Alignment());
    }
    return made;
  }

  static QWidget* KeepingRoom(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
  }

  // Only the title is bold: the box's children would inherit its font.
  QWidget* Group(const LayoutNode& node) {
    auto* box = new QGroupBox(Caption(node.text()));
    auto* content = Column(node, new QWidget, 0);
    QFont plain = content->font();
    plain.setBold(false);
    content->setFont(plain);
    LayOut<QVBoxLayout>(box, 0, kInset)->addWidget(content);
    MakeBold(*box);

    auto* spaced = new QWidget;
    auto* above = LayOut<QVBoxLayout>(spaced, 0);
    above->addSpacing(kRowGap);
    above->addWidget(box);
    return spaced;
  }

  QWidget* Columns(const LayoutNode& node) {
    auto* widget = new QWidget;
    auto* row = LayOut<QHBoxLayout>(widget, kColumnGap);
    for (const auto& child : node.children) {
      // A last plain column keeps to the right edge, as totals do under their grid.
      const bool isLast = &child == &node.children.back();
      if (isLast && child.kind == Kind::kColumn)
        row->addStretch(node.children.front().kind == Kind::kColumn);
      row->addWidget(Follow(Block(child), child), child.kind != Kind::kColumn);
    }
    return widget;
  }

  QWidget* Tabs(const LayoutNode& node) {
    widgets_.tabs = new QTabWidget;
    widgets_.tabs->setUsesScrollButtons(false);
    for (const auto& page : node.children) {
      widgets_.tabs->addTab(Column(page, new QWidget, kInset + 3), Caption(page.text()));
      widgets_.pages.push_back(&page);
    }
    return widgets_.tabs;
  }

  QWidget* Table(const LayoutNode& node) {
    auto* widget = new QWidget;
    auto* grid = LayOut<QGridLayout>(widget, kRowGap - 2);
    grid->setHorizontalSpacing(kLabelGap);
    std::vector<Qt::Alignment> alignments(node.texts.size(), Qt::AlignLeft);
    for (size_t row = 0; row < node.children.size(); ++row) {
      const auto& cells = node.children[row].children;
      for (size_t column = 0; column < cells.size(); ++column) {
        const LayoutNode& cell = cells[column];
        const bool headed = column < node.texts.size();
        const auto [label, content] = Make(cell, headed ? node.texts[column] : "");
        QWidget* whole = label ? Beside(label, content) : content;
        const bool numeric = cell.kind == Kind::kField && ControlOf(cell).picture.numeric();
        if (numeric && headed) alignments[column] = Qt::AlignRight;
        grid->addWidget(Follow(whole, cell.kind == Kind::kText ? node.children[row] : cell),
                        row + 1, column, numeric ? Qt::AlignRight : Qt::AlignLeft);
      }
    }
    for (size_t column = 0; column < node.texts.size(); ++column) {
      grid->addWidget(MakeParagraph(ToQt(node.texts[column])), 0, column, alignments[column]);
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    return widget;
  }

  static QWidget* Beside(QWidget* left, QWidget* right, int gap = kLabelGap) {
    auto* widget = new QWidget;
    auto* row = LayOut<QHBoxLayout>(widget, gap);
    row->addWidget(left);
    row->addWidget(right);
    return widget;
  }

  QWidget* Lines(const LayoutNode&) {
    widgets_.grid = new GridView(state_);
    for (const auto& field : widgets_.fields) {
      if (field->control().column >= 0) widgets_.grid->AddEditor(*field);
    }
    return Beside(widgets_.grid, widgets_.grid->lineScrollBar(), 0);
  }

  static QWidget* Heading(std::string_view text) {
    auto* label = MakeParagraph(ToQt(text));
    MakeBold(*label);
    return label;
  }

  static QWidget* Rule() {
    auto* rule = new QFrame;
    rule->setFrameStyle(static_cast<int>(QFrame::HLine) | QFrame::Sunken);
    return rule;
  }

  WindowState& state_;
  LayoutWidgets widgets_;
};

}  // namespace

LayoutWidgets BuildWidgets(WindowState& state) { return Builder(state).Build(); }
