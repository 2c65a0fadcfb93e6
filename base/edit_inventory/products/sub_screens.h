// The windows that the product and service screens open over a stored item. Each reads the item
// afresh and writes it itself, so the caller reads it again afterwards.
#pragma once

#include <functional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"

// Whether a balance was set up. `preview` sees the product as each entry would leave it.
bool EditProdBal(DataFile<TagProduct>& products, std::string_view code,
                 const std::function<void(const TagProduct&)>& preview);
void EditAltProduct(DataFile<TagProduct>& products, std::string_view code);

void EditProdHist(DataFile<TagProduct>& products, std::string_view code);
void EditServHist(DataFile<TagService>& services, std::string_view code);
