// The few parts of the C++20 library (and of glibc) the code calls that emscripten's libc++ (of
// LLVM 14) does not have yet: range algorithms, and numbers to and from text in floating
// point. Included ahead of every source of the web build.
#pragma once
#include <algorithm>
#include <iterator>
#include <ranges>
#include <version>

#if !defined(__cpp_lib_ranges) || __cpp_lib_ranges < 201911L
#include <functional>
namespace std::ranges {
inline constexpr struct {
  template <class R, class T>
  constexpr auto operator()(R&& r, const T& value) const {
    return std::find(std::ranges::begin(r), std::ranges::end(r), value);
  }
} find{};
inline constexpr struct {
  template <class R, class P>
  constexpr auto operator()(R&& r, P pred) const {
    return std::find_if(std::ranges::begin(r), std::ranges::end(r), std::ref(pred));
  }
} find_if{};
inline constexpr struct {
  template <class R, class P>
  constexpr bool operator()(R&& r, P pred) const {
    return std::all_of(std::ranges::begin(r), std::ranges::end(r), std::ref(pred));
  }
} all_of{};
inline constexpr struct {
  template <class R, class P>
  constexpr bool operator()(R&& r, P pred) const {
    return std::any_of(std::ranges::begin(r), std::ranges::end(r), std::ref(pred));
  }
} any_of{};
}  // namespace std::ranges
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
namespace std {
// Fixed or general notation with a precision, as printf writes them.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, format == chars_format::fixed ? "%.*f" : "%.*g", precision, value);
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<size_t>(n));
  return {first + n, errc{}};
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
  return to_chars(first, last, static_cast<double>(value), format, precision);
}
// Plain decimal numbers (no sign, hex, inf or nan, as from_chars takes them by default).
template <class T>
inline from_chars_result yg_from_chars_floating(const char* first, const char* last, T& value) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  if (p == last || !((*p >= '0' && *p <= '9') || *p == '.')) return {first, errc::invalid_argument};
  char buffer[128];
  const size_t n = static_cast<size_t>(last - first) < sizeof buffer - 1 ? static_cast<size_t>(last - first) : sizeof buffer - 1;
  std::memcpy(buffer, first, n);
  buffer[n] = '\0';
  char* end = nullptr;
  const double parsed = std::strtod(buffer, &end);
  if (end == buffer) return {first, errc::invalid_argument};
  value = static_cast<T>(parsed);
  return {first + (end - buffer), errc{}};
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return yg_from_chars_floating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return yg_from_chars_floating(first, last, value);
}
}  // namespace std
#endif

// glibc's way to hand freed memory back to the system; a WebAssembly heap only grows.
#ifdef __EMSCRIPTEN__
#include <malloc.h>
#include <cstddef>
inline int malloc_trim(std::size_t) { return 0; }
#endif

#include <bit>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
