#include "menus/reports/labels/shipping_labels.h"

#include "base/include/dictionary.h"
#include "base/include/messages.h"
#include "base/include/records/trans_info.h"
#include "base/include/report.h"
#include "base/include/transaction_lookups.h"
#include "dictionary/labels.h"
#include "layouts/RSCVShipLabels.h"
#include "layouts/RSVendShipLabels.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"

namespace {

// The vendors' screen has every field of the customers' and one more.
using namespace layouts::RSVendShipLabels;
namespace customer = layouts::RSCVShipLabels;
static_assert(kScope == customer::kScope && kPrintBy == customer::kPrintBy &&
              kFrom == customer::kFrom && kTo == customer::kTo &&
              kNumberOfCopies == customer::kNumberOfCopies &&
              kIncludePostedTransactions == customer::kIncludePostedTransactions &&
              kSuppressBlankAddressLines == customer::kSuppressBlankAddressLines &&
              kLabelType == customer::kLabelType && kPrintMode == customer::kPrintMode);

constexpr std::string_view kWorkFile = "TEMPBIPO.DB";
constexpr std::string_view kListTitle = " Shipping Label LookUp ";
constexpr int kByCode = 2;
constexpr int kFromOrders = 2;

// The answers of the question which documents to look up.
constexpr int kLookUpOrders = 1;
constexpr int kLookUpCancel = 3;

const KeySegment kNumberSegment{offsetof(TagShipLabelWork, header.key.number),
                                sizeof(TagDocKey::number)};
const KeySegment kPartySegment{offsetof(TagShipLabelWork, header.party), sizeof(TagDocHdr::party)};
const KeySegment kPrintSegment{offsetof(TagShipLabelWork, print), 1};

FileSpec WorkSpec(bool byCode) {
  const KeySegment first = byCode ? kPartySegment : kNumberSegment;
  const KeySegment last = byCode ? kNumberSegment : kPartySegment;
  return {.recordLength = sizeof(TagShipLabelWork),
          .pageSize = 2048,
          .keys = {{{first, kPrintSegment, last}}}};
}

class ShippingLabelScreen {
 public:
  explicit ShippingLabelScreen(CommandId command);
  void Run();

 private:
  bool ForVendors() const { return command_ == CommandId::kVendorShippingLabels; }
  LabelScope Scope() const { return static_cast<LabelScope>(form_.Choice(kScope)); }
  bool ByCode() const { return form_.Choice(kPrintBy) == kByCode; }
  bool FromOrders() const { return ForVendors() && form_.Choice(kPrintFrom) == kFromOrders; }
  bool ZeroFills() const { return zeroFill_ && !ByCode(); }
  Hook CheckScope();
  Hook CheckPrintBy();
  Hook CheckEnd(int field);
  Hook LookUp();
  std::optional<TagDocHdr> LookUpDocument(std::string_view start);
  Hook Print();
  // The rows picked, in the list's order; false when the run is abandoned.
  bool Pick(const std::vector<TagDocHdr>& found, int copies,
            std::vector<LabelItem<TagDocHdr>>& items);

  CommandId command_;
  DataFile<TagDocHdr> headers_;
  DataFile<TagDocHdr> orders_{FileNo::kPurchaseOrderHeaders};
  SettingsFile general_;
  Window window_;
  Form form_{window_};
  LabelStockFields stock_{form_, LabelKind::kShipping, kLabelType, kPrintMode};
  bool zeroFill_ = false;
};

ShippingLabelScreen::ShippingLabelScreen(CommandId command)
    : command_(command),
      headers_(ForVendors() ? FileNo::kPurchasingHeaders : FileNo::kBillingHeaders),
      window_(ForVendors() ? kLayoutName : customer::kLayoutName) {
  form_.OnExit(kScope, [this] { return CheckScope(); });
  form_.OnExit(kPrintBy, [this] { return CheckPrintBy(); });
  form_.OnExit(kFrom, [this] { return CheckEnd(kFrom); });
  form_.OnExit(kTo, [this] { return CheckEnd(kTo); });
  LabelBindKeys(form_, stock_, general_,
                {.slot = FormatSlot::kShippingLabel,
                 .context = MergeContext::kShippingLabels,
                 .lookUp = [this] { return LookUp(); },
                 .print = [this] { return Print(); }});
}

void ShippingLabelScreen::Run() {
  if (FileOpenList(headers_, general_) != Status::kOk || !stock_.Read(general_)) return;
  const auto info = SettingsRead<TagTransInfo>(general_);
  const TransKind numbering = ForVendors() ? TransKind::kPurchaseReturn : TransKind::kInvoice;
  zeroFill_ = info && !info->forms[numbering].assignOwnNumber;
  form_.SetNumber(kNumberOfCopies, 1);
  stock_.Show();
  CheckScope();
  ZqFxFormRun(form_);
}

Hook ShippingLabelScreen::CheckScope() {
  const bool all = Scope() == LabelScope::kAll;
  if (all) {
    form_.SetText(kFrom, "");
    form_.SetText(kTo, "");
  }
  form_.Protect({kFrom, kTo}, all);
  form_.SetYes(kIncludePostedTransactions, !all);
  return Hook::kContinue;
}

Hook ShippingLabelScreen::CheckPrintBy() {
  if (form_.FieldChanged() && Scope() != LabelScope::kSelect) {
    form_.SetText(kFrom, "");
    form_.SetText(kTo, "");
  }
  return Hook::kContinue;
}

Hook ShippingLabelScreen::CheckEnd(int field) {
  LabelZeroFillField(form_, field, ZeroFills());
  return field == kTo ? LabelCheckRange(form_, kFrom, kTo) : Hook::kContinue;
}

Hook ShippingLabelScreen::LookUp() {
  const int field = form_.field();
  if (field != kFrom && field != kTo) return Hook::kRefuse;
  const auto header = LookUpDocument({});
  if (!header) return Hook::kRefuse;
  form_.SetText(field, ByCode() ? header->party.str() : header->key.number.str());
  return Hook::kSetAndMoveOn;
}

std::optional<TagDocHdr> ShippingLabelScreen::LookUpDocument(std::string_view start) {
  std::optional<ChosenDocument> chosen;
  if (!ForVendors()) {
    chosen = LookupInvoice(start, headers_, TransKind::kInvoice, OrderQuestion::kSkip);
  } else {
    const int answer = MsgAsk(Msg::kAskShippingLabelDocuments);
    if (answer == kNoButton || answer == kLookUpCancel) return std::nullopt;
    if (answer == kLookUpOrders) {
      DataFile<TagDocHdr> orders{FileNo::kPurchaseOrderHeaders};
      if (!Succeeded(orders.Open())) return std::nullopt;
      chosen = LookupInvoice(start, orders, TransKind::kPurchaseOrder, OrderQuestion::kSkip);
    } else {
      chosen = LookupInvoice(start, headers_, TransKind::kPurchaseReturn, OrderQuestion::kSkip);
    }
  }
  if (!chosen) return std::nullopt;
  return chosen->header;
}

Hook ShippingLabelScreen::Print() {
  if (const auto failed = stock_.SaveMode(general_)) return *failed;
  DataFile<TagDocHdr>& headers = FromOrders() ? orders_ : headers_;
  if (!headers.isOpen() && !Succeeded(headers.Open())) return Hook::kEndForm;
  const auto file = LabelTemplateFile(FormatSlot::kShippingLabel);
  if (!file) return Hook::kRefuse;
  const LabelRun run{.command = command_,
                     .templateFile = *file,
                     .stock = stock_.stock(),
                     .suppressBlankAddressLines = form_.IsYes(kSuppressBlankAddressLines)};
  const auto labels = LabelRunPrepare(run);
  if (!labels) return Hook::kRefuse;

  const int copies = form_.IsBlank(kNumberOfCopies) ? 0 : form_.Integer(kNumberOfCopies);
  ShipLabelOptions options{.docClass = FromOrders()   ? DocClass::kOrder
                                       : ForVendors() ? DocClass::kReturn
                                                      : DocClass::kInvoice,
                           .byCode = ByCode(),
                           .includePosted = form_.IsYes(kIncludePostedTransactions)};
  if (Scope() != LabelScope::kAll) {
    options.range = {LabelRangeText(form_, kFrom, ZeroFills()),
                     LabelRangeText(form_, kTo, ZeroFills())};
  }
  const auto found = ShippingLabelsGather(headers, options);
  if (!found) return Hook::kEndForm;
  std::vector<LabelItem<TagDocHdr>> items;
  if (Scope() == LabelScope::kSelect) {
    if (!Pick(*found, copies, items)) return Hook::kEndForm;
  } else {
    for (const TagDocHdr& header : *found) items.push_back({header, copies});
  }
  LabelsPrint(run, *labels, items);
  return Hook::kEndForm;
}

bool ShippingLabelScreen::Pick(const std::vector<TagDocHdr>& found, int copies,
                               std::vector<LabelItem<TagDocHdr>>& items) {
  WorkFile<TagShipLabelWork> work;
  if (FileCreateTemp(work, kWorkFile, WorkSpec(ByCode()), OpenMode::kAccelerated) != Status::kOk) {
    return false;
  }
  {
    ProgressWindow progress("RSMsgCreateFile", static_cast<int64_t>(found.size()));
    for (const TagDocHdr& header : found) {
      if (ReportCheckBreak()) return false;
      TagShipLabelWork row{.header = header, .count = static_cast<int16_t>(copies)};
      row.print = true;
      if (!Succeeded(work.Insert(row))) break;
      progress.Step();
    }
  }
  using namespace ShipLabelWorkField;
  const auto columns =
      DictReadColumns(DictTable(kWorkFile), ByCode() ? DictFields{kParty, kNumber, kPrint, kCount}
                                                     : DictFields{kNumber, kParty, kPrint, kCount});
  if (!columns || !LabelPickList(work, kListTitle, *columns)) return false;
  auto walk = work.All();
  for (const TagShipLabelWork& row : walk) {
    if (row.print) items.push_back({row.header, row.count != 0 ? *row.count : copies});
  }
  return Succeeded(walk.outcome());
}

}  // namespace

bool ShippingLabelQualifies(const TagDocHdr& header, const ShipLabelOptions& options) {
  if (header.key.docClass != options.docClass || header.deleted || (*header.date).none()) {
    return false;
  }
  if (header.posted && !options.includePosted && header.key.docClass != DocClass::kOrder) {
    return false;
  }
  return options.range.Contains(options.byCode ? header.party.view() : header.key.number.view());
}

std::optional<std::vector<TagDocHdr>> ShippingLabelsGather(DataFile<TagDocHdr>& headers,
                                                           const ShipLabelOptions& options) {
  std::vector<TagDocHdr> found;
  auto walk = headers.All();
  for (const TagDocHdr& header : walk) {
    if (ShippingLabelQualifies(header, options)) found.push_back(header);
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  if (found.empty()) {
    MsgShow(Msg::kNothingToReport);
    return std::nullopt;
  }
  return found;
}

void ShippingLabels(CommandId command) { ShippingLabelScreen(command).Run(); }
