#include "scene/view/FramePlan.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "scene/render/ScreenArea.h"

namespace scene {

void TFramePlan::CheckOrder([[maybe_unused]] bool kept, [[maybe_unused]] const char* broken) const {
#ifndef NDEBUG
  if (kept) return;
  std::fprintf(stderr, "frame plan: %s\n", broken);
  std::abort();
#endif
}

const TFramePlan::TFrame& TFramePlan::Plan(bool hasBackdrop, TGeneration heldImage,
                                           TAlphaColor clearColor, ISigner& signer,
                                           TGeneration target, bool canPaint) {
  CheckOrder(!FUnderWay, "Plan before the last frame was Finished or Abandoned");
  FUnderWay = true;
  FFrame = TFrame();
  TDrawSignature now;
  if (hasBackdrop) now = signer.SignBackdrop();
  now.Add(clearColor);
  std::optional<TSignedDraws> others;
  FWhole.Clear();
  FTarget = target;
  if (target != 0 && (others = signer.SignOthers())) {
    FWhole = now;
    FWhole.Add(hasBackdrop);
    FWhole.Append(others->Signature);
    if (target == FLastTarget && FWhole == FLastWhole) {
      FFrame.Unchanged = true;
      return FFrame;
    }
  }
  const bool lastLaid = std::exchange(FLastFrameLaid, false);
  if (!hasBackdrop) return FFrame;
  const TDrawSignature last = std::exchange(FBackdropLast, now);
  if (!now.Replaces) {
    // A backdrop that blends shows what lies under it, which a kept image does not hold.
    FFrame.Backdrop = TBackdropStep::Draw;
  } else if (now == FBackdropKept && FKeptImage != 0) {
    if (FKeptImage == heldImage) {
      FFrame.Backdrop = TBackdropStep::Lay;
    } else {
      // The device dropped the image (a new sample count): drawn, and kept again later.
      FBackdropKept.Clear();
      FKeptImage = 0;
    }
  } else if (now == last) {
    FFrame.Backdrop = TBackdropStep::Keep;
  }
  // A backdrop that changed since the last frame and hides what lies behind it is painted on
  // its own, and the frame draws only where the other objects draw.
  if (FFrame.Backdrop == TBackdropStep::Draw && now.Replaces && canPaint) {
    if (!others) others = signer.SignOthers();
    if (others) {
      FFrame.Backdrop = TBackdropStep::Paint;
      FFrame.Limit = MergeOverlapping(std::move(others->Areas));
      return FFrame;
    }
  }
  // Laid in from the image the last frame laid in too, the backdrop is all that lies outside
  // what the objects draw, in this frame and the last: the rest of the image stays as it is.
  if (FFrame.Backdrop == TBackdropStep::Lay && lastLaid) {
    if (!others) others = signer.SignOthers();
    if (others) {
      std::vector<TPixelRect> areas = std::move(others->Areas);
      areas.insert(areas.end(), FLastFrameAreas.begin(), FLastFrameAreas.end());
      FFrame.Limit = MergeOverlapping(std::move(areas));
    }
  }
  return FFrame;
}

const TFramePlan::TFrame& TFramePlan::Kept(TGeneration image) {
  CheckOrder(FUnderWay && FFrame.Backdrop == TBackdropStep::Keep,
             "Kept without a planned frame that keeps the backdrop");
  FKeptImage = image;
  FBackdropKept = image ? FBackdropLast : TDrawSignature();
  FFrame.Backdrop = image ? TBackdropStep::Lay : TBackdropStep::Draw;
  return FFrame;
}

const TFramePlan::TFrame& TFramePlan::Unpainted() {
  CheckOrder(FUnderWay && FFrame.Backdrop == TBackdropStep::Paint,
             "Unpainted without a planned frame that paints the backdrop");
  FFrame.Backdrop = TBackdropStep::Draw;
  FFrame.Limit.reset();
  return FFrame;
}

const TFramePlan::TFrame& TFramePlan::Dropped() {
  CheckOrder(FUnderWay &&
                 (FFrame.Backdrop == TBackdropStep::Lay || FFrame.Backdrop == TBackdropStep::Paint),
             "Dropped without a planned frame that lays the backdrop in");
  FKeptImage = 0;
  FBackdropKept.Clear();
  FFrame.Backdrop = TBackdropStep::Draw;
  return FFrame;
}

void TFramePlan::Finished(std::vector<TPixelRect> drawn) {
  CheckOrder(FUnderWay, "Finished without a planned frame");
  CheckOrder(FFrame.Backdrop != TBackdropStep::Keep,
             "Finished a frame planned to keep the backdrop before Kept");
  FUnderWay = false;
  // An unchanged frame left everything as the last one did.
  if (FFrame.Unchanged) return;
  FLastTarget = FWhole.IsEmpty() ? 0 : FTarget;
  FLastWhole = std::move(FWhole);
  FLastFrameLaid = FFrame.Backdrop == TBackdropStep::Lay;
  FLastFrameAreas = std::move(drawn);
}

void TFramePlan::Abandon() {
  FUnderWay = false;
  FLastWhole.Clear();
  FLastTarget = 0;
  FLastFrameLaid = false;
  FLastFrameAreas.clear();
}

void TFramePlan::Forget() {
  *this = TFramePlan();
}

}  // namespace scene
