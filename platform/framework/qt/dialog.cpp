#include "platform/framework/qt/dialog.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/framework/events.h"
#include "platform/framework/qt/key_bar_view.h"
#include "platform/framework/window_position.h"
#include "platform/values/code_page.h"

namespace {

constexpr int kMargin = 14;
// In characters: a small window grows to this before its key bar takes a second row.
constexpr int kKeyBarWidth = 84;

QPointer<QWidget> mainWindow;
std::vector<Dialog*> openDialogs;

}  // namespace

QString ToQt(std::string_view text) {
  return IsValidUtf8(text) ? QString::fromUtf8(text.data(), text.size())
                           : QString::fromStdString(ToUtf8(text));
}

std::string FromQt(const QString& text) { return FromUtf8Lossy(text.toStdString()); }

Dialog::Dialog(std::string_view title, std::string positionName)
    : description(title),
      positionName_(std::move(positionName)),
      body_(new QVBoxLayout),
      keyBar_(new KeyBarView(this)) {
  setWindowTitle(ToQt(title).trimmed());
  setWindowModality(Qt::ApplicationModal);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  frame->addLayout(body_, 1);
  frame->addWidget(keyBar_);
}

Dialog::~Dialog() {
  SavePlace();
  std::erase(openDialogs, this);
  hide();
  if (QWidget* below = Topmost()) below->activateWindow();
}

void Dialog::SetMainWindow(QWidget* window) { mainWindow = window; }

QWidget* Dialog::Topmost() {
  for (auto dialog = openDialogs.rbegin(); dialog != openDialogs.rend(); ++dialog) {
    if ((*dialog)->isVisible()) return *dialog;
  }
  return mainWindow;
}

void Dialog::ShowKeys(const KeyBar& keys) {
  const int narrowest = kKeyBarWidth * fontMetrics().averageCharWidth();
  keyBar_->Show(keys, std::max(body_->sizeHint().width(), narrowest));
}

void Dialog::Present() {
  if (isVisible() || !HasDisplay() || ZqFxCommandAborted()) return;
  QWidget* const below = Topmost();
  std::erase(openDialogs, this);
  openDialogs.push_back(this);
  if (firstPlace_.isNull()) {
    if (!testAttribute(Qt::WA_Resized)) resize(sizeHint().expandedTo(minimumSizeHint()));
    PlaceOnScreen(below ? PlaceBeside(below->frameGeometry())
                        : CentredOn(screen()->availableGeometry()));
    RestorePlace();
    firstPlace_ = geometry();
  }
  // Not a Qt parent: each window is destroyed by its own owner.
  winId();
  if (below && below->windowHandle()) windowHandle()->setTransientParent(below->windowHandle());
  show();
  activateWindow();
}

Input Dialog::Wait(const KeyFilter& wanted) {
  cancelled_ = !BeginWait([this] { return description; });
  if (cancelled_) return {Key::kEsc};
  Present();
  // A window that the program has left open above this one would block it.
  if (Topmost() != this) {
    hide();
    Present();
  }
  for (;;) {
    const Input input = WaitForInput(this, wanted);
    cancelled_ = ZqFxCommandAborted();
    if (input.key != Key::kF2 || !keyBar_->hasOptions()) return input;
    keyBar_->OpenOptions();
  }
}

void Dialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  PostInput(this, {Key::kEsc});
}

// QDialog would close itself on Esc and press a button on Enter.
void Dialog::keyPressEvent(QKeyEvent* event) { event->ignore(); }

QRect Dialog::Room(QPoint at) const {
  const QScreen* host = QGuiApplication::screenAt(at);
  return (host ? host : screen())->availableGeometry().adjusted(0, TitleBar(), 0, 0);
}

int Dialog::TitleBar() const { return 2 * fontMetrics().height(); }

QRect Dialog::CentredOn(const QRect& over) const {
  return {over.center() - rect().center(), size()};
}

// Under the window below or above it, where the screen has room, so that none of its texts is
// hidden; else over its middle.
QRect Dialog::PlaceBeside(const QRect& below) const {
  constexpr int kGap = 8;
  const QRect room = Room(below.center());
  QRect place = CentredOn(below);
  place.moveTop(below.bottom() + kGap + TitleBar());
  if (place.bottom() <= room.bottom()) return place;
  place.moveBottom(below.top() - kGap);
  if (place.top() >= room.top()) return place;
  return CentredOn(below);
}

void Dialog::PlaceOnScreen(QRect place) {
  const QRect room = Room(place.center());
  place.moveRight(std::min(place.right(), room.right()));
  place.moveBottom(std::min(place.bottom(), room.bottom()));
  place.moveTopLeft({std::max(place.left(), room.left()), std::max(place.top(), room.top())});
  setGeometry(place);
}

void Dialog::RestorePlace() {
  auto* store = CQltWinPosition::Object();
  CQltWinPosition::Place place;
  if (!store || positionName_.empty()) return;
  if (!store->TransferRecord(CQltWinPosition::Transfer::kLoad, positionName_, place)) return;
  const QSize left = QSize(place.width, place.height).boundedTo(screen()->availableSize());
  PlaceOnScreen({QPoint(place.x, place.y), left.expandedTo(minimumSizeHint())});
}

// Only a window that was moved or resized is worth a write.
void Dialog::SavePlace() {
  constexpr int kFrameJitter = 48;
  auto* store = CQltWinPosition::Object();
  if (!store || positionName_.empty() || firstPlace_.isNull()) return;
  const bool moved =
      (geometry().topLeft() - firstPlace_.topLeft()).manhattanLength() > kFrameJitter;
  const bool resized = size() != firstPlace_.size() && size() != size().boundedTo(sizeHint());
  if (!moved && !resized) return;
  CQltWinPosition::Place place{geometry().x(), geometry().y(), width(), height()};
  store->TransferRecord(CQltWinPosition::Transfer::kSave, positionName_, place);
}
