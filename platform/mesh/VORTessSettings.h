// The settings of a tessellation: the sag (largest distance from the surface), the largest step, the largest
// angle between neighbouring facets, three options kept for the tessellator, and the caller's name.
#pragma once
#include <string>

class VORTessSettings {
 public:
  VORTessSettings(double iSag, double iStep, double iAngle, int iOption1, int iOption2, int iOption3,
                  const char* iCaller)
      : _sag(iSag), _step(iStep), _angle(iAngle), _options{iOption1, iOption2, iOption3},
        _caller(iCaller ? iCaller : "") {}
  double GetSag() const { return _sag; }
  double GetStep() const { return _step; }
  double GetAngle() const { return _angle; }
  // Positions 1 to 3; 0 outside.
  int GetOption(int iPosition) const { return iPosition >= 1 && iPosition <= 3 ? _options[iPosition - 1] : 0; }
  const std::string& GetCaller() const { return _caller; }

 private:
  double _sag, _step, _angle;
  int _options[3];
  std::string _caller;
};
