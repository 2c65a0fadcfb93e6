// The screens of the back orders: commands 231 and 232.
#pragma once

void FillBackorders();
void PurgeBackorders();
