#include "menus/transactions/printing/form_template.h"

#include <algorithm>
#include <utility>

#include "base/include/form_printing.h"
#include "base/include/merge_values.h"
#include "base/include/messages.h"
#include "messages/reports.h"
#include "platform/values/strings.h"

namespace {

constexpr MergeGroup kDocumentGroups[] = {
    MergeGroup::kControl,      MergeGroup::kCompany,           MergeGroup::kDocumentHeader,
    MergeGroup::kDocumentLine, MergeGroup::kDocumentAddresses, MergeGroup::kDocumentFooting};

FormTemplateLine ParseLine(const MergeVarTable& table, std::string text) {
  FormTemplateLine line{std::move(text)};
  while (auto field = MergeFindNextField(table, line.text)) {
    line.text.replace(field->start, field->length, field->length, ' ');
    line.fields.push_back(std::move(*field));
  }
  return line;
}

void DropFaultyFields(std::vector<FormTemplateLine>& lines) {
  const auto faulty = [](const MergeField& field) { return field.fault != MergeFault::kNone; };
  bool shown = false;
  int number = 0;
  for (FormTemplateLine& line : lines) {
    ++number;
    const auto field = std::ranges::find_if(line.fields, faulty);
    if (field != line.fields.end() && !std::exchange(shown, true)) MergeFieldError(*field, number);
    std::erase_if(line.fields, faulty);
  }
}

bool IsDetailLine(const FormTemplateLine& line) {
  const auto first = std::ranges::find_if(line.fields, [](const MergeField& field) {
    return field.variable.group != MergeGroup::kDocumentAddresses;
  });
  return first != line.fields.end() && first->variable.group == MergeGroup::kDocumentLine;
}

void NoteAddressUse(const TagColumnVar& variable, FormAddresses& use) {
  using enum MergeAddressField;
  // The fields of each address line, in the order of TagAddress::line.
  constexpr MergeAddressField kLines[][2] = {{kName, kShipName},
                                             {kContact, kShipContact},
                                             {kAddress1, kShipAddress1},
                                             {kAddress2, kShipAddress2},
                                             {kCityLine, kShipCityLine}};
  static_assert(std::size(kLines) == TagAddress::kLineCount);
  if (variable.group != MergeGroup::kDocumentAddresses) return;
  const auto id = MergeFieldId<MergeAddressField>(variable);
  for (size_t index = 0; index < std::size(kLines); ++index) {
    if (id == kLines[index][0]) use.billTo.lines.set(index);
    if (id == kLines[index][1]) use.shipTo.lines.set(index);
  }
  use.billTo.country |= id == kCountry;
  use.shipTo.country |= id == kShipCountry;
}

void FormTemplateScan(FormTemplate& form) {
  for (size_t index = 0; index < form.lines.size(); ++index) {
    const FormTemplateLine& line = form.lines[index];
    for (const MergeField& field : line.fields) NoteAddressUse(field.variable, form.addresses);
    if (!IsDetailLine(line)) continue;
    if (!form.hasDetail()) form.detailStart = index;
    form.detailEnd = index + 1;
  }
}

const MergeField* FindLineField(FormTemplate::Part block, MergeLineField id) {
  for (const FormTemplateLine& row : block) {
    for (const MergeField& field : row.fields) {
      if (field.variable.group == MergeGroup::kDocumentLine &&
          MergeFieldId<MergeLineField>(field.variable) == id) {
        return &field;
      }
    }
  }
  return nullptr;
}

FormTemplateLine FormBuildTextLineRow(FormTemplate::Part block) {
  FormTemplateLine row;
  for (const auto id : {MergeLineField::kDescription, MergeLineField::kExtendedAmount}) {
    if (const MergeField* field = FindLineField(block, id)) row.fields.push_back(*field);
  }
  std::ranges::sort(row.fields, {}, &MergeField::start);
  return block.size() == 1 || row.fields.empty() ? block.front() : row;
}

void FormTemplateLoadDetail(FormTemplate& form, int detailLinesPerItem) {
  form.blockRows =
      std::min<size_t>(std::max(detailLinesPerItem, 1), form.detailEnd - form.detailStart);
  form.textRow = FormBuildTextLineRow(form.block());
}

}  // namespace

bool FormTemplateLineIsBlank(const FormTemplateLine& line) {
  if (line.fields.empty()) return ZqFxStrIsBlank(line.text);
  return std::ranges::any_of(line.fields, [](const MergeField& field) {
    return MergeIsControl(field.variable, MergeControl::kBlank);
  });
}

std::optional<FormTemplate> FormTemplateOpen(std::string_view formatFile, int detailLinesPerItem) {
  auto texts = FormLayoutRead(formatFile);
  if (!texts) return std::nullopt;
  const auto table = MergeVarTableLoad(kDocumentGroups);
  if (!table) return std::nullopt;

  const bool prints = MergeTemplatePrints(*table, *texts);
  FormTemplate form;
  for (std::string& text : *texts) form.lines.push_back(ParseLine(*table, std::move(text)));
  DropFaultyFields(form.lines);
  if (!prints) {
    MsgShow(Msg::kFormLayoutPrintsNothing);
    return std::nullopt;
  }
  FormTemplateScan(form);
  if (form.hasDetail()) FormTemplateLoadDetail(form, detailLinesPerItem);
  return form;
}
