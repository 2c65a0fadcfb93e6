// The names that the layouts under screens/ give their windows and fields.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/text/source.h"

enum class LayoutSection { kHeader, kDetail, kFooter };

struct LayoutFieldName {
  std::string name;  // without the 'k'
  int index = -1;    // in the array of that name; -1 when the field stands alone
  int number = 0;
  LayoutSection section = LayoutSection::kHeader;
  SourceLine line;  // where the field is written, in its own layout when it is included
};

struct LayoutNames {
  std::string name;                     // the file's, as it is written
  std::vector<LayoutFieldName> fields;  // in the order of the text, included ones in their place
};

// A field is named by its `id`, else by the words of its label, else by those of its `name`. An
// `id Name[2]` makes it the third of an array, whose indexes run from 0 without a gap; `id Name[]`
// the next of the array, after those before it in the text and in the layouts it includes. Throws a
// SourceError, with every fault of every layout, for a field without a name, two fields of one
// name, an array with a gap, and an include of a layout that does not exist.
std::vector<LayoutNames> ReadLayoutNames(const std::string& folder);

// The words of a label joined into a constant's name: "Sender's account:" gives SendersAccount.
std::string NameOfLabel(const std::string& label);
