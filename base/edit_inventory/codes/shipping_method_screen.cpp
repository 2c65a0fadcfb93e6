#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/shipping_method.h"
#include "messages/codes.h"

namespace {

constexpr MasterScreenSetup kSetup{.layout = "RSEditShipVia",
                                   .file = FileNo::kShippingMethods,
                                   .command = CommandId::kShippingMethods,
                                   .codeIsBlank = Msg::kShippingMethodIsBlank,
                                   .askDelete = Msg::kAskDeleteShippingMethod};

class ShippingMethodScreen : public MasterScreen<TagShippingMethod> {
 public:
  explicit ShippingMethodScreen(OptionalCaller<TagShippingMethod> caller)
      : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.Bind(kSenderAccount, record_.senderAccount);
    form_.Bind(kPhone, record_.phone);
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(LookupShipVia(form_.Text(kCode), file_)); });
  }

 private:
  enum Field { kDescription = 2, kSenderAccount, kPhone };

  TagShippingMethod NewRecord() override {
    TagShippingMethod method;
    method.phone = "(   )    -    ";
    return method;
  }
};

}  // namespace

EditResult EditShipVia() { return ShippingMethodScreen(std::nullopt).Run(); }
EditResult EditShipVia(EditCaller<TagShippingMethod>& caller) {
  return ShippingMethodScreen(caller).Run();
}
