// The results of a body or an ordered geometrical set, kept by the part modeler after each update: one
// "MfDefault3DView" result standing on the tool's body.
#pragma once
#include "VORIBodyRequest.h"

class VORBody;

class VOR_EXPORT VOREPrtBodyRequest : public VORIBodyRequest {
  VOR_DECLARE_CLASS(VOREPrtBodyRequest)
 public:
  static constexpr const char* kDefault3DView = "MfDefault3DView";
  HRESULT GetResults(const char* iType, VORListValVORBaseUnknown_var& oResults) override;
  // What the part modeler's update leaves: the tool's 3D result now stands on iBody (null: no result).
  static HRESULT SetDefault3DViewBody(const VORBaseUnknown_var& iTool, VORBody* iBody);

 private:
  VORBaseUnknown_var _default3DView;
};
