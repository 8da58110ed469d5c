#pragma once

#include <cstdint>

namespace word {

// One user action or automation call, as the undo journals of the documents
// see it: every change made while an EditStep lives is undone as one step.
// Steps nest, so a call that makes other calls is still one step; the
// outermost one decides. Each thread has its own steps (a server answers
// its callers on its own thread).
class EditStep {
 public:
  EditStep() {
    if (depth()++ == 0) ++serial();
  }
  ~EditStep() { --depth(); }
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

  // The number of the step under way, 0 between steps.
  static std::uint64_t current() { return depth() > 0 ? serial() : 0; }

 private:
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
  static std::uint64_t& serial() {
    thread_local std::uint64_t s = 0;
    return s;
  }
};

}  // namespace word
