// Which sketches may serve as the profile of a detail, auxiliary or section view.
#include "SketchTestSupport.h"
#include "VORISketch.h"
#include "VORMelProfileToolbox.h"

namespace {
// Puts sketches to the profile checks of VORMelProfileToolbox. The first test asks
// IsSketchGeometryValid for a plain yes or no for each pair of sketch and view kind. The others
// also call the checks for section, auxiliary and detail profiles directly. The section check
// answers in two parts: its code tells whether there was anything to judge, and its flag holds the
// verdict, so S_OK can go with an invalid profile.
class SketchProfileCheckTest : public SketchTest {};
typedef VORMelProfileToolbox::ViewType Kind;
}  // namespace

TEST_F(SketchProfileCheckTest, SketchesAgainstEachViewKind) {
  VORISpecObject_var circle = Empty();
  VORSkmGeometryFactory::AddCircle(circle, 0, 0, 5);
  // Four lines, each starting where the one before ends, with the last back at (0, 0), so the path
  // is closed.
  VORISpecObject_var square = Lines({0, 0, 10, 0, 10, 0, 10, 10, 10, 10, 0, 10, 0, 10, 0, 0});
  VORISpecObject_var oneLine = Lines({0, 0, 10, 0});
  VORISpecObject_var twoLines = Lines({0, 0, 10, 0, 10, 0, 10, 5});
  VORISpecObject_var staircase = Lines({0, 0, 10, 0, 10, 0, 10, 5, 10, 5, 20, 5});
  // Runs to u = 10 and then back to 5. The section kind (4) refuses that, the free section kind
  // (6) takes it.
  VORISpecObject_var foldBack = Lines({0, 0, 10, 0, 10, 0, 10, 5, 10, 5, 5, 5});
  // Two lines in one direction, with no bend at (5, 0): refused for kind 4 and accepted for kind
  // 6.
  VORISpecObject_var collinear = Lines({0, 0, 5, 0, 5, 0, 10, 0});
  VORISpecObject_var apart = Lines({0, 0, 10, 0, 20, 0, 20, 10});
  VORISpecObject_var twoCircles = Empty();
  VORSkmGeometryFactory::AddCircle(twoCircles, 0, 0, 5);
  VORSkmGeometryFactory::AddCircle(twoCircles, 20, 0, 5);
  const struct {
    const char* what;
    VORISpecObject_var sketch;
    // Kept as an int so that rows can pass -1 and 8. Kind 8 follows the rule of the auxiliary kind
    // 3: one line passes, two lines fail.
    int kind;
    bool valid;
  } cases[] = {
      {"circle, detail", circle, 0, true},
      {"circle, circle detail", circle, 1, true},
      {"circle, lines detail", circle, 2, false},
      {"square, detail", square, 0, true},
      {"square, lines detail", square, 2, true},
      {"square, circle detail", square, 1, false},
      {"open profile, detail", twoLines, 0, false},
      {"two domains, detail", twoCircles, 0, false},
      {"closed profile, auxiliary", square, 3, false},
      {"one line, auxiliary", oneLine, 3, true},
      {"two lines, auxiliary", twoLines, 3, false},
      {"one line, kind 8", oneLine, 8, true},
      {"one line, kind -1", oneLine, -1, true},
      {"two lines, kind 8", twoLines, 8, false},
      {"staircase, section", staircase, 4, true},
      {"fold back, section", foldBack, 4, false},
      {"fold back, free section", foldBack, 6, true},
      {"perpendicular end, section", twoLines, 4, false},
      {"collinear lines, section", collinear, 4, false},
      {"collinear lines, free section", collinear, 6, true},
      {"one line, section", oneLine, 4, true},
      {"lines apart: the first piece is the profile", apart, 6, true},
      {"circle, section", circle, 4, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.valid, VORMelProfileToolbox::IsSketchGeometryValid(c.sketch, static_cast<Kind>(c.kind))) << c.what;
  // The document's container is an object but no sketch, so the answer is false.
  EXPECT_FALSE(VORMelProfileToolbox::IsSketchGeometryValid(VORISpecObject_var(document.Container()), Kind::Detail));
  // Comes after the table because it adds a second line to oneLine, which the rows need as a
  // single line.
  VORISpecObject_var line(VORSkmGeometryFactory::AddLine(oneLine, 0, 0, 0, 1));
  // One kind for each family of checks: detail, auxiliary and section.
  for (int kind : {0, 3, 4})
    EXPECT_FALSE(VORMelProfileToolbox::IsSketchGeometryValid(line, static_cast<Kind>(kind))) << "not a sketch";
  EXPECT_TRUE(VORMelProfileToolbox::IsASketch(circle));
  EXPECT_FALSE(VORMelProfileToolbox::IsASketch(line));
}

TEST_F(SketchProfileCheckTest, SectionCheckAnswersOnlyForMissingSketchesOrCurves) {
  // Starts at true, so that finding false later proves that the call wrote the flag even though it
  // failed.
  bool valid = true;
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, VORMelProfileToolbox::CheckSketchConsistancy(VORISpecObject_var(), Kind::Section, valid));
    EXPECT_TRUE(log.Saw("NULL handler"));
  }
  EXPECT_FALSE(valid);
  // The sketch does hold a line, but an imported one, and that alone is no curve to judge.
  VORISpecObject_var imported = Empty();
  VORSkmGeometryFactory::AddImported(imported, 0, 0, 10, 0);
  EXPECT_EQ(E_FAIL, VORMelProfileToolbox::CheckSketchConsistancy(imported, Kind::Section, valid))
      << "only imported geometry";
  EXPECT_EQ(E_FAIL, VORMelProfileToolbox::CheckSketchConsistancy(Empty(), Kind::Section, valid));
  VORISpecObject_var point = Empty();
  VORSkmGeometryFactory::AddPoint(point, 0, 0);
  EXPECT_EQ(E_FAIL, VORMelProfileToolbox::CheckSketchConsistancy(point, Kind::Section, valid)) << "no curve";

  // Own lines beside imported geometry in the same domain: no profile, but an answer.
  VORISpecObject_var mixed = Lines({0, 0, 10, 0});
  // The imported line starts at (10, 0), where the own line ends, which is what puts both into one
  // domain.
  VORSkmGeometryFactory::AddImported(mixed, 10, 0, 10, 10);
  valid = true;
  EXPECT_EQ(S_OK, VORMelProfileToolbox::CheckSketchConsistancy(mixed, Kind::Section, valid));
  EXPECT_FALSE(valid);
  // A domain that branches is no profile either.
  valid = true;
  // All three lines meet at (10, 0), so the path has no single way on from there. Even the free
  // section kind refuses it.
  EXPECT_EQ(S_OK, VORMelProfileToolbox::CheckSketchConsistancy(Lines({0, 0, 10, 0, 10, 0, 10, 5, 10, 0, 10, -5}),
                                                               Kind::SectionFree, valid));
  EXPECT_FALSE(valid);
}

TEST_F(SketchProfileCheckTest, UnreadableLineFailsOnlyItselfInTheSegmentCheck) {
  // The first line's start holds three values: it cannot be read, lies in no domain, and is left out of the
  // segment check; the staircase after it is still a valid section profile.
  VORISpecObject_var sketch = Lines({20, 20, 30, 20, 0, 0, 10, 0, 10, 0, 10, 5, 10, 5, 20, 5});
  // Lists count from 1, so components[1] is the line from (20, 20), which stands apart from the
  // staircase.
  VORListValVORI2DWFGeometry_var components;
  VORISketch_var(sketch)->GetComponents("VORI2DStraightLine", components);
  // Fatal on purpose: if the attribute were not changed, every line would be readable and the
  // check below would prove nothing.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(components[1], "Start", 7.0, 0));
  EXPECT_TRUE(VORMelProfileToolbox::IsSketchGeometryValid(sketch, Kind::Section));
}

TEST_F(SketchProfileCheckTest, AuxiliaryAndDetailNeedOneDomainOfUsableEdges) {
  VORISpecObject_var point = Empty();
  VORSkmGeometryFactory::AddPoint(point, 0, 0);
  EXPECT_FALSE(VORMelProfileToolbox::CheckAuxiliarySketchConsistancy(point)) << "no domain";
  // Three points make two segments, and an auxiliary profile takes just one line.
  VORISpecObject_var polyline = Empty();
  VORSkmGeometryFactory::AddPolyline(polyline, {0, 0, 1, 0, 1, 1});
  EXPECT_FALSE(VORMelProfileToolbox::CheckAuxiliarySketchConsistancy(polyline)) << "several line edges";
  VORISpecObject_var curve = Empty();
  // Here the number of edges is right, and the kind of edge is what fails.
  VORSkmGeometryFactory::AddImported(curve, 0, 0, 1, 1);
  EXPECT_FALSE(VORMelProfileToolbox::CheckAuxiliarySketchConsistancy(curve)) << "one edge that is no line";
  // Three lines whose path would close at (NAN, 0). A NaN end meets no other end, so the profile
  // stays open.
  VORISpecObject_var nanSquare = Lines({NAN, 0, 10, 0, 10, 0, 10, 10, 10, 10, NAN, 0});
  EXPECT_FALSE(VORMelProfileToolbox::CheckDetailSketchConsistancy(nanSquare, Kind::Detail));
  VORISpecObject_var zero = Empty();
  // A closed circle is accepted by its form; the radius plays no part in this check.
  VORSkmGeometryFactory::AddCircle(zero, 0, 0, 0);
  EXPECT_TRUE(VORMelProfileToolbox::CheckDetailSketchConsistancy(zero, Kind::DetailCircle))
      << "the sketcher's circle of radius 0 is still one closed circle";
}
