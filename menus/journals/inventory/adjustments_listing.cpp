// The inventory adjustments of the product history, sorted on one field and ranked on another.
#include "menus/journals/inventory/adjustments_listing.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/include/data_file.h"
#include "base/include/dictionary.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/range.h"
#include "base/include/records/account.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/master_item.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/warehouse.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/transaction_lookups.h"
#include "dictionary/inventory.h"
#include "layouts/RSJrnlTran.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

// Each heading is centred in its own column, which is not always the line's.
constexpr TagRepColumn kHeadings[] = {
    {.heading = "Trans. #", .column = 0, .format = "%-12s", .align = Align::kCentre},
    {.heading = "Date", .column = 13, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Type", .column = 24, .format = "%-10s", .align = Align::kCentre},
    {.heading = "WHC", .column = 35, .format = "%-6s", .align = Align::kCentre},
    {.heading = "Item No", .column = 42, .format = "%-15s", .align = Align::kCentre},
    {.heading = "Item Description", .column = 58, .format = "%-21s", .align = Align::kCentre},
    {.heading = "Reference", .column = 80, .format = "%-11s", .align = Align::kCentre},
    {.heading = "GL Acct.", .column = 93, .format = "%-10s", .align = Align::kCentre},
    {.heading = "Qty", .column = 104, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Cost", .column = 116, .format = "%-11s", .align = Align::kCentre},
    {.heading = "Extended", .column = 128, .format = "%-11s", .align = Align::kCentre},
};
// The quantity, the cost and the extended value are texts, which stand as they were set out.
constexpr TagRepColumn kColumns[] = {
    {.column = 0, .format = "%-12s"},
    {.column = 13, .format = "%-10s"},
    {.column = 24, .format = "%-10s"},
    {.column = 35, .format = "%-6s", .align = Align::kRight},
    {.column = 42, .format = "%-15s"},
    {.column = 58, .format = "%-21.21s"},
    {.column = 80, .format = "%-11s"},
    {.column = 93, .format = "%-10s"},
    {.column = 103, .format = "%-11s", .align = Align::kRight},
    {.column = 116, .format = "%-11s", .align = Align::kRight},
    {.column = 128, .format = "%-11s", .align = Align::kRight},
};

struct FieldInfo {
  int dictionaryField;
  std::string_view label;
};
constexpr std::array<FieldInfo, 8> kFields = {{
    {ProdTranField::kProduct, "Item No"},
    {ProdTranField::kNumber, "Tran No"},
    {ProdTranField::kDate, "Tran Date"},
    {ProdTranField::kReference, "Reference"},
    {ProdTranField::kDepartment, "Department"},
    {ProdTranField::kMasterItem, "Master Itm"},
    {ProdTranField::kAccount, "GL Account"},
    {ProdTranField::kWarehouse, "Warehouse"},
}};
const FieldInfo& InfoOf(TranListingField field) { return kFields.at(static_cast<size_t>(field)); }

std::string_view KindText(ProdTranKind kind) {
  switch (kind) {
    case ProdTranKind::kIncreaseQuantity: return "IA-IncQty.";
    case ProdTranKind::kTransferIn:
    case ProdTranKind::kTransferOut: return "IA-Trans.";
    case ProdTranKind::kDecreaseQuantity: return "IA-DecQty.";
    case ProdTranKind::kIncreaseValue: return "IA-IncVal.";
    case ProdTranKind::kDecreaseValue: return "IA-DecVal.";
    default: return "Inventory";
  }
}

std::string_view TextOf(const TagProdTran& line, TranListingField field) {
  switch (field) {
    case TranListingField::kItem: return line.product;
    case TranListingField::kNumber: return line.number;
    case TranListingField::kReference: return line.reference;
    case TranListingField::kDepartment: return line.department;
    case TranListingField::kMasterItem: return line.masterItem;
    case TranListingField::kAccount: return line.account;
    case TranListingField::kWarehouse: return line.warehouse;
    case TranListingField::kDate: break;
  }
  return {};
}

// A date range of texts; a blank end, or one that is no date, is open.
bool InDates(Date date, const TranListingRange& range) {
  const Date from = ZqFxDateFromText(range.from);
  const Date to = ZqFxDateFromText(range.to);
  return (from.none() || from <= date) && (to.none() || date <= to);
}

bool InRange(const TagProdTran& line, const TranListingRange& range) {
  if (range.field == TranListingField::kDate) return InDates(line.date, range);
  const std::string value = ZqFxStrTrim(TextOf(line, range.field));
  const std::string from = ZqFxStrTrim(range.from);
  const std::string to = ZqFxStrTrim(range.to);
  return (from.empty() || from <= value) && (to.empty() || value <= to);
}

std::string RangeText(const TranListingRange& range) {
  const auto end = [&](std::string_view text, std::string_view open) {
    const std::string trimmed = ZqFxStrTrim(text);
    return trimmed.empty() || trimmed == "//" ? std::string(open) : trimmed;
  };
  return fmt::format("{}   From: {}   To: {}", InfoOf(range.field).label,
                     end(range.from, kRangeOpenStart), end(range.to, kRangeOpenEnd));
}

class AdjustmentsListing {
 public:
  explicit AdjustmentsListing(const TranListingSelection& selection) : selection_(selection) {}

  // False when the report was refused a destination.
  bool Run() {
    if (FileOpenList(history_, products_) != Status::kOk) return true;
    if (!ReportOpen(report_, "Inventory Transaction")) return false;
    const int field = InfoOf(selection_.sort.field).dictionaryField;
    const bool indexed =
        DictCreateSortIndex(FileNo::kProductActivity, history_, field) == Status::kOk;
    int printed = 0;
    if (indexed) {
      auto walk = history_.All();
      for (const TagProdTran& line : walk) {
        if (ReportCheckBreakInfo(report_)) break;
        if (line.source != ProdTranSource::kAdjustment || !InRange(line, selection_.sort) ||
            !InRange(line, selection_.rank)) {
          continue;
        }
        if (printed == 0 || report_.pageFull()) Heading();
        PrintLine(line);
        ++printed;
      }
      if (walk.failed()) MsgFileError(walk.error());
      (void)FileDropTempIndex(history_);
    }
    if (printed == 0) {
      report_.discard = true;
      MsgShow(Msg::kNothingToReport);
    }
    ReportClose(report_);
    return true;
  }

 private:
  void Heading() {
    if (ReportIsDataFile(report_)) return;
    if (report_.currentLine != 0) ReportNewPage(report_);
    ReportSheetHeadingColumns(report_, kHeadings);
    ReportPageHeading(report_);
    {
      const ReportBlock title(report_, TagRepFont::kTitle);
      ReportWriteText(report_, "INVENTORY ADJUSTMENTS LISTING", kCentred);
    }
    {
      const ReportBlock subtitle(report_, TagRepFont::kSubtitle);
      ReportWriteText(report_, "Sort on: " + RangeText(selection_.sort), kCentred);
      ReportWriteText(report_, "Rank on: " + RangeText(selection_.rank), kCentred, 2);
    }
    {
      const ReportBlock headings(report_, report_.headingFont());
      ReportWriteHeadings(report_, kHeadings);
      ReportUnderlineColumns(report_, kHeadings);
    }
    ReportSheetHeadingDone(report_);
  }

  void PrintLine(const TagProdTran& line) {
    const auto product = products_.Peek(line.product);
    if (product.failed()) MsgFileError(product.error());
    const QuantityForm form = selection_.decimal ? QuantityForm::kDecimal : QuantityForm::kFraction;
    constexpr int kCostDecimals = 4;
    const std::string quantity =
        ZqFxFormatNumber(kQuantityFormat, form, line.purchaseFraction, line.quantity);
    const std::string cost = ZqFxNumToText(line.unitCost, kCostDecimals);
    const std::string extended = ZqFxNumToText(line.amount);
    ReportWriteColumns(report_, kColumns,
                       {line.number, ZqFxDateToText(line.date), KindText(line.kind), line.warehouse,
                        line.product, product ? product->description.view() : std::string_view(),
                        line.reference, line.account, quantity, cost, extended},
                       2);
  }

  const TranListingSelection& selection_;
  DataFile<TagProdTran> history_{FileNo::kProductActivity};
  DataFile<TagProduct> products_{FileNo::kProducts};
  TagRepInfo report_{{.wide = true}};
};

using namespace layouts::RSJrnlTran;

constexpr int kDecimal = 1;  // the fraction type's choices, from 1
constexpr size_t kNumberDigits = 10;

// The sort and rank choices, each with the pair of range fields that the chosen field shows.
class ListingScreen {
 public:
  ListingScreen() {
    form_.OnExit(kSortField, [this] { return ShowPair(kSortField, kSortFrom, kSortTo); });
    form_.OnExit(kRankField, [this] { return ShowPair(kRankField, kRankFrom, kRankTo); });
    const size_t date = static_cast<size_t>(TranListingField::kDate);
    for (const int field : {kSortFrom[date], kSortTo[date]}) {
      form_.OnExit(field, [this, field] { return CheckDate(field); });
    }
    const size_t number = static_cast<size_t>(TranListingField::kNumber);
    for (const int field :
         {kSortFrom[number], kSortTo[number], kRankFrom[number], kRankTo[number]}) {
      form_.OnExit(field, [this, field] { return ZeroFill(field); });
    }
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Print(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    if (FileOpenList(history_, products_, accounts_, warehouses_, masterItems_) != Status::kOk) {
      return;
    }
    // Like the journals, the listing is not offered for a company without its interface settings.
    if (!SettingsRead<TagInterface>()) return;
    form_.Show();
    form_.SetChoice(kFractionType, kDecimal);
    ZqFxFormRun(form_);
  }

 private:
  template <size_t N>
  Hook ShowPair(int choice, const int (&from)[N], const int (&to)[N]) {
    const size_t chosen = ChosenOf(choice);
    for (size_t pair = 0; pair < N; ++pair) form_.Hide({from[pair], to[pair]}, pair != chosen);
    return Hook::kContinue;
  }
  size_t ChosenOf(int choice) const {
    return static_cast<size_t>(std::clamp(form_.Choice(choice), 1, int(kFields.size())) - 1);
  }

  Hook CheckDate(int field) {
    if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    const std::string text = ZqFxStrTrim(form_.Text(field));
    if (text.empty() || text == "//" || ZqFxDateIsValid(form_.DateOf(field)))
      return Hook::kContinue;
    return Refuse(Msg::kDateIsInvalid);
  }

  Hook ZeroFill(int field) {
    const std::string text = ZqFxStrTrim(form_.Text(field));
    if (!text.empty() && text.size() <= kNumberDigits) {
      form_.SetText(field, ZqFxStrZeroFill(text, kNumberDigits));
    }
    return Hook::kContinue;
  }

  // What a range field selects on; none for the other fields.
  std::optional<TranListingField> RangeFieldOf(int field) const {
    for (size_t pair = 0; pair < kFields.size(); ++pair) {
      if (field == kSortFrom[pair] || field == kSortTo[pair] || field == kRankFrom[pair] ||
          field == kRankTo[pair]) {
        return static_cast<TranListingField>(pair);
      }
    }
    return std::nullopt;
  }

  Hook LookUp() {
    const int field = form_.field();
    const auto selects = RangeFieldOf(field);
    if (!selects) return Hook::kRefuse;
    switch (*selects) {
      case TranListingField::kItem: return LookupIntoField(form_, LookupProduct, products_);
      case TranListingField::kMasterItem:
        return LookupIntoField(form_, LookupMasterItem, masterItems_);
      case TranListingField::kWarehouse:
        return LookupIntoField(form_, LookupWarehouse, warehouses_);
      case TranListingField::kNumber:
      case TranListingField::kDate:
      case TranListingField::kReference:
      case TranListingField::kDepartment:
      case TranListingField::kAccount: return LookUpLine(field, *selects);
    }
    return Hook::kRefuse;
  }

  // The chosen line of the product history gives the field its own value.
  Hook LookUpLine(int field, TranListingField selects) {
    using enum TranListingField;
    const bool byDepartment = selects == kDepartment || selects == kAccount;
    const std::string start = selects == kNumber ? ZqFxStrTrim(form_.Text(field)) : "";
    const auto line = LookupAdjustmentLine(
        start, history_,
        byDepartment ? AdjustmentColumns::kDepartment : AdjustmentColumns::kTransaction);
    if (!line) return Hook::kRefuse;
    switch (selects) {
      case kNumber: form_.SetText(field, line->number); break;
      case kDate: form_.SetDate(field, line->date); break;
      case kReference: form_.SetText(field, line->reference); break;
      case kDepartment: form_.SetText(field, line->department); break;
      default: form_.SetText(field, line->account); break;
    }
    return Hook::kValueSet;
  }

  TranListingRange RangeOf(int choice, const auto& from, const auto& to) const {
    const size_t chosen = ChosenOf(choice);
    return {.field = static_cast<TranListingField>(chosen),
            .from = ReportClearFirstLast(form_.Text(from[chosen])),
            .to = ReportClearFirstLast(form_.Text(to[chosen]))};
  }

  Hook Print() {
    const TranListingSelection selection{.sort = RangeOf(kSortField, kSortFrom, kSortTo),
                                         .rank = RangeOf(kRankField, kRankFrom, kRankTo),
                                         .decimal = form_.Choice(kFractionType) == kDecimal};
    return InventoryTranListing(selection) ? Hook::kEndForm : Hook::kRefuse;
  }

  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagProdTran> history_{FileNo::kProductActivity};
  DataFile<TagAccount> accounts_{FileNo::kAccounts};  // not read: a company without one is refused
  DataFile<TagWarehouse> warehouses_{FileNo::kWarehouses};
  DataFile<TagMasterItem> masterItems_{FileNo::kMasterItems};
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void InventoryTranJournal() { ListingScreen().Run(); }

bool InventoryTranListing(const TranListingSelection& selection) {
  return AdjustmentsListing(selection).Run();
}
