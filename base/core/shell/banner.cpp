#include <fmt/core.h>

#include <utility>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/company.h"
#include "base/include/settings.h"
#include "base/include/shell.h"
#include "platform/framework/application.h"
#include "platform/framework/main_window.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

void ShowPeriod(const Period& period) {
  ZqFxStatusSetText(StatusPane::kPeriod,
                    period.found() ? fmt::format("Period {:2}", period.number) : "Period");
  const std::string dates =
      ZqFxDateToText(period.firstDay) + " to " + ZqFxDateToText(period.lastDay);
  ZqFxStatusSetText(StatusPane::kPeriodDates, period.firstDay.none() ? "" : dates);
}

}  // namespace

void ShellShowCompanyBanner() {
  const auto company = SettingsRead<TagCompany>();
  if (!company) return;

  const TagAddress& address = company->address;
  ZqFxAppSettings().Set(DisplaySlot::kAddress1, address.address1);
  ZqFxAppSettings().Set(DisplaySlot::kAddress2, address.address2);
  ZqFxAppSettings().Set(DisplaySlot::kAddress3, address.cityLine);

  std::vector<std::string> lines;
  for (const auto& line : {address.name, address.address1, address.address2, address.cityLine}) {
    if (!line.blank()) lines.push_back(ZqFxStrTrim(line));
  }
  // Even a blank text is shown: the banner must never name the company that was open before.
  ZqFxBannerSetText(ZqFxJoinLines(lines));
}

void ShellShowPeriodStatus() {
  if (AppGetState().periodStatusHeld) return;

  SettingsFile general;
  const Outcome opened = general.Open();
  if (opened.status() == Status::kFileNotFound || !Succeeded(opened)) return;

  ZqFxSetCompanyName(TrimView(SettingsRead<TagCompany>(general)->address.name));
  ShowPeriod(PeriodLookupDate(AppGetState().programDate, *SettingsRead<TagPeriods>(general)));
}

void ShellRefreshDesktop() { ZqFxAppRepaintMainWindow(); }

ShellHoldPeriodStatus::ShellHoldPeriodStatus()
    : wasHeld_(std::exchange(AppGetState().periodStatusHeld, true)) {}

ShellHoldPeriodStatus::~ShellHoldPeriodStatus() { AppGetState().periodStatusHeld = wasHeld_; }

bool ShellPeriodStatusHeld() { return AppGetState().periodStatusHeld; }
