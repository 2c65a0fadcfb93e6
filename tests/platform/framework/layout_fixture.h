#pragma once

#include <string>
#include <vector>

#include "platform/framework/form.h"
#include "tests/support/installed_test.h"

// Tests of the framework bring their own layout, which any name then opens.
class LayoutFixture : public InstalledTest {
 protected:
  static std::string_view UseLayout(std::string_view text) {
    static std::string_view layout;
    layout = text;
    ZqFxScrnLibLoad({.layout = [](std::string_view) { return layout; }});
    return "Test";
  }

  void Run(Form& form) {
    user.Start([&] { endedBy = ZqFxFormRun(form); });
  }

  // A hook that notes its name and gives that result.
  HookFn Noting(const std::string& name, Hook result = Hook::kContinue) {
    return [=, this] {
      calls.push_back(name);
      return result;
    };
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  static void RefuseBad(Fields& fields, int field) {
    fields.OnExit(field, [&fields, field] {
      return fields.Text(field) == "bad" ? Hook::kRefuse : Hook::kContinue;
    });
  }

  std::vector<std::string> calls;
  Key endedBy = Key::kNone;
};
