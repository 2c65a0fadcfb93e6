// A document as its form shows it: copies of its header and lines, made ready for printing.
#pragma once

#include <optional>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"
#include "base/include/records/serial_number.h"
#include "menus/transactions/printing/form_template.h"

TagDocHdr FormPrepareHeader(TagDocHdr header, const TagFormOptions& options,
                            const FormAddresses& use);

class FormLineReader {
 public:
  explicit FormLineReader(DocKind kind) : kind_(kind), lines_(DocKindOf(kind).lines) {}

  // Failures are shown.
  bool Open();
  // The lines that print, each followed by its serial numbers as description lines.
  std::optional<std::vector<TagDocLine>> Read(const TagDocKey& document);

 private:
  void FormPrepareLine(TagDocLine& line);
  void AddSerialRows(int32_t linkId, std::vector<TagDocLine>& rows);

  DocKind kind_;
  DataFile<TagDocLine> lines_;
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagSerialDetail> serials_{FileNo::kSerialTranLines};
};
