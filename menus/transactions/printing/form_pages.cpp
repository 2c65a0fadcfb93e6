#include "menus/transactions/printing/form_pages.h"

#include <algorithm>
#include <type_traits>

#include "base/include/records/document_line.h"

namespace {

bool IsTextItem(const TagDocLine& line) { return FormIsTextLine(line); }
bool IsTextItem(const BomLine&) { return false; }

template <class Values, class Item>
class PagePrinter {
 public:
  static constexpr bool kAssembly = std::is_same_v<Item, BomLine>;

  PagePrinter(TagRepInfo& report, const FormTemplate& form, const Values& values,
              std::span<const Item> lines)
      : report_(report), form_(form), values_(values), waiting_(lines) {
    values_.line = lines.empty() ? nullptr : &lines.front();
  }

  bool Print(FormPass pass) {
    const FormTemplate::Part top = form_.top();
    const size_t split = std::min<size_t>(std::max<int>(values_.options.splitLine, 0), top.size());
    const size_t skipped = pass == FormPass::kRest ? split : 0;
    report_.pageNumber = 1;
    report_.currentLine = static_cast<int>(skipped);
    if (pass == FormPass::kFirstPart) return PrintLines(top.first(split));

    bool going = PrintPage(top.subspan(skipped));
    while (going && HasItems()) going = PrintPage(top);
    return going;
  }

 private:
  bool HasItems() const { return form_.hasDetail() && !waiting_.empty(); }
  int Room() const { return static_cast<int>(form_.detailEnd) - report_.currentLine; }
  bool Stopped() const { return report_.stopped || ReportCheckBreak(); }

  bool PrintPage(FormTemplate::Part top) {
    if constexpr (kAssembly) values_.itemsBegun = false;
    bool going = PrintLines(top);
    if (going && HasItems()) going = FillDetailArea() && PrintBottom();
    ReportNewPage(report_);
    return going;
  }

  // The lines below a bill of materials' components are left empty.
  bool PrintBottom() {
    if constexpr (kAssembly) {
      ReportNewLines(report_, static_cast<int>(form_.bottom().size()));
      return true;
    } else {
      return PrintLines(form_.bottom(), FormPlace::kBottom);
    }
  }

  bool PrintLines(FormTemplate::Part lines, FormPlace place = FormPlace::kAboveBottom) {
    return std::ranges::all_of(lines, [&](const FormTemplateLine& line) {
      if (Stopped()) return false;
      FormPrintTemplateLine(report_, line, values_, place);
      return true;
    });
  }

  bool FillDetailArea() {
    while (HasItems() && Room() >= static_cast<int>(form_.blockRows)) {
      if (Stopped()) return false;
      values_.itemsBegun = true;
      FormPrintItem();
      waiting_ = waiting_.subspan(1);
      values_.line = waiting_.empty() ? nullptr : &waiting_.front();
    }
    ReportNewLines(report_, Room());
    return true;
  }

  // A text line has one row, and keeps the block's blank rows so that the spacing stays even.
  void FormPrintItem() {
    const bool textLine = IsTextItem(*values_.line);
    if (textLine) PrintRow(form_.textRow);
    for (const FormTemplateLine& row : form_.block().subspan(textLine ? 1 : 0)) {
      if (!textLine || FormTemplateLineIsBlank(row)) PrintRow(row);
    }
  }

  void PrintRow(const FormTemplateLine& row) {
    if (FormTemplateLineIsBlank(row)) return ReportNewLines(report_);
    FormPrintTemplateLine(report_, row, values_);
  }

  TagRepInfo& report_;
  const FormTemplate& form_;
  Values values_;
  std::span<const Item> waiting_;
};

}  // namespace

bool FormPrintPages(TagRepInfo& report, const FormTemplate& form, FormValues values,
                    std::span<const TagDocLine> lines, FormPass pass) {
  return PagePrinter(report, form, values, lines).Print(pass);
}

bool FormPrintPages(TagRepInfo& report, const FormTemplate& form, BomValues values,
                    std::span<const BomLine> lines) {
  return PagePrinter(report, form, values, lines).Print(FormPass::kWhole);
}
