/*
 * Connects publishers to subscribers through one process-wide registry, guarded by a single lock.
 * AddCallback records a subscription under the publisher's principal and notes that publisher
 * under the subscriber; VORDispatchEvent finds the matching callbacks and calls them with the lock
 * released. Both sides are marked on subscription, so that the base destructor calls
 * VORCallbackRegistryForget and no entry keeps pointing to a dead object.
 */
#include "VOREventSubscriber.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "VORRuntimeInternal.h"

VOR_IMPLEMENT_CLASS(VOREventSubscriber, Implementation, VORBaseUnknown)

namespace {
struct Callback {
  int id;
  VOREventSubscriber* subscriber;
  std::string event;
  VORSubscriberMethod method;
  void* data;
};

struct Registry {
  std::recursive_mutex mutex;
  int nextId = 1;
  std::unordered_map<const VORBaseUnknown*, std::vector<Callback>> byPublisher;
  // Holds one entry per subscription, so a publisher can appear twice. VORCallbackRegistryForget
  // searches with a VORBaseUnknown pointer, so a subscriber's address must equal that of its base
  // part.
  std::unordered_map<const void*, std::vector<const VORBaseUnknown*>> publishersOf;  // by subscriber address
};
Registry& TheRegistry() {
  // Never deleted, so objects that die during program exit can still reach it.
  static Registry* registry = new Registry;
  return *registry;
}
}  // namespace

VOREventSubscriber::VOREventSubscriber() = default;
VOREventSubscriber::~VOREventSubscriber() = default;  // the base's death clears its callbacks

// Returns the new id, counted from 1, or 0 when a pointer is missing. No reference is taken on
// either side.
int AddCallback(VOREventSubscriber* iSubscriber, VORBaseUnknown* iPublisher, const char* iEventName,
                VORSubscriberMethod iCallback, void* iData) {
  if (!iSubscriber || !iPublisher || !iEventName || !iCallback) return 0;
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> lock(r.mutex);
  VORBaseUnknown* publisher = iPublisher->GetImpl();
  publisher->_VORMarkCallbacks();
  iSubscriber->_VORMarkCallbacks();
  int id = r.nextId++;
  r.byPublisher[publisher].push_back({id, iSubscriber, iEventName, iCallback, iData});
  r.publishersOf[iSubscriber].push_back(publisher);
  return id;
}

void RemoveCallback(VOREventSubscriber* iSubscriber, VORBaseUnknown* iPublisher, int iCallbackId) {
  if (!iSubscriber || !iPublisher) return;
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> lock(r.mutex);
  auto found = r.byPublisher.find(iPublisher->GetImpl());
  if (found == r.byPublisher.end()) return;
  auto& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->id == iCallbackId && it->subscriber == iSubscriber) {
      list.erase(it);
      auto subscribed = r.publishersOf.find(iSubscriber);
      if (subscribed != r.publishersOf.end()) {
        auto& publishers = subscribed->second;
        // Removes one occurrence only: the others stand for subscriptions that remain.
        for (auto p = publishers.begin(); p != publishers.end(); ++p)
          if (*p == found->first) {
            publishers.erase(p);
            break;
          }
        if (publishers.empty()) r.publishersOf.erase(subscribed);
      }
      break;
    }
  if (list.empty()) r.byPublisher.erase(found);
}

// Works from a snapshot of ids, so a callback may add or remove subscriptions. With ids 1, 2 and
// 3, if the first callback removes 2, then 1 and 3 are called and the result is 2. Callbacks added
// meanwhile wait for the next event.
int VORDispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification) {
  if (!iPublisher || !iEventName) return 0;
  Registry& r = TheRegistry();
  const VORBaseUnknown* publisher = iPublisher->GetImpl();
  std::vector<int> ids;
  {
    std::lock_guard<std::recursive_mutex> lock(r.mutex);
    auto found = r.byPublisher.find(publisher);
    if (found == r.byPublisher.end()) return 0;
    for (const Callback& c : found->second)
      if (c.event == iEventName) ids.push_back(c.id);
  }
  int called = 0;
  for (int id : ids) {
    Callback call{};
    bool present = false;
    {
      // Looked up afresh for each id, because the list may have changed during the previous call.
      std::lock_guard<std::recursive_mutex> lock(r.mutex);
      auto found = r.byPublisher.find(publisher);
      if (found == r.byPublisher.end()) break;
      for (const Callback& c : found->second)
        if (c.id == id) {
          call = c;
          present = true;
          break;
        }
    }
    if (!present) continue;
    // The subscriber stays alive for the length of its callback.
    VORBaseUnknown_var hold(call.subscriber);
    (call.subscriber->*call.method)(iPublisher, iEventName, iNotification, call.data, id);
    ++called;
  }
  return called;
}

int VORCallbackCount(VORBaseUnknown* iPublisher) {
  if (!iPublisher) return 0;
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> lock(r.mutex);
  auto found = r.byPublisher.find(iPublisher->GetImpl());
  return found == r.byPublisher.end() ? 0 : static_cast<int>(found->second.size());
}

// Clears the object in both roles, first as publisher and then as subscriber.
void VORCallbackRegistryForget(VORBaseUnknown* iObject) {
  Registry& r = TheRegistry();
  std::lock_guard<std::recursive_mutex> lock(r.mutex);
  r.byPublisher.erase(iObject);
  auto subscribed = r.publishersOf.find(iObject);
  if (subscribed == r.publishersOf.end()) return;
  // A dying subscriber leaves the lists of the publishers it subscribed to, and only those.
  for (const VORBaseUnknown* publisher : subscribed->second) {
    auto found = r.byPublisher.find(publisher);
    // The publisher may have died first, or its list was emptied by an earlier entry for the same
    // publisher.
    if (found == r.byPublisher.end()) continue;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end();)
      it = static_cast<const void*>(it->subscriber) == static_cast<const void*>(iObject) ? list.erase(it) : it + 1;
    if (list.empty()) r.byPublisher.erase(found);
  }
  r.publishersOf.erase(subscribed);
}
