#include <gtest/gtest.h>

#include <string>

#include "platform/Event.h"

// A listener that adds listeners (growing the list under the running call) or clears the event
// must finish its own call safely; what it added runs from the next invoke on.
TEST(Event, AListenerMayAddOrClearWhileItRuns) {
    Event<int> event;
    std::string seen;
    event.addListener([&](int v) {
        for (int i = 0; i < 64; ++i) event.addListener([&](int) { seen += "+"; });
        seen += std::to_string(v);  // reads its own captures after the list has grown
    });
    event.invoke(1);
    EXPECT_EQ(seen, "1");
    EXPECT_EQ(event.listenerCount(), 65u);

    Event<> clearing;
    int after = 0;
    std::string tag = "still here";
    clearing.addListener([&, tag] {
        clearing.clear();
        after = int(tag.size());  // its own copy of `tag` is alive after the clear
    });
    clearing.addListener([&] { after = -1; });
    clearing.invoke();
    EXPECT_EQ(after, 10);
    EXPECT_EQ(clearing.listenerCount(), 0u);
}

// Removal by id, also of a listener that hasn't run yet in the invoke that removes it.
TEST(Event, ListenersAreRemovedByIdAtAnyTime) {
    Event<> event;
    std::string seen;
    Event<>::ListenerId b = 0;
    event.addListener([&] {
        seen += "a";
        event.removeListener(b);  // b comes later in this invoke: it doesn't run
    });
    b = event.addListener([&] { seen += "b"; });
    auto c = event.addListener([&] { seen += "c"; });
    event.invoke();
    EXPECT_EQ(seen, "ac");
    EXPECT_EQ(event.listenerCount(), 2u);
    event.removeListener(c);
    event.removeListener(c);    // twice: nothing more
    event.removeListener(999);  // unknown: nothing
    seen.clear();
    event.invoke();
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(event.listenerCount(), 1u);
}
