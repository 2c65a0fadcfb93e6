#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/message_code.h"
#include "keys/codes.h"
#include "layouts/RSEditMsgCode.h"
#include "messages/codes.h"

namespace {

using namespace layouts::RSEditMsgCode;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kCode,
                                   .file = FileNo::kMessageCodes,
                                   .command = CommandId::kMessageCodes,
                                   .codeIsBlank = Msg::kMessageCodeIsBlank,
                                   .askDelete = Msg::kAskDeleteMessageCode};

class MessageCodeScreen : public MasterScreen<TagMessageCode> {
 public:
  explicit MessageCodeScreen(OptionalCaller<TagMessageCode> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    for (const int* field = kLine; auto& line : record_.lines) form_.Bind(*field++, line);
    form_.Bind(kDefaultFooterMessageForBilling, record_.isDefault);
    form_.keys().Bind(Key::kF5, [this] {
      return ShowChosen(LookupMessage(form_.Text(kCode), file_),
                        ChosenDelete::kOfferedWithoutCaller);
    });
  }

 private:
  TagMessageCode NewRecord() override {
    TagMessageCode message;
    message.isDefault = false;
    return message;
  }

  Hook CheckRecord() override {
    const bool wasDefault = !isNew() && stored().isDefault;
    if (!record_.isDefault || wasDefault) return Hook::kContinue;

    file_.UseKey(MessageCodeKey::kDefault);
    const auto other = file_.Peek(record_.isDefault);
    file_.UseKey(MessageCodeKey::kCode);
    if (other.failed()) return Refuse(other.error());
    if (!other) return Hook::kContinue;

    form_.SetYes(kDefaultFooterMessageForBilling, false);
    return RefuseAt(form_, kDefaultFooterMessageForBilling, Msg::kDefaultFooterExists);
  }
};

}  // namespace

EditResult EditMsgCode() { return MessageCodeScreen(std::nullopt).Run(); }
EditResult EditMsgCode(EditCaller<TagMessageCode>& caller) {
  return MessageCodeScreen(caller).Run();
}
