// A document form's layout file, taken apart once for a whole run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/include/address_lines.h"
#include "base/include/merge_variables.h"

struct FormTemplateLine {
  std::string text;  // with blanks in place of the fields
  std::vector<MergeField> fields;
};
// Whether a row of the detail block prints nothing.
bool FormTemplateLineIsBlank(const FormTemplateLine& line);

// Which lines of an address the form prints.
struct FormAddressUse {
  bool cityLine() const { return lines[kAddressCityLine]; }

  AddressLineSet lines;
  bool country = false;
};
// Of the bill-to and of the ship-to address, each of which closes up among its own lines.
struct FormAddresses {
  FormAddressUse billTo;
  FormAddressUse shipTo;
};

// The detail area runs from the first to the last line that begins with a field of the document's
// line. Each document line fills one block of it, laid out like the area's first rows.
struct FormTemplate {
  using Part = std::span<const FormTemplateLine>;

  bool hasDetail() const { return detailEnd > detailStart; }
  // All of a form without detail area.
  Part top() const { return Part(lines).first(hasDetail() ? detailStart : lines.size()); }
  Part block() const { return Part(lines).subspan(detailStart, blockRows); }
  Part bottom() const { return Part(lines).subspan(detailEnd); }

  std::vector<FormTemplateLine> lines;
  size_t detailStart = 0;
  size_t detailEnd = 0;
  size_t blockRows = 0;
  FormTemplateLine textRow;  // the block's description and amount, for a line that has no more
  FormAddresses addresses;
};

// Failures are shown. So is the first faulty field, and the form then prints without such fields.
// A layout that prints nothing, not even once its faulty fields are left out, is refused.
// A block is never taller than the detail area.
std::optional<FormTemplate> FormTemplateOpen(std::string_view formatFile, int detailLinesPerItem);
