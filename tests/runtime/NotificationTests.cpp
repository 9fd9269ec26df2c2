// Observables and event callbacks: a listener or callback may remove itself or another during a dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "RuntimeTestClasses.h"
#include "VOREventSubscriber.h"
#include "VORObservable.h"

namespace {
// Keeps the kinds of the notices it received in order, so a test sees both whether it was called
// and how often.
class Listener : public VORBaseUnknown {
 public:
  std::vector<int> heard;
};

class Notice : public VORMelInvokeOperation {
 public:
  explicit Notice(int iKind) : kind(iKind) {}
  HRESULT Invoke(VORBaseUnknown* iListener) override {
    // The cast is unchecked, so this notice may only be sent to observables whose listeners are
    // all of this class.
    auto* listener = static_cast<Listener*>(iListener);
    listener->heard.push_back(kind);
    // Runs after the notice is recorded and while the dispatch is still under way, which lets a
    // test change the list of listeners from inside the loop.
    if (onInvoke) onInvoke(listener);
    return S_OK;
  }
  int kind;
  std::function<void(Listener*)> onInvoke;
};

VORVar<Listener> NewListener() {
  VORVar<Listener> l;
  // Attach takes over the reference the new object starts with, so the returned handle is its only
  // owner.
  l.Attach(new Listener);
  return l;
}
}  // namespace

TEST(Observables, DispatchSurvivesListenersThatRemoveThemselvesOrOthers) {
  VORMelObservable observable("Tests");
  auto a = NewListener(), b = NewListener(), c = NewListener();
  for (Listener* l : {a._raw(), b._raw(), c._raw()}) observable.AddListener(l);
  // A listener already present is not added again; the answer is S_FALSE, which is still a success
  // code.
  EXPECT_EQ(S_FALSE, observable.AddListener(a));
  Notice notice(1);
  // a removes itself and c; c, removed before its turn, is not called.
  notice.onInvoke = [&](Listener* l) {
    // Acts on the turn of a alone. Removing the first entry moves the others up, so a plain loop
    // by index over the live list would step past b; the dispatch must still reach it.
    if (l == a._raw()) {
      observable.RemoveListener(a);
      observable.RemoveListener(c);
    }
  };
  EXPECT_EQ(S_OK, observable.InvokeClients(&notice, 0));
  // One entry each for a and b: a was called before it left, and b neither missed its turn nor had
  // two.
  EXPECT_EQ(std::vector<int>{1}, a->heard);
  EXPECT_EQ(std::vector<int>{1}, b->heard);
  EXPECT_TRUE(c->heard.empty());
  EXPECT_EQ(1, observable.ListenerCount());
  // Removing a listener that has already gone is not an error either, and answers S_FALSE.
  EXPECT_EQ(S_FALSE, observable.RemoveListener(a));
  EXPECT_EQ(E_INVALIDARG, observable.AddListener(nullptr));
  EXPECT_EQ(E_INVALIDARG, observable.InvokeClients(nullptr, 0));
}

TEST(Observables, TheOvoTwinBehavesAlike) {
  // The same listener and notice classes work here unchanged, and the tag is the text given to the
  // constructor.
  VOROvoObservable observable("Ovo");
  auto a = NewListener();
  observable.AddListener(a);
  Notice notice(3);
  observable.InvokeClients(&notice, 0);
  EXPECT_EQ(std::vector<int>{3}, a->heard);
  EXPECT_STREQ("Ovo", observable.Tag());
}

namespace {
class Subscriber : public VOREventSubscriber {
 public:
  // The notification comes from whoever dispatches, the data from whoever subscribed. The call is
  // recorded before any removal, so it is kept even when the callback takes itself out.
  void OnEvent(VORBaseUnknown*, const char* iEvent, void* iNotification, void* iData, int iId) {
    calls.push_back(iId);
    lastData = iData;
    lastNotification = iNotification;
    if (removeSelf) RemoveCallback(this, publisher, iId);
    if (removeOther) RemoveCallback(removeOther, publisher, otherId);
  }
  std::vector<int> calls;
  void* lastData = nullptr;
  void* lastNotification = nullptr;
  bool removeSelf = false;
  Subscriber* removeOther = nullptr;
  int otherId = 0;
  // A plain pointer that holds no reference: the test has to keep the publisher alive and set this
  // before it asks for a removal.
  VORBaseUnknown* publisher = nullptr;
};

VORVar<Subscriber> NewSubscriber() {
  VORVar<Subscriber> s;
  s.Attach(new Subscriber);
  return s;
}
}  // namespace

TEST(Callbacks, ACallbackMayRemoveItselfOrAnotherInsideTheDispatch) {
  VORBaseUnknown_var publisher;
  publisher.Attach(new VORTestPrincipal("TestTypeA"));
  auto first = NewSubscriber(), second = NewSubscriber();
  int data = 5;
  // The returned id is what RemoveCallback needs later. It is never zero for an accepted
  // subscription, and it differs between two subscriptions to one event.
  int id1 = AddCallback(first, publisher, "Changed", VOR_CALLBACK(&Subscriber::OnEvent), &data);
  int id2 = AddCallback(second, publisher, "Changed", VOR_CALLBACK(&Subscriber::OnEvent), nullptr);
  // Belongs to another event, so neither the dispatch nor the removals below touch it.
  AddCallback(second, publisher, "Other", VOR_CALLBACK(&Subscriber::OnEvent), nullptr);
  ASSERT_TRUE(id1 && id2 && id1 != id2);
  first->publisher = second->publisher = publisher;
  first->removeSelf = true;
  first->removeOther = second;
  first->otherId = id2;
  int notification = 0;
  // The answer is the number of callbacks called. There were two for this event, but the first
  // removed the second before its turn, which leaves one.
  EXPECT_EQ(1, VORDispatchEvent(publisher, "Changed", &notification));
  EXPECT_EQ(std::vector<int>{id1}, first->calls);
  EXPECT_EQ(&data, first->lastData);
  EXPECT_EQ(&notification, first->lastNotification);
  EXPECT_TRUE(second->calls.empty());
  EXPECT_EQ(0, VORDispatchEvent(publisher, "Changed", nullptr));
  // Both subscriptions to the first event are gone and the one to the other event remains.
  EXPECT_EQ(1, VORCallbackCount(publisher));
}

TEST(Callbacks, PublishersAreKnownByIdentityAndDyingSubscribersLeave) {
  VORBaseUnknown_var publisher;
  publisher.Attach(new VORTestPrincipal("TestTypeA"));
  VORITestGreeter_var extension = publisher;
  {
    // The block's end destroys the subscriber without any call to RemoveCallback.
    auto subscriber = NewSubscriber();
    // Subscribed through the extension, sent by the principal.
    EXPECT_NE(0, AddCallback(subscriber, extension, "Changed", VOR_CALLBACK(&Subscriber::OnEvent), nullptr));
    EXPECT_EQ(1, VORDispatchEvent(publisher, "Changed", nullptr));
  }
  // The subscription did not keep its subscriber alive, and it was withdrawn when the subscriber
  // died, so a later dispatch finds nobody to call.
  EXPECT_EQ(0, VORCallbackCount(publisher));
  EXPECT_EQ(0, VORDispatchEvent(publisher, "Changed", nullptr));
}

TEST(Callbacks, BadArgumentsAreRefusedWithIdZero) {
  auto subscriber = NewSubscriber();
  VORBaseUnknown_var publisher;
  publisher.Attach(new VORTestPrincipal("TestTypeA"));
  // Each call leaves out one argument and keeps the others valid, so each check is tested by
  // itself. Since zero is the refusal, a caller can test the id like a flag.
  EXPECT_EQ(0, AddCallback(nullptr, publisher, "E", VOR_CALLBACK(&Subscriber::OnEvent), nullptr));
  EXPECT_EQ(0, AddCallback(subscriber, nullptr, "E", VOR_CALLBACK(&Subscriber::OnEvent), nullptr));
  EXPECT_EQ(0, AddCallback(subscriber, publisher, nullptr, VOR_CALLBACK(&Subscriber::OnEvent), nullptr));
  EXPECT_EQ(0, AddCallback(subscriber, publisher, "E", nullptr, nullptr));
  RemoveCallback(subscriber, publisher, 12345);  // unknown id: nothing happens
  EXPECT_EQ(0, VORDispatchEvent(nullptr, "E", nullptr));
}
