#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// The records of files that every company has and no command reads. They are only created, copied
// and converted.
template <size_t Length>
struct TagCarriedRecord {
  Text<16> head;
  Reserved<Length - sizeof(head)> rest;
};

using TagQueryColumn = TagCarriedRecord<222>;
using TagQueryExpression = TagCarriedRecord<327>;
using TagQueryHeader = TagCarriedRecord<169>;
using TagReportWriterField = TagCarriedRecord<121>;
using TagReportWriterHeader = TagCarriedRecord<149>;
using TagReportWriterText = TagCarriedRecord<21>;  // the fixed part; the length varies
static_assert(sizeof(TagQueryColumn) == 222);

// A graph drawn from lines of a financial statement.
struct TagGraphReference {
  struct Entry {
    Stored<int16_t> reportLine;  // 0 for none
    Reserved<16> reserved;
  };

  Text<16> head;
  Reserved<24> reserved1;
  Stored<int16_t> reportKind;
  Reserved<16> reserved2;
  Entry entries[8];
  Reserved<2837> reserved3;
};
static_assert(sizeof(TagGraphReference) == 3039);
static_assert(offsetof(TagGraphReference, reportKind) == 40);
static_assert(offsetof(TagGraphReference, entries) == 58);
