#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/shipping_method.h"
#include "layouts/RSEditShipVia.h"
#include "messages/codes.h"

namespace {

using namespace layouts::RSEditShipVia;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kCode,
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
    form_.Bind(kSendersAccount, record_.senderAccount);
    form_.Bind(kTelephone, record_.phone);
    form_.keys().Bind(Key::kF5, [this] {
      return ShowChosen(LookupShipVia(form_.Text(kCode), file_),
                        ChosenDelete::kOfferedWithoutCaller);
    });
  }

 private:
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
