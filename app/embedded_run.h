// A run of one command from the command line, without a display, has no one to answer what the
// command asks. Once it has asked, this says which of its arguments the command still lacked.
#pragma once

#include "platform/framework/application.h"

void SayWhatTheRunLacked(const CommandLine& line);
