// The screens of products and services. The master screens serve their menu item (without a
// caller) and the F8 and F9 of their lookup list.
#pragma once

#include <string_view>

#include "base/include/data_file.h"
#include "base/include/edit_caller.h"

struct TagAssemblyComponent;
struct TagProduct;
struct TagService;

EditResult EditProduct();
EditResult EditProduct(EditCaller<TagProduct>& caller);
// For the command: with cdno='<code>' it edits that one product.
void EditProductFromArgs(std::string_view arguments);
// Whether nothing keeps the product from being deleted. If something does, the user has been told.
bool ProdMayBeDeleted(const TagProduct& product, DataFile<TagAssemblyComponent>& components);
EditResult EditService();
EditResult EditService(EditCaller<TagService>& caller);

// What every new product starts from.
void ProductDefaults();
// The description lines of a stored item of FileNo::kProducts or FileNo::kServices.
void EditItemDescr(std::string_view item, FileNo file);
// The component list of a stored product. It keeps that record's `hasComponents` in step.
void EditProdAssm(std::string_view product);
// Shift+F7 of the product screen prints a bill of materials by the printer that the transactions
// library sets here; until then the key is not offered.
using BomPrinter = void (*)(std::string_view product);
void ProdSetBomPrinter(BomPrinter printer);
// Inserts, deletes or replaces one component in the lists of a range of products.
void EditAssmAdj();
