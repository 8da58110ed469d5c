#include "platform/word/base/user_command.h"

#include <utility>
#include <vector>

namespace word {
namespace {

struct Under {
  std::uint64_t number = 0;
  QString name;
  std::vector<std::function<void()>> ends;
};

Under& underWay() {
  thread_local Under command;
  return command;
}

std::uint64_t nextCommandNumber() {
  thread_local std::uint64_t last = 0;
  return ++last;
}

}  // namespace

UserCommand::UserCommand(const QString& name) {
  Under& u = underWay();
  if (u.number != 0) return;
  outermost_ = true;
  u.number = nextCommandNumber();
  u.name = name;
}

UserCommand::~UserCommand() {
  if (!outermost_) return;
  Under& u = underWay();
  // An end may itself call the word processor (to hear of calls sent ahead): it still belongs
  // to the command. What fails there has nobody left to tell.
  for (std::size_t i = 0; i < u.ends.size(); ++i) {
    const std::function<void()> end = u.ends[i];
    try {
      end();
    } catch (...) {
    }
  }
  u = Under();
}

std::uint64_t UserCommand::current() { return underWay().number; }

QString UserCommand::currentName() { return underWay().name; }

void UserCommand::atEnd(std::function<void()> end) {
  if (underWay().number != 0) underWay().ends.push_back(std::move(end));
}

}  // namespace word
