#pragma once
// Test helper: the message of the std::runtime_error a call throws.

#include <stdexcept>
#include <string>

namespace yg::test {

// Runs `call` and returns the message of the std::runtime_error it throws ("" when none).
template <typename F>
std::string ErrorOf(F&& call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

}  // namespace yg::test
