// The screens of products and services. The master screens serve their menu item (without a
// caller) and the F8 and F9 of their lookup list.
#pragma once

#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/edit_caller.h"

struct TagProduct;
struct TagService;

EditResult EditProduct(EditCaller<TagProduct>* caller);
// For the command: with cdno='<code>' it edits that one product.
void EditProductFromArgs(std::string_view arguments);
EditResult EditService(EditCaller<TagService>* caller);

// What every new product starts from.
void ProductDefaults();
// The description lines of a stored item of FileNo::kProducts or FileNo::kServices.
void EditItemDescr(std::string_view item, FileNo file);
// The component list of a stored product. It keeps that record's `hasComponents` in step.
void EditProdAssm(std::string_view product);
