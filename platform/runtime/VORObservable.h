// Observable members and the notifications they send: VORMelObservable / VORMelInvokeOperation and their
// VOROvo twins. A dispatch walks a snapshot of the listeners, so a listener may come or go meanwhile.
#pragma once
#include <string>
#include <vector>

#include "VORVar.h"

// One event family: Invoke casts the listener to its observer interface and calls the operation of the kind.
class VOR_EXPORT VORMelInvokeOperation {
 public:
  VORMelInvokeOperation() = default;
  virtual ~VORMelInvokeOperation();
  virtual HRESULT Invoke(VORBaseUnknown* iListener) = 0;
};

class VOR_EXPORT VORMelObservable {
 public:
  explicit VORMelObservable(const char* iTag = nullptr);
  virtual ~VORMelObservable();
  VORMelObservable(const VORMelObservable&) = delete;
  VORMelObservable& operator=(const VORMelObservable&) = delete;

  const char* Tag() const { return _tag.c_str(); }
  // A listener is held (one reference) until removed; adding it twice keeps one entry.
  HRESULT AddListener(VORBaseUnknown* iListener);
  // S_FALSE when it was not a listener.
  HRESULT RemoveListener(VORBaseUnknown* iListener);
  int ListenerCount() const { return static_cast<int>(_listeners.size()); }
  VORBaseUnknown_var Listener(int iIndex) const;
  // Calls the operation once per listener present when the dispatch starts and still present at its turn.
  HRESULT InvokeClients(VORMelInvokeOperation* iOperation, int iFlags);
  void RemoveAllListeners() { _listeners.clear(); }

 private:
  bool _Present(const VORBaseUnknown* iIdentity) const;
  std::string _tag;
  std::vector<VORBaseUnknown_var> _listeners;
};

class VOR_EXPORT VOROvoInvokeOperation : public VORMelInvokeOperation {
 public:
  ~VOROvoInvokeOperation() override;
};

class VOR_EXPORT VOROvoObservable : public VORMelObservable {
 public:
  explicit VOROvoObservable(const char* iTag = nullptr) : VORMelObservable(iTag) {}
  ~VOROvoObservable() override;
};
