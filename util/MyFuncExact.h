// The error-free product behind the code that must settle a rounding exactly (the
// double-double functions, the 15-digit printing, the dimension length). Not part of
// the module's interface.
#pragma once

// a·b as hi + lo exactly (Dekker), without a fused multiply-add, which the build turns
// off and the Windows runtime would emulate in software. |a| and |b| below 2^996.
void ExactProduct(double a, double b, double& hi, double& lo);
