#include <memory>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/records/window_position.h"
#include "base/include/shell.h"
#include "platform/framework/files.h"
#include "platform/framework/window_position.h"
#include "platform/recmgr/record_file.h"

namespace {

FileSpec PositionFileSpec() {
  using Record = TagWindowPosition;
  const KeySpec key{.segments = {{offsetof(Record, stationId), sizeof(Record::stationId)},
                                 {offsetof(Record, window), sizeof(Record::window)},
                                 {offsetof(Record, variant), sizeof(Record::variant)}},
                    .duplicates = false,
                    .modifiable = false};
  return {.recordLength = sizeof(Record), .keys = {key}};
}

class WinPosStore : public CQltWinPosition {
 public:
  WinPosStore() { SetObject(this); }
  ~WinPosStore() override { SetObject(nullptr); }

  bool Open(const std::string& path) {
    if (!ZqFxFileAccess(path)) {
      if (const Status created = RecMgrCreate(path, PositionFileSpec()); created != Status::kOk) {
        MsgFileErrorPath(created, Operation::kCreate, path);
        return false;
      }
    }
    return Succeeded(file_.Open(path));
  }

  bool TransferRecord(Transfer transfer, const std::string& windowName, Place& place) override {
    if (!file_.isOpen()) return false;

    TagWindowPosition record;
    record.stationId.SetUnpadded(AppGetState().stationId);
    record.window.SetUnpadded(windowName);
    return transfer == Transfer::kLoad ? Load(record, place) : Succeeded(Save(record, place));
  }

 private:
  Result<TagWindowPosition> Find(const TagWindowPosition& key) {
    return file_.Find({key.stationId, key.window, key.variant});
  }

  bool Load(const TagWindowPosition& key, Place& place) {
    const auto stored = Find(key);
    if (stored.missing() || !Succeeded(stored)) return false;
    place = {stored->x, stored->y, stored->width, stored->height};
    return true;
  }

  Outcome Save(TagWindowPosition record, const Place& place) {
    record.x = place.x;
    record.y = place.y;
    record.width = place.width;
    record.height = place.height;
    const Outcome inserted = file_.Insert(record);
    if (inserted.status() != Status::kDuplicateKey) return inserted;
    if (const auto stored = Find(record); !stored) return stored.error();
    return file_.Update(record);
  }

  RecordFile<TagWindowPosition> file_;
};

std::unique_ptr<WinPosStore> store;

}  // namespace

bool WinPosStoreOpen(std::string_view fileName) {
  if (store) return false;
  store = std::make_unique<WinPosStore>();
  return store->Open(JoinPath(AppGetState().baseFolder, fileName));
}

bool WinPosStoreClose() {
  const bool existed = store != nullptr;
  store.reset();
  return existed;
}
