#pragma once

#include <optional>

#include "platform/word/api/application.h"

namespace word {

// Application.Selection for a caller that needs it at every key: fetched once, then kept while
// the word processor's change count says that nothing changed since, so that asking again costs
// no call. Anything that may have changed it (another document made active, the selection moved
// by the user or another program, a call of this caller's own that may have changed something,
// the word processor gone or started anew, a count it cannot tell) makes the next ask fetch it
// afresh; a fetch that fails raises as Application.Selection does.
class KeptSelection {
 public:
  Selection of(const Application& app);

 private:
  struct Kept {
    DispatchPtr app;  // the application object it was fetched through
    Selection selection;
    quint64 count;  // the change count it holds for
  };
  std::optional<Kept> kept_;
};

}  // namespace word
