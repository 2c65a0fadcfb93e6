#include "platform/framework/window_position.h"

namespace {
CQltWinPosition* registeredStore = nullptr;
}

void CQltWinPosition::SetObject(CQltWinPosition* store) { registeredStore = store; }
CQltWinPosition* CQltWinPosition::Object() { return registeredStore; }
