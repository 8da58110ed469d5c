#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>

namespace bench {

// The office suite with its windows shown on this process's X display, on a profile of its own,
// driven through office_window.py: documents opened in windows of their own and the caret put
// in them, so that a benchmark can measure its window from outside beside ours.
class OfficeWindow {
 public:
  // Empty with the reason when the suite cannot be started.
  static std::unique_ptr<OfficeWindow> start(std::string& why);
  // Closes its documents unsaved and ends the suite.
  ~OfficeWindow();
  OfficeWindow(const OfficeWindow&) = delete;
  OfficeWindow& operator=(const OfficeWindow&) = delete;

  // Opens `file` in a window of its own, titled with the file's name, laid out to its last page;
  // its pages, or empty when the suite did not open it.
  std::optional<int> open(const QString& file);
  // Puts the caret of the open `file` at the start of paragraph `paragraph` (1 is the first; 0
  // is the end of the text), in view; the start of that paragraph's text, or empty when the
  // suite did not answer.
  std::optional<QString> caret(const QString& file, int paragraph);

 private:
  OfficeWindow() = default;
  // The answer to `command` after its first word `answer`, or empty when another came or none.
  std::optional<QString> ask(const QString& command, const QString& answer);

  QTemporaryDir profile_;
  QProcess helper_;
};

}  // namespace bench
