#include "base/include/auto_lookup.h"

#include "base/include/dictionary.h"
#include "platform/values/code_page.h"

namespace {

constexpr std::string_view kCodePrefix = "C ";
constexpr std::string_view kMessagePrefix = "M ";

}  // namespace

AutoLookup::AutoLookup(RawFile* file, FileNo fileNumber, int codeField, int descriptionField,
                       KeyNumber key)
    : borrowed_(file),
      own_(fileNumber, OpenMode::kReadOnly),
      codeField_(codeField),
      descriptionField_(descriptionField),
      key_(key) {}

// Only once: a dictionary that cannot be read is not reported at every key stroke.
bool AutoLookup::ReadColumns() {
  if (!columns_) {
    columns_ = DictReadColumns(own_.id().number, {codeField_, descriptionField_})
                   .value_or(LookUpColumns());
  }
  return !columns_->empty();
}

bool AutoLookup::DefineColumns(Columns& columns) {
  columns = {};
  if (!ReadColumns()) return false;
  columns.codeHeading = columns_->front().title;
  columns.codeWidth = columns_->front().width();
  if (descriptionField_ != kNoField) {
    columns.descriptionHeading = columns_->back().title;
    columns.descriptionWidth = columns_->back().width();
  }
  return !columns.codeHeading.empty();
}

bool AutoLookup::FindOpen(std::string_view typed) {
  FindClose();
  const bool borrows = borrowed_ && borrowed_->isOpen();
  if (!borrows && !own_.Open()) return false;

  RawFile& file = borrows ? *borrowed_ : own_;
  typed_ = typed;
  state_.emplace(file, key_);
  Limit(rows_.emplace(file, FileGetEntry(own_.id().number).recordLength));
  return true;
}

bool AutoLookup::FindClose() {
  rows_.reset();
  state_.reset();
  own_.Close();
  return true;
}

bool AutoLookup::FindFirst(Item& item) {
  return rows_ && ReadColumns() && rows_->Search(typed_) && DataToItem(item);
}

// Codes that differ in case alone need not stand together, but they all come before the first
// code past the lower-case spelling of what was typed.
bool AutoLookup::FindNext(Item& item) {
  if (!rows_ || !ReadColumns()) return false;
  while (rows_->Read(Operation::kGetNext)) {
    if (DataToItem(item)) return true;
    if (ComesAfterEverySpelling(item.code, typed_)) return false;
  }
  return false;
}

bool AutoLookup::DataToItem(Item& item) const {
  item = {.code = columns_->front().TextOf(rows_->record())};
  if (descriptionField_ != kNoField) item.description = columns_->back().TextOf(rows_->record());
  return StartsWithNoCase(item.code, typed_);
}

AutoLookupItem::AutoLookupItem(std::unique_ptr<AutoLookup> items, std::unique_ptr<AutoLookup> codes)
    : items_(std::move(items)), codes_(std::move(codes)) {}

bool AutoLookupItem::DefineColumns(Columns& columns) {
  return searching_ && searching_->DefineColumns(columns);
}

bool AutoLookupItem::FindOpen(std::string_view typed) {
  if (searching_) return false;
  AutoLookup* lookup = items_.get();
  prefix_ = {};
  if (typed.starts_with(kCodePrefix)) {
    lookup = codes_.get();
    prefix_ = kCodePrefix;
  } else if (typed.starts_with(kMessagePrefix)) {
    lookup = &messages_;
    prefix_ = kMessagePrefix;
  }
  if (lookup->FindOpen(typed.substr(prefix_.size()))) searching_ = lookup;
  return searching_;
}

bool AutoLookupItem::FindClose() {
  return searching_ && std::exchange(searching_, nullptr)->FindClose();
}

bool AutoLookupItem::FindFirst(Item& item) {
  return searching_ && searching_->FindFirst(item) && AddPrefix(item);
}

bool AutoLookupItem::FindNext(Item& item) {
  return searching_ && searching_->FindNext(item) && AddPrefix(item);
}

bool AutoLookupItem::AddPrefix(Item& item) const {
  item.code.insert(0, prefix_);
  return true;
}
