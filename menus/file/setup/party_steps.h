// The steps of Easy Setup that take names and addresses. Each ends by asking whether it is done.
#pragma once

void SetupCompanyInfo();
void SetupCustomers();
void SetupVendors();
