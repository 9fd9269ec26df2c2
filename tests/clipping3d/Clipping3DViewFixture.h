// A sample host view with its 3D clipping (through the host's adapter), an observer that records every notice,
// and space-object links over test space objects.
#pragma once
#include <string>
#include <vector>

#include "Clipping3DTestSupport.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIMel3DClippingObserver.h"
#include "VORIMelBreakoutDescription.h"

struct VORTestNotice {
  int kind;
  int first, second, third;
  std::string observer;
  bool operator==(const VORTestNotice&) const = default;
};

class VORTest3DClippingObserver : public VORIMel3DClippingObserver {
  VOR_DECLARE_CLASS(VORTest3DClippingObserver)
 public:
  static VORIMel3DClippingObserver_var Create(const char* iName, std::vector<VORTestNotice>* iLog);
  HRESULT OnActivationChanged(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 1); }
  HRESULT OnClipINorOUTChanged(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 2); }
  HRESULT OnSAG3DChanged(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 3); }
  HRESULT OnSpaceObjectLinkAdded(const VORBaseUnknown_var& iHost, int i) override { return _Note(iHost, 4, i); }
  HRESULT OnSpaceObjectLinkRemoving(const VORBaseUnknown_var& iHost, int i) override { return _Note(iHost, 5, i); }
  HRESULT OnAllSpaceObjectLinksRemoving(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 6); }
  HRESULT OnVolumeResultErrorStatusChanged(const VORBaseUnknown_var& iHost, int i, int j, int s) override {
    return _Note(iHost, 7, i, j, s);
  }
  HRESULT OnBoxChanged(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 8); }
  HRESULT OnBreakoutsChanged(const VORBaseUnknown_var& iHost) override { return _Note(iHost, 9); }
  // The host object of the last notice.
  VORBaseUnknown_WR lastHost;

 private:
  HRESULT _Note(const VORBaseUnknown_var& iHost, int iKind, int iFirst = 0, int iSecond = 0, int iThird = 0);
  std::string _name;
  std::vector<VORTestNotice>* _log = nullptr;
};

class Clipping3DViewTest : public Clipping3DTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A link to a new space object over a body (a valid volume by default); the test keeps what it designates.
  PLMIOmbVirtualObjectDescriptor_var NewLink(bool iUsableBody = true);
  // The view's Clipping3DInfo feature, or null.
  VORBaseUnknown_var Feature();
  // The members of the feature's list, by late type, in order.
  std::vector<std::string> VolumeMembers();
  // A BreakOutDescription feature in the document that no list holds.
  VORBaseUnknown_var NewBreakout();
  // Appends a BreakOutDescription feature to the volume list, as a document holds one.
  VORBaseUnknown_var AppendBreakout();
  void Observe();
  // The features of the document of that late type.
  int FeatureCount(const char* iType);

  VORBaseUnknown_var view;
  VORIMel3DClipping_var clipping;
  VORIMel3DClippingObserver_var observer;
  std::vector<VORTestNotice> notices;
  // What the links designate: roots and space objects, kept alive by the test.
  std::vector<VORBaseUnknown_var> designated;
};
