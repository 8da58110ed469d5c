#include "platform/word/base/calls_ahead.h"

#include <vector>

namespace word::ahead {
namespace {

thread_local const Handler* current = nullptr;
thread_local std::vector<std::weak_ptr<Holder>> holders;
thread_local int keepingBack = 0;  // KeepBacks alive

void flushHolders() {
  for (const auto& held : holders) {
    if (const std::shared_ptr<Holder> holder = held.lock()) holder->flush();
  }
}

}  // namespace

Scope::Scope(const Handler* handler) : outer_(current) { current = handler; }

Scope::~Scope() {
  current = outer_;
  // What was sent ahead goes out when the outermost scope ends, not at some later call; within
  // it, the next call that waits takes it along.
  if (current || keepingBack > 0) return;
  flushHolders();
}

KeepBack::KeepBack() { ++keepingBack; }

KeepBack::~KeepBack() {
  if (--keepingBack > 0 || current) return;
  flushHolders();
}

const Handler* Scope::handler() { return current; }

bool Scope::objectsAhead() { return current == &stopAtFailure(); }

const Handler& stopAtFailure() {
  static const Handler stop = [](const AutomationError& error) { throw error; };
  return stop;
}

void outstanding(const std::shared_ptr<Holder>& holder) {
  for (const auto& held : holders) {
    if (held.lock() == holder) return;
  }
  holders.push_back(holder);
}

void settle() {
  // A handler may send calls ahead again, through the same holder or another.
  while (!holders.empty()) {
    const std::shared_ptr<Holder> holder = holders.back().lock();
    holders.pop_back();
    if (holder) holder->settle();
  }
}

}  // namespace word::ahead
