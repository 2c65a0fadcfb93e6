#include "base/business/open_items/line_ids.h"
#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "keys/open_invoices.h"
#include "platform/framework/progress.h"

namespace {

using HeaderUpdate = bool (ZqOIHeader::*)(const TagOpenInvoice&);

Outcome UpdateHeader(HeaderUpdate update, ZqOIHeader* header, FileNo file,
                     RecordFile<TagOpenInvoice>& lines, const TagOpenInvoice& line) {
  if (header != nullptr) return (header->*update)(line) ? Outcome() : header->error();
  ZqOIHeader own(file, lines);
  return own.Init() && (own.*update)(line) ? Outcome() : own.error();
}

Status InsertUnderNewId(TagIndexValues& counters, RecordFile<TagOpenInvoice>& lines, FileNo file,
                        TagOpenInvoice& line) {
  line.lineId = IndexValuesNext(counters, file);
  const Outcome inserted = lines.Insert(line);
  if (inserted.status() != Status::kDuplicateKey) return Reported(inserted);

  // The counter has fallen behind the file.
  const auto rebuilt = IndexValuesRebuild();
  if (!rebuilt) return rebuilt.status();
  counters = *rebuilt;
  line.lineId = IndexValuesNext(counters, file);
  return Reported(lines.Insert(line));
}

Status BuildHeaders(FileNo file, std::string_view folder) {
  DataFile<TagOpenInvoiceHdr> headers{ZqOIHeader::GetHdrFileId(file)};
  DataFile<TagOpenInvoice> lines{file};
  Status status = FileCreate(headers.id().number, folder);
  if (status == Status::kOk) status = Reported(headers.OpenIn(folder));
  if (status == Status::kOk) status = Reported(lines.OpenIn(folder));
  if (status != Status::kOk) return status;

  const auto count = lines.Count();
  if (!count || *count == 0) return Reported(count);
  ProgressWindow progress("RSMsgConversionStatus", *count);
  ZqOIHeader header(file, headers, lines);
  const bool built = header.Init() && header.CompressFromExistingDtl({}, progress);
  return built ? Status::kOk : header.GetResultError();
}

Status InsertLine(SettingsFile& general, RecordFile<TagOpenInvoice>& lines, FileNo file,
                  TagOpenInvoice& line, ZqOIHeader* header) {
  auto counters = IndexValuesRead(general);
  if (!counters) return counters.status();

  line.precedence = ZqOIHeader::GetPrecedence(file, line.precedenceClass);
  Status status = InsertUnderNewId(*counters, lines, file, line);
  if (status == Status::kOk) {
    status = UpdateHeader(&ZqOIHeader::UpdateDtlInsertion, header, file, lines, line).status();
  }
  const Status written = IndexValuesWrite(general, *counters);
  return status == Status::kOk ? written : status;
}

Result<TagOpenInvoice> DeleteLine(RecordFile<TagOpenInvoice>& lines, FileNo file, int32_t lineId,
                                  ZqOIHeader* header) {
  if (lineId == 0) return TagOpenInvoice{};
  const auto line = OpenInvFind(lines, lineId);
  if (!Succeeded(line)) return line;
  if (const Outcome deleted = lines.Delete(); !Succeeded(deleted)) return deleted.error();
  const Outcome updated = UpdateHeader(&ZqOIHeader::UpdateDtlDeletion, header, file, lines, *line);
  if (!updated) return updated.error();
  return line;
}

}  // namespace

Status OpenInvInsert(SettingsFile& general, RecordFile<TagOpenInvoice>& lines, FileNo file,
                     TagOpenInvoice& line) {
  return InsertLine(general, lines, file, line, nullptr);
}

Status OpenInvInsert(SettingsFile& general, RecordFile<TagOpenInvoice>& lines, FileNo file,
                     TagOpenInvoice& line, ZqOIHeader& header) {
  return InsertLine(general, lines, file, line, &header);
}

Result<TagOpenInvoice> OpenInvDelete(RecordFile<TagOpenInvoice>& lines, FileNo file,
                                     int32_t lineId) {
  return DeleteLine(lines, file, lineId, nullptr);
}

Result<TagOpenInvoice> OpenInvDelete(RecordFile<TagOpenInvoice>& lines, FileNo file, int32_t lineId,
                                     ZqOIHeader& header) {
  return DeleteLine(lines, file, lineId, &header);
}

Result<int32_t> OpenInvTakeId(SettingsFile& general, FileNo file) {
  auto counters = IndexValuesRead(general);
  if (!counters) return counters.error();
  const int32_t id = IndexValuesNext(*counters, file);
  const Status written = IndexValuesWrite(general, *counters);
  if (written != Status::kOk) return general.ErrorOf(written, Operation::kUpdate);
  return id;
}

Result<TagOpenInvoice> OpenInvFind(RecordFile<TagOpenInvoice>& lines, int32_t lineId) {
  const KeyNumber key = lines.key();
  lines.UseKey(OpenInvoiceKey::kLineId);
  auto line = lines.Find(lineId);
  lines.UseKey(key);
  return line;
}

Status OpenInvBuildHeaders(std::string_view folder) {
  const Status status = BuildHeaders(FileNo::kPayablesOpenInvoices, folder);
  return status == Status::kOk ? BuildHeaders(FileNo::kReceivablesOpenInvoices, folder) : status;
}
