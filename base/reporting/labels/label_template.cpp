#include "base/include/label_template.h"

#include <algorithm>
#include <functional>

#include "base/include/address_lines.h"
#include "base/include/merge_values.h"
#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/records/product.h"
#include "messages/reports.h"
#include "platform/framework/text_file.h"

namespace {

constexpr MergeGroup kShippingGroups[] = {MergeGroup::kControl, MergeGroup::kDocumentAddresses};
constexpr MergeGroup kProductGroups[] = {MergeGroup::kControl, MergeGroup::kProduct};
constexpr MergeGroup kCustVendGroups[] = {MergeGroup::kControl, MergeGroup::kCustVend};

bool IsCustVendCommand(CommandId command) {
  return command == CommandId::kCustomerLabels || command == CommandId::kVendorLabels;
}

bool IsShippingCommand(CommandId command) {
  return command == CommandId::kVendorShippingLabels ||
         command == CommandId::kCustomerShippingLabels;
}

std::optional<std::vector<std::string>> ReadTemplate(std::string_view path) {
  auto reader = ZqFxTextFileOpen(path);
  if (reader) {
    std::vector<std::string> lines;
    while (auto line = reader->ReadLine()) lines.push_back(std::move(*line));
    if (!reader->outcome().failed()) return lines;
  }
  MsgShow(Msg::kCannotOpenFormLayout);
  return std::nullopt;
}

// The value of a field of the record labelled, fitted to the field.
using FieldValue = std::function<std::string(const TagColumnVar&, size_t)>;

// Places the merged line as line `labelLine` of the current label, which then counts on; a line
// of fonts or page breaks alone takes no line of the label, nor one with a faulty field.
void MergeLine(const LabelTemplate& labels, std::string line, int& labelLine,
               const TagLabelStock& stock, LabelRows& rows, TagRepInfo& report,
               const FieldValue& valueOf) {
  bool control = false;
  std::vector<MergeValue> values;
  size_t from = 0;
  while (auto field = MergeFindNextField(labels.variables, line, from)) {
    if (field->fault != MergeFault::kNone) {
      MergeFieldError(*field, report.currentLine + 1);
      return;
    }
    MergeBlankField(line, field->start);
    from = field->end();
    std::string value;
    if (field->variable.group == MergeGroup::kControl) {
      const auto text = MergeSystemVarValue(field->variable, report);
      if (!text) {
        control = true;
        continue;
      }
      value = *text;
    } else {
      value = valueOf(field->variable, field->length);
    }
    values.push_back({std::move(*field), std::move(value)});
  }
  if (control) return;
  const size_t width = static_cast<size_t>(std::max<int>(LabelColumnsOf(stock).width, 0));
  LabelPutText(report, rows, MergeLineText(line, values, width), labelLine, stock);
  ++labelLine;
}

// The label's lines, the template's as far as it goes and empty ones after it.
bool ComposeLabel(const LabelTemplate& labels, TagLabelStock& stock, LabelRows& rows,
                  TagRepInfo& report, const FieldValue& valueOf) {
  report.pageNumber = 1;
  int labelLine = 1;
  size_t next = 0;
  while (labelLine <= stock.linesPerLabel) {
    if (ReportCheckBreakInfo(report)) {
      // What a file has not taken yet stands on the page where the run stopped.
      LabelRowsEnd(report, rows, stock);
      ReportNewPage(report);
      return false;
    }
    const std::string line = next < labels.lines.size() ? labels.lines[next] : std::string();
    ++next;
    MergeLine(labels, line, labelLine, stock, rows, report, valueOf);
  }
  stock.currentAcross = static_cast<int16_t>(stock.currentAcross + 1);
  if (stock.currentAcross > stock.across) {
    LabelRowsEnd(report, rows, stock);
    stock.currentAcross = 1;
    stock.currentRow = static_cast<int16_t>(stock.currentRow + 1);
  }
  return true;
}

void PrepareAddress(const LabelTemplate& labels, TagAddress& address) {
  const MergeTemplateSummary& summary = labels.summary;
  if (summary.usesCityLine()) address.cityLine = ReportCityStateZip(address);
  if (!labels.suppressBlankAddressLines) return;
  AddressCompactLines(address, summary.addressLines);
  if (summary.usesCountry) AddressMoveExtraLine(address, summary.addressLines);
}

}  // namespace

std::optional<LabelTemplate> LabelTemplateOpen(CommandId command, std::string_view path) {
  auto lines = ReadTemplate(path);
  if (!lines) return std::nullopt;
  std::span<const MergeGroup> groups = kProductGroups;
  if (IsShippingCommand(command)) groups = kShippingGroups;
  if (IsCustVendCommand(command)) groups = kCustVendGroups;
  auto variables = MergeVarTableLoad(groups, NewPageVariable::kIncluded);
  if (!variables) return std::nullopt;
  if (!MergeTemplatePrints(*variables, *lines)) {
    MsgShow(Msg::kFormLayoutPrintsNothing);
    return std::nullopt;
  }
  LabelTemplate labels{.lines = std::move(*lines), .variables = std::move(*variables)};
  labels.summary = MergeScanTemplate(labels.lines);
  return labels;
}

bool LabelPrintShipping(const LabelTemplate& labels, TagLabelStock& stock, const TagDocHdr& header,
                        LabelRows& rows, TagRepInfo& report) {
  TagDocHdr copy = header;
  PrepareAddress(labels, copy.billTo);
  PrepareAddress(labels, copy.shipTo);
  return ComposeLabel(labels, stock, rows, report,
                      [&](const TagColumnVar& variable, size_t length) {
                        return MergeShipToVarValue(variable, length, copy);
                      });
}

bool LabelPrintProduct(const LabelTemplate& labels, TagLabelStock& stock, const TagProduct& product,
                       LabelRows& rows, TagRepInfo& report) {
  return ComposeLabel(labels, stock, rows, report,
                      [&](const TagColumnVar& variable, size_t length) {
                        return MergeRecordVarValue(variable, length, BytesOf(product));
                      });
}

bool LabelPrintCustVend(const LabelTemplate& labels, TagLabelStock& stock, const TagCustVend& party,
                        const MergeBalances& balances, LabelRows& rows, TagRepInfo& report) {
  TagCustVend copy = party;
  PrepareAddress(labels, copy.address);
  return ComposeLabel(labels, stock, rows, report,
                      [&](const TagColumnVar& variable, size_t length) {
                        return MergeCVVarValue(variable, length, copy, balances, labels.variables);
                      });
}
