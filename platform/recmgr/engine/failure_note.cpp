#include "platform/recmgr/engine/failure_note.h"

#include <utility>

namespace recmgr {
namespace {

// The engine serves one thread, and an error is made right after the call that failed.
FailureNote& LastNote() {
  static FailureNote note;
  return note;
}

}  // namespace

void NoteFailure(FailureNote note) { LastNote() = std::move(note); }

void AddNoteTo(FileError& error) {
  FailureNote& note = LastNote();
  if (note.status == Status::kOk || note.status != error.status) return;
  if (!note.log.empty()) error.path = note.log;
  error.record = static_cast<uint32_t>(note.record);
  note = {};
}

}  // namespace recmgr
