/*
 * Runs a callback once partway through remote calls, from a hook that captures the object and is
 * therefore cleared in its destructor.
 */
#include "engine/end_after_calls.h"

#include <utility>

#include "platform/word/remote/remote_client.h"

namespace engine {

EndAfterCalls::EndAfterCalls(quint64 calls, std::function<void()> end) {
  // With 10 round trips already made and `calls` 3, the callback runs once the total reaches 13.
  const quint64 at = word::remote::roundTrips() + calls;
  word::remote::setAnsweredHook([this, at, end = std::move(end)] {
    if (ended_ || word::remote::roundTrips() < at) return;
    // Set before `end` runs, so calls it makes cannot start it again.
    ended_ = true;
    end();
  });
}

EndAfterCalls::~EndAfterCalls() { word::remote::setAnsweredHook({}); }

EndAtCall::EndAtCall(QString member, std::function<void()> end) {
  word::remote::setCallHook(
      [this, member = std::move(member), end = std::move(end)](const QString& called) {
        if (ended_ || called.compare(member, Qt::CaseInsensitive) != 0) return;
        ended_ = true;  // first: ending makes calls of its own
        end();
      });
}

EndAtCall::~EndAtCall() { word::remote::setCallHook({}); }

}  // namespace engine
