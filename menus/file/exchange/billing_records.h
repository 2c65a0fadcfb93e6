// The records of the billing export file: one line each, its fields parted by the delimiter, the
// first of them the record's type.
#pragma once

#include <string>
#include <string_view>

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/terms.h"

struct ExportFormat {
  char delimiter = ',';
  char marker = '"';  // around texts; 0 for none
};

// The fields of one record, and the CR LF that ends it.
class ExportRecord {
 public:
  ExportRecord(const ExportFormat& format, char type);

  // A character of 0 is an empty field.
  void Character(char value);
  // Without its trailing blanks, and inside the markers even when it holds one.
  void Text(std::string_view value);
  void Whole(int64_t value);
  void DateOf(Date date);
  void Amount(double value, int decimals);

  std::string Finish() &&;

 private:
  void Next();

  ExportFormat format_;
  std::string line_;
};

// What a line refers to, for its list price and tracking. Missing items are all zeros.
struct ExportItems {
  TagProduct product;
  TagService service;
};

std::string ExportBuildFirst(const ExportFormat& format, int32_t reference, Date today);
// Whether a file begins as an export does, with the record that ExportBuildFirst makes.
bool ExportIsOwnFile(std::string_view head);
// `terms` is that of the document's terms code, all zeros when there is none.
std::string ExportBuildHeader(const ExportFormat& format, const TagDocHdr& header,
                              const TagTerms& terms, int32_t reference);
std::string ExportBuildLine(const ExportFormat& format, TagDocLine line, const ExportItems& items);
std::string ExportBuildSerial(const ExportFormat& format, const TagSerialDetail& detail);
