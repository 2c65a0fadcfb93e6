#include "base/include/screen.h"
#include "base/include/user_fields.h"
#include "layouts/RSUDFSettings.h"

void UDFSettings() {
  using namespace layouts::RSUDFSettings;
  CZqUDFSMngr manager;
  if (!manager.Initialize()) return;

  Window window(kLayoutName);
  Form form(window);
  const std::pair<UDFEntity, UserFieldNumbers> pages[] = {{UDFEntity::kCustomer, kCustomerLabel},
                                                          {UDFEntity::kVendor, kVendorLabel},
                                                          {UDFEntity::kProduct, kProductLabel},
                                                          {UDFEntity::kService, kServiceLabel}};
  for (const auto& [entity, numbers] : pages) manager.Labels(entity).Bind(form, numbers);
  ConfirmExitOnEscape(form);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    form.Collect();
    const auto failed = manager.Save();
    if (!failed) return Hook::kEndForm;
    if (*failed != Hook::kStartOver) return *failed;
    form.Show();  // what the other station saved
    return Hook::kRefuse;
  });
  form.Show();
  ZqFxFormRun(form);
}
