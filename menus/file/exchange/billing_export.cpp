#include "menus/file/exchange/billing_export.h"

#include "base/include/data_file.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/status_window.h"
#include "keys/documents.h"
#include "keys/inventory.h"
#include "layouts/RSEIExpTrnProcess.h"
#include "layouts/RSExtHdrPurgeStatus.h"
#include "messages/import.h"
#include "messages/reports.h"
#include "platform/framework/text_file.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/calendar.h"
#include "platform/values/picture.h"

namespace {

// The lines of the export's status window, from 0.
enum ExportLine { kAction, kRecordType, kRecordCode, kHeaders, kDetails, kSerials };

// What the window says, by the lines of its texts.
enum class ExportText : size_t {
  kOpening,
  kDocuments,
  kLines,
  kSerialNumbers,
  kClosing,
  kCountPicture,
  kAfterNumber = 7,
  kHeaderRecord,
  kDetailRecord,
};

constexpr Date kNoEnd{9999, 12, 31};

// One run of an export, which keeps its file and its marks only when it ends well.
class Exporter {
 public:
  explicit Exporter(const ExportSettings& run) : run_(run) {}

  // Whether the files opened and the export file was made; a failure is shown.
  bool Start();
  // Shows the document that the run has come to, whether or not it is written.
  void Reached(const TagDocHdr& header);
  // False after a failure, which is shown.
  bool Write(TagDocHdr header, bool mark);
  RecordFile<TagDocHdr>& headers() { return headers_; }
  // Keeps the file when something was written. False, after a message, otherwise.
  bool Finish();

 private:
  bool ExportDocumentLines(const TagDocHdr& header, std::string& text);
  bool ExportSerialNumbers(int32_t link, std::string& text);
  Result<ExportItems> ItemsOf(const TagDocLine& line);
  TagTerms TermsOf(const TagDocHdr& header);
  bool Failed(MessageId message);
  std::string_view Text(ExportText line) const;
  std::string Count(int count) const;
  void ShowAction(ExportText action, ExportText record, std::string_view code);

  const ExportSettings& run_;
  DataFile<TagDocHdr> headers_{FileNo::kBillingHeaders};
  DataFile<TagDocLine> lines_{FileNo::kBillingLines};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagSerialDetail> serials_{FileNo::kSerialTranLines};
  DataFile<TagService> services_{FileNo::kServices};
  DataFile<TagTerms> terms_{FileNo::kTerms};
  const std::vector<std::string> texts_ = ZqFxMsgLoadLines(Lines::kBillingExportTexts);
  StatusWindow status_{layouts::RSEIExpTrnProcess::kLayoutName};
  RecMgrTransaction marks_;
  TextFileWriter file_;
  int documents_ = 0, details_ = 0, serialCount_ = 0;
};

bool Exporter::Start() {
  if (FileOpenList(headers_, lines_, products_, serials_, services_, terms_) != Status::kOk) {
    return false;
  }
  status_.SetLine(kAction, Text(ExportText::kOpening));
  auto created = ZqFxTextFileCreate(run_.path, WriteMode::kReplace);
  if (!created) return Failed(Msg::kCannotCreateBillingExport);
  file_ = std::move(*created);
  status_.SetLines({Text(ExportText::kDocuments), "", "", Count(0), Count(0), Count(0)});
  return true;
}

std::string_view Exporter::Text(ExportText line) const {
  const auto index = static_cast<size_t>(line);
  return index < texts_.size() ? std::string_view(texts_[index]) : std::string_view();
}

std::string Exporter::Count(int count) const {
  const int32_t value = count;
  return ZqFxFormatValue(Text(ExportText::kCountPicture), ValueType::kInt32,
                         std::as_bytes(std::span(&value, 1)));
}

void Exporter::ShowAction(ExportText action, ExportText record, std::string_view code) {
  status_.SetLines({Text(action), Text(record), code});
}

bool Exporter::Failed(MessageId message) {
  marks_.Rollback();
  MsgShow(message);
  return false;
}

TagTerms Exporter::TermsOf(const TagDocHdr& header) {
  if (header.termsCode.blank()) return {};
  const auto terms = terms_.Find(header.termsCode);
  return terms ? *terms : TagTerms();
}

Result<ExportItems> Exporter::ItemsOf(const TagDocLine& line) {
  ExportItems items;
  const std::string_view code = line.item;
  if (line.IsProduct()) {
    const auto product = products_.Find(code);
    if (product.failed()) return product.error();
    if (product) items.product = *product;
  } else if (line.kind == DocLineKind::kService) {
    const auto service = services_.Find(code);
    if (service.failed()) return service.error();
    if (service) items.service = *service;
  }
  return items;
}

bool Exporter::ExportSerialNumbers(int32_t link, std::string& text) {
  const LookState state(serials_, SerialDetailKey::kLinkId);
  auto walk = serials_.Matching({link});
  for (const TagSerialDetail& detail : walk) {
    status_.SetLine(kAction, Text(ExportText::kSerialNumbers));
    text += ExportBuildSerial(run_.format, detail);
    status_.SetLine(kSerials, Count(++serialCount_));
  }
  return Succeeded(walk.outcome());
}

bool Exporter::ExportDocumentLines(const TagDocHdr& header, std::string& text) {
  const LookState state(lines_, BillingLineKey::kLine);
  auto walk = lines_.Matching({header.key.docClass, header.key.number, header.key.sequence});
  for (const TagDocLine& line : walk) {
    if (line.kind == DocLineKind::kHiddenText) continue;
    const auto items = ItemsOf(line);
    if (!Succeeded(items)) return false;
    ShowAction(ExportText::kLines, ExportText::kDetailRecord, line.key.number.view());
    text += ExportBuildLine(run_.format, line, *items);
    status_.SetLine(kDetails, Count(++details_));
    if (line.serialLinkId != 0 && !ExportSerialNumbers(line.serialLinkId, text)) return false;
  }
  return Succeeded(walk.outcome());
}

void Exporter::Reached(const TagDocHdr& header) {
  // The document's number is followed by a text of its own.
  const std::string code = header.key.number.str().append(Text(ExportText::kAfterNumber));
  ShowAction(ExportText::kDocuments, ExportText::kHeaderRecord, code);
}

// The mark is set only once the document's lines are written, lest a later export pass over a
// document that never went out whole.
bool Exporter::Write(TagDocHdr header, bool mark) {
  std::string text;
  if (documents_ == 0) text = ExportBuildFirst(run_.format, run_.reference, ZqFxDateCurrent());
  text += ExportBuildHeader(run_.format, header, TermsOf(header), run_.reference);
  if (!ExportDocumentLines(header, text)) {
    marks_.Rollback();
    return false;
  }
  if (!file_.Write(text)) return Failed(Msg::kCannotWriteBillingExport);
  if (mark) {
    header.exportMark = run_.reference;
    if (!Succeeded(headers_.Update(header))) {
      marks_.Rollback();
      return false;
    }
  }
  status_.SetLine(kHeaders, Count(++documents_));
  return true;
}

bool Exporter::Finish() {
  if (documents_ == 0) {
    MsgShow(Msg::kNothingToReport);
    return false;
  }
  status_.SetLine(kAction, Text(ExportText::kClosing));
  if (!file_.Close()) return Failed(Msg::kCannotCloseBillingExport);
  marks_.Commit();
  return true;
}

// A walk that ends on a failure has shown it, and the run is over.
template <class Walk>
bool Ended(Exporter& exporter, Walk& walk) {
  if (!Succeeded(walk.outcome())) return false;
  return exporter.Finish();
}

}  // namespace

bool ExportDocuments(const ExportSettings& run) {
  Exporter exporter(run);
  if (!exporter.Start()) return false;
  const Date last = run.to.none() ? kNoEnd : run.to;
  const LookState state(exporter.headers(), DocHdrKey::kDate);
  auto walk = exporter.headers().From(run.from);
  for (const TagDocHdr& header : walk) {
    if (*header.date > last) break;
    exporter.Reached(header);
    if (header.exportMark != 0) continue;
    if (!exporter.Write(header, true)) return false;
  }
  return Ended(exporter, walk);
}

bool ReexportDocuments(const ExportSettings& run) {
  Exporter exporter(run);
  if (!exporter.Start()) return false;
  const LookState state(exporter.headers(), DocHdrKey::kExportMark);
  auto walk = exporter.headers().Matching({run.reference});
  for (const TagDocHdr& header : walk) {
    exporter.Reached(header);
    if (!exporter.Write(header, false)) return false;
  }
  return Ended(exporter, walk);
}

bool ExportPurgeRun(Date from, Date to) {
  StatusWindow status(layouts::RSExtHdrPurgeStatus::kLayoutName);
  DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
  if (!Succeeded(headers.Open())) return false;
  const Date last = to.none() ? kNoEnd : to;
  int count = 0;
  auto walk = headers.All();
  for (TagDocHdr header : walk) {
    status.SetLines({header.key.number.view(), ++count});
    if (*header.date < from || *header.date > last) continue;
    header.exportMark = 0;
    if (!Succeeded(headers.Update(header))) return false;
  }
  return Succeeded(walk.outcome());
}
