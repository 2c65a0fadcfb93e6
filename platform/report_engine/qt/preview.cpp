// The preview draws only the page on show, so a long report opens as quickly as a short one.
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/framework/qt/dialog.h"
#include "platform/report_engine/prompts.h"
#include "platform/report_engine/qt/page_painter.h"

namespace {

constexpr double kZoomSteps[] = {0.5, 0.65, 0.8, 1, 1.25, 1.5, 2, 3};
constexpr double kPixelsPerPoint = 96 / kPointsPerInch;
constexpr int kDeskMargin = 16;
constexpr int kScrollStep = 48;
constexpr int kWheelNotch = 120;
constexpr QSize kWantedSize{1100, 1000};
constexpr double kShareOfScreen = 0.9;

const RecordedPages* previewedPages = nullptr;

// One sheet of paper, lying on the desk.
class Sheet : public QWidget {
 public:
  Sheet(const JobSetup& job, const RecordedPages& pages) : painter_(job, pages) {}

  void Show(int page, double zoom) {
    page_ = page;
    scale_ = zoom * kPixelsPerPoint;
    setFixedSize(PaperSize() + 2 * QSize(kDeskMargin, kDeskMargin));
    update();
  }

  double WidthAt(double zoom) const {
    return painter_.geometry().paperWidth() * zoom * kPixelsPerPoint + 3 * kDeskMargin;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.translate(kDeskMargin, kDeskMargin);
    const QRect paper({}, PaperSize());
    painter.fillRect(paper.translated(2, 2), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!painter_.Paint(painter, page_, scale_)) {
      painter.setPen(Qt::black);
      painter.drawText(paper, Qt::AlignCenter, "This page could not be read.");
    }
  }

 private:
  QSize PaperSize() const {
    const PageGeometry& geometry = painter_.geometry();
    return (QSizeF(geometry.paperWidth(), geometry.paperHeight()) * scale_).toSize();
  }

  PagePainter painter_;
  int page_ = 0;
  double scale_ = 1;
};

// Turning the wheel beyond the end of a page goes on to the next one.
class Desk : public QScrollArea {
 public:
  // The key bar takes its width from this.
  QSize sizeHint() const override {
    return kWantedSize.boundedTo(screen()->availableSize() * kShareOfScreen);
  }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    const int turn = event->angleDelta().y();
    const QScrollBar& bar = *verticalScrollBar();
    if (turn == 0 || bar.value() != (turn > 0 ? bar.minimum() : bar.maximum())) {
      turnedBeyond_ = 0;
      return QScrollArea::wheelEvent(event);
    }
    turnedBeyond_ += std::abs(turn);
    if (turnedBeyond_ < kWheelNotch) return;
    turnedBeyond_ = 0;
    PostInput(window(), {.key = turn > 0 ? Key::kUp : Key::kDown});
  }

 private:
  int turnedBeyond_ = 0;
};

class Preview {
 public:
  Preview(const JobSetup& job, const RecordedPages& pages);
  void Run();

 private:
  int lastPage() const { return pages_.pageCount() - 1; }
  void Show();
  void Act(Key key);
  void TurnTo(int page);
  void Scroll(int pixels);
  void Zoom(int steps);

  const JobSetup& job_;
  const RecordedPages& pages_;
  Dialog dialog_;
  // These belong to the dialog.
  Desk* desk_ = new Desk;
  Sheet* sheet_;
  QLabel* status_ = new QLabel;
  int page_ = 0;
  int zoom_ = 0;
};

Preview::Preview(const JobSetup& job, const RecordedPages& pages)
    : job_(job),
      pages_(pages),
      dialog_("Preview: " + job.title, "ReportPreview"),
      sheet_(new Sheet(job, pages)) {
  desk_->setWidget(sheet_);
  desk_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  desk_->setBackgroundRole(QPalette::Mid);
  desk_->setAccessibleName("Page");
  sheet_->setAutoFillBackground(false);
  status_->setAlignment(Qt::AlignCenter);
  dialog_.body().addWidget(desk_, 1);
  dialog_.body().addWidget(status_);
  dialog_.resize(desk_->sizeHint());
  desk_->setFocus();
  while (zoom_ + 1 < std::ssize(kZoomSteps) &&
         sheet_->WidthAt(kZoomSteps[zoom_ + 1]) <= dialog_.width()) {
    ++zoom_;
  }
}

void Preview::Run() {
  const auto wanted = [](Key key) { return key != Key::kLeft && key != Key::kRight; };
  for (;;) {
    Show();
    const Key key = dialog_.Wait(wanted).key;
    if (key == Key::kEsc) return;
    Act(key);
  }
}

void Preview::Show() {
  KeyBar keys;
  const auto offer = [&](Key key, const char* caption, bool enabled) {
    keys.Add({.key = key, .caption = caption, .enabled = enabled, .handler = [] {
                return Hook::kContinue;
              }});
  };
  offer(Key::kPageUp, "Previous", page_ > 0);
  offer(Key::kPageDown, "Next", page_ < lastPage());
  offer(Key::kF5, "Go To", lastPage() > 0);
  offer(Key::kF6, "Smaller", zoom_ > 0);
  offer(Key::kF7, "Larger", zoom_ + 1 < std::ssize(kZoomSteps));
  offer(Key::kF9, "Save PDF", true);
  offer(Key::kF10, "Print", true);
  offer(Key::kEsc, "Close", true);
  dialog_.ShowKeys(keys);
  sheet_->Show(page_, kZoomSteps[zoom_]);
  status_->setText(QString("Page %1 of %2  \u00B7  %3%")
                       .arg(page_ + 1)
                       .arg(pages_.pageCount())
                       .arg(qRound(kZoomSteps[zoom_] * 100)));
}

void Preview::Act(Key key) {
  if (key == Key{'-'}) key = Key::kF6;
  if (key == Key{'+'}) key = Key::kF7;
  switch (key) {
    case Key::kPageUp: return TurnTo(page_ - 1);
    case Key::kPageDown: return TurnTo(page_ + 1);
    case Key::kHome:
    case Key::kCtrlHome: return TurnTo(0);
    case Key::kEnd:
    case Key::kCtrlEnd: return TurnTo(lastPage());
    case Key::kUp: return Scroll(-kScrollStep);
    case Key::kDown: return Scroll(kScrollStep);
    case Key::kSpace: return Scroll(desk_->viewport()->height() - kScrollStep);
    case Key::kF5: return TurnTo(AskPage(page_, pages_.pageCount()).value_or(page_));
    case Key::kF6: return Zoom(-1);
    case Key::kF7: return Zoom(1);
    case Key::kF9:
      return PrintPages(job_, pages_,
                        {.printerName = std::string(kPdfPrinter), .endPage = pages_.pageCount()});
    case Key::kF10:
      if (const auto order = AskPrintOrder(job_.setup, pages_.pageCount())) {
        PrintPages(job_, pages_, *order);
      }
      return;
    default: return;
  }
}

void Preview::TurnTo(int page) {
  page = std::clamp(page, 0, lastPage());
  if (std::exchange(page_, page) != page) desk_->verticalScrollBar()->setValue(0);
}

void Preview::Scroll(int pixels) {
  QScrollBar& bar = *desk_->verticalScrollBar();
  const int before = bar.value();
  bar.setValue(before + pixels);
  if (bar.value() != before) return;
  if (pixels > 0) return TurnTo(page_ + 1);
  if (page_ == 0) return;
  TurnTo(page_ - 1);
  bar.setValue(bar.maximum());
}

void Preview::Zoom(int steps) {
  zoom_ = std::clamp<int>(zoom_ + steps, 0, std::size(kZoomSteps) - 1);
}

}  // namespace

void ShowPreview(const JobSetup& job, const RecordedPages& pages) {
  const RecordedPages* const underneath = std::exchange(previewedPages, &pages);
  Preview(job, pages).Run();
  previewedPages = underneath;
}

const RecordedPages* PreviewedPages() { return previewedPages; }
