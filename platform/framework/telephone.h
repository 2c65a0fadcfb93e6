#pragma once

#include <functional>
#include <string_view>

// Commits, and asks the desktop to place a call. False when no program takes the request.
bool RequestTelephoneCall(std::string_view number);
// While one is set, it takes the requests in the desktop's place.
void SetTelephone(std::function<bool(std::string_view number)> telephone);
