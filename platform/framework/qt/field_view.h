#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/framework/model/window_state.h"

class QLabel;
class QLineEdit;
class QWidget;

// The widget of one control. It takes keys and clicks only while it is current; any other click
// is posted to the window, for the form to act on.
class FieldView : public QObject {
 public:
  static std::unique_ptr<FieldView> Make(WindowState& state, int index);

  Control& control() const { return state_.layout.controls[index_]; }
  QWidget* widget() const { return widget_; }
  void SetLabelWidget(QLabel* label) { label_ = label; }
  // What the field is called when it has neither a label nor a name.
  void SetFallbackName(std::string name) { fallbackName_ = std::move(name); }

  // Brings the widget in step with the control.
  void Refresh();
  void BeginEditing(bool selectText);
  void EndEditing() { current_ = false; }

  // Whether the field has a use for a key that is no command.
  virtual bool Wants(Key) const { return false; }
  virtual void Press(Key) {}
  virtual void Activate(int /*item*/) {}
  virtual QLineEdit* editor() const { return nullptr; }

  std::function<void()> onTyped;

 protected:
  FieldView(WindowState& state, int index) : state_(state), index_(index) {}

  void SetWidget(QWidget* widget);
  // `item` is what a click on that widget means to Activate.
  void WatchClicks(QWidget* widget, int item = 0);
  virtual int ClickedItem(QObject& clicked, const QPoint& point) const;
  void Choose(int position);
  virtual void RefreshValue() = 0;
  virtual void TakeFocus(bool selectText);
  bool eventFilter(QObject* watched, QEvent* event) override;

  WindowState& state_;

 private:
  int index_;
  QWidget* widget_ = nullptr;
  QLabel* label_ = nullptr;
  std::string fallbackName_;
  bool current_ = false;
};

std::unique_ptr<FieldView> MakeTextView(WindowState& state, int index);
// In pixels: room for what the control's picture allows.
int FieldWidth(const Control& control, const QWidget& widget);
// For a widget that reads '&' as a mnemonic.
QString Caption(std::string_view text);
void MakeBold(QWidget& widget);
