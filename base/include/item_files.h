// Products and services together, for a field that takes the code of either.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"

enum class ItemKind { kProduct, kService };
enum class ItemEditing { kBarred, kOffered };  // F8 and F9 in the list

struct ItemFiles {
  bool Open() { return FileOpenList(products, services) == Status::kOk; }

  // The product, or else the service in the shape of one. Shows nothing.
  Result<TagProduct> Peek(std::string_view code);
  // The same, when it is on file and keeps serial numbers. Otherwise the user has been told.
  std::optional<TagProduct> RequireSerialized(std::string_view code);

  // The code that the user picks from the list; without a kind, after being asked which list.
  std::optional<std::string> LookUp(std::string_view start, ItemEditing editing);
  std::optional<std::string> LookUp(ItemKind kind, std::string_view start, ItemEditing editing);

  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
};
