// Reading and changing the component lists of assemblies. Nothing here shows a failure.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/include/item_files.h"
#include "base/include/records/assembly.h"

using ComponentList = std::vector<TagAssemblyComponent>;

struct ComponentFiles : ItemFiles {
  bool Open() { return ItemFiles::Open() && FileOpenList(components, assemblies) == Status::kOk; }

  // Whether an assembly transaction is neither posted nor deleted; of any product, when that is
  // blank.
  Result<bool> HasPendingAssembly(std::string_view product = {});
  Result<ComponentList> ReadList(std::string_view product);
  // Replaces the list and sets the product's `hasComponents`, all or nothing.
  Outcome WriteList(std::string_view product, const ComponentList& list);
  Outcome SetHasComponents(std::string_view product, bool hasComponents);

  DataFile<TagAssemblyComponent> components{FileNo::kAssemblyComponents};
  DataFile<TagAsmTranHdr> assemblies{FileNo::kAssemblyTranHeaders};
};

struct ComponentAdjustment {
  enum class Action { kInsert = 1, kDelete, kReplace };

  // Changes one assembly's list in memory, and says whether it did. `mayOverwrite` is asked before
  // a component that is already listed gets the new quantity.
  bool ApplyTo(std::string_view assembly, ComponentList& list,
               const std::function<bool(std::string_view component)>& mayOverwrite) const;

  Action action = Action::kInsert;
  Text<15> component;
  Text<15> replacement;
  double quantity = 0;
};
