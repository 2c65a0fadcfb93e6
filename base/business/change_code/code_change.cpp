// A code is changed file by file, in the order of the table. Each file is read whole first and
// the records that hold the code are then changed by their positions, so that no record escapes
// a walk along a key that the change itself moves. Everything is one transaction.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/include/change_code.h"
#include "base/include/data_file.h"
#include "base/include/notes.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/back_order.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/item_description.h"
#include "base/include/records/master_item.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/sales_analysis.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/substitute_product.h"
#include "base/include/records/user_defined_data.h"
#include "base/include/records/vendor_1099.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

struct CodeField {
  size_t offset;
  size_t width;
};
#define CODE_AT(Record, member) \
  CodeField { offsetof(Record, member), sizeof(Record::member) }

// Which of the two masters that share a table a row serves.
enum Kinds : unsigned { kFirst = 1, kSecond = 2, kBoth = kFirst | kSecond };

// Walked files match without regard to case; files whose key begins with the code, exactly.
enum class Match { kAnyCase, kExact };

// How a record of a file that serves customers and vendors alike tells whose it is, and a line
// whose item text may be a line letter tells whether it names an item of the master's kind.
enum class Owner {
  kAny,
  kCashHeader,     // its own payee kind
  kCashLine,       // the payee kind of its header
  kRecurringLine,  // the payee kind of its recurring header
  kRegister,       // its header's payee kind, or else its application
  kSerialLine,     // its source
  kDocumentLine,   // its line kind
  kAnalysisLine,   // its line kind
};

struct Dependent {
  FileNo file;
  CodeField fields[3];
  unsigned kinds;
  Match match = Match::kAnyCase;
  Owner owner = Owner::kAny;
};

using AltAddress = TagAltAddress;
using Vendor1099 = TagVendor1099;

const Dependent kPartyTable[] = {
    {FileNo::kCustomerAddresses, {CODE_AT(AltAddress, owner)}, kFirst, Match::kExact},
    {FileNo::kReceivablesOpenInvoices, {CODE_AT(TagOpenInvoice, code)}, kFirst},
    {FileNo::kReceivablesTranHeaders, {CODE_AT(TagARAPTranHdr, code)}, kFirst},
    {FileNo::kBillingLines, {CODE_AT(TagDocLine, party)}, kFirst},
    {FileNo::kBillingHeaders, {CODE_AT(TagDocHdr, party)}, kFirst},
    {FileNo::kRecurringInvoiceLines, {CODE_AT(TagDocLine, party)}, kFirst},
    {FileNo::kRecurringInvoiceHeaders, {CODE_AT(TagDocHdr, party)}, kFirst},
    {FileNo::kBackOrders, {CODE_AT(TagBackOrder, customer)}, kFirst},
    {FileNo::kSalesAnalysis, {CODE_AT(TagSalesAnalysisLine, customer)}, kFirst},
    {FileNo::kCustomerHistoryDetail, {CODE_AT(TagHistDetail, line.code)}, kFirst},
    {FileNo::kCustomerHistorySummary, {CODE_AT(TagHistSummary, code)}, kFirst},
    {FileNo::kCustomerUserFields, {CODE_AT(TagUDFCustVend, code)}, kFirst},
    {FileNo::kReceivablesOpenHeaders, {CODE_AT(TagOpenInvoiceHdr, code)}, kFirst},
    {FileNo::kVendorAddresses, {CODE_AT(AltAddress, owner)}, kSecond},
    {FileNo::kPayablesOpenInvoices, {CODE_AT(TagOpenInvoice, code)}, kSecond},
    {FileNo::kPayablesTranHeaders, {CODE_AT(TagARAPTranHdr, code)}, kSecond},
    {FileNo::kPurchasingLines, {CODE_AT(TagDocLine, party)}, kSecond},
    {FileNo::kPurchasingHeaders, {CODE_AT(TagDocHdr, party)}, kSecond},
    {FileNo::kPurchaseOrderHeaders, {CODE_AT(TagDocHdr, party)}, kSecond},
    {FileNo::kPurchaseOrderLines, {CODE_AT(TagDocLine, party)}, kSecond},
    {FileNo::kVendorHistoryDetail, {CODE_AT(TagHistDetail, line.code)}, kSecond},
    {FileNo::kVendorHistorySummary, {CODE_AT(TagHistSummary, code)}, kSecond},
    {FileNo::kVendor1099Payments, {CODE_AT(Vendor1099, vendor)}, kSecond, Match::kExact},
    {FileNo::kProducts,
     {CODE_AT(TagProduct, vendor), CODE_AT(TagProduct, alternativeVendors[0]),
      CODE_AT(TagProduct, alternativeVendors[1])},
     kSecond},
    {FileNo::kMasterItems,
     {CODE_AT(TagMasterItem, vendor), CODE_AT(TagMasterItem, alternativeVendors[0]),
      CODE_AT(TagMasterItem, alternativeVendors[1])},
     kSecond},
    {FileNo::kVendorUserFields, {CODE_AT(TagUDFCustVend, code)}, kSecond},
    {FileNo::kPayablesOpenHeaders, {CODE_AT(TagOpenInvoiceHdr, code)}, kSecond},
    {FileNo::kCheckRegister,
     {CODE_AT(TagCheckRegister, payeeCode)},
     kBoth,
     Match::kAnyCase,
     Owner::kRegister},
    {FileNo::kCashTranLines,
     {CODE_AT(TagCashTranLine, payeeCode)},
     kBoth,
     Match::kAnyCase,
     Owner::kCashLine},
    {FileNo::kCashTranHeaders,
     {CODE_AT(TagCashTranHdr, payeeCode)},
     kBoth,
     Match::kAnyCase,
     Owner::kCashHeader},
    {FileNo::kRecurringPaymentLines,
     {CODE_AT(TagCashTranLine, payeeCode)},
     kBoth,
     Match::kAnyCase,
     Owner::kRecurringLine},
    {FileNo::kRecurringPaymentHeaders,
     {CODE_AT(TagCashTranHdr, payeeCode)},
     kBoth,
     Match::kAnyCase,
     Owner::kCashHeader},
    {FileNo::kSerialTranLines,
     {CODE_AT(TagSerialDetail, party)},
     kBoth,
     Match::kAnyCase,
     Owner::kSerialLine},
};

// Lines whose item text may be a line letter, which names no item.
constexpr Dependent ItemLines(FileNo file, unsigned kinds,
                              CodeField item = CODE_AT(TagDocLine, item),
                              Owner owner = Owner::kDocumentLine) {
  return {file, {item}, kinds, Match::kAnyCase, owner};
}

const Dependent kItemTable[] = {
    {FileNo::kAssemblyComponents,
     {CODE_AT(TagAssemblyComponent, assembly), CODE_AT(TagAssemblyComponent, component)},
     kBoth},
    {FileNo::kAssemblyTranLines, {CODE_AT(TagAsmTranLine, component)}, kBoth},
    {FileNo::kAssemblyTranHeaders, {CODE_AT(TagAsmTranHdr, product)}, kFirst},
    ItemLines(FileNo::kBillingLines, kBoth),
    ItemLines(FileNo::kRecurringInvoiceLines, kBoth),
    {FileNo::kBackOrders, {CODE_AT(TagBackOrder, product)}, kFirst},
    ItemLines(FileNo::kSalesAnalysis, kBoth, CODE_AT(TagSalesAnalysisLine, item),
              Owner::kAnalysisLine),
    {FileNo::kSerialNumbers, {CODE_AT(TagSerialNumber, item)}, kBoth},
    {FileNo::kSerialTranLines, {CODE_AT(TagSerialDetail, item)}, kBoth},
    {FileNo::kPhysicalCounts, {CODE_AT(TagPhysicalCount, product)}, kFirst},
    ItemLines(FileNo::kPurchasingLines, kFirst),
    ItemLines(FileNo::kPurchaseOrderLines, kFirst),
    {FileNo::kProductActivity, {CODE_AT(TagProdTran, product)}, kFirst, Match::kExact},
    {FileNo::kItemDescriptions, {CODE_AT(TagItemDescr, item)}, kBoth, Match::kExact},
    {FileNo::kProductUserFields, {CODE_AT(TagUDFItem, code)}, kFirst},
    {FileNo::kServiceUserFields, {CODE_AT(TagUDFItem, code)}, kSecond},
    {FileNo::kSubstitutes, {CODE_AT(TagAltProduct, product)}, kFirst, Match::kExact},
    {FileNo::kSubstitutes, {CODE_AT(TagAltProduct, substitute)}, kFirst},
    {FileNo::kProducts,
     {CODE_AT(TagProduct, alternativeProducts[0]), CODE_AT(TagProduct, alternativeProducts[1])},
     kFirst},
    {FileNo::kMasterItems,
     {CODE_AT(TagMasterItem, alternativeProducts[0]),
      CODE_AT(TagMasterItem, alternativeProducts[1])},
     kFirst},
};

bool IsParty(FileNo master) { return master == FileNo::kCustomers || master == FileNo::kVendors; }

// Whether a line of this kind names an item of the master's: a service line a service, any other
// line that carries an item a product (a byte of an earlier version reads as a product's). The
// letter lines hold "D", "H", "C " or "M " whatever item has that code.
bool LineNamesItemOf(FileNo master, DocLineKind kind) {
  using enum DocLineKind;
  if (master == FileNo::kServices) return kind == kService;
  return kind != kService && kind != kCode && kind != kDescription && kind != kMessage &&
         kind != kHiddenText;
}

unsigned KindOf(FileNo master) {
  return master == FileNo::kCustomers || master == FileNo::kProducts ? kFirst : kSecond;
}

std::span<const Dependent> TableOf(FileNo master) {
  if (IsParty(master)) return kPartyTable;
  return kItemTable;
}

using Buffer = std::array<std::byte, 4096>;

std::string_view TextAt(const Buffer& record, CodeField field) {
  const auto* start = reinterpret_cast<const char*>(record.data() + field.offset);
  const std::string_view text(start, field.width);
  return TrimRight(text.substr(0, text.find('\0')));
}

bool Same(std::string_view stored, std::string_view code, Match match) {
  if (match == Match::kExact) return stored == code;
  return std::ranges::equal(stored, code, [](char a, char b) { return ToUpper(a) == ToUpper(b); });
}

void Put(Buffer& record, CodeField field, std::string_view code) {
  auto* start = reinterpret_cast<char*>(record.data() + field.offset);
  std::fill_n(start, field.width, '\0');
  std::copy_n(code.begin(), std::min(code.size(), field.width - 1), start);
}

template <class Record, class Member>
Member Read(const Buffer& record, Member Record::*member) {
  Record whole;
  std::memcpy(&whole, record.data(), sizeof whole);
  return whole.*member;
}

// A key segment that holds exactly a code field.
struct KeyedSegment {
  int key;
  size_t segment;
};

std::optional<KeyedSegment> SegmentHolding(const FileSpec& spec, CodeField field) {
  for (size_t key = 0; key < spec.keys.size(); ++key) {
    const std::vector<KeySegment>& segments = spec.keys[key].segments;
    for (size_t segment = 0; segment < segments.size(); ++segment) {
      const KeySegment& held = segments[segment];
      const bool text = held.type == SegmentType::kBytes || held.type == SegmentType::kZeroEnded;
      if (text && std::cmp_equal(held.offset, field.offset) &&
          std::cmp_equal(held.length, field.width)) {
        return KeyedSegment{static_cast<int>(key), segment};
      }
    }
  }
  return std::nullopt;
}

// The payee kind of each cash header, by its number.
using PayeeKinds = std::map<std::string, PayeeKind, std::less<>>;

Result<PayeeKinds> ReadPayeeKinds(FileNo file) {
  DataFile<TagCashTranHdr> headers{file, OpenMode::kReadOnly};
  Result<PayeeKinds> kinds = PayeeKinds{};
  if (Outcome opened = headers.Open(); !opened) {
    return opened.error().status == Status::kFileNotFound ? kinds
                                                          : Result<PayeeKinds>(opened.error());
  }
  auto walk = headers.All();
  for (const TagCashTranHdr& header : walk) kinds->emplace(header.number.str(), header.payeeKind);
  if (walk.failed()) return walk.error();
  return kinds;
}

class Replacement {
 public:
  Replacement(const CodeChange& change, const CodeChangeProgress& progress)
      : change_(change), progress_(progress), kind_(KindOf(change.master)) {}

  Outcome Run() {
    if (IsParty(change_.master)) {
      auto cash = ReadPayeeKinds(FileNo::kCashTranHeaders);
      if (!cash) return cash.error();
      auto recurring = ReadPayeeKinds(FileNo::kRecurringPaymentHeaders);
      if (!recurring) return recurring.error();
      cashKinds_ = *cash;
      recurringKinds_ = *recurring;
    }
    unnamedNote_ = NoteFileUnclaimed(change_.from, change_.master);
    for (const Dependent& row : TableOf(change_.master)) {
      if ((row.kinds & kind_) == 0) continue;
      if (Outcome replaced = Replace(row); !replaced) return replaced;
    }
    return Replace({change_.master, {CodeField{0, CodeWidth()}}, kBoth, Match::kExact});
  }

 private:
  CodeField NoteField() const {
    switch (change_.master) {
      case FileNo::kProducts: return CODE_AT(TagProduct, noteFile);
      case FileNo::kServices: return CODE_AT(TagService, noteFile);
      default: return CODE_AT(TagCustVend, noteFile);
    }
  }

  // A note of the old code's name that the record never stored stays its note under that name.
  void KeepNote(Buffer& master) const {
    const CodeField field = NoteField();
    if (unnamedNote_ && TextAt(master, field).empty()) Put(master, field, *unnamedNote_);
  }

  size_t CodeWidth() const {
    return IsParty(change_.master) ? sizeof(TagCustVend::code) : sizeof(TagProduct::code);
  }

  PayeeKind Payee() const {
    return change_.master == FileNo::kCustomers ? PayeeKind::kCustomer : PayeeKind::kVendor;
  }

  // Whether a record of a file that customers and vendors share belongs to the other party.
  bool OthersRecord(const Dependent& row, const Buffer& record) const {
    const auto headerKind = [](const PayeeKinds& kinds, std::string_view number) {
      const auto found = kinds.find(TrimView(number));
      return found == kinds.end() ? std::nullopt : std::optional(found->second);
    };
    std::optional<PayeeKind> kind;
    switch (row.owner) {
      case Owner::kAny: return false;
      case Owner::kCashHeader: kind = Read(record, &TagCashTranHdr::payeeKind); break;
      case Owner::kCashLine:
        kind = headerKind(cashKinds_, Read(record, &TagCashTranLine::number).view());
        break;
      case Owner::kRecurringLine:
        kind = headerKind(recurringKinds_, Read(record, &TagCashTranLine::number).view());
        break;
      case Owner::kRegister: {
        kind = headerKind(cashKinds_, Read(record, &TagCheckRegister::transactionNumber).view());
        const CashApplication application = Read(record, &TagCheckRegister::application);
        if (!kind && application == CashApplication::kReceivables) kind = PayeeKind::kCustomer;
        if (!kind && application == CashApplication::kPayables) kind = PayeeKind::kVendor;
        break;
      }
      case Owner::kDocumentLine:
        return !LineNamesItemOf(change_.master, Read(record, &TagDocLine::kind));
      case Owner::kAnalysisLine:
        return !LineNamesItemOf(change_.master, Read(record, &TagSalesAnalysisLine::kind));
      case Owner::kSerialLine: {
        const SerialSource source = Read(record, &TagSerialDetail::source);
        if (source == SerialSource::kBilling) kind = PayeeKind::kCustomer;
        if (source == SerialSource::kPurchasing) kind = PayeeKind::kVendor;
        break;
      }
    }
    return kind && (*kind == PayeeKind::kCustomer || *kind == PayeeKind::kVendor) &&
           *kind != Payee();
  }

  bool Holds(const Dependent& row, const Buffer& record) const {
    return std::ranges::any_of(row.fields, [&](CodeField field) {
      return field.width != 0 && Same(TextAt(record, field), change_.from, row.match);
    });
  }

  Outcome Replace(const Dependent& row) {
    RawDataFile file{row.file, OpenMode::kNormal};
    if (Outcome opened = file.Open(); !opened) {
      return opened.error().status == Status::kFileNotFound ? Outcome() : opened;
    }
    const std::string name = FileGetName(row.file);
    if (progress_) progress_(name, "");

    Result<std::vector<Position>> holders = FindHolders(row, file);
    if (!holders) return holders.error();

    for (const Position position : *holders) {
      if (Outcome got = file.GetDirect(position, buffer_); !got) return got;
      if (!Holds(row, buffer_) || OthersRecord(row, buffer_)) continue;
      const size_t length = file.lastLength();
      for (const CodeField field : row.fields) {
        if (field.width != 0 && Same(TextAt(buffer_, field), change_.from, row.match)) {
          Put(buffer_, field, change_.to);
        }
      }
      if (row.file == change_.master) KeepNote(buffer_);
      if (progress_) progress_(name, TextAt(buffer_, row.fields[0]));
      if (Outcome written = file.Write(Operation::kUpdate, {buffer_.data(), length}); !written) {
        return written;
      }
    }
    return {};
  }

  // Where each code field is a segment of a key, the keys' indexes name the records that may hold
  // the code; otherwise the file is read whole. Either way each record is read again, checked.
  Result<std::vector<Position>> FindHolders(const Dependent& row, RawDataFile& file) {
    std::vector<KeyedSegment> segments;
    if (const FileSpec* spec = RecMgrGetFileSpec(file.handle())) {
      for (const CodeField field : row.fields) {
        if (field.width == 0) continue;
        const auto segment = SegmentHolding(*spec, field);
        if (!segment) {
          segments.clear();
          break;
        }
        segments.push_back(*segment);
      }
    }
    if (!segments.empty()) return FindByKeys(segments, file);

    std::vector<Position> holders;
    Outcome read = file.Get(Operation::kStepFirst, {}, buffer_);
    for (; read; read = file.Get(Operation::kStepNext, {}, buffer_)) {
      if (Holds(row, buffer_) && !OthersRecord(row, buffer_)) holders.push_back(file.position());
    }
    if (read.failed()) return read.error();
    return holders;
  }

  Result<std::vector<Position>> FindByKeys(std::span<const KeyedSegment> segments,
                                           RawDataFile& file) {
    std::vector<Position> holders;
    for (const KeyedSegment& segment : segments) {
      auto found = RecMgrFindAnyCase(file.handle(), segment.key, segment.segment, change_.from);
      if (!found) return found.error();
      holders.insert(holders.end(), found->begin(), found->end());
    }
    std::ranges::sort(holders);
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    return holders;
  }

  const CodeChange& change_;
  const CodeChangeProgress& progress_;
  unsigned kind_;
  PayeeKinds cashKinds_;
  PayeeKinds recurringKinds_;
  std::optional<std::string> unnamedNote_;
  Buffer buffer_{};
};

}  // namespace

Outcome ChangeCodeEverywhere(const CodeChange& change, const CodeChangeProgress& progress) {
  RecMgrTransaction transaction;
  Outcome done = Replacement(change, progress).Run();
  if (done) transaction.Commit();
  return done;
}
