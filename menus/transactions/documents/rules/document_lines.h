// The lines of a document in their file, and their numbers. Lines are numbered in steps of five, so
// that there is room between them. Failures are shown.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "menus/transactions/documents/rules/entry_state.h"

// Above the first line.
inline constexpr int kNoLineAbove = -1;

std::optional<std::vector<TagDocLine>> DocLinesRead(DocBooks& books, const TagDocKey& key);
// The line of that key and number, as it is on file.
std::optional<TagDocLine> DocLineRead(DocBooks& books, const TagDocLine& line);
bool DocLineRewrite(DocBooks& books, const TagDocLine& line);
bool DocLineErase(DocBooks& books, const TagDocLine& line);

// Numbers the line and puts it below the line numbered `above`: halfway to the next one, which
// moves up with all that follow when no number is free.
bool DocLineInsert(DocBooks& books, TagDocLine& line, int above);
// Puts them directly below their parent, a full step apart.
bool DocLinesInsertBelow(DocBooks& books, const TagDocLine& parent, std::span<TagDocLine> lines);
// The description lines, printed or not, that directly follow it.
bool DocDeleteFollowingLines(DocBooks& books, const TagDocLine& line);
