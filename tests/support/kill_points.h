// Stops a process as a power cut would, at a chosen change of a file's name: the moments at which
// a file of the books could be left without its name, or with the wrong one.
#pragma once

// From now on, the process kills itself just before its nth rename or new name for a file; 0
// never does. Only a forked process should ask for this.
void KillBeforeNameChange(int n);
