#pragma once

#include "platform/framework/fields.h"
#include "platform/values/password.h"

// A password field and its confirmation. A stored password cannot be shown, so dots stand in for
// it: left alone they keep it, and emptied they remove it.
class PasswordEntry {
 public:
  PasswordEntry(Fields& fields, int field, int confirmation)
      : fields_(fields), field_(field), confirmation_(confirmation) {}

  void Show(const PasswordField& stored);
  bool blank() const { return fields_.IsBlank(field_); }
  // Whether both fields say the same, and the password fits its field, which a longer one is not
  // cut to. If not, tells the user and empties the confirmation (and a password too long).
  bool Confirm();
  // What to store, once confirmed.
  PasswordField Value() const;

 private:
  bool Untouched() const;

  Fields& fields_;
  int field_;
  int confirmation_;
  PasswordField stored_;
};
