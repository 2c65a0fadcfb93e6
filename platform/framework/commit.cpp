#include <optional>

#include "platform/framework/events.h"

namespace {

std::function<void(const CommitResult&)> failureHandler;
bool reportingFailure = false;
// Open from a lost save to the end of the command, so that nothing written meanwhile is kept.
std::optional<RecMgrTransaction> abortedWork;

}  // namespace

void ZqFxSetCommitFailureHandler(std::function<void(const CommitResult&)> handler) {
  failureHandler = std::move(handler);
}

bool ZqFxCommandAborted() { return abortedWork.has_value(); }

bool ZqFxCheckCommit(const CommitResult& result) {
  if (result.outcome || reportingFailure) return !ZqFxCommandAborted();
  reportingFailure = true;
  if (failureHandler) failureHandler(result);
  reportingFailure = false;
  if (!result.saveStands) abortedWork.emplace();
  return result.saveStands;
}

bool ZqFxCommit() { return ZqFxCheckCommit(RecMgrCommit()); }

void ZqFxEndCommand() {
  abortedWork.reset();
  ZqFxCommit();
  abortedWork.reset();
}
