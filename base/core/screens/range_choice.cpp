#include "base/include/range_choice.h"

#include <algorithm>

#include "base/include/screen.h"
#include "messages/common.h"
#include "platform/values/text.h"

RangeChoice::RangeChoice(Form& form, const Side& side) : form_(form), side_(side) {
  form_.SetChoices(side_.choiceField, ChoiceListText(side_.choices));
  form_.OnChoose(side_.choiceField, [this] { ShowChosenPair(); });
}

int RangeChoice::ChosenColumn() const {
  return ChoiceListGetValue(form_, side_.choices, side_.choiceField)
      .value_or(side_.choices.front().value);
}

std::string_view RangeChoice::ChosenTitle() const {
  return std::ranges::find(side_.choices, ChosenColumn(), &ChoiceRow::value)->text;
}

const RangePair& RangeChoice::ChosenPair() const {
  return *std::ranges::find(side_.pairs, ChosenColumn(), &RangePair::column);
}

void RangeChoice::ShowChosenPair() const {
  const int shown = ChosenPair().fromField;
  for (const RangePair& pair : side_.pairs) {
    form_.Hide({pair.fromField, pair.toField}, pair.fromField != shown);
  }
}

bool RangeChoice::InChosenPair(int field) const {
  const RangePair& pair = ChosenPair();
  return field == pair.fromField || field == pair.toField;
}

RangeChoice::Bounds RangeChoice::TypedBounds() const {
  const auto typed = [this](int field) { return form_.IsBlank(field) ? "" : form_.Text(field); };
  const RangePair& pair = ChosenPair();
  return {typed(pair.fromField), typed(pair.toField)};
}

Hook RangeChoice::RefuseReversed(bool inOrder) const {
  if (inOrder) return Hook::kContinue;
  return RefuseAt(form_, ChosenPair().fromField, Msg::kRangeIsReversed);
}

bool RangeInByteOrder(const TagRange& range) {
  if (range.kind != ValueType::kText || range.valueMode) return RangeIsValid(range);
  return range.startOpen || range.endOpen || CompareText(range.from, range.to) <= 0;
}
