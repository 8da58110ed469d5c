#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/word/base/edit_step.h"

namespace word {

// One command a user starts (a click or a key in a tool window, a toolbar button, a line sent to
// the document): everything it changes in the word processor, over all its automation calls, is
// undone by one Ctrl+Z there, even when a call fails midway. Here it is one EditStep for the word
// processor in this process; one in another process is asked, at the command's first call to
// it, to open a custom undo record, which the command's end closes. Commands nest: the outermost
// one decides. A command that never calls the word processor costs it nothing.
class UserCommand {
 public:
  explicit UserCommand(const QString& name = {});
  ~UserCommand();
  UserCommand(const UserCommand&) = delete;
  UserCommand& operator=(const UserCommand&) = delete;

  // The number of the command under way on this thread, 0 between commands, and its name.
  static std::uint64_t current();
  static QString currentName();
  // Runs `end` when the command under way ends, before its step here is over: how a
  // connection to another process closes the record it opened. Ignored between commands.
  static void atEnd(std::function<void()> end);

 private:
  EditStep step_;
  bool outermost_ = false;
};

}  // namespace word
