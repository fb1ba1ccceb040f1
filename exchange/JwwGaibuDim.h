// Shared by the geometry commands and the append operations: the value a dimension
// shows when its caller gives no text.
#pragma once

// The line's length rounded half up to a multiple of 1e-10.
double DimLength(double lx1, double ly1, double lx2, double ly2);
