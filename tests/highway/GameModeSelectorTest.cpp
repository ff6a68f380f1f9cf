// The mode choice: the stored mode, the plates' colours and the highway's event.
#include <gtest/gtest.h>

#include "highway/GameModeSelector.h"
#include "platform/Engine.h"
#include "platform/Image.h"

namespace {

constexpr double kFrame = 1.0 / 30;
// The images hold components from 0 to 1, while the fixture sets the selector's colours from 0 to
// 255: an alpha of 51 must arrive here as 51 / 255 = 0.2.
const Color kActive{1, 0, 0, 1};
const Color kInactive{0, 0, 1, 0.2f};

struct ModeFixture {
    Engine engine;
    GameModeSelector* selector = nullptr;
    Image* ow = nullptr;
    Image* highway = nullptr;
    int highwayEvents = 0;

    // A negative argument leaves the key unset, which gives a fresh store; 0 and up is written
    // before the first frame, when the selector reads it.
    explicit ModeFixture(int stored = -1) {
        if (stored >= 0) engine.store().setInt("GameModeSelectOpenW", stored);
        engine.building([&] {
            ow = &engine.createObject("OWplate").addComponent<Image>();
            highway = &engine.createObject("Highwayplate").addComponent<Image>();
            selector = &engine.createObject("ModeSelect").addComponent<GameModeSelector>();
            selector->OWplate = ow;
            selector->Highwayplate = highway;
            selector->ActiveColor = {255, 0, 0, 255};
            selector->InactiveColor = {0, 0, 255, 51};
            // The listener keeps this fixture's address, so the fixture must stay where it was
            // built. It is attached before the first frame, so an event raised at start-up would
            // be counted too.
            selector->SelectInfintyRun.addListener([this] { ++highwayEvents; });
        });
        engine.frame(kFrame);
    }
    // The fallback of -1 tells a key that was never written from a stored 0, the highway.
    int stored() { return engine.store().getInt("GameModeSelectOpenW", -1); }
    // Both plates must match, so a choice that recolours only one makes this and highwayLit()
    // false.
    bool openWorldLit() const { return ow->color == kActive && highway->color == kInactive; }
    bool highwayLit() const { return highway->color == kActive && ow->color == kInactive; }
};

TEST(ModeChoice, FreshStoreChoosesTheOpenWorldAndStoresIt) {
    ModeFixture f;
    EXPECT_EQ(f.stored(), 1);
    EXPECT_TRUE(f.selector->OpenWorldMode);
    EXPECT_TRUE(f.openWorldLit());
    EXPECT_EQ(f.highwayEvents, 0);
}

TEST(ModeChoice, StoredModeIsReadAtTheFirstFrame) {
    struct Case {
        int stored;
        // 7 reads as the open world, as 1 does, and must remain 7 in the store.
        bool openWorld;
    } cases[] = {{0, false}, {1, true}, {7, true}};
    for (auto c : cases) {
        ModeFixture f(c.stored);
        EXPECT_EQ(f.selector->OpenWorldMode, c.openWorld) << c.stored;
        EXPECT_EQ(f.openWorldLit(), c.openWorld) << c.stored;
        EXPECT_EQ(f.highwayLit(), !c.openWorld) << c.stored;
        EXPECT_EQ(f.stored(), c.stored) << "a stored mode is not rewritten";
    }
}

TEST(ModeChoice, ChoosingStoresColoursAndRaisesTheHighwayEvent) {
    ModeFixture f;
    f.selector->SelectInfiniteHighway();
    EXPECT_EQ(f.stored(), 0);
    EXPECT_TRUE(f.highwayLit());
    EXPECT_EQ(f.highwayEvents, 1);
    f.selector->SelectInfiniteHighway();
    EXPECT_EQ(f.highwayEvents, 2) << "every choice raises it";
    f.selector->SelectOpenWorld();
    EXPECT_EQ(f.stored(), 1);
    EXPECT_TRUE(f.openWorldLit());
    EXPECT_EQ(f.highwayEvents, 2);

    // The open world was chosen last, so the first field written must name it.
    StateWriter w;
    f.selector->writeState(w);
    EXPECT_EQ(w.fields().at(0), (std::pair<std::string, std::string>{"mode", "open_world"}));
}

}  // namespace
