// Stock must not move while counts or assemblies wait to be posted. Each guard is true, after
// telling the user why, when the work has to be refused.
#pragma once

bool InvGuardPhysicalCounts();
bool InvGuardOpenAssemblies();
