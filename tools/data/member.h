// Members of the stored records, by the names that the text files use.
#pragma once

#include <span>
#include <string_view>

#include "platform/recmgr/recmgr.h"
#include "tools/text/source.h"

enum class MemberType {
  kText,
  kLetter,  // a char, or an enumeration over char
  kYesNo,
  kInteger,  // 1, 2 or 4 bytes; also enumerations over integers
  kDate,
  kFloat,  // 4 or 8 bytes
  kOther,  // a nested struct, an array or reserved bytes
};

struct Member {
  int offset() const;

  std::string_view name;  // "TagCustVend.address.zip"
  MemberType type = MemberType::kOther;
  int size = 0;
  int recordSize = 0;
  const void* address = nullptr;  // within a blank record
  const void* recordAddress = nullptr;
};

// `word` is a full name, or ".member" of `record`, which the line's heading names.
const Member& FindMember(const SourceLine& line, std::string_view word,
                         std::string_view record = {});

// Sets the member from a cell. Dates are YYYYMMDD, yes/no is Y or N; an empty cell gives blanks
// to a text and leaves any other member as it is.
void StoreMember(const SourceLine& line, const Member& member, std::string_view cell, Bytes record);
// Stores every cell of the row whose column is named by a member of `recordName`.
void StoreMembers(const TableRow& row, std::string_view recordName, Bytes record);

// The text in the code page of the records. One that does not fit is a fault.
std::string StoredText(const SourceLine& line, std::string_view utf8, size_t longest);
