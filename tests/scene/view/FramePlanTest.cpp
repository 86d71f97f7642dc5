// The frame plan's order: a frame is planned, kept (when planned so), then finished; any other
// order stops a debug build with a message naming the step that broke it.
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
