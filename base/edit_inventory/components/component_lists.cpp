#include "base/edit_inventory/components/component_lists.h"

#include <algorithm>

#include "base/include/delete_matching.h"
#include "keys/inventory.h"

Result<bool> ComponentFiles::HasPendingAssembly(std::string_view product) {
  assemblies.UseKey(AsmTranHdrKey::kProduct);
  auto walk = product.empty() ? assemblies.All() : assemblies.Matching(product);
  for (const TagAsmTranHdr& header : walk) {
    if (!header.posted && !header.deleted) return true;
  }
  if (walk.failed()) return walk.error();
  return false;
}

Result<ComponentList> ComponentFiles::ReadList(std::string_view product) {
  ComponentList list;
  auto walk = components.Matching(product);
  for (const TagAssemblyComponent& line : walk) list.push_back(line);
  if (walk.failed()) return walk.error();
  return list;
}

Outcome ComponentFiles::WriteList(std::string_view product, const ComponentList& list) {
  RecMgrTransaction transaction;
  Outcome written = DeleteMatching(components, product);
  for (const TagAssemblyComponent& line : list) {
    if (written) written = components.Insert(line);
  }
  if (written) written = SetHasComponents(product, !list.empty());
  if (written) transaction.Commit();
  return written;
}

Outcome ComponentFiles::SetHasComponents(std::string_view product, bool hasComponents) {
  auto stored = products.Find(product);
  if (!stored || static_cast<bool>(stored->hasComponents) == hasComponents) return stored;
  stored->hasComponents = hasComponents;
  // Billing goes by this flag alone, and without its list a product is no kit any more.
  if (!hasComponents) stored->assembledKit = false;
  return products.Update(*stored);
}

bool ComponentAdjustment::ApplyTo(
    std::string_view assembly, ComponentList& list,
    const std::function<bool(std::string_view component)>& mayOverwrite) const {
  const auto lineOf = [&list](const Text<15>& code) {
    return std::ranges::find_if(list, [&](const auto& line) { return line.component == code; });
  };
  const auto old = lineOf(component);
  if (action != Action::kInsert && old == list.end()) return false;
  if (action == Action::kDelete) {
    list.erase(old);
    return true;
  }

  const Text<15>& wanted = action == Action::kInsert ? component : replacement;
  if (wanted == assembly) return false;
  if (const auto listed = lineOf(wanted); listed != list.end()) {
    if (!mayOverwrite(wanted)) return false;
    listed->quantity = quantity;
    if (listed != old) list.erase(old);
  } else if (action == Action::kReplace) {
    old->component = wanted;
    old->quantity = quantity;
  } else {
    const auto line = static_cast<int16_t>(list.empty() ? 1 : *list.back().line + 1);
    list.push_back({Text<15>(assembly), line, wanted, quantity});
  }
  return true;
}
