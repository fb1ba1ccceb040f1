// Shared inside the exchange library by the reader, the geometry commands and the
// append operations; not part of TJGdata's interface.
#pragma once

#include <string>

#include "JwwGaibu.h"

// The value a dimension shows when its caller gives no text: the line's length
// rounded half up to a multiple of 1e-10.
double DimLength(double lx1, double ly1, double lx2, double ly2);

// Fills a text read or appended now: base point and text type from the running
// attributes (a numbered type brings its own size and colour, anything else the free
// size and colour), then position, direction, font and string.
void SetTextFields(const TJGdata& jg,
                   TJwwEntText& t,
                   double x1,
                   double y1,
                   double x2,
                   double y2,
                   const std::u16string& st);
