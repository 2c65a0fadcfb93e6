// Master items: the patterns from which one product per warehouse is generated.
#pragma once

#include <optional>

#include "base/include/records/product.h"

// The product last written in its lines, made or taken over, which a document line may take.
std::optional<TagProduct> EditMasterItems();
