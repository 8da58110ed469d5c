/*
 * Simulates starting, finding and stopping an application within the process, keeping one current
 * model that getRunning() and start() wrap for callers.
 */
#include "platform/word/api/app_registry.h"

namespace word {

InProcessRegistry::InProcessRegistry(State initial) : state_(State::NotRunning) {
  setState(initial);
}

InProcessRegistry::State InProcessRegistry::state() const {
  if (running()) return State::Running;
  // state_ can still say Running after the application has ended, so running() decides and a stale
  // Running reads as NotRunning.
  return state_ == State::Running ? State::NotRunning : state_;
}

void InProcessRegistry::setState(State state) {
  state_ = state;
  if (state == State::Running) {
    // Already running: the current application and its window number stay as they are.
    if (running()) return;
    current_ = std::make_shared<model::Application>();
    current_->visible = true;
    current_->addDocument();
    nextWindow_ += 0x10;
    return;
  }
  if (current_) current_->kill();
}

qint64 InProcessRegistry::findMainWindow() { return running() ? nextWindow_ : 0; }

Application InProcessRegistry::getRunning() {
  if (!running()) raise(err::kCannotCreate);
  return Application::inProcess(current_);
}

Application InProcessRegistry::start() {
  if (state() == State::CannotStart) raise(err::kCannotCreate);
  current_ = std::make_shared<model::Application>();
  state_ = State::Running;
  nextWindow_ += 0x10;
  ++starts_;
  return Application::inProcess(current_);
}

}  // namespace word
