#pragma once

#include <functional>
#include <memory>

namespace desktop {

// A repeating timer of the user-interface thread (a window timer): after start it calls its
// tick function every interval until stopped or destroyed.
class Timer {
 public:
  virtual ~Timer() = default;

  virtual void start(int intervalMs) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  virtual int interval() const = 0;
};

class TimerService {
 public:
  virtual ~TimerService() = default;

  virtual std::unique_ptr<Timer> createTimer(std::function<void()> onTick) = 0;
};

class QtTimerService : public TimerService {
 public:
  std::unique_ptr<Timer> createTimer(std::function<void()> onTick) override;
};

}  // namespace desktop
