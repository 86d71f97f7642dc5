/*
 * Counts the frames being drawn under one mutex; ending a frame wakes every waiter, and they pass
 * only at zero.
 */
#include "ui/qt/FrameGate.h"

namespace ui::qt {

TFrameGate& TFrameGate::Process() {
  static TFrameGate gate;
  return gate;
}

void TFrameGate::FrameStarted() {
  std::lock_guard lock(FLock);
  ++FFrames;
}

void TFrameGate::FrameEnded() {
  {
    std::lock_guard lock(FLock);
    --FFrames;
  }
  FOpened.notify_all();
}

void TFrameGate::WaitBetweenFrames() {
  std::unique_lock lock(FLock);
  // The predicate rechecks the count, so a frame still open in another window keeps waiters
  // blocked.
  FOpened.wait(lock, [this] { return FFrames == 0; });
}

}  // namespace ui::qt
