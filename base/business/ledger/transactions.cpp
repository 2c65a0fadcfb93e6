#include "base/include/transactions.h"

#include "base/business/ledger/gl_lines.h"
#include "base/business/ledger/removal.h"
#include "base/include/look_state.h"

namespace {

constexpr std::string_view kCashJournal;

// Every ledger's files have the transaction first in their first key.
constexpr KeyNumber kTransactionKey{0};

template <class Header>
Result<Header> ReadHeader(RecordFile<Header>& headers, const KeyValue& key) {
  LookState state(headers, kTransactionKey);
  state.ForgetRecord();
  return headers.Find(key);
}

template <class Line>
Result<Line> ReadFirstLine(RecordFile<Line>& lines, const KeyValue& key) {
  lines.UseKey(kTransactionKey);
  auto walk = lines.Matching(key);
  if (auto first = walk.begin(); first != walk.end()) return *first;
  return walk.failed() ? walk.error()
                       : lines.ErrorOf(Status::kKeyNotFound, Operation::kGetGreaterOrEqual);
}

std::string_view JournalOf(FileNo linesFile) {
  return linesFile == FileNo::kReceivablesTranLines ? "AR" : "AP";
}

}  // namespace

Result<TagGLTranHdr> TranGLReadHeader(RecordFile<TagGLTranHdr>& headers, std::string_view journal,
                                      std::string_view entry) {
  return ReadHeader(headers, {journal, entry});
}

Result<TagGLTranLine> TranGLReadFirstLine(RecordFile<TagGLTranLine>& lines,
                                          std::string_view journal, std::string_view entry) {
  return ReadFirstLine(lines, {journal, entry});
}

TagPostError TranGLDeleteLines(RecordFile<TagGLTranLine>& lines, const TagGLTranHdr& header) {
  lines.UseKey(kTransactionKey);
  return DeleteTranLines(lines, {header.journal, header.entry},
                         GLTranName(header.journal, header.entry));
}

TagPostError TranGLRemove(Removal removal, RecordFile<TagGLTranHdr>& headers,
                          RecordFile<TagGLTranLine>& lines, TagGLTranHdr& header) {
  return RemoveTran(removal, headers, header, GLTranName(header.journal, header.entry),
                    [&] { return TranGLDeleteLines(lines, header); });
}

Result<TagARAPTranHdr> TranRecPayRead(RecordFile<TagARAPTranHdr>& headers,
                                      std::string_view number) {
  return ReadHeader(headers, number);
}

Result<TagARAPTranLine> TranRecPayReadFirstLine(RecordFile<TagARAPTranLine>& lines,
                                                FileNo linesFile, std::string_view number) {
  return ReadFirstLine(lines, {JournalOf(linesFile), number});
}

TagPostError TranRecPayDeleteLines(RecordFile<TagARAPTranLine>& lines, FileNo linesFile,
                                   const TagARAPTranHdr& header) {
  lines.UseKey(kTransactionKey);
  return DeleteTranLines(lines, {JournalOf(linesFile), header.number}, header.number);
}

Result<TagCashTranHdr> TranCashRead(RecordFile<TagCashTranHdr>& headers, std::string_view number) {
  return ReadHeader(headers, {kCashJournal, number});
}

Result<TagCashTranLine> TranCashReadFirstLine(RecordFile<TagCashTranLine>& lines,
                                              std::string_view number) {
  return ReadFirstLine(lines, {kCashJournal, number});
}

Result<TagAsmTranHdr> TranAsmRead(RecordFile<TagAsmTranHdr>& headers, std::string_view number) {
  return ReadHeader(headers, number);
}

Result<TagAsmTranLine> TranAsmReadFirstLine(RecordFile<TagAsmTranLine>& lines,
                                            std::string_view number) {
  return ReadFirstLine(lines, number);
}

TagPostError TranAsmDeleteLines(RecordFile<TagAsmTranLine>& lines, const TagAsmTranHdr& header) {
  return DeleteTranLines(lines, header.number, header.number);
}

TagPostError TranAsmRemove(Removal removal, RecordFile<TagAsmTranHdr>& headers,
                           RecordFile<TagAsmTranLine>& lines, TagAsmTranHdr& header) {
  return RemoveTran(removal, headers, header, header.number,
                    [&] { return TranAsmDeleteLines(lines, header); });
}

Result<TagDocHdr> TranBiPoRead(RecordFile<TagDocHdr>& headers, FileNo headersFile,
                               const TagDocKey& key) {
  auto header = ReadHeader(headers, {key.docClass, key.number, key.sequence});
  if (!header.missing() || headersFile == FileNo::kBillingHeaders) return header;
  return ReadHeader(headers, {DocClass::kOrder, key.number, key.sequence});
}

Result<TagDocLine> TranBiPoReadFirstLine(RecordFile<TagDocLine>& lines, const TagDocKey& key) {
  return ReadFirstLine(lines, {key.docClass, key.number, key.sequence});
}
