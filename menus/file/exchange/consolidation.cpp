#include "menus/file/exchange/consolidation.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/report.h"
#include "base/include/settings.h"
#include "messages/import.h"
#include "platform/framework/progress.h"
#include "platform/framework/text_file.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

struct Export {
  std::vector<std::string> lines;
  GLTotals totals;
};

// A text that holds a comma, or begins with a quote, goes in quotes with its own quotes doubled, so
// that the journal import reads it back as it was.
std::string CommaField(std::string_view text) {
  const std::string trimmed = ZqFxStrTrim(text);
  if (trimmed.find(',') == std::string::npos && !trimmed.starts_with('"')) return trimmed;
  std::string quoted = "\"";
  for (const char character : trimmed) {
    quoted += character;
    if (character == '"') quoted += '"';
  }
  return quoted + '"';
}

std::string HeaderLine(const Consolidation& consolidation) {
  const std::string reference = CommaField(consolidation.reference);
  return fmt::format("{},{},{:8}", TrimView(consolidation.journal),
                     reference.empty() ? " " : reference, consolidation.date.number());
}

double ValueOf(const TagAccount& account, const Consolidation& consolidation,
               const TagPeriods& periods) {
  if (!consolidation.periods) return account.currentBalance;
  const int last = std::min(consolidation.periods->to, 2 * PeriodsPerYear(periods));
  double sum = 0;
  for (int number = consolidation.periods->from; number <= last; ++number) {
    sum += account.periodAmounts[PeriodIndexOfNumber(number, periods).index];
  }
  return sum;
}

void AddAccount(Export& result, const TagAccount& account, double value,
                const Consolidation& consolidation) {
  const bool all = consolidation.accounts == Consolidation::Accounts::kAll;
  const std::string_view number = all ? account.number : account.consolidationAccount;
  if (account.kind != AccountKind::kDetail || number.empty() || ZqFxNumIsZero(value)) return;

  const double amount = ZqFxNumRound(value * consolidation.percentage / 100);
  const Side side = AcctNormalSide(account.group);
  result.lines.push_back(fmt::format("\"{}\",{},{},{}", number, CommaField(account.name),
                                     static_cast<char>(side), ZqFxNumToText(amount)));
  result.totals.Add(side, amount);
}

// Nothing, and the user knows why, when there is no line to export.
std::optional<Export> Gather(AccountFile& accounts, const Consolidation& consolidation) {
  const auto periods = consolidation.periods ? SettingsRead<TagPeriods>() : Result(TagPeriods());
  if (!periods) return std::nullopt;

  ProgressWindow progress("RSMsgExportFiles");
  Export result;
  auto walk = accounts.All();
  for (const TagAccount& account : walk) {
    AddAccount(result, account, ValueOf(account, consolidation, *periods), consolidation);
    progress.Step();
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  if (result.lines.empty()) {
    MsgShow(Msg::kNoAccountsToExport);
    return std::nullopt;
  }
  result.lines.insert(result.lines.begin(), HeaderLine(consolidation));
  return result;
}

void ListUnbalanced(Export result) {
  constexpr TagRepColumn kColumns[] = {{.column = 1, .format = "%-132.132s"}};
  result.lines.push_back(fmt::format("Total Dr:  {}       Total Cr:  {},",
                                     ZqFxNumToText(result.totals.debits),
                                     ZqFxNumToText(result.totals.credits)));
  TagRepInfo report({.wide = true});
  if (!ReportOpen(report, "Console Error")) return;
  for (const std::string& line : result.lines) {
    if (report.pageFull()) ReportNewPage(report);
    ReportWriteColumns(report, kColumns, {line});
  }
}

}  // namespace

ConsolidationEnd ConsolidationWrite(AccountFile& accounts, const Consolidation& consolidation) {
  constexpr Question kNotice{.buttons = "Continue"};
  const auto result = Gather(accounts, consolidation);
  if (!result) return ConsolidationEnd::kTryAgain;
  if (!result->totals.balanced()) {
    MsgAsk(Msg::kExportOutOfBalance, kNotice);
    ListUnbalanced(*result);
    return ConsolidationEnd::kDone;
  }

  auto file = ZqFxTextFileCreate(consolidation.path);
  if (!file) {
    MsgShow(Msg::kCannotCreateExportFile);
    return ConsolidationEnd::kTryAgain;
  }
  for (const std::string& line : result->lines) file->WriteLine(line);
  if (!file->Close()) {
    MsgShow(Msg::kCannotWriteConsolidationFile);
    return ConsolidationEnd::kTryAgain;
  }
  MsgAsk(Msg::kExportFinished, kNotice);
  return ConsolidationEnd::kDone;
}
