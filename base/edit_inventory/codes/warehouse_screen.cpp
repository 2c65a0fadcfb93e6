#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/product.h"
#include "base/include/records/warehouse.h"
#include "keys/inventory.h"
#include "messages/inventory.h"

namespace {

constexpr MasterScreenSetup kSetup{.layout = "RSEditWarehouses",
                                   .file = FileNo::kWarehouses,
                                   .command = CommandId::kWarehouses,
                                   .codeIsBlank = Msg::kWarehouseIsBlank,
                                   .askDelete = Msg::kAskDeleteWarehouse};

class WarehouseScreen : public MasterScreen<TagWarehouse> {
 public:
  explicit WarehouseScreen(OptionalCaller<TagWarehouse> caller) : MasterScreen(kSetup, caller) {
    TagAddress& address = record_.address;
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, address.name);
    form_.Bind(kContact, address.contact);
    form_.Bind(kAddress1, address.address1);
    form_.Bind(kAddress2, address.address2);
    form_.Bind(kCity, address.city);
    form_.Bind(kState, address.state);
    form_.Bind(kZip, address.zip);
    form_.Bind(kCountry, address.country);
    form_.Bind(kZone, address.zone);
    form_.Bind(kPhone1, address.phone1);
    form_.Bind(kPhone2, address.phone2);
    form_.Bind(kFax, address.fax);
    form_.Bind(kEmail, address.email);
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(LookupWarehouse(form_.Text(kCode), file_)); });
  }

 private:
  enum Field {
    kDescription = 2,
    kContact,
    kAddress1,
    kAddress2,
    kCity,
    kState,
    kZip,
    kCountry,
    kZone,
    kPhone1,
    kPhone2,
    kFax,
    kEmail
  };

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
