/*
 * Numbers the keys without gaps from zero, so that a key's value can index an array of Count
 * elements, and pairs each number with the name used for it in text. The enum and the name table
 * are separate lists in the same order, so a new key needs an entry in both.
 */
#pragma once
// KeyCode: the keyboard keys a front end reports, authored by name in content ("Escape", "A").

#include <span>
#include <string_view>

#include "platform/reflect/enum_names.h"

namespace yg {

enum class KeyCode {
  None = 0,
  Escape, Space, Return, Tab, Backspace, LeftShift,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  // Not a key: it follows Alpha9 (46) and so equals 47. New keys go before it.
  Count
};

inline constexpr EnumValue kKeyCodeNames[] = {
    {"None", 0},        {"Escape", 1},     {"Space", 2},      {"Return", 3},      {"Tab", 4},
    {"Backspace", 5},   {"LeftShift", 6},  {"UpArrow", 7},    {"DownArrow", 8},   {"LeftArrow", 9},
    {"RightArrow", 10}, {"A", 11},         {"B", 12},         {"C", 13},          {"D", 14},
    {"E", 15},          {"F", 16},         {"G", 17},         {"H", 18},          {"I", 19},
    {"J", 20},          {"K", 21},         {"L", 22},         {"M", 23},          {"N", 24},
    {"O", 25},          {"P", 26},         {"Q", 27},         {"R", 28},          {"S", 29},
    {"T", 30},          {"U", 31},         {"V", 32},         {"W", 33},          {"X", 34},
    {"Y", 35},          {"Z", 36},         {"Alpha0", 37},    {"Alpha1", 38},     {"Alpha2", 39},
    {"Alpha3", 40},     {"Alpha4", 41},    {"Alpha5", 42},    {"Alpha6", 43},     {"Alpha7", 44},
    {"Alpha8", 45},     {"Alpha9", 46}};
// The argument's value is ignored; its type alone picks this overload.
inline std::span<const EnumValue> EnumNames(KeyCode) { return kKeyCodeNames; }
// Compares only the sizes, so matching numbers remain up to the editor.
static_assert(std::size(kKeyCodeNames) == static_cast<size_t>(KeyCode::Count));

}  // namespace yg
