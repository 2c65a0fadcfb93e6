#pragma once

#include "platform/report_engine/job.h"

inline constexpr double kPointsPerInch = 72;

// Where the character grid of a job lies on its paper, in points. The grid shrinks, and the fonts
// with it, rather than lose anything over the edge.
class PageGeometry {
 public:
  // `columnsUsed` is how far right the marks reach, which may be beyond the report's width.
  PageGeometry(const JobSetup& job, int columnsUsed);

  double paperWidth() const { return paperWidth_; }
  double paperHeight() const { return paperHeight_; }
  double left() const { return left_; }
  double top() const { return top_; }
  int columns() const { return columns_; }
  double pitch() const { return pitch_; }
  int linesPerPage() const { return linesPerPage_; }
  double LineHeight(int linesOnPage = 0) const;
  double FontSize(TagRepFont font) const;
  const FontFace& Face(TagRepFont font) const { return fonts_[static_cast<size_t>(font)]; }

 private:
  FontFaces fonts_;
  double paperWidth_;
  double paperHeight_;
  double left_;
  double top_;
  int columns_;
  double pitch_;
  double lineHeight_;
  double deepest_;  // the room from the top margin down to where lines start to be closed up
  int linesPerPage_;
};
