#include "menus/transactions/documents/rules/inventory_guards.h"

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/assembly.h"
#include "base/include/records/physical_count.h"
#include "messages/documents.h"

bool InvGuardPhysicalCounts() {
  DataFile<TagPhysicalCount> counts{FileNo::kPhysicalCounts};
  if (!Succeeded(counts.Open())) return true;
  const auto first = counts.First();
  if (first.missing()) return false;
  if (Succeeded(first)) MsgShow(Msg::kPhysicalCountPending);
  return true;
}

bool InvGuardOpenAssemblies() {
  DataFile<TagAsmTranHdr> assemblies{FileNo::kAssemblyTranHeaders};
  if (!Succeeded(assemblies.Open())) return true;
  auto walk = assemblies.All();
  for (const TagAsmTranHdr& assembly : walk) {
    if (assembly.posted || assembly.reference == "DELETED") continue;
    MsgShow(Msg::kAssemblyPending);
    return true;
  }
  return !Succeeded(walk.outcome());
}
