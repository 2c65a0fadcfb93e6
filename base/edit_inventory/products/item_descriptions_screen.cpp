#include <algorithm>
#include <array>

#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/product_services.h"
#include "base/include/records/item_description.h"
#include "base/include/records/message_code.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "layouts/RSEditItemDescr.h"
#include "messages/codes.h"
#include "messages/inventory.h"
#include "messages/products.h"

namespace {

using namespace layouts::RSEditItemDescr;

constexpr int kLineCount = TagItemDescr::kMaxLines;
static_assert(std::size(kType) == kLineCount && std::size(kMessage) == kLineCount &&
              std::size(kDescription) == kLineCount);
constexpr TagItemDescr kEmptyLine{.kind = ItemDescrKind::kDescription};

bool IsEmpty(const TagItemDescr& line) { return line.messageCode.blank() && line.text.blank(); }

class ItemDescriptionsScreen {
 public:
  ItemDescriptionsScreen(std::string_view item, std::string_view description) : item_(item) {
    form_.SetText(kItem, item);
    form_.SetText(kItemDescription, description);
    for (int line = 0; line < kLineCount; ++line) BindLine(line);
    form_.onStart = [this] { return Load() ? Hook::kContinue : Hook::kEndForm; };
    ConfirmExitOnEscape(form_);

    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp | kKeyDelete, Lines::kItemDescriptionKeys);
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF6, [this] { return DeleteAll(); });
    keys.Bind(Key::kShiftF6, [this] { return DeleteLine(); });
    keys.Bind(Key::kShiftF7, [this] { return InsertLine(); });
    keys.Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(descriptions_, messages_) == Status::kOk) ZqFxFormRun(form_);
  }

 private:
  enum Column { kKindColumn, kMessageColumn, kTextColumn };

  static int FieldOf(int line, Column column) {
    constexpr const int* kColumns[] = {kType, kMessage, kDescription};
    return kColumns[column][line];
  }
  // The line of the field under the cursor.
  int currentLine() const {
    const auto holds = [this](int line) {
      return std::ranges::count(
                 std::array{FieldOf(line, kKindColumn), FieldOf(line, kMessageColumn),
                            FieldOf(line, kTextColumn)},
                 form_.field()) > 0;
    };
    int line = 0;
    while (line < kLineCount - 1 && !holds(line)) ++line;
    return line;
  }

  void BindLine(int line) {
    using enum ItemDescrKind;
    form_.BindChoice(FieldOf(line, kKindColumn), lines_[line].kind,
                     {kDescription, kHidden, kPopUp});
    form_.Bind(FieldOf(line, kMessageColumn), lines_[line].messageCode);
    form_.Bind(FieldOf(line, kTextColumn), lines_[line].text);
    form_.OnExit(FieldOf(line, kKindColumn), [=, this] { return LeaveKind(line); });
    form_.OnExit(FieldOf(line, kMessageColumn), [=, this] { return CheckMessage(line); });
  }

  bool Load() {
    lines_.fill(kEmptyLine);
    auto walk = descriptions_.Matching(item_);
    for (int count = 0; TagItemDescr & line : walk) {
      if (count == kLineCount) break;
      if (!line.messageCode.blank()) {
        const auto message = messages_.Find(line.messageCode);
        if (message.failed()) return Succeeded(message);
        if (message) line.text = message->lines[0];
      }
      lines_[count++] = line;
    }
    form_.Show();
    return Succeeded(walk.outcome());
  }

  Hook LeaveKind(int line) {
    const Key key = form_.lastKey();
    if (key == Key::kUp && line > 0) return form_.GoTo(FieldOf(line - 1, kKindColumn));
    if (key == Key::kDown && line < kLineCount - 1)
      return form_.GoTo(FieldOf(line + 1, kKindColumn));
    return Hook::kContinue;
  }

  Hook CheckMessage(int line) {
    const int field = FieldOf(line, kMessageColumn);
    if (form_.IsBlank(field)) return Hook::kContinue;
    const auto message = messages_.Find(form_.Text(field));
    if (message.missing()) return RefuseAt(form_, field, Msg::kMessageCodeNotFound);
    if (!Succeeded(message)) return form_.GoTo(field);
    form_.SetText(FieldOf(line, kTextColumn), message->lines[0]);
    return Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() != FieldOf(currentLine(), kMessageColumn)) return Hook::kRefuse;
    const Hook chosen = LookupIntoField(form_, LookupMessage, messages_, {.addEdit = EditMsgCode});
    if (chosen == Hook::kValueSet) CheckMessage(currentLine());
    return chosen;
  }

  Hook DeleteLine() {
    form_.Collect();
    std::shift_left(lines_.begin() + currentLine(), lines_.end(), 1);
    lines_.back() = kEmptyLine;
    form_.Show();
    return form_.GoTo(FieldOf(currentLine(), kKindColumn));
  }

  Hook InsertLine() {
    form_.Collect();
    if (!IsEmpty(lines_.back())) return Refuse(Msg::kDescriptionsAreFull);
    std::shift_right(lines_.begin() + currentLine(), lines_.end(), 1);
    lines_[currentLine()] = kEmptyLine;
    form_.Show();
    return Hook::kValueSet;
  }

  Hook DeleteAll() {
    if (!MsgConfirm(Msg::kAskDeleteDescriptions)) return Hook::kRefuse;
    return Succeeded(Rewrite({})) ? Hook::kStartOver : Hook::kRefuse;
  }

  Hook Save() {
    for (int line = 0; line < kLineCount; ++line) {
      if (const Hook checked = CheckMessage(line); checked != Hook::kContinue) return checked;
    }
    form_.Collect();
    return Succeeded(Rewrite(lines_)) ? Hook::kEndForm : Hook::kRefuse;
  }

  Outcome Rewrite(std::span<const TagItemDescr> lines) {
    RecMgrTransaction transaction;
    Outcome written = ItemDeleteMessages(item_, descriptions_);
    for (uint8_t sequence = 0; TagItemDescr line : lines) {
      if (!written || IsEmpty(line)) continue;
      line.item = item_;
      line.sequence = sequence++;
      written = descriptions_.Insert(line);
    }
    if (written) transaction.Commit();
    return written;
  }

  DataFile<TagItemDescr> descriptions_{FileNo::kItemDescriptions};
  DataFile<TagMessageCode> messages_{FileNo::kMessageCodes};
  Window window_{kLayoutName};
  Form form_{window_};
  const std::string item_;
  std::array<TagItemDescr, kLineCount> lines_;
};

// The item stays locked for as long as its file is open.
template <class Item>
void EditDescriptionsOf(std::string_view code, FileNo number) {
  DataFile<Item> items{number};
  if (FileOpenList(items) != Status::kOk) return;
  const auto item = items.Find(code, Lock::kMultiple);
  if (item.missing()) return MsgShow(Msg::kItemNotFound);
  if (Succeeded(item)) ItemDescriptionsScreen(code, item->description).Run();
}

}  // namespace

void EditItemDescr(std::string_view item, FileNo file) {
  if (!UserMayRunCommand(CommandId::kProducts)) return;
  if (TrimRight(item).empty()) return MsgShow(Msg::kProductIsBlank);
  if (file == FileNo::kServices) return EditDescriptionsOf<TagService>(item, file);
  EditDescriptionsOf<TagProduct>(item, file);
}
