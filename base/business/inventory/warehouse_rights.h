#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/core/security/mark_list.h"
#include "base/include/data_file.h"
#include "base/include/records/user.h"

// The warehouses that one user may work in, edited as marks on the list of all warehouses. Nothing
// is stored before SaveMarks. A failure is shown, unless it is handed back as an Outcome.
class CWhseUserRights {
 public:
  bool OpenRights();
  // Drops the marks of the user before.
  void SetUser(std::string_view userId);

  // True when the user accepted the list. It opens with the marks accepted last, if any.
  bool PickWarehouses();
  // Makes the rights equal the accepted marks, all or nothing. Without any it does nothing.
  Outcome SaveMarks();
  Outcome DeleteUserRights();

 private:
  std::optional<std::vector<MarkRow>> LoadMarks();

  DataFile<TagWarehouseRight> rights_{FileNo::kWarehouseRights};
  Text<15> userId_;
  std::optional<std::vector<MarkRow>> accepted_;
};
