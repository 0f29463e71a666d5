#include "platform/math/det_math.h"

#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// A NaN argument comes back as it is and a NaN made here is the one quiet NaN, so even NaNs
// have the same bits everywhere.
//
// Every function reduces its argument to a small interval, exactly or in double-double
// arithmetic (a value as the unevaluated sum hi + lo of two doubles), and evaluates a
// polynomial there: truncated Taylor series, taken far enough that the truncation is well
// below the last bit. Products are split by Dekker's method rather than fused, so nothing
// depends on the target having (or contracting to) a fused multiply-add.
//
// The constants are mathematical: pi/2, ln 2, 2/pi and the logarithms and arctangents of the
// table points, rounded to the bits written (any multiple-precision calculator gives them).

namespace yg::det {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 to the nearest whole number
// (ties to even), without a call to floor.
constexpr double kRoundingShift = 0x1.8p52;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DD {
  double hi, lo;
};

// (std::bit_cast is missing from the emscripten's C++ library.)
uint64_t Bits(double x) {
  uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
double FromBits(uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// a + b exactly as hi + lo.
DD TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
// a + b exactly as hi + lo, when |a| >= |b| (or a is zero).
DD FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}
// a * b exactly as hi + lo (|a|, |b| well inside the double range).
DD TwoProduct(double a, double b) {
  constexpr double kSplit = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplit * a, cb = kSplit * b;
  const double ah = ca - (ca - a), al = a - ah;
  const double bh = cb - (cb - b), bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// ---------------------------------------------------------------------------
// Reduction by pi/2: x = n * pi/2 + r with |r| about pi/4 at most; returns n mod 4.

// pi/2 in four parts: three of 33 bits (so their products with an n below 2^20 are exact)
// and the rest.
constexpr double kPio2Part1 = 0x1.921fb544p+0;
constexpr double kPio2Part2 = 0x1.0b4611a6p-34;
constexpr double kPio2Part3 = 0x1.3198a2ep-69;
constexpr double kPio2Part4 = 0x1.b839a252049c1p-104;
constexpr double kPio2Hi = 0x1.921fb54442d18p+0, kPio2Lo = 0x1.1a62633145c07p-54;
constexpr double kPio4Hi = 0x1.921fb54442d18p-1, kPio4Lo = 0x1.1a62633145c07p-55;
constexpr double kPiHi = 0x1.921fb54442d18p+1, kPiLo = 0x1.1a62633145c07p-53;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// The bits of 2/pi after the binary point, 64 to a word, most significant first.
constexpr uint64_t kTwoOverPiBits[] = {
    0xa2f9836e4e441529ull, 0xfc2757d1f534ddc0ull, 0xdb6295993c439041ull, 0xfe5163abdebbc561ull,
    0xb7246e3a424dd2e0ull, 0x06492eea09d1921cull, 0xfe1deb1cb129a73eull, 0xe88235f52ebb4484ull,
    0xe99c7026b45f7e41ull, 0x3991d639835339f4ull, 0x9c845f8bbdf9283bull, 0x1ff897ffde05980full,
    0xef2f118b5a0a6d1full, 0x6d367ecf27cb09b7ull, 0x4f463f669e5fea2dull, 0x7527bac7ebe5f17bull,
    0x3d0739f78a5292eaull, 0x6bfb5fb11f8d5d08ull, 0x56033046fc7b6babull, 0xf0cfbc209af4361dull};

// Bits [pos, pos + 64) of the 256-bit number words[3]:words[2]:words[1]:words[0].
uint64_t BitsAt(const uint64_t (&words)[4], int pos) {
  const int w = pos / 64, s = pos % 64;
  uint64_t v = words[w] >> s;
  if (s != 0 && w + 1 < 4) v |= words[w + 1] << (64 - s);
  return v;
}

// 128-bit fixed-point fraction hi:lo (value (hi * 2^64 + lo) / 2^128) as a double-double.
DD FractionToDD(uint64_t hi, uint64_t lo) {
  // Each part converts exactly: at most 53 significant bits apiece.
  const double a = static_cast<double>(hi & ~uint64_t{0x7ff}) * 0x1p-64;
  const double b = static_cast<double>(hi & 0x7ff) * 0x1p-64;
  const double c = static_cast<double>(lo >> 11) * 0x1p-117;
  return FastTwoSum(a, b + c);
}

// Payne and Hanek's reduction for large |x|: the product of x's 53-bit significand with the
// 192 bits of 2/pi that matter at x's exponent, in integers.
int ReduceLarge(double ax, DD& r) {
  const uint64_t bits = Bits(ax);
  const int e = static_cast<int>((bits >> 52) & 0x7ff) - 1075;  // ax = m * 2^e
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  // Bits of 2/pi of weight 2^-i for i >= e - 1 (the rest make multiples of 4, so whole turns).
  const int first = e - 1 > 1 ? e - 1 : 1;
  const int offset = first - 1;
  const int word = offset / 64, shift = offset % 64;
  auto windowWord = [&](int k) {
    return shift == 0 ? kTwoOverPiBits[word + k]
                      : (kTwoOverPiBits[word + k] << shift) | (kTwoOverPiBits[word + k + 1] >> (64 - shift));
  };
  const uint64_t w2 = windowWord(0), w1 = windowWord(1), w0 = windowWord(2);
  using U128 = unsigned __int128;
  const U128 p0 = static_cast<U128>(m) * w0, p1 = static_cast<U128>(m) * w1, p2 = static_cast<U128>(m) * w2;
  uint64_t product[4];
  product[0] = static_cast<uint64_t>(p0);
  U128 carry = (p0 >> 64) + static_cast<uint64_t>(p1);
  product[1] = static_cast<uint64_t>(carry);
  carry = (carry >> 64) + (p1 >> 64) + static_cast<uint64_t>(p2);
  product[2] = static_cast<uint64_t>(carry);
  product[3] = static_cast<uint64_t>((carry >> 64) + (p2 >> 64));
  // x * 2/pi = product * 2^-point (mod 4).
  const int point = first + 191 - e;
  int n = static_cast<int>(BitsAt(product, point) & 3);
  uint64_t hi = BitsAt(product, point - 64), lo = BitsAt(product, point - 128);
  bool negative = false;
  if (hi >> 63) {  // fraction of a half or more: the next multiple, from below
    ++n;
    negative = true;
    hi = ~hi;
    lo = ~lo + 1;
    if (lo == 0) ++hi;
  }
  const DD f = FractionToDD(hi, lo);
  DD p = TwoProduct(f.hi, kPio2Hi);
  p.lo += f.hi * kPio2Lo + f.lo * kPio2Hi;
  r = FastTwoSum(p.hi, p.lo);
  if (negative) r = {-r.hi, -r.lo};
  return n & 3;
}

int Reduce(double x, DD& r) {
  const double ax = std::fabs(x);
  if (ax <= kPio4Hi) {
    r = {x, 0};
    return 0;
  }
  if (ax < 1e6) {
    const double n = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const double t = x - n * kPio2Part1;  // exact
    DD s = TwoSum(t, -(n * kPio2Part2));
    const DD u = TwoSum(s.hi, -(n * kPio2Part3));
    r = FastTwoSum(u.hi, u.lo + s.lo - n * kPio2Part4);
    return static_cast<int>(static_cast<int64_t>(n) & 3);
  }
  const int n = ReduceLarge(ax, r);
  if (x < 0) {
    r = {-r.hi, -r.lo};
    return (4 - n) & 3;
  }
  return n;
}

// 1/k! and related coefficients.
constexpr double kInvFact[] = {
    0x1p+0,
    0x1p+0,
    0x1p-1,
    0x1.5555555555555p-3,
    0x1.5555555555555p-5,
    0x1.1111111111111p-7,
    0x1.6c16c16c16c17p-10,
    0x1.a01a01a01a01ap-13,
    0x1.a01a01a01a01ap-16,
    0x1.71de3a556c734p-19,
    0x1.27e4fb7789f5cp-22,
    0x1.ae64567f544e4p-26,
    0x1.1eed8eff8d898p-29,
    0x1.6124613a86d09p-33,
    0x1.93974a8c07c9dp-37,
    0x1.ae7f3e733b81fp-41,
    0x1.ae7f3e733b81fp-45,
    0x1.952c77030ad4ap-49,
    0x1.6827863b97d97p-53,
    0x1.2f49b46814157p-57,
    0x1.e542ba4020225p-62,
};

// c[0] + z (c[1] + z (c[2] + ...)).
template <size_t N>
double Horner(double z, const double (&c)[N]) {
  double p = c[N - 1];
  for (size_t i = N - 1; i-- > 0;) p = p * z + c[i];
  return p;
}

// sin(x) = x + x^3 (-1/3! + x^2/5! - ...), to x^17; cos(x) = 1 - x^2/2 + x^4 (1/4! - x^2/6! + ...),
// to x^18: the next terms are below 2^-60 of the result on [-pi/4, pi/4].
constexpr double kSinCoefficients[] = {-kInvFact[3],  kInvFact[5],   -kInvFact[7], kInvFact[9],
                                       -kInvFact[11], kInvFact[13], -kInvFact[15], kInvFact[17]};
constexpr double kCosCoefficients[] = {kInvFact[4],  -kInvFact[6],  kInvFact[8],   -kInvFact[10],
                                       kInvFact[12], -kInvFact[14], kInvFact[16], -kInvFact[18]};

// sin(hi + lo) for |hi| up to about pi/4 and |lo| below its last bit, unrounded.
DD SinKernelDD(double x, double lo) {
  const double z = x * x;
  const double p = Horner(z, kSinCoefficients);
  return FastTwoSum(x, x * z * p + lo * (1.0 - 0.5 * z));
}
double SinKernel(double x, double lo) {
  const DD s = SinKernelDD(x, lo);
  return s.hi + s.lo;
}

// cos(hi + lo), same range, unrounded.
DD CosKernelDD(double x, double lo) {
  const double z = x * x;
  const double q = Horner(z, kCosCoefficients);
  const double hz = 0.5 * z;
  const double w = 1.0 - hz;
  return FastTwoSum(w, ((1.0 - w) - hz) + (z * z * q - x * lo));
}
double CosKernel(double x, double lo) {
  const DD c = CosKernelDD(x, lo);
  return c.hi + c.lo;
}

// ---------------------------------------------------------------------------
// Arctangent

// tan(j pi/16) for j = 1..7 (rounded), and the arctangent of that double as hi + lo.
struct AtanPoint {
  double at, hi, lo;
};
constexpr AtanPoint kAtanPoints[] = {
    {0x1.975f5e0553158p-3, 0x1.921fb54442d18p-3, 0x1.f93470dfef04ap-58},
    {0x1.a827999fcef32p-2, 0x1.921fb54442d18p-2, 0x1.c398861b78b55p-59},
    {0x1.561b82ab7f990p-1, 0x1.2d97c7f3321d2p-1, -0x1.8f57cafebcf16p-58},
    {0x1.0p+0, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
    {0x1.7f218e25a7461p+0, 0x1.f6a7a2955385ep-1, 0x1.34dfa5661a3cbp-56},
    {0x1.3504f333f9de6p+1, 0x1.2d97c7f3321d2p+0, 0x1.fc774dbe287a0p-56},
    {0x1.41bfee2424771p+2, 0x1.5fdbbe9bba775p+0, 0x1.e3cdb040ef2b3p-55},
};
// tan((2j - 1) pi/32) for j = 1..8: the bounds between the points' intervals.
constexpr double kAtanBounds[] = {0x1.936bb8c5b2da2p-4, 0x1.36a08355c63dcp-2, 0x1.11ab7190834ecp-1,
                                  0x1.a43002ae42850p-1, 0x1.37efd8d87607ep+0, 0x1.def13b73c1406p+0,
                                  0x1.a5f59e90600ddp+1, 0x1.44e6c595afdccp+3};

// -1/3, 1/5, -1/7, ... -1/19.
constexpr double kAtanCoefficients[] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3,  -0x1.2492492492492p-3,
                                        0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                                        -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5,  -0x1.af286bca1af28p-5};

// atan(t) - t for |t| <= tan(pi/32): t^3 (-1/3 + t^2/5 - ...).
double AtanTail(double t) {
  const double z = t * t;
  const double p = Horner(z, kAtanCoefficients);
  return t * z * p;
}

// atan(xh + xl) for xh >= 0 (xl below xh's last bit), as hi + lo.
DD AtanPositive(double xh, double xl) {
  if (xh < 0x1p-27) return {xh, xl};
  if (xh > 0x1p66) return {kPio2Hi, kPio2Lo};
  int j = 0;
  while (j < 8 && xh > kAtanBounds[j]) ++j;
  double base = 0, baseLo = 0, th, tl;
  if (j == 0) {
    th = xh;
    tl = xl;
  } else if (j == 8) {
    // atan(x) = pi/2 + atan(-1/x).
    base = kPio2Hi;
    baseLo = kPio2Lo;
    th = -1.0 / xh;
    const DD e = TwoProduct(th, xh);
    tl = ((-1.0 - e.hi) - e.lo - th * xl) / xh;
  } else {
    // atan(x) = atan(c) + atan((x - c) / (1 + x c)).
    const AtanPoint& point = kAtanPoints[j - 1];
    base = point.hi;
    baseLo = point.lo;
    DD num = TwoSum(xh, -point.at);
    num.lo += xl;
    const DD xc = TwoProduct(xh, point.at);
    DD den = TwoSum(1.0, xc.hi);
    den.lo += xc.lo + xl * point.at;
    th = num.hi / den.hi;
    const DD e = TwoProduct(th, den.hi);
    tl = ((num.hi - e.hi) - e.lo + num.lo - th * den.lo) / den.hi;
  }
  DD s = TwoSum(base, th);
  s.lo += baseLo + (tl - tl * th * th) + AtanTail(th);
  return FastTwoSum(s.hi, s.lo);
}

// ---------------------------------------------------------------------------
// Logarithm and exponential

constexpr double kLn2Hi = 0x1.62e42fefa38p-1;  // 42 bits: k * kLn2Hi is exact for |k| < 2^11
constexpr double kLn2Lo = 0x1.ef35793c7673p-45;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;

// log(1 + j/64) for j = -19..27, as hi + lo.
constexpr DD kLogPoints[] = {
    {-0x1.68ac83e9c6a14p-2, -0x1.a64eadd740178p-58}, {-0x1.522ae0738a3d8p-2, 0x1.8f7e9b38a6979p-57},
    {-0x1.3c25277333184p-2, 0x1.2ad27e50a8ec6p-56},  {-0x1.269621134db92p-2, -0x1.e0efadd9db02bp-56},
    {-0x1.1178e8227e47cp-2, 0x1.0e63a5f01c691p-57},  {-0x1.f991c6cb3b379p-3, -0x1.f665066f980a2p-57},
    {-0x1.d1037f2655e7bp-3, -0x1.60629242471a2p-57}, {-0x1.a93ed3c8ad9e3p-3, -0x1.bcafa9de97203p-57},
    {-0x1.823c16551a3c2p-3, 0x1.1232ce70be781p-57},  {-0x1.5bf406b543db2p-3, 0x1.1f5b44c0df7e7p-61},
    {-0x1.365fcb0159016p-3, -0x1.7d411a5b944adp-58}, {-0x1.1178e8227e47cp-3, 0x1.0e63a5f01c691p-58},
    {-0x1.da727638446a2p-4, -0x1.401fa71733019p-58}, {-0x1.9335e5d594989p-4, 0x1.478a85704ccb7p-58},
    {-0x1.4d3115d207eacp-4, -0x1.769f42c7842ccp-58}, {-0x1.08598b59e3a07p-4, 0x1.dd7009902bf32p-58},
    {-0x1.894aa149fb343p-5, -0x1.a8be97660a23dp-60}, {-0x1.0415d89e74444p-5, -0x1.c05cf1d753622p-59},
    {-0x1.0205658935847p-6, -0x1.27c8e8416e71fp-60}, {0x0p+0, 0x0p+0},
    {0x1.fc0a8b0fc03e4p-7, -0x1.83092c59642a1p-62},  {0x1.f829b0e7833p-6, 0x1.33e3f04f1ef23p-60},
    {0x1.77458f632dcfcp-5, 0x1.18d3ca87b9296p-59},   {0x1.f0a30c01162a6p-5, 0x1.85f325c5bbacdp-59},
    {0x1.341d7961bd1d1p-4, -0x1.b599f227becbbp-58},  {0x1.6f0d28ae56b4cp-4, -0x1.906d99184b992p-58},
    {0x1.a926d3a4ad563p-4, 0x1.942f48aa70ea9p-58},   {0x1.e27076e2af2e6p-4, -0x1.61578001e0162p-60},
    {0x1.0d77e7cd08e59p-3, 0x1.9a5dc5e9030acp-57},   {0x1.29552f81ff523p-3, 0x1.301771c407dbfp-57},
    {0x1.44d2b6ccb7d1ep-3, 0x1.9f4f6543e1f88p-57},   {0x1.5ff3070a793d4p-3, -0x1.bc60efafc6f6ep-58},
    {0x1.7ab890210d909p-3, 0x1.be36b2d6a0608p-59},   {0x1.9525a9cf456b4p-3, 0x1.d904c1d4e2e26p-57},
    {0x1.af3c94e80bff3p-3, -0x1.398cff3641985p-58},  {0x1.c8ff7c79a9a22p-3, -0x1.4f689f8434012p-57},
    {0x1.e27076e2af2e6p-3, -0x1.61578001e0162p-59},  {0x1.fb9186d5e3e2bp-3, -0x1.caaae64f21acbp-57},
    {0x1.0a324e27390e3p-2, 0x1.7dcfde8061c03p-56},   {0x1.1675cababa60ep-2, 0x1.ce63eab883717p-61},
    {0x1.22941fbcf7966p-2, -0x1.76f5eb09628afp-56},  {0x1.2e8e2bae11d31p-2, -0x1.8f4cdb95ebdf9p-56},
    {0x1.3a64c556945eap-2, -0x1.c68651945f97cp-57},  {0x1.4618bc21c5ec2p-2, 0x1.f42decdeccf1dp-56},
    {0x1.51aad872df82dp-2, 0x1.3927ac19f55e3p-59},   {0x1.5d1bdbf5809cap-2, 0x1.4236383dc7fe1p-56},
    {0x1.686c81e9b14afp-2, -0x1.ddea0f7f58e3dp-57},
};
constexpr int kLogFirstPoint = -19;

// log(x) for a finite x > 0, as hi + lo (about 100 bits).
DD LogPositive(double x) {
  int k = 0;
  if (x < 0x1p-1022) {  // subnormal: made normal first
    x *= 0x1p54;
    k = -54;
  }
  const uint64_t bits = Bits(x);
  k += static_cast<int>(bits >> 52) - 1023;
  double m = FromBits((bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1023} << 52));  // [1, 2)
  if (m > 0x1.6a09e667f3bcdp+0) {  // above sqrt(2): into [sqrt(1/2), sqrt(2)]
    m *= 0.5;
    ++k;
  }
  // log(m) = log(c) + log(m / c) with c = 1 + j/64 nearest m, and
  // log(m / c) = 2 atanh(s) = 2 (s + s^3/3 + ...) with s = (m - c) / (m + c), |s| < 1/128.
  const double jf = ((m - 1.0) * 64.0 + kRoundingShift) - kRoundingShift;
  const int j = static_cast<int>(jf);
  const double c = 1.0 + jf * 0x1p-6;
  const double f = m - c;  // exact
  const DD d = TwoSum(m, c);
  // One division: s's first part need not be the rounded quotient, its remainder makes up.
  const double inverse = 1.0 / d.hi;
  const double sh = f * inverse;
  const DD e = TwoProduct(sh, d.hi);
  const double sl = ((f - e.hi) - e.lo - sh * d.lo) * inverse;
  const double z = sh * sh;
  const double tail =
      sh * z * (0x1.5555555555555p-1 + z * (0x1.999999999999ap-2 + z * (0x1.2492492492492p-2 + z * 0x1.c71c71c71c71cp-3)));
  const DD& point = kLogPoints[j - kLogFirstPoint];
  const double kf = static_cast<double>(k);
  const DD s1 = TwoSum(kf * kLn2Hi, point.hi);
  const DD s2 = TwoSum(s1.hi, 2.0 * sh);
  const double lo = s1.lo + s2.lo + (kf * kLn2Lo + point.lo + 2.0 * sl + tail);
  return FastTwoSum(s2.hi, lo);
}

// (e^x - 1 - x) / x^2 = 1/2! + x/3! + ... + x^12/14!, enough for |x| <= ln(2)/2.
constexpr double kExpCoefficients[] = {kInvFact[2],  kInvFact[3],  kInvFact[4],  kInvFact[5],  kInvFact[6],
                                       kInvFact[7],  kInvFact[8],  kInvFact[9],  kInvFact[10], kInvFact[11],
                                       kInvFact[12], kInvFact[13], kInvFact[14]};

// y * 2^k for y in about [0.5, 2], with one rounding even where the result is subnormal.
double Scale(double y, int k) {
  if (k > 1023) {
    y *= 2.0;
    --k;
  }
  if (k >= -1022) return y * FromBits(static_cast<uint64_t>(k + 1023) << 52);
  return (y * FromBits(static_cast<uint64_t>(k + 1000 + 1023) << 52)) * 0x1p-1000;
}

// e^(zh + zl), zl below zh's last bit.
double ExpOf(double zh, double zl) {
  if (zh != zh) return zh;
  if (zh > 709.782712893384) return kInf;
  if (zh < -745.1332191019412) return 0.0;
  const double kf = (zh * kInvLn2 + kRoundingShift) - kRoundingShift;
  const int k = static_cast<int>(kf);
  const double t = zh - kf * kLn2Hi;  // exact
  const DD r = TwoSum(t, zl - kf * kLn2Lo);
  const double x = r.hi;
  const double p = Horner(x, kExpCoefficients);
  // e^(x + lo) = e^x (1 + lo) = 1 + x + (x^2 p + lo (1 + x)), with 1 + x kept exact.
  const DD head = FastTwoSum(1.0, x);
  return Scale(head.hi + (head.lo + (x * x * p + r.lo * (1.0 + x))), k);
}

// Whether a finite y is an odd whole number (1), an even one (2) or not whole (0).
int WholeKind(double y) {
  const double a = std::fabs(y);
  if (a >= 0x1p53) return 2;                                   // every double from 2^53 on is even
  if (a < 0x1p52 && (a + 0x1p52) - 0x1p52 != a) return 0;  // from 2^52 on, all are whole
  return (static_cast<int64_t>(a) & 1) ? 1 : 2;
}

// sqrt(1 - a^2) for a in [0, 1], as hi + lo.
DD RootOfOneMinusSquare(double a) {
  DD c;
  if (a <= 0.5) {
    const DD p = TwoProduct(a, a);
    c = FastTwoSum(1.0, -p.hi);
    c.lo -= p.lo;
  } else {  // (1 - a)(1 + a), 1 - a exact
    const double u = 1.0 - a;
    const DD v = TwoSum(1.0, a);
    c = TwoProduct(u, v.hi);
    c.lo += u * v.lo;
  }
  if (c.hi == 0) return {0.0, 0.0};
  const double root = std::sqrt(c.hi);
  const DD e = TwoProduct(root, root);
  return FastTwoSum(root, ((c.hi - e.hi) - e.lo + c.lo) / (2.0 * root));
}

// (nh + nl) / (d.hi + d.lo) as hi + lo, for d.hi != 0.
DD Quotient(double nh, double nl, DD d) {
  const double q = nh / d.hi;
  if (std::isinf(q)) return {q, 0.0};
  const DD e = TwoProduct(q, d.hi);
  return FastTwoSum(q, (((nh - e.hi) - e.lo) + nl - q * d.lo) / d.hi);
}

}  // namespace

double Sin(double x) {
  if (!std::isfinite(x)) return x != x ? x : kNaN;
  if (std::fabs(x) < 0x1p-27) return x;
  DD r;
  switch (Reduce(x, r)) {
    case 0: return SinKernel(r.hi, r.lo);
    case 1: return CosKernel(r.hi, r.lo);
    case 2: return -SinKernel(r.hi, r.lo);
    default: return -CosKernel(r.hi, r.lo);
  }
}

double Cos(double x) {
  if (!std::isfinite(x)) return x != x ? x : kNaN;
  DD r;
  switch (Reduce(x, r)) {
    case 0: return CosKernel(r.hi, r.lo);
    case 1: return -SinKernel(r.hi, r.lo);
    case 2: return -CosKernel(r.hi, r.lo);
    default: return SinKernel(r.hi, r.lo);
  }
}

double Tan(double x) {
  if (!std::isfinite(x)) return x != x ? x : kNaN;
  if (std::fabs(x) < 0x1p-27) return x;
  DD r;
  const int n = Reduce(x, r);
  const DD s = SinKernelDD(r.hi, r.lo), c = CosKernelDD(r.hi, r.lo);
  // num / den in double-double: the quotient, then its remainder over den.
  const DD& num = (n & 1) ? c : s;
  const DD& den = (n & 1) ? s : c;
  const double q = num.hi / den.hi;
  const DD e = TwoProduct(q, den.hi);
  const double v = q + (((num.hi - e.hi) - e.lo) + num.lo - q * den.lo) / den.hi;
  return (n & 1) ? -v : v;
}

double Atan(double x) {
  if (x != x) return x;
  if (std::fabs(x) < 0x1p-27) return x;  // keeps the sign of a zero
  const DD a = AtanPositive(std::fabs(x), 0.0);
  const double v = a.hi + a.lo;
  return x < 0 ? -v : v;
}

double Atan2(double y, double x) {
  if (x != x || y != y) return x != x ? x : y;
  const bool negY = std::signbit(y), negX = std::signbit(x);
  auto signed_ = [negY](double v) { return negY ? -v : v; };
  if (y == 0) return negX ? signed_(kPiHi) : y;
  if (std::isinf(x)) {
    if (std::isinf(y)) return signed_(negX ? 3 * kPio4Hi : kPio4Hi);
    return negX ? signed_(kPiHi) : signed_(0.0);
  }
  if (x == 0 || std::isinf(y)) return signed_(kPio2Hi);
  double ax = std::fabs(x), ay = std::fabs(y);
  // Kept where the products below cannot overflow nor lose bits to the subnormals.
  if (ax > 0x1p1000 || ay > 0x1p1000) {
    ax *= 0x1p-64;
    ay *= 0x1p-64;
  } else if (ax < 0x1p-900 && ay < 0x1p-900) {
    ax *= 0x1p600;
    ay *= 0x1p600;
  }
  DD a;
  const double q = ay / ax;
  if (std::isinf(q)) {
    a = {kPio2Hi, kPio2Lo};
  } else if (q < 0x1p-900) {
    a = {q, 0.0};
  } else {
    const DD e = TwoProduct(q, ax);
    a = AtanPositive(q, ((ay - e.hi) - e.lo) / ax);
  }
  if (negX) {
    DD b = TwoSum(kPiHi, -a.hi);
    b.lo += kPiLo - a.lo;
    a = b;
  }
  return signed_(a.hi + a.lo);
}

double Asin(double x) {
  if (x != x) return x;
  const double a = std::fabs(x);
  if (a > 1) return kNaN;
  if (a < 0x1p-27) return x;
  // asin(x) = atan(x / sqrt(1 - x^2)), the root and the ratio in double-double.
  const DD c = RootOfOneMinusSquare(a);
  const DD q = Quotient(a, 0.0, c);
  const DD r = c.hi == 0 ? DD{kPio2Hi, kPio2Lo} : AtanPositive(q.hi, q.lo);
  const double v = r.hi + r.lo;
  return x < 0 ? -v : v;
}

double Acos(double x) {
  if (x != x) return x;
  const double a = std::fabs(x);
  if (a > 1) return kNaN;
  // acos(x) = atan(sqrt(1 - x^2) / x), from pi for a negative x.
  const DD c = RootOfOneMinusSquare(a);
  DD r = a == 0 ? DD{kPio2Hi, kPio2Lo} : [&] {
    const DD q = Quotient(c.hi, c.lo, {a, 0.0});
    return AtanPositive(q.hi, q.lo);
  }();
  if (x < 0) {
    DD b = TwoSum(kPiHi, -r.hi);
    b.lo += kPiLo - r.lo;
    r = b;
  }
  return r.hi + r.lo;
}

double Log(double x) {
  if (x != x) return x;
  if (x < 0) return kNaN;
  if (x == 0) return -kInf;
  if (std::isinf(x)) return x;
  const DD l = LogPositive(x);
  return l.hi + l.lo;
}

double Exp(double x) { return ExpOf(x, 0.0); }

double Pow(double x, double y) {
  if (y == 0 || x == 1.0) return 1.0;
  if (x != x || y != y) return x != x ? x : y;
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1.0) return 1.0;
    return (ax > 1.0) == (y > 0) ? kInf : 0.0;
  }
  if (x == 0 || std::isinf(x)) {
    const bool negative = std::signbit(x) && WholeKind(y) == 1;
    const double v = (x == 0) == (y < 0) ? kInf : 0.0;
    return negative ? -v : v;
  }
  bool negative = false;
  if (x < 0) {
    const int whole = WholeKind(y);
    if (whole == 0) return kNaN;
    negative = whole == 1;
  }
  const DD l = LogPositive(ax);
  const double approx = y * l.hi;
  double v;
  if (approx > 710.0) {
    v = kInf;
  } else if (approx < -746.0) {
    v = 0.0;
  } else {
    // |y| is below 2^63 here (log |x| is at least 2^-53 away from zero), so the split is safe.
    DD z = TwoProduct(y, l.hi);
    z.lo += y * l.lo;
    z = FastTwoSum(z.hi, z.lo);
    v = ExpOf(z.hi, z.lo);
  }
  return negative ? -v : v;
}

float Hypot(float x, float y) {
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<float>::infinity();
  if (x != x) return x;
  if (y != y) return y;
  const double a = x, b = y;
  return static_cast<float>(std::sqrt(a * a + b * b));
}

}  // namespace yg::det
