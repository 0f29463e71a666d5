#pragma once
// The transcendental functions the game computes with, written here so that every build
// gives the same bits: they use only IEEE additions, multiplications, divisions, square roots
// and integer operations (with no fused multiply-add), where the C libraries' sin, pow and
// friends differ between targets in the last bit. Each is within about one unit in the last
// place of the true value; the float forms compute in double and round once, so they are the
// correctly rounded float in all but the rarest cases.
//
// sqrt, floor, ceil, trunc, round, fabs, fmod, fmin and fmax are exact everywhere: take them
// from <cmath>.

namespace yg::det {

// Radians. Any finite argument is reduced exactly; NaN and infinities give NaN.
double Sin(double x);
double Cos(double x);
double Tan(double x);
// Arcsine and arccosine of [-1, 1] (NaN outside), arctangent, and the angle of (x, y) in
// (-pi, pi] with the C library's signed zeros and infinities.
double Asin(double x);
double Acos(double x);
double Atan(double x);
double Atan2(double y, double x);
// Natural logarithm (NaN below zero, -inf at zero), e^x, and x^y with the C library's special
// cases (pow(x, 0) = 1, pow(1, y) = 1, negative x only to whole powers, ...).
double Log(double x);
double Exp(double x);
double Pow(double x, double y);

inline float Sin(float x) { return static_cast<float>(Sin(static_cast<double>(x))); }
inline float Cos(float x) { return static_cast<float>(Cos(static_cast<double>(x))); }
inline float Tan(float x) { return static_cast<float>(Tan(static_cast<double>(x))); }
inline float Asin(float x) { return static_cast<float>(Asin(static_cast<double>(x))); }
inline float Acos(float x) { return static_cast<float>(Acos(static_cast<double>(x))); }
inline float Atan(float x) { return static_cast<float>(Atan(static_cast<double>(x))); }
inline float Atan2(float y, float x) {
  return static_cast<float>(Atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Log(float x) { return static_cast<float>(Log(static_cast<double>(x))); }
inline float Exp(float x) { return static_cast<float>(Exp(static_cast<double>(x))); }
inline float Pow(float x, float y) { return static_cast<float>(Pow(static_cast<double>(x), static_cast<double>(y))); }
// sqrt(x^2 + y^2) without overflow (inf when either is infinite, even beside NaN).
float Hypot(float x, float y);

}  // namespace yg::det
