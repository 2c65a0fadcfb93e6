#include "platform/framework/progress.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "platform/framework/qt/buttons.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/window.h"

namespace {
constexpr int kNoticeableMilliseconds = 400;
constexpr int kBarSteps = 1000;
constexpr int kBarWidth = 50;  // characters
}  // namespace

struct ProgressWindow::State {
  void Refresh() {
    if (!KeepResponsive() || age.elapsed() < kNoticeableMilliseconds) return;
    if (!dialog) Build();
    detailLabel->setText(ToQt(detail));
    detailLabel->setVisible(!detail.empty());
    if (total > 0) bar->setValue(std::min(done, total) * kBarSteps / total);
    dialog->Present();
  }

  void Build() {
    dialog = std::make_unique<Dialog>("Please wait");
    bar = new QProgressBar;
    bar->setRange(0, total > 0 ? kBarSteps : 0);
    bar->setMinimumWidth(kBarWidth * bar->fontMetrics().averageCharWidth());
    detailLabel = MakeParagraph({});
    dialog->body().addWidget(MakeParagraph(ToQt(message)));
    dialog->body().addWidget(detailLabel);
    dialog->body().addWidget(bar);
    KeyBar keys;
    if (offersCancel) keys.Add({.key = Key::kEsc, .caption = "Cancel"});
    dialog->ShowKeys(keys);
  }

  std::string message;
  std::string detail;
  int64_t total = 0;
  int64_t done = 0;
  bool offersCancel = false;
  QElapsedTimer age;
  std::unique_ptr<Dialog> dialog;
  QLabel* detailLabel = nullptr;
  QProgressBar* bar = nullptr;
};

ProgressWindow::ProgressWindow(std::string_view message, int64_t total)
    : state_(std::make_unique<State>()) {
  const auto& library = ZqFxScrnLibInstance();
  const auto named = library.progressMessage ? library.progressMessage(message) : "";
  state_->message = named.empty() ? message : named;
  state_->total = total;
  state_->age.start();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Step() { SetDone(state_->done + 1); }

void ProgressWindow::SetDone(int64_t done) {
  state_->done = done;
  state_->Refresh();
}

void ProgressWindow::SetDetail(std::string_view text) {
  state_->detail = text;
  state_->Refresh();
}

void ProgressWindow::OfferCancel() { state_->offersCancel = true; }
