#pragma once

#include <QApplication>

namespace word {

// The application object of a program whose windows drive the word processor: whatever one
// event sets off (a click or a key in a window, a toolbar button, a timer's tick, a line sent to
// the document) is one user command (user_command.h), so that one Ctrl+Z in the word processor
// undoes all of it. An event handled within another's handling (a modal dialog's) belongs to
// the outer one's command.
class CommandApplication : public QApplication {
 public:
  CommandApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace word
