#pragma once

#include <string>

#include "platform/recmgr/status.h"

struct CompanyListFile;

struct CompanyCreation {
  enum class Verdict {
    kCancelled,       // or refused
    kListed,          // created, or found in the folder, and now in the list
    kEarlierVersion,  // the user wants the folder's company listed and converted
    kFailed,
  };

  Verdict verdict = Verdict::kCancelled;
  std::string name;
  std::string folder;
  bool wantsEasySetup = false;
};

// Asks for a new company and creates it. The first company is offered the standard folder.
CompanyCreation CompanyCreateScreen(CompanyListFile& list, bool firstCompany);

// For the company list, when it closes: has Easy Setup follow the running command, provided that
// it was asked for and the new company is the one now open.
void CompanyQueueEasySetup(const CompanyCreation& creation);
