// Easy Setup: the checklist that leads through the setting up of a new company.
#pragma once

void SetupChecklistRun();
