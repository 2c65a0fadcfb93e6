#pragma once

#include <QRawFont>
#include <array>
#include <memory>

#include "platform/report_engine/page_geometry.h"

class QPainter;

// Draws recorded pages, the same on the screen, on paper and in a PDF file.
class PagePainter {
 public:
  PagePainter(const JobSetup& job, const RecordedPages& pages);

  const PageGeometry& geometry() const { return geometry_; }
  // The painter's origin is the paper's corner. False when the page could not be read.
  bool Paint(QPainter& painter, int page, double pixelsPerPoint);

 private:
  // Glyphs are placed by these tables, without shaping: figures stay tabular, and thousands of
  // pages stay quick.
  struct Typeface {
    double Width(std::string_view text) const;

    QRawFont font;
    std::array<quint32, 256> glyphs{};
    std::array<double, 256> advances{};
  };
  struct Placed {
    const Mark* mark;
    double left;
    double width;
  };

  const Typeface& TypefaceOf(TagRepFont font);
  double ColumnX(int column) const;
  Placed Place(const Mark& mark);
  void PaintLine(QPainter& painter, std::span<const Mark> marks, double top, double height);
  void PaintRule(QPainter& painter, const Mark& mark, double top, double height);
  void PaintText(QPainter& painter, const Placed& placed, double baseline, double squeeze);

  const RecordedPages& pages_;
  PageGeometry geometry_;
  std::array<std::unique_ptr<Typeface>, kReportFontCount> typefaces_;
};
