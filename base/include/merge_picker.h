// Lets the user choose a merge variable for a template, and adjust how it prints.
#pragma once

#include <optional>
#include <string>

#include "base/include/records/merge_variable.h"
#include "platform/recmgr/record_file.h"

// What the template is for, and so which groups of variables are offered.
enum class MergeContext {
  kNone,
  kProductLabels,
  kShippingLabels,
  kStatements,
  kDocuments,
  kLetters,
  kAssemblies,
};

// Asks which group of the context's variables to offer, starting from the group chosen last.
class MergeVarPicker {
 public:
  explicit MergeVarPicker(MergeContext context) : context_(context) {}
  // The field to insert, such as "{CO_NAME......}"; nothing for Esc, or without a context.
  std::optional<std::string> Pick();

 private:
  MergeContext context_;
  int lastAnswer_ = 1;
};
// Changes made in the list are stored at once, whatever is chosen.
std::optional<TagColumnVar> MergeVarList(MergeGroup group);
// Every variable of an open file, in the order of its key; the file is left on the one chosen.
std::optional<TagColumnVar> MergeVarListAll(RecordFile<TagColumnVar>& file);
