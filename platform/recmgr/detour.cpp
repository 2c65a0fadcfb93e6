#include "platform/recmgr/detour.h"

#include "platform/recmgr/engine/engine.h"

struct RecMgrDetour::State {
  FileHandle file;
  recmgr::Handle::Place place;
};

RecMgrDetour::RecMgrDetour(RawFile& file, KeyNumber key) {
  const recmgr::Handle* handle = recmgr::Engine::Instance().Find(file.handle());
  if (handle == nullptr) return;
  state_ = std::make_unique<State>(State{file.handle(), handle->place()});
  file.UseKey(key);
}

RecMgrDetour::~RecMgrDetour() {
  recmgr::Handle* handle = state_ ? recmgr::Engine::Instance().Find(state_->file) : nullptr;
  if (handle != nullptr) handle->ReturnTo(std::move(state_->place));
}
