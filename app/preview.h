#pragma once
// A designer's look at a whole level: the room drawn small into a PNG, with the route
// a replay's hero takes through it.
#include "app/options.h"

namespace tarnel {

int runPreview(const Options& o);

}  // namespace tarnel
