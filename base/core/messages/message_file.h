#pragma once

#include <string>
#include <vector>

#include "base/include/catalogue.h"
#include "platform/recmgr/status.h"

// The text lines of one entry of a file of TagMessageLine records. Shows nothing.
Result<std::vector<std::string>> ReadMessageLines(FileNo file, int number);

// The error box for a failed commit, which also says what has become of the save.
void MsgCommitFailure(const struct CommitResult& result);
