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
  form.Show();
  if (mask.separator != '\0') form.SetText(kSeparator, {&mask.separator, 1});
  ConfirmExitOnEscape(form);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    if (form.IsBlank(kSeparator)) return RefuseAt(form, kSeparator, Msg::kSeparatorIsBlank);
    form.Collect();
    mask.separator = form.Text(kSeparator).front();
    master.WriteProdMask();
    return Hook::kEndForm;
  });
  ZqFxFormRun(form);
}
