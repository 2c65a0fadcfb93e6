// The messages that come up when a customer or an item is entered on a transaction. A failed read
// is shown in the error box; a message code that is not on file is passed over in silence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/message_code.h"

struct TagCustVend;
struct TagProduct;
enum class TransKind;

// Without `messages` the file is opened for the call.
Result<TagMessageCode> MessageCodeRead(std::string_view code);
Result<TagMessageCode> MessageCodeRead(std::string_view code, DataFile<TagMessageCode>& messages);

// The customer's message, if there is one, with the credit limit, balance and available credit.
void CustShowMessage(const TagCustVend& customer);
void CustShowMessage(const TagCustVend& customer, DataFile<TagMessageCode>& messages);

enum class ItemLines { kAll, kPopUps };
// The lines of text that go with a product or service, without the blank ones. A message code
// stands for the lines of its message. Nothing after a failure.
std::optional<std::vector<std::string>> ItemLoadMessages(std::string_view item, ItemLines wanted);

// On an invoice, shows the item's pop-up lines, page by page, with the quantity available. A
// service comes in the shape of a product. False after a failure.
bool ItemShowMessages(TransKind document, const TagProduct& item);
