// The kinds of master record that can be imported, and what differs between them.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "platform/values/message_id.h"

class ImportRules;

struct ImportKind {
  FileNo file;  // its number also heads a layout file
  std::string_view name;
  std::string_view layoutCode;
  std::string_view overrideLayout;
  LineListId requiredFields;
  LineListId reportTitle;
  std::vector<int> fields;  // of the column dictionary: those that a layout is offered
  std::unique_ptr<ImportRules> (*makeRules)();
};

// In the order of the import screen's list.
std::span<const ImportKind> ImportKinds();
