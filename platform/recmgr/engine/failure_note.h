// What a status alone cannot tell: which record is damaged, or that the commit log, and not the
// file at hand, stood in the way. The code that meets such a failure notes it, and the FileError
// that the status then becomes takes the note up.
#pragma once

#include <string>

#include "platform/recmgr/recmgr.h"

namespace recmgr {

struct FailureNote {
  Status status = Status::kOk;
  std::string log;  // the commit log that could not be carried out
  Position record = Position::kNone;
};

void NoteFailure(FailureNote note);
// Gives the error the note's log and record if the note is of the same status, and forgets it.
void AddNoteTo(FileError& error);

}  // namespace recmgr
