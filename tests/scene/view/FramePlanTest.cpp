// The frame plan: a changing backdrop painted, and the plan's order: a frame is planned, kept
// (when planned so), then finished; any other order stops a debug build with a message naming
// the step that broke it.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "scene/view/FramePlan.h"

namespace scene {
namespace {

// Signs a backdrop that always draws the same, and no other objects.
struct TSameBackdrop final : TFramePlan::ISigner {
  TDrawSignature SignBackdrop() override {
    TDrawSignature s;
    s.Add(1);
    return s;
  }
  std::optional<TFramePlan::TSignedDraws> SignOthers() override {
    return TFramePlan::TSignedDraws{};
  }
};

// Signs a backdrop whose draws are `Backdrop` (a turning camera changes it every frame) and
// other objects drawing `Areas`.
struct TTurningBackdrop final : TFramePlan::ISigner {
  int Backdrop = 1;
  std::vector<TPixelRect> Areas;
  TDrawSignature SignBackdrop() override {
    TDrawSignature s;
    s.Add(Backdrop);
    return s;
  }
  std::optional<TFramePlan::TSignedDraws> SignOthers() override {
    TFramePlan::TSignedDraws d;
    d.Signature.Add(7);
    d.Areas = Areas;
    return d;
  }
};

// While the backdrop changes, a device that paints gets it painted and the frame limited to
// this frame's areas (none of the last frame's: the painted image stands everywhere else);
// once it stands still it is kept and laid in as before. A device that cannot paint, or a
// paint that fails, draws the whole frame.
TEST(FramePlan, AChangingBackdropIsPaintedAndTheFrameLimitedToTheOthersAreas) {
  using enum TFramePlan::TBackdropStep;
  TFramePlan plan;
  TTurningBackdrop signer;
  signer.Areas = {{10, 10, 20, 20}};
  const auto frame = [&](bool canPaint, TGeneration held = 0) {
    const TFramePlan::TFrame f = plan.Plan(true, held, 0, signer, 0, canPaint);
    return f;
  };
  TFramePlan::TFrame f = frame(true);
  EXPECT_EQ(f.Backdrop, Paint);
  ASSERT_TRUE(f.Limit);
  EXPECT_EQ(*f.Limit, signer.Areas);
  plan.Finished(signer.Areas);
  // Turning on: painted again, limited to where the objects are now.
  signer.Backdrop = 2;
  signer.Areas = {{40, 10, 20, 20}};
  f = frame(true, 5);
  EXPECT_EQ(f.Backdrop, Paint);
  EXPECT_EQ(*f.Limit, signer.Areas);
  plan.Finished(signer.Areas);
  // Standing still: kept, then laid in.
  EXPECT_EQ(frame(true, 6).Backdrop, Keep);
  plan.Kept(7);
  plan.Finished(signer.Areas);
  EXPECT_EQ(frame(true, 7).Backdrop, Lay);
  plan.Finished(signer.Areas);
  // A device that cannot paint draws the changing backdrop in the whole frame.
  signer.Backdrop = 3;
  f = frame(false, 7);
  EXPECT_EQ(f.Backdrop, Draw);
  EXPECT_FALSE(f.Limit);
  plan.Finished(signer.Areas);
  signer.Backdrop = 4;
  EXPECT_EQ(frame(true, 7).Backdrop, Paint);
  f = plan.Unpainted();
  EXPECT_EQ(f.Backdrop, Draw);
  EXPECT_FALSE(f.Limit);
  plan.Finished(signer.Areas);
}

TEST(FramePlanOrder, ABrokenOrderStopsADebugBuildNamingTheStep) {
#ifdef NDEBUG
  GTEST_SKIP() << "the order is checked in debug builds";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TSameBackdrop signer;
  struct TCase {
    const char* Name;
    void (*Run)(TFramePlan&, TFramePlan::ISigner&);
    const char* Message;
  };
  const TCase cases[] = {
      {"planned twice",
       [](TFramePlan& p, TFramePlan::ISigner& s) {
         p.Plan(true, 0, 0, s);
         p.Plan(true, 0, 0, s);
       },
       "Plan before the last frame was Finished"},
      {"kept unplanned", [](TFramePlan& p, TFramePlan::ISigner&) { p.Kept(1); },
       "Kept without a planned frame that keeps"},
      {"kept a drawn frame",
       [](TFramePlan& p, TFramePlan::ISigner& s) {
         p.Plan(true, 0, 0, s);  // the first frame draws
         p.Kept(1);
       },
       "Kept without a planned frame that keeps"},
      {"finished before keeping",
       [](TFramePlan& p, TFramePlan::ISigner& s) {
         p.Plan(true, 0, 0, s);
         p.Finished({});
         p.Plan(true, 0, 0, s);  // the same twice: keep
         p.Finished({});
       },
       "Finished a frame planned to keep the backdrop before Kept"},
      {"dropped a drawn frame",
       [](TFramePlan& p, TFramePlan::ISigner& s) {
         p.Plan(true, 0, 0, s);
         p.Dropped();
       },
       "Dropped without a planned frame that lays"},
      {"unpainted a drawn frame",
       [](TFramePlan& p, TFramePlan::ISigner& s) {
         p.Plan(true, 0, 0, s);  // cannot paint: drawn
         p.Unpainted();
       },
       "Unpainted without a planned frame that paints"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_DEATH(
        {
          TFramePlan plan;
          c.Run(plan, signer);
        },
        c.Message);
  }
  // The sound order runs through: draw, keep (and lay), lay limited.
  TFramePlan plan;
  EXPECT_EQ(plan.Plan(true, 0, 0, signer).Backdrop, TFramePlan::TBackdropStep::Draw);
  plan.Finished({});
  EXPECT_EQ(plan.Plan(true, 0, 0, signer).Backdrop, TFramePlan::TBackdropStep::Keep);
  EXPECT_EQ(plan.Kept(7).Backdrop, TFramePlan::TBackdropStep::Lay);
  plan.Finished({});
  EXPECT_TRUE(plan.Plan(true, 7, 0, signer).Limit);
  plan.Abandon();
  EXPECT_FALSE(plan.Plan(true, 7, 0, signer).Limit) << "after an error, a whole frame";
  plan.Finished({});
#endif
}

}  // namespace
}  // namespace scene
