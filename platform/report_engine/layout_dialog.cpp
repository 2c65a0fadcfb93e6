// Printer, paper, margins and fonts.
#include <algorithm>
#include <cmath>

#include "layouts/RSReportPageSetup.h"
#include "platform/framework/form.h"
#include "platform/report_engine/dialogs.h"
#include "platform/report_engine/prompts.h"

namespace {

using namespace layouts::RSReportPageSetup;

// In inches, and in points.
constexpr double kSmallestPaper = 1;
constexpr double kLargestPaper = 40;
constexpr double kWidestMargin = 4;
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 24;

constexpr std::pair<TagRepFont, std::string_view> kFontNames[] = {
    {TagRepFont::kBody, "Body"},
    {TagRepFont::kWideBody, "Body of wide reports"},
    {TagRepFont::kHeading, "Column headings"},
    {TagRepFont::kWideHeading, "Column headings of wide reports"},
    {TagRepFont::kTitle, "Title"},
    {TagRepFont::kSubtitle, "Subtitle"},
    {TagRepFont::kCompanyName, "Company name"},
    {TagRepFont::kCompanyLine2, "Company, second line"},
    {TagRepFont::kCompanyLine3, "Company, third line"},
    {TagRepFont::kCompanyLine4, "Company, fourth line"},
    {TagRepFont::kPhone, "Phone and fax"},
    {TagRepFont::kStamp, "Date, time and page"},
    {TagRepFont::kNote, "Notes"},
    {TagRepFont::kFootnote, "Footnotes"},
};

class LayoutDialog {
 public:
  // Without a font list, all fonts can be changed.
  LayoutDialog(const TagRepSetup& setup, std::span<const TagRepFont> fontList);
  std::optional<TagRepSetup> Run(std::string_view title, std::string_view baseFolder);

 private:
  void BindInches(int field, int& hundredths);
  void BindFont();
  void ShowPaperSize();
  void TurnToChosenFont();
  void Collect();
  bool IsValid();
  FontFace& FontInHand() { return setup_.fonts[static_cast<size_t>(uses_[fontInHand_])]; }

  Window window_{kLayoutName};
  Form form_{window_};
  TagRepSetup setup_;
  std::vector<TagRepFont> uses_;
  size_t fontInHand_ = 0;
  FontFace font_;
};

LayoutDialog::LayoutDialog(const TagRepSetup& setup, std::span<const TagRepFont> fontList)
    : setup_(setup) {
  std::vector<std::string> names;
  for (const auto& [use, name] : kFontNames) {
    if (!fontList.empty() && std::count(fontList.begin(), fontList.end(), use) == 0) continue;
    uses_.push_back(use);
    names.emplace_back(name);
  }
  form_.SetChoices(kFontFor, names);
  form_.OnChoose(kFontFor, [this] { TurnToChosenFont(); });
  form_.OnChoose(kPaperSize, [this] { ShowPaperSize(); });

  BindName(form_, kPrinter, QltReportPrinters(), setup_.printerName);
  form_.Bind(kCopies, setup_.copies);
  form_.BindChoice(kPaperSize, setup_.paper,
                   {Paper::kLetter, Paper::kLegal, Paper::kA4, Paper::kCustom});
  BindInches(kWidthInInches, setup_.customWidth);
  BindInches(kHeightInInches, setup_.customHeight);
  form_.BindChoice(kOrientation, setup_.landscape, {false, true});
  BindInches(kLeft, setup_.margins.left);
  BindInches(kRight, setup_.margins.right);
  BindInches(kTop, setup_.margins.top);
  BindInches(kBottom, setup_.margins.bottom);
  BindFont();
}

void LayoutDialog::BindInches(int field, int& hundredths) {
  form_.Bind(
      field, [=, this, &hundredths] { form_.SetNumber(field, hundredths / 100.0); },
      [=, this, &hundredths] {
        hundredths = static_cast<int>(std::lround(form_.Number(field) * 100));
      });
}

void LayoutDialog::BindFont() {
  BindName(form_, kTypeface, InstalledFontFaces(), font_.face);
  form_.Bind(kSize, font_.pointSize);
  form_.BindChoice(kColour, font_.colour, {kInkBlack, kInkGrey, kInkNavy, kInkGreen, kInkRed});
  form_.Bind(kBold, font_.bold);
  form_.Bind(kItalic, font_.italic);
  form_.Bind(kUnderlined, font_.underline);
}

void LayoutDialog::ShowPaperSize() {
  Collect();
  form_.Hide({kWidthInInches, kHeightInInches}, setup_.paper != Paper::kCustom);
}

void LayoutDialog::Collect() {
  form_.Collect();
  font_.pointSize = std::clamp(font_.pointSize, kSmallestFont, kLargestFont);
  FontInHand() = font_;
}

void LayoutDialog::TurnToChosenFont() {
  Collect();
  fontInHand_ = form_.Choice(kFontFor) - 1;
  font_ = FontInHand();
  form_.Show();
}

bool LayoutDialog::IsValid() {
  const auto fitsMargin = [this](int field) {
    return RequireBetween(form_, field, 0, kWidestMargin);
  };
  const auto fitsPaper = [this](int field) {
    return form_.IsHidden(field) || RequireBetween(form_, field, kSmallestPaper, kLargestPaper);
  };
  return RequireBetween(form_, kCopies, 1, kMostCopies) && fitsPaper(kWidthInInches) &&
         fitsPaper(kHeightInInches) && fitsMargin(kLeft) && fitsMargin(kRight) &&
         fitsMargin(kTop) && fitsMargin(kBottom) &&
         RequireBetween(form_, kSize, kSmallestFont, kLargestFont);
}

std::optional<TagRepSetup> LayoutDialog::Run(std::string_view title, std::string_view baseFolder) {
  window_.SetTitle(title);
  setup_.custom = true;
  font_ = FontInHand();
  form_.Show();
  ShowPaperSize();
  AddAcceptAndCancel(form_, "Save", [&] {
    Collect();
    return IsValid() && StoreLayout(setup_, baseFolder);
  });
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
  return setup_;
}

}  // namespace

std::optional<TagRepSetup> EditLayout(std::string_view title, const TagRepSetup& setup,
                                      std::span<const TagRepFont> fontList,
                                      std::string_view baseFolder) {
  return LayoutDialog(setup, fontList).Run(title, baseFolder);
}

void EditPrinters(std::string_view baseFolder, std::string_view userId,
                  std::string_view layoutName) {
  TagRepSetup setup{.userId = std::string(userId), .layoutName = std::string(layoutName)};
  if (!ReportSetupRead(setup, baseFolder)) setup.printerName = QltReportGetDefaultPrinter();
  EditLayout("Edit Default Printer", setup, {}, baseFolder);
}
