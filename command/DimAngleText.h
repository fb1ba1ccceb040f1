// The value text of an angle dimension.
#pragma once

#include <string>

#include "Dimension.h"

// The text for an angle of sweepDeg degrees (0 to 360): unit item 0 the degrees with the
// dialog's decimals ("53.13°", the "°" with the unit box), unit item 1 degrees, minutes and
// seconds ("20°41′30″"); the prefix before it and the suffix after.
std::u16string AngleValueText(double sweepDeg, const TDimSnapshot& s);
