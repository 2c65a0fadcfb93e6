#include <QBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "platform/framework/qt/auto_fill_popup.h"
#include "platform/framework/qt/buttons.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/qt/grid_view.h"
#include "platform/framework/qt/layout_builder.h"

namespace {

class QtWindowView : public WindowView, public QObject {
 public:
  explicit QtWindowView(WindowState& state)
      : state_(state), dialog_(state.layout.title, state.name), widgets_(BuildWidgets(state)) {
    dialog_.body().addWidget(widgets_.root);
    dialog_.setProperty("layout", ToQt(state.name));
    if (widgets_.tabs) {
      widgets_.tabs->setFocusPolicy(Qt::NoFocus);
      widgets_.tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
      widgets_.tabs->tabBar()->installEventFilter(this);
    }
  }

  void Present() override {
    Refresh({});
    dialog_.Present();
  }

  void Hide() override { dialog_.hide(); }

  std::optional<Input> Wait(const Focus& focus, const KeyBar& keys) override {
    Refresh(focus);
    dialog_.ShowKeys(keys);
    FieldView* const field = focus.control ? ViewOf(*focus.control) : nullptr;
    if (field) {
      field->BeginEditing(focus.selectText);
      field->onTyped = [=, this] { Complete(*field, focus.autoFill); };
    } else {
      dialog_.setFocus();
    }

    const Input input = WaitInField(field, focus, keys);
    if (field) field->EndEditing();
    if (const auto code = completions_ ? completions_->Close() : std::nullopt) {
      focus.control->text = *code;
    }
    if (dialog_.cancelled()) return std::nullopt;
    return input;
  }

  int AskButtons(const std::vector<std::string>& buttons, int defaultButton) override {
    Refresh({});
    dialog_.ShowKeys({});
    return AskWithButtons(dialog_, buttons, defaultButton, state_.layout.helpId);
  }

  void Activate(Control& control, int item) override {
    Refresh({.control = &control});
    ViewOf(control)->Activate(item);
  }

 private:
  Input WaitInField(FieldView* field, const Focus& focus, const KeyBar& keys) {
    const auto wanted = [&](Key key) {
      if (key == Key::kNone) return false;
      if (!field || IsCommandKey(key) || field->Wants(key)) return true;
      // Home and End belong to the text once the user works in it.
      const QLineEdit* editor = field->editor();
      const bool inText = editor && editor->selectedText() != editor->text();
      if (key == Key::kHome || key == Key::kEnd) return focus.wantsHomeAndEnd && !inText;
      return keys.IsLive(key);
    };
    for (;;) {
      const Input input = dialog_.Wait(wanted);
      if (dialog_.cancelled()) return input;
      if (completions_ && completions_->Handle(input.key)) continue;
      if (!field || !field->Wants(input.key)) return input;
      field->Press(input.key);
    }
  }

  void Complete(FieldView& field, AutoFill* source) {
    if (!source) return;
    if (!completions_) completions_ = new AutoFillPopup(&dialog_);
    completions_->Offer(*source, field.control().text, *field.widget());
  }

  void Refresh(const Focus& focus) {
    dialog_.setWindowTitle(ToQt(state_.layout.title).trimmed());
    if (!HasDisplay()) Describe();
    for (const auto& field : widgets_.fields) field->Refresh();
    for (const auto& [widget, node] : widgets_.followers) {
      const bool hidden = !state_.IsShown(*node);
      if (hidden || widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->setHidden(hidden);
    }
    for (size_t page = 0; page < widgets_.pages.size(); ++page) {
      const bool shown = state_.IsShown(*widgets_.pages[page]);
      if (widgets_.tabs->isTabVisible(page) != shown) widgets_.tabs->setTabVisible(page, shown);
    }
    if (widgets_.tabs) widgets_.tabs->setCurrentIndex(state_.page);
    const bool inCell = focus.control && focus.control->column >= 0;
    if (widgets_.grid) widgets_.grid->Refresh(inCell ? focus.control : nullptr, focus.inGrid);
  }

  void Describe() {
    dialog_.description = state_.layout.title;
    for (const auto& line : state_.TextLines()) dialog_.description += "\n  " + line;
  }

  FieldView* ViewOf(const Control& control) const {
    return widgets_.fields[&control - state_.layout.controls.data()].get();
  }

  // The tab bar never turns a page by itself.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const int page = widgets_.tabs->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->pos());
      const Input click{Key::kMouse, static_cast<int>(Gesture::kClickPage), page};
      if (page >= 0 && page != state_.page) PostInput(&dialog_, click);
      return true;
    }
    return event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::Wheel;
  }

  WindowState& state_;
  Dialog dialog_;
  LayoutWidgets widgets_;
  AutoFillPopup* completions_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowView> MakeWindowView(WindowState& state) {
  return std::make_unique<QtWindowView>(state);
}
