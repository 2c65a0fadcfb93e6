#include "menus/file/convert/document_records.h"

// Not converted yet: every converter here refuses.
#pragma GCC diagnostic ignored "-Wunused-parameter"

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const ConvDocLinks& links, const TagPeriods& periods, FileNo document) {
  return Status::kInvalidOperation;
}

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const TagPeriods& periods, FileNo document) {
  return Status::kInvalidOperation;
}

Status ConvertDocHeadersAlt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Alt>& old,
                            const TagPeriods& periods, FileNo document) {
  return Status::kInvalidOperation;
}

Status ConvertDocHeadersExt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Ext>& old,
                            FileNo document) {
  return Status::kInvalidOperation;
}

TagDocHdr ConvDocHeaderCopy(const TagDocHdrV5Ext& from) { return {}; }

Status ConvertDocLines(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5>& old,
                       RecordFile<TagDocHdrV5>& oldHeaders, const TagPeriods& periods,
                       FileNo headerFile) {
  return Status::kInvalidOperation;
}

Status ConvertDocLinesAlt(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5Alt>& old,
                          RecordFile<TagDocHdrV5Alt>& oldHeaders, const TagPeriods& periods,
                          FileNo headerFile) {
  return Status::kInvalidOperation;
}

TagDocLine ConvDocLineCopy(const TagDocLineV5Ext& from) { return {}; }

void ConvDocLineReadHeader(RecordFile<TagDocHdrV5>& headers, char status, std::string_view number,
                           TagDocHdrV5& held) {}

void ConvDocLineReadHeaderAlt(RecordFile<TagDocHdrV5Alt>& headers, char status,
                              std::string_view number, TagDocHdrV5Alt& held) {}

bool ConvReceiptHasOpenQty(RecordFile<TagDocLine>& receiptLines, const TagDocHdr& header) {
  return false;
}
