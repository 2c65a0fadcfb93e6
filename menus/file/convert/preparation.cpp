#include "menus/file/convert/preparation.h"

#include <algorithm>
#include <array>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/vendor_1099.h"
#include "menus/file/company/templates.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"

namespace {

constexpr std::string_view kProgressMessage = "RSMsgConversionStatus";

// The query and report-writer files come from templates, which an earlier version never had.
bool ComesWithTemplates(FileNo file) {
  switch (file) {
    case FileNo::kQueryColumns:
    case FileNo::kQueryExpressions:
    case FileNo::kQueryHeaders:
    case FileNo::kReportWriterFields:
    case FileNo::kReportWriterHeaders:
    case FileNo::kReportWriterTexts: return true;
    default: return false;
  }
}

// Vendors of an earlier layout read as far as they go.
Result<TagCustVend> ReadVendor(RawFile& vendors, std::string_view code) {
  Result<TagCustVend> vendor = TagCustVend{};
  if (const Outcome read = vendors.Get(Operation::kGetEqual, code, BytesOf(*vendor)); !read) {
    return read.error();
  }
  return vendor;
}

}  // namespace

ConversionPreparation::~ConversionPreparation() { Undo(); }

void ConversionPreparation::Track(const std::string& path) {
  if (std::ranges::find(created_, path) == created_.end()) created_.push_back(path);
}

void ConversionPreparation::Undo() {
  for (const std::string& path : created_) static_cast<void>(ZqFxFileDelete(path));
  created_.clear();
}

Status ConversionPreparation::CreateMissing() {
  ProgressWindow progress(kProgressMessage, kFileCount);
  for (const FileNo file : FilesAll()) {
    progress.Step();
    const std::string path = FileGetPath(file);
    if (ZqFxFileAccess(path) || ComesWithTemplates(file) || !FileIsDataFile(file)) continue;
    if (const Status created = FileCreate(file); created != Status::kOk) return created;
    Track(path);
  }
  return Status::kOk;
}

Status ConversionPreparation::Run() {
  const std::string weightUnits = FileGetPath(FileNo::kWeightUnits);
  const bool hadWeightUnits = ZqFxFileAccess(weightUnits);
  if (const Status copied = CompanyCopyWeightUnits(FilesGetDataFolder()); copied != Status::kOk) {
    return copied;
  }
  if (!hadWeightUnits) Track(weightUnits);
  if (const Status created = CreateMissing(); created != Status::kOk) return created;

  const Status rebuilt = ConvertRebuild1099Payments();
  const std::string descriptions = FileGetPath(FileNo::kItemDescriptions);
  const bool hadDescriptions = ZqFxFileAccess(descriptions);
  if (FileCreateItemDescriptions() && !hadDescriptions) Track(descriptions);
  return rebuilt;
}

Status ConvertRebuild1099Payments() {
  RawDataFile payments{FileNo::kCashTranHeaders};
  RawDataFile vendors{FileNo::kVendors};
  RawDataFile totals{FileNo::kVendor1099Payments};
  if (const Status opened = FileOpenList(payments, vendors, totals); opened != Status::kOk) {
    return opened;
  }
  std::array<std::byte, sizeof(TagVendor1099)> any{};
  if (totals.Get(Operation::kGetFirst, {}, any)) return Status::kOk;
  FileCloseList(totals);

  TagCashTranHdr payment{};
  Outcome read = payments.Get(Operation::kGetFirst, {}, BytesOf(payment));
  for (; read; read = payments.Get(Operation::kGetNext, {}, BytesOf(payment))) {
    if (!payment.posted || payment.type != CashType::kPayment) continue;
    const auto vendor = ReadVendor(vendors, payment.payeeCode);
    if (vendor.missing()) continue;
    if (!vendor) return Reported(vendor);
    const Status added = VendAdd1099Payment(payment, *vendor);
    if (added != Status::kOk && added != Status::kKeyNotFound) return added;
    payment = {};
  }
  if (read.failed()) MsgFileError(read.error());
  return read.failed() ? read.status() : Status::kOk;
}
