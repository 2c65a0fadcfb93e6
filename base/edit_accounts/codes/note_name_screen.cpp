#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/include/notes.h"
#include "base/include/screen.h"
#include "base/include/special_lookups.h"
#include "layouts/RSEditNoteName.h"
#include "messages/common.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

using layouts::RSEditNoteName::kNoteFileName;

namespace {

std::string_view WithoutExtension(std::string_view name) { return name.substr(0, name.rfind('.')); }

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of(" ./\\:") == std::string_view::npos;
}

Hook ChooseNote(Form& form, const std::string& extension) {
  const auto path = LookupFile(FilesGetDataFolder(), "*" + extension);
  if (!path) return Hook::kRefuse;
  form.SetText(kNoteFileName, WithoutExtension(FromUtf8Lossy(path->substr(path->rfind('/') + 1))));
  return Hook::kValueSet;
}

}  // namespace

std::optional<std::string> EditNoteName(std::string_view storedName, std::string_view key,
                                        FileNo file) {
  const std::string extension(NoteFileExtension(file));
  std::optional<std::string> chosen;

  Window window(layouts::RSEditNoteName::kLayoutName);
  Form form(window);
  form.SetText(kNoteFileName, WithoutExtension(NoteFileName(storedName, key, file)));
  KeyBarSetup(form.keys(), kKeyLookUp);
  form.keys().Remove(Key::kF2);
  form.keys().Bind(Key::kF5, [&] { return ChooseNote(form, extension); });
  form.keys().Bind(Key::kF10, [&] {
    const std::string name = ZqFxStrTrim(form.Text(kNoteFileName));
    if (!IsPlainName(name)) return Refuse(Msg::kFileNameIsInvalid);
    chosen = name + extension;
    return Hook::kEndForm;
  });
  ZqFxFormRun(form);
  return chosen;
}
