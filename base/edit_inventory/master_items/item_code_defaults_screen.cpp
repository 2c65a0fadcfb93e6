#include "base/edit_inventory/master_items/master_item_screen.h"
#include "layouts/RSEditMItemPRMask.h"
#include "messages/inventory.h"

void EditItemCodeDefaults() {
  using namespace layouts::RSEditMItemPRMask;
  CMasterItem master;
  if (!master.ReadProdMask()) return;
  TagProductMask& mask = *master.GetProdMaskPtr();

  Window window(kLayoutName);
  Form form(window);
  form.BindChoice(kItemCode, mask.order,
                  {ItemCodeOrder::kMasterFirst, ItemCodeOrder::kWarehouseFirst});
  const auto show = [&] {
    form.Show();
    if (mask.separator != '\0') form.SetText(kSeparator, {&mask.separator, 1});
  };
  show();
  ConfirmExitOnEscape(form);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    if (form.IsBlank(kSeparator)) return RefuseAt(form, kSeparator, Msg::kSeparatorIsBlank);
    form.Collect();
    mask.separator = form.Text(kSeparator).front();
    const auto failed = master.WriteProdMask();
    if (!failed) return Hook::kEndForm;
    if (*failed != Hook::kStartOver) return *failed;
    if (!master.ReadProdMask()) return Hook::kEndForm;
    show();  // as another station saved them
    return Hook::kRefuse;
  });
  ZqFxFormRun(form);
}
