// Waiting, behind an interface so that tests can script the passing of time.
#pragma once

#include <chrono>
#include <thread>

namespace quorva {

class Clock {
 public:
  virtual ~Clock() = default;
  // Blocks the caller for the given time.
  virtual void Sleep(int milliseconds) = 0;
};

// The real passing of time.
class SystemClock : public Clock {
 public:
  void Sleep(int milliseconds) override {
    if (milliseconds > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

}  // namespace quorva
