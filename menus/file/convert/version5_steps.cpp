#include "menus/file/convert/version5.h"

#include <string>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/document_totals.h"
#include "base/include/records/document.h"
#include "base/include/records/passwords.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "base/include/users.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/report_numbers.h"

namespace {

using enum FileNo;

constexpr double kSmallestQuantity = 0.001;
constexpr std::string_view kUserPrefix = "USER_";

TagUserRecord LevelUser(int slot, const PasswordField& password, RawFile& functions,
                        Status& status) {
  TagUserRecord user{};
  user.userId = std::string(kUserPrefix) + std::to_string(slot + 1);
  user.password = password;
  UserSetAllRights(user, false);
  TagSecurityFunction function{};
  Outcome read = functions.Get(Operation::kGetFirst, {}, BytesOf(function));
  for (; read; read = functions.Get(Operation::kGetNext, {}, BytesOf(function))) {
    UserSetRight(user, static_cast<SecurityFunction>(*function.index + 1),
                 function.levelHasRight[slot] != 0);
  }
  user.limitWarehouses = false;
  status = read.failed() ? ConvReported(read, kSecurityFunctions) : Status::kOk;
  return user;
}

}  // namespace

TagGraphReference ConvReportLineRef(const TagGraphReference& old) {
  TagGraphReference graph = old;
  graph.reportKind = ConvReportKind(old.reportKind);
  for (auto& entry : graph.entries) {
    if (entry.reportLine != 0)
      entry.reportLine = ConvReportLineMap(graph.reportKind, entry.reportLine);
  }
  return graph;
}

Status ConvertReportLineRefs(RecordFile<TagGraphReference>& current,
                             RecordFile<TagGraphReference>& old) {
  auto walk = old.All();
  for (const TagGraphReference& graph : walk) {
    StatusSetLine(1, graph.head.view());
    if (const Outcome inserted = current.Insert(ConvReportLineRef(graph)); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

Status ConvertLevelUsers() {
  if (const Status loaded = UserLoadPasswords(); loaded != Status::kOk) return loaded;
  {
    RawDataFile functions{kSecurityFunctions};
    DataFile<TagUserRecord> users{kUsers};
    if (const Status opened = FileOpenList(functions, users); opened != Status::kOk) return opened;
    for (int slot = 0; slot < kControllerPasswordSlot; ++slot) {
      const PasswordField& password = UserGetPasswordEntry(slot);
      if (!PasswordIsSet(password)) continue;
      Status status = Status::kOk;
      const TagUserRecord user = LevelUser(slot, password, functions, status);
      if (status != Status::kOk) return status;
      if (const Status inserted = ConvReported(users.Insert(user), kUsers);
          inserted != Status::kOk) {
        return inserted;
      }
    }
  }
  SettingsFile general;
  if (const Status opened = FileOpenList(general); opened != Status::kOk) return opened;
  auto system = general.Read<TagSystemPref>();
  if (!system) return ConvReported(system, kGeneral);
  system->userAccessRights = false;
  static_cast<void>(ConvReported(general.Update(*system), kGeneral));
  auto passwords = general.Read<TagPasswords>();
  if (!passwords) return ConvReported(passwords, kGeneral);
  passwords->scheme = AccessScheme::kUsers;
  return ConvReported(general.Update(*passwords), kGeneral);
}

Status ConvertOrderLines() {
  DataFile<TagDocHdr> headers{kPurchaseOrderHeaders};
  DataFile<TagDocLine> lines{kPurchaseOrderLines};
  if (const Status opened = FileOpenList(headers, lines); opened != Status::kOk) return opened;
  auto walk = headers.All();
  for (TagDocHdr& header : walk) {
    bool changed = false;
    auto orderLines = lines.Matching({header.key.docClass, header.key.number, header.key.sequence});
    for (TagDocLine& line : orderLines) {
      const bool partlyReceived =
          line.ordered > kSmallestQuantity && line.shipped != 0 && line.shipped < line.ordered;
      if (!partlyReceived) continue;
      const TagDocLine before = line;
      DocLineCompute(DocKind::kPurchaseOrder, line);
      DocTotalsReplaceLine(header, line, before);
      if (const Status updated = ConvReported(lines.Update(line), kPurchaseOrderLines);
          updated != Status::kOk) {
        break;
      }
      changed = true;
    }
    if (orderLines.failed())
      static_cast<void>(ConvReported(orderLines.outcome(), kPurchaseOrderLines));
    if (changed) {
      if (const Status updated = ConvReported(headers.Update(header), kPurchaseOrderHeaders);
          updated != Status::kOk) {
        return updated;
      }
    }
  }
  return walk.failed() ? ConvReported(walk.outcome(), kPurchaseOrderHeaders) : Status::kOk;
}
