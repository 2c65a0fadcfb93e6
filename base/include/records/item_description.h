#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class ItemDescrKind : char { kDescription = 'D', kHidden = 'H', kPopUp = 'P' };

// One line of the text that goes with a product or service onto documents.
struct TagItemDescr {
  static constexpr int kMaxLines = 10;

  Text<15> item;
  uint8_t sequence = 0;  // from 0, without gaps
  ItemDescrKind kind{};
  Text<6> messageCode;  // blank for a typed line
  Text<41> text;
};
static_assert(sizeof(TagItemDescr) == 64);
static_assert(offsetof(TagItemDescr, text) == 23);
