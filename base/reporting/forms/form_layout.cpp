#include "base/include/form_layout.h"

#include <algorithm>

#include "base/include/form_printing.h"
#include "base/include/merge_values.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/text_file.h"
#include "platform/values/strings.h"

namespace {

constexpr MergeGroup kLayoutGroups[] = {MergeGroup::kControl, MergeGroup::kCompany,
                                        MergeGroup::kAssemblyHeader, MergeGroup::kAssemblyComponent,
                                        MergeGroup::kProduct};

bool IsEmptyLine(std::string_view line) { return ZqFxStrIsBlank(line); }

std::vector<MergeField> FieldsOf(const MergeVarTable& variables, std::string_view line) {
  std::vector<MergeField> fields;
  for (size_t from = 0; auto field = MergeFindNextField(variables, line, from);) {
    from = field->end();
    fields.push_back(std::move(*field));
  }
  return fields;
}

bool HoldsControl(const MergeVarTable& variables, std::string_view line, MergeControl control) {
  return std::ranges::any_of(FieldsOf(variables, line), [control](const MergeField& field) {
    return MergeIsControl(field.variable, control);
  });
}

// Which band a line prints in, and for which component.
struct LineValues {
  const BomHeader& header;
  const BomLine* component = nullptr;  // null in the header band and after the last component
  bool inDetail = false;
};

// Puts one layout line on the page with the values of its fields.
class LayoutLinePrinter {
 public:
  LayoutLinePrinter(TagRepInfo& report, TagFormLayoutState& state, const MergeVarTable& variables,
                    const LineValues& values)
      : report_(report), state_(state), variables_(variables), values_(values) {}

  void Print(std::string_view line, bool itemsLeft) {
    ReportSetFont(report_, report_.bodyFont());
    state_.afterItems = state_.keepLine = false;
    std::string text(line);
    std::vector<MergeValue> values;
    bool suppressed = false;
    for (MergeField& field : FieldsOf(variables_, line)) {
      const TagColumnVar& variable = field.variable;
      state_.afterItems |= MergeIsControl(variable, MergeControl::kLastPageOnly);
      state_.keepLine |= MergeIsControl(variable, MergeControl::kOverprint);
      suppressed |= MergeIsControl(variable, MergeControl::kBlank);
      auto value = ValueOf(field);
      std::fill(text.begin() + static_cast<ptrdiff_t>(field.start),
                text.begin() + static_cast<ptrdiff_t>(std::min(field.end(), text.size())), ' ');
      if (value) values.push_back({std::move(field), std::move(*value)});
    }
    if (suppressed || (state_.afterItems && itemsLeft)) values.clear();
    ReportWriteMergeLine(report_, text, values);
    // The next line prints over this one: in a file too, which cannot go back up a line.
    if (!state_.keepLine) ReportNewLines(report_);
  }

 private:
  std::optional<std::string> ValueOf(const MergeField& field) const {
    if (field.fault != MergeFault::kNone) return std::nullopt;
    const TagColumnVar& variable = field.variable;
    const BomLine* component = values_.component;
    const TagAsmTranHdr& assembly = values_.header.assembly;
    switch (*variable.group) {
      case MergeGroup::kControl: return SystemValue(variable);
      case MergeGroup::kCompany:
        return MergeCompanyVarValue(variable, field.length, state_.company);
      case MergeGroup::kProduct: {
        if (!values_.inDetail) {
          return MergeRecordVarValue(variable, field.length, BytesOf(values_.header.product),
                                     state_.quantities);
        }
        if (!component) return std::nullopt;
        return MergeRecordVarValue(variable, field.length, BytesOf(component->product),
                                   state_.quantities);
      }
      case MergeGroup::kAssemblyComponent:
        if (!component) return std::nullopt;
        return FormFieldToText(variable, field.length, assembly, component->component,
                               state_.quantities);
      default:
        return FormFieldToText(variable, field.length, assembly,
                               component ? component->component : TagAsmTranLine{},
                               state_.quantities);
    }
  }

  // The date, time and page number; the others only steer the line.
  std::optional<std::string> SystemValue(const TagColumnVar& variable) const {
    switch (MergeFieldId<MergeControl>(variable)) {
      case MergeControl::kDate:
      case MergeControl::kTime:
      case MergeControl::kPageNumber: return MergeSystemVarValue(variable, report_);
      default: return std::nullopt;
    }
  }

  TagRepInfo& report_;
  TagFormLayoutState& state_;
  const MergeVarTable& variables_;
  const LineValues& values_;
};

// One document of the run, from its first page to its last.
class DocumentPrinter {
 public:
  DocumentPrinter(TagRepInfo& report, const TagFormOptions& options, FormLayoutFile& layout,
                  TagFormLayoutState& state, const BomHeader& header,
                  std::span<const BomLine> lines)
      : report_(report),
        options_(options),
        layout_(layout),
        state_(state),
        header_(header),
        waiting_(lines) {}

  FormLayoutResult Print() {
    report_.pageNumber = 1;
    report_.currentLine = 0;
    state_.stopped = false;
    state_.itemPrinted = false;
    state_.bandHeight = std::max(state_.bandHeight, 1);
    state_.quantities = options_.fractionFormat == FractionFormat::kDecimal
                            ? QuantityForm::kDecimal
                            : QuantityForm::kFraction;
    const FormLayoutResult result = PrintPages();
    if (result == FormLayoutResult::kStopped) ReportNewPage(report_);
    return result;
  }

 private:
  FormLayoutResult PrintPages() {
    const bool toEntryLine = state_.bandMode == FormBandMode::kAtEntryLine;
    if (!FormLayoutPrintHeader(true)) return FormLayoutResult::kStopped;
    if (toEntryLine) return FormLayoutResult::kDone;
    // A layout without a detail band is one page of header.
    if (!state_.hasDetail()) return ReportNewPage(report_), FormLayoutResult::kDone;
    if (waiting_.empty()) return FormLayoutResult::kNoItems;
    for (;;) {
      if (!FormLayoutPrintItem()) return FormLayoutResult::kStopped;
      if (report_.currentLine <= state_.lastDetailLine) continue;
      if (!FormLayoutEndPage()) return FormLayoutResult::kStopped;
      // A band taller than the detail area would wait for ever.
      if (waiting_.empty() || !state_.itemPrinted) return FormLayoutResult::kDone;
      if (!FormLayoutPrintHeader(false)) return FormLayoutResult::kStopped;
    }
  }

  bool Stopped() {
    if (!state_.stopped) state_.stopped = report_.stopped || ReportCheckBreak();
    return state_.stopped;
  }

  void FormLayoutPrintLine(std::string_view line, const LineValues& values) {
    LayoutLinePrinter(report_, state_, layout_.variables(), values).Print(line, !waiting_.empty());
  }

  bool EmptyLines(int count) {
    for (int line = 0; line < count; ++line) {
      if (Stopped()) return false;
      ReportNewLines(report_);
    }
    return true;
  }

  // Down to the first detail line, or in the one mode to the options' split line.
  bool FormLayoutPrintHeader(bool firstPage) {
    layout_.Rewind();
    const int split = std::max<int>(options_.splitLine, 0);
    int end = state_.hasDetail() ? state_.firstDetailLine : state_.lineCount;
    if (state_.bandMode == FormBandMode::kAtEntryLine) end = split;
    if (state_.bandMode == FormBandMode::kFirstPageSkips && firstPage) {
      layout_.Skip(split + 1);
      report_.currentLine = split + 1;
    }
    const LineValues values{header_};
    // A line printed over the next does not count, but the header band ends where it ends.
    const int bandEnd = state_.hasDetail() ? state_.firstDetailLine : state_.lineCount;
    while (report_.currentLine < end && layout_.position() < bandEnd) {
      if (Stopped()) return false;
      const auto line = layout_.ReadLine();
      if (!line) break;
      if (IsEmptyLine(*line)) {
        ReportNewLines(report_);
      } else {
        FormLayoutPrintLine(*line, values);
      }
    }
    return true;
  }

  // The next component in its band, or an empty band once there are none. A component that the
  // page has no room for waits for the next.
  bool FormLayoutPrintItem() {
    const int room = state_.lastDetailLine + 1 - report_.currentLine;
    if (room < state_.bandHeight) return EmptyLines(room);

    const BomLine* component = waiting_.empty() ? nullptr : &waiting_.front();
    const LineValues values{header_, component, true};
    for (const std::string& line : state_.band) {
      if (Stopped()) return false;
      const MergeVarTable& variables = layout_.variables();
      const bool afterLast =
          !component && !HoldsControl(variables, line, MergeControl::kLastPageOnly);
      if (afterLast || IsEmptyLine(line) || HoldsControl(variables, line, MergeControl::kBlank)) {
        ReportNewLines(report_);
      } else {
        FormLayoutPrintLine(line, values);
      }
    }
    if (component) {
      state_.itemPrinted = true;
      waiting_ = waiting_.subspan(1);
    }
    return true;
  }

  // The lines below the detail area are left empty: they are the page's own.
  bool FormLayoutEndPage() {
    if (!EmptyLines(state_.lastUsedLine + 1 - report_.currentLine)) return false;
    if (!state_.endsWithNewPage) ReportNewPage(report_);
    return true;
  }

  TagRepInfo& report_;
  const TagFormOptions& options_;
  FormLayoutFile& layout_;
  TagFormLayoutState& state_;
  const BomHeader& header_;
  std::span<const BomLine> waiting_;
};

}  // namespace

std::optional<std::string_view> FormLayoutFile::ReadLine() {
  if (next_ >= lines_.size()) return std::nullopt;
  return lines_[next_++];
}

bool FormLayoutFile::Skip(int count) {
  for (int line = 0; line < count; ++line) {
    if (!ReadLine()) return false;
  }
  return true;
}

std::optional<FormLayoutFile> FormLayoutOpen(std::string_view path) {
  auto reader = ZqFxTextFileOpen(path);
  if (!reader) {
    const bool missing = reader.status() == Status::kFileNotFound;
    MsgShow(missing ? Msg::kOutOfMemory : Msg::kCannotOpenFormLayout);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  while (auto line = reader->ReadLine()) lines.push_back(std::move(*line));
  if (reader->outcome().failed()) {
    MsgShow(Msg::kCannotOpenFormLayout);
    return std::nullopt;
  }
  auto variables = MergeVarTableLoad(kLayoutGroups, NewPageVariable::kLeftOut);
  if (!variables) return std::nullopt;
  return FormLayoutFile(std::move(lines), std::move(*variables));
}

bool FormLayoutScan(TagFormLayoutState& state, FormLayoutFile& layout) {
  state.firstDetailLine = state.lastDetailLine = state.lastUsedLine = -1;
  state.endsWithNewPage = false;
  int newPageLine = -1;
  int index = 0;
  layout.Rewind();
  for (; auto line = layout.ReadLine(); ++index) {
    if (IsEmptyLine(*line)) continue;
    state.lastUsedLine = index;
    for (const MergeField& field : FieldsOf(layout.variables(), *line)) {
      if (field.fault != MergeFault::kNone) {
        MergeFieldError(field, index + 1);
        return false;
      }
      if (MergeIsControl(field.variable, MergeControl::kNewPage)) newPageLine = index;
      if (field.variable.group != MergeGroup::kAssemblyComponent) continue;
      if (state.firstDetailLine < 0) state.firstDetailLine = index;
      state.lastDetailLine = index;
    }
  }
  state.lineCount = index;
  state.afterBandLine = state.lastDetailLine + 1;
  state.endsWithNewPage = newPageLine >= 0 && newPageLine == state.lastUsedLine;
  return true;
}

// A band is never taller than the detail area, so that every component finds room on a page.
bool FormLayoutLoadBand(TagFormLayoutState& state, FormLayoutFile& layout) {
  state.band.clear();
  if (!state.hasDetail()) return true;
  const int area = state.lastDetailLine + 1 - state.firstDetailLine;
  state.bandHeight = std::clamp(state.bandHeight, 1, area);
  layout.Rewind();
  layout.Skip(state.firstDetailLine);
  for (int line = 0; line < state.bandHeight; ++line) {
    state.band.emplace_back(layout.ReadLine().value_or(""));
  }
  return true;
}

FormLayoutResult FormLayoutPrintDocument(TagRepInfo& report, const TagFormOptions& options,
                                         FormLayoutFile& layout, TagFormLayoutState& state,
                                         const BomHeader& header, std::span<const BomLine> lines) {
  return DocumentPrinter(report, options, layout, state, header, lines).Print();
}
