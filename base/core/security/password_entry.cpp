#include "base/core/security/password_entry.h"

#include "base/include/messages.h"
#include "messages/security.h"
#include "platform/values/picture.h"

namespace {

constexpr char kDot = '\x95';
constexpr size_t kStandInLength = 6;

std::string StandIn() { return std::string(kStandInLength, kDot); }

}  // namespace

void PasswordEntry::Show(const PasswordField& stored) {
  stored_ = stored;
  for (const int field : {field_, confirmation_}) {
    fields_.SetText(field, PasswordIsSet(stored) ? StandIn() : "");
  }
}

bool PasswordEntry::Confirm() {
  const std::string typed = fields_.Text(field_);
  const int width = ParsePicture(fields_.PictureOf(field_)).width;
  if (width > 0 && std::ssize(typed) > width) {
    for (const int field : {field_, confirmation_}) fields_.SetText(field, "");
    MsgShow(Msg::kPasswordTooLong);
    return false;
  }
  // Blanks alone would be stored as no password at all.
  if (typed.empty() && !fields_.TypedText(field_).empty()) {
    for (const int field : {field_, confirmation_}) fields_.SetText(field, "");
    MsgShow(Msg::kPasswordIsOnlyBlanks);
    return false;
  }
  // A dot is a character like any other. Dots left over from the stand-in in one field alone do
  // not agree with the other, which still shows the stand-in or what was typed there.
  if (typed == fields_.Text(confirmation_)) return true;

  fields_.SetText(confirmation_, "");
  MsgShow(Msg::kPasswordsDiffer);
  return false;
}

PasswordField PasswordEntry::Value() const {
  return Untouched() ? stored_ : PasswordMake(fields_.Text(field_));
}

bool PasswordEntry::Untouched() const {
  return PasswordIsSet(stored_) && fields_.Text(field_) == StandIn();
}
