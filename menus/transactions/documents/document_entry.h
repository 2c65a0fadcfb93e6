// The screen on which every kind of billing and purchasing document is entered and changed.
#pragma once

#include <string_view>

#include "base/include/doc_kind.h"

// Runs one document after another until the user leaves. With tranno='<number>' (and for a receipt
// mrno='<sequence>') it opens that document first. With cvno='<code>' it enters one new document
// for that customer or vendor.
void DocumentEntry(DocKind kind, std::string_view arguments);

// For the table of commands.
template <DocKind kind>
void DocumentEntry(std::string_view arguments) {
  DocumentEntry(kind, arguments);
}
