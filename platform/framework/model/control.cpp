#include "platform/framework/model/control.h"

#include "platform/values/code_page.h"
#include "platform/values/strings.h"
#include "platform/values/text.h"

namespace {

constexpr char kCodeSeparator = '|';

std::string_view ChosenItem(const Control& control) {
  return control.choice > 0 ? std::string_view(control.items[control.choice - 1]) : "";
}

bool YesComesFirst(const Control& control) {
  return control.items.empty() || !StartsWithNoCase(ItemLabel(control.items.front()), "N");
}

bool IsEmptyText(const Control& control, std::string_view text) {
  return ZqFxStrIsBlank(text) ||
         (!control.picture.mask.empty() && ZqFxMaskIsEmpty(text, control.picture.mask));
}

}  // namespace

std::string_view ItemCode(std::string_view item) {
  return item.substr(0, item.find(kCodeSeparator));
}

std::string_view ItemLabel(std::string_view item) {
  return item.substr(item.find(kCodeSeparator) + 1);
}

std::string ZqFxFieldGetText(const Control& control) {
  if (control.isChoice()) return std::string(ItemLabel(ChosenItem(control)));
  if (control.isPath()) return control.text;
  return AlignLeft(control.text, control.picture.width);
}

void ZqFxFieldSetText(Control& control, std::string_view text) {
  if (!control.isChoice()) {
    control.text = text;
    return;
  }
  int position = 1;
  for (size_t i = 0; i < control.items.size(); ++i) {
    const auto& item = control.items[i];
    if (ItemCode(item) == TrimRight(text) || ItemLabel(item) == TrimRight(text)) position = i + 1;
  }
  ZqFxFieldSetChoice(control, position);
}

bool ZqFxFieldIsEmpty(const Control& control) {
  return control.isChoice() ? control.choice == 0 : IsEmptyText(control, control.text);
}

bool ZqFxFieldIsNumeric(const Control& control) { return control.picture.numeric(); }

double ZqFxFieldGetNumber(const Control& control) {
  return ParseNumber(control.text).value_or(LeadingNumber(control.text));
}

void ZqFxFieldSetNumber(Control& control, double number) {
  control.text = ZqFxNumToText(number, control.picture.decimals);
}

void ZqFxFieldSetChoice(Control& control, int position) {
  const int count = control.items.size();
  control.choice = position >= 1 && position <= count ? position : std::min(count, 1);
}

void ZqFxFieldSetList(Control& control, std::vector<std::string> items) {
  control.items = std::move(items);
  ZqFxFieldSetChoice(control, control.choice);
}

bool FieldGetYesNo(const Control& control) {
  return control.choice == (YesComesFirst(control) ? 1 : 2);
}

void FieldSetYesNo(Control& control, bool yes) {
  control.choice = yes == YesComesFirst(control) ? 1 : 2;
}

void FieldSetPicture(Control& control, std::string_view format) {
  control.format = format;
  control.picture = ParsePicture(format);
}

std::string ShownText(const Control& control) {
  return ShownText(control, ZqFxFieldGetText(control));
}

std::string ShownText(const Control& control, std::string_view text) {
  if (IsEmptyText(control, text)) return {};
  if (control.kind == ControlKind::kPassword) return std::string(TrimRight(text).size(), '*');
  const bool rightAligned = control.picture.numeric();
  return ZqFxStrTrim(text, rightAligned ? Trim::kBoth : Trim::kRight);
}
