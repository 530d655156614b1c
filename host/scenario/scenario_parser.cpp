/*
 * Turns the text of a scenario into a list of steps, or into one error that names the line at
 * fault. The text is cut into lines, splitWords cuts a line into words that remember their quotes,
 * and a LineParser made for that line fills one ScenarioStep. Rules that span lines, such as part
 * names, the place of a setup and matching block ends, are kept by ScenarioParser::parse
 * afterwards. The first failure ends the parse, and its reason travels back through a string
 * shared by reference. The help text describes the same language and is kept in step by hand.
 */
#include "scenario_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "content_run_step.h"
#include "content_join_step.h"
#include "dev_tool_step.h"
#include "dungeon_entry_step.h"
#include "package_shop_step.h"
#include "quoted_text.h"
#include "state_keys.h"
#include "toolkit/zub_utils.h"

namespace {

using StepKind = ScenarioStep::Kind;
using CheckKind = ScenarioCheck::Kind;

// Points are in design points; anything this far out is a typing slip.
constexpr double kMaxCoordinate = 1e6;
// The world map's columns and rows run up to 70 and 50; the dungeon map's lie inside them.
constexpr double kMaxWorldTile = 70;

// The screens "show" opens by a single word; the hero window's words name its tab.
struct ShowTarget {
    // Compared whole and with its case, so "Tower" does not match "tower".
    std::string_view word;
    StepKind kind;
};
// The table serves both the lookup in LineParser::parse and the refusal text, so a new row shows
// up in both. Several words share ShowHeroWindow; for those the word itself is stored in the
// step's text, since the kind alone does not tell the tabs apart.
constexpr ShowTarget kShowTargets[] = {
    {"hero-window", StepKind::ShowHeroWindow},       {"hero-equipment", StepKind::ShowHeroWindow},
    {"hero-skill", StepKind::ShowHeroWindow},        {"hero-reinforce", StepKind::ShowHeroWindow},
    {"creature-seal", StepKind::ShowHeroWindow},     {"dungeon-entry", StepKind::ShowDungeonEntry},
    {"battle-field", StepKind::ShowBattleField},     {"arena-team", StepKind::ShowArenaTeam},
    {"damage-meter", StepKind::ShowDamageMeter},     {"tower", StepKind::ShowTower},
    {"story", StepKind::ShowStory},                  {"custom-package", StepKind::ShowCustomPackage},
    {"equip-making", StepKind::ShowEquipMaking},     {"monthly-pick", StepKind::ShowMonthlyPick},
    {"chapter-pass", StepKind::ShowChapterPass},     {"lap-time", StepKind::ShowLapTime},
    {"test-field", StepKind::ShowTestField},         {"creature-summon", StepKind::SummonCreature},
};

std::string showTargetsText() {
    std::string text = "show takes ";
    const std::size_t last = std::size(kShowTargets) - 1;
    // The separator is chosen by position: none before the first word, " or " before the last and
    // a comma elsewhere, which gives "show takes hero-window, hero-equipment, ... or
    // creature-summon".
    for (std::size_t i = 0; i <= last; ++i)
        text += std::string(i == 0 ? "" : i == last ? " or " : ", ") + std::string(kShowTargets[i].word);
    return text;
}

// The quotes themselves are dropped from the text, so the flag is what keeps the two forms apart:
// tap "back" looks for a label, while tap back means a node path.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; false with the reason in error.
bool splitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // A comment; "#7" is a tag in a path.
        if (c == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t' ||
                         line.find_first_not_of(" \t") == i)) {
            // Words read before the comment stay: "wait 2 # settle" gives two words. A line that
            // holds only a comment gives none, and the caller skips it. A # that comes first on
            // the line starts a comment whatever follows it, while the one in "tap #7" belongs to
            // the word.
            return true;
        }
        Word word;
        if (c == '"') {
            word.quoted = true;
            // The loop has no condition of its own: it ends at the closing quote or with an error.
            // The length test has to come first in the body, since the later lines read line[i].
            for (++i;; ++i) {
                if (i >= line.size()) {
                    error = "a text is not closed with \"";
                    return false;
                }
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    // A backslash at the very end of the line has no next character. The zero put
                    // in its place is none of the three allowed ones, so the line is refused
                    // without reading past its end.
                    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
                    if (next != '"' && next != '\\' && next != 'n') {
                        error = "only \\\", \\\\ and \\n may follow \\ in a text";
                        return false;
                    }
                    // Steps onto the escaped character, and the loop's own step then passes it.
                    // Without this an escaped quote would be seen again on the next turn and close
                    // the text.
                    ++i;
                    word.text += next == 'n' ? '\n' : next;
                    continue;
                }
                word.text += line[i];
            }
            // Passes the closing quote. What follows must be a blank or the end of the line, so
            // "a"b is refused instead of being read as two words. An empty pair of quotes is a
            // valid text of no characters.
            ++i;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "a text must be followed by a space";
                return false;
            }
        } else {
            for (; i < line.size() && line[i] != ' ' && line[i] != '\t'; ++i) {
                // A quote may only open a word, so a missing space, as in tap"OK", is reported
                // here and does not become part of a name.
                if (line[i] == '"') {
                    error = "a quote inside a word";
                    return false;
                }
                word.text += line[i];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

// Reads the whole word as a finite number, or gives nothing. A quoted number is refused, so "5" in
// quotes stays a text. from_chars ignores the locale, so the decimal sign is a point, and it takes
// no leading plus sign.
std::optional<double> decimalOf(const Word& word) {
    if (word.quoted) return std::nullopt;
    double value = 0.0;
    const char* end = word.text.data() + word.text.size();
    const auto [stop, failure] = std::from_chars(word.text.data(), end, value);
    // stop has to reach the end of the word, or "3s" would pass as 3. The finite test is needed as
    // well, because from_chars accepts the words inf and nan.
    if (word.text.empty() || failure != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number from low to high, such as an index the server knows.
std::optional<double> wholeOf(const Word& word, double low, double high) {
    const std::optional<double> value = decimalOf(word);
    // Both bounds are allowed values. The test is on the value and not on the spelling: "3.0"
    // passes as 3, while "2.5" differs from its floor of 2 and is refused. A double holds whole
    // numbers of 32 bits exactly, so the large limits used by the callers lose nothing.
    if (!value || *value < low || *value > high || *value != std::floor(*value)) return std::nullopt;
    return value;
}

// A node path: names or "#TAG" parts joined by "/".
bool isPath(const Word& word, std::string& error) {
    if (word.quoted) {
        error = "a node path is written without quotes";
        return false;
    }
    std::string_view rest = word.text;
    // Each turn takes one part off the front: "Menu/#3/Label" is tested as Menu, then #3, then
    // Label. Without a slash, find gives npos and substr takes all that is left, which makes this
    // the last part.
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // Catches a slash at the start, a slash at the end and two in a row, and also an empty
        // word.
        if (part.empty()) {
            error = quotedText(word.text) + " has an empty part";
            return false;
        }
        if (part.front() == '#') {
            int tag = 0;
            const char* end = part.data() + part.size();
            const auto [stop, failure] = std::from_chars(part.data() + 1, end, tag);
            // The number has to fill the rest of the part and fit an int, so "#7a" and a number
            // too large for an int are refused. A minus sign is accepted, so "#-1" counts as a
            // tag.
            if (part.size() == 1 || failure != std::errc() || stop != end) {
                error = quotedText(part) + " is not a tag: # and a whole number";
                return false;
            }
        }
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

// A part's name also names its CTest test, so it keeps to plain characters.
bool isPartName(std::string_view name) {
    // The ranges are spelled out, so the answer does not depend on the locale, and the bytes of
    // letters outside ASCII are refused. "boss_2-b" passes; an empty name does not.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Reads the words of one line into one step. An object serves a single line and needs at least one
// word, as parse looks at words[0] at once. When a method returns false the step may be half
// filled, so the caller must drop it.
class LineParser {
public:
    // The parameter has the same name as the member; inside the parentheses words means the
    // parameter, which is moved from. The error is kept as a reference, so the caller's string has
    // to outlive this object.
    LineParser(std::vector<Word> words, std::string& error) : words(std::move(words)), error(error) {}

    // Tries the step names from top to bottom. Where a name has several forms, the special ones
    // come first: "show entry NAME" must be tried before the plain show, which refuses a line of
    // three words. The step has to come in with no numbers, since many branches append to the list
    // and some later read it by position.
    bool parse(ScenarioStep& step) {
        const std::string& name = words[0].text;
        if (words[0].quoted) return fail("a step starts with its name, such as wait or tap");
        if (name == "wait") {
            step.kind = StepKind::Wait;
            // The count is tested first, so seconds never reads a missing word. The false lets
            // zero through: "wait 0" is a valid step.
            return count(2) && seconds(1, false, step);
        }
        if (name == "tap") return tap(step);
        if (name == "drag") return drag(step);
        if (name == "pinch") return pinch(step);
        if (name == "type") {
            step.kind = StepKind::Type;
            // The general reason that count has written is replaced by the one given here. An
            // empty text in quotes is accepted.
            if (!count(2) || !words[1].quoted) return fail("type needs one text in quotes");
            step.text = words[1].text;
            return true;
        }
        if (name == "erase") {
            step.kind = StepKind::Erase;
            return count(1);
        }
        if (name == "back") {
            step.kind = StepKind::Back;
            return count(1);
        }
        if (name == "dump") {
            step.kind = StepKind::Dump;
            return count(1);
        }
        if (name == "background" || name == "foreground") {
            step.kind = name == "background" ? StepKind::Background : StepKind::Foreground;
            return count(1);
        }
        if (name == "statistics") {
            if (!count(2) || words[1].quoted || (words[1].text != "on" && words[1].text != "off"))
                return fail("statistics takes on or off");
            step.kind = StepKind::Statistics;
            // Numbers are the step's only numeric store, so the switch is kept as 1 for on and 0
            // for off.
            step.numbers = {words[1].text == "on" ? 1.0 : 0.0};
            return true;
        }
        if (name == "expect") {
            step.kind = StepKind::Expect;
            // The check takes the rest of the line. With false a bare path is refused: it has to
            // be "expect visible A/B", where until accepts "until A/B 5".
            return check(1, words.size(), false, step.check);
        }
        if (name == "until") {
            step.kind = StepKind::Until;
            if (words.size() < 3) return fail("until needs what to wait for and a limit in seconds");
            // The last word is the limit and the words between are the check. In "until state KEY
            // complete 10" there are five words: check reads 1 to 3 and seconds reads word 4. The
            // limit must be above zero.
            return check(1, words.size() - 1, true, step.check) && seconds(words.size() - 1, true, step);
        }
        if (name == "if") {
            step.kind = StepKind::If;
            if (words.size() < 3) return fail("if needs what to wait for and a limit in seconds");
            // Has the same shape as until. Where the block ends is not known yet;
            // ScenarioParser::parse fills that in when it meets the matching end.
            return check(1, words.size() - 1, true, step.check) && seconds(words.size() - 1, true, step);
        }
        if (name == "end") {
            step.kind = StepKind::End;
            return count(1);
        }
        if (name == "part") {
            step.kind = StepKind::Part;
            if (!count(2) || words[1].quoted || !isPartName(words[1].text))
                return fail("part takes one name of letters, digits, - and _");
            step.text = words[1].text;
            return true;
        }
        if (name == "setup") {
            step.kind = StepKind::Setup;
            return count(1);
        }
        // Only a line of three words comes in here. "show entry" without a name falls through to
        // the plain show below and is answered with the list of screens.
        if (name == "show" && words.size() == 3 && !words[1].quoted && words[1].text == "entry") {
            if (words[2].quoted || !DungeonEntryStep::knownContentEntry(words[2].text))
                return fail("show entry takes ancient-boss, pub-dungeon, arena, new-arena, zuvuvor-dungeon, tribe-tower or guild-arena");
            step.kind = StepKind::ShowContentEntry;
            step.text = words[2].text;
            return true;
        }
        if (name == "show" && words.size() == 3 && !words[1].quoted && words[1].text == "dev-tool") {
            if (words[2].quoted || !DevToolStep::known(words[2].text))
                return fail("show dev-tool takes " + DevToolStep::names());
            step.kind = StepKind::ShowDevTool;
            step.text = words[2].text;
            return true;
        }
        // "event-dungeon" is the older name of the same join, kept for the event scenarios.
        if (name == "show" && words.size() >= 3 && !words[1].quoted &&
            (words[1].text == "content" || words[1].text == "event-dungeon")) {
            // The refusal repeats the word that was written, content or event-dungeon. Further on
            // the two are no longer told apart: both give the same kind with the content's name as
            // text.
            if (words[2].quoted || !ContentJoinStep::known(words[2].text))
                return fail("show " + words[1].text + " takes " + ContentJoinStep::names());
            const std::string& content = words[2].text;
            const int choices = ContentJoinStep::choices(content);
            // choices is an upper limit, so fewer numbers or none are accepted. With two choices a
            // line of five words passes, as 5 - 3 is 2, and one of six is refused. The subtraction
            // cannot wrap, as the branch is entered with three words or more.
            if (words.size() - 3 > static_cast<std::size_t>(choices))
                return fail(choices == 0 ? "show content " + content + " takes no row"
                                         : "show content " + content + " takes at most " + std::to_string(choices) +
                                               " numbers: " + ContentJoinStep::picks(content));
            for (std::size_t k = 3; k < words.size(); ++k) {
                // The upper bound is the largest signed 32-bit number. The picks are appended in
                // the order written.
                const std::optional<double> pick = wholeOf(words[k], 1.0, 2147483647.0);
                if (!pick) return fail(quotedText(words[k].text) + " is not a row number: a whole number from 1");
                step.numbers.push_back(*pick);
            }
            step.kind = StepKind::ShowContentJoin;
            step.text = content;
            return true;
        }
        if (name == "show" && words.size() == 3 && !words[1].quoted && words[1].text == "package-shop") {
            const std::optional<double> tab = decimalOf(words[2]);
            // The order of the tests matters: converting a double outside the range of int is
            // undefined, so the bounds must be checked before the cast that tests for a whole
            // number.
            if (!tab || *tab < 0 || *tab > PackageShopStep::kLastTab || *tab != static_cast<int>(*tab))
                return fail("show package-shop takes a tab from 0 to " + std::to_string(PackageShopStep::kLastTab));
            step.kind = StepKind::ShowPackageShop;
            step.numbers = {*tab};
            return true;
        }
        if (name == "show") {
            // Reached by each show line that matched none of the longer forms above, so an extra
            // word after a plain screen name is refused here too.
            if (!count(2) || words[1].quoted) return fail(showTargetsText());
            for (const ShowTarget& target : kShowTargets) {
                if (words[1].text != target.word) continue;
                step.kind = target.kind;
                // For the other targets the kind says everything, and the text stays empty.
                if (target.kind == StepKind::ShowHeroWindow) step.text = words[1].text;
                return true;
            }
            return fail(showTargetsText());
        }
        // This form has three words and must stand before the plain print, whose count of two
        // would refuse it.
        if (name == "print" && words.size() == 3 && !words[1].quoted && words[1].text == "texts") {
            if (words[2].quoted) return fail("print texts takes a node's NAME/PATH");
            step.kind = StepKind::PrintTexts;
            step.text = words[2].text;
            return true;
        }
        if (name == "print") {
            // The same list of words is written again in the refusal at the end of this branch. A
            // new word has to be added in both places, with its own comparison between them and
            // its line in the help.
            if (!count(2) || words[1].quoted) return fail("print takes deck-list, battle, arena, meter, town-buttons, attendance, pass, hud, rewards, pet, tribe-tower, reward-popup, park or texts NAME/PATH");
            if (words[1].text == "deck-list") {
                step.kind = StepKind::PrintDeckList;
                return true;
            }
            if (words[1].text == "battle") {
                step.kind = StepKind::PrintBattle;
                return true;
            }
            if (words[1].text == "arena") {
                step.kind = StepKind::PrintArena;
                return true;
            }
            if (words[1].text == "town-buttons") {
                step.kind = StepKind::PrintTownButtons;
                return true;
            }
            if (words[1].text == "attendance") {
                step.kind = StepKind::PrintAttendance;
                return true;
            }
            if (words[1].text == "pass") {
                step.kind = StepKind::PrintPass;
                return true;
            }
            if (words[1].text == "hud") {
                step.kind = StepKind::PrintHud;
                return true;
            }
            if (words[1].text == "meter") {
                step.kind = StepKind::PrintMeter;
                return true;
            }
            if (words[1].text == "rewards") {
                step.kind = StepKind::PrintRewards;
                return true;
            }
            if (words[1].text == "pet") {
                step.kind = StepKind::PrintPet;
                return true;
            }
            if (words[1].text == "tribe-tower") {
                step.kind = StepKind::PrintTribeTower;
                return true;
            }
            if (words[1].text == "reward-popup") {
                step.kind = StepKind::PrintRewardPopup;
                return true;
            }
            if (words[1].text == "park") {
                step.kind = StepKind::PrintPark;
                return true;
            }
            return fail("print takes deck-list, battle, arena, meter, town-buttons, attendance, pass, hud, rewards, pet, tribe-tower, reward-popup, park or texts NAME/PATH");
        }
        if (name == "pick") {
            if (!count(2) || words[1].quoted) return fail("pick takes custom-package or monthly-hero");
            if (words[1].text == "custom-package") {
                step.kind = StepKind::PickCustomPackage;
                return true;
            }
            if (words[1].text == "monthly-hero") {
                step.kind = StepKind::PickMonthlyHero;
                return true;
            }
            return fail("pick takes custom-package or monthly-hero");
        }
        if (name == "wipe") {
            if (!count(2) || words[1].quoted || (words[1].text != "team" && words[1].text != "enemies"))
                return fail("wipe takes team or enemies");
            // The word itself is not stored, as each side has its own kind.
            step.kind = words[1].text == "team" ? StepKind::WipeTeam : StepKind::WipeEnemies;
            return true;
        }
        if (name == "run") {
            // The names are known to ContentRunStep, while the refusal spells them out by hand, so
            // a change there needs this text changed too.
            if (!count(2) || words[1].quoted || !ContentRunStep::isKnown(words[1].text))
                return fail("run takes tribe-tower or creature-dungeon");
            step.kind = StepKind::ShowContentRun;
            step.text = words[1].text;
            return true;
        }
        // --- The leader's directed walk into an exit, as a drag of the pad toward it walks ---
        if (name == "walk") {
            // count writes a reason whenever it says no, even if the second count then says yes.
            // "walk entrance b" therefore succeeds with a leftover reason in the error. That does
            // no harm, because the caller goes by the returned value once the line has been
            // parsed.
            if ((count(2) || count(3)) && !words[1].quoted && words[1].text == "entrance") {
                // The hatchery field has a second door, the egg's.
                if (count(3) && (words[2].quoted || words[2].text != "b"))
                    return fail("walk entrance takes nothing, or b for the field's second door");
                step.kind = StepKind::WalkEntrance;
                // 0 stands for the first door and 1 for the second.
                step.numbers.push_back(count(3) ? 1.0 : 0.0);
                return true;
            }
            if (!count(3) || words[1].quoted || words[1].text != "exit")
                return fail("walk takes entrance (b for the second door), or exit and a direction (0 right, 1 left, 2 down, 3 up)");
            const std::optional<double> direction = decimalOf(words[2]);
            // The three tests together leave just 0, 1, 2 and 3. The missing value is tested
            // first, as the others read through the optional.
            if (!direction || *direction < 0.0 || *direction > 3.0 || *direction != std::floor(*direction))
                return fail(quotedText(words[2].text) + " is not a direction: 0, 1, 2 or 3");
            step.kind = StepKind::WalkExit;
            step.numbers.push_back(*direction);
            return true;
        }
        // --- A field move, as the leader's walk off a field edge starts it ---
        if (name == "move") {
            step.kind = StepKind::MoveField;
            // The two forms of move share one kind, and the count of numbers tells them apart:
            // "move field to 12 30" stores 12 and 30, "move field 2" stores only 2. A line with
            // one coordinate missing has four words, so it fits neither form and is refused below.
            if (words.size() == 5 && !words[1].quoted && words[1].text == "field" && !words[2].quoted &&
                words[2].text == "to") {
                for (std::size_t k = 3; k < 5; ++k) {
                    const std::optional<double> value = decimalOf(words[k]);
                    if (!value || *value < 1.0 || *value > 70.0 || *value != std::floor(*value))
                        return fail(quotedText(words[k].text) + " is not a world-map coordinate: 1 to 70");
                    step.numbers.push_back(*value);
                }
                return true;
            }
            if (!count(3) || words[1].quoted || words[1].text != "field")
                return fail("move takes field and a direction (0 right, 1 left, 2 down, 3 up), or field to X Y");
            const std::optional<double> direction = decimalOf(words[2]);
            if (!direction || *direction < 0.0 || *direction > 3.0 || *direction != std::floor(*direction))
                return fail(quotedText(words[2].text) + " is not a direction: 0, 1, 2 or 3");
            step.numbers.push_back(*direction);
            return true;
        }
        // --- The mailbox, which the HUD has no button for yet ---
        if (name == "receive") {
            step.kind = StepKind::ReceivePost;
            if (!count(3) || words[1].quoted || words[1].text != "post")
                return fail("receive takes post and the index of one of the player's posts");
            // The upper bound is the largest unsigned 32-bit number, as for the other indices and
            // ids with this limit.
            const std::optional<double> post = wholeOf(words[2], 1.0, 4294967295.0);
            if (!post)
                return fail(quotedText(words[2].text) + " is not a post index: a whole number from 1");
            step.numbers.push_back(*post);
            return true;
        }
        // --- The pick-up summon, whose summon screen is not built yet, and the hero window's
        // grade-up, whose button the host does not reach for every hero: both take a list of heroes ---
        if (name == "summon" || name == "evolve") {
            const bool summon = name == "summon";
            step.kind = summon ? StepKind::SummonHeroes : StepKind::EvolveHeroes;
            // At least one index is required.
            if (words.size() < 3 || words[1].quoted || words[1].text != "heroes")
                return fail(summon ? "summon takes heroes and the hero indices to draw"
                                   : "evolve takes heroes and the hero indices to raise one grade");
            // The indices keep their order and are not compared with each other: "summon heroes 5
            // 5" stores 5 twice.
            for (std::size_t k = 2; k < words.size(); ++k) {
                const std::optional<double> hero = wholeOf(words[k], 1.0, 4294967295.0);
                if (!hero) return fail(quotedText(words[k].text) + " is not a hero index: a whole number from 1");
                step.numbers.push_back(*hero);
            }
            return true;
        }
        // --- The team tab's change of one hero, whose cells the host cannot pick yet ---
        if (name == "place" && words.size() >= 2 && !words[1].quoted && words[1].text == "pet") {
            step.kind = StepKind::PlacePet;
            if (!count(3)) return fail("place pet takes the pet index");
            const std::optional<double> pet = wholeOf(words[2], 1.0, 4294967295.0);
            if (!pet) return fail(quotedText(words[2].text) + " is not a pet index: a whole number from 1");
            step.numbers.push_back(*pet);
            return true;
        }
        if (name == "place") {
            step.kind = StepKind::PlaceHero;
            if (!count(4) || words[1].quoted || words[1].text != "hero")
                return fail("place takes hero, the hero index and the team position (1 to 5)");
            const std::optional<double> hero = wholeOf(words[2], 1.0, 4294967295.0);
            if (!hero) return fail(quotedText(words[2].text) + " is not a hero index: a whole number from 1");
            const std::optional<double> position = wholeOf(words[3], 1.0, 5.0);
            if (!position) return fail(quotedText(words[3].text) + " is not a team position: 1 to 5");
            // The order is fixed, index first and position second: "place hero 12 3" stores 12 and
            // 3. Both words are tested before either is stored.
            step.numbers.push_back(*hero);
            step.numbers.push_back(*position);
            return true;
        }
        // --- The main quest's finish, which the quest's talk partner sends once it is reached ---
        if (name == "finish") {
            if (!count(2) || words[1].quoted || words[1].text != "main-quest") return fail("finish takes main-quest");
            step.kind = StepKind::FinishMainQuest;
            return true;
        }
        if (name == "report") {
            step.kind = StepKind::ReportOffer;
            if (!count(3) || words[1].quoted || words[1].text != "offer")
                return fail("report takes offer and a trigger kind from 1 to 255");
            const std::optional<double> kind = wholeOf(words[2], 1.0, 255.0);
            if (!kind)
                return fail(quotedText(words[2].text) + " is not a trigger kind: a whole number from 1 to 255");
            step.numbers.push_back(*kind);
            return true;
        }
        // --- The town's quest board, which the HUD has no screen for yet ---
        if (name == "take") {
            step.kind = StepKind::TakeTownQuest;
            if (!count(5) || words[1].quoted || words[1].text != "town-quest")
                return fail("take takes town-quest and the town, the quest giver and the quest number");
            // Stored in the order written: town, quest giver, quest number. "take town-quest 1 2
            // 3" gives 1, 2, 3.
            for (std::size_t k = 2; k < 5; ++k) {
                const std::optional<double> value = wholeOf(words[k], 1.0, 4294967295.0);
                if (!value) return fail(quotedText(words[k].text) + " is not a town quest number: a whole number from 1");
                step.numbers.push_back(*value);
            }
            return true;
        }
        // --- Screens the main scene cannot reach by taps yet ---
        if (name == "open") {
            // Set for the equipment form first and replaced just below when the second word is
            // item. The two forms also have different upper bounds: a signed 32-bit limit for the
            // item index, an unsigned one for the unique id.
            step.kind = StepKind::OpenEquipment;
            if (count(3) && !words[1].quoted && words[1].text == "item") {
                step.kind = StepKind::OpenItem;
                const std::optional<double> item = wholeOf(words[2], 1.0, 2147483647.0);
                if (!item)
                    return fail(quotedText(words[2].text) + " is not an item index: a whole number from 1");
                step.numbers.push_back(*item);
                return true;
            }
            if (!count(3) || words[1].quoted || words[1].text != "equipment")
                return fail("open takes equipment and the unique id of one of the player's pieces, or item and an item index");
            const std::optional<double> uniqueId = wholeOf(words[2], 1.0, 4294967295.0);
            if (!uniqueId)
                return fail(quotedText(words[2].text) + " is not a unique id: a whole number from 1");
            step.numbers.push_back(*uniqueId);
            return true;
        }
        // Each branch above returns, so only a name that none of them knows gets here. Names are
        // compared with their case: "Wait" is unknown.
        return fail(ZubUtils::format("unknown step %s; game_host --help lists the steps", quotedText(name)));
    }

private:
    // Always returns false, so a caller can refuse and leave in one statement. A reason written
    // earlier is replaced, which lets a specific message take the place of the general one from
    // count.
    bool fail(std::string reason) {
        error = std::move(reason);
        return false;
    }

    // The expected number includes the step's name, so the message subtracts one: count(2) on a
    // lone "wait" says "wait takes 1 value(s)". On a mismatch the error is written even when the
    // caller goes on to try another form.
    bool count(std::size_t expected) {
        if (words.size() == expected) return true;
        return fail(words[0].text + (expected == 1 ? " takes nothing after it"
                                                   : " takes " + std::to_string(expected - 1) + " value(s)"));
    }

    // Appends the word at `at` as a time in seconds, above 0 when `positive`.
    bool seconds(std::size_t at, bool positive, ScenarioStep& step) {
        const std::optional<double> value = decimalOf(words[at]);
        // The missing value is tested first, since the rest reads through the optional. Zero is
        // refused only when positive is set: "wait 0" passes and a limit of 0 does not. The
        // maximum itself is still allowed.
        if (!value || *value < 0.0 || (positive && *value == 0.0) || *value > ScenarioParser::kMaxSeconds) {
            return fail(secondsReason(words[at].text, positive));
        }
        step.numbers.push_back(*value);
        return true;
    }

    static std::string secondsReason(const std::string& text, bool positive) {
        // A stream writes a floating-point value without filling up zeros, where std::to_string
        // would give six decimals.
        std::ostringstream out;
        out << quotedText(text) << " is not a time in seconds from " << (positive ? "above 0" : "0") << " to "
            << ScenarioParser::kMaxSeconds;
        return out.str();
    }

    // Appends the two numbers at the given position and the one after it. The caller must have
    // checked that both words exist. Negative values are allowed, as the limit is on the distance
    // from zero.
    bool point(std::size_t at, ScenarioStep& step) {
        for (std::size_t i = at; i < at + 2; ++i) {
            const std::optional<double> value = decimalOf(words[i]);
            if (!value || std::abs(*value) > kMaxCoordinate) {
                return fail(quotedText(words[i].text) + " is not a coordinate in design points");
            }
            step.numbers.push_back(*value);
        }
        return true;
    }

    // The form follows from the number of words and the quotes. Four words starting with tile mean
    // a map tile, three are read as a point, and two are a text when quoted or else a path. "tap
    // Menu Label" is thus refused as a bad coordinate, not as a path.
    bool tap(ScenarioStep& step) {
        if (words.size() == 4 && !words[1].quoted && words[1].text == "tile") {
            step.kind = StepKind::TapTile;
            for (std::size_t i = 2; i < 4; ++i) {
                const std::optional<double> value = wholeOf(words[i], 1.0, kMaxWorldTile);
                if (!value) return fail(quotedText(words[i].text) + " is not a world map column or row");
                step.numbers.push_back(*value);
            }
            return true;
        }
        if (words.size() == 3) {
            step.kind = StepKind::TapPoint;
            return point(1, step);
        }
        if (words.size() != 2) return fail("tap takes a text in quotes, a node path, X Y, or tile X Y");
        step.text = words[1].text;
        if (words[1].quoted) {
            step.kind = StepKind::TapText;
            return true;
        }
        step.kind = StepKind::TapPath;
        // The step is already filled in when the path is judged; a false makes the caller drop it.
        // isPath writes its reason straight into the shared error.
        return isPath(words[1], error);
    }

    bool drag(ScenarioStep& step) {
        step.kind = StepKind::Drag;
        if (words.size() != 5 && words.size() != 6) return fail("drag takes X1 Y1 X2 Y2 and maybe seconds");
        // The first call reads words 1 and 2, the second words 3 and 4, so the numbers come out as
        // X1 Y1 X2 Y2.
        if (!point(1, step) || !point(3, step)) return false;
        if (words.size() == 5) {
            // The default is stored like a written time, so a drag has five numbers in either form
            // and whoever plays it needs no second case.
            step.numbers.push_back(ScenarioParser::kDragSeconds);
            return true;
        }
        return seconds(5, true, step);
    }

    // Two fingers either side of a point, spread from one distance apart to another.
    bool pinch(ScenarioStep& step) {
        step.kind = StepKind::Pinch;
        if (words.size() != 5 && words.size() != 6) return fail("pinch takes X Y FROM TO and maybe seconds");
        // The second pair holds two distances, not a point. It is read the same way and so shares
        // the limit on size; the sign needs the separate test that follows.
        if (!point(1, step) || !point(3, step)) return false;
        // Places 2 and 3 are FROM and TO, after X and Y. This relies on the list having been empty
        // when the line was begun.
        if (step.numbers[2] <= 0.0 || step.numbers[3] <= 0.0) return fail("pinch needs two distances above 0");
        if (words.size() == 5) {
            step.numbers.push_back(ScenarioParser::kDragSeconds);
            return true;
        }
        return seconds(5, true, step);
    }

    // Reads the check in words [from, to). An until may name a bare node path: the node showing.
    bool check(std::size_t from, std::size_t to, bool bareNode, ScenarioCheck& out) {
        // Callers never pass a range that runs backwards: a lone "expect" gives 1 to 1 and so 0
        // words, while until and if have made sure of three words before they call.
        const std::size_t n = to - from;
        if (n == 0) return fail(words[0].text + " needs what to check");
        const Word& first = words[from];
        // A text in quotes needs no keyword: expect "OK" means the same as expect text "OK".
        if (n == 1 && first.quoted) {
            out = {CheckKind::Text, first.text, {}};
            return true;
        }
        // From here on the first word is known to be unquoted, so the comparisons with the
        // keywords cannot match a text that happens to read "visible" or "state".
        if (first.quoted) return fail("a text to check stands alone or after \"text\"");
        if (first.text == "text") {
            if (n != 2 || !words[from + 1].quoted) return fail("text needs one text in quotes");
            out = {CheckKind::Text, words[from + 1].text, {}};
            return true;
        }
        if (first.text == "visible" || first.text == "hidden") {
            if (n != 2) return fail(first.text + " needs one node path");
            out = {
                first.text == "visible" ? CheckKind::Visible : CheckKind::Hidden, words[from + 1].text, {}};
            // Refuses a quoted path as well, with a reason of its own.
            return isPath(words[from + 1], error);
        }
        if (first.text == "state") {
            if (n != 3) return fail("state needs a key and a value");
            // A misspelt key is refused while the file is read, not when the check is run. The
            // value is not judged here.
            if (!StateKeys::known(words[from + 1].text)) {
                return fail(ZubUtils::format("unknown state key %s; game_host --help lists them",
                                             quotedText(words[from + 1].text)));
            }
            // The value may be quoted or not, and both give the same string. Quotes are the way to
            // write one that contains a space.
            out = {CheckKind::State, words[from + 1].text, words[from + 2].text};
            return true;
        }
        // Comes last, so the keywords win over a bare path. A node named text, visible, hidden or
        // state has to be written after visible, as in "until visible state 5".
        if (n == 1 && bareNode) {
            out = {CheckKind::Visible, first.text, {}};
            return isPath(first, error);
        }
        return fail(quotedText(first.text) + " is not text, visible, hidden or state");
    }

    std::vector<Word> words;
    // Belongs to the caller and may hold a leftover reason after a success, so only the returned
    // value tells whether a line was accepted.
    std::string& error;
};

std::string_view trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, because the first has found a character that is not a blank.
    // For "  wait 2  " the first is at 2 and the last at 7, so 7 - 2 + 1 = 6 characters are kept.
    // The result is a view into the line, not a copy.
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// Gives the steps in file order, or nothing and a reason; a list read halfway is never returned. A
// text that is empty or holds only blank lines and comments gives an empty list, which is a
// success. On success the error is left as it was.
std::optional<std::vector<ScenarioStep>> ScenarioParser::parse(std::string_view text, std::string& error) {
    // Tested before any work is done, and the one failure reported without a line number.
    if (text.size() > kMaxBytes) {
        error = "the scenario is longer than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    std::vector<ScenarioStep> steps;
    // The ifs and setups whose end is still to come, innermost last.
    std::vector<std::size_t> openBlocks;
    // The index of the part under way, none before the first.
    std::optional<std::size_t> part;
    // Raised at the top of each turn, so the first line is 1. Blank lines and comments are counted
    // too, which keeps the numbers equal to those an editor shows.
    int lineNumber = 0;
    // Captures the line number by reference, so the message names the line being read when it is
    // called, not the one at which it was made.
    const auto refuse = [&error, &lineNumber](const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        return std::nullopt;
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line break is dropped with the line. A last line without one is taken whole, and a
        // break at the very end of the text does not produce an extra empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Has to happen before the scan below, which would refuse the carriage return of a Windows
        // line ending as a control character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::string reason;
        for (const char c : line) {
            // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
            // there, fall below 0x20 and be refused. Comments are scanned as well, since they have
            // not been removed yet.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') reason = "a control character";
        }
        std::vector<Word> words;
        // Skips a line only when the split succeeded and found nothing. A failed split leaves its
        // reason set and goes on to the refusal below.
        if (reason.empty() && splitWords(line, words, reason) && words.empty()) continue;
        ScenarioStep step;
        // The reason is looked at before the parser is made, so a line that failed the scan or the
        // split is never parsed. That also keeps an empty word list away from LineParser, which
        // reads the first word unasked.
        if (!reason.empty() || !LineParser(std::move(words), reason).parse(step)) return refuse(reason);
        step.line = lineNumber;
        // Copied, because the line is only a view into the caller's text. Blanks around the line
        // are cut, but a comment after the step stays in.
        step.source = std::string(trimmed(line));
        if (step.kind == StepKind::Part) {
            // A part played alone starts at its line, so no block may be open across it.
            if (!openBlocks.empty())
                return refuse("a part inside the block of line " + std::to_string(steps[openBlocks.back()].line));
            // Names have to be unique, as a part is picked by its name. The message points to the
            // line of the earlier one.
            for (const ScenarioStep& before : steps) {
                if (before.kind == StepKind::Part && before.text == step.text)
                    return refuse("part " + step.text + " is named on line " + std::to_string(before.line) + " already");
            }
            // The step has not been added yet, so the present size is the index it is about to
            // get.
            part = steps.size();
        }
        if (step.kind == StepKind::Setup) {
            if (!part) return refuse("a setup outside a part: it comes right after a part line");
            // Counts steps, not lines: with the part at index 4 the setup must become index 5.
            // Blank lines and comments between the two do not matter. As a part is refused inside
            // a block, a setup can never stand inside an if.
            if (*part + 1 != steps.size()) return refuse("a setup comes right after its part line");
        }
        if (step.kind == StepKind::If || step.kind == StepKind::Setup) openBlocks.push_back(steps.size());
        if (step.kind == StepKind::End) {
            if (openBlocks.empty()) return refuse("an end without its if or setup");
            // An end closes the innermost open block. With ifs at 2 and 3, an end at 5 sets
            // blockEnd of step 3 to 5, and the next one at 6 sets that of step 2 to 6. Blocks are
            // remembered by index, since adding steps can move the vector's elements and would
            // leave pointers dangling.
            steps[openBlocks.back()].blockEnd = steps.size();
            openBlocks.pop_back();
        }
        // Must stay last in the loop, as the step is moved from and the tests above still read its
        // kind and text.
        steps.push_back(std::move(step));
    }
    if (!openBlocks.empty()) {
        // With several blocks open, the innermost is the one reported.
        const ScenarioStep& open = steps[openBlocks.back()];
        // Built by hand and not through refuse, which would name the last line read instead of the
        // line where the block was opened.
        error = "line " + std::to_string(open.line) + ": " + (open.kind == StepKind::If ? "an if" : "a setup") +
                " without its end";
        return std::nullopt;
    }
    return steps;
}

// Put together on each call, because the default drag time, the content names and the state keys
// come from the code that uses them and so follow its changes. The rest is fixed text: a new step
// or a changed form has to be entered here as well.
std::string ScenarioParser::help() {
    std::ostringstream out;
    out << "scenario steps, one a line; a '#' first on a line or followed by a space starts a comment;\n"
           "texts are in double quotes, with \\\", \\\\ and \\n (a line break) inside:\n"
           "  wait SECONDS                 step the clock\n"
           "  tap \"TEXT\"                   tap the shown label with that text\n"
           "  tap NAME/PATH                tap a node: names or #TAG, each found below the one before\n"
           "  tap X Y                      tap a point, in design points from the lower left\n"
           "  tap tile X Y                 tap the world map's tile (X, Y), dragging the map until it shows well inside\n"
           "  drag X1 Y1 X2 Y2 [SECONDS]   drag from one point to another (default "
        << kDragSeconds
        << " s)\n"
           "  pinch X Y FROM TO [SECONDS]  two fingers either side of X Y, spread from FROM points apart to TO\n"
           "  type \"TEXT\"                  type into the focused edit box\n"
           "  erase                         delete backward until the focused edit box is empty\n"
           "  back                         press the back key\n"
           "  until \"TEXT\" LIMIT           step the clock until the text shows, LIMIT seconds at most\n"
           "  until NAME/PATH LIMIT        ... until the node shows\n"
           "  until CHECK LIMIT            ... until an expect's check holds: until state table_pass "
           "complete 10\n"
           "  expect text \"TEXT\"           a shown label has the text\n"
           "  expect visible NAME/PATH     the node is there and shown\n"
           "  expect hidden NAME/PATH      the node is not shown (or not there)\n"
           "  expect state KEY VALUE       a state value, as text\n"
           "  dump                         write the running scene's tree to the next dump_NNN.txt of the writable folder\n"
           "  background                   send the game to the background, as the phone does when the player\n"
           "                               switches away: the device-kept values are saved\n"
           "  foreground                   bring the game back from the background\n"
           "  statistics on|off            turn the frame-statistics display (the developer switch) on or off\n"
           "  show hero-window             show the HUD's hero window on the first hero of the main team\n"
           "  show hero-equipment          the same, on its equipment tab\n"
           "  show hero-skill              the same, on its skill tab\n"
           "  show hero-reinforce          the same, on its growth tab's reinforce page\n"
           "  show creature-seal           the hero window on the player's first creature, on its seal tab\n"
           "  show dungeon-entry           walk to the first world-map dungeon and open its entry popup\n"
           "  show battle-field            walk to the world battle field beside the first town, join its battle\n"
           "  show lap-time                start a lap-time run of ten clears on the current field, as the world\n"
           "                               map's lap-time button will\n"
           "  run CONTENT                  stand in a stage of tribe-tower or creature-dungeon and build its sides\n"
           "  show content NAME [N...]     join a content as its start button will: "
        << ContentJoinStep::names()
        << "\n"
           "                               N picks the row as its entry screen does (guild-raid RAID TILE, lab BOSS\n"
           "                               STAGE, ruins EXPEDITION, gm-raid DAY STAGE, defense ROW WEEK, egg EGG, ...)\n"
           "  show event-dungeon NAME      the same\n"
           "  show tower                   enter the tower as its start button will\n"
           "  show entry NAME              open the entry popup of ancient-boss, pub-dungeon, arena, new-arena, zuvuvor-dungeon, tribe-tower or guild-arena, as its screen will\n"
           "  show dev-tool NAME           open a developer tool no control opens (builds with the developer tools): viewer, battle-score, prob-test or tutorial-skip-all\n"
           "  show story                   open the story layer on the current main quest's opening scene\n"
           "  show test-field              open the damage test field's set-up popup, as the pet-dungeon entrance's talk box will\n"
           "  show creature-summon         summon one creature as the creature summon popup's single start will, then read the creatures\n"
           "  show chapter-pass            read the chapter pass and open its mission screen, as the mission tab's ticket will\n"
           "  show custom-package          read the running events, then open the HUD's custom package list,\n"
           "                               as its event button opens it\n"
           "  show package-shop TAB        open the package shop on a tab (0 to 10; 6, 8, 9 and 10 the special events), as its shortage question opens it\n"
           "  show equip-making            open the equipment making popup with cores on the first recipe whose\n"
           "                               cores the player holds free, one it can pay for first\n"
           "  pick custom-package          give the first listed custom package its first options and fix them\n"
           "  show monthly-pick            read the monthly cards and open their open picks, as the main scene does after login\n"
           "  pick monthly-hero            choose the first hero on the shown hero card pick\n"
           "  print deck-list              print each shown bar of the saved-team list: name, battle score\n"
           "  print battle                 print both sides of the battle: record, slot, place and health\n"
           "  print arena                  print both sides of the arena match: record, slot, board cell and\n"
           "                               health, both status bars, the clock and the finish\n"
           "  print meter                  print the damage meter's five kept records: hero, damage and heal\n"
           "                               sent and received, time\n"
           "  wipe team                    fell every standing hero of the battle's team, as the enemies' blows would\n"
           "  wipe enemies                 fell every shown enemy still up, as the heroes' blows would\n"
           "  print town-buttons           print the town's quick buttons and the event buttons under the minimap\n"
           "  print attendance             print the reset countdown of the attendance calendar the HUD lists\n"
           "  print pass                   print each row of the shown pass: order, progress, both rewards' states\n"
           "  print hud                    print the field HUD: the content panel's time box, what the skill\n"
           "                               buttons and status items follow, the minimap points by colour\n"
           "  print rewards                print the rewards the last summon brought\n"
           "  print pet                    print the pet window's pet: evolution, skill levels, gold and food\n"
           "  print texts NAME/PATH        print each shown text below the node, in drawing order\n"
           "  print tribe-tower            print the shown tribe tower's floors with their states and the floor\n"
           "                               information panel of the floor last tapped\n"
           "  print reward-popup           print the HUD's reward popup: its title and text, then each reward\n"
           "  print park                   print the creature park popup's floors, sweep and entry buttons\n"
           "  move field DIRECTION         move the team to the neighbouring field (0 right, 1 left, 2 down, 3 up)\n"
           "  move field to X Y            move the team to world field (X, Y), as a quest shortcut does\n"
           "  walk exit DIRECTION          walk the leader (state 9) into that exit's marker until the field move\n"
           "                               it starts (0 right, 1 left, 2 down, 3 up)\n"
           "  walk entrance [b]            walk the leader the same way up into the entry field's door (b: its\n"
           "                               second door), whose popup the main scene then opens\n"
           "  if CHECK LIMIT ... end       run the steps up to the end only if the check holds within "
           "LIMIT seconds\n"
           "  part NAME                    start a part of the scenario, up to the next part or the end; with\n"
           "                               --part NAME the host plays the steps before the first part, then\n"
           "                               that part alone\n"
           "  setup ... end                right after a part line: the steps that build, for the part played\n"
           "                               alone, what the steps before it leave; a run of the whole file passes\n"
           "                               them over\n"
           "  open item INDEX              show the HUD's item information popup on the player's item\n"
           "  report offer KIND            report a limited-time offer trigger of that kind, as the game's trigger\n"
           "                               points do: the offers it opens on the server show\n"
           "  receive post INDEX           receive a post of the player's mailbox, as its receive button will\n"
           "  summon heroes ID...          the pick-up summon's ten draws over the listed heroes\n"
           "  place hero ID POSITION       put the hero on the world field's team at POSITION (1 to 5)\n"
           "  place pet ID                 put the pet on the world field's team, summoning it first when not held\n"
           "  evolve heroes ID...          raise each hero one grade, as the hero window's grade-up button will\n"
           "  finish main-quest            count the current main quest up to its target on the game server, as the\n"
           "                               field's kills do, then finish it, as its talk partner will\n"
           "  take town-quest T N Q        take town T's quest Q of quest giver N, as the quest board will\n"
           "  open equipment UNIQUE_ID     show the HUD's equipment detail popup on the player's piece,\n"
           "                               as its inventory cell does\n"
           "a TEXT that is a text key also matches its text in the current language\n"
           "state keys:\n"
        << StateKeys::help();
    return out.str();
}
