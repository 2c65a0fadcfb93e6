#include "menus/reports/labels/label_screens.h"

#include <algorithm>

#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "messages/common.h"
#include "messages/document_forms.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kDocumentNumberDigits = 10;
constexpr int kLargeFonts = 1;
constexpr int kSmallFonts = 2;
constexpr TagRepFont kLabelFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};

// The titles of the runs on each stock, in the order of the stocks' keys.
constexpr size_t kStockCount = 7;
using StockTitles = std::string_view[kStockCount];
constexpr StockTitles kProductTitles = {
    "Product Labels Standard", "Product Labels 4010", "Product Labels 4011", "Product Labels 4144",
    "Product Labels 5160",     "Product Labels 5161", "Product Labels 5162"};
constexpr StockTitles kVendorTitles = {
    "Vendor Labels Standard", "Vendor Labels 4010", "Vendor Labels 4011", "Vendor Labels 4144",
    "Vendor Labels 5160",     "Vendor Labels 5161", "Vendor Labels 5162"};
constexpr StockTitles kCustomerTitles = {"Customer Labels Standard", "Customer Labels 4010",
                                         "Customer Labels 4011",     "Customer Labels 4144",
                                         "Customer Labels 5160",     "Customer Labels 5161",
                                         "Customer Labels 5162"};

const StockTitles& TitlesOf(CommandId command) {
  switch (command) {
    case CommandId::kProductLabels: return kProductTitles;
    case CommandId::kCustomerShippingLabels: return kCustomerTitles;
    default: return kVendorTitles;
  }
}

int PositionOfStock(int key) {
  const auto stocks = LabelStockList();
  const auto found = std::ranges::find(stocks, key, &LabelStockRow::key);
  return found == stocks.end() ? 1 : static_cast<int>(found - stocks.begin()) + 1;
}

bool PrintLabel(const LabelTemplate& labels, TagLabelStock& stock, const TagProduct& product,
                LabelRows& rows, TagRepInfo& report) {
  return LabelPrintProduct(labels, stock, product, rows, report);
}
bool PrintLabel(const LabelTemplate& labels, TagLabelStock& stock, const TagDocHdr& header,
                LabelRows& rows, TagRepInfo& report) {
  return LabelPrintShipping(labels, stock, header, rows, report);
}

template <class Record>
bool PrintCopies(const LabelTemplate& labels, TagLabelStock& stock, const LabelItem<Record>& item,
                 LabelRows& rows, TagRepInfo& report) {
  for (int copy = 0; copy < item.count; ++copy) {
    if (!PrintLabel(labels, stock, item.record, rows, report)) return false;
    LabelPageBreak(report, stock);
  }
  return true;
}

template <class Record>
bool PrintItems(const LabelTemplate& labels, TagLabelStock& stock,
                std::span<const LabelItem<Record>> items, LabelRows& rows, TagRepInfo& report) {
  return std::ranges::all_of(items, [&](const LabelItem<Record>& item) {
    return PrintCopies(labels, stock, item, rows, report);
  });
}

template <class Record>
LabelSource<Record> EachOf(std::span<const LabelItem<Record>> items) {
  return [items, next = size_t{0}]() mutable -> std::optional<LabelItem<Record>> {
    if (next == items.size()) return std::nullopt;
    return items[next++];
  };
}

template <class Record>
void PrintRun(const LabelRun& run, const LabelTemplate& labels, const LabelSource<Record>& next) {
  // A list in which every row was skipped prints nothing, and asks nothing either.
  auto item = next();
  if (!item) return;
  TagLabelStock stock = run.stock;
  LabelRows rows;
  if (!LabelRowsAlloc(rows, stock)) return;
  const LabelJob job{.layoutFile = run.templateFile,
                     .title = LabelRunTitle(run.command, *stock.stockKey),
                     .entry = stock};
  ReportOptions options = run.options;
  options.wide = stock.isCondensed != 0;
  options.fixedLinesPerPage = kFormLinesPerInch;
  options.fontList = kLabelFonts;
  options.keyHandler = [job](const TagRepSetup& setup) { PrintLabelAlign(job, setup); };
  TagRepInfo report(options);
  LabelSetupLayout(report, job.title, stock);
  if (!ReportOpen(report, job.title)) return;
  stock.currentAcross = stock.currentRow = 1;
  while (item && PrintCopies(labels, stock, *item, rows, report)) item = next();
  LabelRowsEnd(report, rows, stock);
  ReportClose(report);
}

template <class Work>
Hook Rewrite(WorkFile<Work>& work, FileRows<Work>& rows, void (*change)(Work&)) {
  Work row = rows.current();
  change(row);
  if (!Succeeded(work.Update(row))) return Hook::kRefuse;
  return Hook::kContinue;
}

template <class Work>
bool PickList(WorkFile<Work>& work, std::string_view title, const LookUpColumns& columns) {
  FileRows<Work> rows(work);
  TagLookUp lookup(rows);
  lookup.title = title;
  lookup.columns = columns;
  KeyBarSetup(lookup.keys, 0, Lines::kLabelListKeys);
  lookup.keys.SetCaption(Key::kF10, "Print");
  lookup.onChoose = [] { return Hook::kRefuse; };
  lookup.keys.Bind(Key::kF3, [&] {
    if (lookup.empty) return Hook::kRefuse;
    const Hook written = Rewrite<Work>(work, rows, [](Work& row) { row.print = !row.print; });
    if (written == Hook::kContinue) LookupSendMsg(lookup, Key::kDown);
    return written;
  });
  lookup.keys.Bind(Key::kF7, [&] {
    if (lookup.empty) return Hook::kRefuse;
    // Lowering stops at 1, and never raises a row that has no labels.
    return Rewrite<Work>(work, rows, [](Work& row) {
      if (row.count > 1) row.count = static_cast<int16_t>(row.count - 1);
    });
  });
  lookup.keys.Bind(Key::kF8, [&] {
    if (lookup.empty) return Hook::kRefuse;
    return Rewrite<Work>(work, rows,
                         [](Work& row) { row.count = static_cast<int16_t>(row.count + 1); });
  });
  bool print = false;
  lookup.keys.Bind(Key::kF10, [&] {
    print = true;
    return Hook::kEndForm;
  });
  LookupShow(lookup);
  return print;
}

}  // namespace

bool LabelRange::Contains(std::string_view value) const {
  const std::string_view first = TrimView(from), last = TrimView(to);
  value = TrimView(value);
  return (first.empty() || value >= first) && (last.empty() || value <= last);
}

LabelStockFields::LabelStockFields(Form& form, LabelKind kind, int typeField, int modeField)
    : form_(form), kind_(kind), typeField_(typeField), modeField_(modeField) {
  form_.OnExit(typeField_, [this] { return CheckType(); });
}

bool LabelStockFields::Read(SettingsFile& general) {
  if (LabelDefaultsRead(general, defaults_) != Status::kOk) return false;
  read_ = entry();
  return true;
}

void LabelStockFields::Show() {
  form_.SetChoices(typeField_, LabelStockChoices());
  form_.SetChoice(typeField_, PositionOfStock(entry().stockKey));
  form_.SetChoice(modeField_, entry().isCondensed != 0 ? kSmallFonts : kLargeFonts);
}

Hook LabelStockFields::CheckType() {
  const auto stocks = LabelStockList();
  const size_t position = std::clamp<size_t>(form_.Choice(typeField_), 1, stocks.size());
  const int key = stocks[position - 1].key;
  if (*entry().stockKey != key) LabelStockLookup(entry(), key);
  return Hook::kContinue;
}

Hook LabelStockFields::EditLayout(SettingsFile& general) {
  CheckType();
  EditLabelLayout(general, kind_, defaults_, read_);
  return Hook::kRefuse;
}

std::optional<Hook> LabelStockFields::SaveMode(SettingsFile& general) {
  CheckType();
  entry().isCondensed = form_.Choice(modeField_) == kSmallFonts ? 1 : 0;
  const auto failed = LabelStockSave(general, kind_, read_, entry());
  if (!failed) return std::nullopt;
  if (*failed != Hook::kStartOver) return Hook::kEndForm;
  Show();
  return Hook::kRefuse;
}

void LabelBindKeys(Form& form, LabelStockFields& stock, SettingsFile& general,
                   const LabelKeys& keys) {
  KeyBarSetup(form.keys(), kKeyLookUp, Lines::kPrintDocumentsKeys);
  form.keys().Bind(Key::kF3, [slot = keys.slot, context = keys.context] {
    if (!UserHasAccessRight(SecurityFunction::kEditFormFiles)) return Hook::kRefuse;
    const auto formats = FormFormatRead();
    const auto path = formats ? FormFormatFilePath(slot, *formats) : std::nullopt;
    if (path) EditorEditBox(*path, {.merge = context});
    return Hook::kRefuse;
  });
  form.keys().Bind(Key::kF5, keys.lookUp);
  form.keys().Add({.key = Key::kF7, .caption = "Label Layout", .handler = [&stock, &general] {
                     return stock.EditLayout(general);
                   }});
  form.keys().Bind(Key::kF9, [] { return FormatNamesKey(); });
  form.keys().Bind(Key::kF10, keys.print);
  form.keys().SetCaption(Key::kF10, "Print");
  ConfirmExitOnEscape(form);
}

std::optional<std::string> LabelTemplateFile(FormatSlot slot) {
  const auto formats = FormFormatRead();
  if (!formats) return std::nullopt;
  return FormFormatFileName(slot, *formats);
}

std::string LabelRunTitle(CommandId command, int stockKey) {
  const StockTitles& titles = TitlesOf(command);
  const size_t at = stockKey >= 0 && stockKey < static_cast<int>(std::size(titles)) ? stockKey : 0;
  return std::string(titles[at]);
}

std::string LabelRangeText(const Form& form, int field, bool zeroFill) {
  std::string text = ReportClearFirstLast(TrimRight(form.Text(field)));
  if (zeroFill && !text.empty()) text = ZqFxStrZeroFill(text, kDocumentNumberDigits);
  return text;
}

void LabelZeroFillField(Form& form, int field, bool zeroFill) {
  const std::string text = LabelRangeText(form, field, zeroFill);
  if (zeroFill && !text.empty()) form.SetText(field, text);
}

Hook LabelCheckRange(Form& form, int fromField, int toField) {
  const std::string from = LabelRangeText(form, fromField, false);
  const std::string to = LabelRangeText(form, toField, false);
  if (!to.empty() && from > to) return Refuse(Msg::kRangeIsReversed);
  return Hook::kContinue;
}

std::optional<LabelTemplate> LabelRunPrepare(const LabelRun& run) {
  auto labels = LabelTemplateOpen(run.command, JoinPath(FilesGetDataFolder(), run.templateFile));
  LabelRows rows;
  if (!labels || !LabelRowsAlloc(rows, run.stock)) return std::nullopt;
  labels->suppressBlankAddressLines = run.suppressBlankAddressLines;
  return labels;
}

void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 const LabelSource<TagProduct>& next) {
  PrintRun(run, labels, next);
}
void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 std::span<const LabelItem<TagProduct>> items) {
  PrintRun(run, labels, EachOf(items));
}
void LabelsPrint(const LabelRun& run, const LabelTemplate& labels,
                 std::span<const LabelItem<TagDocHdr>> items) {
  PrintRun(run, labels, EachOf(items));
}

bool LabelsPrintItems(const LabelTemplate& labels, TagLabelStock& stock,
                      std::span<const LabelItem<TagProduct>> items, LabelRows& rows,
                      TagRepInfo& report) {
  return PrintItems(labels, stock, items, rows, report);
}
bool LabelsPrintItems(const LabelTemplate& labels, TagLabelStock& stock,
                      std::span<const LabelItem<TagDocHdr>> items, LabelRows& rows,
                      TagRepInfo& report) {
  return PrintItems(labels, stock, items, rows, report);
}

bool LabelPickList(WorkFile<TagShipLabelWork>& work, std::string_view title,
                   const LookUpColumns& columns) {
  return PickList(work, title, columns);
}
bool LabelPickList(WorkFile<TagProdLabelWork>& work, std::string_view title,
                   const LookUpColumns& columns) {
  return PickList(work, title, columns);
}
