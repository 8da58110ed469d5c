#pragma once

#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/word/api/app_registry.h"

namespace engine {

// Where the word processor of a test runs: in this process, or as a wordhost
// process that the engine reaches over its automation socket.
enum class Provider { InProcess, Wordhost };

inline void PrintTo(Provider provider, std::ostream* os) {
  *os << (provider == Provider::InProcess ? "InProcess" : "Wordhost");
}

// The word processor a test drives, in the states a test puts it in. Tests
// that run against either provider look at it only through automation.
class WordUnderTest {
 public:
  using State = word::InProcessRegistry::State;

  virtual ~WordUnderTest() = default;
  // How the engine finds and starts it.
  virtual word::ApplicationRegistry& registry() = 0;
  // Running starts an instance as a user would (visible, one document); the
  // other states end the current instance, if any.
  virtual void setState(State state) = 0;
  // How many instances the engine has started.
  virtual int startCount() const = 0;
  // The document as dump.h shows it.
  virtual QString dump(const word::Document& doc) = 0;

  // The running instance, reached afresh.
  word::Application running() { return registry().getRunning(); }
};

// The in-process word processor is `registry`; a wordhost starts in `state`.
std::unique_ptr<WordUnderTest> makeWordUnderTest(Provider provider,
                                                 word::InProcessRegistry& registry,
                                                 WordUnderTest::State state);

}  // namespace engine
