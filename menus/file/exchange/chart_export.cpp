#include <fmt/core.h>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "menus/file/exchange/journal_import.h"
#include "messages/common.h"
#include "messages/import.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kChartFileName = "GLCOAT.DAT";

std::string FixedLine(std::string_view text) {
  constexpr size_t kLength = 62;
  return AlignLeft(text, kLength) + "\r\n";
}

// The reader goes by the program's name and the two version numbers.
std::string HeaderLine(int accounts) {
  return FixedLine(fmt::format("{:<12}{:<8.8}{:>6}{:<20}10", kChartFileName,
                               FormatDate(ZqFxDateToday(), DateStyle::kMonthDayYear), accounts,
                               "Quillet Acctg. 6.0"));
}

std::string AccountLine(const TagAccount& account) {
  constexpr size_t kNumberWidth = 15;
  return FixedLine(AlignLeft(account.number, kNumberWidth) + account.name.str());
}

}  // namespace

Status ChronotabChartExport() {
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  if (const Outcome opened = accounts.Open(); !opened) return Reported(opened);

  std::string lines;
  int count = 0;
  auto walk = accounts.All();
  for (const TagAccount& account : walk) {
    if (account.kind != AccountKind::kDetail) continue;
    lines += AccountLine(account);
    ++count;
  }
  if (walk.failed()) return Reported(walk.outcome());

  const Outcome written =
      WriteWholeFile(JoinPath(FilesGetDataFolder(), kChartFileName), HeaderLine(count) + lines);
  if (written) {
    ZqFxMessageBox(ZqFxResString(Res::kChartExported), BoxIcon::kInformation);
  } else {
    MsgShow(Msg::kCannotCreateFile);
  }
  return written.status();
}
