// File > Copy: a new company from an existing one, whole or with its balances cleared.
#pragma once

void CompanyCopy();
