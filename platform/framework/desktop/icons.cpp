#include "platform/framework/desktop/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <sstream>
#include <utility>

namespace {

constexpr double kGrid = 24;
constexpr double kStroke = 1.6;
constexpr double kCorner = 1.8;
constexpr double kTileCorner = 5;
constexpr double kFillOpacity = 0.14;
constexpr double kDisabledOpacity = 0.35;

// On a grid of 24 by 24: M moves, L draws a line, Q a curve, Z closes the figure; R is a rounded
// rectangle (x, y, width, height) and O a circle (x, y, radius). `body` is also tinted.
struct Drawing {
  std::string_view name;
  const char* body;
  const char* detail;
};
constexpr Drawing kDrawings[] = {
    {"page", "M 5 3 L 14 3 L 19 8 L 19 21 L 5 21 Z", "M 14 3 L 14 8 L 19 8"},
    {"folder", "M 3 5 L 9 5 L 11 8 L 21 8 L 21 19 L 3 19 Z", "M 3 11 L 21 11"},
    {"ledger", "R 4 3 16 18", "M 8 3 L 8 21 M 11.5 8 L 16.5 8 M 11.5 12 L 16.5 12"},
    {"person", "O 12 8 4 M 4 21 Q 4 15 12 15 Q 20 15 20 21 Z", ""},
    {"truck", "M 2 6 L 14 6 L 14 16 L 2 16 Z M 14 9 L 19 9 L 22 13 L 22 16 L 14 16 Z",
     "O 6.5 18.2 2 O 17.5 18.2 2"},
    {"box", "M 12 3 L 20.5 7.5 L 20.5 16.5 L 12 21 L 3.5 16.5 L 3.5 7.5 Z",
     "M 3.5 7.5 L 12 12 L 20.5 7.5 M 12 12 L 12 21"},
    {"invoice", "M 5 3 L 19 3 L 19 21 L 15.5 19 L 12 21 L 8.5 19 L 5 21 Z",
     "M 8.5 7.5 L 15.5 7.5 M 8.5 11 L 15.5 11 M 12.5 14.5 L 15.5 14.5"},
    {"cart", "M 6 7 L 21 7 L 19 15 L 8 15 Z", "M 2 4 L 5.2 4 L 6 7 O 9.5 19 1.4 O 17.5 19 1.4"},
    {"inbox", "M 3 13 L 8 13 L 9.5 16 L 14.5 16 L 16 13 L 21 13 L 21 20 L 3 20 Z",
     "M 12 3 L 12 12 M 8.5 8.5 L 12 12 L 15.5 8.5"},
    {"clock", "O 12 12 9", "M 12 7 L 12 12 L 15.5 14"},
    {"scales", "M 2 15 L 9 15 Q 5.5 20 2 15 Z M 15 15 L 22 15 Q 18.5 20 15 15 Z",
     "M 2 15 L 5.5 7 L 9 15 M 15 15 L 18.5 7 L 22 15 M 4 7 L 20 7 M 12 3.5 L 12 21 "
     "M 8 21 L 16 21"},
    {"chart",
     "M 4 14 L 8 14 L 8 20 L 4 20 Z M 10 9 L 14 9 L 14 20 L 10 20 Z "
     "M 16 4 L 20 4 L 20 20 L 16 20 Z",
     ""},
    {"help", "O 12 12 9",
     "M 9.2 9.6 Q 9.4 7 12 7 Q 14.8 7 14.8 9.5 Q 14.8 11 13 12 Q 12 12.6 12 14 "
     "O 12 17 0.2"},
    {"quill", "M 19 5 Q 8 6 8 16 Q 18 16 19 5 Z", "M 5 19 L 14 10"},
};

QPainterPath PathOf(const char* steps) {
  std::istringstream input(steps);
  const auto number = [&input] {
    double value = 0;
    input >> value;
    return value;
  };
  const auto point = [&number] { return QPointF{number(), number()}; };

  QPainterPath path;
  for (char step = 0; input >> step;) {
    if (step == 'Z') {
      path.closeSubpath();
      continue;
    }
    const QPointF first = point();
    if (step == 'M') path.moveTo(first);
    if (step == 'L') path.lineTo(first);
    if (step == 'Q') path.quadTo(first, point());
    if (step == 'R') path.addRoundedRect({first, first + point()}, kCorner, kCorner);
    if (step == 'O') {
      const double radius = number();
      path.addEllipse(first, radius, radius);
    }
  }
  return path;
}

class LineIconEngine : public QIconEngine {
 public:
  LineIconEngine(std::string_view name, const QColor& colour, const QColor& tile = {})
      : colour_(colour), tile_(tile) {
    const auto* found = std::ranges::find(kDrawings, name, &Drawing::name);
    const Drawing& drawing = found != std::end(kDrawings) ? *found : kDrawings[0];
    body_ = PathOf(drawing.body);
    detail_ = PathOf(drawing.detail);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / kGrid, rect.height() / kGrid);
    if (mode == QIcon::Disabled) painter->setOpacity(kDisabledOpacity);
    if (tile_.isValid()) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(tile_);
      painter->drawRoundedRect(QRectF(0, 0, kGrid, kGrid), kTileCorner, kTileCorner);
    }

    QColor tint = colour_;
    tint.setAlphaF(kFillOpacity);
    const QPen pen(colour_, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->fillPath(body_, tint);
    painter->strokePath(body_, pen);
    painter->strokePath(detail_, pen);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, picture.rect(), mode, state);
    return picture;
  }

  QIconEngine* clone() const override { return new LineIconEngine(*this); }

 private:
  QColor colour_;
  QColor tile_;
  QPainterPath body_;
  QPainterPath detail_;
};

}  // namespace

QIcon LineIcon(std::string_view name, const QColor& colour) {
  return QIcon(new LineIconEngine(name, colour));
}

QIcon ProgramIcon(const QColor& background) {
  return QIcon(new LineIconEngine("quill", Qt::white, background));
}
