#include "base/include/merge_picker.h"

#include <algorithm>

#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "dictionary/program.h"
#include "keys/dictionary.h"
#include "layouts/RSVarDescription.h"
#include "messages/merge_picker.h"
#include "messages/notes.h"

namespace {

using enum MergeGroup;

struct Context {
  MessageId question;
  std::vector<MergeGroup> groups;  // by the question's buttons
};

// In the order of MergeContext, from kProductLabels on.
const Context contexts[] = {
    {Msg::kAskProductLabelVariables, {kProduct, kControl}},
    {Msg::kAskShippingLabelVariables, {kDocumentAddresses, kControl}},
    {Msg::kAskStatementVariables,
     {kCustVend, kCompany, kStatementLine, kStatementFooting, kControl}},
    {Msg::kAskDocumentVariables,
     {kDocumentHeader, kCompany, kDocumentLine, kDocumentAddresses, kDocumentFooting, kControl}},
    {Msg::kAskLetterVariables, {kCustVend, kControl}},
    {Msg::kAskAssemblyVariables,
     {kAssemblyHeader, kCompany, kAssemblyComponent, kProduct, kControl}},
};

struct GroupList {
  ResourceId title;
  bool offersDateFormat = false;
};
// In the order of MergeGroup.
constexpr GroupList kGroupLists[] = {
    {Res::kGeneralVariables, true},
    {Res::kCompanyVariables},
    {Res::kProductVariables},
    {Res::kPartyVariables, true},
    {Res::kHeaderVariables, true},
    {Res::kLineVariables},
    {Res::kAddressVariables},
    {Res::kFootingVariables},
    {Res::kStatementLineVariables, true},
    {Res::kStatementFootingVariables},
    {Res::kAssemblyVariables},
    {Res::kComponentVariables},
};

struct DateForm {
  std::string_view example;
  int16_t width;
};
// In the order of DateStyle, from 1.
constexpr DateForm kDateForms[] = {
    {"MM/DD/YY", 8}, {"MM/DD/YYYY", 10}, {"Jan. 01, 1993", 14},
    {"DD/MM/YY", 8}, {"DD/MM/YYYY", 10}, {"01 Jan., 1993", 14},
    {"YY/MM/DD", 8}, {"YYYY/MM/DD", 10}, {"1993 Jan., 01", 14},
};

bool IsDate(const TagColumnVar& variable) {
  return variable.dataType == ValueType::kDate || variable.dataType == ValueType::kLongDate;
}

std::string MergeVarDateFormatText(const TagColumnVar& variable) {
  const size_t index = static_cast<size_t>(*variable.dateFormat) - 1;
  if (!IsDate(variable)) return {};
  return std::string(kDateForms[index < std::size(kDateForms) ? index : 0].example);
}

// Each of these says whether the variable is to be stored.

bool MergeVarCycleJustify(TagColumnVar& variable) {
  using enum MergeAlignment;
  switch (static_cast<char>(variable.justify)) {
    case ' ':
    case '\0':
    case 'N': variable.justify = kLeft; break;
    case 'L': variable.justify = kCentre; break;
    case 'C': variable.justify = kRight; break;
    case 'R': variable.justify = kAsFormatted; break;
    default: break;  // a letter of someone else's is kept, and the record written as it is
  }
  return true;
}

// Letters, texts, dates, times and single bytes have no zeros to suppress; nor has type 16, which
// no shipped variable uses.
bool HasNoZeroRule(ValueType type) {
  using enum ValueType;
  constexpr ValueType kType16{16};
  return type == kCharacter || type == kText || type == kDate || type == kByte ||
         type == kLongDate || type == kTime || type == kType16;
}

bool MergeVarCycleZeros(TagColumnVar& variable) {
  using enum MergeZeroRule;
  constexpr MergeZeroRule kShowAll{'N'};
  const MergeZeroRule now = variable.zeroSuppress;
  if (HasNoZeroRule(variable.dataType)) {
    variable.zeroSuppress = kNone;
    return now != kNone;
  }
  variable.zeroSuppress = now == kBlankWhole     ? kDropFraction
                          : now == kDropFraction ? kShowAll
                                                 : kBlankWhole;
  return true;
}

bool MergeVarCycleDateFormat(TagColumnVar& variable) {
  if (!IsDate(variable)) return false;
  const size_t index = static_cast<size_t>(*variable.dateFormat) % std::size(kDateForms);
  variable.dateFormat = static_cast<DateStyle>(index + 1);
  variable.displayWidth = kDateForms[index].width;
  return true;
}

bool MergeVarEditDescription(TagColumnVar& variable) {
  using namespace layouts::RSVarDescription;
  constexpr size_t kNarrowestField = 3;
  Window window(kLayoutName);
  Form form(window);
  form.Bind(kDescription, variable.description);
  KeyBarSetup(form.keys());
  form.keys().Remove(Key::kF2);
  form.keys().Bind(Key::kF10, [] { return Hook::kEndForm; });
  ConfirmExitOnEscape(form);
  form.Show();
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return false;

  form.Collect();
  if (variable.extendedType != MergeExtendedType::kNone) {
    variable.displayWidth = std::max(variable.description.view().size(), kNarrowestField);
  }
  return true;
}

std::optional<LookUpColumns> ListColumns() {
  namespace Field = ColumnVarField;
  auto columns = DictReadColumns(FileNo::kMergeVariables,
                                 {Field::kName, Field::kDescription, Field::kDisplayWidth,
                                  Field::kJustify, Field::kZeroSuppress});
  if (!columns) return std::nullopt;
  columns->insert(columns->end() - 1,
                  ComputedColumn<TagColumnVar>("Date Text", "%14s", MergeVarDateFormatText));
  return columns;
}

}  // namespace

std::optional<std::string> MergeVarPicker::Pick() {
  const size_t index = static_cast<size_t>(context_) - 1;
  if (index >= std::size(contexts)) return std::nullopt;
  const Context& context = contexts[index];
  const int answer = MsgAsk(context.question, {.defaultButton = lastAnswer_});
  if (answer < 1 || answer > std::ssize(context.groups)) return std::nullopt;
  lastAnswer_ = answer;

  const auto variable = MergeVarList(context.groups[answer - 1]);
  if (!variable) return std::nullopt;
  // A name is never cut, or the field would name no variable.
  std::string field = '{' + variable->name.str();
  field.resize(std::max<int>(field.size(), variable->displayWidth - 1), '.');
  return field + '}';
}

std::optional<TagColumnVar> MergeVarListAll(RecordFile<TagColumnVar>& file) {
  const auto columns = ListColumns();
  if (!columns) return std::nullopt;
  LookState state(file);
  FileRows rows(file);
  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(Res::kAllMergeVariables);
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  state.KeepCurrentRecord();
  return rows.current();
}

std::optional<TagColumnVar> MergeVarList(MergeGroup group) {
  RecordFile<TagColumnVar> file;
  if (MergeVarFileOpen(file) != Status::kOk) return std::nullopt;
  const auto columns = ListColumns();
  if (!columns) return std::nullopt;
  file.UseKey(ColumnVarKey::kGroupField);
  FileRows rows(file);
  rows.LimitTo(group);

  const GroupList& list = kGroupLists[static_cast<int>(group) - 1];
  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(list.title);
  lookup.columns = *columns;
  KeyBarSetup(lookup.keys, kKeyEdit, Lines::kMergeListKeys);
  const auto bindChange = [&](Key key, bool (*change)(TagColumnVar&)) {
    lookup.keys.Bind(key, [&, change] {
      if (file.position() == Position::kNone) return Hook::kRefuse;
      TagColumnVar variable = rows.current();
      // A key with nothing to change, as F8 on a blank letter of a text, has done its work: the
      // list goes on at the same row.
      if (!change(variable)) return Hook::kContinue;
      return Succeeded(file.Update(variable)) ? Hook::kContinue : Hook::kRefuse;
    });
  };
  bindChange(Key::kF7, MergeVarCycleJustify);
  bindChange(Key::kF8, MergeVarCycleZeros);
  bindChange(Key::kF9, MergeVarEditDescription);
  if (list.offersDateFormat) bindChange(Key::kF11, MergeVarCycleDateFormat);
  if (!LookupShow(lookup)) return std::nullopt;
  return rows.current();
}
