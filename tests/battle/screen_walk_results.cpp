#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/world/world_tables.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "features/content_entry/content_deck_popup.h"
#include "features/dungeons/clear_guide_popup.h"
#include "features/dungeons/dungeon_carrot_popup.h"
#include "features/dungeons/dungeon_lab_popup.h"
#include "features/dungeons/lab_time_list_popup.h"
#include "platform/io/user_default.h"
#include "platform/runtime/director.h"
#include "platform/ui/menu_item.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "screen_walk_fixture.h"
#include "screen_walk_setups.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLabReadPath = "/v0/user/dungeon/lab";
constexpr const char* kLabEntryPath = "/v0/user/dungeon/lab/enterUserDungeonLab";
constexpr const char* kLabFinishPath = "/v1/user/dungeon/lab/finishUserDungeonLab";
constexpr const char* kPetReadPath = "/v3/user/pet/readUserPetDungeonCount";
constexpr std::int32_t kLabAnswered = 127;
// The lab's own field, which its join moves the team onto.
constexpr int kLabField = 16;
// Both coordinates of the lab's place on the world map.
constexpr int kLabCode = 1109;
// The lab's stages, as the packaged stage table numbers them.
constexpr int kLabStages = 3;
constexpr int kFirstLabMonster = 11474;
constexpr int kLastLabMonster = 11479;
constexpr int kFirstLabBoss = 30001;
constexpr int kLastLabBoss = 30005;
// A stage's clock ends the run past 300 s, which the team of the sample hero lasts: the run is
// played in frames of a second.
constexpr float kLabRunFrame = 1.0f;
constexpr int kLabMostRunFrames = 400;
constexpr int kResultsMostSettles = 20;
// The carrot dungeon's best record and what sweeping it gives, as the season's read answers them.
constexpr int kCarrotKind = 2;
constexpr int kCarrotBest = 500;
constexpr int kCarrotSweep = 3;
constexpr int kPetSeasonSeconds = 86400;

// A step of the walk's own: the settling of every request out and what it started, or the closing
// of the screens.
using Settle = void (*)();

std::string labRead() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readDungeonLabReply(fbb, kLabAnswered, 0);
    });
}

std::string labEntered() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_enterUserDungeonLabReply(fbb, kLabAnswered);
    });
}

// The run recorded, the player's best a stage further and a minute faster.
std::string labRecorded() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishUserDungeonLabReply(fbb, kLabAnswered, 2, 240000u);
    });
}

// The season's counts with the carrot dungeon's best record set and none of its uses taken.
std::string carrotRecorded() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_petDungeonCount> counts = {
            proto::proto_petDungeonCount(kCarrotKind, 0, 0, kCarrotBest, kCarrotSweep)};
        return proto::Createproto_readPetDungeonReplyDirect(fbb, &counts, kPetSeasonSeconds);
    });
}

bool inLab() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->getCurrentFieldType() == kLabField;
}

// Settles until the team stands in the lab (or out of it).
bool settledInLab(bool in, Settle settle) {
    for (int settled = 0; settled < kResultsMostSettles && inLab() != in; ++settled) settle();
    return inLab() == in;
}

// A run left before in the lab is left as its result page's close leaves it.
void leaveLab(Settle settle) {
    if (!inLab()) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* page = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (page != nullptr && page->isVisible()) {
        page->onClick_Close();
    } else if (GameScene* scene = GameScene::getInstance()) {
        scene->dungeonContaminatedLabOut();
    }
    settledInLab(false, settle);
}

bool labPageShown(const GameEffect& page) {
    return page.isVisible() && (page.getEffectType() == GameEffect::LAB_CLEAR || page.getEffectType() == GameEffect::LAB_FAIL);
}

ZubNode::ZubButtonItem* alertButton(platform::Node* node, int tag) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node); button != nullptr && node->getTag() == tag)
        return button;
    for (platform::Node* child : node->getChildren())
        if (ZubNode::ZubButtonItem* found = alertButton(child, tag)) return found;
    return nullptr;
}

// The shown alert's button of that tag tapped; false when none shows.
bool tapAlert(int tag) {
    PopupManager* system = PopupManager::getInstance();
    if (!system->isAlertPopup()) return false;
    ZubNode::ZubButtonItem* button = alertButton(system->getAlertLayer(), tag);
    if (button == nullptr) return false;
    button->runClickListener();
    return true;
}

// The lab entered from its entry window with its first boss, a run played on the field with the
// clock stepped until its result page shows, and the page's time-list button tapped.
platform::Node* openLabTimeList(Settle settle, Settle close) {
    leaveLab(settle);
    // The exit opens the lab's window at its entrance again; the run starts from a window of its own.
    close();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    // As the lab's entrance opens it.
    hud->openNewPopup(DungeonLabPopup::kName);
    settle();
    auto* lab = dynamic_cast<DungeonLabPopup*>(shownOnHud(DungeonLabPopup::kName));
    if (lab == nullptr) return nullptr;
    press(lab->getBossButton(0));
    if (!lab->getEntryButton()->isEnabled()) return nullptr;
    press(lab->getEntryButton());
    settle();
    ContentDeckManager* decks = hud->getContentDeckManager();
    auto* deck = decks != nullptr ? dynamic_cast<ContentDeckPopup*>(decks->getLab()) : nullptr;
    if (deck == nullptr || !deck->isVisible()) return nullptr;
    platform::MenuItem* start = deck->getFreeButton();
    if (start == nullptr || !start->isVisible()) start = deck->getPriceButton();
    if (start == nullptr || !start->isVisible()) return nullptr;
    press(start);
    settle();
    if (!settledInLab(true, settle)) return nullptr;
    GameEffect* page = hud->getGameEffect();
    if (page == nullptr) return nullptr;
    for (int frame = 0; frame < kLabMostRunFrames && !labPageShown(*page); ++frame) {
        support::settleMainThread();
        platform::Director::getInstance()->step(kLabRunFrame);
    }
    settle();
    auto* map = dynamic_cast<platform::MenuItem*>(page->getLabMapButton());
    if (!labPageShown(*page) || map == nullptr || !map->isVisible()) return nullptr;
    press(map);
    settle();
    return shownOnHud(LabTimeListPopup::kName);
}

// The carrot dungeon's entry opened as the to-do list's row opens it, its sweep pressed, the
// guild's quest passed over and the gems' price taken.
platform::Node* openCarrotSweep(Settle settle) {
    auto* carrot = hudPrebuiltPopup<DungeonCarrotPopup>(DungeonCarrotPopup::kName);
    if (carrot == nullptr) return nullptr;
    carrot->showPopup();
    settle();
    GameButton* sweep = carrot->getSweepButton();
    if (!carrot->isVisible() || sweep == nullptr || !sweep->isEnabled()) return nullptr;
    sweep->runClickListener();
    // The reminder of the guild's quest, to a player in a guild: the player goes on with the sweep.
    PopupManager* system = PopupManager::getInstance();
    if (system->isAlertPopup() && system->getAlertContentLable() != nullptr &&
        system->getAlertContentLable()->getString() == Language::Lang("common_2685"))
        tapAlert(system_popup::kNoTag);
    // The paid sweep's price.
    tapAlert(system_popup::kYesTag);
    settle();
    ClearGuidePopup* confirm = hudSharedPopup<ClearGuidePopup>();
    return confirm != nullptr && confirm->isVisible() ? confirm : nullptr;
}

bool inIds(const JsonRow& row, int first, int last) {
    return row.HasMember("id") && row["id"].IsInt() && row["id"].GetInt() >= first && row["id"].GetInt() <= last;
}

}  // namespace

std::vector<Opener> ScreenWalkTest::resultsWorldOpeners() {
    return {{"lab run's time list", [] { return openLabTimeList(&settle, &closeScreens); }},
            {"carrot dungeon sweep", [] { return openCarrotSweep(&settle); }}};
}

void ScreenWalkTest::enterResultsWorld() {
    inResultsWorld = true;
    GameManager& data = GameManager::getInstance();
    if (data.dungeons().labStageList.empty()) {
        addedLabStages = true;
        loadPackagedTable("dungeon_lab_stage");
    }
    // The lab's own field, as the world map table writes it; it stays, as the other worlds' tiles do,
    // until the case's end.
    if (data.world().GetWorldMapInfo(kLabCode, kLabCode) == nullptr) {
        loadPackagedTable("worldmap", [](const JsonRow& row) {
            return row.HasMember("x") && row["x"].IsInt() && row["x"].GetInt() == kLabCode && row.HasMember("y") &&
                   row["y"].IsInt() && row["y"].GetInt() == kLabCode;
        });
    }
    // The field the team stands on, which the lab's exit walks it back onto.
    UserInfo& user = UserInfo::getInstance();
    if (data.world().GetWorldMapInfo(user.fieldX, user.fieldY) == nullptr)
        addTile(user.fieldX, user.fieldY, GameScene::getInstance()->getCurrentFieldType());
    CharacterTables& characters = data.characters();
    // Another world's monsters may stand in the table; the lab's own are loaded unless there.
    if (characters.GetMonsterInfo(kFirstLabMonster) == nullptr && characters.GetBossInfo(kFirstLabBoss) == nullptr) {
        addedLabMonsters = true;
        loadPackagedTable("monster", [](const JsonRow& row) { return inIds(row, kFirstLabMonster, kLastLabMonster); });
        loadPackagedTable("boss", [](const JsonRow& row) { return inIds(row, kFirstLabBoss, kLastLabBoss); });
    }
    previousLab = {user.getContaminatedLabBoss(), user.getContaminatedLabStage(), user.getContaminatedLabPoint(),
                   user.getContaminatedLabPlayCount()};
    previousLabPractice = user.getContaminatedLabPractice();
    previousLabStages = GameManager::GetSettingValue(E_SETTING::LAB_MAX_STAGE);
    GameManager::SetSettingValue(E_SETTING::LAB_MAX_STAGE, static_cast<float>(kLabStages));
    transport->script(kLabReadPath, labRead());
    transport->script(kLabEntryPath, labEntered());
    transport->script(kLabFinishPath, labRecorded());
    transport->script(kPetReadPath, carrotRecorded());
}

void ScreenWalkTest::leaveResultsWorld() {
    if (!inResultsWorld) return;
    inResultsWorld = false;
    closeScreens();
    leaveLab(&settle);
    closeScreens();
    for (const char* path : {kLabReadPath, kLabEntryPath, kLabFinishPath, kPetReadPath}) transport->script(path, {});
    GameManager& data = GameManager::getInstance();
    if (addedLabStages) data.dungeons().labStageList.clear();
    if (addedLabMonsters) {
        data.characters().monsterList.clear();
        data.characters().bossList.clear();
    }
    addedLabStages = false;
    addedLabMonsters = false;
    GameManager::SetSettingValue(E_SETTING::LAB_MAX_STAGE, previousLabStages);
    UserInfo& user = UserInfo::getInstance();
    user.setContaminatedLabBoss(previousLab[0]);
    user.setContaminatedLabStage(previousLab[1]);
    user.setContaminatedLabPoint(previousLab[2]);
    user.setContaminatedLabPlayCount(previousLab[3]);
    user.setContaminatedLabPractice(previousLabPractice);
    user.carrotDungeon = {};
    platform::UserDefault& store = platform::UserDefault::getInstance();
    for (int stage = 1; stage <= kLabStages; ++stage) store.deleteValueForKey(ZubUtils::format("lab_%d_stage", stage).c_str());
}

}  // namespace screen_walk
