// A view's stored clipping can be corrupt: every reader answers its code and message, reads nothing outside a
// list and hands out no value that is not a number.
#include <functional>

#include "ClippingTestSupport.h"
#include "VORClipID.h"

namespace {
using Clip = VORIPlxClipping;

// This reader and those below give the getters one common signature, so that a table or a loop can
// hold them. The values read are dropped because only the returned code and the logged messages
// are compared.
HRESULT ReadMode(Clip* iClipping) {
  Clip::ClippingProfileMode mode = Clip::None;
  return iClipping->GetClipProfileMode(mode);
}
HRESULT ReadRectangleDefined(Clip* iClipping) {
  bool defined = false;
  return iClipping->IsClipRectangleDefined(defined);
}
HRESULT ReadRectangle(Clip* iClipping) {
  double l = 0, r = 0, b = 0, t = 0;
  return iClipping->GetClipRectangle(l, r, b, t);
}
HRESULT ReadBackOffset(Clip* iClipping) {
  double b = 0;
  return iClipping->GetBackClippingOffset(b);
}
HRESULT ReadFrontDefined(Clip* iClipping) {
  bool defined = false;
  return iClipping->IsFrontClippingOffsetDefined(defined);
}
HRESULT ReadBackActivation(Clip* iClipping) {
  bool active = false;
  return iClipping->GetBackClippingActivation(active);
}
HRESULT ReadCircle(Clip* iClipping) {
  VORMathPoint2D center;
  double radius = 0;
  return iClipping->GetClipCircle(center, radius);
}
HRESULT ReadPolygon(Clip* iClipping) {
  VORListValVORMathPoint2D points;
  return iClipping->GetClipPolygon(points);
}
// Goes through the display flag, line type, line width and colour together, so a case that
// corrupts one of them has to store good values for the others.
HRESULT ReadProperties(Clip* iClipping) {
  VORPlxClipProfileVP properties;
  return iClipping->GetClipProfileVP(properties);
}
}  // namespace

class CorruptModelTest : public ClippingViewTest {};

// One way to damage a view and the answer expected from one reader. Each listed message must be
// logged, though others may be logged too. An empty list is stricter: it demands that no assertion
// was logged at all.
struct CorruptCase {
  const char* name;
  std::function<void()> corrupt;
  std::function<HRESULT(Clip*)> call;
  HRESULT expected;
  std::vector<const char*> messages;
};


// The corrupting lambdas capture the fixture and write through its current view, so they act on
// whichever view is in place when they run, not when the table is built.
TEST_F(CorruptModelTest, EveryReaderAnswersItsCodeAndMessage) {
  const char* corrupted = "Corrupted model.";
  const char* size = "Size of the attribute not coherent";
  const char* boolFalse = "BOOL IS FALSE";
  // The mask has one bit for each of the six planes, so 64 is the first value with a bit that
  // belongs to no plane; -1 and 1 << 30 also set such bits. The offset list must hold exactly six
  // values, which is why 5, 7 and 0 values are all refused.
  const CorruptCase cases[] = {
      {"pClipInit 64, mode", [this] { StoreInteger("pClipInit", 64); }, ReadMode, E_UNEXPECTED,
       {corrupted, boolFalse}},
      {"pClipInit -1, rectangle defined", [this] { StoreInteger("pClipInit", -1); }, ReadRectangleDefined,
       E_UNEXPECTED, {corrupted}},
      {"pClipInit 64, back activation", [this] { StoreInteger("pClipInit", 64 | VORClipF); },
       ReadBackActivation, E_UNEXPECTED, {corrupted}},
      {"pClipInit 1 << 30, back offset", [this] { StoreInteger("pClipInit", 1 << 30); }, ReadBackOffset,
       E_UNEXPECTED, {corrupted}},
      {"pClipInit unreadable", [this] { VORSpecFaults::FailReads(view, "pClipInit"); }, ReadMode,
       E_UNEXPECTED, {corrupted}},
      {"ClipStates unreadable", [this] { VORSpecFaults::FailReads(view, "ClipStates"); },
       ReadBackActivation, E_UNEXPECTED, {corrupted}},
      {"ClipOffsets of 5", [this] { StoreDoubles("ClipOffsets", {1, 2, 3, 4, 5}); }, ReadRectangle,
       E_UNEXPECTED, {size, corrupted}},
      {"ClipOffsets of 7", [this] { StoreDoubles("ClipOffsets", {1, 2, 3, 4, 5, 6, 7}); }, ReadFrontDefined,
       E_UNEXPECTED, {size, corrupted}},
      {"ClipOffsets empty", [this] { StoreDoubles("ClipOffsets", {}); }, ReadRectangleDefined, E_UNEXPECTED,
       {size, corrupted}},
      {"a NaN offset of an initialised plane",
       [this] {
         // Slot 4 belongs to the back plane, and the mask marks that plane as initialised, so the
         // NaN would be handed out. A later case stores the same list without the mask bit and
         // reads without complaint.
         StoreDoubles("ClipOffsets", {0, 0, 0, 0, NAN, 0});
         StoreInteger("pClipInit", VORClipF);
       },
       ReadBackOffset, E_UNEXPECTED, {corrupted}},
      {"an infinite offset of an initialised plane",
       [this] {
         // The infinity sits in the left plane's slot, and the rectangle mask makes that slot
         // count.
         StoreDoubles("ClipOffsets", {-INFINITY, 1, 1, 0, 0, 0});
         StoreInteger("pClipInit", VORClipRectangleMask);
       },
       ReadRectangle, E_UNEXPECTED, {corrupted}},
      {"a NaN offset of a plane without offset", [this] { StoreDoubles("ClipOffsets", {0, 0, 0, 0, NAN, 0}); },
       ReadRectangleDefined, S_OK, {}},
      {"ClipMode 3", [this] { StoreInteger("ClipMode", 3); }, ReadMode, E_FAIL, {"Invalid model"}},
      {"ClipMode -1", [this] { StoreInteger("ClipMode", -1); }, ReadMode, E_FAIL, {"Invalid model"}},
      {"ClipMode 1 without circle", [this] { StoreInteger("ClipMode", 1); }, ReadMode, E_FAIL,
       {"Invalid model"}},
      {"ClipMode 2 without polygon", [this] { StoreInteger("ClipMode", 2); }, ReadMode, E_FAIL,
       {"Invalid model"}},
      {"ClipMode unreadable", [this] { VORSpecFaults::FailReads(view, "ClipMode"); }, ReadMode,
       E_UNEXPECTED, {boolFalse}},
      {"ClipStates with bits above the planes",
       [this] {
         // Extra bits are tolerated here, unlike in pClipInit: -1 sets every bit of the states,
         // yet the mode is still read with S_OK and no assertion.
         StoreInteger("pClipInit", VORClipRectangleMask);
         StoreInteger("ClipStates", -1);
       },
       ReadMode, S_OK, {}},
      {"circle of 2", [this] { StoreDoubles("ClipCircleData", {1, 2}); }, ReadCircle, E_UNEXPECTED,
       {size, boolFalse}},
      {"circle of 4", [this] { StoreDoubles("ClipCircleData", {1, 2, 3, 4}); }, ReadCircle, E_UNEXPECTED,
       {size}},
      {"circle with NaN", [this] { StoreDoubles("ClipCircleData", {1, NAN, 3}); }, ReadCircle, E_UNEXPECTED,
       {boolFalse}},
      {"circle with infinite radius", [this] { StoreDoubles("ClipCircleData", {1, 2, INFINITY}); },
       ReadCircle, E_UNEXPECTED, {boolFalse}},
      {"polygon of 7", [this] { StoreDoubles("ClipPolygonData", {0, 0, 1, 0, 0, 1, 5}); }, ReadPolygon,
       E_UNEXPECTED, {boolFalse}},
      {"polygon of 4", [this] { StoreDoubles("ClipPolygonData", {0, 0, 1, 0}); }, ReadPolygon, E_UNEXPECTED,
       {boolFalse}},
      {"polygon empty", [this] { StoreDoubles("ClipPolygonData", {}); }, ReadPolygon, E_UNEXPECTED,
       {boolFalse}},
      {"polygon with NaN", [this] { StoreDoubles("ClipPolygonData", {0, 0, 1, NAN, 0, 1}); }, ReadPolygon,
       E_UNEXPECTED, {boolFalse}},
      {"polygon point unreadable",
       [this] {
         // The six values are a sound triangle, so the refusal can only come from the failing
         // read.
         StoreDoubles("ClipPolygonData", {0, 0, 1, 0, 0, 1});
         VORSpecFaults::FailReads(view, "ClipPolygonData");
       },
       ReadPolygon, E_UNEXPECTED, {boolFalse}},
      {"colour of 2",
       [this] {
         // Display, line type and width hold acceptable values, so the refusal comes from the
         // colour, which needs three components and has two.
         StoreInteger("ClipProfileDisplay", 1);
         StoreInteger("ClipProfileLineType", 1);
         StoreInteger("ClipProfileLineWidth", 1);
         StoreIntegers("ClipProfileColor", {1, 2});
       },
       ReadProperties, E_UNEXPECTED, {size, boolFalse}},
      {"line type out of range",
       [this] {
         // The colour has its three components here, which leaves the line type 64 as the only
         // reason to refuse.
         StoreInteger("ClipProfileDisplay", 1);
         StoreInteger("ClipProfileLineType", 64);
         StoreInteger("ClipProfileLineWidth", 1);
         StoreIntegers("ClipProfileColor", {1, 2, 3});
       },
       ReadProperties, E_UNEXPECTED, {boolFalse}},
      {"colour component negative",
       [this] {
         // The size of the colour is right, so this case reaches the check on each component's
         // value, where -2 fails.
         StoreInteger("ClipProfileDisplay", 1);
         StoreInteger("ClipProfileLineType", 1);
         StoreInteger("ClipProfileLineWidth", 1);
         StoreIntegers("ClipProfileColor", {1, -2, 3});
       },
       ReadProperties, E_UNEXPECTED, {boolFalse}},
  };
  for (const CorruptCase& c : cases) {
    // Adds the case name to a failure, as all the cases share the same expectation lines.
    SCOPED_TRACE(c.name);
    // Each case on a fresh view, so that the cases do not add up.
    VORBaseUnknown_var fresh = NewView();
    // Has to come before the corruption, since the lambdas write through this member. Otherwise
    // they would damage the view of the previous case while the reader looked at the fresh one.
    view = fresh;
    VORIPlxClipping_var freshClipping(fresh);
    c.corrupt();
    // Cleared after the corruption, so that only messages of the reader itself are judged.
    log.Clear();
    EXPECT_EQ(c.expected, c.call(freshClipping));
    for (const char* message : c.messages) EXPECT_TRUE(log.Saw(message)) << message;
    if (c.messages.empty()) {
      EXPECT_TRUE(log.Assertions().empty());
    }
    // Lifts any read failure the case has set up, so that it cannot reach the cases after it.
    VORSpecFaults::Clear();
  }
}

// All four setters fail, yet the observer receives 3 for the rectangle and 5 for the back offset.
// The activation and the mode send nothing when refused. An observer must therefore not take an
// offset notice as proof that the model changed.
TEST_F(CorruptModelTest, SettersOnACorruptMaskRefuseButTheOffsetSettersStillAnnounce) {
  StoreInteger("pClipInit", 64);
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipRectangle(0, 1, 0, 1));
  EXPECT_EQ(E_UNEXPECTED, clipping->SetBackClippingOffset(1));
  EXPECT_EQ(E_UNEXPECTED, clipping->SetFrontClippingActivation(true));
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  // A refused setter leaves the corrupt mask as it found it instead of repairing it.
  EXPECT_EQ(64, ReadInteger("pClipInit"));
  EXPECT_EQ(std::vector<int>({3, 5}), Recorded()->Kinds());
}

// With three values instead of six the writer answers E_FAIL, whereas the readers above answer
// E_UNEXPECTED for a list of the wrong size. The list keeps its three values: it is neither
// resized nor filled up.
TEST_F(CorruptModelTest, OffsetsOfAnotherSizeCannotBeRetrievedForWriting) {
  StoreDoubles("ClipOffsets", {1, 2, 3});
  EXPECT_EQ(E_FAIL, clipping->SetClipRectangle(0, 1, 0, 1));
  EXPECT_TRUE(log.Saw("Unable to retrieve attributes"));
  EXPECT_EQ(3u, ReadDoubles("ClipOffsets").size());
}

TEST_F(CorruptModelTest, AFailedOffsetWriteSaysTheModelCouldNotBeUpdated) {
  // Only the write of the mask fails, so this covers a setter that is stopped while updating the
  // model. The front offset notice, 7, is still sent.
  VORSpecFaults::FailWrites(view, "pClipInit");
  EXPECT_EQ(E_FAIL, clipping->SetFrontClippingOffset(2));
  EXPECT_TRUE(log.Saw("Unable to update the model."));
  EXPECT_EQ(std::vector<int>({7}), Recorded()->Kinds());
}

TEST_F(CorruptModelTest, AFailedStatesWriteRefusesTheActivation) {
  // The offset is stored while writes still work, because activation needs one. Its notice, 5, is
  // the only one expected: the failed activation must not send 6.
  ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(2));
  VORSpecFaults::FailWrites(view, "ClipStates");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetBackClippingActivation(true));
  EXPECT_TRUE(log.Saw(">> ASSERTION FAILED : Corrupted model [File:"));
  EXPECT_EQ(std::vector<int>({5}), Recorded()->Kinds());
}

TEST_F(CorruptModelTest, SwitchingStatesDropsBitsThatAreNoPlane) {
  StoreInteger("pClipInit", VORClipRectangleMask);
  // Bit 64 is no plane and the other bits are the rectangle's. Switching the mode to None clears
  // the rectangle's bits, and the stray bit must go with them, which leaves 0.
  StoreInteger("ClipStates", 64 | VORClipRectangleMask);
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::None));
  EXPECT_EQ(0, ReadInteger("ClipStates"));
}

TEST_F(CorruptModelTest, AFeatureWithoutTheAttributesAnswersNullHandler) {
  VORBaseUnknown_var bare = NewView(kBareViewType, kTestCatalog);
  // The adapter is created directly on a view that lacks the clipping attributes, so that each
  // reader can be called and has to cope with their absence.
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(bare);
  for (auto call : {ReadMode, ReadRectangleDefined, ReadRectangle, ReadBackOffset, ReadFrontDefined,
                    ReadBackActivation, ReadCircle, ReadPolygon, ReadProperties}) {
    // Cleared for each reader, as the message left by one would otherwise satisfy the check for
    // the next.
    log.Clear();
    EXPECT_EQ(E_UNEXPECTED, call(adapter));
    EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  }
}
