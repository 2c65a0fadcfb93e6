#include "base/core/security/mark_list.h"

#include "base/include/data_file.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/records/user.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "messages/security.h"

namespace {

Hook ToggleMark(TagLookUp& lookup, MemoryRows<MarkRow>& rows) {
  if (lookup.empty) return Hook::kRefuse;
  rows.current().marked = !rows.current().marked;
  LookupSendMsg(lookup, Key::kDown);
  return Hook::kContinue;
}

Hook MarkAllOrNone(std::vector<MarkRow>& rows) {
  enum Answer { kMarkAll = 1, kClearAll };
  if (rows.empty()) return Hook::kRefuse;

  const int answer = MsgAsk(Msg::kAskMarkAll);
  if (answer != kMarkAll && answer != kClearAll) return Hook::kRefuse;
  for (MarkRow& row : rows) row.marked = answer == kMarkAll;
  return Hook::kContinue;
}

LookUpColumns ColumnsOf(const MarkListHeadings& headings) {
  return {
      ComputedColumn<MarkRow>(headings.code, "%-4s", [](const MarkRow& row) { return row.code; }),
      ComputedColumn<MarkRow>(headings.name, "%-40s", [](const MarkRow& row) { return row.name; }),
      ComputedColumn<MarkRow>("Granted", "%-7s",
                              [](const MarkRow& row) { return row.marked ? "Yes" : ""; })};
}

}  // namespace

bool MarkListEdit(std::vector<MarkRow>& rows, const MarkListHeadings& headings) {
  std::vector<MarkRow> edited = rows;
  MemoryRows<MarkRow> source(edited);
  TagLookUp lookup(source);
  lookup.title = ZqFxResString(headings.title);
  lookup.columns = ColumnsOf(headings);
  lookup.searchable = false;
  KeyBarSetup(lookup.keys, 0, Lines::kMarkListKeys);
  lookup.keys.Bind(Key::kF3, [&] { return ToggleMark(lookup, source); });
  lookup.keys.Bind(Key::kF7, [&] { return MarkAllOrNone(edited); });

  if (!LookupShow(lookup)) return false;
  rows = std::move(edited);
  return true;
}

bool LookupUserPermits(TagUserRecord& user) {
  DataFile<TagSecurityFunction> file(FileNo::kSecurityFunctions);
  if (!Succeeded(file.Open())) return false;

  std::vector<SecurityFunction> functions;
  std::vector<MarkRow> rows;
  auto walk = file.All();
  for (const TagSecurityFunction& record : walk) {
    const SecurityFunction function = functions.emplace_back(SecurityFunction{*record.id});
    rows.push_back({std::to_string(record.id), record.name.str(), UserHoldsRight(user, function)});
  }
  if (!Succeeded(walk.outcome())) return false;

  if (!MarkListEdit(rows, {Res::kUserPermitsTitle, "No.", "Function"})) return false;
  for (size_t i = 0; i < rows.size(); ++i) UserSetRight(user, functions[i], rows[i].marked);
  return true;
}
