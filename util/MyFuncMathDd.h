// The double-double sine, cosine and atan2 behind PortableSin, PortableCos and
// PortableAtan2 off glibc; exposed on every platform so that tests can hold them
// against glibc's results natively too.
#pragma once

double DdSin(double x);
double DdCos(double x);
double DdAtan2(double y, double x);
