#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The values of one master record's user-defined fields.
struct TagUDFData {
  Text<41> texts[6];
  Stored<double> amounts[4];
  Stored<Date> dates[2];
};
static_assert(sizeof(TagUDFData) == 286);
static_assert(offsetof(TagUDFData, amounts) == 246);

template <size_t CodeSize>
struct TagUDFRecord {
  Text<CodeSize> code;
  TagUDFData data;
};

using TagUDFCustVend = TagUDFRecord<11>;
using TagUDFItem = TagUDFRecord<15>;  // products and services
static_assert(sizeof(TagUDFCustVend) == 297);
static_assert(sizeof(TagUDFItem) == 301);
