// Brings the import layouts of a ZA43 company over: they named their kind by the old file number
// and their fields by the old field numbers. Failures are shown, and leave that layout as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct OldLayout {
  int kind = 0;
  std::vector<int> fields;
};

inline constexpr size_t kLayoutMaxFields = 99;

// Every layout of the company's folder, each written first beside itself as ".I60".
void ConvertImportLayouts();
// The two halves of it. A layout converted and then stopped before its rename is left as ".I60"
// alone, and is put in place by the second half of any later run.
void LayoutConvertTexts(std::string_view folder);
void LayoutRenameConverted(std::string_view folder);
// "kind:field,field." - anything after the full stop is ignored.
OldLayout LayoutParseOld(std::string_view text);
// 0 for a kind that no layout can have now.
int LayoutMapKind(int oldKind);
// The layout's text in this version's numbers; a field 0 ends the list.
std::string LayoutWriteConverted(const OldLayout& layout);
