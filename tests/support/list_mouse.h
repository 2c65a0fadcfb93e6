// More of the mouse, for lookup lists. Rows and columns count from 0.
#pragma once

class ScriptedUser;

void DoubleClickRow(ScriptedUser& user, int row);
void ClickHeading(ScriptedUser& user, int column);
