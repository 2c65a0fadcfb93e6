#include "base/include/program_date.h"

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "layouts/RSEDITDATE.h"
#include "messages/common.h"
#include "platform/framework/application.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSEDITDATE;

Hook AcceptProgramDate(Date date) {
  if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);

  AppGetState().programDate = date;
  ZqFxDateSetCurrent(date);
  ZqFxAppSettings().Set(DisplaySlot::kDate, ZqFxDateToTextLong(date));
  ShellShowPeriodStatus();
  return Hook::kEndForm;
}

// Whatever its year.
bool IsCalendarDay(Date date) {
  return date.day() >= 1 && date.day() <= ZqFxMonthDays(date.year(), date.month());
}

}  // namespace

bool EditProgramDate() {
  if (!UserHasAccessRight(SecurityFunction::kProgramDate)) return false;

  Window window(kLayoutName);
  Form form(window);
  KeyBarSetup(form.keys());
  for (const Key key : {Key::kF1, Key::kF2, Key::kF4}) form.keys().Remove(key);
  form.keys().Bind(Key::kF10, [&] { return AcceptProgramDate(form.DateOf(kDate)); });
  form.SetDate(kDate, ZqFxDateCurrent());
  return !ZqFxEventIsCancel(ZqFxFormRun(form));
}

bool DateCheckText(std::string_view text, EmptyDate empty) {
  const Date date = ZqFxDateFromText(text);
  if (ZqFxDateIsValid(date) || (date.none() && empty == EmptyDate::kAllowed)) return true;
  MsgShow(IsCalendarDay(date) ? Msg::kDateOutOfRange : Msg::kDateIsInvalid);
  return false;
}

Hook DateFieldExit(Form& form) {
  const std::string text = form.cursorFields().Text(form.cursorField());
  return DateCheckText(text, EmptyDate::kAllowed) ? Hook::kContinue : Hook::kRefuse;
}
