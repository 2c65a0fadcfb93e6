#include "menus/transactions/printing/form_pages.h"

#include <algorithm>

#include "base/include/records/document_line.h"

namespace {

class PagePrinter {
 public:
  PagePrinter(TagRepInfo& report, const FormTemplate& form, const FormValues& values,
              std::span<const TagDocLine> lines)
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
    bool going = PrintLines(top);
    if (going && HasItems())
      going = FillDetailArea() && PrintLines(form_.bottom(), FormPlace::kBottom);
    ReportNewPage(report_);
    return going;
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
    const bool textLine = FormIsTextLine(*values_.line);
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
  FormValues values_;
  std::span<const TagDocLine> waiting_;
};

}  // namespace

bool FormPrintPages(TagRepInfo& report, const FormTemplate& form, FormValues values,
                    std::span<const TagDocLine> lines, FormPass pass) {
  return PagePrinter(report, form, values, lines).Print(pass);
}
