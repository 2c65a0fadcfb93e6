#pragma once

#include "platform/values/text.h"

struct StatementMessage {
  Text<41> lines[2];
};

// The messages on customer statements, by how long the oldest amount is overdue.
struct TagStatements {
  static constexpr std::string_view kKey = "0Statements";

  Text<16> key{kKey};
  StatementMessage chosen;  // for the statement being printed; set only in a working copy
  StatementMessage current;
  StatementMessage due1To30;
  StatementMessage due31To60;
  StatementMessage dueOver60;
};
static_assert(sizeof(TagStatements) == 426);
static_assert(offsetof(TagStatements, current) == 98);
