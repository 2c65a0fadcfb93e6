// The alert program's side: it loads the books' library by name, opens its findings file, and has
// a session check one rule after another.
#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/business/alerts/alerts_session.h"
#include "base/include/alerts.h"
#include "tests/support/company_test.h"

inline TagAlertRule AlertRule(uint32_t code, std::string_view value = {}, int32_t selector = 0,
                              std::string_view start = {}, std::string_view end = {},
                              std::string_view name = {}) {
  TagAlertRule rule;
  rule.name.SetUnpadded(name.empty() ? std::to_string(code) + " " + std::string(value) : name);
  rule.code = static_cast<int32_t>(code);
  rule.rangeSelector = selector;
  rule.rangeStart = start;
  rule.rangeEnd = end;
  rule.value = value;
  return rule;
}

template <class Detail>
Detail DetailOf(const TagAlertHit& hit) {
  Detail detail;
  std::memcpy(&detail, hit.detail, sizeof detail);
  return detail;
}

class AlertsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    library_ = dlopen(QUILLET_BASE_LIBRARY, RTLD_NOW);
    ASSERT_NE(library_, nullptr) << dlerror();
    const auto create =
        reinterpret_cast<void (*)(AlertsSession**)>(dlsym(library_, "AlertsCreateSession"));
    ASSERT_NE(create, nullptr);
    create(&session_);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(findings_.Open(folder, true), Status::kOk);
    CheckAt(kTestToday);
  }
  void TearDown() override {
    if (session_) {
      session_->Clear();
      session_->Release();
    }
    (void)findings_.Close();
    if (library_) dlclose(library_);
    CompanyTest::TearDown();
  }

  void CheckAt(Date date) {
    session_->SetOption(static_cast<int16_t>(findings_.handle()), date.number());
  }

  bool Evaluate(TagAlertRule& rule) {
    bool evaluated = false;
    user.Start([&] { evaluated = session_->Evaluate(&rule, 0); });
    EXPECT_TRUE(user.Finished()) << user.Screen();
    return evaluated;
  }

  std::vector<TagAlertHit> Findings() {
    RecordFile<TagAlertHit> file;
    Books::Require(file.Open(folder + "/" + std::string(AlertHitTable::kFileName)));
    std::vector<TagAlertHit> all;
    auto walk = file.All();
    for (const TagAlertHit& hit : walk) all.push_back(hit);
    Books::Require(walk.outcome());
    return all;
  }

  // The findings of one rule's evaluation, each by the start of its item key.
  template <class Detail>
  std::map<std::string, Detail> Hits(uint32_t code, std::string_view value = {},
                                     int32_t selector = 0, std::string_view start = {},
                                     std::string_view end = {}) {
    TagAlertRule rule = AlertRule(code, value, selector, start, end);
    EXPECT_TRUE(Evaluate(rule));
    std::map<std::string, Detail> found;
    for (const TagAlertHit& hit : Findings()) {
      if (*hit.ruleCode != static_cast<int32_t>(code)) continue;
      const Detail detail = DetailOf<Detail>(hit);
      std::string key(hit.itemKey, kAlertItemKeyLength);
      std::replace(key.begin(), key.end(), '\0', ' ');
      while (!key.empty() && key.back() == ' ') key.pop_back();
      found[key] = detail;
    }
    return found;
  }

  AlertsSession* session_ = nullptr;
  AlertHitTable findings_;

 private:
  void* library_ = nullptr;
};
