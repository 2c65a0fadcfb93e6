#include "base/include/help.h"

#include "platform/framework/form.h"
#include "platform/framework/help.h"

void HelpShowTopic(int helpId) { ZqFxHelp(ZqFxHelpFind(helpId)); }

void HelpIndex() { ZqFxHelp(nullptr); }

void HelpForRunningForm() {
  const Form* form = Form::Running();
  if (!form) return HelpIndex();
  HelpShowTopic(ZqFxHelpFind(form->helpId()) ? form->helpId() : form->windowHelpId());
}
