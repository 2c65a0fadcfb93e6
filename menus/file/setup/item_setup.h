// The product and service steps of Easy Setup. Each ends by asking whether the step is done.
#pragma once

void SetupProducts();
void SetupServices();
