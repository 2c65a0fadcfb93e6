#include <algorithm>

#include "base/include/messages.h"
#include "base/include/user_fields.h"
#include "platform/framework/fields.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

FileNo SideFileOf(FileNo master) {
  switch (master) {
    case FileNo::kCustomers: return FileNo::kCustomerUserFields;
    case FileNo::kVendors: return FileNo::kVendorUserFields;
    case FileNo::kProducts: return FileNo::kProductUserFields;
    case FileNo::kServices: return FileNo::kServiceUserFields;
    default: return FileNo{};
  }
}

bool AreSame(const TagUDFData& left, const TagUDFData& right) {
  return std::ranges::equal(left.texts, right.texts) &&
         std::ranges::equal(left.amounts, right.amounts,
                            [](double a, double b) { return ZqFxNumEqual(a, b); }) &&
         std::ranges::equal(left.dates, right.dates, [](Date a, Date b) { return a == b; });
}

}  // namespace

CZqUDFDBase::CZqUDFDBase(FileNo master, size_t codeSize)
    : file_(SideFileOf(master)), codeSize_(codeSize) {}

bool CZqUDFDBase::Open() { return file_.isOpen() || Succeeded(file_.Open()); }

bool CZqUDFDBase::Find(std::string_view code) {
  const auto read = TableRead(code);
  if (read.failed()) MsgFileError(read.error());
  foundKey_ = KeyOf(code);
  found_ = saved_ = *read;
  if (read) values_ = *read;
  return static_cast<bool>(read);
}

void CZqUDFDBase::Load(std::string_view code) {
  if (!Find(code)) InitStruct();
}

Outcome CZqUDFDBase::Save(std::string_view code) {
  const auto onFile = TableRead(code);
  if (onFile.failed()) return onFile;
  // The last save may have been undone with its transaction, so either state is this station's.
  if (KeyOf(code) == foundKey_ && !AreSame(*onFile, found_) && !AreSame(*onFile, saved_)) {
    return file_.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
  }

  foundKey_ = KeyOf(code);
  found_ = *onFile;
  saved_ = values_;
  if (IsStructEmpty()) return onFile ? file_.Delete() : Outcome();
  return TableWrite(onFile ? Operation::kUpdate : Operation::kInsert, code);
}

Outcome CZqUDFDBase::Delete(std::string_view code) {
  const auto onFile = TableRead(code);
  if (onFile.failed()) return onFile;
  return onFile ? file_.Delete() : Outcome();
}

bool CZqUDFDBase::IsStructEmpty() const { return AreSame(values_, {}); }

void CZqUDFDBase::Bind(Fields& fields, UserFieldNumbers numbers) {
  const int* field = numbers.data();
  for (auto& text : values_.texts) fields.Bind(*field++, text);
  for (auto& amount : values_.amounts) fields.Bind(*field++, amount);
  for (auto& date : values_.dates) fields.Bind(*field++, date);
}

std::string CZqUDFDBase::KeyOf(std::string_view code) const {
  return ZqFxStrPadRight(code, codeSize_);
}

Result<TagUDFData> CZqUDFDBase::TableRead(std::string_view code) {
  std::vector<std::byte> record(codeSize_ + sizeof(TagUDFData));
  if (auto read = file_.Get(Operation::kGetEqual, KeyOf(code), record); !read) return read.error();

  TagUDFData values;
  std::ranges::copy(std::span(record).subspan(codeSize_), BytesOf(values).begin());
  return values;
}

Outcome CZqUDFDBase::TableWrite(Operation operation, std::string_view code) {
  const std::string key = KeyOf(code);
  std::vector<std::byte> record(codeSize_ + sizeof(TagUDFData));
  std::ranges::copy(std::as_bytes(std::span(key)), record.begin());
  std::ranges::copy(BytesOf(values_), std::span(record).subspan(codeSize_).begin());
  return file_.Write(operation, record);
}
