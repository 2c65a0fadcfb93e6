#pragma once

#include "base/include/edit_caller.h"
#include "base/include/records/shipping_method.h"

EditResult EditShipVia(EditCaller<TagShippingMethod>* caller);
