#include "base/include/screen.h"
#include "base/include/user_fields.h"
#include "layouts/RSUDFSettings.h"

void UDFSettings() {
  CZqUDFSMngr manager;
  if (!manager.Initialize()) return;

  Window window(layouts::RSUDFSettings::kLayoutName);
  Form form(window);
  int firstField = 1;
  for (const UDFEntity entity : kUDFEntities) {
    manager.Labels(entity).Bind(form, firstField);
    firstField += kUserFieldCount;
  }
  ConfirmExitOnEscape(form);
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    form.Collect();
    return manager.Save() ? Hook::kEndForm : Hook::kRefuse;
  });
  form.Show();
  ZqFxFormRun(form);
}
