#include "platform/framework/qt/key_bar_view.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "platform/framework/qt/dialog.h"

namespace {

constexpr int kGap = 6;
constexpr int kPadding = 10;

// The key in bold, then its caption.
class KeyButton : public QPushButton {
 public:
  KeyButton(const KeyBarEntry& entry, QWidget* parent)
      : QPushButton(parent), key_(ToQt(KeyName(entry.key))), caption_(ToQt(entry.caption)) {
    setAccessibleName(caption_);
    setAccessibleDescription(key_);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    const int text = KeyWidth() + kGap + fontMetrics().horizontalAdvance(caption_);
    return {text + 2 * kPadding, fontMetrics().height() + kPadding + 2};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect area = rect().adjusted(kPadding, 0, 0, 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(area.adjusted(KeyWidth() + kGap, 0, 0, 0), Qt::AlignVCenter, caption_);
    if (isEnabled()) painter.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    painter.setFont(BoldFont());
    painter.drawText(area, Qt::AlignVCenter, key_);
  }

 private:
  QFont BoldFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
  }
  int KeyWidth() const { return QFontMetrics(BoldFont()).horizontalAdvance(key_); }

  QString key_;
  QString caption_;
};

bool Closes(Key key) { return key == Key::kF10 || key == Key::kEsc; }

// Function keys in their order, then the others, and F10 and Esc at the far right.
int Rank(Key key) {
  if (key == Key::kEsc) return 3;
  if (key == Key::kF10) return 2;
  return IsFunctionKey(key) ? 0 : 1;
}

bool IsAvailable(const KeyBarEntry& entry) {
  return entry.enabled && (entry.handler || entry.key == Key::kEsc || entry.key == Key::kF2);
}

}  // namespace

KeyBarView::KeyBarView(QWidget* dialog)
    : QWidget(dialog), rows_(new QVBoxLayout(this)), options_(new QMenu(this)) {
  rows_->setContentsMargins(0, kGap, 0, 0);
  rows_->setSpacing(kGap);
  hide();
}

void KeyBarView::Show(const KeyBar& keys, int width) {
  FillOptions(keys);
  std::vector<const KeyBarEntry*> entries;
  for (const auto& entry : keys.entries()) {
    const bool emptyOptions = entry.key == Key::kF2 && !entry.handler && !hasOptions();
    if (!entry.underOptions && !entry.caption.empty() && !emptyOptions) entries.push_back(&entry);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
    if (Rank(a->key) != Rank(b->key)) return Rank(a->key) < Rank(b->key);
    return IsFunctionKey(a->key) && a->key < b->key;
  });

  std::string captions;
  for (const auto* entry : entries) captions += KeyName(entry->key) + entry->caption;
  if (captions != shownCaptions_) Rebuild(entries, width);
  shownCaptions_ = captions;
  for (size_t i = 0; i < entries.size(); ++i) buttons_[i]->setEnabled(IsAvailable(*entries[i]));
  setVisible(!entries.empty());
}

void KeyBarView::Rebuild(const std::vector<const KeyBarEntry*>& entries, int width) {
  qDeleteAll(buttons_);
  buttons_.clear();
  optionsButton_ = nullptr;
  while (auto* row = rows_->takeAt(0)) delete row;

  int closingWidth = 0;
  for (const auto* entry : entries) {
    buttons_.push_back(MakeButton(*entry));
    if (Closes(entry->key)) closingWidth += buttons_.back()->sizeHint().width() + kGap;
  }

  // F10 and Esc have a column of their own, so that they are always in the corner.
  auto* sides = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  rows_->addLayout(sides);
  sides->addLayout(left, 1);
  QHBoxLayout* row = nullptr;
  int room = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int needed = buttons_[i]->sizeHint().width() + kGap;
    if (Closes(entries[i]->key)) {
      sides->addWidget(buttons_[i], 0, Qt::AlignBottom);
    } else {
      if (!row || needed > room) {
        left->addLayout(row = new QHBoxLayout);
        row->addStretch();
        room = width - closingWidth;
      }
      row->insertWidget(row->count() - 1, buttons_[i]);
      room -= needed;
    }
    buttons_[i]->show();
  }
  left->addStrut(0);
  sides->insertStretch(1);
}

QPushButton* KeyBarView::MakeButton(const KeyBarEntry& entry) {
  auto* button = new KeyButton(entry, this);
  const Key key = entry.key;
  connect(button, &QPushButton::clicked, this, [this, key] { PostInput(window(), {key}); });
  if (key == Key::kF2) optionsButton_ = button;
  return button;
}

void KeyBarView::FillOptions(const KeyBar& keys) {
  options_->clear();
  for (const auto& entry : keys.entries()) {
    if (!entry.underOptions) continue;
    const Key key = entry.key;
    auto* action =
        options_->addAction(ToQt(entry.caption + '\t' + KeyName(key)).replace('&', "&&"));
    action->setEnabled(IsAvailable(entry));
    connect(action, &QAction::triggered, this, [this, key] { PostInput(window(), {key}); });
  }
}

bool KeyBarView::hasOptions() const { return !options_->isEmpty(); }

void KeyBarView::OpenOptions() {
  const QWidget* anchor = optionsButton_ ? static_cast<QWidget*>(optionsButton_) : this;
  options_->popup(anchor->mapToGlobal(QPoint(0, -options_->sizeHint().height())));
}
