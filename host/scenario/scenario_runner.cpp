/*
 * Plays a scenario's steps against the running game and stops at the first one that misses. The
 * outer run walks the flagged steps and decides If blocks itself; the inner run performs one step
 * by injecting input, opening a window, asking the server or testing the scene. An empty result
 * means the step passed, while a Miss carries what was expected and what was found, and becomes a
 * ScenarioFailure. Game time passes through FrameDriver, so waits, drags and server replies all
 * step frames, and a refused frame becomes a stall. Steps share one scene and one player state, so
 * their order matters.
 */
#include "scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "arena_step.h"
#include "arena_team_step.h"
#include "attendance_step.h"
#include "battle/battle.h"
#include "battle_field_step.h"
#include "chapter_pass_step.h"
#include "content_join_step.h"
#include "content_run_step.h"
#include "custom_package_step.h"
#include "damage_meter_step.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "deck_list_step.h"
#include "dev_tool_step.h"
#include "directed_walk_step.h"
#include "dungeon_entry_step.h"
#include "dungeon_popup_print_step.h"
#include "equip_making_step.h"
#include "features/damage_test_field/damage_test_field_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/heroes/unit_popup.h"
#include "field_move_step.h"
#include "frame_driver.h"
#include "hero_window_step.h"
#include "hud_field_keys.h"
#include "lap_time_step.h"
#include "monthly_pick_step.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_event.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_main_quest.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_pet.h"
#include "net/messages/packet_manager_summons.h"
#include "net/messages/packet_manager_team.h"
#include "net/messages/packet_manager_town_quests.h"
#include "package_shop_step.h"
#include "pass_step.h"
#include "pet_window_step.h"
#include "platform/core/log.h"
#include "platform/input/event.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/text_field.h"
#include "quoted_text.h"
#include "scenario_checks.h"
#include "scenario_parts.h"
#include "scene_query.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "story_step.h"
#include "summon_result_step.h"
#include "toolkit/zub_utils.h"
#include "tower_join_step.h"
#include "town_buttons_step.h"
#include "tree_printer.h"
#include "tribe_tower_step.h"
#include "ui/popups/resource_popup.h"
#include "world_map_tile_step.h"

namespace {

using StepKind = ScenarioStep::Kind;

// The scenario's one finger.
constexpr int kTouchId = 0;
// Pinch needs a second id: with one id for both fingers, the dispatcher could not tell their moves
// apart.
constexpr int kSecondTouchId = 1;
// How long the open step waits for the player's pieces, on the stepped clock.
// How long a read the host sends for a step may take on the stepped clock.
constexpr double kReadSeconds = 10.0;

platform::EventDispatcher& input() { return *platform::Director::getInstance()->getEventDispatcher(); }

// %g drops trailing zeros, so 10.0 reads "10 s" and 0.25 reads "0.25 s" in a miss.
std::string seconds(double value) { return ZubUtils::format("%g s", value); }

}  // namespace

// The output stream cannot be copied, so the caller's stream has to outlive the runner. The host
// state is moved in and kept, and each check is tested against it.
ScenarioRunner::ScenarioRunner(FrameDriver& frames, std::ostream& out, HostState host)
    : frames(frames), out(out), host(std::move(host)) {}

// Plays the whole file: the empty part name selects every step outside the set-ups.
std::optional<ScenarioFailure> ScenarioRunner::run(const std::vector<ScenarioStep>& steps) {
    // select comes back empty only for a named part the file lacks. With an empty name it starts
    // out as found, so value() has a vector here even for a scenario without steps.
    return run(steps, ScenarioParts::select(steps, {}).value());
}

// played must hold one flag for each step, in the same order, as ScenarioParts::select builds it.
// Steps flagged false are passed over without being counted, so the passed number in a failure
// counts played steps ahead of the failing one, not lines or indexes.
std::optional<ScenarioFailure> ScenarioRunner::run(const std::vector<ScenarioStep>& steps, const std::vector<bool>& played) {
    std::size_t passed = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!played[i]) continue;
        const ScenarioStep& step = steps[i];
        std::optional<Miss> miss;
        if (step.kind == StepKind::If) {
            bool holds = false;
            // The check gets up to numbers[0] seconds to come true. Running out of time leaves
            // holds false and is no failure; a miss comes back from here only when the frames
            // stall.
            miss = waitFor(step.check, step.numbers[0], holds);
            // A block whose check did not hold is passed over, its end too, and counts as passed.
            if (!miss && !holds) {
                // Counts the flagged steps after the If up to and including its End; the ++passed
                // below adds the If itself. With the If at 4 and blockEnd 7, steps 5, 6 and 7 add
                // three when all are flagged, and the If makes four, the same as if the block had
                // been played.
                passed += static_cast<std::size_t>(std::count(played.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                                              played.begin() + static_cast<std::ptrdiff_t>(step.blockEnd) + 1, true));
                // Lands on the End step, and the loop's ++i then goes on to the step after it.
                // Setting blockEnd + 1 here would lose one step.
                i = step.blockEnd;
            }
        } else {
            // Picks the overload that takes one step; the If kind does not come this way.
            miss = run(step);
        }
        // Both looks happen before the miss is returned, so they also cover the step that failed.
        // A block that is passed over gets one look in all, with the If's line.
        tally.look();
        missingTextsSeen.look(step.line);
        // The failure takes its place in the file from the step and its texts from the miss, and
        // ends the run: later steps are not tried, since they would start from a state the
        // scenario did not reach.
        if (miss) return ScenarioFailure{step.line, step.source, std::move(miss->expected), std::move(miss->found), passed};
        ++passed;
    }
    return std::nullopt;
}

// Performs one step and returns empty when it passed. The numbers are read by position, so a step
// has to arrive with those its kind needs, in the parser's order; whole numbers travel as doubles
// and are cast back here.
std::optional<ScenarioRunner::Miss> ScenarioRunner::run(const ScenarioStep& step) {
    const std::vector<double>& n = step.numbers;
    switch (step.kind) {
        case StepKind::Wait:
            // advance steps the clock by the whole wait and reports false when the frames stall on
            // the way.
            if (!frames.advance(n[0])) return stall("the clock stepped " + seconds(n[0]));
            return std::nullopt;
        case StepKind::TapText:
            return tapText(step.text);
        case StepKind::TapPath:
            return tapPath(step.text);
        case StepKind::TapPoint:
            return tapPoint(static_cast<float>(n[0]), static_cast<float>(n[1]));
        case StepKind::TapTile:
            return tapTile(static_cast<int>(n[0]), static_cast<int>(n[1]));
        case StepKind::Drag:
            return drag(n);
        case StepKind::Pinch:
            return pinch(n);
        case StepKind::Type:
            return type(step.text);
        case StepKind::Erase:
            return erase();
        case StepKind::Back:
            return back();
        case StepKind::Until:
            return until(step.check, n[0]);
        // Tests the check once, on the scene as it stands, and steps no frame. A state that needs
        // time to come about belongs in an until step, which keeps testing up to its limit.
        case StepKind::Expect: {
            const ScenarioChecks::Result result = ScenarioChecks::test(step.check, host);
            if (result.holds) return std::nullopt;
            return Miss{ScenarioChecks::describe(step.check), result.found};
        }
        case StepKind::Dump:
            return dump();
        // These kinds do nothing of their own. The outer run decides an If before getting here, an
        // End is reached when its block was played through, and select never flags Part and Setup
        // lines.
        case StepKind::If:
        case StepKind::End:
        case StepKind::Part:
        case StepKind::Setup:
            return std::nullopt;
        case StepKind::ShowHeroWindow:
            if (step.text == "creature-seal") return showCreatureWindow(UnitPopup::TAB_SEAL);
            if (step.text == "hero-reinforce") return showHeroWindow(UnitPopup::TAB_GROW, UnitPopup::GROW_REINFORCE);
            // Any text other than the ones named here passes -1 as the tab. The two cases above
            // return first because they need another window or a page inside the tab.
            return showHeroWindow(step.text == "hero-equipment" ? UnitPopup::TAB_EQUIPMENT
                                  : step.text == "hero-skill"   ? UnitPopup::TAB_SKILL
                                                                : -1);
        case StepKind::ShowDungeonEntry:
            if (!DungeonEntryStep::show()) return Miss{"the main scene, its HUD and dungeon 5", "none"};
            return settle("opening the dungeon entry popup");
        case StepKind::ShowBattleField:
            if (!BattleFieldStep::show()) return Miss{"the main scene, its battle and the field (3, 7)", "none"};
            return std::nullopt;
        case StepKind::ShowContentRun:
            if (!ContentRunStep::show(step.text)) return Miss{"the main scene, its battle and the " + step.text + " stage", "none"};
            return std::nullopt;
        // The count of numbers chooses the way: two go to jump and otherwise the first goes to
        // move. Both answer 0 when the move is accepted, and any other code ends up in the miss,
        // for example "refused with 3".
        case StepKind::MoveField: {
            const int refused = n.size() == 2 ? FieldMoveStep::jump(static_cast<int>(n[0]), static_cast<int>(n[1]))
                                              : FieldMoveStep::move(static_cast<int>(n[0]));
            if (refused != 0) return Miss{"a field move allowed", ZubUtils::format("refused with %d", refused)};
            return settle("starting the field move");
        }
        case StepKind::WalkExit: {
            // Code 1 is told apart from the other refusals so that the miss can say whether the
            // marker or the scene itself was lacking. An accepted walk returns without stepping a
            // frame.
            const int refused = DirectedWalkStep::start(static_cast<int>(n[0]));
            if (refused == 1) return Miss{"the exit's marker shown and open", "hidden or locked"};
            if (refused != 0) return Miss{"the main scene and its leader", "none"};
            return std::nullopt;
        }
        case StepKind::WalkEntrance: {
            // The number is optional: none at all and 0 both pass false, and any other value
            // passes true. The emptiness test has to come first, because n[0] does not exist in
            // the short form.
            const int refused = DirectedWalkStep::startToEntrance(!n.empty() && n[0] != 0.0);
            if (refused == 1) return Miss{"the entry field's door shown", "hidden"};
            if (refused != 0) return Miss{"the main scene and its leader", "none"};
            return std::nullopt;
        }
        case StepKind::ShowArenaTeam:
            if (!ArenaTeamStep::show()) return Miss{"the HUD's town arena window and its team editor", "none"};
            return settle("opening the ten-hero team editor");
        case StepKind::OpenEquipment:
            return openEquipment(static_cast<std::uint32_t>(n[0]));
        case StepKind::OpenItem:
            return openItem(static_cast<int>(n[0]));
        case StepKind::ShowContentJoin: {
            std::vector<int> picked;
            // The row picks are handed on in the order the scenario gives them, cut to whole
            // numbers; an empty list is passed on as it is.
            for (double number : n) picked.push_back(static_cast<int>(number));
            if (!ContentJoinStep::join(step.text, picked))
                return Miss{"the main scene and the " + step.text + " rows", "none"};
            // The joined string is a temporary that lives until the whole return expression is
            // done, so its c_str() stays valid while settle steps the frame and builds its
            // message.
            return settle(("joining the " + step.text).c_str());
        }
        case StepKind::ShowDevTool: {
            std::string missing;
            // open fills in what it lacked, so the miss can name the very thing that was not there
            // instead of one text for all tools.
            if (!DevToolStep::open(step.text, missing)) return Miss{missing, "none"};
            return settle(("opening the " + step.text).c_str());
        }
        case StepKind::ShowContentEntry:
            if (step.text == "tribe-tower") {
                // The tower's deck lists the tribe's heroes by what the player holds of them, as the
                // hero window does.
                const auto read = std::make_shared<bool>(false);
                // The flag is shared with the callback and not a plain local, because awaitRead
                // can give up before the reply comes. A late reply then sets a bool that the
                // callback itself still keeps alive. The other requests in this file use the same
                // pattern.
                PacketManager::Hero::readUserHero([read](const char*) { *read = true; });
                if (std::optional<Miss> miss = awaitRead(*read, "the player's heroes read")) return miss;
            }
            if (!DungeonEntryStep::showContentEntry(step.text)) return Miss{"the HUD's " + step.text + " entry popup", "none"};
            return settle(("opening the " + step.text + " entry").c_str());
        case StepKind::ShowDamageMeter:
            if (!DamageMeterStep::show()) return Miss{"the HUD's damage meter", "none"};
            return std::nullopt;
        case StepKind::ShowLapTime:
            if (!LapTimeStep::start()) return Miss{"the main scene's battle and the HUD's banner", "none"};
            return std::nullopt;
        case StepKind::ShowCustomPackage: {
            // The list counts down its event, which a new player's main scene reads only once the
            // office tutorial is over: the running events are read first, as those first reads do.
            const auto read = std::make_shared<bool>(false);
            // The reply is waited for before the list opens, since show would otherwise run in the
            // same frame as the request and find the events as they were before it.
            PacketManager::Event::sendEventList([read](const char*) { *read = true; });
            if (std::optional<Miss> miss = awaitRead(*read, "the running events read")) return miss;
            if (!CustomPackageStep::show()) return Miss{"the HUD and its custom package list", "none"};
            return settle("opening the custom package list");
        }
        case StepKind::ShowEquipMaking:
            if (!EquipMakingStep::show()) return Miss{"the HUD and a recipe whose cores the player holds free", "none"};
            return settle("opening the equipment making popup");
        case StepKind::PickCustomPackage:
            if (!CustomPackageStep::pickFirst()) return Miss{"a drawn custom package with choice slots", "none"};
            return settle("fixing the custom package picks");
        case StepKind::ShowPackageShop:
            if (!PackageShopStep::show(static_cast<int>(n[0]))) return Miss{"the HUD and its package shop", "none"};
            return settle("opening the package shop");
        case StepKind::ShowMonthlyPick:
            if (!MonthlyPickStep::show()) return Miss{"the HUD", "none"};
            return settle("reading the monthly cards");
        case StepKind::PickMonthlyHero:
            if (!MonthlyPickStep::chooseFirstHero()) return Miss{"a shown hero card pick with a hero", "none"};
            return settle("choosing the pick's first hero");
        case StepKind::ShowChapterPass:
            if (!ChapterPassStep::show()) return Miss{"the HUD", "none"};
            return settle("reading the chapter pass");
        case StepKind::ShowTower:
            if (!TowerJoinStep::show()) return Miss{"the main scene", "none"};
            return settle("entering the tower");
        case StepKind::ReceivePost:
            return receivePost(static_cast<unsigned int>(n[0]));
        case StepKind::SummonHeroes:
            return summonHeroes(n);
        case StepKind::PlaceHero:
            return placeHero(static_cast<int>(n[0]), static_cast<int>(n[1]));
        case StepKind::PlacePet:
            return placePet(static_cast<int>(n[0]));
        case StepKind::EvolveHeroes:
            return evolveHeroes(n);
        case StepKind::FinishMainQuest:
            return finishMainQuest();
        case StepKind::TakeTownQuest:
            return takeTownQuest(static_cast<unsigned int>(n[0]), static_cast<unsigned int>(n[1]),
                                 static_cast<unsigned int>(n[2]));
        case StepKind::ReportOffer:
            // The number is narrowed to a byte before it becomes the enum, so it has to lie
            // between 0 and 255. No callback is given, so the step does not wait for a reply; it
            // steps one frame and goes on.
            PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(static_cast<std::uint8_t>(n[0])),
                                                   nullptr);
            return settle("reporting the offer trigger");
        case StepKind::ShowStory:
            if (!StoryStep::show()) return Miss{"the HUD's story layer", "none"};
            return settle("opening the story");
        case StepKind::ShowTestField:
            if (!DamageTestFieldPopup::openOnHud()) return Miss{"the HUD", "none"};
            return settle("opening the damage test field");
        case StepKind::SummonCreature:
            return summonCreature();
        case StepKind::PrintBattle:
            // printSides reports nothing back, so this step cannot miss, unlike the arena print
            // below, which needs a match.
            BattleFieldStep::printSides();
            return std::nullopt;
        case StepKind::PrintArena:
            if (!ArenaStep::print()) return Miss{"an arena match", "none"};
            return std::nullopt;
        case StepKind::WipeTeam:
            if (!BattleFieldStep::wipeTeam()) return Miss{"a battle with a hero standing", "none"};
            return settle("felling the team");
        case StepKind::WipeEnemies:
            if (!BattleFieldStep::wipeEnemies()) return Miss{"a battle with a shown enemy up", "none"};
            return settle("felling the enemies");
        case StepKind::PrintDeckList:
            if (!DeckListStep::print()) return Miss{"the saved-team list on screen", "none"};
            return std::nullopt;
        case StepKind::PrintTownButtons:
            if (!TownButtonsStep::print()) return Miss{"the HUD", "none"};
            return std::nullopt;
        case StepKind::PrintAttendance:
            // The print step hands back what it printed, and an empty result is taken to mean that
            // there was nothing on screen to print. The pass and tribe tower steps below judge
            // theirs in the same way.
            if (AttendanceStep::print().empty()) return Miss{"the attendance calendar in the HUD", "none"};
            return std::nullopt;
        case StepKind::PrintPass:
            if (PassStep::print().empty()) return Miss{"a pass popup in the HUD", "none"};
            return std::nullopt;
        case StepKind::PrintHud:
            if (!hud_field_keys::print()) return Miss{"the HUD", "none"};
            return std::nullopt;
        case StepKind::PrintMeter:
            DamageMeterStep::printKept();
            return std::nullopt;
        case StepKind::PrintRewards:
            if (!SummonResultStep::print()) return Miss{"the rewards of a summon", "none"};
            return std::nullopt;
        case StepKind::PrintPet:
            if (!PetWindowStep::print()) return Miss{"the pet window", "none"};
            return std::nullopt;
        case StepKind::PrintTexts: {
            platform::Node* node = SceneQuery::find(step.text);
            // The node has to exist and be shown. A shown node without texts logs nothing and
            // still passes, so a scenario that needs a certain text should expect it as well.
            if (node == nullptr || !SceneQuery::shown(*node)) return Miss{step.text + " shown", "not shown"};
            for (const std::string& text : SceneQuery::shownTexts(node)) platform::Log::info("texts " + step.text + ": " + text);
            return std::nullopt;
        }
        case StepKind::PrintTribeTower:
            if (TribeTowerStep::print().empty()) return Miss{"the tribe tower popup on a tower's floors", "none"};
            return std::nullopt;
        case StepKind::PrintRewardPopup:
            if (!DungeonPopupPrintStep::printRewardPopup()) return Miss{"the reward popup shown", "none"};
            return std::nullopt;
        case StepKind::PrintPark:
            if (!DungeonPopupPrintStep::printPark()) return Miss{"the creature park popup shown", "none"};
            return std::nullopt;
        case StepKind::Background:
            // No frame is stepped here, unlike in the Foreground step, which settles for one frame
            // after the return.
            platform::Application::getInstance()->enterBackground();
            return std::nullopt;
        case StepKind::Foreground:
            platform::Application::getInstance()->enterForeground();
            return settle("coming back from the background");
        case StepKind::Statistics:
            // Zero turns the statistics off and any other number turns them on.
            platform::Director::getInstance()->setDisplayStats(n[0] != 0.0);
            return settle("switching the frame statistics");
    }
    // Each case above returns, so this is reached only by a kind that has no case. It turns such a
    // step into a failure at its line instead of letting it pass unplayed.
    return Miss{"a known step", "an unknown one"};
}

// Finds the label by its text and taps its centre. When it is missing, the miss lists the texts
// that are shown, so a changed wording can be spotted in the failure itself.
std::optional<ScenarioRunner::Miss> ScenarioRunner::tapText(const std::string& text) {
    const platform::Label* label = SceneQuery::findText(text);
    if (label == nullptr)
        return Miss{ZubUtils::format("text %s shown, to tap", quotedText(text)),
                    ScenarioChecks::shownTexts()};
    // The label pointer is used up before any frame is stepped; after a frame the scene may have
    // removed the node, so keep the centre and not the pointer.
    const platform::Vec2 at = SceneQuery::centreOf(*label);
    return tapPoint(at.x, at.y);
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::tapPath(const std::string& path) {
    const platform::Node* node = SceneQuery::find(path);
    // A node can be in the tree and still be hidden, and a tap on its centre would then hit
    // whatever is drawn there. Both cases miss, and nodeState tells them apart in the message.
    if (node == nullptr || !SceneQuery::shown(*node)) {
        return Miss{path + " shown, to tap", ScenarioChecks::nodeState(path)};
    }
    const platform::Vec2 at = SceneQuery::centreOf(*node);
    return tapPoint(at.x, at.y);
}

// Touch down and up are injected at the same point with no frame between them, so the game sees
// neither movement nor a held finger. The frame that follows lets the tap take effect before the
// next step looks. The tile, text and path taps all end here.
std::optional<ScenarioRunner::Miss> ScenarioRunner::tapPoint(float x, float y) {
    input().injectTouchBegan(kTouchId, platform::Vec2(x, y));
    input().injectTouchEnded(kTouchId, platform::Vec2(x, y));
    return settle("the tap");
}

// The map glides on after each drag, so the tile is aimed at again until a tap reaches it.
std::optional<ScenarioRunner::Miss> ScenarioRunner::tapTile(int x, int y) {
    // The drag count is checked after the tile has been looked at, so up to 20 drags are made and
    // the 21st look decides between a tap and a miss.
    constexpr int kMostDrags = 20;
    constexpr double kDragSeconds = 1.0;
    const std::string path = WorldMapTileStep::path(x, y);
    // Empty in the first round, so the tile cannot count as stuck before a drag has been tried.
    std::optional<platform::Vec2> before;
    for (int drags = 0;; ++drags) {
        // Looked up again in each round, because the drag below steps many frames in which the map
        // may rebuild its tiles. The same holds for the aim and the centre taken from it.
        const platform::Node* tile = SceneQuery::find(path);
        if (tile == nullptr || !SceneQuery::shown(*tile)) return Miss{path + " shown, to tap", ScenarioChecks::nodeState(path)};
        const WorldMapTileStep::Aim aim = WorldMapTileStep::aim(*tile);
        const platform::Vec2 at = SceneQuery::centreOf(*tile);
        // Stuck means the last drag moved the tile's centre by less than one unit. From (400, 300)
        // to (400.5, 300) is 0.5 and counts as stuck; to (403, 300) is 3, so dragging goes on.
        const bool stuck = before && (at - *before).length() < 1.0f;
        // A tile that aim accepts is tapped at once. One that is merely in view is tapped only
        // when the map has stopped following the drags, as another drag would bring it no nearer.
        if (aim.tap || (stuck && aim.inView)) return tapPoint(at.x, at.y);
        if (stuck || drags == kMostDrags) {
            return Miss{path + " inside the map's view",
                        ZubUtils::format("its centre at %.0f, %.0f %s", at.x, at.y,
                                         stuck ? "where the map drags no further" : "after the most drags")};
        }
        before = at;
        // Drags the map from the point aim chose to the one it wants, over one second. A stalled
        // drag ends the step with the drag's own miss.
        if (std::optional<Miss> miss = drag({aim.at.x, aim.at.y, aim.dragTo.x, aim.dragTo.y, kDragSeconds})) return miss;
    }
}

// The finger goes down, moves once a frame in even steps, and lifts at the end point.
std::optional<ScenarioRunner::Miss> ScenarioRunner::drag(const std::vector<double>& n) {
    // The numbers are start x and y, end x and y, then the duration in seconds. tapTile builds the
    // same list of five.
    const platform::Vec2 from(static_cast<float>(n[0]), static_cast<float>(n[1]));
    const platform::Vec2 to(static_cast<float>(n[2]), static_cast<float>(n[3]));
    const double frame = platform::Director::getInstance()->getAnimationInterval();
    // Rounds the duration up to whole frames. At 1/60 s a frame, 0.25 s gives 15 moves; the small
    // slack keeps a quotient a hair above 15 from becoming 16. A duration of 0 would give 0, so
    // max makes it one move, which also keeps the division below from dividing by zero.
    const int moves = std::max(1, static_cast<int>(std::ceil(n[4] / frame - 1e-6)));
    input().injectTouchBegan(kTouchId, from);
    for (int i = 1; i <= moves; ++i) {
        // The frame comes before each move, so the game has seen the finger down before it starts
        // to travel, and each later move has a frame of its own.
        if (!frames.frame()) {
            // Takes the finger off the screen before failing; otherwise the dispatcher would be
            // left with a touch that never ends.
            input().injectTouchCancelled(kTouchId, from);
            return stall("the drag's frames");
        }
        // With 15 moves from x 100 to x 400, move 5 has a share of 1/3 and lands at 200. The last
        // share is exactly 1, so the finger is already at the end point when it lifts.
        const float share = static_cast<float>(i) / static_cast<float>(moves);
        input().injectTouchMoved(kTouchId, from + (to - from) * share);
    }
    input().injectTouchEnded(kTouchId, to);
    return settle("the drag");
}

// Both fingers go down, spread once a frame in even steps, and lift where they ended.
std::optional<ScenarioRunner::Miss> ScenarioRunner::pinch(const std::vector<double>& n) {
    // The numbers are the centre's x and y, the distance between the fingers at the start and at
    // the end, then the duration in seconds. A larger end distance spreads the fingers and a
    // smaller one closes them.
    const platform::Vec2 centre(static_cast<float>(n[0]), static_cast<float>(n[1]));
    const auto from = static_cast<float>(n[2]);
    const auto to = static_cast<float>(n[3]);
    const double frame = platform::Director::getInstance()->getAnimationInterval();
    const int moves = std::max(1, static_cast<int>(std::ceil(n[4] / frame - 1e-6)));
    // Places a finger half the distance to the left (side -1) or right (side 1) of the centre, at
    // the same height. With the centre at x 640 and a distance of 200 they are at 540 and 740, so
    // the midpoint stays put throughout.
    const auto finger = [&centre](int side, float apart) { return centre + platform::Vec2(side * apart / 2.0f, 0.0f); };
    input().injectTouchBegan(kTouchId, finger(-1, from));
    input().injectTouchBegan(kSecondTouchId, finger(1, from));
    // Holds the distance last sent, so that a stall cancels both fingers where they stand.
    float apart = from;
    for (int i = 1; i <= moves; ++i) {
        if (!frames.frame()) {
            input().injectTouchCancelled(kSecondTouchId, finger(1, apart));
            input().injectTouchCancelled(kTouchId, finger(-1, apart));
            return stall("the pinch's frames");
        }
        // Worked out from the start each time, not added up, so rounding does not build up: from
        // 200 to 400 in 4 moves gives 250, 300, 350 and 400.
        apart = from + (to - from) * static_cast<float>(i) / static_cast<float>(moves);
        input().injectTouchMoved(kSecondTouchId, finger(1, apart));
        input().injectTouchMoved(kTouchId, finger(-1, apart));
    }
    input().injectTouchEnded(kSecondTouchId, finger(1, to));
    input().injectTouchEnded(kTouchId, finger(-1, to));
    return settle("the pinch");
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::type(const std::string& text) {
    // Two unrelated input classes can hold the keyboard, and each takes text through a method of
    // its own. With no focus the pointer is null, both casts give null and the step misses. The
    // whole text goes in at once, with one frame after it.
    platform::Node* focused = SceneQuery::focusedInput();
    if (auto* box = dynamic_cast<platform::EditBox*>(focused)) {
        box->typeText(text);
    } else if (auto* field = dynamic_cast<platform::TextField*>(focused)) {
        field->insertText(text);
    } else {
        return Miss{"an edit box with the keyboard, to type into", "none has it"};
    }
    return settle("the typing");
}

// Deletes backward, as a player's keyboard does, until the focused input is empty.
std::optional<ScenarioRunner::Miss> ScenarioRunner::erase() {
    platform::Node* focused = SceneQuery::focusedInput();
    if (auto* box = dynamic_cast<platform::EditBox*>(focused)) {
        // The starting size caps the number of deletions, so an input that does not shrink cannot
        // keep the loop going for ever. The test for empty ends it early when one deletion takes
        // away several bytes, as for a letter of more than one byte in UTF-8.
        for (std::size_t left = box->getText().size(); left > 0 && !box->getText().empty(); --left) box->deleteBackward();
    } else if (auto* field = dynamic_cast<platform::TextField*>(focused)) {
        for (std::size_t left = field->getString().size(); left > 0 && !field->getString().empty(); --left)
            field->deleteBackward();
    } else {
        return Miss{"an edit box with the keyboard, to erase", "none has it"};
    }
    return settle("the erasing");
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::back() {
    // Press and release go in together, before the one frame that settle steps.
    input().injectKeyPressed(platform::EventKeyboard::KeyCode::Back);
    input().injectKeyReleased(platform::EventKeyboard::KeyCode::Back);
    return settle("the back key");
}

// Uses the same wait as an If, but here a check that does not hold by the limit is a failure. The
// miss carries what the last test found, not what the first one did.
std::optional<ScenarioRunner::Miss> ScenarioRunner::until(const ScenarioCheck& check, double limit) {
    bool holds = false;
    std::string found;
    if (std::optional<Miss> miss = waitFor(check, limit, holds, &found)) return miss;
    if (holds) return std::nullopt;
    return Miss{ScenarioChecks::describe(check) + " within " + seconds(limit), found};
}

// Steps frames until the check holds or the limit has passed. The returned Miss stands for a stall
// alone; whether the check came true is told through holds, and found, if given, is written only
// when time runs out. Callers have to look at both results.
std::optional<ScenarioRunner::Miss> ScenarioRunner::waitFor(const ScenarioCheck& check, double limit, bool& holds,
                                                            std::string* found) {
    const double start = frames.elapsed();
    while (true) {
        // The test comes before the clock is looked at, so a check that already holds costs no
        // frame, a limit of 0 still tests once, and the state right at the limit is tested too.
        const ScenarioChecks::Result result = ScenarioChecks::test(check, host);
        holds = result.holds;
        if (holds) return std::nullopt;
        // Summed frame times may fall a hair short of the limit: six frames of 1/60 s can add up
        // to slightly under 0.1. The slack ends the wait there instead of stepping a seventh
        // frame.
        if (frames.elapsed() - start >= limit - 1e-6) {
            if (found) *found = result.found;
            return std::nullopt;
        }
        if (!frames.frame()) return stall(ScenarioChecks::describe(check) + " within " + seconds(limit));
    }
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::dump() {
    const platform::Node* root = SceneQuery::root();
    // Having no scene is written out as a line of text and does not fail the step.
    const std::string tree = root != nullptr ? TreePrinter::print(*root) : "no running scene\n";
    // Without a folder the tree goes straight to the output stream and the dump is not numbered.
    if (dumpFolder.empty()) {
        out << tree;
        return std::nullopt;
    }
    ++dumps;
    // The name is appended directly, so dumpFolder has to end with its separator. The counter is
    // raised first, which makes the first file dump_001.txt, and it runs on over the runner's
    // whole life.
    const std::string path = dumpFolder + ZubUtils::format("dump_%03d.txt", dumps);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << tree;
    // Closed before the test, because buffered text may be written only now and a full disk would
    // show up here. A file that could not be opened also leaves the stream failed, so one test
    // covers open, write and close.
    file.close();
    if (!file) return Miss{"the tree written to " + path, "a write that failed"};
    out << "dump " << dumps << ": " << path << " (" << std::count(tree.begin(), tree.end(), '\n') << " lines)\n";
    return std::nullopt;
}

// The inventory cell's way: no hero, the full view, the battle's slot type. The main scene does
// not read the player's pieces and items yet, so a piece not held is read from the server first,
// with the item counts its upgrades spend.
std::optional<ScenarioRunner::Miss> ScenarioRunner::openEquipment(std::uint32_t uniqueId) {
    if (UserInfo::getInstance().getEquip(uniqueId) == nullptr) {
        const auto read = std::make_shared<bool>(false);
        // The item counts are asked for inside the first reply, so the two reads run one after the
        // other and the flag means that both are done.
        PacketManager::Equipment::readUserEquip([read](const char*) {
            PacketManager::Equipment::readUserItem([read](const char*) { *read = true; });
        });
        if (std::optional<Miss> miss = awaitRead(*read, "the player's pieces read")) return miss;
    }
    // Looked up afresh, since the read above may have brought in a piece that was not there at the
    // first look. If the read ran out of time, the piece is still null here and the miss below
    // names it.
    InfoEquip* piece = UserInfo::getInstance().getEquip(uniqueId);
    EquipPopup* popup = EquipPopup::shared();
    if (piece == nullptr || popup == nullptr)
        return Miss{ZubUtils::format("the player's piece %u in the main scene", uniqueId),
                    piece == nullptr ? "no such piece" : "no equipment popup"};
    const Battle* battle = Battle::getInstance();
    // Outside a battle there is no instance to ask, and the slot type falls back to 0.
    popup->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, battle != nullptr ? battle->getSlotType() : 0);
    return settle("opening the piece");
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::openItem(int itemIdx) {
    // An item with a count of zero is read again before it is given up, as the player state may
    // just not have been filled yet.
    if (UserInfo::getInstance().getItemCount(itemIdx) == 0) {
        const auto read = std::make_shared<bool>(false);
        PacketManager::Equipment::readUserItem([read](const char*) { *read = true; });
        if (std::optional<Miss> miss = awaitRead(*read, "the player's items read")) return miss;
    }
    InfoItem* item = UserInfo::getInstance().getItem(itemIdx);
    ResourcePopup* popup = ResourcePopup::shared();
    // A record can exist with nothing in it, so the count is tested as well as the pointer. The
    // popup is named first in the miss when both are lacking.
    if (item == nullptr || item->getCount() == 0 || popup == nullptr)
        return Miss{ZubUtils::format("the player's item %d in the main scene", itemIdx),
                    popup == nullptr ? "no item information popup" : "no such item held"};
    popup->showPopup(item, true);
    return settle("opening the item");
}

// The mailbox reads the posts when it opens, then its receive button asks for one; the reply's
// rewards go to the player: the HUD's reward toast and the goods on the top bar.
std::optional<ScenarioRunner::Miss> ScenarioRunner::receivePost(unsigned int index) {
    const auto read = std::make_shared<bool>(false);
    // The posts have to be read before one can be asked for by its index, so this wait comes
    // before the receive request and not together with it.
    PacketManager::Mail::readNewGift([read](const char*) { *read = true; });
    if (std::optional<Miss> miss = awaitRead(*read, "the mailbox's posts read")) return miss;
    // A hero the post pays is pieces to the player state, as a summon's are: the heroes are read
    // again, so a new one counts as summoned.
    const auto answered = std::make_shared<bool>(false);
    // The flag is set by the inner hero read, so it stands for the whole chain: the reply to the
    // receive request, then the heroes that follow from it.
    PacketManager::Mail::recvNewGift(index, false, [answered](const char*) {
        PacketManager::Hero::readUserHero([answered](const char*) { *answered = true; });
    });
    return awaitRead(*answered, "the post's reply and the heroes read");
}

// The summon screen sends its ten-draw kind with its 15 chosen heroes: the listed ones first, then
// the player's other released heroes in list order, as its automatic choice fills the rest. The
// server draws the choice in turn, charges the gems and keeps what it drew, a new hero at its
// first grade. The reply's rewards are pieces to the player state, which holds a new hero as not
// summoned yet: the heroes are read again from the server (as the hero window's step reads
// them), so the team tab can place them.
std::optional<ScenarioRunner::Miss> ScenarioRunner::summonHeroes(const std::vector<double>& heroes) {
    constexpr auto kTenDraws = static_cast<PacketManager::Summons::PickupType>(1);
    constexpr std::size_t kPicks = 15;
    std::vector<unsigned int> ids;
    for (double hero : heroes) {
        const auto id = static_cast<unsigned int>(hero);
        // Drops repeats but keeps the order of first mention: 3, 7, 3 becomes 3, 7, which leaves
        // 13 places to fill from the player's list.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    for (const InfoUnit* unit : UserInfo::getInstance().getCharacter()) {
        if (ids.size() >= kPicks) break;
        const auto id = static_cast<unsigned int>(unit->getIdx());
        // Heroes that are not released are left out of the filling, and those the scenario listed
        // are not added twice.
        if (unit->getRelease() == 1 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    // Fails both ways: too few released heroes to fill the choice, or a scenario that lists more
    // than 15, since the first loop has no cap. Sixteen distinct ids end here with "16" as what
    // was found, before anything is sent to the server.
    if (ids.size() != kPicks) return Miss{"15 distinct released heroes to choose", std::to_string(ids.size())};
    const auto answered = std::make_shared<bool>(false);
    // The list is moved into the request, so ids must not be used after this call.
    PacketManager::Summons::summonPickupGacha(kTenDraws, std::move(ids), false, [answered](const char*) {
        PacketManager::Hero::readUserHero([answered](const char*) { *answered = true; });
    });
    return awaitRead(*answered, "the summon's reply and the heroes read");
}

// The team tab's change puts one hero on a position of the world field's team; the reply's yes
// changes the team held on the phone.
std::optional<ScenarioRunner::Miss> ScenarioRunner::placeHero(int hero, int position) {
    constexpr int kWorldFieldTeam = 0;
    constexpr int kHeroMember = 0;
    // This pointer is read again after the wait, so the check at the end relies on the reply
    // changing this same team record.
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(kWorldFieldTeam);
    if (deck == nullptr) return Miss{"the world field's team", "none"};
    // The player state holds a record of every hero of the table; one not summoned is at evolution 0.
    const InfoUnit* held = UserInfo::getInstance().getCharacter(hero);
    if (held == nullptr || held->getEvolution() <= 0)
        return Miss{ZubUtils::format("hero %d among the player's heroes", hero),
                    held == nullptr ? "no such hero" : "not summoned (evolution 0)"};
    const auto answered = std::make_shared<bool>(false);
    PacketManager::Team::updateUserHeroSlot(kHeroMember, deck->getDeckIdx(), position, hero,
                                            [answered](const char*) { *answered = true; });
    if (std::optional<Miss> miss = awaitRead(*answered, "the team change's reply")) return miss;
    // Positions count from 1 in the step and the request but from 0 in getUnit, so position 1 is
    // read as getUnit(0). Comparing the team itself also catches a refused change and a reply that
    // did not come in time.
    if (deck->getUnit(position - 1) != hero)
        return Miss{ZubUtils::format("hero %d at team position %d", hero, position),
                    ZubUtils::format("hero %d", deck->getUnit(position - 1))};
    return std::nullopt;
}

// The grade-up is sent for one hero after another, each once the one before is answered; a hero
// whose grade did not rise (too few pieces or gold, at its top) stops the step with its grade.
std::optional<ScenarioRunner::Miss> ScenarioRunner::evolveHeroes(const std::vector<double>& heroes) {
    UserInfo& user = UserInfo::getInstance();
    for (double number : heroes) {
        const auto hero = static_cast<unsigned int>(number);
        const InfoUnit* held = user.getCharacter(static_cast<int>(hero));
        if (held == nullptr || held->getEvolution() <= 0)
            return Miss{ZubUtils::format("hero %u among the player's heroes", hero), "not summoned"};
        // Taken before the request, as the reply changes the hero's state. It is read anew in each
        // round, so a hero listed twice is expected to rise twice.
        const int before = held->getEvolution();
        const auto answered = std::make_shared<bool>(false);
        PacketManager::Hero::updateHeroEvolve(hero, [answered](const char*) { *answered = true; });
        if (std::optional<Miss> miss = awaitRead(*answered, "the grade-up's reply")) return miss;
        held = user.getCharacter(static_cast<int>(hero));
        // The grade has to rise by exactly one: from 2, anything but 3 is a miss, including 2
        // itself when the reply refused or did not come. Heroes raised earlier in the list stay
        // raised.
        if (held == nullptr || held->getEvolution() != before + 1)
            return Miss{ZubUtils::format("hero %u at grade %d", hero, before + 1),
                        ZubUtils::format("grade %d", held != nullptr ? held->getEvolution() : 0)};
    }
    return std::nullopt;
}

// The team's pet cell summons a pet the player lacks at its first grade (the pets are read again,
// as the deck view does after it) and puts the pet on the world field's team.
std::optional<ScenarioRunner::Miss> ScenarioRunner::placePet(int pet) {
    constexpr int kWorldFieldTeam = 0;
    constexpr int kPetMember = 1;
    constexpr int kPetPosition = 1;
    UserInfo& user = UserInfo::getInstance();
    const InfoPet* held = user.getPet(pet);
    // A pet that is already summoned skips this and goes straight to the team, so the step can be
    // repeated without asking for another summon.
    if (held == nullptr || held->getEvolution() <= 0) {
        const auto summoned = std::make_shared<bool>(false);
        PacketManager::Pet::updatePetGrade(pet, [summoned](const char*) {
            PacketManager::Pet::readPetList([summoned](const char*) { *summoned = true; });
        });
        if (std::optional<Miss> miss = awaitRead(*summoned, "the pet's summon and the pets read")) return miss;
        // Fetched again because the pet list has been read since; the pointer from before the wait
        // may be null or out of date.
        held = user.getPet(pet);
        if (held == nullptr || held->getEvolution() <= 0)
            return Miss{ZubUtils::format("pet %d among the player's pets", pet), held == nullptr ? "no such pet" : "not summoned"};
    }
    const DeckInfo* deck = user.getDeckInfo(kWorldFieldTeam);
    if (deck == nullptr) return Miss{"the world field's team", "none"};
    const auto answered = std::make_shared<bool>(false);
    PacketManager::Team::updateUserHeroSlot(kPetMember, deck->getDeckIdx(), kPetPosition, pet,
                                            [answered](const char*) { *answered = true; });
    if (std::optional<Miss> miss = awaitRead(*answered, "the team change's reply")) return miss;
    // The team has one pet, so the check needs no position, unlike the one for heroes.
    if (deck->getPet() != pet) return Miss{ZubUtils::format("pet %d on the team", pet), ZubUtils::format("pet %d", deck->getPet())};
    return std::nullopt;
}

// The field's kills of the quest's monster and the talk with the quest's partner are not in the
// host's reach yet: the count still missing goes to the server as the kills would send it, and once
// it is answered the finish follows. Its reply (story, reward toast) plays on in the next steps.
std::optional<ScenarioRunner::Miss> ScenarioRunner::finishMainQuest() {
    UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr)
        return Miss{"the player's main quest in the tables", ZubUtils::format("no quest %d", user.mainQuestIdx)};
    // With a quest count of 10 and 4 done, 6 go to the server. A count already reached gives 0 or
    // less, and the finish is sent at once; the test above zero also keeps a negative number from
    // being cast to unsigned.
    const int missing = quest->getQuestCount() - user.mainQuestCount;
    if (missing > 0) {
        const auto counted = std::make_shared<bool>(false);
        PacketManager::MainQuest::updateMainQuest(static_cast<unsigned int>(missing),
                                                  [counted](const char*) { *counted = true; });
        if (std::optional<Miss> miss = awaitRead(*counted, "the main quest's count answered")) return miss;
        // Brings the player state held here in line with what was sent, so that the finish below
        // starts from a full count.
        user.mainQuestCount = quest->getQuestCount();
    }
    PacketManager::MainQuest::finishMainQuest(nullptr);
    return settle("finishing the main quest");
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::takeTownQuest(unsigned int town, unsigned int npc,
                                                                  unsigned int quest) {
    const auto answered = std::make_shared<bool>(false);
    // The callback notes that an answer came and does not look at its text, and no frame is
    // stepped after it.
    PacketManager::TownQuests::recvUserQuest(town, npc, quest, [answered](const char*) { *answered = true; });
    return awaitRead(*answered, "the town quest's take");
}

// The main scene does not read the player's heroes and items yet: a new player's first hero stands
// at level 0 with no potions until then. The costumes (before the heroes, whose worn costume they
// check), the hero list, the item counts that its level-ups spend and the pieces of equipment its
// tab lists are read from the server first, every time, so that the window shows what the server
// holds.
std::optional<ScenarioRunner::Miss> ScenarioRunner::showHeroWindow(int tab, int growPage) {
    const auto read = std::make_shared<bool>(false);
    // Each read starts in the reply to the one before, which fixes the order costumes, heroes,
    // items, equipment. Only the innermost reply sets the flag, and the four together share the
    // one time limit in awaitRead.
    PacketManager::Hero::readUserCostumeList([read](const char*) {
        PacketManager::Hero::readUserHero([read](const char*) {
            PacketManager::Equipment::readUserItem([read](const char*) {
                PacketManager::Equipment::readUserEquip([read](const char*) { *read = true; });
            });
        });
    });
    if (std::optional<Miss> miss = awaitRead(*read, "the player's heroes read")) return miss;
    // show has two needs, the window and a first hero in the main team, and one false covers both,
    // so the miss names them together.
    if (!HeroWindowStep::show(tab, growPage))
        return Miss{"the HUD's hero window and the main team's first hero", "neither"};
    return settle("showing the hero window");
}

std::optional<ScenarioRunner::Miss> ScenarioRunner::showCreatureWindow(int tab) {
    const auto read = std::make_shared<bool>(false);
    // Creatures have a list of their own, so this one read is enough and the hero chain above is
    // not needed.
    PacketManager::Pet::readZuvuvorList([read](const char*) { *read = true; });
    if (std::optional<Miss> miss = awaitRead(*read, "the player's creatures read")) return miss;
    if (!HeroWindowStep::showCreature(tab)) return Miss{"the HUD's hero window and a creature the player holds", "neither"};
    return settle("showing the creature's window");
}

// The creature summon popup is a least form without its start buttons: its single start's message
// is sent as that button will. The summon only lists what it drew; the creature list read after
// it takes what the server now holds, so a drawn creature can be placed in a team.
std::optional<ScenarioRunner::Miss> ScenarioRunner::summonCreature() {
    const auto read = std::make_shared<bool>(false);
    PacketManager::Summons::summonZuvuvorGacha(static_cast<PacketManager::Summons::ZuvuvorType>(0), false,
                                               [read](const char*) {
                                                   PacketManager::Pet::readZuvuvorList([read](const char*) { *read = true; });
                                               });
    if (std::optional<Miss> miss = awaitRead(*read, "the creature summon and the creatures read")) return miss;
    // The summon leaves what it drew in the player state. Nothing drawn, or no reply in time with
    // no earlier results there, leaves the list empty and fails the step.
    const std::vector<StructReward>& drawn = UserInfo::getInstance().summonResults;
    if (drawn.empty()) return Miss{"a summoned creature", "none"};
    for (const StructReward& reward : drawn)
        platform::Log::info("summon: creature " + std::to_string(reward.index));
    return settle("summoning a creature");
}

// A read that never comes back only ends the wait; the step's own check then names what is missing.
std::optional<ScenarioRunner::Miss> ScenarioRunner::awaitRead(const bool& read, const char* what) {
    // Steps frames until the flag is set, for at most kReadSeconds of the stepped clock, not of
    // real time. The flag must come in by reference, since a reply sets it while frames run and a
    // copy would stay false. If it is already set, no frame is stepped at all.
    const double start = frames.elapsed();
    while (!read && frames.elapsed() - start < kReadSeconds) {
        if (!frames.frame()) return stall(what);
    }
    return std::nullopt;
}

// Steps one frame after an action so that the next step sees its first effects; it does not wait
// for an animation or a reply to finish. The text is used only to name the action if that frame
// stalls.
std::optional<ScenarioRunner::Miss> ScenarioRunner::settle(const char* what) {
    if (frames.frame()) return std::nullopt;
    return stall(std::string("a frame after ") + what);
}

// Builds the miss shared by all stalls: the caller says what it was waiting for, and the found
// part gives the driver's time limit. The cast makes the value fit %lld whatever integer type the
// driver returns.
ScenarioRunner::Miss ScenarioRunner::stall(const std::string& expected) const {
    return Miss{expected, ZubUtils::format("the game's background work posted nothing for %lld ms",
                                           static_cast<long long>(frames.stallMilliseconds()))};
}
