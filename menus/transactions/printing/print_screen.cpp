#include "menus/transactions/printing/print_screen.h"

#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/merge_picker.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "base/include/transaction_lookups.h"
#include "base/include/users.h"
#include "messages/documents.h"
#include "platform/values/strings.h"

PrintScreen::PrintScreen(DocKind kind, std::string_view layout, LineListId extraKeys,
                         ChoiceFields fields)
    : kind_(kind), headers_(DocKindOf(kind).headers), window_(layout), fields_(fields) {
  KeyBarSetup(form_.keys(), kKeyLookUp, extraKeys);
  form_.keys().SetCaption(Key::kF10, "Print");
  form_.keys().Bind(Key::kF3, [this] { return PrintEditFormatKey(); });
  form_.keys().Bind(Key::kF9, [] { return FormatNamesKey(); });
  form_.SetNumber(fields_.copies, 1);
}

void PrintScreen::Run() {
  SettingsFile general;
  if (FileOpenList(headers_, general) != Status::kOk) return;
  const auto transInfo = general.Read<TagTransInfo>();
  if (!transInfo) return MsgShow(Msg::kDocumentSettingsMissing);
  transInfo_ = *transInfo;
  ZqFxFormRun(form_);
}

PrintChoices PrintScreen::Choices() const {
  return {form_.IsYes(fields_.packingList), form_.IsYes(fields_.reprint),
          form_.Integer(fields_.copies)};
}

Hook PrintScreen::PrintNumberFieldExit(int field) {
  if (!form_.IsBlank(field) && !transInfo_.forms[TransKindOf(kind_)].assignOwnNumber) {
    form_.SetText(field, ZqFxStrZeroFill(form_.Text(field), decltype(TagDocKey::number)::kLength));
  }
  return Hook::kContinue;
}

std::optional<TagDocHdr> PrintScreen::ChooseDocument(std::string_view start) {
  const auto chosen = LookupInvoice(start, headers_, TransKindOf(kind_), OrderQuestion::kSkip);
  return chosen ? std::optional(chosen->header) : std::nullopt;
}

Hook PrintScreen::PrintEditFormatKey() {
  if (!UserHasAccessRight(SecurityFunction::kEditFormFiles)) return Hook::kRefuse;
  const TransKind form = DocFormOf(kind_, Choices().packingList);
  // The print width as it is stored now: the forms set-up may have changed it meanwhile.
  const auto transInfo = SettingsRead<TagTransInfo>();
  if (!transInfo) return Hook::kRefuse;
  const auto formats = FormFormatRead();
  const auto path = formats ? FormFormatFilePath(FormFormatIndex(form), *formats) : std::nullopt;
  if (!path) return Hook::kRefuse;
  EditorEditBox(*path, {.merge = MergeContext::kDocuments,
                        .widePrint = transInfo->forms[form].printMode != FormPrintMode::kNormal});
  return Hook::kRefuse;
}
