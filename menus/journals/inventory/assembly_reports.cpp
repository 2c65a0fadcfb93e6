#include "menus/journals/inventory/assembly_reports.h"

#include <string>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/assembly.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "keys/inventory.h"
#include "layouts/RSAssemblyReport.h"
#include "layouts/RSComponentReport.h"
#include "messages/document_journals.h"
#include "messages/reports.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr auto kCentre = Align::kCentre;

// The quantities are texts, set out in the item's measures first. The assembly's units on hand
// keep to the width of their heading, which a wider column would run into the component's code.
constexpr TagRepColumn kAssemblyHeadings[] = {
    {.heading = "Product", .column = 1, .format = "%-14s"},
    {.heading = "WHC", .column = 17, .format = "%-5s"},
    {.heading = "Description", .column = 23, .format = "%-30s"},
    {.heading = "O.H. Units", .column = 55, .format = "%11.11s"},
    {.heading = "Components", .column = 67, .format = "%-14s"},
    {.heading = "Description", .column = 84, .format = "%-30s"},
    {.heading = "Units Req.", .column = 115, .format = "%11.11s"},
    {.heading = "Assembly", .column = 127, .format = "%-8s"},
};
constexpr TagRepColumn kAssemblyLine[] = {
    {.column = 1, .format = "%-14s"},     {.column = 17, .format = "%-5s"},
    {.column = 23, .format = "%-30s"},    {.column = 55, .format = "%11.11s"},
    {.column = 67, .format = "%-14s"},    {.column = 84, .format = "%-30s"},
    {.column = 115, .format = "%11.11s"}, {.column = 127, .format = "%-8s"},
};
constexpr TagRepColumn kComponentHeadings[] = {
    {.heading = "Components", .column = 1, .format = "%-17s", .align = kCentre},
    {.heading = "Description", .column = 19, .format = "%-36s", .align = kCentre},
    {.heading = "Units Req.", .column = 56, .format = "%14.14s", .align = kCentre},
    {.heading = "Product", .column = 71, .format = "%-20s", .align = kCentre},
    {.heading = "Description", .column = 92, .format = "%-35s", .align = kCentre},
    {.heading = "WHC", .column = 128, .format = "%-5s", .align = kCentre},
};
constexpr TagRepColumn kComponentLine[] = {
    {.column = 1, .format = "%-14s"},    {.column = 19, .format = "%-35s"},
    {.column = 56, .format = "%13.13s"}, {.column = 71, .format = "%-20s"},
    {.column = 92, .format = "%-35s"},   {.column = 128, .format = "%-5s"},
};

// The places in the report's texts.
constexpr size_t kPageTitle = 0;
constexpr size_t kNotOnFile = 3;

// What a line needs of a code: a product, a service in its shape, or neither.
struct Item {
  std::string description;
  std::string warehouse;
  double onHand = 0;
  int fraction = 1;
  bool hasComponents = false;
};

class ComponentListReport {
 public:
  enum class Way { kAssemblies, kComponents };

  ComponentListReport(Way way, std::string_view from, std::string_view to)
      : way_(way), from_(ZqFxStrTrim(from)), to_(ZqFxStrTrim(to)) {}

  void Run() {
    texts_ = ZqFxMsgLoadLines(way_ == Way::kAssemblies ? Lines::kAssemblyReportTexts
                                                       : Lines::kComponentReportTexts);
    if (texts_.size() <= kNotOnFile) return;
    if (FileOpenList(components_, products_, services_) != Status::kOk) return;
    components_.UseKey(way_ == Way::kAssemblies ? AssemblyComponentKey::kLine
                                                : AssemblyComponentKey::kComponent);
    if (!AnyInRange()) return;
    if (!ReportOpen(report_, way_ == Way::kAssemblies ? "Product Assembly" : "Product Component")) {
      return;
    }
    bool printed = false;
    bool failed = false;
    std::string previous;
    auto walk = components_.From(from_);
    for (const TagAssemblyComponent& part : walk) {
      const std::string group = GroupOf(part);
      if ((!to_.empty() && group > to_) || ReportCheckBreakInfo(report_)) break;
      const auto assembly = Look(part.assembly);
      const auto component = Look(part.component);
      if (!assembly || !component) {
        failed = true;
        break;
      }
      const bool first = group != previous;
      previous = group;
      PrintLine(part, *assembly, *component, first);
      printed = true;
    }
    if (walk.failed()) MsgFileError(walk.error());
    // Also when the user stopped before the first line.
    if (!printed && !failed && !walk.failed()) MsgShow(Msg::kNothingToReport);
    report_.discard = !printed;
    ReportClose(report_);
  }

 private:
  std::string GroupOf(const TagAssemblyComponent& part) const {
    return way_ == Way::kAssemblies ? part.assembly.str() : part.component.str();
  }
  // Asks for no destination when there is nothing to print.
  bool AnyInRange() {
    const auto first = components_.AtOrAfter(from_);
    if (first && (to_.empty() || GroupOf(*first) <= to_)) return true;
    if (first.failed()) {
      MsgFileError(first.error());
    } else {
      MsgShow(Msg::kNothingToReport);
    }
    return false;
  }

  // Nothing after a failure, which is shown.
  std::optional<Item> Look(std::string_view code) {
    const auto product = products_.Find(code);
    if (product) {
      return Item{.description = product->description.str(),
                  .warehouse = product->warehouse.str(),
                  .onHand = product->onHand,
                  .fraction = product->purchaseFraction,
                  .hasComponents = bool(product->hasComponents)};
    }
    const auto service = services_.Find(code);
    if (service)
      return Item{.description = service->description.str(), .fraction = service->fraction};
    if (product.failed()) {
      MsgFileError(product.error());
      return std::nullopt;
    }
    return Item{.description = texts_[kNotOnFile]};
  }

  ReportColumns headings() const {
    return way_ == Way::kAssemblies ? ReportColumns(kAssemblyHeadings) : kComponentHeadings;
  }
  // The column headings are in the heading font, which keeps them out of a delimited file.
  void Heading() {
    ReportPageHeading(report_);
    const TagRepFont font = report_.font;
    {
      const ReportBlock title(report_, TagRepFont::kTitle);
      ReportWriteText(report_, texts_[kPageTitle], kCentred, 2);
      ReportSetFont(report_, report_.headingFont());
      if (way_ == Way::kComponents) PrintColumnHeadings();
    }
    if (way_ == Way::kAssemblies) {
      ReportSetFont(report_, report_.headingFont());
      PrintColumnHeadings();
    }
    ReportSetFont(report_, font);
    pageTop_ = true;
  }
  void PrintColumnHeadings() {
    ReportWriteHeadings(report_, headings());
    ReportUnderlineColumns(report_, headings());
  }

  // The group's own columns show on its first line and at the top of each page, and are left out
  // of the others, also in a delimited file. A line that fills the page starts the next under its
  // heading.
  void PrintLine(const TagAssemblyComponent& part, const Item& assembly, const Item& component,
                 bool firstOfGroup) {
    if (!std::exchange(headed_, true)) Heading();
    const bool top = std::exchange(pageTop_, false);
    const bool full = firstOfGroup || top;
    const auto own = [full](ReportValue value) { return full ? value : kHidden; };
    const std::string units = QuantityToText(part.quantity, component.fraction);
    if (way_ == Way::kAssemblies) {
      const std::string onHand = QuantityToText(assembly.onHand, assembly.fraction);
      ReportWriteColumns(
          report_, kAssemblyLine,
          {own(part.assembly), assembly.warehouse, own(assembly.description), own(onHand),
           part.component, component.description, units, component.hasComponents ? "Yes" : "No"});
    } else {
      ReportWriteColumns(report_, kComponentLine,
                         {own(part.component), own(component.description), units, part.assembly,
                          assembly.description, assembly.warehouse});
    }
    if (report_.pageFull()) {
      ReportNewPage(report_);
      Heading();
    }
  }

  const Way way_;
  const std::string from_;
  const std::string to_;
  std::vector<std::string> texts_;
  DataFile<TagAssemblyComponent> components_{FileNo::kAssemblyComponents};
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagService> services_{FileNo::kServices};
  TagRepInfo report_{{.wide = true}};
  bool headed_ = false;
  bool pageTop_ = false;
};

namespace assembly = layouts::RSAssemblyReport;
namespace component = layouts::RSComponentReport;
static_assert(assembly::kFromProduct == component::kFromProduct &&
              assembly::kToProduct == component::kToProduct);

// The range of codes, and the report over it.
class RangeScreen {
 public:
  using Print = void (*)(std::string_view, std::string_view);

  RangeScreen(std::string_view layout, Print print) : window_(layout), print_(print) {
    form_.Bind(assembly::kFromProduct, from_);
    form_.Bind(assembly::kToProduct, to_);
    KeyBarSetup(form_.keys(), 0);
    form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF10, [this] {
      form_.Collect();
      print_(ReportClearFirstLast(from_), ReportClearFirstLast(to_));
      return Hook::kEndForm;
    });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    form_.Show();
    ZqFxFormRun(form_);
  }

 private:
  Window window_;
  Form form_{window_};
  Print print_;
  Text<15> from_;
  Text<15> to_;
};

}  // namespace

void ProductAssemblyReport() { RangeScreen(assembly::kLayoutName, AssemblyReportPrint).Run(); }

void ProductComponentReport() { RangeScreen(component::kLayoutName, ComponentReportPrint).Run(); }

void AssemblyReportPrint(std::string_view from, std::string_view to) {
  ComponentListReport(ComponentListReport::Way::kAssemblies, from, to).Run();
}

void ComponentReportPrint(std::string_view from, std::string_view to) {
  ComponentListReport(ComponentListReport::Way::kComponents, from, to).Run();
}
