#include "platform/framework/qt/buttons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/framework/events.h"
#include "platform/framework/message_box.h"
#include "platform/framework/qt/dialog.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr int kParagraphWidth = 68;  // characters

void (*helpHandler)(int) = nullptr;

class ButtonRow : public QWidget {
 public:
  ButtonRow(Dialog& dialog, const std::vector<std::string>& captions) {
    setAccessibleName("Answers");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
    row->addStretch();
    for (const auto& caption : captions) {
      std::string plain = ZqFxStrTrim(caption);
      std::erase(plain, '&');
      auto* button = new QPushButton(ToQt(plain));
      const int index = buttons_.size();
      connect(button, &QPushButton::clicked, this,
              [&dialog, index] { PostInput(&dialog, {.key = Key::kMouse, .item = index}); });
      row->addWidget(button);
      buttons_.push_back(button);
    }
    dialog.body().addWidget(this);
  }

  int count() const { return buttons_.size(); }
  bool IsHelp(int index) const { return buttons_[index]->text().startsWith("F1"); }

  void Select(int index) {
    buttons_[index]->setDefault(true);
    buttons_[index]->setFocus(Qt::TabFocusReason);
  }

  // The only button that begins with the key's letter, else -1.
  int IndexOf(Key key) const {
    const int code = AltCharacter(key) ? AltCharacter(key) : static_cast<int>(key);
    if (code <= ' ' || code > '~') return -1;
    int found = -1;
    for (int i = 0; i < count(); ++i) {
      if (IsHelp(i) || !buttons_[i]->text().startsWith(QChar(code), Qt::CaseInsensitive)) continue;
      if (found >= 0) return -1;
      found = i;
    }
    return found;
  }

 private:
  std::vector<QPushButton*> buttons_;
};

}  // namespace

void ZqFxSetHelpHandler(void (*showTopic)(int)) { helpHandler = showTopic; }

int AskWithButtons(Dialog& dialog, const std::vector<std::string>& captions, int defaultButton,
                   int helpId) {
  ButtonRow row(dialog, captions.empty() ? std::vector<std::string>{"OK"} : captions);
  row.show();
  int selected = std::clamp(defaultButton - 1, 0, row.count() - 1);
  for (;;) {
    row.Select(selected);
    const Input input = dialog.Wait([](Key) { return true; });
    const Key key = input.key;
    if (key == Key::kEsc) return kNoButton;
    if (key == Key::kTab || key == Key::kRight || key == Key::kDown) {
      selected = (selected + 1) % row.count();
    } else if (key == Key::kShiftTab || key == Key::kLeft || key == Key::kUp) {
      selected = (selected + row.count() - 1) % row.count();
    }

    const bool presses = key == Key::kEnter || key == Key::kSpace;
    const int pressed = key == Key::kMouse ? input.item : presses ? selected : row.IndexOf(key);
    if (pressed >= 0 && !row.IsHelp(pressed)) return pressed + 1;
    if ((pressed >= 0 || key == Key::kF1) && helpHandler) helpHandler(helpId);
  }
}

QLabel* MakeParagraph(const QString& text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  SetParagraph(*label, text);
  return label;
}

// Qt guesses the size of a wrapping label badly, and then clips it.
void SetParagraph(QLabel& label, const QString& text) {
  label.setText(text);
  const int widest = kParagraphWidth * label.fontMetrics().averageCharWidth();
  const bool wraps = label.fontMetrics().size(0, text).width() > widest;
  label.setWordWrap(wraps);
  if (!wraps) return;
  const QRect needed = label.fontMetrics().boundingRect(0, 0, widest, 0, Qt::TextWordWrap, text);
  label.setMinimumSize(std::max(widest, needed.width()), needed.height());
}
