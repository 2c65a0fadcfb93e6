// The files of a copied company: what is copied for each choice, and what is cleared in them.
#pragma once

#include <string>
#include <string_view>

#include "platform/recmgr/status.h"

enum class ZeroBalances { kAll = 1, kAccounts, kNone };

// The folder where a copy is made.
class CopiedFiles {
 public:
  explicit CopiedFiles(std::string_view folder) : folder_(folder) {}
  const std::string& folder() const { return folder_; }

  Outcome Copy(std::string_view source, std::string_view name);

 private:
  std::string folder_;
};

// The whole copy of the chosen kind into `folder`, made beside it and put in place once whole. A
// folder that holds a company, of this version or an earlier one, is refused. Every failure is
// shown, and leaves no file of the copy.
bool CompanyCopyInto(ZeroBalances choice, std::string_view source, std::string_view folder);

// Every failure is shown.
Outcome CompanyCopyZeroAll(std::string_view source, CopiedFiles& copy);
Outcome CompanyCopyAccountsOnly(std::string_view source, CopiedFiles& copy);
Outcome CompanyCopyAllFiles(std::string_view source, CopiedFiles& copy);
// The form formats, notes, layouts and exported texts of the folder; for `kAccounts` only the
// form formats.
Outcome CompanyCopyExtraFiles(ZeroBalances choice, std::string_view source, CopiedFiles& copy);
// The bytes that a copy of the folder's company files needs, with some to spare.
uint64_t CompanyCopySpaceNeeded(std::string_view source);
