/*
 * Feeds script text to ScenarioParser::parse and checks the steps or the error that come back.
 * Good text gives a list of steps, each with its kind, text, numbers, check, line and source; bad
 * text gives no list and an error that opens with the line at fault. Single lines are covered by
 * two long tables, one of accepted and one of refused lines, whose neighbouring rows mark the
 * limits of each number. Longer texts then cover what spans lines: nested blocks, parts with their
 * set-ups, line counting and the size limit.
 */
#include "scenario/scenario_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Kind = ScenarioStep::Kind;
using CheckKind = ScenarioCheck::Kind;

// One accepted line and all the step should hold after parsing. The rows fill it by position, so
// the order of the fields matters; an empty check means the step has to carry a default
// ScenarioCheck.
struct GoodLine {
    std::string line;
    Kind kind;
    std::string text;
    std::vector<double> numbers;
    ScenarioCheck check;
};

// Parses text that should hold exactly one step. It returns nothing both when the parser refuses
// the text and when the number of steps differs from one; in the second case the error may say
// nothing, so the caller prints the line as well.
std::optional<ScenarioStep> only(const std::string& text, std::string& error) {
    const std::optional<std::vector<ScenarioStep>> steps = ScenarioParser::parse(text, error);
    if (!steps || steps->size() != 1) return std::nullopt;
    return steps->front();
}

TEST(ScenarioParserTest, ReadsEveryStep) {
    // Rows that look alike differ on purpose. A drag or pinch without a time gets kDragSeconds
    // appended, so its numbers have the same length either way. After until and expect, a quoted
    // word means a text and a bare path means a visible node. In "tap #7 #" the first # belongs to
    // the path and the lone one opens a comment, while a # inside quotes stays part of the text.
    // The statistics step turns on and off into 1 and 0.
    const std::vector<GoodLine> lines = {
        {"wait 2.5", Kind::Wait, "", {2.5}, {}},
        {"wait 0", Kind::Wait, "", {0}, {}},
        {"  tap \"Start\"   # the title's button", Kind::TapText, "Start", {}, {}},
        {"tap IntroScene/#3/ok", Kind::TapPath, "IntroScene/#3/ok", {}, {}},
        {"tap 375 -0.5", Kind::TapPoint, "", {375, -0.5}, {}},
        {"tap tile 4 7", Kind::TapTile, "", {4, 7}, {}},
        {"tap tile 70 50", Kind::TapTile, "", {70, 50}, {}},
        {"drag 1 2 3 4", Kind::Drag, "", {1, 2, 3, 4, ScenarioParser::kDragSeconds}, {}},
        {"drag 1 2 3 4 1.5", Kind::Drag, "", {1, 2, 3, 4, 1.5}, {}},
        {"pinch 300 500 100 250", Kind::Pinch, "", {300, 500, 100, 250, ScenarioParser::kDragSeconds}, {}},
        {"pinch 300 500 100 250 0.5", Kind::Pinch, "", {300, 500, 100, 250, 0.5}, {}},
        {"type \"say \\\"hi\\\" \\\\ # not a comment\"", Kind::Type, "say \"hi\" \\ # not a comment", {}, {}},
        {"type \"\"", Kind::Type, "", {}, {}},
        {"expect text \"two\\nlines\"", Kind::Expect, "", {}, {CheckKind::Text, "two\nlines", ""}},
        {"back", Kind::Back, "", {}, {}},
        {"erase", Kind::Erase, "", {}, {}},
        {"open equipment 42", Kind::OpenEquipment, "", {42}, {}},
        {"dump\t# tree", Kind::Dump, "", {}, {}},
        {"tap #7 #", Kind::TapPath, "#7", {}, {}},
        {"until \"common_354\" 10", Kind::Until, "", {10}, {CheckKind::Text, "common_354", ""}},
        {"until popup/ok 0.5", Kind::Until, "", {0.5}, {CheckKind::Visible, "popup/ok", ""}},
        {"until text \"A\" 1", Kind::Until, "", {1}, {CheckKind::Text, "A", ""}},
        {"until hidden #7 2", Kind::Until, "", {2}, {CheckKind::Hidden, "#7", ""}},
        {"until state table_pass complete 30",
         Kind::Until,
         "",
         {30},
         {CheckKind::State, "table_pass", "complete"}},
        {"expect text \"Hi\"", Kind::Expect, "", {}, {CheckKind::Text, "Hi", ""}},
        {"expect \"Hi\"", Kind::Expect, "", {}, {CheckKind::Text, "Hi", ""}},
        {"expect visible a/b", Kind::Expect, "", {}, {CheckKind::Visible, "a/b", ""}},
        {"expect hidden a", Kind::Expect, "", {}, {CheckKind::Hidden, "a", ""}},
        {"expect state table_version 9302",
         Kind::Expect,
         "",
         {},
         {CheckKind::State, "table_version", "9302"}},
        {"show event-dungeon halloween", Kind::ShowContentJoin, "halloween", {}, {}},
        {"show event-dungeon mirror-map", Kind::ShowContentJoin, "mirror-map", {}, {}},
        {"show content egg", Kind::ShowContentJoin, "egg", {}, {}},
        {"show content guild-raid", Kind::ShowContentJoin, "guild-raid", {}, {}},
        {"show content guild-raid 2 15", Kind::ShowContentJoin, "guild-raid", {2, 15}, {}},
        {"show content lab 30005", Kind::ShowContentJoin, "lab", {30005}, {}},
        {"show content indiana", Kind::ShowContentJoin, "indiana", {}, {}},
        {"receive post 1", Kind::ReceivePost, "", {1}, {}},
        {"summon heroes 102 103 104 105", Kind::SummonHeroes, "", {102, 103, 104, 105}, {}},
        {"place hero 102 5", Kind::PlaceHero, "", {102, 5}, {}},
        {"place pet 101", Kind::PlacePet, "", {101}, {}},
        {"evolve heroes 102 103", Kind::EvolveHeroes, "", {102, 103}, {}},
        {"take town-quest 101 3 1", Kind::TakeTownQuest, "", {101, 3, 1}, {}},
        {"walk exit 0", Kind::WalkExit, "", {0}, {}},
        {"walk exit 3", Kind::WalkExit, "", {3}, {}},
        {"report offer 2", Kind::ReportOffer, "", {2}, {}},
        {"report offer 255", Kind::ReportOffer, "", {255}, {}},
        {"show story", Kind::ShowStory, "", {}, {}},
        {"show creature-seal", Kind::ShowHeroWindow, "creature-seal", {}, {}},
        {"show chapter-pass", Kind::ShowChapterPass, "", {}, {}},
        {"show lap-time", Kind::ShowLapTime, "", {}, {}},
        {"show creature-summon", Kind::SummonCreature, "", {}, {}},
        {"show package-shop 0", Kind::ShowPackageShop, "", {0}, {}},
        {"show package-shop 6", Kind::ShowPackageShop, "", {6}, {}},
        {"show package-shop 10", Kind::ShowPackageShop, "", {10}, {}},
        {"show equip-making", Kind::ShowEquipMaking, "", {}, {}},
        {"show monthly-pick", Kind::ShowMonthlyPick, "", {}, {}},
        {"pick monthly-hero", Kind::PickMonthlyHero, "", {}, {}},
        {"show entry ancient-boss", Kind::ShowContentEntry, "ancient-boss", {}, {}},
        {"show entry pub-dungeon", Kind::ShowContentEntry, "pub-dungeon", {}, {}},
        {"show entry arena", Kind::ShowContentEntry, "arena", {}, {}},
        {"show entry zuvuvor-dungeon", Kind::ShowContentEntry, "zuvuvor-dungeon", {}, {}},
        {"show entry tribe-tower", Kind::ShowContentEntry, "tribe-tower", {}, {}},
        {"show entry new-arena", Kind::ShowContentEntry, "new-arena", {}, {}},
        {"print battle", Kind::PrintBattle, "", {}, {}},
        {"wipe team", Kind::WipeTeam, "", {}, {}},
        {"finish main-quest", Kind::FinishMainQuest, "", {}, {}},
        {"wipe enemies", Kind::WipeEnemies, "", {}, {}},
        {"print deck-list", Kind::PrintDeckList, "", {}, {}},
        {"print attendance", Kind::PrintAttendance, "", {}, {}},
        {"print pass", Kind::PrintPass, "", {}, {}},
        {"print hud", Kind::PrintHud, "", {}, {}},
        {"print meter", Kind::PrintMeter, "", {}, {}},
        {"background", Kind::Background, "", {}, {}},
        {"foreground", Kind::Foreground, "", {}, {}},
        {"statistics on", Kind::Statistics, "", {1}, {}},
        {"statistics off", Kind::Statistics, "", {0}, {}},
        {"expect state item_count.401 2", Kind::Expect, "", {}, {CheckKind::State, "item_count.401", "2"}},
        {"expect state rows.equipment \"12\"",
         Kind::Expect,
         "",
         {},
         {CheckKind::State, "rows.equipment", "12"}},
    };
    for (const GoodLine& good : lines) {
        std::string error;
        const std::optional<ScenarioStep> step = only(good.line, error);
        // Stops at the first line refused, since the checks below read through the optional.
        ASSERT_TRUE(step) << good.line << ": " << error;
        EXPECT_EQ(step->kind, good.kind) << good.line;
        EXPECT_EQ(step->text, good.text) << good.line;
        // Compares doubles exactly, so each expected number has to be the very value the parser
        // reads from the text.
        EXPECT_EQ(step->numbers, good.numbers) << good.line;
        // Checked for steps without a check too, so a value left over in one of them would show.
        EXPECT_EQ(step->check.kind, good.check.kind) << good.line;
        EXPECT_EQ(step->check.subject, good.check.subject) << good.line;
        EXPECT_EQ(step->check.value, good.check.value) << good.line;
        EXPECT_EQ(step->line, 1) << good.line;
    }
}

TEST(ScenarioParserTest, BadLinesNameTheirLineAndReason) {
    // Many rows sit one past a limit that the accepted lines reach: tile column 71 against 70,
    // hero place 6 against 5, exit 4 against 3, offer 256 against 255, shop 11 against 10. The
    // equipment number 4294967296 is two to the power of 32, one more than 32 unsigned bits can
    // hold. Others put quotes around a keyword, which makes it a text and no keyword, or add a
    // word after a complete step. "wait 1 #2" is refused because #2 counts as a word there and not
    // as a comment.
    const std::vector<std::string> lines = {
        "jump",
        "\"wait\" 1",
        "wait",
        "wait 1 2",
        "wait -1",
        "wait abc",
        "wait 1e9",
        "wait nan",
        "wait inf",
        "wait 0x10",
        "wait 1 #2",
        "tap",
        "tap 1 2 3",
        "tap tile 4",
        "tap tile 0 7",
        "tap tile 71 7",
        "tap tile 4 7.5",
        "tap tile \"4\" 7",
        "tap 1e7 2",
        "tap \"open",
        "tap \"a\"b",
        "tap a//b",
        "tap a/",
        "tap #x",
        "tap #",
        "ty\"pe \"a\"",
        "type abc",
        "type \"a\" \"b\"",
        "type \"bad \\t escape\"",
        "back now",
        "erase all",
        "dump all",
        "drag 1 2 3",
        "drag 1 2 3 4 0",
        "drag 1 2 3 4 5 6",
        "pinch 1 2 3",
        "pinch 1 2 0 4",
        "pinch 1 2 3 4 0",
        "until \"x\"",
        "until \"x\" 0",
        "until \"x\" -1",
        "until state table_pass complete",
        "until colour red 1",
        "expect",
        "expect a/b",
        "expect text Hi",
        "expect visible \"a\"",
        "expect hidden",
        "expect state nope 1",
        "expect state rows. 1",
        "expect state item_count. 1",
        "expect state table_version",
        "expect colour red",
        std::string("wait\x01 1"),
        "open",
        "open equipment",
        "open equipment 0",
        "open equipment 1.5",
        "open equipment 4294967296",
        "open hero 1",
        "open \"equipment\" 1",
        "show event-dungeon",
        "show event-dungeon tower",
        "show event-dungeon \"halloween\"",
        "show content",
        "show content carrot 1",
        "show content guild-raid 1 12 3",
        "show content lab 0",
        "show content lab x",
        "receive post",
        "wipe",
        "wipe heroes",
        "print battle now",
        "print meter now",
        "background now",
        "foreground 1",
        "statistics",
        "statistics yes",
        "statistics \"on\"",
        "statistics on off",
        "receive post 0",
        "receive post 1.5",
        "summon heroes",
        "summon 102",
        "summon heroes 0",
        "summon heroes 102 x",
        "place hero 102",
        "place hero 102 0",
        "place hero 102 6",
        "place hero 0 1",
        "place pet",
        "place pet 0",
        "place pet 101 1",
        "evolve heroes",
        "evolve hero 102",
        "evolve heroes 0",
        "place team 102 1",
        "receive mail 1",
        "report offer",
        "finish",
        "finish main-quest 2",
        "finish quest",
        "finish \"main-quest\"",
        "report offer 0",
        "report offer 256",
        "report offer 2.5",
        "report \"offer\" 2",
        "report deal 2",
        "receive \"post\" 1",
        "walk exit",
        "walk exit 4",
        "walk exit -1",
        "walk exit 0.5",
        "walk \"exit\" 0",
        "walk out 0",
        "walk exit 0 1",
        "take town-quest 101 3",
        "take town-quest 101 3 0",
        "take town-quest 101 3 1.5",
        "take quest 101 3 1",
        "take \"town-quest\" 101 3 1",
        "show content tower",
        "show entry tower",
        "show entry",
        "show content egg now",
        "show content \"egg\"",
        "print",
        "print deck-list now",
        "print \"deck-list\"",
        "print hero-window",
        "print hud now",
        "print \"hud\"",
        "show package-shop",
        "show package-shop 11",
        "show package-shop -1",
        "show package-shop 6.5",
        "show package-shop daily",
        "show package-shop \"6\"",
        "show package-shop 6 7",
    };
    for (const std::string& line : lines) {
        std::string error;
        EXPECT_FALSE(ScenarioParser::parse("# first\n\n" + line + "\nwait 1\n", error)) << line;
        // Searching backwards from position 0 can match at the start only, so this asks whether
        // the error begins with the prefix.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << line << " -> " << error;
        EXPECT_GT(error.size(), 8u) << line;
    }
}

TEST(ScenarioParserTest, AnIfKnowsWhereItsBlockEndsAndEveryBlockIsClosed) {
    std::string error;
    const std::optional<std::vector<ScenarioStep>> steps =
        ScenarioParser::parse("if \"A\" 1\nif state scene GameScene 2\nback\nend\nend\nback", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 6u);
    EXPECT_EQ((*steps)[0].kind, ScenarioStep::Kind::If);
    // blockEnd is the index of the matching end in the list of steps, not a line number: the outer
    // if closes at 4 and the inner one at 3.
    EXPECT_EQ((*steps)[0].blockEnd, 4u);
    EXPECT_EQ((*steps)[1].blockEnd, 3u);
    EXPECT_EQ((*steps)[1].check.kind, ScenarioCheck::Kind::State);
    EXPECT_DOUBLE_EQ((*steps)[1].numbers[0], 2.0);
    // The last pair spells out its types because nullptr would otherwise give a pair of another
    // type, and a braced list needs one type throughout. A null reason means that only the refusal
    // is checked, not its wording.
    for (const auto& [text, reason] : {std::pair{"if \"A\" 1\nback", "line 1: an if without its end"},
                                       std::pair{"back\nend", "line 2: an end without its if or setup"},
                                       std::pair{"if \"A\"", "line 1: if needs what to wait for and a limit in seconds"},
                                       std::pair<const char*, const char*>{"end 1", nullptr}}) {
        // The string is shared by the rows, so it is emptied to keep one row's error from passing
        // for the next one's.
        error.clear();
        EXPECT_FALSE(ScenarioParser::parse(text, error)) << text;
        if (reason) { EXPECT_EQ(error, reason) << text; }
    }
}

TEST(ScenarioParserTest, APartIsNamedAndItsSetUpBlockKnowsItsEnd) {
    std::string error;
    const std::optional<std::vector<ScenarioStep>> steps =
        ScenarioParser::parse("back\npart town-1\nsetup\nif \"A\" 1\nback\nend\nend\nback\npart field_2\nback", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 10u);
    EXPECT_EQ((*steps)[1].kind, Kind::Part);
    // The name goes into the step's text, without quotes in the script; letters, digits, - and _
    // are what it may hold.
    EXPECT_EQ((*steps)[1].text, "town-1");
    EXPECT_EQ((*steps)[2].kind, Kind::Setup);
    EXPECT_EQ((*steps)[2].blockEnd, 6u);
    EXPECT_EQ((*steps)[3].blockEnd, 5u);
    EXPECT_EQ((*steps)[8].kind, Kind::Part);
    EXPECT_EQ((*steps)[8].text, "field_2");
}

TEST(ScenarioParserTest, PartsAndSetUpsOutOfPlaceNameTheirLine) {
    for (const auto& [text, reason] : {
             std::pair{"back\nsetup\nend", "line 2: a setup outside a part: it comes right after a part line"},
             std::pair{"part a\nback\nsetup\nend", "line 3: a setup comes right after its part line"},
             std::pair{"part a\nsetup\nend\nsetup\nend", "line 4: a setup comes right after its part line"},
             std::pair{"part a\nsetup\nback", "line 2: a setup without its end"},
             std::pair{"part a\nsetup\nif \"A\" 1\nend", "line 2: a setup without its end"},
             std::pair{"if \"A\" 1\npart a\nend", "line 2: a part inside the block of line 1"},
             std::pair{"part a\nsetup\npart b\nend", "line 3: a part inside the block of line 2"},
             std::pair{"part a\nback\npart a", "line 3: part a is named on line 1 already"},
             std::pair{"part", "line 1: part takes one name of letters, digits, - and _"},
             std::pair{"part a b", "line 1: part takes one name of letters, digits, - and _"},
             std::pair{"part \"a\"", "line 1: part takes one name of letters, digits, - and _"},
             std::pair{"part a.b", "line 1: part takes one name of letters, digits, - and _"},
             std::pair{"part a\nsetup now", "line 2: setup takes nothing after it"},
         }) {
        std::string error;
        EXPECT_FALSE(ScenarioParser::parse(text, error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

TEST(ScenarioParserTest, CountsLinesPastCommentsBlanksAndCarriageReturns) {
    std::string error;
    const std::optional<std::vector<ScenarioStep>> steps = ScenarioParser::parse(
        "# boot\r\n\r\n   \n\twait 1   \r\n  #more\nexpect text \"A # B\" # shown\ndump", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].line, 4);
    // The source loses the tab, the trailing spaces and the carriage return around the step.
    EXPECT_EQ((*steps)[0].source, "wait 1");
    EXPECT_EQ((*steps)[1].line, 6);
    EXPECT_EQ((*steps)[1].check.subject, "A # B");
    // A comment after the step stays in the source, though it has no part in the check's subject.
    EXPECT_EQ((*steps)[1].source, "expect text \"A # B\" # shown");
    EXPECT_EQ((*steps)[2].line, 7);

    // An empty script is a valid one with no steps. Here value() throws if the parser refuses the
    // text, so a refusal fails the test as well.
    EXPECT_TRUE(ScenarioParser::parse("", error).value().empty());
    EXPECT_TRUE(ScenarioParser::parse("# nothing to do\n", error).value().empty());
}

TEST(ScenarioParserTest, RefusesAnOverlongFile) {
    std::string error;
    // Nothing but line feeds, so no line can be at fault and only the length can be refused. The
    // limit itself is still allowed, as the last check shows.
    EXPECT_FALSE(ScenarioParser::parse(std::string(ScenarioParser::kMaxBytes + 1, '\n'), error));
    EXPECT_NE(error, "");
    EXPECT_TRUE(ScenarioParser::parse(std::string(ScenarioParser::kMaxBytes, '\n'), error));
}

TEST(ScenarioParserTest, HelpListsEveryStepAndStateKey) {
    const std::string help = ScenarioParser::help();
    // Only looks for each phrase somewhere in the help, so the order and the layout of the help
    // may change freely.
    for (const char* word :
         {"wait SECONDS", "tap \"TEXT\"", "tap NAME/PATH", "tap X Y", "tap tile X Y", "drag X1 Y1 X2 Y2", "pinch X Y FROM TO", "type \"TEXT\"",
          "erase", "back", "until \"TEXT\" LIMIT", "expect text", "expect visible", "expect hidden",
          "expect state KEY VALUE", "dump", "part NAME", "setup ... end", "open equipment UNIQUE_ID", "take town-quest T N Q", "walk exit DIRECTION", "show event-dungeon NAME", "table_version", "tables_loaded", "rows.TABLE", "item_count.INDEX"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

}  // namespace
