// What differs between the journals that share the selection screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/commands.h"
#include "base/include/records/trans_info.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/message_id.h"

// Where the walks find their way in one layout of header record.
struct JournalHeaderShape {
  KeyNumber numberKey;
  KeyNumber periodKey;
  size_t periodStampOffset;
  size_t postedOffset;
  int numberColumn;
  int dateColumn;
  size_t numberDigits;
  // Lets the user choose a header of the file, and gives its bytes: none when there is no choice.
  std::vector<std::byte> (*lookUp)(FileNo file, std::string_view start);
};

struct JournalKind {
  CommandId command;
  ResourceId title;
  std::string_view layout;
  FileNo headers;
  const JournalHeaderShape& shape;
  // Billing and purchasing only: the form whose options say how its documents are numbered.
  std::optional<TransKind> form;

  bool ofDocuments() const { return form.has_value(); }
};

// Any other command has the cash journal's.
const JournalKind& JournalKindOf(CommandId command);
