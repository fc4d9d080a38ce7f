/*
 * Checks weak references and events when owners, listeners or the event itself vanish at awkward
 * moments. Most of the trouble is made from inside a raise, by listeners that change what is being
 * walked through.
 */
#include "platform/base/Event.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using EventTest = test::EngineTest;

TEST_F(EventTest, ARefStaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    EXPECT_EQ(ref, first.get());

    first.reset();
    // A new object that may take over the freed slot; the old reference must not come to mean this
    // one.
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
}

TEST_F(EventTest, ListenersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    ListenerId removed = 0;
    const ListenerId once = event.SubscribeForever([&] {
        calls += 'a';
        event.Unsubscribe(once);
        event.Unsubscribe(removed);
        event.SubscribeForever([&] { calls += 'd'; });
    });
    removed = event.SubscribeForever([&] { calls += 'b'; });
    event.SubscribeForever([&] { calls += 'c'; });

    event.Raise();
    event.Raise();
    // The first raise gives "ac": a removes itself and b, and d, added meanwhile, has to wait. The
    // second gives "cd".
    EXPECT_EQ(calls, "accd");
}

TEST_F(EventTest, ASubscriptionEndsWithItsOwnerEvenInTheMiddleOfARaise) {
    Event<int> event;
    auto owner = std::make_unique<Tracked>();
    event.SubscribeForever([&](int) { owner.reset(); });
    event.Subscribe(owner.get(), [](int) { ADD_FAILURE(); });

    event.Raise(1);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EventTest, AListenerThatThrowsOrDeletesTheEventStopsNoOther) {
    auto event = std::make_unique<Event<>>();
    bool heard = false;
    event->SubscribeForever([] { throw std::runtime_error("oops"); });
    // Deletes the event while it is raising, so Raise may not rely on its members afterwards.
    event->SubscribeForever([&] { event.reset(); });
    event->SubscribeForever([&] { heard = true; });

    event->Raise();
    EXPECT_TRUE(heard);
    EXPECT_EQ(TakeExceptions(), std::vector<std::string>{"oops"});
}

}  // namespace
