// The frames this process's windows are drawing, as a gate for work on other threads that
// would hold the graphics driver's locks a frame needs: such work waits at the gate while a
// frame is drawn, and goes on between frames.
//
// With a software rasterizer, a context sharing textures with the window's takes the same lock
// for each texture it fills, and the window's next draw takes it too; the lock is not fair, so
// a frame drawn while textures are made can wait for all of them (half a second at start-up).
#pragma once

#include <condition_variable>
#include <mutex>

namespace ui::qt {

class TFrameGate {
 public:
  // The process's gate.
  static TFrameGate& Process();

  // A window starts and ends a frame (GUI thread; frames of several windows may nest).
  void FrameStarted();
  void FrameEnded();
  // Returns once no frame is being drawn (any thread).
  void WaitBetweenFrames();

  // Marks a frame for the life of the object.
  class TFrame {
   public:
    explicit TFrame(TFrameGate& gate) : FGate(gate) { FGate.FrameStarted(); }
    ~TFrame() { FGate.FrameEnded(); }
    TFrame(const TFrame&) = delete;
    TFrame& operator=(const TFrame&) = delete;

   private:
    TFrameGate& FGate;
  };

 private:
  std::mutex FLock;
  std::condition_variable FOpened;
  int FFrames = 0;
};

}  // namespace ui::qt
