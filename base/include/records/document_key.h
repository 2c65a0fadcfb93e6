#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class DocClass : char {
  kOrder = 'O',
  kInvoice = 'I',  // also merchandise received and recurring invoices
  kReturn = 'R',
};

// What identifies a billing or purchasing document, at the start of its header and of its lines.
struct TagDocKey {
  constexpr bool operator==(const TagDocKey&) const = default;

  DocClass docClass{};
  Text<11> number;
  Stored<int32_t> sequence;  // 1, 2, 3 ... for the receipts of one order; otherwise 0
};
static_assert(sizeof(TagDocKey) == 16);
