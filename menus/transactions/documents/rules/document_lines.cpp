#include "menus/transactions/documents/rules/document_lines.h"

#include <limits>

#include "base/include/messages.h"
#include "messages/document_entry.h"
#include "platform/framework/progress.h"

namespace {

constexpr int kLineStep = 5;
constexpr int kHighestNumber = std::numeric_limits<int16_t>::max();

KeyValue LineKey(const TagDocKey& key, int number) {
  return {key.docClass, key.number, key.sequence, number};
}

// Missing at the end of the document.
Result<TagDocLine> LineBelow(DocBooks& books, const TagDocKey& key, int number) {
  auto line = books.lines.After(LineKey(key, number));
  if (line && line->key != key) return books.lines.ErrorOf(Status::kEndOfFile, Operation::kGetNext);
  return line;
}

bool SetNumber(TagDocLine& line, int number) {
  if (number > kHighestNumber) {
    MsgShow(Msg::kDocumentIsFull);
    return false;
  }
  line.line = static_cast<int16_t>(number);
  return true;
}

bool Locate(DocBooks& books, const TagDocLine& line) {
  return Succeeded(books.lines.Find(LineKey(line.key, line.line), Lock::kSingle));
}

// From the last line up, so that no two ever share a number.
bool DocLinesMakeRoom(DocBooks& books, const TagDocKey& key, int above, int steps) {
  auto lines = DocLinesRead(books, key);
  if (!lines) return false;
  ProgressWindow progress("RSMsgRepRenumber");
  for (auto line = lines->rbegin(); line != lines->rend() && line->line > above; ++line) {
    if (!Locate(books, *line) || !SetNumber(*line, line->line + steps * kLineStep) ||
        !Succeeded(books.lines.Update(*line))) {
      return false;
    }
    progress.Step();
  }
  return true;
}

std::optional<int> LineNumberForInsert(DocBooks& books, const TagDocKey& key, int above) {
  const auto below = LineBelow(books, key, above);
  if (below.missing()) return above == kNoLineAbove ? kLineStep : above + books.appendStep;
  if (!Succeeded(below)) return std::nullopt;

  const int halfway = below->line - (below->line - above) / 2;
  if (halfway > 0 && halfway < below->line) return halfway;
  if (!DocLinesMakeRoom(books, key, above, 1)) return std::nullopt;
  return below->line;
}

// A line of earlier books takes the kind that it is read as, and is saved with it.
TagDocLine AsEntered(TagDocLine line) {
  line.kind = DocLineKindOfStored(line.kind);
  return line;
}

}  // namespace

std::optional<std::vector<TagDocLine>> DocLinesRead(DocBooks& books, const TagDocKey& key) {
  std::vector<TagDocLine> lines;
  auto walk = books.lines.Matching(DocKeyValue(key));
  for (const TagDocLine& line : walk) lines.push_back(AsEntered(line));
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return lines;
}

std::optional<TagDocLine> DocLineRead(DocBooks& books, const TagDocLine& line) {
  const auto stored = books.lines.Find(LineKey(line.key, line.line));
  return Succeeded(stored) ? std::optional(AsEntered(*stored)) : std::nullopt;
}

bool DocLineRewrite(DocBooks& books, const TagDocLine& line) {
  return Locate(books, line) && Succeeded(books.lines.Update(line));
}

bool DocLineErase(DocBooks& books, const TagDocLine& line) {
  return Locate(books, line) && Succeeded(books.lines.Delete());
}

bool DocLineInsert(DocBooks& books, TagDocLine& line, int above) {
  const auto number = LineNumberForInsert(books, line.key, above);
  return number && SetNumber(line, *number) && Succeeded(books.lines.Insert(line));
}

bool DocLinesInsertBelow(DocBooks& books, const TagDocLine& parent, std::span<TagDocLine> lines) {
  if (lines.empty()) return true;
  if (!DocLinesMakeRoom(books, parent.key, parent.line, lines.size())) return false;
  int number = parent.line;
  for (TagDocLine& line : lines) {
    if (!SetNumber(line, number += kLineStep) || !Succeeded(books.lines.Insert(line))) return false;
  }
  return true;
}

bool DocDeleteFollowingLines(DocBooks& books, const TagDocLine& line) {
  for (;;) {
    const auto next = LineBelow(books, line.key, line.line);
    if (!next) return next.missing() || Succeeded(next);
    if (next->kind != DocLineKind::kDescription && next->kind != DocLineKind::kHiddenText) {
      return true;
    }
    if (!Succeeded(books.lines.Delete())) return false;
  }
}
