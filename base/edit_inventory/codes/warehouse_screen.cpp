#include "base/include/address_block.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/product.h"
#include "base/include/records/warehouse.h"
#include "keys/inventory.h"
#include "layouts/RSEditWarehouses.h"
#include "messages/inventory.h"

namespace {

using namespace layouts::RSEditWarehouses;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kCode,
                                   .file = FileNo::kWarehouses,
                                   .command = CommandId::kWarehouses,
                                   .codeIsBlank = Msg::kWarehouseIsBlank,
                                   .askDelete = Msg::kAskDeleteWarehouse};

class WarehouseScreen : public MasterScreen<TagWarehouse> {
 public:
  explicit WarehouseScreen(OptionalCaller<TagWarehouse> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    BindAddress(form_,
                {.name = kDescription,
                 .contact = kContact,
                 .address1 = kAddress1,
                 .address2 = kAddress2,
                 .city = kCity,
                 .state = kState,
                 .zip = kZip,
                 .phone1 = kPhone1,
                 .phone2 = kPhone2,
                 .fax = kFax,
                 .email = kEMail,
                 .country = kCountry,
                 .zone = kZone},
                record_.address);
    form_.keys().Bind(Key::kF5, [this] {
      return ShowChosen(LookupWarehouse(form_.Text(kCode), file_),
                        ChosenDelete::kOfferedWithoutCaller);
    });
  }

 private:
  // Only a search that ran to its end shows that no product is kept there.
  Hook CheckDelete() override {
    DataFile<TagProduct> products{FileNo::kProducts};
    if (!Succeeded(products.Open())) return Hook::kRefuse;

    products.UseKey(ProductKey::kWarehouse);
    const auto product = products.Find(form_.Text(kCode));
    if (product.failed()) return Refuse(product.error());
    return product ? Refuse(Msg::kWarehouseInUse) : Hook::kContinue;
  }
};

}  // namespace

EditResult EditWarehouses() { return WarehouseScreen(std::nullopt).Run(); }
EditResult EditWarehouses(EditCaller<TagWarehouse>& caller) {
  return WarehouseScreen(caller).Run();
}
