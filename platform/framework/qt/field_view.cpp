#include "platform/framework/qt/field_view.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/framework/events.h"
#include "platform/framework/qt/buttons.h"
#include "platform/framework/qt/dialog.h"
#include "platform/values/code_page.h"

namespace {

constexpr char kItemProperty[] = "clickedItem";

class NoteView : public FieldView {
 public:
  NoteView(WindowState& state, int index) : FieldView(state, index), note_(MakeParagraph({})) {
    SetWidget(note_);
  }

 private:
  void RefreshValue() override { SetParagraph(*note_, ToQt(ShownText(control()))); }

  QLabel* note_;
};

class ButtonView : public FieldView {
 public:
  ButtonView(WindowState& state, int index) : FieldView(state, index), button_(new QPushButton) {
    SetWidget(button_);
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { Activate(0); });
  }

  bool Wants(Key key) const override { return key == Key::kSpace; }
  void Press(Key) override { Activate(0); }
  void Activate(int) override {
    PostInputFirst(button_->window(), {Key::kMouse, static_cast<int>(Gesture::kPressed)});
  }

 private:
  void RefreshValue() override {
    button_->setText(Caption(control().label));
    button_->setEnabled(!control().locked);
  }

  QPushButton* button_;
};

// Space and the side arrows step through the items; a letter goes to the next that begins with it.
class ChoiceView : public FieldView {
 public:
  using FieldView::FieldView;

  bool Wants(Key key) const override {
    return key == Key::kLeft || key == Key::kRight || (key >= Key::kSpace && key <= Key{0xFF});
  }

  void Press(Key key) override {
    const auto& items = control().items;
    const int count = items.size();
    const bool steps = key == Key::kLeft || key == Key::kRight || key == Key::kSpace;
    const std::string letter(1, static_cast<char>(key));
    for (int step = 1; step <= count; ++step) {
      const int index = (control().choice - 1 + (key == Key::kLeft ? count - step : step)) % count;
      if (steps || StartsWithNoCase(ItemLabel(items[index]), letter)) return Choose(index + 1);
    }
  }
};

class ComboView : public ChoiceView {
 public:
  ComboView(WindowState& state, int index) : ChoiceView(state, index), combo_(new QComboBox) {
    SetWidget(combo_);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo_->setMinimumContentsLength(control().width);
    combo_->setMaxVisibleItems(20);
    connect(combo_, &QComboBox::activated, this, [this](int item) { Choose(item + 1); });
  }

  bool Wants(Key key) const override { return key == Key::kAltDown || ChoiceView::Wants(key); }
  void Press(Key key) override { key == Key::kAltDown ? Activate(0) : ChoiceView::Press(key); }
  void Activate(int) override { combo_->showPopup(); }

 private:
  void RefreshValue() override {
    if (shownItems_ != control().items) {
      shownItems_ = control().items;
      combo_->clear();
      for (const auto& item : shownItems_) combo_->addItem(ToQt(ItemLabel(item)).trimmed());
    }
    combo_->setCurrentIndex(control().choice - 1);
    combo_->setEnabled(!control().locked);
  }

  QComboBox* combo_;
  std::vector<std::string> shownItems_;
};

class ListView : public ChoiceView {
 public:
  ListView(WindowState& state, int index) : ChoiceView(state, index), list_(new QListWidget) {
    SetWidget(list_);
    WatchClicks(list_->viewport());
    list_->setMinimumSize(FieldWidth(control(), *list_), kRows * list_->fontMetrics().height());
    connect(list_, &QListWidget::clicked, this, [this] { Choose(list_->currentRow() + 1); });
  }

  bool Wants(Key key) const override {
    return key == Key::kUp || key == Key::kDown || ChoiceView::Wants(key);
  }
  void Press(Key key) override {
    if (key != Key::kUp && key != Key::kDown) return ChoiceView::Press(key);
    const int position = control().choice + (key == Key::kUp ? -1 : 1);
    if (position >= 1 && position <= list_->count()) Choose(position);
  }
  void Activate(int item) override {
    if (item > 0) Choose(item);
  }

 private:
  static constexpr int kRows = 20;

  int ClickedItem(QObject&, const QPoint& point) const override {
    return list_->indexAt(point).row() + 1;
  }

  void RefreshValue() override {
    if (shownItems_ != control().items) {
      shownItems_ = control().items;
      list_->clear();
      for (const auto& item : shownItems_) list_->addItem(ToQt(ItemLabel(item)));
    }
    list_->setCurrentRow(control().choice - 1);
  }

  QListWidget* list_;
  std::vector<std::string> shownItems_;
};

class RadioView : public ChoiceView {
 public:
  RadioView(WindowState& state, int index) : ChoiceView(state, index) {
    SetWidget(new QWidget);
    box_ = new QBoxLayout(control().stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight,
                          widget());
    box_->setContentsMargins(0, 2, 0, 2);
    box_->setSpacing(control().stacked ? 2 : 12);
  }

  void Activate(int item) override {
    if (item > 0) Choose(item);
  }

 private:
  void RefreshValue() override {
    const auto& items = control().items;
    while (buttons_.size() < items.size()) AddButton();
    for (size_t i = 0; i < buttons_.size(); ++i) {
      buttons_[i]->setHidden(i >= items.size());
      if (i < items.size()) buttons_[i]->setText(Caption(ItemLabel(items[i])));
      if (static_cast<int>(i) + 1 == control().choice) buttons_[i]->setChecked(true);
    }
    widget()->setEnabled(!control().locked);
  }

  void AddButton() {
    auto* button = new QRadioButton;
    const int position = buttons_.size() + 1;
    box_->addWidget(button);
    WatchClicks(button, position);
    connect(button, &QRadioButton::clicked, this, [this, position] { Choose(position); });
    buttons_.push_back(button);
  }

  void TakeFocus(bool) override {
    if (control().choice > 0) buttons_[control().choice - 1]->setFocus(Qt::TabFocusReason);
  }

  QBoxLayout* box_;
  std::vector<QRadioButton*> buttons_;
};

class CheckView : public ChoiceView {
 public:
  CheckView(WindowState& state, int index) : ChoiceView(state, index), box_(new QCheckBox) {
    SetWidget(box_);
    connect(box_, &QCheckBox::clicked, this, [this] { Activate(0); });
  }

  void Activate(int) override { Choose(control().choice == 1 ? 2 : 1); }

 private:
  // The label stands beside the box, where it needs no colon.
  void RefreshValue() override {
    std::string_view label = control().label;
    if (label.ends_with(':')) label.remove_suffix(1);
    if (control().column < 0) box_->setText(Caption(label));
    box_->setChecked(FieldGetYesNo(control()));
    box_->setEnabled(!control().locked);
  }

  QCheckBox* box_;
};

}  // namespace

QString Caption(std::string_view text) { return ToQt(text).replace('&', "&&"); }

void MakeBold(QWidget& widget) {
  QFont font = widget.font();
  font.setBold(true);
  widget.setFont(font);
}

std::unique_ptr<FieldView> FieldView::Make(WindowState& state, int index) {
  switch (state.layout.controls[index].kind) {
    case ControlKind::kNote: return std::make_unique<NoteView>(state, index);
    case ControlKind::kButton: return std::make_unique<ButtonView>(state, index);
    case ControlKind::kChoice: return std::make_unique<ComboView>(state, index);
    case ControlKind::kList: return std::make_unique<ListView>(state, index);
    case ControlKind::kRadio: return std::make_unique<RadioView>(state, index);
    case ControlKind::kCheck: return std::make_unique<CheckView>(state, index);
    default: return MakeTextView(state, index);
  }
}

void FieldView::SetWidget(QWidget* widget) {
  widget_ = widget;
  // Its place in the order that the cursor follows through the window.
  constexpr int kFieldsPerSection = 1000;
  widget_->setProperty("field",
                       static_cast<int>(control().section) * kFieldsPerSection + control().number);
  WatchClicks(widget_);
  if (control().strong) MakeBold(*widget_);
}

void FieldView::WatchClicks(QWidget* widget, int item) {
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setProperty(kItemProperty, item);
  widget->installEventFilter(this);
}

void FieldView::Refresh() {
  const Control& field = control();
  const std::string& name = !field.name.empty()    ? field.name
                            : !field.label.empty() ? field.label
                                                   : fallbackName_;
  widget_->setAccessibleName(ToQt(name));
  if (label_) label_->setText(ToQt(field.label));
  RefreshValue();
}

void FieldView::BeginEditing(bool selectText) {
  current_ = true;
  // Styles draw the focus of buttons only once the keyboard has been used.
  widget_->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  TakeFocus(selectText);
}

void FieldView::TakeFocus(bool) { widget_->setFocus(Qt::TabFocusReason); }

void FieldView::Choose(int position) {
  if (position == control().choice) return;
  ZqFxFieldSetChoice(control(), position);
  PostInputFirst(widget_->window(), {Key::kMouse, static_cast<int>(Gesture::kChosen)});
}

int FieldView::ClickedItem(QObject& clicked, const QPoint&) const {
  return clicked.property(kItemProperty).toInt();
}

bool FieldView::eventFilter(QObject* watched, QEvent* event) {
  if (current_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      PostInput(widget_->window(),
                {Key::kMouse, static_cast<int>(Gesture::kClickField), index_,
                 ClickedItem(*watched, static_cast<QMouseEvent*>(event)->pos())});
      return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::KeyPress:
    case QEvent::Wheel: return true;
    default: return false;
  }
}
