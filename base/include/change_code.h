// Changing the code of a customer, vendor, product or service in every record that holds it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/include/catalogue.h"
#include "platform/recmgr/status.h"

// The screen for the record of that code in one of the four master files.
void SearchReplaceCode(FileNo master, std::string_view code);

// What the change is at: the file and a text of the record. Cheap enough to call per record.
using CodeChangeProgress = std::function<void(std::string_view file, std::string_view record)>;

struct CodeChange {
  FileNo master;  // customers, vendors, products or services
  std::string from;
  std::string to;
};

// The master record last, and all or nothing: after a failure, which is not shown, every record
// still holds the old code. The caller has checked the new code.
Outcome ChangeCodeEverywhere(const CodeChange& change, const CodeChangeProgress& progress = {});
