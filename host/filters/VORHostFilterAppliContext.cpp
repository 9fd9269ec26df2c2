/*
 * Counts Init, Reset and Terminate calls in statics that none of these methods sets back, so
 * compare the counts before and after a step.
 */
#include "VORHostFilterAppliContext.h"

VOR_IMPLEMENT_CLASS(VORHostFilterAppliContext, Implementation, VORIPlxFilterAppliContext)

int VORHostFilterAppliContext::s_inits = 0;
int VORHostFilterAppliContext::s_resets = 0;
int VORHostFilterAppliContext::s_terminations = 0;

HRESULT VORHostFilterAppliContext::Init() {
  ++s_inits;
  return S_OK;
}

HRESULT VORHostFilterAppliContext::Reset() {
  ++s_resets;
  return S_OK;
}

HRESULT VORHostFilterAppliContext::Terminate() {
  ++s_terminations;
  return S_OK;
}
