#pragma once

#include <optional>
#include <string>
#include <string_view>

// Both give nothing when the user cancels.
std::optional<std::string> ZqFxFolderDialog(std::string_view prompt, std::string_view start);

enum class FileUse { kOpen, kSave };
// `filter` is of the form "Text files (*.txt *.csv);;All files (*)".
std::optional<std::string> ZqFxFileDialog(std::string_view prompt, std::string_view start,
                                          std::string_view filter, FileUse use);
