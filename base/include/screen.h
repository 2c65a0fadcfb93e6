// What every screen shares: the standard key bar and a few common hooks.
#pragma once

#include "platform/framework/form.h"
#include "platform/values/message_id.h"

// The optional keys and captions of KeyBarSetup; combine them with |.
enum KeyBarOption : unsigned {
  kKeyLookUp = 0x01,      // F5
  kKeyDelete = 0x02,      // F6
  kKeyLineDelete = 0x04,  // Shift+F6
  kKeyInsert = 0x08,      // Shift+F7
  kKeyPrint = 0x10,       // F7
  kKeyAdd = 0x20,         // F8
  kKeyEdit = 0x40,        // F9
  kKeySwitchSort = 0x80,  // Shift+F9
  kCaptionContinue = 0x100,
  kCaptionSave = 0x200,
  kCaptionProcess = 0x400,
  kCaptionCancel = 0x800,  // Esc, when F10 keeps its caption
};

// Builds the standard bar with its handlers; the screen then binds F10 and its own keys. Each
// line of `extraKeys` adds a key: "F7,Balance,1,0,1,1," is its name (F7, Shift+F7 or Alt+B), its
// caption, 1, whether it is listed under F2, and twice whether it checks the field first.
void KeyBarSetup(KeyBar& keys, unsigned options = 0, LineListId extraKeys = {});

// For Form::onEscape: asks before leaving, unless the form's first field is still blank. Without
// a form it always asks.
Hook ScreenConfirmExit(const Form& form);
Hook ScreenConfirmExit();
inline void ConfirmExitOnEscape(Form& form) {
  form.onEscape = [&form] { return ScreenConfirmExit(form); };
}

// Shows a message and puts the cursor on the field that it is about.
Hook RefuseAt(Form& form, int field, MessageId message);

// The reference of a transaction may not be the text with which the program marks a deleted one:
// the transaction would then be read as deleted.
Hook ScreenCheckReference(Form& form, int field);
