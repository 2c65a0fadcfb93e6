// A service in the shape of a product, so that a document line treats both alike.
#pragma once

struct TagProduct;
struct TagService;

TagProduct ProdFromServiceRecord(const TagService& service);
// Keeps what a product has no place for.
void ProdToServiceRecord(const TagProduct& product, TagService& service);
