// Stored doubles that are not numbers are corrupt data: every reader that hands one out refuses it with an
// assertion, and its caller's output stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VORHostDocument.h"
#include "VORHostFilterLayout.h"
#include "VORHostGridView.h"
#include "VORHostWorkingSupport.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenProperties.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"

namespace {

// Each case builds a new host document, stores a sound value, overwrites the stored number
// underneath the setters with the given double, and asks the reader for it with an output already
// holding known marks. A shared parameterised test runs the cases through one function pointer
// type, first with NaN and both infinities, then with a huge finite value. It judges the answer,
// the logged assertion and whether the marks survived. The three grid cases share one template
// that prepares the grid and leaves just the reading to a lambda.
struct Corruption {
  const char* name;
  // Stores a sound value, spoils the stored entry with the value given, and reads it back: the answer, and
  // whether the output was left as it was.
  bool (*readBack)(double iSpoiled, HRESULT& oAnswer);
};

VORBaseUnknown_var RecordOf(VORBaseUnknown* iFilter) {
  VORBaseUnknown_var record;
  VORMelAttrAccessToolbox::GetSpecObject(iFilter, "ObjectFilterList", record, 1);
  return record;
}

bool FilterMatrix(double iSpoiled, HRESULT& oAnswer) {
  VORHostFilterLayout layout;
  layout.Strategy();
  VORIPlxVisuFilterAccess_var filter(layout.CreateFilter(VORPlxDisplayingMode));
  VORBaseUnknown_var object = layout.CreateObject("Solid");
  filter->SetFilterMatrix(object, VOR4x4Matrix());
  // Position 13 lies well inside the sixteen stored elements, so a reader that checks just the
  // first one does not pass.
  VORMelAttrAccessToolbox::SetDouble(RecordOf(filter), "ObjectMatrix", iSpoiled, 13);
  // The output starts with marks, 2 on the diagonal and 7 in the last row. A reader that writes
  // some other value into it before refusing is caught by the comparison below.
  const double marks[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 7, 7, 7, 1};
  VOR4x4Matrix matrix(marks);
  oAnswer = filter->GetFilterMatrix(object, matrix);
  return matrix == VOR4x4Matrix(marks);
}

// A grid-owner view with its grid, the grid's properties handed to the reader.
template <class Read>
bool GridValue(const char* iAttribute, int iPosition, double iSpoiled, HRESULT& oAnswer, Read iRead) {
  VORHostDocument document("Corrupt");
  VORBaseUnknown_var view = VORHostGridView::CreateView(document.Container());
  VORIMelBansenOwner_var owner(view);
  owner->SetWOS(VORHostWorkingSupport::Create(
      document.Container(),
      VORHostWorkingSupport::CartesianGrid(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0))));
  VORIMelBansenProperties_var properties(owner);
  // All three properties get sound values, so whichever attribute the caller names has a stored
  // entry to spoil. The box alone holds four numbers: -1, -2, 3 and 4.
  properties->SetLabelHeight(2.5);
  properties->Set2DBoxOverrun(0.5);
  properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, 4));
  VORMelAttrAccessToolbox::SetDouble(owner->GetBansen(0), iAttribute, iSpoiled, iPosition);
  // The reader runs while the document and the view are still alive as locals; it must not keep
  // the properties beyond its call.
  return iRead(properties, oAnswer);
}

bool LabelHeight(double iSpoiled, HRESULT& oAnswer) {
  // 42 differs from any spoiled value. Had the reader passed on a NaN, the comparison would be
  // false too, since NaN equals nothing.
  return GridValue("LabelHeight", 0, iSpoiled, oAnswer, [](const VORIMelBansenProperties_var& p, HRESULT& oRc) {
    double height = 42;
    oRc = p->GetLabelHeight(height);
    return height == 42;
  });
}

bool Overrun(double iSpoiled, HRESULT& oAnswer) {
  return GridValue("2DBoxOverrun", 0, iSpoiled, oAnswer, [](const VORIMelBansenProperties_var& p, HRESULT& oRc) {
    double overrun = 42;
    oRc = p->Get2DBoxOverrun(overrun);
    return overrun == 42;
  });
}

bool FrameBox(double iSpoiled, HRESULT& oAnswer) {
  return GridValue("2DBox", 3, iSpoiled, oAnswer, [](const VORIMelBansenProperties_var& p, HRESULT& oRc) {
    // The corners carry different marks, 42 and 43, so a reader that copies one corner into the
    // other is noticed as well.
    VORMathPoint2D min(42, 42), max(43, 43);
    oRc = p->Get2DBox(min, max);
    return min.GetX() == 42 && min.GetY() == 42 && max.GetX() == 43 && max.GetY() == 43;
  });
}

bool BoxDescription(double iSpoiled, HRESULT& oAnswer) {
  VORHostDocument document("Corrupt");
  VORBaseUnknown_var feature;
  VOROsmSUHandler("BoxObjectDescription", "", "Mel3DInfrastructure.feat").Instanciate(feature, document.Container(), "");
  VORIMel3DClippingBoxObjectDescription_var box(feature);
  // An origin at (1, 2, 3) with edges of 10, 20 and 30. None of the twelve coordinates is zero, so
  // a point handed out by mistake cannot pass for the origin expected below.
  box->SetBox(VORMathPoint(1, 2, 3), VORMathPoint(11, 2, 3), VORMathPoint(1, 22, 3), VORMathPoint(1, 2, 33));
  VORMelAttrAccessToolbox::SetDouble(feature, "BoxDescription", iSpoiled, 5);
  VORMathPoint p[4];
  oAnswer = box->GetBox(p[0], p[1], p[2], p[3]);
  // The description gives four points at the origin whenever it has no box to give.
  for (const VORMathPoint& point : p)
    if (point.GetX() != 0 || point.GetY() != 0 || point.GetZ() != 0) return false;
  return true;
}

class NonFiniteValues : public testing::TestWithParam<Corruption> {};

TEST_P(NonFiniteValues, AreRefusedAndTheOutputKept) {
  for (double spoiled : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()}) {
    // A new capture for each value: the assertion has to come from this round, not from an earlier
    // one.
    VORLogCapture log;
    HRESULT answer = S_OK;
    EXPECT_TRUE(GetParam().readBack(spoiled, answer)) << spoiled;
    EXPECT_EQ(E_UNEXPECTED, answer) << spoiled;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << spoiled;
  }
  // A finite value, however large, is read.
  VORLogCapture log;
  // Starting from a failure, success must come from the reader, just as the loop starts from S_OK
  // so that the refusal must. The result of readBack is ignored here, because a successful read
  // does change the output. 1e300 is still below the largest double, about 1.8e308.
  HRESULT answer = E_FAIL;
  GetParam().readBack(1e300, answer);
  EXPECT_TRUE(SUCCEEDED(answer));
}

INSTANTIATE_TEST_SUITE_P(EveryReader, NonFiniteValues,
                         testing::Values(Corruption{"FilterMatrix", FilterMatrix}, Corruption{"LabelHeight", LabelHeight},
                                         Corruption{"Overrun", Overrun}, Corruption{"FrameBox", FrameBox},
                                         Corruption{"BoxDescription", BoxDescription}),
                         [](const testing::TestParamInfo<Corruption>& iInfo) { return std::string(iInfo.param.name); });

}  // namespace
