// What the readers of a 3D clipping answer when its document is corrupt: values out of range, lists with
// foreign or too many members, attributes that cannot be read.
#include <functional>
#include <limits>

#include "Clipping3DViewFixture.h"
#include "VORHost3DClippingView.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORSpecFaults.h"

namespace {

// The case table fills this by position, so reordering the fields changes what the cases mean. box
// is the HRESULT of GetBoxObject, and asserts tells whether the readers logged at least one
// assertion.
struct Expected {
  bool boxActive;
  double sag;
  int spaceObjects;
  HRESULT box;
  int breakouts;
  bool asserts;
};

struct CorruptCase {
  // Becomes the test's name, so gtest needs it unique and made of letters, digits or underscores.
  const char* name;
  std::function<void(VORBaseUnknown* iFeature, VORBaseUnknown* iMember)> corrupt;
  Expected expected;
};

class CorruptClipping3DTest : public Clipping3DViewTest, public testing::WithParamInterface<CorruptCase> {
 protected:
  // The new feature lies in the document's container and in no description list until a case puts
  // it there.
  VORBaseUnknown_var Member(const char* iType) {
    VORBaseUnknown_var member;
    VOROsmSUHandler(iType, "", "Mel3DInfrastructure.feat").Instanciate(member, document->Container(), "");
    return member;
  }
};

TEST_P(CorruptClipping3DTest, ReadersAnswerTheirFallbacksAndStayInsideTheLists) {
  VORHost3DClippingView* host = VORHost3DClippingView::Of(view);
  int index = 0;
  ASSERT_EQ(S_OK, host->AddSpaceObjectLink(NewLink(), index));
  ASSERT_EQ(S_OK, host->SetBoxObject({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  GetParam().corrupt(Feature(), Member("BoxObjectDescription"));
  // Drops whatever the setup and the corruption logged, so that asserts judges the readers alone.
  log.Clear();
  const Expected& expected = GetParam().expected;
  EXPECT_EQ(expected.boxActive, host->GetBoxActivation());
  EXPECT_EQ(expected.sag, host->GetSAG3D());
  EXPECT_EQ(expected.spaceObjects, host->GetSpaceObjectLinkCount());
  VORBaseUnknown_var object;
  // Asks one past the expected count: index 2 when one link is left, index 1 when the list counts
  // as empty. Both must be refused with -10203.
  EXPECT_EQ(-10203, host->GetSpaceObjectLink(expected.spaceObjects + 1, object));
  VORMathPoint p[4];
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::ClosedBox;
  EXPECT_EQ(expected.box, host->GetBoxObject(p[0], p[1], p[2], p[3], type));
  VORListValVORBaseUnknown_var breakouts;
  host->GetBreakoutDescriptions(breakouts);
  EXPECT_EQ(expected.breakouts, breakouts.Size());
  EXPECT_EQ(expected.asserts, !log.Assertions().empty());
  // Read faults are set through static calls and not on the fixture, so they are lifted here
  // before the next case runs.
  VORSpecFaults::Clear();
}

void Integer(VORBaseUnknown* iFeature, const char* iName, int iValue) {
  VORMelAttrAccessToolbox::SetInteger(iFeature, iName, iValue);
}

// The answers of the untouched setup with its box active: one link, one box, and a sag of 0.1 that
// the setup never wrote.
const Expected kSound{true, 0.1, 1, S_OK, 0, false};

// The cases that expect an active box write IndexBoxActiv themselves and do not count on what
// SetBoxObject left there.
INSTANTIATE_TEST_SUITE_P(
    Documents, CorruptClipping3DTest,
    testing::Values(
        CorruptCase{"BoxActiveAnyNonZero", [](VORBaseUnknown* f, VORBaseUnknown*) { Integer(f, "IndexBoxActiv", -7); },
                    kSound},
        CorruptCase{"BoxActiveLargest",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      // The most negative int must count as active too, which a test for values
                      // above zero would miss.
                      Integer(f, "IndexBoxActiv", std::numeric_limits<int>::min());
                    },
                    kSound},
        CorruptCase{"BoxActiveZero", [](VORBaseUnknown* f, VORBaseUnknown*) { Integer(f, "IndexBoxActiv", 0); },
                    {false, 0.1, 1, S_OK, 0, false}},
        CorruptCase{"NoBoxAtAll",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      Integer(f, "IndexBoxActiv", 1);
                      // A missing box is a regular state: S_FALSE and no assertion, unlike the
                      // foreign box below.
                      VORMelAttrAccessToolbox::RemoveAll(f, "BoxDescriptionList");
                    },
                    {true, 0.1, 1, S_FALSE, 0, false}},
        CorruptCase{"SeveralBoxes",
                    [](VORBaseUnknown* f, VORBaseUnknown* m) {
                      Integer(f, "IndexBoxActiv", 1);
                      VORMelAttrAccessToolbox::SetSpecObject(f, "BoxDescriptionList", m);
                    },
                    kSound},
        CorruptCase{"ForeignFirstBox",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      Integer(f, "IndexBoxActiv", 1);
                      VORMelAttrAccessToolbox::RemoveAll(f, "BoxDescriptionList");
                      // The feature stands in its own list as a box. The list is emptied first, so
                      // that this foreign member is the first one.
                      VORMelAttrAccessToolbox::SetSpecObject(f, "BoxDescriptionList", f);
                    },
                    {true, 0.1, 1, E_UNEXPECTED, 0, true}},
        CorruptCase{"BoxOfElevenValues",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      Integer(f, "IndexBoxActiv", 1);
                      VORBaseUnknown_var box;
                      VORMelAttrAccessToolbox::GetSpecObject(f, "BoxDescriptionList", box, 1);
                      // Four triples make twelve numbers; without the last one the fourth triple
                      // is incomplete and the box is refused as a whole.
                      VORMelAttrAccessToolbox::RemoveAt(box, "BoxDescription", 12);
                    },
                    {true, 0.1, 1, E_UNEXPECTED, 0, true}},
        CorruptCase{"ForeignVolumeMembers",
                    [](VORBaseUnknown* f, VORBaseUnknown* m) {
                      Integer(f, "IndexBoxActiv", 1);
                      // Two foreign members join the one real link. The count stays 1 and index 2
                      // is refused, so foreign members are passed over without an assertion.
                      VORMelAttrAccessToolbox::SetSpecObject(f, "VolumeDescriptionList", m);
                      VORMelAttrAccessToolbox::SetSpecObject(f, "VolumeDescriptionList", f);
                    },
                    kSound},
        CorruptCase{"UnreadableVolumeList",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      Integer(f, "IndexBoxActiv", 1);
                      VORSpecFaults::FailReads(f, "VolumeDescriptionList");
                    },
                    {true, 0.1, 0, S_OK, 0, true}},
        CorruptCase{"UnreadableScalars",
                    [](VORBaseUnknown* f, VORBaseUnknown*) {
                      // Stores a value other than the fallback, so that an answer of 0.1 proves
                      // the stored 0.7 was not used.
                      VORMelAttrAccessToolbox::SetDouble(f, "Sag3D", 0.7);
                      VORSpecFaults::FailReads(f, "Sag3D");
                      VORSpecFaults::FailReads(f, "IndexBoxActiv");
                    },
                    {false, 0.1, 1, S_OK, 0, true}}),
    [](const testing::TestParamInfo<CorruptCase>& iInfo) { return std::string(iInfo.param.name); });

}  // namespace
