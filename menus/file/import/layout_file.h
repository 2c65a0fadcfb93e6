// A layout says which fields a line of a data file holds, and in which order. Its file, in the
// company's folder, is one line: the kind's file number and the field numbers, as "22:1,53,21.".
// Failures are shown.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/dictionary.h"
#include "menus/file/import/import_kinds.h"

inline constexpr std::string_view kLayoutExtension = ".IPT";

// Without the extension.
std::string LayoutDefaultName(const ImportKind& kind);
// Nothing for a blank name, or for one that could lead out of the company's folder.
std::optional<std::string> LayoutPath(std::string_view name);

// Stands for all the fields of the kind, and ends the list; only the editor takes it.
inline constexpr int kAllFields = -2;
std::optional<std::vector<int>> ImportLoadLayout(const ImportKind& kind, std::string_view path);
// The fields of its list, and "All".
bool LayoutOffersField(const ImportKind& kind, int field);
bool LayoutSave(const ImportKind& kind, std::string_view path, std::span<const int> fields);
bool LayoutCheckRequired(const ImportKind& kind, std::span<const int> fields);

// Refuses a field that the kind does not offer, as the editor does.
std::optional<std::vector<TagDictField>> ImportLoadDescriptions(const ImportKind& kind,
                                                                std::span<const int> fields);

// Lets the user compose the layout of that path.
void LayoutEditor(const ImportKind& kind, const std::string& path);
