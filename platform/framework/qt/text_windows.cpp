#include "platform/framework/text_windows.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/framework/events.h"
#include "platform/framework/qt/dialog.h"
#include "platform/values/code_page.h"

namespace {

constexpr int kEditorRows = 22;
constexpr int kEditorColumns = 84;
constexpr int kInset = 4;

QFont FixedFont(const QWidget& widget) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(widget.font().pointSizeF());
  return font;
}

QString ToScreen(std::string_view text) { return QString::fromStdString(ToUtf8(text)); }

// Takes only what a note file can hold, however it arrives.
class CodePageEdit : public QPlainTextEdit {
 public:
  CodePageEdit() {
    setFont(FixedFont(*this));
    setLineWrapMode(NoWrap);
    setAccessibleName("Text");
  }

 protected:
  QSize sizeHint() const override {
    return {kEditorColumns * fontMetrics().horizontalAdvance('0'),
            kEditorRows * fontMetrics().lineSpacing()};
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (Takes(event->text())) QPlainTextEdit::keyPressEvent(event);
  }
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (Takes(event->commitString())) QPlainTextEdit::inputMethodEvent(event);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (Takes(source->text())) QPlainTextEdit::insertFromMimeData(source);
  }

 private:
  static bool Takes(const QString& text) {
    const bool fits = FromUtf8(text.toStdString()).has_value();
    if (!fits) ZqFxBeep();
    return fits;
  }
};

class PageView : public QWidget {
 public:
  PageView(int rows, int columns) {
    setFont(FixedFont(*this));
    setAccessibleName("Text");
    setFixedSize(Cells({0, 0, columns}).toAlignedRect().width() + 2 * kInset,
                 rows * fontMetrics().lineSpacing() + 2 * kInset);
  }

  CharacterWindow::Page page;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
    tint.setAlpha(90);
    for (const auto& mark : page.highlights) painter.fillRect(Cells(mark), tint);
    painter.setPen(palette().color(QPalette::Text));
    for (int row = 0; row < std::ssize(page.rows); ++row) {
      const QPointF baseline = Cells({row}).topLeft() + QPointF(0, fontMetrics().ascent());
      painter.drawText(baseline, ToScreen(page.rows[row]));
    }
    QRectF caret = Cells({page.caretRow, page.caretColumn});
    caret.setWidth(page.caretInText ? 2 : 1);
    painter.fillRect(caret, palette().text());
  }

 private:
  QRectF Cells(CharacterWindow::Mark mark) const {
    const double width = QFontMetricsF(font()).horizontalAdvance('0');
    const double height = fontMetrics().lineSpacing();
    return {kInset + mark.column * width, kInset + mark.row * height, mark.length * width, height};
  }
};

}  // namespace

struct TextEditorWindow::State {
  Dialog dialog;
  CodePageEdit* editor = new CodePageEdit;
};

TextEditorWindow::TextEditorWindow(std::string_view title)
    : state_(new State{Dialog(title, "Text Editor")}) {
  state_->dialog.body().addWidget(state_->editor);
  state_->editor->setFocus();
}

TextEditorWindow::~TextEditorWindow() = default;

void TextEditorWindow::SetText(std::string_view text) {
  state_->editor->setPlainText(ToScreen(text));
  MarkUnchanged();
}

std::string TextEditorWindow::Text() const { return FromQt(state_->editor->toPlainText()); }
bool TextEditorWindow::changed() const { return state_->editor->document()->isModified(); }
void TextEditorWindow::MarkUnchanged() { state_->editor->document()->setModified(false); }

void TextEditorWindow::ReplaceSelection(std::string_view text) {
  state_->editor->insertPlainText(ToScreen(text));
}

void ZqFxEditorRun(TextEditorWindow& editor, const KeyBar& keys) {
  Dialog& dialog = editor.state_->dialog;
  const auto wanted = [&](Key key) { return keys.Find(key) != nullptr; };
  for (;;) {
    dialog.ShowKeys(keys);
    const Key key = dialog.Wait(wanted).key;
    if (dialog.cancelled()) return;
    if (keys.IsLive(key) && keys.Find(key)->handler() == Hook::kEndForm) return;
  }
}

struct CharacterWindow::State {
  Dialog dialog;
  PageView* view;
  QLabel* status = new QLabel;
};

CharacterWindow::CharacterWindow(std::string_view title, int rows, int columns)
    : state_(new State{Dialog(title), new PageView(rows, columns)}) {
  state_->status->setTextFormat(Qt::PlainText);
  state_->dialog.body().addWidget(state_->view);
  state_->dialog.body().addWidget(state_->status);
}

CharacterWindow::~CharacterWindow() = default;

void CharacterWindow::Draw(const Page& page) {
  state_->view->page = page;
  state_->view->update();
  state_->status->setText(ToQt(page.status));
}

Key CharacterWindow::ReadKey(const KeyBar& keys) {
  state_->dialog.ShowKeys(keys);
  const Key key = state_->dialog.Wait([](Key pressed) { return pressed != Key::kNone; }).key;
  return state_->dialog.cancelled() ? Key::kNone : key;
}
