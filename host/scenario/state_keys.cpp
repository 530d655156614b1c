/*
 * Answers named questions about the running game with short texts that a script can compare. One
 * constant table pairs each key with a help line and a plain function: the key is looked up there,
 * what follows a family's dot is cut off as the argument, and the function reads the game's live
 * objects at that moment. Nothing is cached here. A function with nothing to read mostly answers
 * with a word such as "none" or "absent", while a key the table lacks gives no value at all. The
 * help text is built from the same table.
 */
#include "state_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "app/hook_census.h"
#include "boot_summary.h"
#include "hud_field_keys.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "net/global.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "battle/battle.h"
#include "battle/battle_drop_icons.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "battle/damage_meter.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office.h"
#include "scene_query.h"
#include "scene/pub/town_pub.h"
#include "scene/town/town.h"
#include "data/records/info_equip.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

// One row of the key table. A key ending in "." is a family and is matched as a prefix with
// something after it; other keys are matched whole. The reader is a bare function pointer, which
// lets the table be constexpr but leaves no room for captured state: what a reader needs comes
// from its argument, the host or the game's singletons.
struct StateKey {
    const char* key;
    const char* help;
    // Receives what follows a family's "."; empty for a plain key.
    std::string (*read)(const std::string& argument, const HostState& host);
};

// The table pass writes its counts on the loading thread; they are read once it has ended.
constexpr const char* kRunning = "running";

// The readers of the pass counts ask this first and answer "running" instead of looking at the
// counts.
bool passRunning() { return GameManager::getInstance().IsDataLoadingProgress(); }

// The parameters go unnamed because they are not used, but they must stay: the function has to fit
// the type of StateKey::read.
std::string tableVersion(const std::string&, const HostState&) {
    return std::to_string(GameManager::getInstance().getTableVersion());
}

// The game's own completion flag is set on the loading thread before the main thread hears of
// the end, so the pass is read as the host's main thread saw it.
std::string tablePass(const std::string&, const HostState& host) {
    // The callable is tested before the call, so a host that supplies none is answered "unknown".
    return host.tablePass ? host.tablePass() : "unknown";
}

std::string tablesLoaded(const std::string&, const HostState&) {
    // The conditional evaluates one side only, so the totals are not asked for while a pass runs.
    return passRunning() ? kRunning : std::to_string(BootSummary::totals().tables);
}

std::string tablesWithLoader(const std::string&, const HostState&) {
    return passRunning() ? kRunning : std::to_string(BootSummary::totals().withLoader);
}

std::string tableRows(const std::string& table, const HostState&) {
    if (passRunning()) return kRunning;
    // The name must equal the argument exactly, case included. "0" therefore means a counted table
    // with no rows, and "absent" a table without a count.
    for (const GameManager::TableLoadCount& count : GameManager::getInstance().GetLoadCounts()) {
        if (count.name == table) return std::to_string(count.rows);
    }
    return "absent";
}

std::string language(const std::string&, const HostState&) { return std::to_string(Language::GetLanguage()); }

// The running scene by the kind of its first child (a scene holds its one game layer).
std::string runningScene(const std::string&, const HostState&) {
    const platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return "none";
    // Answered before at(0) below, which would be out of range for a scene with no children yet;
    // such a scene is named by its own type.
    if (scene->getChildrenCount() == 0) return scene->getTypeName();
    return scene->getChildren().at(0)->getTypeName();
}

std::string headerServer(const std::string&, const HostState&) {
    return std::to_string(Global::Instance()->Web()->headerServer());
}

std::string unansweredRequests(const std::string&, const HostState&) {
    return std::to_string(Global::Instance()->Web()->unansweredCount());
}

// Taps land on the cover while it is up: a screen waiting on pictures shows it after its requests
// are answered.
std::string loadingCover(const std::string&, const HostState&) {
    return PopupManager::getInstance()->isLoadingPopup() ? "shown" : "hidden";
}

// The path is everything after "answered.", slashes included: "answered.v0/user/item" asks for
// "v0/user/item".
std::string answeredRequests(const std::string& path, const HostState&) {
    return std::to_string(Global::Instance()->Web()->answeredCount(path));
}

std::string userIndex(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getUserIdx());
}

std::string nickname(const std::string&, const HostState&) { return UserInfo::getInstance().getNickname(); }

// A stored 0 and a missing key read the same, so this key cannot tell whether anything was stored.
std::string storedNumber(const std::string& key, const HostState&) {
    return std::to_string(ZubUtils::UserDefaultInt(key, 0, false));
}

// A family's argument read as a whole number; nothing when any of it is not a digit.
std::optional<int> indexArgument(const std::string& index) {
    int wanted = 0;
    const auto [stop, failure] = std::from_chars(index.data(), index.data() + index.size(), wanted);
    // from_chars reports success as soon as it has read some digits, so where it stopped must be
    // checked too: "12a" stops at the "a" and gives nothing. An empty text or a number too large
    // for int comes back as a failure. A leading minus is accepted, so "-3" reads as -3.
    if (failure != std::errc() || stop != index.data() + index.size()) return std::nullopt;
    return wanted;
}

// Ascending, so a step reads the same text whatever order the bag holds them in.
std::string equipmentGrades(const std::string& index, const HostState&) {
    const std::optional<int> wanted = indexArgument(index);
    // An argument that is no number gets the same answer as an index the player has no piece of.
    if (!wanted) return "none";
    // Equal grades are all kept, so the text also tells how many pieces there are: pieces of grade
    // 3, 1 and 3 read "1,3,3".
    std::vector<int> grades;
    for (const InfoEquip* piece : UserInfo::getInstance().getEquip())
        if (piece != nullptr && piece->getIndex() == *wanted) grades.push_back(piece->getGrade());
    if (grades.empty()) return "none";
    std::sort(grades.begin(), grades.end());
    std::string out;
    for (const int grade : grades) out += (out.empty() ? "" : ",") + std::to_string(grade);
    return out;
}

// An item the player does not hold counts 0, as the bag shows it.
std::string itemCount(const std::string& index, const HostState&) {
    const std::optional<int> wanted = indexArgument(index);
    // The two answers differ on purpose of the key: "0" is a valid index with nothing held, "none"
    // an argument that is not a number.
    return wanted ? std::to_string(UserInfo::getInstance().getItemCount(*wanted)) : "none";
}

// Whether a content timer counts down: the screens read 1 second or more as running (a season
// with time left, a break on), and the real seconds left depend on the server's clock.
std::string timerState(const std::string& type, const HostState&) {
    const std::optional<int> wanted = indexArgument(type);
    // The timer is looked up before its seconds are read, so a type without a timer reads "absent"
    // and not "out". An argument that is not a number is "absent" as well.
    if (!wanted || UserInfo::getInstance().getTimer(*wanted) == nullptr) return "absent";
    return UserInfo::getInstance().getCoolTime(*wanted) >= 1 ? "running" : "out";
}

// The negative of `expect text`: whether a shown label has the text (a text key or its words).
std::string textShown(const std::string& text, const HostState&) {
    // findText skips hidden subtrees and finds nothing for a key that has no text in the current
    // language, so both cases read "false" even if a label shows the bare key.
    return SceneQuery::findText(text) != nullptr ? "true" : "false";
}

// A picture the game has is drawn at its real size and one it lacks at 0 x 0, so a node's size
// tells whether its picture arrived.
std::string nodeSize(const std::string& path, const HostState&) {
    // The path search also enters hidden nodes, so a size can be read before the node is shown. An
    // answer here is no sign that the node is on screen.
    const platform::Node* node = SceneQuery::find(path);
    if (node == nullptr) return "none";
    const platform::Size& size = node->getContentSize();
    // %g drops trailing zeros, so a whole size reads "64x32" and a fractional one "64.5x32". The
    // content size leaves the node's scale out.
    return ZubUtils::format("%gx%g", size.width, size.height);
}

// --- The main scene's build ---

std::string hudPopups(const std::string&, const HostState&) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    // "none" means there is no HUD, "0" a HUD whose list is empty; a script can wait for the first
    // to turn into the second.
    return hud ? std::to_string(hud->popupList.size()) : "none";
}

// How many texts on screen hold the text, such as "NONETEXT", a missing key's text.
std::string shownTextsWith(const std::string& text, const HostState&) {
    const std::vector<std::string> shown = SceneQuery::shownTexts();
    // Counts labels, not occurrences: one label holding the text twice adds 1. The match is a
    // case-sensitive substring search over the labels in visible subtrees.
    const auto holding = std::count_if(shown.begin(), shown.end(),
                                       [&text](const std::string& one) { return one.find(text) != std::string::npos; });
    return std::to_string(holding);
}

std::string unsetHooks(const std::string&, const HostState&) {
    const std::vector<std::string> names = hook_census::unset();
    if (names.empty()) return "none";
    std::string text;
    // The names are separated by a space here, not by the comma the other lists use.
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

std::string currentMenu(const std::string&, const HostState&) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? std::to_string(hud->currentMenu) : "none";
}

std::string minimapView(const std::string&, const HostState&) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return "none";
    // Any non-zero miniMapType reads "points"; only zero reads "tiles".
    return hud->miniMapType ? "points" : "tiles";
}

std::string battleSpeed(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getBattleSpeed());
}

std::string hiddenControllers(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return "none";
    int hidden = 0;
    // The order does not matter, as only a count comes out. A controller added to the main scene
    // has to be added here to be counted.
    const platform::Node* controllers[] = {scene->getBattle(), scene->getTown(), scene->getTownPub(),
                                           scene->getOffice()};
    for (const platform::Node* controller : controllers) {
        // A controller that was not created is skipped, not counted as hidden. Only its own
        // visible flag is read, so one that is merely under a hidden parent does not count either.
        if (controller != nullptr && !controller->isVisible()) ++hidden;
    }
    return std::to_string(hidden);
}

std::string exitConfirmation(const std::string&, const HostState&) {
    return PopupManager::getInstance()->isClosePopup() ? "open" : "closed";
}

// The content the main scene joined last, "none" before any.
std::string lastContentJoin(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    // The empty test must come before back() below, which is undefined on an empty list.
    if (scene == nullptr || scene->getContentJoins().empty()) return "none";
    return scene->getContentJoins().back();
}

std::string dungeonFreeCount(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getDungeonFreeCount());
}

// --- The battle on the field shown ---

std::string battleState(const std::string&, const HostState&) {
    const Battle* battle = Battle::getInstance();
    // "none" means there is no battle object, which is not the same as an ended battle: that one
    // still has a state number.
    return battle != nullptr ? std::to_string(battle->getBattleState()) : "none";
}

std::string battleEnemies(const std::string&, const HostState&) {
    const Battle* battle = Battle::getInstance();
    return battle != nullptr ? std::to_string(battle->getEnemyTeamAvailableCount()) : "none";
}

std::string battleHeroes(const std::string&, const HostState&) {
    const Battle* battle = Battle::getInstance();
    // Counts the entries of the team list, empty slots included, while the health key skips those;
    // the two can differ.
    return battle != nullptr ? std::to_string(battle->getMyTeam().size()) : "none";
}

std::string labPoint(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getContaminatedLabPoint());
}

std::string labStage(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getContaminatedLabStage());
}

std::string mainQuest(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().mainQuestIdx);
}

std::string mainQuestCount(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().mainQuestCount);
}

std::string gems(const std::string&, const HostState&) {
    // getGoods is asked by number, hence the cast from the enum; the gold key does the same with
    // its own value.
    return std::to_string(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)));
}

// Each team member's health as "current/max", in team order, so a script sees blows land.
std::string battleTeamHealth(const std::string&, const HostState&) {
    const Battle* battle = Battle::getInstance();
    if (battle == nullptr) return "none";
    // Stays empty when the team has no members or only null ones, and the last line turns that
    // into "none", the same answer as without a battle.
    std::string health;
    for (const Character* member : battle->getMyTeam()) {
        if (member == nullptr) continue;
        if (!health.empty()) health += ",";
        // The cast cuts off any fraction instead of rounding, which keeps the text free of
        // decimals: 99.7 of 120 would read "99/120".
        health += std::to_string(static_cast<long long>(member->currentHP)) + "/" +
                  std::to_string(static_cast<long long>(member->maxHP));
    }
    return health.empty() ? "none" : health;
}

std::string gold(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)));
}

std::string accountLevel(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getAccountLevel());
}

std::string accountExp(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getAccountExp());
}

// The kill drops as "lying,flying": lying until the kill list is answered, then flying to the leader.
std::string dropIcons(const std::string&, const HostState&) {
    Battle* battle = Battle::getInstance();
    // The field is asked for only when a battle exists; either one missing ends in "none".
    const platform::Node* field = battle != nullptr ? battle->getBattleField() : nullptr;
    if (field == nullptr) return "none";
    // Counts the drop icons by node name among the field's direct children, whether they are lying
    // or flying.
    std::size_t onField = 0;
    for (const platform::Node* child : field->getChildren()) {
        if (child->getName() == kBattleDropIconName) ++onField;
    }
    const std::size_t lying = battle->getDropItemSprites().size();
    // Flying icons are those on the field that are no longer in the battle's list: 5 on the field
    // with 2 in the list reads "2,3". Both counts are unsigned, so the comparison is needed: with
    // 1 on the field and 2 in the list a bare subtraction would wrap to a huge number, where this
    // gives "2,0".
    return std::to_string(lying) + "," + std::to_string(onField > lying ? onField - lying : 0);
}

std::string wornPortrait(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getPortraitIdx());
}

std::string autoBattle(const std::string&, const HostState&) {
    return UserInfo::getInstance().getLocalAutoBattle() ? "true" : "false";
}

std::string lapTimeRun(const std::string&, const HostState&) {
    const Battle* battle = Battle::getInstance();
    // Without a battle this answers "false" and not "none", so a script can expect "false"
    // anywhere.
    return battle != nullptr && battle->getIsLapTimeNow() ? "true" : "false";
}

std::string damageMeterOpen(const std::string&, const HostState&) {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    // The meter belongs to the HUD, so the HUD is checked first; a missing HUD and a HUD without a
    // meter both read "none".
    const DamageMeter* meter = hud != nullptr ? hud->getDamageMeter() : nullptr;
    if (meter == nullptr) return "none";
    return meter->isOpen() ? "true" : "false";
}

std::string timeScale(const std::string&, const HostState&) {
    // The fixed single decimal gives scripts a stable text: a scale of 2 reads "2.0", not "2".
    return ZubUtils::format("%.1f", platform::Director::getInstance()->getScheduler()->getTimeScale());
}

// --- The player's position and the field move under way ---
std::string positionX(const std::string&, const HostState&) { return std::to_string(UserInfo::getInstance().fieldX); }
std::string positionY(const std::string&, const HostState&) { return std::to_string(UserInfo::getInstance().fieldY); }
std::string previousX(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().prevFieldX);
}
std::string moveDirection(const std::string&, const HostState&) {
    return std::to_string(UserInfo::getInstance().getLocalMoveDirection());
}
std::string moveProcessing(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return "none";
    // "false" needs an existing main scene. A script that waits for a move to end is thus not
    // satisfied by a scene that has gone, which reads "none".
    return scene->getMoveProcessing() ? "true" : "false";
}
// The chat rooms the live link joined, in order; "none" before any.
std::string chatRooms(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    // A link that is down reads "none" even if the scene still lists rooms from before. The scene
    // is tested first because the other two checks go through it.
    if (scene == nullptr || !scene->isChatConnected() || scene->getJoinedChatRooms().empty()) return "none";
    std::string joined;
    for (const std::string& room : scene->getJoinedChatRooms()) joined += (joined.empty() ? "" : ",") + room;
    return joined;
}
// The exits the drawn field shows (tag 1), in marker order.
std::string fieldExits(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return "none";
    // The position in this array is the marker number given to getExitMarker: 0 is right, 1 left,
    // 2 down, 3 up. Reordering the words would name the wrong exits.
    static constexpr const char* kSides[] = {"right", "left", "down", "up"};
    std::string out;
    for (int side = 0; side < 4; ++side) {
        const platform::Node* marker = scene->getExitMarker(side);
        // All three must hold: the marker exists, its own visible flag is set and its tag is 1.
        // With markers 0 and 3 passing, the answer is "right,up".
        if (marker == nullptr || !marker->isVisible() || marker->getTag() != 1) continue;
        if (!out.empty()) out += ",";
        out += kSides[side];
    }
    return out.empty() ? "none" : out;
}
std::string fieldMoves(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    // A running count, so a script learns of a new move by comparing two readings.
    return scene != nullptr ? std::to_string(scene->getMoveAnimationStarts()) : "none";
}
// --- end of the position keys ---

std::string hudTimeBox(const std::string&, const HostState&) { return hud_field_keys::timeBox(); }
std::string hudBindings(const std::string&, const HostState&) { return hud_field_keys::bindings(); }
std::string hudMinimapPoints(const std::string&, const HostState&) { return hud_field_keys::minimapPoints(); }
std::string hudMinimapTeam(const std::string&, const HostState&) { return hud_field_keys::teamDots(); }

std::string leaderPosition(const std::string&, const HostState&) {
    const GameScene* scene = GameScene::getInstance();
    // A missing scene and a scene without a leader both end as a null leader, so one test covers
    // them.
    const Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    if (leader == nullptr) return "none";
    // Each coordinate is rounded to a whole number: 120.6 and 80.2 read "121,80".
    return ZubUtils::format("%.0f,%.0f", leader->getPositionX(), leader->getPositionY());
}

// --- the fighters' keys ---
// ARGUMENT is "ID.skills_used" or "ID.acted", ID a record index of the battle's fighters (a hero's
// index, a boss's or monster's id) on either side.
std::string fighterState(const std::string& argument, const HostState&) {
    Battle* battle = Battle::getInstance();
    const std::size_t dot = argument.find('.');
    // The family prefix is already cut off, so this is the dot between the ID and the word: in
    // "12.acted" it is at 2, leaving "12" in front and "acted" behind.
    if (dot == std::string::npos) return "unknown";
    const std::string what = argument.substr(dot + 1);
    int id = 0;
    const auto [end, failure] = std::from_chars(argument.data(), argument.data() + dot, id);
    // The whole stretch before the dot must be a number and the word one of the two. This is
    // tested before the battle is, so a misspelt key reads "unknown" at any time and is not
    // mistaken for a fighter that is "absent".
    if (failure != std::errc() || end != argument.data() + dot || (what != "skills_used" && what != "acted"))
        return "unknown";
    if (battle == nullptr) return "absent";
    // The id is not taken to be unique: every fighter that has it is collected, from the teams and
    // their pets on both sides, and the answer covers them together.
    std::vector<const Character*> fighters;
    for (const std::vector<Character*>* side :
         {&battle->myTeamList(), &battle->enemyTeamList(), &battle->myPetTeamList(), &battle->enemyPetTeamList()}) {
        // Empty slots and members without a record are passed over, since the id is read from the
        // record.
        for (const Character* member : *side) {
            if (member != nullptr && member->getInfo() != nullptr && member->getInfo()->getIdx() == id)
                fighters.push_back(member);
        }
    }
    if (fighters.empty()) return "absent";
    // One fighter of the id having acted is enough for "true".
    if (what == "acted") {
        return std::any_of(fighters.begin(), fighters.end(), [](const Character* f) { return f->hasActed(); })
                   ? "true"
                   : "false";
    }
    // Lists a skill once if any of the collected fighters used it, in ascending order: one that
    // used skill 3 and another that used 1 read "1,3". "none" means they are fighting but have
    // used no skill, as opposed to "absent".
    std::string used;
    for (int skill = 1; skill <= 3; ++skill) {
        const bool any = std::any_of(fighters.begin(), fighters.end(),
                                     [skill](const Character* f) { return f->getSkillUses(skill) > 0; });
        if (any) used += (used.empty() ? "" : ",") + std::to_string(skill);
    }
    return used.empty() ? "none" : used;
}
// --- end of the fighters' keys ---

constexpr StateKey kKeys[] = {
    {"table_version", "the table version the game holds", tableVersion},
    {"table_pass", "the host's table pass: idle, running, complete or failed", tablePass},
    {"tables_loaded", "tables of the last pass (\"running\" during one)", tablesLoaded},
    {"tables_with_loader", "tables of the last pass that have a loader", tablesWithLoader},
    {"rows.", "rows the last pass read from TABLE (\"absent\" when not in it)", tableRows},
    {"language", "the language number of the texts", language},
    {"scene", "the running scene: IntroScene, GameScene, ...", runningScene},
    {"server", "the game server the requests name", headerServer},
    {"requests", "the requests sent to the game server and not yet answered", unansweredRequests},
    {"loading_cover", "the loading cover over every screen: shown or hidden", loadingCover},
    {"answered.", "the game server's replies with status 200 to message PATH, such as v0/user/item (0 before any)",
     answeredRequests},
    {"user_index", "the player's user index (0 before the resource read)", userIndex},
    {"nickname", "the player's nickname", nickname},
    {"stored.", "the device's stored number under KEY (0 when absent)", storedNumber},
    {"equipment_grades.", "the grades of the player's pieces of equipment INDEX, ascending (\"none\" without one)",
     equipmentGrades},
    {"item_count.", "how many of item INDEX the player holds (0 without one, \"none\" for an INDEX not a number)",
     itemCount},
    {"timer.", "content timer TYPE: running (1 second or more left), out, or absent", timerState},
    {"text_shown.", "whether a shown label has TEXT (a text key, or words without spaces): true or false", textShown},
    {"size.", "the size of the node at PATH as WxH, unscaled (\"none\" when not there)", nodeSize},
    {"texts_with.", "how many texts on screen hold TEXT (expect state texts_with.NONETEXT 0: no missing key shows)",
     shownTextsWith},
    {"hud_popups", "the popups the HUD lists (\"none\" outside the main scene)", hudPopups},
    {"unset_hooks", "the hook slots nothing installed and no later screen waits for, by name (\"none\" when all are)",
     unsetHooks},
    {"current_menu", "the bottom-menu tab open: 0 none, 1 heroes ... 5 shop", currentMenu},
    {"minimap_view", "the minimap's view: tiles or points", minimapView},
    {"battle_speed", "the battle speed of the place the player stands on, 1 to 4", battleSpeed},
    {"hidden_controllers", "the main scene's battle, town, pub and office controllers that are hidden",
     hiddenControllers},
    {"exit_confirmation", "the exit confirmation: open or closed", exitConfirmation},
    {"content_join", "the content the main scene joined last (\"none\" before any)", lastContentJoin},
    {"dungeon_free_count", "the world-map dungeons' free entries used today", dungeonFreeCount},
    {"battle_state", "the battle's state: 0 running, 1 preparing, 2 ended or idle", battleState},
    {"battle_enemies", "the enemies of the field still up", battleEnemies},
    {"battle_heroes", "the heroes of the battle's team", battleHeroes},
    {"lab_point", "the contaminated lab's gauge points", labPoint},
    {"lab_stage", "the contaminated lab's stage", labStage},
    {"gems", "the gems the player holds", gems},
    {"main_quest", "the index of the player's current main quest", mainQuest},
    {"main_quest_count", "the player's progress count on the current main quest", mainQuestCount},
    {"gold", "the gold the player holds", gold},
    {"account_level", "the player's account level", accountLevel},
    {"account_exp", "the player's account experience within the level", accountExp},
    {"drop_icons", "the kill drops on the battle field as lying,flying (flying: on the way to the leader)", dropIcons},
    {"portrait_worn", "the index of the portrait the player wears (0 none)", wornPortrait},
    {"battle_team_hp", "each hero's health of the battle's team as current/max, comma-separated", battleTeamHealth},
    {"time_scale", "the engine's time scale, one decimal", timeScale},
    {"auto_battle", "whether the team fights on its own (the auto button): true or false", autoBattle},
    {"lap_time_run", "whether a lap-time run is going: true or false", lapTimeRun},
    {"posX", "the player's world or dungeon x", positionX},
    {"posY", "the player's world or dungeon y", positionY},
    {"prevPosX", "the x the player stood on before the last change of x", previousX},
    {"move_direction", "the direction of the field move under way (-1 none)", moveDirection},
    {"move_processing", "whether a field move's wipe is running: true or false", moveProcessing},
    {"chat_rooms", "the chat rooms the live chat link joined, comma-separated (\"none\" before any)", chatRooms},
    {"field_moves", "the field moves the main scene started", fieldMoves},
    {"field_exits", "the exits the drawn field shows, as right,left,down,up (none without any)", fieldExits},
    {"hud_time_box", "the content panel's time box: shown or hidden with its time, or absent", hudTimeBox},
    {"hud_bindings", "the record indexes the skill buttons, hero and creature status items follow", hudBindings},
    {"hud_minimap_points", "the shown minimap points by colour", hudMinimapPoints},
    {"hud_minimap_team", "where the team's minimap points stand, x,y each (rounded), joined by ;", hudMinimapTeam},
    {"leader_position", "where the team's leader stands on the field, x,y rounded", leaderPosition},
    {"damage_meter", "the field HUD's damage meter: true open, false closed, none without a HUD", damageMeterOpen},
    {"fighter.", "fighter ID's skills used (1,2,3 or none) or whether it ever attacked, cast or walked (true or "
                 "false); absent when not fighting",
     fighterState},
};


// Finds the row for a key and splits off its argument. The argument is written only on a match, so
// it means something only when the result is not null. The pointer refers to the constant table
// and stays valid.
const StateKey* entryFor(const std::string& key, std::string& argument) {
    // The first matching row wins, so a family whose prefix begins another family's would have to
    // stand after it.
    for (const StateKey& entry : kKeys) {
        const std::string_view name = entry.key;
        if (name.ends_with('.')) {
            // The key must be longer than the prefix: "rows." alone matches nothing, and a
            // family's reader never gets an empty argument.
            if (key.size() > name.size() && key.starts_with(name)) {
                // Only the prefix is cut, so later dots stay in the argument: "fighter.12.acted"
                // passes on "12.acted".
                argument = key.substr(name.size());
                return &entry;
            }
        } else if (key == name) {
            // Plain keys promise their reader an empty argument, whatever the caller's string held
            // before.
            argument.clear();
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// Checks the key without running its reader, so it needs no host and no running game. The argument
// is not judged: "timer.abc" is known, though its reader answers "absent".
bool StateKeys::known(const std::string& key) {
    std::string argument;
    return entryFor(key, argument) != nullptr;
}

std::optional<std::string> StateKeys::read(const std::string& key, const HostState& host) {
    std::string argument;
    const StateKey* entry = entryFor(key, argument);
    // No value means the key itself is unknown. A known key with nothing to report still gives a
    // text such as "none", so callers can tell a typing error from a game state.
    if (entry == nullptr) return std::nullopt;
    return entry->read(argument, host);
}

// Lists the keys in table order, one line each.
std::string StateKeys::help() {
    std::string out;
    for (const StateKey& entry : kKeys) {
        std::string name = entry.key;
        // A family's key ends in its bare dot, so a word for the argument is added to show what to
        // type there. The comparisons see the name before anything is appended.
        if (name.ends_with('.'))
            name += name == "stored." ? "KEY"
                    : name == "equipment_grades." || name == "item_count." ? "INDEX"
                    : name == "timer."                                    ? "TYPE"
                    : name == "text_shown." || name == "texts_with."      ? "TEXT"
                    : name == "size."                                     ? "PATH"
                    : name == "fighter."                                  ? "ID.skills_used|acted"
                                                                          : "TABLE";
        // Pads the name to 29 characters so the help texts line up: "gold" gets 25 spaces. The
        // size plus one keeps at least one space after a name of 29 characters or more, which
        // resize to a fixed width would cut or leave touching the help.
        name.resize(std::max<std::size_t>(name.size() + 1, 29), ' ');
        out += "  " + name + entry.help + "\n";
    }
    return out;
}
