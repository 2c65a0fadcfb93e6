// The screens of Edit > Defaults that set up the company itself and who may work in it.
#pragma once

// The name, address and fiscal periods.
void EditCompanyId();
void SystemPrefsEdit();
// The controller's password.
void EditPassword();
// The users, with their passwords, rights and warehouses.
void UserAccessEdit();
