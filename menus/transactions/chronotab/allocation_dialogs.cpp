#include "menus/transactions/chronotab/allocation_dialogs.h"

#include "base/include/chronotab_link.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSCTAllocEditDesc.h"
#include "layouts/RSCTAllocEditID.h"
#include "messages/chronotab.h"
#include "messages/common.h"

namespace {

int CreateInChronotab(ChronotabIdKind kind, const TagChronotabNames& names) {
  switch (kind) {
    case ChronotabIdKind::kClient: return LinkCTDbCreateClient(&names);
    case ChronotabIdKind::kActivity: return LinkCTDbCreateActivity(&names);
    case ChronotabIdKind::kUser: return LinkCTDbCreateUser(&names);
  }
  return LinkCTDbCreateClient(&names);
}

class EditIdDialog {
 public:
  explicit EditIdDialog(ChronotabIdKind kind) : kind_(kind) {
    using namespace layouts::RSCTAllocEditID;
    form_.OnExit(kNickname1, [this] {
      if (form_.IsBlank(layouts::RSCTAllocEditID::kNickname1)) return Refuse(Msg::kFieldIsBlank);
      return Hook::kContinue;
    });
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  std::optional<std::string> Run() {
    ZqFxFormRun(form_);
    return created_;
  }

 private:
  Hook Save() {
    using namespace layouts::RSCTAllocEditID;
    if (form_.IsBlank(kNickname1)) return RefuseAt(form_, kNickname1, Msg::kFieldIsBlank);
    if (form_.IsBlank(kFullName)) return RefuseAt(form_, kFullName, Msg::kFieldIsBlank);
    TagChronotabNames names;
    names.nickname = form_.Text(kNickname1);
    names.shortName = form_.Text(kNickname2);
    names.fullName = form_.Text(kFullName);
    if (CreateInChronotab(kind_, names) != 0) {
      MsgShow(Msg::kChronotabIdNotCreated);
    } else {
      created_ = names.nickname.str();
    }
    return Hook::kEndForm;
  }

  ChronotabIdKind kind_;
  Window window_{layouts::RSCTAllocEditID::kLayoutName};
  Form form_{window_};
  std::optional<std::string> created_;
};

}  // namespace

std::optional<std::string> CTAllocEditId(ChronotabIdKind kind) { return EditIdDialog(kind).Run(); }

bool CTAllocEditDesc(TagChitDetail& line) {
  using namespace layouts::RSCTAllocEditDesc;
  Window window(kLayoutName);
  Form form(window);
  for (size_t index = 0; index < std::size(kDescription); ++index) {
    form.Bind(kDescription[index], line.description[index]);
  }
  form.Show();
  bool taken = false;
  KeyBarSetup(form.keys());
  form.keys().Bind(Key::kF10, [&] {
    form.Collect();
    taken = true;
    return Hook::kEndForm;
  });
  ZqFxFormRun(form);
  return taken;
}
