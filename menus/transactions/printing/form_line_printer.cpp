#include "menus/transactions/printing/form_line_printer.h"

#include <algorithm>

#include "base/include/form_printing.h"
#include "base/include/records/document_line.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kWideDescription = decltype(TagDocLine::description)::kLength;

// The description line of a kit's component: its name, this word and a quantity.
constexpr std::string_view kKitWord = "Qty";
constexpr size_t kKitNameLength = 24;
constexpr size_t kKitQuantityStart = kKitNameLength + kKitWord.size();

bool FormIsQuantityText(std::string_view text) {
  if (text.size() < kKitQuantityStart || !text.substr(kKitNameLength).starts_with(kKitWord)) {
    return false;
  }
  return TrimView(text.substr(kKitQuantityStart)).find_first_not_of("0123456789.") == text.npos;
}

void FormPrintQuantityText(TagRepInfo& report, std::string_view text) {
  const std::string_view quantity = text.substr(kKitQuantityStart);
  const TagRepColumn columns[] = {
      {.column = 1},
      {.column = 25},
      {.column = 30, .width = static_cast<int>(quantity.size()), .align = Align::kRight}};
  ReportWriteColumns(report, columns, {text.substr(0, kKitNameLength), kKitWord, quantity}, 0);
}

class LinePrinter {
 public:
  LinePrinter(TagRepInfo& report, const FormTemplateLine& line, const FormValues& values)
      : report_(report), values_(values), fields_(line.fields), text_(line.text) {}

  void Print(FormPlace place) {
    ReportSetFont(report_, report_.bodyFont());
    for (const MergeField& field : fields_) {
      if (field.start < coveredUpTo_) continue;
      Mark(field);
      if (const auto value = ValueOf(field); value && !suppressed_) PrintValue(field, *value);
    }
    const bool withText = !blankLine_ || place == FormPlace::kBottom;
    ReportWriteMergeLine(report_, withText ? std::string_view(text_) : "", placed_);
    if (!overprinted_) ReportNewLines(report_);
  }

 private:
  void Mark(const MergeField& field) {
    overprinted_ |= MergeIsControl(field.variable, MergeControl::kOverprint);
    if (MergeIsControl(field.variable, MergeControl::kBlank)) blankLine_ = suppressed_ = true;
    if (MergeIsControl(field.variable, MergeControl::kLastPageOnly) && ItemsLeft()) {
      suppressed_ = true;
      BlankText(field.start, text_.size());
    }
  }

  bool ItemsLeft() const { return values_.line != nullptr; }

  bool IsTextDescription(const MergeField& field) const {
    return field.variable.group == MergeGroup::kDocumentLine && FormIsTextLine(*values_.line) &&
           MergeFieldId<MergeLineField>(field.variable) == MergeLineField::kDescription;
  }

  std::optional<std::string> ValueOf(const MergeField& field) {
    if (field.variable.group == MergeGroup::kControl) {
      return MergeSystemVarValue(field.variable, report_);
    }
    switch (*field.variable.group) {
      case MergeGroup::kCompany:
        return MergeCompanyVarValue(field.variable, field.length, values_.company);
      case MergeGroup::kDocumentLine: return values_.line ? LineValue(field) : std::nullopt;
      case MergeGroup::kDocumentFooting:
        if (values_.line && values_.itemsBegun) return std::nullopt;
        [[fallthrough]];
      default: return DocumentValue(field, field.length);
    }
  }

  std::optional<std::string> LineValue(const MergeField& field) {
    if (IsTextDescription(field)) {
      if (!values_.options.printExtendedDescription) return DocumentValue(field, field.length);
      if (field.length < kWideDescription) FormBlankWidenedField(field);
      return DocumentValue(field, kWideDescription);
    }
    const bool amountOfCode =
        values_.line->kind == DocLineKind::kCode &&
        MergeFieldId<MergeLineField>(field.variable) == MergeLineField::kExtendedAmount;
    if (FormIsTextLine(*values_.line) && !amountOfCode) return std::nullopt;
    return DocumentValue(field, field.length);
  }

  std::string DocumentValue(const MergeField& field, size_t length) const {
    const bool decimal = values_.options.fractionFormat == FractionFormat::kDecimal;
    return MergeDocumentVarValue(
        field.variable, length,
        {values_.header, values_.line ? *values_.line : TagDocLine{}, values_.terms,
         decimal ? QuantityForm::kDecimal : QuantityForm::kFraction,
         values_.storedDiscountPercent});
  }

  // The wider description takes the place of everything up to the next field that it leaves whole.
  void FormBlankWidenedField(const MergeField& field) {
    coveredUpTo_ = field.start + kWideDescription;
    const auto next = std::ranges::lower_bound(fields_, coveredUpTo_, {}, &MergeField::start);
    BlankText(field.start, next == fields_.end() ? text_.size() : next->start);
  }

  void PrintValue(const MergeField& field, std::string value) {
    if (IsTextDescription(field) && FormIsQuantityText(value)) {
      BlankText(field.start, field.start + value.size());
      return FormPrintQuantityText(report_, value);
    }
    MergeField place = field;
    // The wider description has the room of the fields that it took.
    if (coveredUpTo_ > field.start) place.length = coveredUpTo_ - field.start;
    placed_.push_back({std::move(place), std::move(value)});
  }

  void BlankText(size_t from, size_t to) {
    for (size_t at = from; at < std::min(to, text_.size()); ++at) text_[at] = ' ';
  }

  TagRepInfo& report_;
  const FormValues& values_;
  std::span<const MergeField> fields_;
  std::string text_;
  std::vector<MergeValue> placed_;  // the values of the line, in the order of their fields
  size_t coveredUpTo_ = 0;
  bool suppressed_ = false;
  bool blankLine_ = false;
  bool overprinted_ = false;
};

}  // namespace

bool FormIsTextLine(const TagDocLine& line) {
  return line.kind == DocLineKind::kCode || line.kind == DocLineKind::kDescription ||
         line.kind == DocLineKind::kMessage;
}

void FormPrintTemplateLine(TagRepInfo& report, const FormTemplateLine& line,
                           const FormValues& values, FormPlace place) {
  LinePrinter(report, line, values).Print(place);
}
