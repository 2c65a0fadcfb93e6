// What the ways of posting a general-ledger transaction share.
#pragma once

#include <span>
#include <vector>

#include "base/include/ledger_posting.h"

inline constexpr std::string_view kPostingProgress = "RSMsgPostingCOA";

// In the order of their numbers. The file keeps its place.
Result<std::vector<TagGLTranLine>> ReadGLLines(RecordFile<TagGLTranLine>& lines,
                                               const TagGLTranHdr& header);
GLTotals TotalsOf(std::span<const TagGLTranLine> lines);
bool MisusesDifferenceAccount(const TagGLTranLine& line);
// The journal and the entry, as the text of a failure.
std::string GLTranName(std::string_view journal, std::string_view entry);
