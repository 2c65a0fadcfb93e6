#include "menus/transactions/assembly/bill_of_materials.h"

#include "base/include/address_lines.h"
#include "base/include/catalogue.h"
#include "base/include/data_file.h"
#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/form_layout.h"
#include "base/include/form_printing.h"
#include "base/include/forms_setup.h"
#include "base/include/lookups.h"
#include "base/include/merge_picker.h"
#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/records/service.h"
#include "base/include/screen.h"
#include "base/include/service_as_product.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "layouts/RSGetPrnBOM.h"
#include "menus/transactions/assembly/assembly_lines.h"
#include "messages/assembly.h"
#include "messages/document_forms.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "platform/framework/paths.h"
#include "platform/values/calendar.h"

namespace {

struct BomFiles {
  Status Open() { return FileOpenList(components, products, services); }

  DataFile<TagAssemblyComponent> components{FileNo::kAssemblyComponents};
  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
};

// A service prints with the fields of a product: its measure serves both sides, and it has no
// item type of its own. Whether a component is a service is known from the component itself.
TagProduct AsmServiceAsProduct(const TagService& service) {
  TagProduct product = ProdFromServiceRecord(service);
  product.purchaseMeasure = service.measure;
  product.salesUnits = service.salesUnits;
  product.tracking = InventoryTracking::kUnset;
  return product;
}

std::optional<AsmComponent> ReadComponent(BomFiles& files, std::string_view code) {
  const auto product = files.products.Find(code);
  if (product) return *product;
  if (product.failed()) return MsgFileError(product.error()), std::nullopt;
  const auto service = files.services.Find(code);
  if (service) return *service;
  if (service.failed()) return MsgFileError(service.error()), std::nullopt;
  MsgShow(Msg::kComponentNotOnFile);
  return std::nullopt;
}

BomLine LineOf(const AsmComponent& component, const TagAsmTranLine& line) {
  if (const auto* service = std::get_if<TagService>(&component)) {
    return {line, AsmServiceAsProduct(*service)};
  }
  return {line, std::get<TagProduct>(component)};
}

// The assembled product; one that cannot be read leaves its fields blank.
void ReadAssembledProduct(BomFiles& files, BomHeader& header) {
  const auto product = files.products.Find(header.assembly.product);
  if (product.failed()) MsgFileError(product.error());
  header.product = product ? *product : TagProduct{};
  header.assembly.purchaseFraction = header.product.purchaseFraction;
}

}  // namespace

std::optional<AsmBuild> AsmBuildFromProduct(std::string_view product, std::string_view reference,
                                            Date date, double units) {
  BomFiles files;
  if (files.Open() != Status::kOk) return std::nullopt;
  const CostingMethod method = SettingsSystemChar(&TagSystemPref::costingMethod);

  AsmBuild build;
  TagAsmTranHdr& header = build.header.assembly;
  header.product = product;
  header.reference = reference;
  header.date = date;
  header.quantity = units;
  header.kind = AssemblyKind::kAssemble;
  ReadAssembledProduct(files, build.header);

  auto walk = files.components.Matching(header.product);
  for (const TagAssemblyComponent& part : walk) {
    const auto component = ReadComponent(files, part.component);
    if (!component) return std::nullopt;
    TagAsmTranLine line =
        AsmLineFor(*component, AssemblyKind::kAssemble, part.quantity * units, method);
    line.line = static_cast<int16_t>(build.lines.size());
    if (std::holds_alternative<TagService>(*component)) {
      line.overridden = YesNo{};
    } else {
      line.overridden = line.shortage > 0;
    }
    header.totalCost = header.totalCost + line.cost;
    build.lines.push_back(LineOf(*component, line));
  }
  if (walk.failed()) return MsgFileError(walk.error()), std::nullopt;
  if (build.lines.empty()) return MsgShow(Msg::kNoComponentRecords), std::nullopt;
  return build;
}

std::optional<AsmBuild> AsmBuildFromLines(const TagAsmTranHdr& header,
                                          std::span<const TagAsmTranLine> lines) {
  BomFiles files;
  if (files.Open() != Status::kOk) return std::nullopt;
  AsmBuild build;
  build.header.assembly = header;
  for (const TagAsmTranLine& line : lines) {
    const auto component = ReadComponent(files, line.component);
    if (!component) return std::nullopt;
    build.lines.push_back(LineOf(*component, line));
  }
  ReadAssembledProduct(files, build.header);
  return build;
}

std::optional<AsmBuild> AsmBuildFromTransaction(TagAsmTranHdr header) {
  DataFile<TagAsmTranHdr> headers{FileNo::kAssemblyTranHeaders};
  DataFile<TagAsmTranLine> lines{FileNo::kAssemblyTranLines};
  if (FileOpenList(headers, lines) != Status::kOk) return std::nullopt;
  if (header.product.blank()) {
    const auto stored = headers.Find(header.number);
    if (stored.failed()) return MsgFileError(stored.error()), std::nullopt;
    if (!stored) return MsgShow(Msg::kNoComponentRecords), std::nullopt;
    header = *stored;
  }
  std::vector<TagAsmTranLine> stored;
  auto walk = lines.Matching(header.number);
  for (const TagAsmTranLine& line : walk) stored.push_back(line);
  if (walk.failed()) return MsgFileError(walk.error()), std::nullopt;
  return AsmBuildFromLines(header, stored);
}

BomPrint AsmBuildPrint(const std::function<std::optional<AsmBuild>()>& build, int copies) {
  SettingsFile general;
  if (FileOpenList(general) != Status::kOk) return BomPrint::kNoLayout;
  const auto transInfo = general.Read<TagTransInfo>();
  if (!transInfo) return MsgShow(Msg::kDocumentSettingsMissing), BomPrint::kNoLayout;
  const auto stored = general.Read<TagCompany>();
  TagFormLayoutState state{.company = stored ? *stored : TagCompany{}};
  AddressPackCompany(state.company.address);
  const auto formats = FormFormatRead(general);
  if (!formats) return BomPrint::kNoLayout;

  constexpr TransKind kForm = TransKind::kBillOfMaterials;
  const TagFormOptions& options = transInfo->forms[kForm];
  const FormatSlot slot = FormFormatIndex(kForm);
  const auto name = FormFormatFileName(slot, *formats);
  auto layout = name ? FormLayoutOpen(JoinPath(FilesGetDataFolder(), *name)) : std::nullopt;
  if (!layout) return BomPrint::kNoLayout;
  TagRepInfo report;
  if (!FormPrintBegin(report, kForm, options, *name, Indicator::kNone)) {
    return BomPrint::kNotPrinted;
  }

  const std::optional<AsmBuild> built = build();
  state.bandHeight = options.detailLinesPerItem;
  bool printed = built && FormLayoutScan(state, *layout) && FormLayoutLoadBand(state, *layout);
  for (int copy = 0; copy < std::max(copies, 1) && printed; ++copy) {
    printed = FormLayoutPrintDocument(report, options, *layout, state, built->header,
                                      built->lines) != FormLayoutResult::kStopped;
  }
  // What a failed build or layout, or a stop, left half done is not shown.
  report.discard = !printed;
  ReportClose(report);
  return printed ? BomPrint::kPrinted : BomPrint::kNotPrinted;
}

bool AsmPrintBOM(const TagAsmTranHdr& header, std::span<const TagAsmTranLine> lines) {
  if (header.product.blank() || lines.empty()) return MsgShow(Msg::kNoComponentRecords), false;
  return AsmBuildPrint([&] { return AsmBuildFromLines(header, lines); }, 1) == BomPrint::kPrinted;
}

namespace {

using namespace layouts::RSGetPrnBOM;

class PrintBomScreen {
 public:
  explicit PrintBomScreen(std::string_view product) {
    // F5 looks up the product without a button of its own; the options keep their keys only.
    KeyBarSetup(form_.keys(), 0, Lines::kPrintDocumentsKeys);
    form_.keys().Remove(Key::kF2);
    form_.keys().SetCaption(Key::kF10, "Print");
    form_.keys().Bind(Key::kF3, [this] { return EditLayout(); });
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF9, [] { return FormatNamesKey(); });
    form_.keys().Bind(Key::kF10, [this] { return Print(); });
    form_.onStart = [this] {
      if (!HasFormSettings()) return Hook::kEndForm;
      if (!form_.IsBlank(kProductCode)) CheckProduct();
      return Hook::kContinue;
    };
    form_.OnExit(kProductCode, [this] { return CheckProduct(); });
    form_.SetText(kProductCode, product);
    form_.SetNumber(kUnitsToBuild, 1);
    form_.SetNumber(kNumberOfCopies, 1);
  }

  void Run() {
    if (files_.Open() != Status::kOk) return;
    ZqFxFormRun(form_);
  }

 private:
  // Nothing is asked for a print that the company's form settings would refuse.
  static bool HasFormSettings() {
    SettingsFile general;
    if (FileOpenList(general) != Status::kOk) return false;
    if (!general.Read<TagTransInfo>()) return MsgShow(Msg::kDocumentSettingsMissing), false;
    return true;
  }

  Hook CheckProduct() {
    if (IsBackwardKey(form_.lastKey()) && form_.IsBlank(kProductCode)) return Hook::kContinue;
    const auto product = files_.products.Find(form_.Text(kProductCode));
    if (product.failed()) return MsgFileError(product.error()), Hook::kRefuse;
    if (!product) return Refuse(Msg::kProductNotFound);
    if (!product->hasComponents) return Refuse(Msg::kNoComponentList);
    return Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() != kProductCode) return Hook::kRefuse;
    if (LookupIntoField(form_, LookupProduct, files_.products) == Hook::kRefuse) {
      return Hook::kRefuse;
    }
    return CheckProduct() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
  }

  Hook EditLayout() {
    if (!UserHasAccessRight(SecurityFunction::kEditFormFiles)) return Hook::kRefuse;
    const auto formats = FormFormatRead();
    const auto path =
        formats ? FormFormatFilePath(FormFormatIndex(TransKind::kBillOfMaterials), *formats)
                : std::nullopt;
    if (path) EditorEditBox(*path, {.merge = MergeContext::kAssemblies});
    return Hook::kRefuse;
  }

  Hook Print() {
    if (CheckProduct() != Hook::kContinue) return form_.GoTo(kProductCode);
    const double units = form_.Number(kUnitsToBuild);
    if (units <= 0) return form_.GoTo(kUnitsToBuild);
    const int copies = std::max(form_.Integer(kNumberOfCopies), 1);
    const auto build = [&] {
      return AsmBuildFromProduct(form_.Text(kProductCode), form_.Text(kReference),
                                 ZqFxDateCurrent(), units);
    };
    // Without its layout the user may mend the file (F3) or choose another (F9) and try again.
    return AsmBuildPrint(build, copies) == BomPrint::kNoLayout ? Hook::kRefuse : Hook::kEndForm;
  }

  BomFiles files_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void ProdPrintBOM(std::string_view product) { PrintBomScreen(product).Run(); }
