#include "base/include/purchase_link.h"

#include "base/include/messages.h"
#include "keys/documents.h"

namespace {

template <class Record>
Outcome OpenUnlessGiven(DataFile<Record>& own, const RecordFile<Record>* given) {
  return given || own.isOpen() ? Outcome() : own.Open();
}

template <class Record>
Outcome StoreAndClose(DataFile<Record>& own, bool wanted, const std::optional<Record>& record) {
  Outcome stored = own.isOpen() && wanted && record ? own.Update(*record) : Outcome();
  if (!stored) MsgFileError(stored.error());
  own.Close();
  return stored;
}

}  // namespace

Outcome PurchLinkRead(PurchLink& link, int32_t orderLineId, Lock lock) {
  link.header.reset();
  link.line.reset();
  if (orderLineId == 0) return {};
  Outcome opened = OpenUnlessGiven(link.ownHeaders_, link.givenHeaders_);
  if (opened) opened = OpenUnlessGiven(link.ownLines_, link.givenLines_);
  if (!Succeeded(opened)) return opened;

  auto& headers = link.givenHeaders_ ? *link.givenHeaders_ : link.ownHeaders_;
  auto& lines = link.givenLines_ ? *link.givenLines_ : link.ownLines_;
  headers.UseKey(DocHdrKey::kDocument);
  lines.UseKey(PurchasingLineKey::kOrderLineId);

  const auto line = lines.Find(orderLineId, lock);
  if (line.missing() || !Succeeded(line)) return line;
  const auto header = headers.Find({line->key.docClass, line->key.number, line->key.sequence});
  if (!Succeeded(header)) return header;
  link.line = *line;
  link.header = *header;
  return {};
}

Outcome PurchLinkWrite(PurchLink& link, PurchLinkParts parts) {
  const Outcome header = StoreAndClose(link.ownHeaders_, parts.header, link.header);
  const Outcome line = StoreAndClose(link.ownLines_, parts.line, link.line);
  return header ? line : header;
}
