// SQLite's call that hands over each row read stands here in front of its own, as the calls that
// name files do in kill_points.cpp, so that the record manager meets the failure where a disk
// would give it.
#include "tests/support/unreadable_record.h"

#include <dlfcn.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

struct Refusal {
  std::string path;  // none while empty
  std::string text;
};
Refusal refusal;

std::string Canonical(const char* path) {
  std::error_code error;
  return std::filesystem::weakly_canonical(path, error).string();
}

bool HoldsText(sqlite3_stmt* statement) {
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) != SQLITE_BLOB) continue;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const std::string_view data(bytes,
                                static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    if (data.find(refusal.text) != std::string_view::npos) return true;
  }
  return false;
}

bool Refused(sqlite3_stmt* statement) {
  if (refusal.path.empty() || sqlite3_stmt_readonly(statement) == 0) return false;
  const char* file = sqlite3_db_filename(sqlite3_db_handle(statement), "main");
  return file != nullptr && Canonical(file) == refusal.path && HoldsText(statement);
}

using StepCall = int (*)(sqlite3_stmt*);

}  // namespace

UnreadableRecord::UnreadableRecord(FileNo file, std::string_view text) {
  refusal = {Canonical(FileGetPath(file).c_str()), std::string(text)};
}

UnreadableRecord::~UnreadableRecord() { refusal = {}; }

extern "C" int sqlite3_step(sqlite3_stmt* statement) {
  static const auto next = reinterpret_cast<StepCall>(dlsym(RTLD_NEXT, "sqlite3_step"));
  const int code = next(statement);
  return code == SQLITE_ROW && Refused(statement) ? SQLITE_IOERR_READ : code;
}
