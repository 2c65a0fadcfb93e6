#include "base/business/inventory/warehouse_rights.h"

#include "base/include/messages.h"
#include "base/include/records/warehouse.h"
#include "messages/security.h"

bool CWhseUserRights::OpenRights() { return rights_.isOpen() || Succeeded(rights_.Open()); }

void CWhseUserRights::SetUser(std::string_view userId) {
  userId_ = userId;
  accepted_.reset();
}

bool CWhseUserRights::PickWarehouses() {
  auto marks = accepted_ ? accepted_ : LoadMarks();
  if (!marks || !MarkListEdit(*marks, {Res::kWarehouseRightsTitle, "Code", "Warehouse"})) {
    return false;
  }
  accepted_ = std::move(marks);
  return true;
}

Outcome CWhseUserRights::SaveMarks() {
  if (!accepted_) return {};

  RecMgrTransaction transaction;
  if (Outcome deleted = DeleteUserRights(); !deleted) return deleted;
  for (const MarkRow& row : *accepted_) {
    if (!row.marked) continue;
    if (Outcome added = rights_.Insert({userId_, Text<4>(row.code)}); !added) return added;
  }
  transaction.Commit();
  return {};
}

Outcome CWhseUserRights::DeleteUserRights() {
  auto walk = rights_.Matching(userId_);
  for ([[maybe_unused]] const TagWarehouseRight& right : walk) {
    if (Outcome deleted = rights_.Delete(); !deleted) return deleted;
  }
  return walk.outcome();
}

std::optional<std::vector<MarkRow>> CWhseUserRights::LoadMarks() {
  DataFile<TagWarehouse> warehouses(FileNo::kWarehouses);
  if (!Succeeded(warehouses.Open())) return std::nullopt;

  std::vector<MarkRow> marks;
  auto walk = warehouses.All();
  for (const TagWarehouse& warehouse : walk) {
    const auto right = rights_.Find({userId_, warehouse.code});
    if (!right.missing() && !Succeeded(right)) return std::nullopt;
    marks.push_back({warehouse.code.str(), warehouse.address.name.str(), !right.missing()});
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return marks;
}
