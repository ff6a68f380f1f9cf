/*
 * Checks the script command language as text: split words go into Commands::validate, parse and
 * check, and the tests compare the error or the parsed pieces without running a command. Sample
 * lines pass through the words helper, which uses ScriptReader::split, so quotes and # comments
 * act here as they do in a script. Commands::table() drives both the accepted forms and the help
 * test, so a new row needs a sample line as well as a help entry. The number parsers are tested
 * directly, at the ends of their ranges.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/ScriptReader.h"

namespace {

// A line that doesn't split is a non-fatal failure, since GoogleTest's ASSERT macros can't be used
// in a function that returns a value. The caller goes on with whatever words came back, so a
// quoting slip in a sample shows up here first.
std::vector<std::string> words(const std::string& line) {
    auto s = ScriptReader::split(line);
    EXPECT_TRUE(s.ok()) << line;
    return s.words;
}

}  // namespace

// Many samples sit on the edge of what is allowed: 18446744073709551615 is the largest unsigned
// 64-bit seed, -2147483648 the smallest int preference, and zero is valid for frames, wait and
// MAX. The two 29 February dates cover both leap rules: 2024 divides by 4, and 2000 is a century
// that divides by 400, while 1900 is refused in the next test.
TEST(Commands, AcceptsEveryCommandInItsForms) {
    const char* lines[] = {
        "frames 0",
        "frames 100000000",
        "wait 2.5",
        "wait 0",
        "until print Score 100",
        "until print Score 100 50",
        "until material Car _Color FF0000FF 0",
        "until state scene Game_Scene",
        "press Button_Play",
        "down BreakPad",
        "up BreakPad",
        "key Escape",
        "keydown Left",
        "keyup Space",
        "touch begin 540 960",
        "touch 1 move -10.5 2e3",
        "touch 9 cancel 0 0",
        "swipe left",
        "swipe right",
        "wheel -45",
        "pedal Gas down",
        "pedal Gas up",
        "picker Underglow ff8800FF",
        "text SloganInput \"Hello there\"",
        "text SloganInput \"\"",
        "slider Volume 0.25",
        "clock 2026-12-30T04:52:00",
        "clock 2024-02-29T23:59:59",
        "clock 2000-02-29T00:00:00",
        "clock +86400",
        "clock +0.5",
        "setpref \"Main Amount\" int -2147483648",
        "setpref Volume float 0.4",
        "setpref Name text \"any text # at all\"",
        "load Shop_Scene",
        "seed 18446744073709551615",
        "print CoinsText",
        "active Road3/PickUpPoint",
        "pose Player",
        "colour Underglow",
        "material Taxi _Car_Tex",
        "texts",
        "buttons",
        "tagged Player",
        "prefs",
        "pref \"Main Amount\"",
        "state",
        "state timescale",
        "expect print CoinsText 500",
        "expect active Panel false",
        "expect pose Player ~0,0.5,12",
        "expect colour Img FFFFFFFF",
        "expect material Taxi _Color FF0000FF",
        "expect pref \"Main Amount\" \"pref\tMain Amount\"",
        "expect state timescale ~1",
    };
    std::set<std::string> seen;
    for (const char* line : lines) {
        auto w = words(line);
        // An accepted line gives nullopt. The second call supplies the reason for the failure
        // message, and value_or covers the case where there is none.
        EXPECT_EQ(Commands::validate(w), std::nullopt) << line << ": " << Commands::validate(w).value_or("");
        // at(0) throws on an empty list instead of reading past its end, so a sample has to hold
        // at least one word.
        seen.insert(w.at(0));
    }
    // Every row of the table has at least one accepted line above.
    for (const auto& row : Commands::table()) EXPECT_TRUE(seen.count(std::string(row.name))) << row.name;
}

// Argument counts are checked at two levels for until and expect. In "until print Score 100 50 7"
// the five arguments pass until's own 3 to 5, and then print, which takes a name, a value and an
// optional MAX, refuses them with its 3 or 4. The count includes the inner command's word, so
// "until material Car 1" is reported as 3.
TEST(Commands, RejectsBadLinesNamingWhatIsWrong) {
    struct Case {
        const char* line;
        // A fragment that must occur somewhere in the error, so a case can stop before the usage
        // text or the long list of keys.
        const char* message;
    } cases[] = {
        {"", "empty command"},
        {"framez 10", "unknown command \"framez\""},
        {"Frames 10", "unknown command \"Frames\""},
        {"\"\x1b[2J\" 1", "unknown command \"\\x1b[2J\""},
        {"frames", "frames needs 1 argument, got 0 (usage: frames N)"},
        {"frames 1 2", "frames needs 1 argument, got 2"},
        {"texts all", "texts takes no arguments, got 1"},
        {"touch begin 1", "touch needs 3 to 4 arguments, got 2"},
        {"setpref K int", "setpref needs 3 arguments, got 2"},
        {"frames -1", "frames: \"-1\" is not a whole number"},
        {"frames 100000001", "frames: \"100000001\" is not a whole number"},
        {"frames 99999999999999999999999999", "is not a whole number"},
        {"frames 1e3", "frames: \"1e3\" is not"},
        {"frames 0x10", "frames: \"0x10\" is not"},
        {"frames +5", "frames: \"+5\" is not"},
        {"frames \" 5\"", "frames: \" 5\" is not"},
        {"frames ten", "frames: \"ten\" is not"},
        {"wait -0.5", "wait: \"-0.5\" is not a number of seconds"},
        {"wait nan", "wait: \"nan\" is not"},
        {"wait inf", "wait: \"inf\" is not"},
        {"wait 1e7", "wait: \"1e7\" is not"},
        {"seed -1", "seed: \"-1\" is not a whole number"},
        {"seed 1.5", "seed: \"1.5\" is not"},
        {"seed 18446744073709551616", "seed: \"18446744073709551616\" is not"},
        {"wheel left", "wheel: \"left\" is not a number of degrees"},
        {"wheel 1e39", "wheel: \"1e39\" is not"},
        {"slider Volume half", "slider: \"half\" is not a number"},
        {"swipe up", "swipe: \"up\" is not a direction (left or right)"},
        {"pedal Gas pressed", "pedal: \"pressed\" is neither down nor up"},
        {"key left", "key: \"left\" is not a key (Left Right"},
        {"keydown Enter", "keydown: \"Enter\" is not a key"},
        {"touch 10 begin 1 2", "touch: \"10\" is not a finger id from 0 to 9"},
        {"touch -1 begin 1 2", "touch: \"-1\" is not a finger id"},
        {"touch press 1 2", "touch: \"press\" is not a phase"},
        {"touch 0 1 2 3", "touch: \"1\" is not a phase"},
        {"touch begin x 2", "touch: \"x\" is not a number for X"},
        {"touch begin 1 nan", "touch: \"nan\" is not a number for Y"},
        {"setpref K int 2147483648",
         "setpref: \"2147483648\" is not a whole number from -2147483648 to 2147483647"},
        {"setpref K int 1.5", "setpref: \"1.5\" is not a whole number"},
        {"setpref K int \"\"", "setpref: \"\" is not a whole number"},
        {"setpref K float 1e39", "setpref: \"1e39\" is not a finite 32-bit float"},
        {"setpref K float nan", "setpref: \"nan\" is not a finite"},
        {"setpref K float 0,5", "setpref: \"0,5\" is not a finite"},
        {"setpref K bool 1", "setpref: \"bool\" is not a type (int, float or text)"},
        {"picker P FF00FF", "picker: \"FF00FF\" is not a colour RRGGBBAA"},
        {"picker P FF00FF001", "picker: \"FF00FF001\" is not a colour"},
        {"picker P GG0000FF", "picker: \"GG0000FF\" is not a colour"},
        {"picker P #F0000FF", "picker needs 2 arguments, got 1"},  // '#' starts a comment
        {"clock 2026-02-29T00:00:00", "clock: \"2026-02-29T00:00:00\" is neither a date-time"},
        {"clock 1900-02-29T00:00:00", "is neither a date-time"},
        {"clock 2026-13-01T00:00:00", "is neither a date-time"},
        {"clock 2026-12-30T24:00:00", "is neither a date-time"},
        {"clock 2026-12-30T04:60:00", "is neither a date-time"},
        {"clock 0000-01-01T00:00:00", "is neither a date-time"},
        {"clock 2026-12-30", "is neither a date-time"},
        {"clock \"2026-12-30 04:52:00\"", "is neither a date-time"},
        {"clock 2026-12-30T04:52:00Z", "is neither a date-time"},
        {"clock +", "clock: \"+\" is not +SECONDS"},
        {"clock +-5", "clock: \"+-5\" is not +SECONDS"},
        {"clock +1e11", "clock: \"+1e11\" is not +SECONDS"},
        {"clock -5", "is neither a date-time"},
        {"until print", "until needs 3 to 5 arguments, got 1"},
        {"until print Score", "until needs 3 to 5 arguments, got 2"},
        {"until print Score 100 50 7", "until print needs 3 or 4 arguments, got 5"},
        {"until material Car 1",
         "until material needs 4 or 5 arguments, got 3 (usage: until material NAME PROP VALUE [MAX])"},
        {"until print Score 100 -1", "until: MAX \"-1\" is not a whole number from 0 to 100000000"},
        {"until print Score 100 many", "until: MAX \"many\" is not"},
        {"until texts a b", "until: \"texts\" can't be checked"},
        {"until frames 1 2", "until: \"frames\" can't be checked"},
        {"expect print Score", "expect needs 3 to 4 arguments, got 2"},
        {"expect print Score 1 2", "expect print needs 3 arguments, got 4 (usage: expect print NAME VALUE)"},
        {"expect state Game_Scene 1 2",
         "expect state needs 3 arguments, got 4 (usage: expect state FIELD VALUE)"},
        {"expect prefs a b", "expect: \"prefs\" can't be checked (use print, active, pose"},
        {"expect nothing a b", "expect: unknown command \"nothing\""},
    };
    for (const auto& c : cases) {
        auto error = Commands::validate(words(c.line));
        // Fatal, because the lines below dereference the error.
        ASSERT_TRUE(error.has_value()) << c.line;
        EXPECT_NE(error->find(c.message), std::string::npos) << c.line << " gave: " << *error;
        // A line break inside the message would turn one error into two lines of output.
        EXPECT_EQ(error->find('\n'), std::string::npos) << c.line;
    }
}

TEST(Commands, LongGarbageIsCutShortInMessages) {
    // The word is passed straight in, without the splitter. A message that quoted it whole would
    // be over 100000 bytes long; the limit of 200 leaves room for the wording and a shortened
    // word.
    auto error = Commands::validate({std::string(100000, 'z')});
    ASSERT_TRUE(error.has_value());
    EXPECT_LT(error->size(), 200u);
}

TEST(Commands, ParseKeepsNameArgsAndLine) {
    // The words reach parse already unquoted, so "Main Amount" is one argument with a space in it.
    // The 12 is the caller's line number and must come back unchanged.
    auto parsed = Commands::parse(words("setpref \"Main Amount\" int 500"), 12);
    // parse returns a variant: a Command for a valid line, otherwise the error as a string. get_if
    // gives null for the wrong alternative, which the assertion catches before the fields are
    // read.
    auto* command = std::get_if<Command>(&parsed);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->name, "setpref");
    EXPECT_EQ(command->args, (std::vector<std::string>{"Main Amount", "int", "500"}));
    EXPECT_EQ(command->line, 12);

    auto bad = Commands::parse(words("frames x"), 3);
    ASSERT_TRUE(std::holds_alternative<std::string>(bad));
}

// The inner command's own argument count decides where the value stands. In "until material Car
// _Color 10" material takes a name and a property, so 10 is the expected value and MAX falls back
// to untilDefaultMax. In "until print Score 100 50" print takes one name, so 100 is the value and
// 50 the MAX. An expect has no MAX and gives 0, the same number as an until with an explicit 0.
TEST(Commands, CheckSplitsValueAndMax) {
    struct Case {
        const char* line;
        const char* command;
        std::vector<std::string> args;
        const char* expected;
        int64_t max;
    } cases[] = {
        {"until print Score 100", "print", {"Score"}, "100", Commands::untilDefaultMax},
        {"until print Score 100 50", "print", {"Score"}, "100", 50},
        {"until material Car _Color FF0000FF 0", "material", {"Car", "_Color"}, "FF0000FF", 0},
        {"until material Car _Color 10", "material", {"Car", "_Color"}, "10", Commands::untilDefaultMax},
        {"until state scene Shop_Scene", "state", {"scene"}, "Shop_Scene", Commands::untilDefaultMax},
        {"expect pref \"Main Amount\" 500", "pref", {"Main Amount"}, "500", 0},
        {"expect pose Player ~0,0.5,12", "pose", {"Player"}, "~0,0.5,12", 0},
    };
    for (const auto& c : cases) {
        auto w = words(c.line);
        auto parsed = Commands::parse(w, 1);
        // Stops on a sample that parse refused, where std::get below would throw.
        ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << c.line;
        auto check = Commands::check(std::get<Command>(parsed));
        ASSERT_TRUE(check.has_value()) << c.line;
        EXPECT_EQ(check->command, c.command) << c.line;
        EXPECT_EQ(check->args, c.args) << c.line;
        EXPECT_EQ(check->expected, c.expected) << c.line;
        EXPECT_EQ(check->maxFrames, c.max) << c.line;
    }
    // A command of another kind carries no check, which is an empty result and not an error.
    EXPECT_EQ(Commands::check(Command{"frames", {"1"}, 1}), std::nullopt);
    // Built by hand, so it has not been through validate: check itself must notice that the value
    // is absent and not index past the single argument.
    EXPECT_EQ(Commands::check(Command{"until", {"print"}, 1}), std::nullopt);
}

// Each parser must use up the whole text, so a blank, a leading plus or a letter after the digits
// gives nullopt and not the number read so far.
TEST(Commands, NumberParsingIsWholeTextAndInRange) {
    constexpr auto i32max = std::numeric_limits<int32_t>::max();
    constexpr auto i32min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(Commands::parseInt("2147483647"), i32max);
    EXPECT_EQ(Commands::parseInt("-2147483648"), i32min);
    EXPECT_EQ(Commands::parseInt("007"), 7);
    for (const char* bad :
         {"2147483648", "-2147483649", "", "-", "+1", " 1", "1 ", "1.0", "1e2", "0x1", "\xd9\xa1"})
        EXPECT_EQ(Commands::parseInt(bad), std::nullopt) << bad;

    EXPECT_EQ(Commands::parseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    // One more than the largest int64, 9223372036854775807: overflow gives nullopt and neither
    // wraps nor clamps.
    EXPECT_EQ(Commands::parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Commands::parseUint64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    // The minus sign is enough for a refusal, though the value would be zero.
    EXPECT_EQ(Commands::parseUint64("-0"), std::nullopt);

    EXPECT_EQ(Commands::parseFloat("0.4"), 0.4f);
    EXPECT_EQ(Commands::parseFloat(".5"), 0.5f);
    EXPECT_EQ(Commands::parseFloat("-1E3"), -1000.0f);
    // This text reads as the largest finite float and is still in range. Below, 1e39 overflows,
    // and 1e-50, too small for any float but zero, is refused as well and not turned into 0.
    EXPECT_EQ(Commands::parseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    for (const char* bad :
         {"1e39", "1e-50", "inf", "-inf", "nan", "infinity", "", ".", "1e", "0,5", "1f", "+1", "0x1p3"})
        EXPECT_EQ(Commands::parseFloat(bad), std::nullopt) << bad;

    EXPECT_EQ(Commands::parseDouble("0.1"), 0.1);
    EXPECT_EQ(Commands::parseDouble("1e308"), 1e308);
    for (const char* bad : {"1e309", "nan", "1..2", "1.2.3", "--1"})
        EXPECT_EQ(Commands::parseDouble(bad), std::nullopt) << bad;
}

TEST(Commands, HelpListsEveryOptionAndCommand) {
    const std::string help = Commands::helpText();
    // These option texts are written out by hand, so a new option is covered once it is added
    // here; the commands below come from the table.
    for (const char* option : {"--store PATH", "--scene NAME", "--seed N", "--fps N", "--script FILE|-",
                               "--quiet", "--signin ok|STATUS", "--platform NAME", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The two spaces before and the one after tie the match to a whole usage with something behind
    // it, so a usage that is merely the start of a longer word doesn't count.
    for (const auto& row : Commands::table())
        EXPECT_NE(help.find("  " + std::string(row.usage) + " "), std::string::npos) << row.name;
    EXPECT_EQ(help.back(), '\n');
}
