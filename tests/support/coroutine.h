#pragma once

#include <ucontext.h>

#include <exception>
#include <functional>
#include <vector>

// Runs a function on a stack of its own, taking turns with its caller in the same thread.
class Coroutine {
 public:
  explicit Coroutine(std::function<void()> body);

  // Runs until the body yields or returns; what it throws comes out here.
  void Resume();
  // From inside the body.
  void Yield();
  bool finished() const { return finished_; }
  bool running() const { return running_; }

 private:
  static void Enter();

  std::function<void()> body_;
  std::vector<char> stack_;
  ucontext_t own_{};
  ucontext_t caller_{};
  const void* callerStack_ = nullptr;
  size_t callerStackSize_ = 0;
  std::exception_ptr thrown_;
  bool running_ = false;
  bool finished_ = false;
};
