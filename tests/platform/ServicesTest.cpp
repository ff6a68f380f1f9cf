// The outside services: localization and bound texts, game services, app services, the
// device, the local clock and the colour conversion.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AppServices.h"
#include "platform/Color.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/LocalClock.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/Text.h"

namespace {

constexpr double kFrame = 1.0 / 30;

TEST(LocalizationTest, StartUpIsDoneAfterTheFirstFrame) {
    Engine engine;
    auto op = engine.localization().initialize();
    EXPECT_FALSE(op->isDone());
    engine.frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.localization().initialize(), op);  // one start-up per engine
}

// A routine that waits for the start-up, as the language switch does, resumes in frame 2.
class WaitsForStartUp : public Component {
public:
    uint64_t resumedIn = 0;

protected:
    void onStart() override { startRoutine(run()); }

private:
    Routine run() {
        co_await Wait::done(engine().localization().initialize());
        resumedIn = engine().time().frameCount;
    }
};

TEST(LocalizationTest, AWaitForTheStartUpEndsInTheSecondFrame) {
    Engine engine;
    auto& w = engine.createObject("Language").addComponent<WaitsForStartUp>();
    engine.frame(kFrame);
    // The routine is still suspended when frame 1 ends, so code that waits this way can't rely on
    // the start-up until the frame after.
    EXPECT_EQ(w.resumedIn, 0u);
    engine.frame(kFrame);
    EXPECT_EQ(w.resumedIn, 2u);
}

struct LocalizedFixture : ::testing::Test {
    Engine engine;
    // Bound to the engine above, so it has to stay declared after it: members are initialized in
    // order of declaration.
    Localization& loc = engine.localization();
    void SetUp() override {
        // A position in this list is both the index setSelectedLocale() takes and the column of
        // each entry: "af" is 1, and column 1 of "play" is "Speel".
        loc.setLocales({"en", "af", "de"});
        loc.setEntry("UI", "play", {"Play", "Speel", "Spielen"});
        loc.setEntry("UI", "quit", {"Quit"});  // only the first locale has it
    }
    // The Text is added first so that it is there when the binding arrives; the binding fills it
    // at once, and callers can read the string without running a frame.
    Text& label(const char* name, const char* key) {
        Object& o = engine.createObject(name);
        Text& t = o.addComponent<Text>();
        o.addComponent<LocalizedText>("UI", key);
        return t;
    }
};

TEST_F(LocalizedFixture, BoundTextsFollowTheLocaleAtOnceEvenWhileHidden) {
    Text& play = label("PlayText", "play");
    Text& quit = label("QuitText", "quit");
    EXPECT_EQ(play.text, "Play");
    // Hidden before the switch, so the new string has to arrive without the object being active.
    play.object().setActive(false);
    EXPECT_TRUE(loc.setSelectedLocale(1));
    EXPECT_EQ(loc.selectedLocale(), "af");
    EXPECT_EQ(play.text, "Speel");
    EXPECT_EQ(quit.text, "Quit");  // no Afrikaans entry: the first locale's string
    EXPECT_TRUE(loc.setSelectedLocale("de"));
    EXPECT_EQ(play.text, "Spielen");

    // A text that went with its object no longer follows (and is not touched).
    engine.destroy(play.object());
    // play must not be read after its destroy, so the check is that this switch runs through and
    // quit still gets its string.
    EXPECT_TRUE(loc.setSelectedLocale(0));
    EXPECT_EQ(quit.text, "Quit");
}

TEST_F(LocalizedFixture, BadIndexesAndMissingEntriesChangeNothingAndSaySo) {
    Text& t = label("Missing", "nothing");
    // A marker that no entry holds: if the refresh blanked the text or wrote the key, it would be
    // gone.
    t.text = "as built";
    t.getComponent<LocalizedText>()->refresh();
    EXPECT_EQ(t.text, "as built");
    EXPECT_EQ(engine.recordLog().logLines().size(), 2u);  // at creation and at the refresh

    for (int bad : {-1, 3}) EXPECT_FALSE(loc.setSelectedLocale(bad)) << bad;
    EXPECT_FALSE(loc.setSelectedLocale("xx"));
    EXPECT_EQ(loc.selectedIndex(), 0);
    // The indexes -1 and 3 and the code "xx" make three; the two lines about the missing entry are
    // not counted as errors.
    EXPECT_EQ(engine.recordLog().count("error"), 3u);

    loc.setSelectedLocale("de");
    loc.setLocales({"de", "en"});  // the selected code is kept at its new position
    EXPECT_EQ(loc.selectedIndex(), 0);
    // "de" has left the list, so the selection can't be kept and falls to the one locale there is.
    loc.setLocales({"en"});
    EXPECT_EQ(loc.selectedLocale(), "en");
}

struct SignInCase {
    const char* outcome;
    SignInStatus expected;
};

TEST(GameServicesTest, SignInOutcomesArriveInTheNextFrame) {
    SignInCase cases[] = {{"ok", SignInStatus::Success},
                          {"Success", SignInStatus::Success},
                          {"InternalError", SignInStatus::InternalError},
                          {"Canceled", SignInStatus::Canceled}};
    for (auto c : cases) {
        Engine engine;
        GameServices& gs = engine.gameServices();
        ASSERT_TRUE(gs.setSignInOutcome(c.outcome)) << c.outcome;
        Object& owner = engine.createObject("GameManager");
        std::vector<SignInStatus> got;
        engine.frame(kFrame);
        gs.activate();
        // The callback doesn't run inside this call but in the next frame, so got is still empty
        // right after it.
        gs.authenticate(SignInMode::Silent, owner, [&](SignInStatus s) { got.push_back(s); });
        EXPECT_TRUE(got.empty());
        engine.frame(kFrame);
        ASSERT_EQ(got.size(), 1u) << c.outcome;
        EXPECT_EQ(got[0], c.expected) << c.outcome;
        EXPECT_EQ(gs.authenticated(), c.expected == SignInStatus::Success) << c.outcome;
        engine.frame(kFrame);
        EXPECT_EQ(got.size(), 1u);  // delivered once
    }
}

TEST(GameServicesTest, UnknownOutcomesAreRefusedAndAGoneOwnerHearsNothing) {
    Engine engine;
    GameServices& gs = engine.gameServices();
    // The match is exact and case-sensitive: "ok" and "Success" are accepted, "OK" and "success"
    // are not. A refusal leaves the outcome as it was, here the initial Success.
    for (const char* bad : {"", "OK", "failed", "success"}) EXPECT_FALSE(gs.setSignInOutcome(bad)) << bad;
    EXPECT_EQ(gs.signInOutcome(), SignInStatus::Success);

    Object& owner = engine.createObject("GameManager");
    bool called = false;
    gs.setSignInOutcome(SignInStatus::Canceled);
    gs.authenticate(SignInMode::Interactive, owner, [&](SignInStatus) { called = true; });
    gs.setSignInOutcome(SignInStatus::Success);  // a sign-in ends as it was set when it started
    // The callback is tied to its owner: with the owner gone before the delivering frame, it is
    // dropped.
    engine.destroy(owner);
    engine.frame(kFrame);
    EXPECT_FALSE(called);
    EXPECT_FALSE(gs.authenticated());
}

TEST(GameServicesTest, ScoresAndTheLeaderboardsScreenAreRecords) {
    Engine engine;
    engine.gameServices().reportScore("leaderboard_highway_distance_record", 1234);
    engine.gameServices().reportScore("leaderboard_player_level", -5);
    engine.gameServices().showLeaderboards();
    auto& r = engine.recordLog().records;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, "score");
    EXPECT_EQ(r[0].fields, (std::vector<std::string>{"leaderboard_highway_distance_record", "1234"}));
    EXPECT_EQ(r[1].fields, (std::vector<std::string>{"leaderboard_player_level", "-5"}));
    EXPECT_EQ(r[2].kind, "log");
}

TEST(AppServicesTest, DependencyCheckArrivesOnALaterFrameEvenWhenItsSceneHasGone) {
    // The third value is a CheckResult built without a status, which must reach the callback like
    // the other two.
    for (AppServices::CheckResult status :
         {AppServices::CheckResult(DependencyStatus::Available),
          AppServices::CheckResult(DependencyStatus::UnavailableMissing), AppServices::CheckResult()}) {
        Engine engine;
        AppServices& app = engine.appServices();
        app.setDependencyStatus(status);
        std::vector<AppServices::CheckResult> got;
        // Unlike authenticate(), this takes no owner, so no destroyed object cancels the call;
        // whatever the callback captures has to live until the next frame.
        app.checkDependencies([&](AppServices::CheckResult s) { got.push_back(s); });
        app.setDependencyStatus(DependencyStatus::UnavailableOther);  // the running check keeps its status
        EXPECT_TRUE(got.empty());
        engine.frame(kFrame);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], status);
    }
    Engine engine;
    EXPECT_EQ(engine.appServices().defaultInstance(), engine.appServices().defaultInstance());
    EXPECT_STREQ(dependencyStatusName(DependencyStatus::Available), "Available");
}

TEST(DeviceTest, OpenRecordsTheAddressVerbatimAndQuitRecordsOnce) {
    Engine engine;
    Device& d = engine.device();
    // Shell characters, both kinds of quotes and a closing newline and tab: the record has to
    // match byte for byte, with nothing escaped or trimmed.
    const std::string hostile =
        "https://x.example/a?b=1&c=2; rm -rf ~ | $(reboot) `id` > /tmp/x \"q\" 'q'\n\t";
    d.openUrl(hostile);
    d.vibrate();
    d.quit();
    d.quit();
    auto& r = engine.recordLog().records;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, "open");
    EXPECT_EQ(r[0].fields, std::vector<std::string>{hostile});
    EXPECT_EQ(r[1].kind, "vibrate");
    EXPECT_EQ(r[2].kind, "quit");
    EXPECT_TRUE(d.quitRequested());
    EXPECT_EQ(d.platformName(), "Android");
    d.setPlatformName("Linux");
    EXPECT_EQ(d.platformName(), "Linux");
}

TEST(LocalClockTest, FormatAndParseRoundTrip) {
    struct Case {
        const char* text;
        int64_t seconds;
    } cases[] = {
        {"1970-01-01T00:00:00", 0},
        {"2026-01-01T00:00:00", LocalClock::defaultStart},
        {"2026-12-30T04:52:00", 1798606320},
        {"2000-02-29T23:59:59", 951868799},
        {"1969-12-31T23:59:59", -1},
        {"0001-01-01T00:00:00", LocalClock::earliest},
        {"9999-12-31T23:59:59", 253402300799},
    };
    // format() takes a double, which holds whole numbers exactly up to 2^53, so even 253402300799
    // comes back to the same second.
    for (auto c : cases) {
        EXPECT_EQ(LocalClock::parse(c.text), c.seconds) << c.text;
        EXPECT_EQ(LocalClock::format(double(c.seconds)), c.text) << c.text;
    }
    // Shorter forms and a space for the T read as the same time.
    EXPECT_EQ(LocalClock::parse("2026-12-30T04:52"), 1798606320);
    EXPECT_EQ(LocalClock::parse("2026-12-30 04:52:00"), 1798606320);
    // A date alone means midnight: 1798606320 less 4 h 52 min, or 17520 s, is 1798588800.
    EXPECT_EQ(LocalClock::parse("2026-12-30"), 1798588800);
    // Fractions are dropped, also before 1970.
    EXPECT_EQ(LocalClock::format(0.999), "1970-01-01T00:00:00");
    // Dropped means rounded down, not towards zero: -0.5 becomes second -1, the last one of 1969.
    // Cutting towards zero would give 1970.
    EXPECT_EQ(LocalClock::format(-0.5), "1969-12-31T23:59:59");
    // A time past year 9999 is held at that year's last second; 1e300 doesn't fit an int64_t, and
    // converting it unclamped would be undefined.
    EXPECT_EQ(LocalClock::format(1e300), "9999-12-31T23:59:59");
}

TEST(LocalClockTest, TextsThatAreNoRealTimeDoNotParse) {
    const char* bad[] = {
        "",
        "2026",
        "2026-1-01",
        "2026-01-01T",
        "2026-01-01T4:52:00",
        "2026-13-01",
        "2026-00-10",
        "2026-04-31",
        "2023-02-29",  // not a leap year
        "1900-02-29",  // nor is a century not divisible by 400
        "0000-01-01",
        "2026-01-01T24:00:00",
        "2026-01-01T12:60:00",
        "2026-01-01T12:00:60",
        "2026-01-01T12:00:00Z",
        "2026-01-01T12:00:00+02:00",
        " 2026-01-01",
        "2026/01/01",
        "30/12/2026 04:52:00",
        "+2026-01-01",
        "2026-01-01x12:00:00",
    };
    // A text is refused as a whole, never read up to its first bad character: a trailing "Z" or
    // offset fails instead of being ignored.
    for (const char* text : bad) EXPECT_EQ(LocalClock::parse(text), std::nullopt) << "\"" << text << "\"";
    EXPECT_TRUE(LocalClock::parse("2024-02-29").has_value());
}

TEST(LocalClockTest, AdvancesWithRealFrameTimeAndCanBeSet) {
    Engine engine;
    LocalClock& clock = engine.clock();
    EXPECT_EQ(clock.nowText(), "2026-01-01T00:00:00");
    engine.setTimeScale(0);  // the device's clock does not care about game time
    for (int i = 0; i < 90; ++i) engine.frame(kFrame);
    // 90 steps of 1/30 make 3 s, but 1/30 has no exact binary form, so the sum is compared with a
    // tolerance.
    EXPECT_NEAR(clock.now() - double(LocalClock::defaultStart), 3.0, 1e-6);
    EXPECT_EQ(clock.nowText(), "2026-01-01T00:00:03");

    EXPECT_TRUE(clock.set("2026-12-30T04:52:00"));
    EXPECT_FALSE(clock.set("2026-12-32T00:00:00"));
    EXPECT_EQ(clock.nowText(), "2026-12-30T04:52:00");
    // Two days on from 30 December crosses the year's end; the half second doesn't show, since the
    // text has whole seconds.
    clock.advance(86400 * 2 + 0.5);
    EXPECT_EQ(clock.nowText(), "2027-01-01T04:52:00");
    clock.advance(-3 * 86400);
    EXPECT_EQ(clock.nowText(), "2026-12-29T04:52:00");
    // NaN is ignored; added in, it would make this and every later time NaN.
    clock.advance(std::nan(""));
    EXPECT_EQ(clock.nowText(), "2026-12-29T04:52:00");

    auto from = *LocalClock::parse("2026-01-01T00:00:00");
    auto to = *LocalClock::parse("2026-01-02T06:00:00");
    EXPECT_DOUBLE_EQ(LocalClock::hoursBetween(double(from), double(to)), 30.0);
    EXPECT_DOUBLE_EQ(LocalClock::hoursBetween(double(to), double(from)), -30.0);
}

TEST(ColorTest, HtmlColourTexts) {
    // In the short forms each digit is doubled: the last 8 of "#0F08" reads as hexadecimal 88,
    // which is 136 of 255. A lone 8 of 15 gives the same share.
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    } cases[] = {
        {"#FF0000", true, Color::red()},
        {"#ff000080", true, {1, 0, 0, 128 / 255.0f}},
        {"#F00", true, Color::red()},
        {"#0F08", true, {0, 1, 0, 136 / 255.0f}},
        {"#000000", true, Color::black()},
        {"red", false, Color::white()},  // names are not hexadecimal colours
        {"#GG0000", false, Color::white()},
        {"", false, Color::white()},
        {"#", false, Color::white()},
        {"FF0000", false, Color::white()},
        {"#FF00", true, {1, 1, 0, 0}},  // four digits are #RGBA
        {"#FF000", false, Color::white()},
        {"#FF0000800", false, Color::white()},
        {"#FF 000", false, Color::white()},
    };
    for (auto c : cases) {
        // Starts black so that a refused text has to write white itself; an untouched colour would
        // fail the check below.
        Color out = Color::black();
        EXPECT_EQ(parseHtmlColor(c.text, out), c.ok) << "\"" << c.text << "\"";
        EXPECT_EQ(out, c.expected) << "\"" << c.text << "\"";
    }
    // Format: clamped, rounded to the nearest step, upper case; and back again.
    EXPECT_EQ(colorToHexRGB({1, 0.5f, 0}), "FF8000");
    // 2 is clamped to 1 (FF) and -1 to 0 (00); 0.2 is step 51 of 255 (33), and 0.5 is 127.5,
    // rounded up to 128 (80).
    EXPECT_EQ(colorToHexRGBA({2, -1, 0.2f, 0.5f}), "FF003380");
    Color back;
    // The four parts are the whole steps 51, 102, 153 and 204 of 255, so formatting, parsing and
    // formatting again must give the same text. The "#" is added here because the formatter leaves
    // it out and the parser refuses a text without it.
    ASSERT_TRUE(parseHtmlColor("#" + colorToHexRGBA({0.2f, 0.4f, 0.6f, 0.8f}), back));
    EXPECT_EQ(colorToHexRGBA(back), "336699CC");
}

}  // namespace
