#include "menus/transactions/documents/rules/following_lines.h"

#include <fmt/core.h>

#include "base/include/messages.h"
#include "base/include/records/assembly.h"
#include "base/include/records/item_description.h"
#include "base/include/service_as_product.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/line_items.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

// A component that is gone leaves only its quantity.
std::string KitComponentText(DocBooks& books, std::string_view code, double quantity) {
  auto component = books.products.Peek(code);
  if (component.missing()) component = ProdFromServiceRecord(*books.services.Peek(code));
  return fmt::format("{:<23} Qty {:>12}", component->description.view().substr(0, 23),
                     QuantityToText(quantity, component->salesFraction));
}

std::optional<int> InsertBelow(DocBooks& books, const TagDocLine& parent, const RawWalk& source,
                               std::vector<TagDocLine>& lines) {
  if (!Succeeded(source.outcome()) || !DocLinesInsertBelow(books, parent, lines)) {
    return std::nullopt;
  }
  return lines.size();
}

// A message that is gone has no lines.
Result<TagMessageCode> TextsOf(DocBooks& books, const TagItemDescr& description) {
  if (!description.messageCode.blank()) return books.messages.Peek(description.messageCode);
  return TagMessageCode{.lines = {description.text}};
}

}  // namespace

bool DocLineIsKit(DocBooks& books, const TagDocLine& line) {
  const bool stocked = line.IsProduct() && line.kind != DocLineKind::kNonInventoryProduct;
  return IsBilling(books.kind) && stocked && books.products.Peek(line.item)->assembledKit;
}

std::optional<int> DocInsertKitLines(DocBooks& books, const TagDocLine& parent) {
  DataFile<TagAssemblyComponent> components{FileNo::kAssemblyComponents};
  if (!Succeeded(components.Open())) return std::nullopt;

  std::vector<TagDocLine> lines;
  auto walk = components.Matching(parent.item);
  for (const TagAssemblyComponent& part : walk) {
    const double quantity = parent.shipped * part.quantity;
    lines.push_back(DocDescLineBuild(parent, KitComponentText(books, part.component, quantity)));
  }
  return InsertBelow(books, parent, walk, lines);
}

std::optional<int> DocInsertAssemblyLines(DocBooks& books, std::string_view assembly,
                                          const TagDocLine& parent) {
  DataFile<TagAsmTranHdr> headers{FileNo::kAssemblyTranHeaders};
  DataFile<TagAsmTranLine> components{FileNo::kAssemblyTranLines};
  if (FileOpenList(headers, components) != Status::kOk) return std::nullopt;
  const auto header = headers.Find(assembly);
  if (!Succeeded(header)) return std::nullopt;
  const double factor = ZqFxNumDivide(header->quantity, header->purchaseFraction);

  std::vector<TagDocLine> lines;
  auto walk = components.Matching(assembly);
  for (const TagAsmTranLine& part : walk) {
    const double quantity = parent.shipped * ZqFxNumDivide(part.needed, factor);
    lines.push_back(DocDescLineBuild(parent, KitComponentText(books, part.component, quantity)));
  }
  return InsertBelow(books, parent, walk, lines);
}

std::optional<int> DocInsertItemDescLines(DocBooks& books, const TagDocLine& parent) {
  if (!books.Is(DocKind::kInvoice) || !parent.IsAmountLine()) return 0;
  DataFile<TagItemDescr> descriptions{FileNo::kItemDescriptions};
  if (!Succeeded(descriptions.Open())) return std::nullopt;

  std::vector<TagDocLine> lines;
  auto walk = descriptions.Matching(parent.item);
  for (const TagItemDescr& description : walk) {
    if (description.kind == ItemDescrKind::kPopUp) continue;
    const auto texts = TextsOf(books, description);
    if (!texts.missing() && !Succeeded(texts)) return std::nullopt;
    const DocLineKind kind = description.kind == ItemDescrKind::kHidden ? DocLineKind::kHiddenText
                                                                        : DocLineKind::kDescription;
    for (const auto& text : texts->lines) {
      if (!text.blank()) lines.push_back(DocDescLineBuild(parent, text, kind));
    }
  }
  return InsertBelow(books, parent, walk, lines);
}
