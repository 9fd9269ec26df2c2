// A drafting standard held in memory: parameters set by the host (or a test) and read by name.
#pragma once
#include <map>
#include <string>

#include "VORIDftStandard.h"

class VOR_EXPORT VORDftStandard : public VORIDftStandard {
  VOR_DECLARE_CLASS(VORDftStandard)
 public:
  // A new standard without parameters, with a reference for the caller.
  static VORIDftStandard_var Create();
  VORDftStandard();
  ~VORDftStandard() override;

  HRESULT GetIntegerParameter(const char* iName, int& oValue, int iFlags = 0) override;
  HRESULT GetDoubleParameter(const char* iName, double& oValue, int iFlags = 0) override;

  void SetIntegerParameter(const char* iName, int iValue);
  void SetDoubleParameter(const char* iName, double iValue);
  void RemoveParameter(const char* iName);
  void RemoveAllParameters();

 private:
  std::map<std::string, int> _integers;
  std::map<std::string, double> _doubles;
};
