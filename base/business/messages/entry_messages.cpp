#include "base/include/entry_messages.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/item_description.h"
#include "base/include/records/product.h"
#include "base/include/records/trans_info.h"
#include "layouts/RSProdServMessage.h"
#include "messages/entry_messages.h"
#include "platform/framework/application.h"
#include "platform/framework/fields.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using MessageFile = DataFile<TagMessageCode>;

// "Balance....$" with its amount. The dots only keep the label's width in the text file.
std::string AmountLine(std::string label, double amount) {
  if (label.ends_with('$')) label.back() = '\t';
  std::ranges::replace(label, '.', ' ');
  return label + "$" + FormatAmount(ParsePicture("%12.2f"), amount);
}

bool AppendLines(const TagItemDescr& record, MessageFile& messages,
                 std::vector<std::string>& lines) {
  if (record.messageCode.blank()) {
    if (!record.text.blank()) lines.push_back(record.text.str());
    return true;
  }
  const auto message = MessageCodeRead(record.messageCode, messages);
  for (const auto& line : message->lines) {
    if (!line.blank()) lines.push_back(line.str());
  }
  return !message.failed();
}

std::string AvailableText(const TagProduct& item) {
  const bool stocked = item.tracking != InventoryTracking::kService &&
                       item.tracking != InventoryTracking::kNonInventory;
  return stocked ? QuantityToText(item.onHand - item.committed, item.salesFraction) : "N/A";
}

void ShowPopUpPages(const TagProduct& item, const std::vector<std::string>& lines) {
  using namespace layouts::RSProdServMessage;
  constexpr size_t kLinesPerPage = std::size(kLine);

  Window window(kLayoutName);
  Fields fields(window);
  fields.SetText(kItem, item.code);
  fields.SetText(kDescription, item.description);
  fields.SetText(kQuantityAvailable, AvailableText(item));
  for (size_t first = 0; first < lines.size(); first += kLinesPerPage) {
    for (size_t row = 0; row < kLinesPerPage; ++row) {
      fields.SetText(kLine[row], first + row < lines.size() ? lines[first + row] : "");
      fields.Hide(kLine[row], row >= lines.size());
    }
    window.AskButtons({"Ok"});
  }
}

void ShowCustomerMessage(const TagCustVend& customer, const Result<TagMessageCode>& message) {
  if (!message) return;

  const double amounts[] = {customer.creditLimit, customer.currentBalance,
                            customer.creditLimit - customer.currentBalance};
  const auto texts = ZqFxMsgLoadLines(Lines::kCustomerMessageBox);
  if (texts.size() <= std::size(amounts)) return;

  MessageBox box{.title = fmt::format("{} - {}", ZqFxAppTitle(), texts.front())};
  for (const auto& line : message->lines) {
    if (!line.blank()) box.lines.push_back(line.str());
  }
  box.lines.emplace_back();
  auto label = texts.begin();
  for (const double amount : amounts) box.lines.push_back(AmountLine(*++label, amount));
  ZqFxMsgBoxLines(box);
}

}  // namespace

Result<TagMessageCode> MessageCodeRead(std::string_view code) {
  MessageFile messages(FileNo::kMessageCodes);
  if (const Outcome opened = messages.Open(); !Succeeded(opened)) return opened.error();
  return MessageCodeRead(code, messages);
}

Result<TagMessageCode> MessageCodeRead(std::string_view code, MessageFile& messages) {
  auto message = messages.Find(code);
  if (message.failed()) MsgFileError(message.error());
  return message;
}

void CustShowMessage(const TagCustVend& customer) {
  if (customer.messageCode.blank()) return;
  ShowCustomerMessage(customer, MessageCodeRead(customer.messageCode));
}

void CustShowMessage(const TagCustVend& customer, MessageFile& messages) {
  if (customer.messageCode.blank()) return;
  ShowCustomerMessage(customer, MessageCodeRead(customer.messageCode, messages));
}

std::optional<std::vector<std::string>> ItemLoadMessages(std::string_view item, ItemLines wanted) {
  DataFile<TagItemDescr> descriptions(FileNo::kItemDescriptions);
  MessageFile messages(FileNo::kMessageCodes);
  if (FileOpenList(descriptions, messages) != Status::kOk) return std::nullopt;

  std::vector<std::string> lines;
  auto walk = descriptions.Matching(item);
  for (const TagItemDescr& record : walk) {
    if (wanted == ItemLines::kPopUps && record.kind != ItemDescrKind::kPopUp) continue;
    if (!AppendLines(record, messages, lines)) return std::nullopt;
  }
  if (!Succeeded(walk.outcome())) return std::nullopt;
  return lines;
}

bool ItemShowMessages(TransKind document, const TagProduct& item) {
  if (document != TransKind::kInvoice || item.code.blank()) return true;
  const auto lines = ItemLoadMessages(item.code, ItemLines::kPopUps);
  if (lines && !lines->empty()) ShowPopUpPages(item, *lines);
  return lines.has_value();
}
