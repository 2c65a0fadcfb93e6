// The widget of every field that holds text: typed, displayed, secret or a path.
#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

#include "platform/framework/events.h"
#include "platform/framework/model/typing.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/qt/field_view.h"
#include "platform/values/code_page.h"

namespace {

constexpr int kPathWidth = 44;  // characters
constexpr int kWidestText = 60;
constexpr int kFramePixels = 14;
constexpr int kChooserItem = 1;

QString ToScreen(const Control& control, std::string_view text) {
  // Typed text is in the code page even where it happens to look like UTF-8.
  return control.isTyped() && !control.isPath() ? QString::fromStdString(ToUtf8(text)) : ToQt(text);
}

std::optional<std::string> FromScreen(const Control& control, const QString& text) {
  return control.isPath() ? text.toStdString() : FromUtf8(text.toStdString());
}

class TextView : public FieldView {
 public:
  TextView(WindowState& state, int index) : FieldView(state, index), editor_(new QLineEdit) {
    editor_->setAcceptDrops(false);
    if (control().kind == ControlKind::kPassword) editor_->setEchoMode(QLineEdit::Password);
    SetWidget(control().isPath() ? WithChooserButton() : editor_);
    connect(editor_, &QLineEdit::textEdited, this, [this] { TakeEdit(); });
  }

  bool Wants(Key key) const override { return key == Key::kAltDown && control().isPath(); }
  void Press(Key) override { OpenChooser(); }
  void Activate(int item) override {
    if (item == kChooserItem) OpenChooser();
  }
  QLineEdit* editor() const override { return editor_; }

 private:
  QWidget* WithChooserButton() {
    auto* button = new QToolButton;
    button->setText("...");
    button->setToolTip("Choose (Alt+Down)");
    // The chooser waits for the user, which only the form may do.
    connect(button, &QToolButton::clicked, this,
            [this] { PostInput(editor_->window(), {Key::kAltDown}); });
    WatchClicks(button, kChooserItem);
    WatchClicks(editor_);
    auto* both = new QWidget;
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(editor_);
    row->addWidget(button);
    return both;
  }

  void RefreshValue() override {
    const Control& field = control();
    const QString text = ToScreen(field, TextToEdit(field));
    if (editor_->text() != text && !(state_.typed && editor_->hasFocus())) editor_->setText(text);
    editor_->setPlaceholderText(ToQt(field.placeholder).trimmed());
    editor_->setAlignment(field.picture.numeric() ? Qt::AlignRight : Qt::AlignLeft);

    const bool closed = field.isOutput() || field.locked;
    editor_->setReadOnly(closed);
    QPalette colours;
    if (closed) colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    editor_->setPalette(colours);
    if (field.column >= 0) return;

    const int needed = field.isOutput() ? editor_->fontMetrics().horizontalAdvance(text) : 0;
    editor_->setFixedWidth(std::max(FieldWidth(field, *editor_), needed + kFramePixels));
    if (!editor_->hasFocus()) editor_->setCursorPosition(0);
  }

  void TakeFocus(bool selectText) override {
    editor_->setFocus(Qt::OtherFocusReason);
    if (selectText) editor_->selectAll();
  }

  // Every edit passes here, pastes included. A refused one leaves the text as it was, and a paste
  // too long for a text keeps what fits; either is told by a beep.
  void TakeEdit() {
    Control& field = control();
    const QString edited = editor_->text();
    const qsizetype behindCaret = edited.size() - editor_->cursorPosition();
    const auto typed = FromScreen(field, edited);
    auto accepted = typed ? FilterTyping(field, *typed) : std::nullopt;
    // A text that the program made too long can still be shortened.
    const bool shortened = typed && TextToEdit(field).starts_with(*typed);
    if (!accepted && shortened) accepted = typed;
    if (!accepted) {
      ZqFxBeep();
      if (typed) accepted = FitOverlongEdit(field, TextBeforeEdit(), *typed);
      if (!accepted) return Undo(behindCaret);
    }

    field.text = *accepted;
    state_.typed = true;
    Replace(ToScreen(field, field.text), behindCaret);
    if (onTyped) onTyped();
  }

  std::string TextBeforeEdit() const {
    const Control& field = control();
    return state_.typed ? field.text : TextToEdit(field);
  }

  void Undo(qsizetype behindCaret) {
    const Control& field = control();
    Replace(ToScreen(field, TextBeforeEdit()), behindCaret);
    if (!state_.typed && behindCaret == 0) editor_->selectAll();
  }

  void Replace(const QString& text, qsizetype behindCaret) {
    if (text == editor_->text()) return;
    editor_->setText(text);
    editor_->setCursorPosition(std::max<qsizetype>(0, text.size() - behindCaret));
  }

  void OpenChooser() {
    Control& field = control();
    const auto& chooser = field.chooser;
    const std::string prompt = chooser.prompt.empty() ? field.label : chooser.prompt;
    const std::string start = ZqFxFieldIsEmpty(field) ? chooser.start : ShownText(field);
    const auto path = field.kind == ControlKind::kFolder
                          ? ZqFxFolderDialog(prompt, start)
                          : ZqFxFileDialog(prompt, start, chooser.filter, chooser.use);
    if (!path) return;
    field.text = *path;
    editor_->setText(ToQt(*path));
  }

  QLineEdit* editor_;
};

}  // namespace

int FieldWidth(const Control& control, const QWidget& widget) {
  const Picture& picture = control.picture;
  int characters = control.isPath() ? kPathWidth : std::clamp(picture.width, 1, kWidestText);
  if (picture.kind == PictureKind::kDate) characters = std::string_view("MM/DD/YYYY").size() - 1;
  if (control.width > 0) characters = control.width;

  // Fields that are given the same width line up, bold or not.
  QFont font = widget.font();
  if (control.width > 0) font.setBold(false);

  // Capitals are wider than digits; long texts have enough narrow letters to make up for theirs.
  const QFontMetricsF metrics(font);
  const bool mayBeCapitals = picture.kind == PictureKind::kText || characters == 1;
  const double digit = metrics.horizontalAdvance('0');
  const double each = !mayBeCapitals ? digit : picture.upperCase ? 1.15 * digit : 0.92 * digit;
  return static_cast<int>(each * characters + (mayBeCapitals ? digit : 0)) + kFramePixels;
}

std::unique_ptr<FieldView> MakeTextView(WindowState& state, int index) {
  return std::make_unique<TextView>(state, index);
}
