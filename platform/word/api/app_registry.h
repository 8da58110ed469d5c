#pragma once

#include <QtGlobal>
#include <memory>

#include "platform/word/api/application.h"
#include "platform/word/document/application_model.h"

namespace word {

// How the program finds, attaches to and starts the word processor: looking
// for its main window, taking the running instance, starting a new one.
class ApplicationRegistry {
 public:
  virtual ~ApplicationRegistry() = default;
  // The main window's handle, 0 when no instance is running.
  virtual qint64 findMainWindow() = 0;
  // The running instance; raises 429 when there is none.
  virtual Application getRunning() = 0;
  // A newly started instance, invisible and without documents; raises 429
  // when none can be started.
  virtual Application start() = 0;
};

// The word processor as tests see it: an in-process model whose state the
// test sets. A gone instance keeps answering 462 to whoever still holds it.
class InProcessRegistry : public ApplicationRegistry {
 public:
  enum class State { Running, NotRunning, CannotStart, Gone };

  explicit InProcessRegistry(State initial = State::NotRunning);

  State state() const;
  // Running starts an instance as a user would (visible, one document);
  // the other states end the current instance, if any.
  void setState(State state);
  // The current instance's model (null before the first start).
  const std::shared_ptr<model::Application>& current() const { return current_; }
  int startCount() const { return starts_; }

  qint64 findMainWindow() override;
  Application getRunning() override;
  Application start() override;

 private:
  bool running() const { return current_ && current_->alive(); }

  State state_;
  std::shared_ptr<model::Application> current_;
  int starts_ = 0;
  qint64 nextWindow_ = 0x10010;
};

}  // namespace word
