#include "platform/report_engine/page_geometry.h"

#include <algorithm>

namespace {

constexpr int kReportLinesPerInch = 6;
// Beyond this, upright paper would make the print too small to read.
constexpr int kMostUprightColumns = 170;
// Left for the print, however the margins are set.
constexpr double kLeastRoom = kPointsPerInch;
constexpr double kUnprintableEdge = kPointsPerInch / 4;

constexpr double Points(int hundredths) { return hundredths * kPointsPerInch / 100; }

std::pair<double, double> PaperSize(const TagRepSetup& setup) {
  switch (setup.paper) {
    case Paper::kLegal: return {Points(850), Points(1400)};
    case Paper::kA4: return {595, 842};
    case Paper::kCustom: return {Points(setup.customWidth), Points(setup.customHeight)};
    case Paper::kLetter: break;
  }
  return {Points(850), Points(1100)};
}

}  // namespace

PageGeometry::PageGeometry(const JobSetup& job, int columnsUsed)
    : fonts_(job.setup.fonts),
      left_(Points(job.setup.margins.left)),
      top_(Points(job.setup.margins.top)),
      columns_(std::max({job.columns, columnsUsed, 1})) {
  const bool forms = job.formLinesPerInch > 0;
  std::tie(paperWidth_, paperHeight_) = PaperSize(job.setup);
  const bool tooWide = !forms && job.columns > kMostUprightColumns && paperWidth_ < paperHeight_;
  if (job.setup.landscape || tooWide) std::swap(paperWidth_, paperHeight_);

  // A form may run into the right and bottom margins: it has to meet what is preprinted.
  const double across = paperWidth_ - left_ - (forms ? 0 : Points(job.setup.margins.right));
  const double down = std::max(kLeastRoom, paperHeight_ - top_ - Points(job.setup.margins.bottom));
  pitch_ =
      std::min(kPointsPerInch / job.charactersPerInch, std::max(kLeastRoom, across) / columns_);
  lineHeight_ = kPointsPerInch / (forms ? job.formLinesPerInch : kReportLinesPerInch);
  linesPerPage_ = static_cast<int>(down / lineHeight_);
  deepest_ = std::max(down, paperHeight_ - top_ - (forms ? 0 : kUnprintableEdge));
}

double PageGeometry::LineHeight(int linesOnPage) const {
  return std::min(lineHeight_, deepest_ / std::max(linesOnPage, 1));
}

double PageGeometry::FontSize(TagRepFont font) const {
  const bool normalPitch = font == TagRepFont::kBody || font == TagRepFont::kHeading;
  const double intendedPitch =
      kPointsPerInch / (normalPitch ? kNormalCharactersPerInch : kWideCharactersPerInch);
  return Face(font).pointSize * std::min(1.0, pitch_ / intendedPitch);
}
