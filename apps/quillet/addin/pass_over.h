#pragma once

#include <exception>

namespace quillet {

// Runs one step of a handler whose failures the word processor must never see: a failed step
// is passed over and the next runs.
template <typename Step>
void passOver(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace quillet
