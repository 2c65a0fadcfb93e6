// A list in which the user marks what is granted. The marks live in memory, so that lists at two
// stations cannot mix theirs.
#pragma once

#include <string>
#include <vector>

#include "platform/values/message_id.h"

struct MarkRow {
  std::string code;
  std::string name;
  bool marked = false;
};

struct MarkListHeadings {
  ResourceId title;
  std::string code;
  std::string name;
};

// True when the user accepted the marks; otherwise `rows` stay as they were.
bool MarkListEdit(std::vector<MarkRow>& rows, const MarkListHeadings& headings);

struct TagUserRecord;
// The list of all security functions. True when the user's rights were set from it.
bool LookupUserPermits(TagUserRecord& user);
