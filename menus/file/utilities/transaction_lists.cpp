#include "menus/file/utilities/transaction_lists.h"

#include <algorithm>
#include <span>

#include "base/include/messages.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "dictionary/cash.h"
#include "dictionary/cust_vend.h"
#include "dictionary/documents.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger.h"
#include "dictionary/open_invoices.h"
#include "messages/transaction_lookups.h"

namespace {

constexpr size_t kTranDigits = decltype(TagARAPTranHdr::number)::kLength;
constexpr size_t kDocDigits = decltype(TagDocKey::number)::kLength;

namespace ap = ARAPTranHdrField;
namespace gl = GLTranLineField;  // also the lines of receivables and payables
namespace doc = DocHdrField;
namespace line = DocLineField;

constexpr int kRecPayHeaders[] = {
    ap::kNumber,      ap::kType,         ap::kInvoice, ap::kReference,       ap::kDate,
    ap::kInvoiceDate, ap::kDiscountDate, ap::kDueDate, ap::kDiscountPercent, ap::kAmount,
    ap::kTotal,       ap::kJournalDate,  ap::kPosted};
constexpr int kRecPayLines[] = {gl::kEntry,  gl::kAccount, gl::kDescription, gl::kSide,
                                gl::kAmount, gl::kDate,    gl::kJournal};
constexpr int kLedgerHeaders[] = {GLTranHdrField::kJournal,     GLTranHdrField::kEntry,
                                  GLTranHdrField::kDate,        GLTranHdrField::kReference,
                                  GLTranHdrField::kPosted,      GLTranHdrField::kReverse,
                                  GLTranHdrField::kJournalDate, GLTranHdrField::kTotal};
constexpr int kLedgerLines[] = {gl::kJournal,     gl::kAccount, gl::kEntry, gl::kDate,
                                gl::kDescription, gl::kSide,    gl::kAmount};
constexpr int kAddresses[] = {AltAddressField::kOwner, AltAddressField::kName,
                              AltAddressField::kIsDefault, AltAddressField::kContact};
constexpr int kDocuments[] = {doc::kNumber,
                              doc::kDocClass,
                              doc::kParty,
                              doc::kPrinted,
                              doc::kTermsCode,
                              doc::kDueDate,
                              doc::kDiscountDate,
                              doc::kTaxCode1,
                              doc::kShipVia,
                              doc::kFob,
                              doc::kYourReference,
                              doc::kOurReference,
                              doc::kPosted,
                              doc::kSubtotal,
                              doc::kTax1,
                              doc::kTotal,
                              doc::kPayment,
                              doc::kTaxable1,
                              doc::kDiscountableTotal,
                              doc::kDepartment};
constexpr int kDocLines[] = {line::kNumber,
                             line::kDocClass,
                             line::kKind,
                             line::kMeasure,
                             line::kItem,
                             line::kDescription,
                             line::kDepartment,
                             line::kParty,
                             line::kVendorProduct,
                             line::kSalesFraction,
                             line::kPurchaseFraction,
                             line::kTaxCode1,
                             line::kTaxRate1,
                             line::kTax1,
                             line::kTaxCode2,
                             line::kExtendedCost,
                             line::kExtendedAmount,
                             line::kOrdered,
                             line::kShipped,
                             line::kBackOrdered,
                             line::kPrice,
                             line::kUnitCost,
                             line::kWeight};
constexpr int kComponents[] = {AssemblyComponentField::kAssembly,
                               AssemblyComponentField::kComponent,
                               AssemblyComponentField::kQuantity};
constexpr int kAssemblyHeaders[] = {
    AsmTranHdrField::kNumber,     AsmTranHdrField::kProduct,
    AsmTranHdrField::kDate,       AsmTranHdrField::kReference,
    AsmTranHdrField::kKind,       AsmTranHdrField::kQuantity,
    AsmTranHdrField::kTotalCost,  AsmTranHdrField::kPurchaseFraction,
    AsmTranHdrField::kJournalDate};
constexpr int kAssemblyLines[] = {AsmTranLineField::kNumber,     AsmTranLineField::kComponent,
                                  AsmTranLineField::kOverridden, AsmTranLineField::kAvailable,
                                  AsmTranLineField::kNeeded,     AsmTranLineField::kShortage,
                                  AsmTranLineField::kCost,       AsmTranLineField::kFraction};
constexpr int kBackOrders[] = {BackOrderField::kCustomer,   BackOrderField::kProduct,
                               BackOrderField::kInvoice,    BackOrderField::kDescription,
                               BackOrderField::kOrdered,    BackOrderField::kShipped,
                               BackOrderField::kBackOrdered};
constexpr int kChecks[] = {CheckRegisterField::kCheckNumber, CheckRegisterField::kBankAccount,
                           CheckRegisterField::kReference,   CheckRegisterField::kMethod,
                           CheckRegisterField::kAmount,      CheckRegisterField::kDate};
constexpr int kCashHeaders[] = {
    CashTranHdrField::kNumber,      CashTranHdrField::kDate,        CashTranHdrField::kMethod,
    CashTranHdrField::kBankAccount, CashTranHdrField::kCheckNumber, CashTranHdrField::kPayeeCode,
    CashTranHdrField::kName,        CashTranHdrField::kAmount,      CashTranHdrField::kDiscount,
    CashTranHdrField::kReference,   CashTranHdrField::kPosted,      CashTranHdrField::kCheckDate,
    CashTranHdrField::kJournalDate};
constexpr int kCashLines[] = {CashTranLineField::kNumber, CashTranLineField::kInvoice,
                              CashTranLineField::kDescription, CashTranLineField::kAmount,
                              CashTranLineField::kDiscount};
constexpr int kCounts[] = {PhysicalCountField::kProduct, PhysicalCountField::kQuantity,
                           PhysicalCountField::kPrinted};
constexpr int kSalesAnalysis[] = {
    SalesAnalysisField::kNumber,       SalesAnalysisField::kDocClass,
    SalesAnalysisField::kCustomer,     SalesAnalysisField::kFraction,
    SalesAnalysisField::kSalesperson,  SalesAnalysisField::kDate,
    SalesAnalysisField::kDepartment,   SalesAnalysisField::kItem,
    SalesAnalysisField::kKind,         SalesAnalysisField::kDescription,
    SalesAnalysisField::kDiscountable, SalesAnalysisField::kExtendedAmount,
    SalesAnalysisField::kOrdered,      SalesAnalysisField::kShipped,
    SalesAnalysisField::kBackOrdered,  SalesAnalysisField::kDiscounted,
    SalesAnalysisField::kExtendedCost, SalesAnalysisField::kTaxed1};

// What the list of a file shows: the fields of a dictionary table (receivables are described by
// the tables of payables, and all documents by those of billing), and where the transaction's
// number lies, for a search by number.
struct FileList {
  struct Number {
    int offset = -1;
    size_t digits = 0;
  };
  enum class Extra {
    kNone,
    kSequence,  // a receipt of goods shows which receipt of its order it is
    kFirstKey,  // the records are read in the order of the first key
  };

  FileNo file;
  ResourceId title;
  FileNo dictionary;
  std::span<const int> fields;
  Number number;
  Extra extra = Extra::kNone;
};

constexpr FileList::Number kRecPayNumber{offsetof(TagARAPTranHdr, number), kTranDigits};
constexpr FileList::Number kRecPayLineNumber{offsetof(TagARAPTranLine, entry), kTranDigits};
constexpr FileList::Number kCashNumber{offsetof(TagCashTranHdr, number), kTranDigits};
constexpr FileList::Number kCashLineNumber{offsetof(TagCashTranLine, number), kTranDigits};
constexpr FileList::Number kDocumentNumber{offsetof(TagDocKey, number), kDocDigits};

using F = FileNo;
constexpr FileList kLists[] = {
    {F::kPayablesTranHeaders, Res::kPayablesTransactionList, F::kPayablesTranHeaders,
     kRecPayHeaders, kRecPayNumber},
    {F::kPayablesTranLines, Res::kPayablesLineList, F::kPayablesTranLines, kRecPayLines,
     kRecPayLineNumber},
    {F::kReceivablesTranHeaders, Res::kReceivablesTransactionList, F::kPayablesTranHeaders,
     kRecPayHeaders, kRecPayNumber},
    {F::kReceivablesTranLines, Res::kReceivablesLineList, F::kPayablesTranLines, kRecPayLines,
     kRecPayLineNumber},
    {F::kAssemblyComponents, Res::kAssemblyDefinitionList, F::kAssemblyComponents, kComponents},
    {F::kAssemblyTranHeaders, Res::kAssemblyHistoryList, F::kAssemblyTranHeaders, kAssemblyHeaders},
    {F::kAssemblyTranLines, Res::kAssemblyLineList, F::kAssemblyTranLines, kAssemblyLines},
    {F::kBackOrders, Res::kBackOrderList, F::kBackOrders, kBackOrders},
    {F::kCheckRegister, Res::kCheckRegisterList, F::kCheckRegister, kChecks},
    {F::kCashTranHeaders, Res::kCashHeaderList, F::kCashTranHeaders, kCashHeaders, kCashNumber},
    {F::kCashTranLines, Res::kCashLineList, F::kCashTranLines, kCashLines, kCashLineNumber},
    {F::kCustomerAddresses,
     Res::kCustomerAddressList,
     F::kCustomerAddresses,
     kAddresses,
     {},
     FileList::Extra::kFirstKey},
    {F::kVendorAddresses,
     Res::kVendorAddressList,
     F::kVendorAddresses,
     kAddresses,
     {},
     FileList::Extra::kFirstKey},
    {F::kGLTranHeaders, Res::kLedgerTransactionList, F::kGLTranHeaders, kLedgerHeaders},
    {F::kGLTranLines, Res::kLedgerLineList, F::kGLTranLines, kLedgerLines},
    {F::kBillingHeaders, Res::kInvoiceList, F::kBillingHeaders, kDocuments, kDocumentNumber},
    {F::kBillingLines, Res::kBillingLineList, F::kBillingLines, kDocLines, kDocumentNumber},
    {F::kPurchaseOrderHeaders, Res::kPurchaseOrderList, F::kBillingHeaders, kDocuments,
     kDocumentNumber},
    {F::kPurchaseOrderLines, Res::kPurchasingLineList, F::kBillingLines, kDocLines,
     kDocumentNumber},
    {F::kPurchasingHeaders, Res::kMerchandiseReceivedList, F::kBillingHeaders, kDocuments,
     kDocumentNumber, FileList::Extra::kSequence},
    {F::kPurchasingLines, Res::kReceivedLineList, F::kBillingLines, kDocLines, kDocumentNumber,
     FileList::Extra::kSequence},
    {F::kPhysicalCounts, Res::kPhysicalCountList, F::kPhysicalCounts, kCounts},
    {F::kSalesAnalysis, Res::kSalesAnalysisList, F::kSalesAnalysis, kSalesAnalysis},
};
static_assert(DocHdrField::kSequence == DocLineField::kSequence);

}  // namespace

std::optional<RecordViewList> TranViewListOf(FileNo file) {
  const auto row = std::ranges::find(kLists, file, &FileList::file);
  if (row == std::end(kLists)) return std::nullopt;
  RecordViewList view{.title = ZqFxResString(row->title),
                      .dictionary = row->dictionary,
                      .fields = {row->fields.begin(), row->fields.end()},
                      .numberOffset = row->number.offset,
                      .numberDigits = row->number.digits};
  if (row->extra == FileList::Extra::kSequence) {
    view.fields.insert(view.fields.begin() + 1, DocHdrField::kSequence);
  }
  if (row->extra == FileList::Extra::kFirstKey) view.key = KeyNumber(0);
  return view;
}
