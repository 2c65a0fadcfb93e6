#include "base/include/chronotab_link.h"

#include <string>

#include "platform/framework/process.h"

namespace {

constexpr std::string_view kLinkLibraryName = "libZQCTLINK.so";
constexpr std::string_view kDatabaseLibraryName = "libCTDBAP32.so";
constexpr int16_t kPostingRights[] = {60, 63};

struct Link {
  OptionalLibrary link;
  OptionalLibrary database;
  std::string dataFolder;
  std::string baseFolder;
};
Link loaded;

}  // namespace

bool LinkLoadLibraries(std::string_view dataFolder, std::string_view baseFolder) {
  LinkFreeLibraries();
  loaded.link = OptionalLibrary(kLinkLibraryName);
  if (!loaded.link.loaded()) return false;

  loaded.dataFolder = dataFolder;
  loaded.baseFolder = baseFolder;
  loaded.database = OptionalLibrary(kDatabaseLibraryName);
  return loaded.database.loaded();
}

void LinkFreeLibraries() {
  loaded.database = {};
  loaded.link = {};
}

bool LinkTestPostRights() {
  void* database = LinkQltSlipsGetCurrentDatabase();
  for (const int16_t right : kPostingRights) {
    if (LinkDB_CTTestSecurity(database, right, 1) == 0) return false;
  }
  return true;
}

int LinkDB_HeaderRecords() {
  constexpr LinkCall<int(const char*, const char*)> kHeaderRecords{"DB_HeaderRecords"};
  return kHeaderRecords(loaded.dataFolder.c_str(), loaded.baseFolder.c_str());
}

void (*LinkFindFunction(LinkLibrary library, const char* name))() {
  return (library == LinkLibrary::kLink ? loaded.link : loaded.database).Find<void()>(name);
}
