/*
 * Implements the timer interface on top of QTimer. The caller owns the returned object and with it
 * the QTimer, so destroying it ends the ticks.
 */
#include "platform/desktop/timer_service.h"

#include <QTimer>

namespace desktop {

namespace {

class QtTimer : public Timer {
 public:
  explicit QtTimer(std::function<void()> onTick) {
    // With the timer as context, the callback runs in the timer's thread.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTick));
  }

  void start(int intervalMs) override { timer_.start(intervalMs); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }
  int interval() const override { return timer_.interval(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<Timer> QtTimerService::createTimer(std::function<void()> onTick) {
  return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace desktop
