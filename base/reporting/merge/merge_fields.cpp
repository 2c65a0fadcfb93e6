// Finding the fields of a template line, and fitting a value to its field.
#include <algorithm>
#include <utility>

#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "messages/document_forms.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string MergeParseFieldName(std::string_view field) {
  std::string name;
  for (const char character : field) {
    if (character >= '!' && character <= 'z' && character != '.') name += character;
  }
  return name;
}

// Puts the values in place of the text's "%d" and "%s", in turn.
std::string Filled(std::string text, std::initializer_list<std::string> values) {
  constexpr size_t kMarkLength = 2;
  size_t at = 0;
  for (const std::string& value : values) {
    at = text.find('%', at);
    if (at == kNowhere) break;
    text.replace(at, kMarkLength, value);
    at += value.size();
  }
  return text;
}

bool HasAnyTag(std::string_view line, std::span<const std::string_view> tags) {
  return std::ranges::any_of(tags, [&](auto tag) { return MergeFindTag(tag, line).has_value(); });
}
bool HasAnyTag(std::string_view line, std::initializer_list<std::string_view> tags) {
  return HasAnyTag(line, std::span(tags.begin(), tags.size()));
}

// The fields of each line of an address, in the order of TagAddress::line.
constexpr std::string_view kAddressLineTags[][3] = {{"{NAME", "{CV_NAME", "{S_NAME"},
                                                    {"{CONTACT", "{CV_CONT", "{S_CONTACT"},
                                                    {"{ADDR1", "{CV_ADDR1", "{S_ADDR1"},
                                                    {"{ADDR2", "{CV_ADDR2", "{S_ADDR2"},
                                                    {"{ADDR3", "{CV_ADDR3", "{S_ADDR3"}};
static_assert(std::size(kAddressLineTags) == TagAddress::kLineCount);

bool IsFigure(ValueType type) { return type >= ValueType::kInt16 && type <= ValueType::kQuantity; }
bool HasDecimals(ValueType type) { return IsFigure(type) && type >= ValueType::kFloat; }
// A figure, a date or a time cut short would read as another: it is kept whole.
bool IsWhole(ValueType type) {
  return IsFigure(type) || type == ValueType::kDate || type == ValueType::kLongDate ||
         type == ValueType::kTime;
}

// A text is cut to a field narrower than its variable; one that its variable lets grow, such as a
// salutation, stays whole and moves what follows it on its line (MergePlaceLine).
void FitToField(std::string& value, size_t fieldLength, const TagColumnVar& variable) {
  if (value.size() <= fieldLength) return;
  const ValueType type = variable.dataType;
  if (!IsWhole(type)) {
    if (std::cmp_less(fieldLength, *variable.displayWidth)) value.resize(fieldLength);
    return;
  }
  const std::string_view whole = TrimView(value);
  value = IsFigure(type) ? AlignRight(whole, fieldLength) : AlignLeft(whole, fieldLength);
}

// A word of the layout's own or a value, as it is placed on its line.
struct Placed {
  MergePiece piece;
  int from = 0;  // its first character, and past its last
  int to = 0;
  int fieldStart = 0;
  int fieldEnd = 0;
  bool figure = false;

  bool loose() const { return from < fieldStart || to > fieldEnd; }
};

void AddWords(std::string_view text, std::vector<Placed>& line) {
  const auto isGap = [](char character) { return character == ' ' || character == '\0'; };
  for (size_t start = 0; start < text.size();) {
    if (isGap(text[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < text.size() && !isGap(text[end])) ++end;
    const int from = static_cast<int>(start);
    const int to = static_cast<int>(end);
    line.push_back({.piece = {.text = std::string(text.substr(start, end - start))},
                    .from = from,
                    .to = to,
                    .fieldStart = from,
                    .fieldEnd = to});
    start = end;
  }
}

// A value keeps the place that its justification gives it in its field. One wider than its field
// (a figure, a date, a time, or a text that its variable lets grow) and aligned to the right grows
// to the left, so that its point stays in line; any other grows to the right.
void AddValue(const MergeValue& value, std::vector<Placed>& line) {
  const size_t first = value.text.find_first_not_of(' ');
  if (first == kNowhere) return;
  const size_t last = value.text.find_last_not_of(' ');
  const MergeField& field = value.field;
  const bool right = value.text.size() > field.length && MergeAlignsRight(field.variable);
  const size_t excess = right ? value.text.size() - field.length : 0;
  const int start = static_cast<int>(field.start - std::min(excess, field.start));
  line.push_back({.piece = {.text = value.text.substr(first, last + 1 - first), .field = &field},
                  .from = start + static_cast<int>(first),
                  .to = start + static_cast<int>(last) + 1,
                  .fieldStart = static_cast<int>(field.start),
                  .fieldEnd = static_cast<int>(field.end()),
                  .figure = IsFigure(field.variable.dataType)});
}

// Whether `next` must move right, past `before` and one blank. Two figures never meet; what has
// left its field, or been moved, keeps a blank from its neighbours.
bool RunsInto(const Placed& before, bool beforeMoved, const Placed& next) {
  if (next.from > before.to) return false;
  if (next.from < before.to) return true;
  return (before.figure && next.figure) || beforeMoved || before.loose() || next.loose();
}

std::string WithoutZeroFraction(const std::string& value, ValueType type) {
  const size_t last = value.find_last_not_of(" 0");
  if (last == kNowhere) return std::string(value.size(), ' ');
  if (value[last] != '.') return value;
  const std::string_view whole = std::string_view(value).substr(0, last);
  return HasDecimals(type) ? AlignRight(TrimView(whole), value.size())
                           : AlignLeft(whole, value.size());
}

}  // namespace

std::optional<MergeField> MergeFindNextField(const MergeVarTable& table, std::string_view line,
                                             size_t from) {
  const size_t start = line.find('{', from);
  if (start == kNowhere) return std::nullopt;
  const size_t close = line.find('}', start);

  MergeField field{start, (close == kNowhere ? line.size() : close + 1) - start};
  field.name = MergeParseFieldName(line.substr(start, field.length));
  if (close == kNowhere) {
    field.fault = MergeFault::kNotClosed;
  } else if (const TagColumnVar* variable = MergeVarFind(table, field.name)) {
    field.variable = *variable;
  } else {
    field.fault = MergeFault::kUnknownName;
  }
  return field;
}

void MergeFieldError(const MergeField& field, int lineNumber) {
  enum { kNotClosed, kLineAndColumn, kUnknownName, kLine, kTextCount };
  const std::vector<std::string> texts = ZqFxMsgLoadLines(Lines::kMergeFieldFaults);
  if (texts.size() < kTextCount) return;

  const std::string line = std::to_string(lineNumber);
  if (field.fault == MergeFault::kNotClosed) {
    MsgBoxLines({texts[kNotClosed],
                 Filled(texts[kLineAndColumn], {line, std::to_string(field.start + 1)})});
  } else {
    MsgBoxLines({Filled(texts[kUnknownName], {field.name}), Filled(texts[kLine], {line})});
  }
}

std::optional<size_t> MergeFindTag(std::string_view tag, std::string_view line, size_t from) {
  const size_t at = tag.starts_with('{') ? line.find(tag, from) : kNowhere;
  return at == kNowhere ? std::nullopt : std::optional(at);
}

void MergeBlankField(std::string& line, size_t start) {
  const size_t close = line.find('}', start);
  if (close != kNowhere) std::fill(&line[start], &line[close] + 1, ' ');
}

std::string MergeKeepFieldsOnly(std::string_view line) {
  std::string fields;
  bool inField = false;
  for (const char character : line) {
    inField |= character == '{';
    fields += inField ? character : ' ';
    inField &= character != '}';
  }
  return fields;
}

MergeTemplateSummary MergeScanTemplate(std::span<const std::string> lines) {
  MergeTemplateSummary summary;
  int lastNewPage = 0;
  for (const std::string& line : lines) {
    ++summary.lineCount;
    if (MergeFindTag("{NEW_PG}", line)) lastNewPage = summary.lineCount;
    for (size_t index = 0; index < std::size(kAddressLineTags); ++index) {
      if (HasAnyTag(line, kAddressLineTags[index])) summary.addressLines.set(index);
    }
    summary.usesCountry |= HasAnyTag(line, {"{CNTRY", "{CV_CNTRY", "{S_CNTRY"});
  }
  summary.endsWithNewPage = lastNewPage > 0 && lastNewPage + 1 == summary.lineCount;
  return summary;
}

bool MergeTemplatePrints(const MergeVarTable& table, std::span<const std::string> lines) {
  using enum MergeControl;
  const auto printsValue = [](const MergeField& field) {
    if (field.fault != MergeFault::kNone) return false;
    if (field.variable.group != MergeGroup::kControl) return true;
    const auto control = MergeFieldId<MergeControl>(field.variable);
    return control == kDate || control == kTime || control == kPageNumber;
  };
  return std::ranges::any_of(lines, [&](std::string line) {
    while (auto field = MergeFindNextField(table, line)) {
      if (printsValue(*field)) return true;
      const size_t length = std::min(field->length, line.size() - field->start);
      line.replace(field->start, length, length, ' ');
    }
    return !ZqFxStrIsBlank(line);
  });
}

std::string MergeJustify(std::string value, size_t fieldLength, const TagColumnVar& variable) {
  FitToField(value, fieldLength, variable);
  const std::string_view text = TrimView(value);
  switch (variable.justify) {
    case MergeAlignment::kLeft: return AlignLeft(text, value.size());
    case MergeAlignment::kRight: return AlignRight(text, value.size());
    case MergeAlignment::kCentre:
      return AlignLeft(AlignRight(text, (value.size() + text.size()) / 2), value.size());
    case MergeAlignment::kAsFormatted: break;
  }
  return value;
}

std::string MergeSuppressZeros(std::string value, const TagColumnVar& variable) {
  if (!IsFigure(variable.dataType)) return value;
  if (variable.zeroSuppress == MergeZeroRule::kDropFraction) {
    return WithoutZeroFraction(value, variable.dataType);
  }
  const bool isZero = value.find_first_of("123456789") == kNowhere;
  if (isZero && variable.zeroSuppress == MergeZeroRule::kBlankWhole) {
    value.assign(value.size(), ' ');
  }
  return value;
}

bool MergeAlignsRight(const TagColumnVar& variable) {
  return variable.justify == MergeAlignment::kRight ||
         (variable.justify == MergeAlignment::kAsFormatted && HasDecimals(variable.dataType));
}

// What has been moved or has grown past the end of the line comes back to the left, and what
// stands before it with it, each keeping the blank before the next that it had. A line that has
// not the room stays as it was.
void PullBackFromEnd(std::vector<Placed>& line, size_t width) {
  if (line.empty() || width == 0) return;
  std::vector<int> shifts(line.size(), 0);
  int limit = std::max(static_cast<int>(width), line.back().fieldEnd);
  for (size_t i = line.size(); i-- > 0;) {
    const Placed& piece = line[i];
    const int shift = std::max(0, piece.to - limit);
    if (shift == 0) break;
    if (piece.from - shift < 0) return;
    shifts[i] = shift;
    const bool apart = i > 0 && piece.from > line[i - 1].to;
    limit = piece.from - shift - (apart ? 1 : 0);
  }
  for (size_t i = 0; i < line.size(); ++i) {
    line[i].from -= shifts[i];
    line[i].to -= shifts[i];
  }
}

std::vector<MergePiece> MergePlaceLine(std::string_view text, std::span<const MergeValue> values,
                                       size_t width) {
  std::vector<Placed> line;
  AddWords(text, line);
  for (const MergeValue& value : values) AddValue(value, line);
  // In the order of the layout: a value that grew to the left still comes after what it reaches.
  std::ranges::stable_sort(line, {}, &Placed::fieldStart);

  bool moved = false;
  for (size_t i = 1; i < line.size(); ++i) {
    Placed& next = line[i];
    const bool movesOn = RunsInto(line[i - 1], moved, next);
    if (movesOn) {
      const int shift = line[i - 1].to + 1 - next.from;
      next.from += shift;
      next.to += shift;
    }
    moved = movesOn;
  }
  PullBackFromEnd(line, width);

  std::vector<MergePiece> pieces;
  for (Placed& placed : line) {
    placed.piece.column = static_cast<size_t>(placed.from);
    pieces.push_back(std::move(placed.piece));
  }
  return pieces;
}

std::string MergeLineText(std::string_view text, std::span<const MergeValue> values, size_t width) {
  std::string line;
  for (const MergePiece& piece : MergePlaceLine(text, values, width)) {
    line.resize(piece.column, ' ');
    line += piece.text;
  }
  return line;
}
