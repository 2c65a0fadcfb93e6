// Posting one assembly transaction as soon as it is built.
#pragma once

#include <string_view>

#include "menus/transactions/assembly/assembly_books.h"

// Takes the components out of stock, brings the built product in, writes their history, marks the
// transaction posted and posts its entry in the assembly journal: all of it, or, after a failure
// that is shown, none of it. The transaction must be stored and unposted. The caller tells the
// user of the success.
bool AssemblyPostImmediate(AssemblyBooks& books, std::string_view number);
