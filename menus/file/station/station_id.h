#pragma once

// Decides which station this is, once a company is open. It is the default one unless the company's
// preferences ask for an id; that then comes from the command line, or else from the user, together
// with the program date. False, after saying so, when the start-up cannot go on.
bool StationCheck();
