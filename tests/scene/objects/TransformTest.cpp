// The placement rules of 3D objects: incremental rotations, the all-zero reset, rotation about
// a centre, the near-identity tests and the saved orientation text.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "scene/objects/Control3D.h"
#include "support/FakeViewport.h"
#include "support/PointChecks.h"

namespace scene {
namespace {

using testing::ExpectNear;
using testing::TFakeViewport;

// Reads the translation row of the absolute matrix as a point, so the checks below compare where
// an object ends up in world space.
TPoint3D Origin(const TControl3D& o) {
  return o.AbsolutePosition().ToPoint();
}

// A pivot at the root of a viewport with a camera child at (0, 0, -60).
struct PivotWithCamera : ::testing::Test {
  // The fake viewport counts render requests, which several tests read before and after a write.
  TFakeViewport viewport;
  TControl3D* pivot = new TControl3D;
  TControl3D* camera = new TControl3D;
  PivotWithCamera() {
    viewport.AddChild(pivot);
    pivot->AddChild(camera);
    // The camera sits 60 units down -Z from the pivot, so any turn of the pivot shows as a move of
    // the camera on a circle of radius 60.
    camera->Position().SetZ(-60);
  }
};

TEST(ReduceAngle, MapsIntoZeroTo360) {
  const struct {
    float in, out;
  } cases[] = {{-15, 345}, {0, 0}, {360, 0}, {-360, 0}, {725, 5}, {-90, 270}, {359.5f, 359.5f}};
  for (const auto& c : cases)
    EXPECT_NEAR(ReduceAngle(c.in), c.out, 1e-4) << c.in;
}

TEST_F(PivotWithCamera, NegativeAngleTurnsByItsReductionAndCarriesTheChild) {
  pivot->RotationAngle().SetX(-15);
  // The read-back angle is reduced, while the saved angle keeps the -15 as it was written.
  EXPECT_FLOAT_EQ(pivot->RotationAngle().X(), 345);
  EXPECT_FLOAT_EQ(pivot->SavedRotationAngle().X, -15);
  // Turning (0, 0, -60) by -15 about X gives 60 sin 15 = 15.529 below the axis and 60 cos 15 =
  // 57.956 along -Z.
  ExpectNear(Origin(*camera), {0, -15.529f, -57.956f});

  // The Y turn is about the pivot's own, already tilted, Y axis.
  pivot->RotationAngle().SetY(90);
  // The expected point lies 60 along -X with no Y or Z part.
  ExpectNear(Origin(*camera), {-60, 0, 0});
}

TEST_F(PivotWithCamera, FullTurnFromSavedZeroDoesNothing) {
  const int before = viewport.RenderRequests;
  // From a saved 0, a write of 360 is a whole turn with no net change, so no rotation is applied
  // and no render is asked for.
  pivot->RotationAngle().SetX(360);
  EXPECT_EQ(pivot->RotationAngle().X(), 360);  // not reduced: nothing was applied
  EXPECT_EQ(pivot->Quaternion(), TQuaternion3D::Identity());
  EXPECT_EQ(viewport.RenderRequests, before);
}

TEST_F(PivotWithCamera, WritingTheHeldValueDoesNothingAtAll) {
  pivot->RotationAngle().SetX(30);
  const TMatrix3D matrix = pivot->LocalMatrix();
  const int before = viewport.RenderRequests;
  // Each write repeats a value that is already held, so none of them may turn, move or ask for a
  // render.
  pivot->RotationAngle().SetX(30);
  pivot->Position().SetZ(0);
  camera->Position().SetZ(-60);
  EXPECT_EQ(viewport.RenderRequests, before);
  EXPECT_EQ(pivot->LocalMatrix(), matrix);
}

TEST_F(PivotWithCamera, ZeroingAllAnglesResetsTheOrientation) {
  // A few drag steps about both axes.
  for (int i = 1; i <= 5; ++i) {
    // Each step turns the pivot by the change from the value before it, so rounding builds up in
    // the quaternion over the loop.
    pivot->RotationAngle().SetX(pivot->RotationAngle().X() + 7);
    pivot->RotationAngle().SetY(pivot->RotationAngle().Y() - 11);
  }
  // Once every angle is zero, the quaternion is set back to exact identity rather than turned
  // back, so no drift from the steps above survives.
  pivot->RotationAngle().SetX(0);
  pivot->RotationAngle().SetY(0);
  EXPECT_EQ(pivot->Quaternion(), TQuaternion3D::Identity());
  EXPECT_EQ(pivot->SavedRotationAngle(), (TPoint3D{0, 0, 0}));
  ExpectNear(Origin(*camera), {0, 0, -60});

  pivot->RotationAngle().SetY(-90);  // exactly a turn by 270 about Y
  EXPECT_FLOAT_EQ(pivot->RotationAngle().Y(), 270);
  // A turn of 270 about Y moves (0, 0, -60) to (60, 0, 0).
  ExpectNear(Origin(*camera), {60, 0, 0});
}

TEST_F(PivotWithCamera, ResetHappensInTheXWriteWhenYIsAlreadyZero) {
  pivot->RotationAngle().SetX(40);
  // Y never moved, so this single write makes every angle zero and triggers the reset.
  pivot->RotationAngle().SetX(0);
  EXPECT_EQ(pivot->Quaternion(), TQuaternion3D::Identity());
}

TEST_F(PivotWithCamera, TinyAngleResetsButIsRememberedAsWritten) {
  // An angle this small counts as zero for the orientation, yet the saved angle keeps the value as
  // written.
  pivot->RotationAngle().SetX(0.00005f);
  EXPECT_EQ(pivot->Quaternion(), TQuaternion3D::Identity());
  EXPECT_FLOAT_EQ(pivot->SavedRotationAngle().X, 0.00005f);
  ExpectNear(Origin(*camera), {0, 0, -60}, 1e-6f);
}

TEST_F(PivotWithCamera, ResetRotationAngleClearsEverything) {
  pivot->RotationAngle().SetX(20);
  pivot->RotationAngle().SetY(50);
  // The reset clears the quaternion, the angles that are read back and the saved angles together.
  pivot->ResetRotationAngle();
  EXPECT_EQ(pivot->Quaternion(), TQuaternion3D::Identity());
  EXPECT_EQ(pivot->RotationAngle().Point(), (TPoint3D{0, 0, 0}));
  EXPECT_EQ(pivot->SavedRotationAngle(), (TPoint3D{0, 0, 0}));
  ExpectNear(Origin(*camera), {0, 0, -60});
}

// A placement put back is the object as it was, to the bit, and later writes turn it from there
// as they did then; putting it back turns nothing by itself and asks for a render.
TEST_F(PivotWithCamera, APlacementPutBackIsTheObjectAsItWas) {
  pivot->RotationCenter().SetX(2);
  // Fifty mixed steps leave rounding in the quaternion that no simple angle reproduces, so the
  // exact equalities below can only hold after a bit-exact restore.
  for (int i = 1; i <= 50; ++i) {
    pivot->RotationAngle().SetY(pivot->RotationAngle().Y() - 7.3f);
    pivot->RotationAngle().SetX(pivot->RotationAngle().X() + 1.1f);
  }
  pivot->Position().SetZ(4);
  const TControl3D::TPlacement kept = pivot->Placement();
  const TMatrix3D keptMatrix = pivot->LocalMatrix();
  const TPoint3D keptCamera = Origin(*camera);
  // Turns 33 further from whatever Y angle is held; matching results before and after the restore
  // show that the saved angles came back too.
  const auto turn = [this] {
    pivot->RotationAngle().SetY(pivot->RotationAngle().Y() + 33);
    return pivot->LocalMatrix();
  };
  const TMatrix3D turnedThen = turn();
  // Moving and turning away gives the restore something to undo.
  pivot->Position().SetZ(-9);
  turn();
  const int before = viewport.RenderRequests;
  pivot->SetPlacement(kept);
  EXPECT_GT(viewport.RenderRequests, before);
  EXPECT_EQ(pivot->LocalMatrix(), keptMatrix);
  EXPECT_EQ(Origin(*camera), keptCamera);  // the children follow
  EXPECT_EQ(turn(), turnedThen);
}

TEST(Moon, TurnsAboutItsRotationCentre) {
  const struct {
    float angle;
    TPoint3D centre;
    float readBack;
  } cases[] = {{90, {0, 0, -12}, 90},
               {45, {8.485f, 0, -8.485f}, 45},
               {-90, {0, 0, 12}, 270},
               {180, {-12, 0, 0}, 180}};
  for (const auto& c : cases) {
    TFakeViewport viewport;
    auto* moon = new TControl3D;
    viewport.AddChild(moon);
    moon->Position().SetX(12);
    // Position 12 with centre -12 puts the pivot at the origin, so the moon circles it at radius
    // 12: 90 gives (0, 0, -12), and 45 gives 12 cos 45 = 8.485 on both X and Z.
    moon->RotationCenter().SetX(-12);
    moon->RotationAngle().SetY(c.angle);
    ExpectNear(Origin(*moon), c.centre);
    // The -90 case reads back as 270, its reduction.
    EXPECT_FLOAT_EQ(moon->RotationAngle().Y(), c.readBack);
  }
}

TEST(Moon, TurnsInPlaceWithoutARotationCentre) {
  TControl3D moon;
  moon.Position().SetX(12);
  // With no centre, the turn is about the object's own origin, so its position stays at (12, 0,
  // 0).
  moon.RotationAngle().SetY(90);
  ExpectNear(Origin(moon), {12, 0, 0});
}

TEST(LocalMatrix, NearIdentityFactorsAreLeftOut) {
  // A translation of 0.0005 and a scale of 1.00005 leave no trace in the matrix, while 0.002 and
  // 1.0002 do; the cut-off lies between each pair.
  const struct {
    TPoint3D position, scale;
    TPoint3D expectedOrigin, expectedXAxis;
  } cases[] = {
      {{0.0005f, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}},
      {{0.002f, 0, 0}, {1, 1, 1}, {0.002f, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1.00005f, 1, 1}, {0, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1.0002f, 1, 1}, {0, 0, 0}, {1.0002f, 0, 0}},
  };
  for (const auto& c : cases) {
    TControl3D o;
    o.Position().SetPoint(c.position);
    o.Scale().SetPoint(c.scale);
    EXPECT_EQ(o.AbsolutePosition().ToPoint(), c.expectedOrigin);
    EXPECT_EQ(o.AbsoluteLeft().ToPoint(), c.expectedXAxis);
  }
}

TEST(LocalMatrix, ChildrenFollowTheParentLazily) {
  TFakeViewport viewport;
  auto* planet = new TControl3D;
  auto* rings = new TControl3D;
  viewport.AddChild(planet);
  planet->AddChild(rings);
  rings->Scale().SetPoint({2.2f, 2.2f, 2.2f});
  // Changing the parent only marks the child stale, and its absolute matrix is rebuilt when read:
  // 2.2 times 10 gives 22.
  planet->Scale().SetPoint({10, 10, 10});
  EXPECT_TRUE(rings->AbsoluteIsStale());
  EXPECT_NEAR(rings->AbsoluteLeft().X, 22, 1e-4);

  // The size of an object belongs to no matrix.
  const TMatrix3D before = rings->AbsoluteMatrix();
  // Width changes the object's size but neither its local nor its absolute matrix.
  planet->SetWidth(3);
  EXPECT_EQ(rings->AbsoluteMatrix(), before);
  EXPECT_EQ(planet->LocalMatrix(), TMatrix3D::Scaling({10, 10, 10}));

  // The inverse comes with the absolute matrix.
  const TPoint3D p{1, 2, 3};
  // A round trip through the absolute matrix and its inverse must come back within 1e-5.
  ExpectNear(rings->AbsoluteToLocal3D(rings->LocalToAbsolute3D(p)), p, 1e-5f);
}

TEST(LocalMatrix, SingularMatrixInvertsToIdentity) {
  TControl3D flat;
  // A zero Y scale makes the matrix singular; inverting it yields identity instead of failing.
  flat.Scale().SetPoint({1, 0, 1});
  EXPECT_EQ(flat.InvertAbsoluteMatrix(), TMatrix3D::Identity());
}

TEST(Quanternion, ReadsTheStoredTextIntoTheOrientationOnly) {
  TControl3D moon;
  moon.ReadQuanternion("(0,0.70710676908493,0,-0.707106709480286)");
  EXPECT_EQ(moon.RotationAngle().Point(), (TPoint3D{0, 0, 0}));  // nothing else touched
  // The same turn as 270 degrees about Y: (1, 0, 0) goes to (0, 0, 1).
  const TPoint3D turned = TransformPoint({1, 0, 0}, moon.Quaternion().ToMatrix());
  ExpectNear(turned, {0, 0, 1}, 1e-6f);
}

TEST(Quanternion, StopsAtTheFirstBadPiece) {
  // Pieces read before a bad one are kept and the rest keep the identity defaults (0, 0, 0, 1);
  // text before the opening parenthesis is skipped, while values outside float range, infinity and
  // NaN count as bad, and the float maximum is still read.
  const struct {
    const char* text;
    TQuaternion3D expected;
  } cases[] = {
      {"(0.5,abc,0.25,0.75)", {{0.5f, 0, 0}, 1}},
      {"(0.5,0.1", {{0.5f, 0.1f, 0}, 1}},
      {"", {{0, 0, 0}, 1}},
      {"junk(0.1,0.2,0.3,0.4)", {{0.1f, 0.2f, 0.3f}, 0.4f}},
      {"(0,-2.75337548316656E-8,0,1)", {{0, -2.75337548316656E-8f, 0}, 1}},
      // What no single holds is not read, like any other bad piece.
      {"(0.5,-2.75E58,0.25,0.75)", {{0.5f, 0, 0}, 1}},
      {"(0.5,inf,0.25,0.75)", {{0.5f, 0, 0}, 1}},
      {"(0.5,0.1,nan,0.75)", {{0.5f, 0.1f, 0}, 1}},
      {"(0.5,0.1,0.2,3.4028234e38)", {{0.5f, 0.1f, 0.2f}, 3.4028234e38f}},
  };
  for (const auto& c : cases) {
    TControl3D o;
    o.ReadQuanternion(c.text);
    EXPECT_EQ(o.Quaternion(), c.expected) << c.text;
  }
}

TEST(Quanternion, WritesFifteenSignificantDigits) {
  TControl3D moon;
  // A turn of 45 about Y stores the half-angle pair, sin 22.5 and cos 22.5, in the Y and W places.
  moon.RotationAngle().SetY(45);
  EXPECT_TRUE(moon.HasStoredQuanternion());
  EXPECT_EQ(moon.QuanternionText(), "(0,0.382683455944061,0,0.923879504203796)");

  TControl3D read;
  read.ReadQuanternion("(0,-2.75337548316656E-8,0,1)");
  // Text that was read is written back unchanged, exponent form included.
  EXPECT_EQ(read.QuanternionText(), "(0,-2.75337548316656E-8,0,1)");
  EXPECT_FALSE(TControl3D().HasStoredQuanternion());
}

}  // namespace
}  // namespace scene
