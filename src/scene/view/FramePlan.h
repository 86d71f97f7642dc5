// How a viewport draws each frame, and everything kept from earlier frames that decides it.
//
// While the camera stands still the viewport keeps the backdrop's image (the sky) and lays it
// in again instead of drawing it; once the last frame laid it in too, a frame clears and lays
// it only inside the rectangles where the other objects draw, in this frame and the last, and
// every other pixel keeps what the last frame left there. The plan owns what this rests on:
// what the backdrop drew in the last frame and when its image was kept, the generation of the
// image kept, and the rectangles the last frame drew. The device holds only the image (and,
// after a frame that painted it, the rectangles where the target stands instead of it).
//
// While the backdrop changes from frame to frame (the camera turns), a device that can paints
// it alone into its image at one sample a pixel, and the frame draws the other objects only
// inside their areas, laying the image in there: the multisampled target's pixels outside them
// are not touched, and the device presents the image there instead (see BeginBackdropPaint).
//
// A frame runs Plan, then (when the plan says Keep) Kept, then Finished; Unpainted when the
// device could not paint, Dropped when laying the image in failed, Abandon when the frame
// ended with an error. Debug builds check this order and stop with a message naming the step
// that broke it.
//
// The rule every kind of draw must meet: whatever changes the target's pixels goes through the
// drawing context (TContext3D::SetContextState, DrawTriangles), which writes it into the
// signature while the plan signs and into the drawn rectangles while the frame draws. A draw
// that bypasses the context is neither compared nor counted: the next frame would lay the
// kept image over it, or leave its trail where it was. A new kind of draw either goes through
// DrawTriangles, or writes its own inputs into the signature and its rectangle into the drawn
// areas the same way. Resources are named by generation (see Generation.h), never by address.
#pragma once

#include <optional>
#include <vector>

#include "scene/math/AlphaColor.h"
#include "scene/render/Context3D.h"
#include "scene/render/DrawSignature.h"
#include "scene/render/Generation.h"

namespace scene {

class TFramePlan {
 public:
  // How the frame shows the backdrop: drawn as usual, laid in from the kept image, kept first
  // (drawn alone, kept, then the frame starts again) because it drew the same in the last
  // frame, or painted into the image first and then laid in (it changed since the last frame).
  enum class TBackdropStep { Draw, Lay, Keep, Paint };

  struct TFrame {
    TBackdropStep Backdrop = TBackdropStep::Draw;
    // Clear and lay the backdrop only inside these rectangles; none: the whole frame.
    std::optional<std::vector<TPixelRect>> Limit;
    // Every draw is what the last frame drew, into the same target: the image it left is this
    // frame's, and nothing is cleared or drawn.
    bool Unchanged = false;
  };

  // What the objects other than the backdrop will draw: their signature and pixels.
  struct TSignedDraws {
    TDrawSignature Signature;
    std::vector<TPixelRect> Areas;
  };

  // What the plan asks the render pass for, without drawing: the backdrop's draws, and the
  // pixels the other objects will draw (none when that cannot be known beforehand, as when a
  // handler draws).
  class ISigner {
   public:
    virtual TDrawSignature SignBackdrop() = 0;
    virtual std::optional<TSignedDraws> SignOthers() = 0;

   protected:
    ~ISigner() = default;
  };

  // Plans the next frame. `hasBackdrop`: a backdrop that a kept image may stand for leads the
  // drawing order (else the frame is drawn whole, as usual); `heldImage`: the generation of
  // the image the device holds now (0: none). `target`: the generation of the render target
  // when the caller takes the image the last frame left there for an unchanged frame (a
  // window's paint that nothing in the scene asked for); 0 draws every frame. `canPaint`: the
  // device paints backdrops (see TContext3D::BeginBackdropPaint).
  const TFrame& Plan(bool hasBackdrop, TGeneration heldImage, TAlphaColor clearColor,
                     ISigner& signer, TGeneration target = 0, bool canPaint = false);
  // The frame planned to keep the backdrop kept its image as `image` (0: the device could
  // not, and the backdrop is drawn as usual).
  const TFrame& Kept(TGeneration image);
  // The kept image could not be laid in after all: the backdrop is drawn as usual, and kept
  // again once it draws the same twice.
  const TFrame& Dropped();
  // The device could not paint the backdrop: it is drawn as usual, in the whole frame.
  const TFrame& Unpainted();
  // The frame ended; `drawn` holds the pixels its objects drew (the laid-in image aside).
  void Finished(std::vector<TPixelRect> drawn);
  // The frame ended with an error: the next one draws the whole image.
  void Abandon();
  // A new drawing context: nothing kept before holds.
  void Forget();

  const TFrame& Frame() const { return FFrame; }

 private:
  void CheckOrder(bool kept, const char* broken) const;

  TFrame FFrame;
  bool FUnderWay = false;
  // What the backdrop drew in the last frame, and what it drew when its image was kept.
  TDrawSignature FBackdropLast, FBackdropKept;
  TGeneration FKeptImage = 0;
  // The last frame laid the kept image in, and drew these pixels over it.
  bool FLastFrameLaid = false;
  std::vector<TPixelRect> FLastFrameAreas;
  // Everything the last frame drew, signed, and the target it drew into (0: not known).
  TDrawSignature FWhole, FLastWhole;
  TGeneration FTarget = 0, FLastTarget = 0;
};

}  // namespace scene
