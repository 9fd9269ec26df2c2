// The sample layout's context of one filter, and the container extension that makes it.
#pragma once
#include "VORIPlxFilterAppliContext.h"

class VOR_EXPORT VORHostFilterAppliContext : public VORIPlxFilterAppliContext {
  VOR_DECLARE_CLASS(VORHostFilterAppliContext)
 public:
  HRESULT Init() override;
  HRESULT BeginVisit() override { return S_OK; }
  HRESULT EndVisit() override { return S_OK; }
  HRESULT Reset() override;
  HRESULT Terminate() override;
  // Process-wide counts of the calls, for tests.
  static int s_inits;
  static int s_resets;
  static int s_terminations;
};
