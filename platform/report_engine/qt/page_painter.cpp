#include "platform/report_engine/qt/page_painter.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

#include "platform/values/code_page.h"

namespace {

// Drawing is done in tenths of a point, because font sizes are whole numbers.
constexpr double kUnitsPerPoint = 10;

// Shares of the line's height, from its top.
constexpr double kBaseline = 0.78;
constexpr double kRuleDepth = 0.3;

constexpr double kRuleWeight = 0.5 * kUnitsPerPoint;
constexpr double kDoubleRuleGap = 1.6 * kUnitsPerPoint;
constexpr QRgb kRuleColour = 0x404040;
// A text that would touch its neighbour is narrowed, but no further than this. One that needs
// more is meant to be overprinted.
constexpr double kTightestSqueeze = 0.55;

unsigned char Byte(char character) { return static_cast<unsigned char>(character); }

}  // namespace

PagePainter::PagePainter(const JobSetup& job, const RecordedPages& pages)
    : pages_(pages), geometry_(job, pages.columnCount()) {}

double PagePainter::Typeface::Width(std::string_view text) const {
  double width = 0;
  for (const char character : text) width += advances[Byte(character)];
  return width;
}

const PagePainter::Typeface& PagePainter::TypefaceOf(TagRepFont font) {
  auto& typeface = typefaces_[static_cast<size_t>(font)];
  if (typeface) return *typeface;

  const FontFace& face = geometry_.Face(font);
  QFont wanted({QString::fromStdString(ToUtf8(face.face)), "Arial", "Helvetica"});
  wanted.setStyleHint(QFont::SansSerif);
  wanted.setPixelSize(std::max(1, qRound(geometry_.FontSize(font) * kUnitsPerPoint)));
  wanted.setBold(face.bold);
  wanted.setItalic(face.italic);
  wanted.setHintingPreference(QFont::PreferNoHinting);

  typeface = std::make_unique<Typeface>();
  typeface->font = QRawFont::fromFont(wanted);
  std::string codePage(typeface->glyphs.size(), ' ');
  for (size_t byte = ' '; byte < codePage.size(); ++byte) codePage[byte] = static_cast<char>(byte);
  const auto glyphs =
      typeface->font.glyphIndexesForString(QString::fromStdString(ToUtf8(codePage)));
  const auto advances = typeface->font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  for (qsizetype byte = 0; byte < std::min(advances.size(), std::ssize(codePage) + 0LL); ++byte) {
    typeface->glyphs[byte] = glyphs[byte];
    typeface->advances[byte] = advances[byte].x();
  }
  return *typeface;
}

double PagePainter::ColumnX(int column) const {
  return (geometry_.left() + column * geometry_.pitch()) * kUnitsPerPoint;
}

bool PagePainter::Paint(QPainter& painter, int page, double pixelsPerPoint) {
  painter.save();
  painter.scale(pixelsPerPoint / kUnitsPerPoint, pixelsPerPoint / kUnitsPerPoint);
  const double height = geometry_.LineHeight(pages_.lineCount(page)) * kUnitsPerPoint;
  const bool read = pages_.ForEachLine(page, [&](int line, std::span<const Mark> marks) {
    PaintLine(painter, marks, geometry_.top() * kUnitsPerPoint + line * height, height);
  });
  painter.restore();
  return read;
}

PagePainter::Placed PagePainter::Place(const Mark& mark) {
  const Typeface& typeface = TypefaceOf(mark.font);
  const double width = typeface.Width(mark.text);
  const double left = ColumnX(mark.column);
  const double right = ColumnX(mark.column + mark.width);
  if (mark.kind == MarkKind::kFigure) {
    const size_t unitsEnd = FigureUnitsEnd(mark.text);
    const double after = static_cast<double>(mark.text.size() - unitsEnd + mark.padding);
    const double tail = after == 0 ? 0 : typeface.Width(".") + (after - 1) * typeface.Width("0");
    return {&mark, right - tail - typeface.Width(mark.text.substr(0, unitsEnd)), width};
  }
  if (mark.align == Align::kRight) return {&mark, right - width, width};
  if (mark.align == Align::kCentre) return {&mark, (left + right - width) / 2, width};
  return {&mark, left, width};
}

void PagePainter::PaintLine(QPainter& painter, std::span<const Mark> marks, double top,
                            double height) {
  std::vector<Placed> texts;
  for (const Mark& mark : marks) {
    if (mark.text.empty()) {
      PaintRule(painter, mark, top, height);
    } else {
      texts.push_back(Place(mark));
    }
  }
  std::stable_sort(texts.begin(), texts.end(),
                   [](const Placed& one, const Placed& other) { return one.left < other.left; });

  const double gap = geometry_.pitch() * kUnitsPerPoint / 2;
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool last = i + 1 == texts.size();
    const double limit = last ? ColumnX(geometry_.columns()) + gap : texts[i + 1].left - gap;
    const double squeeze = (limit - texts[i].left) / texts[i].width;
    const bool narrowed =
        squeeze < 1 && squeeze >= kTightestSqueeze && texts[i].mark->kind == MarkKind::kText;
    PaintText(painter, texts[i], top + height * kBaseline, narrowed ? squeeze : 1);
  }
}

void PagePainter::PaintRule(QPainter& painter, const Mark& mark, double top, double height) {
  const double left = ColumnX(mark.column);
  const double right = ColumnX(mark.column + mark.width);
  if (mark.kind == MarkKind::kStroke) {
    const double middle = top + height / 2;
    painter.setPen(QPen(QColor(kRuleColour), mark.weight * kUnitsPerPoint / 4));
    painter.drawLine(QLineF(left, middle, right, middle + (mark.toLine - mark.line) * height));
  } else if (mark.fill == '-' || mark.fill == '=') {
    const QRectF rule(left, top + height * kRuleDepth, right - left, kRuleWeight);
    painter.fillRect(rule, QColor(kRuleColour));
    if (mark.fill == '=') painter.fillRect(rule.translated(0, kDoubleRuleGap), QColor(kRuleColour));
  } else {
    // A mask shows the exact room of a field, so it is stretched to fill it.
    const std::string run(mark.width, mark.fill);
    const Mark mask{mark, run};
    const double width = TypefaceOf(mark.font).Width(run);
    if (width > 0) {
      PaintText(painter, {&mask, left, width}, top + height * kBaseline, (right - left) / width);
    }
  }
}

void PagePainter::PaintText(QPainter& painter, const Placed& placed, double baseline,
                            double squeeze) {
  const Mark& mark = *placed.mark;
  const Typeface& typeface = TypefaceOf(mark.font);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(std::ssize(mark.text));
  positions.reserve(std::ssize(mark.text));
  double x = 0;
  for (const char character : mark.text) {
    glyphs.append(typeface.glyphs[Byte(character)]);
    positions.append({x, 0});
    x += typeface.advances[Byte(character)];
  }
  QGlyphRun run;
  run.setRawFont(typeface.font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline(geometry_.Face(mark.font).underline);

  painter.setPen(QColor(geometry_.Face(mark.font).colour));
  if (squeeze == 1) return painter.drawGlyphRun({placed.left, baseline}, run);
  painter.save();
  painter.translate(placed.left, baseline);
  painter.scale(squeeze, 1);
  painter.drawGlyphRun({}, run);
  painter.restore();
}
