#include "tests/support/coroutine.h"

#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, size_t*) {}
#endif

namespace {
constexpr size_t kStackSize = 4 << 20;
Coroutine* entering = nullptr;
}  // namespace

Coroutine::Coroutine(std::function<void()> body) : body_(std::move(body)), stack_(kStackSize) {
  getcontext(&own_);
  own_.uc_stack = {.ss_sp = stack_.data(), .ss_size = stack_.size()};
  makecontext(&own_, Enter, 0);
}

void Coroutine::Enter() {
  Coroutine& self = *entering;
  __sanitizer_finish_switch_fiber(nullptr, &self.callerStack_, &self.callerStackSize_);
  try {
    self.body_();
  } catch (...) {
    self.thrown_ = std::current_exception();
  }
  self.finished_ = true;
  self.Yield();
}

// Not swapcontext: AddressSanitizer's wrapper of it forgets what it knows of both stacks.
static void Switch(ucontext_t& from, const ucontext_t& to) {
  volatile bool switched = false;
  getcontext(&from);
  if (switched) return;
  switched = true;
  setcontext(&to);
}

void Coroutine::Resume() {
  entering = this;
  running_ = true;
  void* saved = nullptr;
  __sanitizer_start_switch_fiber(&saved, stack_.data(), stack_.size());
  Switch(caller_, own_);
  __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
  running_ = false;
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void Coroutine::Yield() {
  void* saved = nullptr;
  __sanitizer_start_switch_fiber(&saved, callerStack_, callerStackSize_);
  Switch(own_, caller_);
  __sanitizer_finish_switch_fiber(saved, &callerStack_, &callerStackSize_);
}
