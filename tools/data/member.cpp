#include "tools/data/member.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "platform/values/code_page.h"
#include "tools/data/member_row.h"

namespace {

// Records are little-endian, so the first bytes of a wider integer are the narrower one.
template <class T>
void Put(Bytes target, T value) {
  std::memcpy(target.data(), &value, std::min(target.size(), sizeof value));
}

void StoreText(const SourceLine& line, std::string_view cell, Bytes target) {
  std::string text = StoredText(line, cell, target.size() - 1);
  text.resize(target.size() - 1, ' ');
  std::memcpy(target.data(), text.c_str(), target.size());
}

int IntegerOfSize(const SourceLine& line, std::string_view cell, size_t size) {
  if (size == sizeof(int8_t)) return line.Integer(cell, INT8_MIN, UINT8_MAX);
  if (size == sizeof(int16_t)) return line.Integer(cell, INT16_MIN, UINT16_MAX);
  return line.Integer(cell);
}

}  // namespace

int Member::offset() const {
  return static_cast<int>(static_cast<const char*>(address) -
                          static_cast<const char*>(recordAddress));
}

const Member& FindMember(const SourceLine& line, std::string_view word, std::string_view record) {
  const std::string name = std::string(word.starts_with('.') ? record : "").append(word);
  const auto members = NamedMembers();
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found == members.end()) line.Fail(fmt::format("'{}' names no member of a record", word));
  return *found;
}

void StoreMember(const SourceLine& line, const Member& member, std::string_view cell,
                 Bytes record) {
  if (std::ssize(record) != member.recordSize) {
    line.Fail(fmt::format("{} belongs to another record", member.name));
  }
  if (cell.empty() && member.type != MemberType::kText) return;
  const Bytes target = record.subspan(member.offset(), member.size);
  switch (member.type) {
    case MemberType::kText: return StoreText(line, cell, target);
    case MemberType::kYesNo:
      if (cell != "Y" && cell != "N") line.Fail(fmt::format("{} is Y or N", member.name));
      return Put(target, cell.front());
    case MemberType::kLetter: return Put(target, StoredText(line, cell, 1).front());
    case MemberType::kInteger:
    case MemberType::kDate: return Put(target, IntegerOfSize(line, cell, target.size()));
    case MemberType::kFloat:
      if (target.size() == sizeof(float)) return Put(target, static_cast<float>(line.Number(cell)));
      return Put(target, line.Number(cell));
    case MemberType::kOther: line.Fail(fmt::format("{} holds no single value", member.name));
  }
}

void StoreMembers(const TableRow& row, std::string_view recordName, Bytes record) {
  const std::string prefix = std::string(recordName) + ".";
  for (const std::string& column : row.columns) {
    if (!column.starts_with('.') && !column.starts_with(prefix)) continue;
    StoreMember(row, FindMember(row, column, recordName), row[column], record);
  }
}

std::string StoredText(const SourceLine& line, std::string_view utf8, size_t longest) {
  const auto text = FromUtf8(utf8);
  if (!text) line.Fail(fmt::format("'{}' has a character outside Windows-1252", utf8));
  if (text->size() > longest) line.Fail(fmt::format("'{}' is longer than {}", utf8, longest));
  return *text;
}
