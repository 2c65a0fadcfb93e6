// Lays one document out over the pages of its form.
#pragma once

#include <span>

#include "menus/transactions/printing/form_line_printer.h"

// A printer with continuous paper can take a form's first lines apart from its rest.
enum class FormPass { kWhole, kFirstPart, kRest };

// Every page has the form's top and bottom; a document without lines gets only the top. False when
// the user or a failure stopped the printing.
[[nodiscard]] bool FormPrintPages(TagRepInfo& report, const FormTemplate& form, FormValues values,
                                  std::span<const TagDocLine> lines, FormPass pass);
