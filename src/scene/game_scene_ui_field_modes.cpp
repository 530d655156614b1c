// The HUD's mode for the field just drawn: the content panel, the minimap points, the bindings of
// the skill bar and the status bar, and which standing widgets show.
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/damage_meter.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "platform/core/log.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/minimap_item.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "state/presentation/content_locks.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_joystick.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kWorldField = 1;
constexpr int kTownField = 2;
constexpr int kModesOfficeField = 9;
constexpr int kPubField = 108;
constexpr int kAncientBossField = 112;
// Must stay equal to kLapBoxLock in game_scene_ui_lap_time.cpp: both decide whether the same
// lap-time button shows.
constexpr int kModesLapTimeLock = 60;
constexpr const char* kPointFrame = "battle_map_point.png";

void setShown(platform::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// The meter itself stays on the field layer: only its panel closes, so that its button can open it
// again on the next battle field.
void closeMeter(DamageMeter* meter) {
    if (meter != nullptr) meter->hide();
}

// A quest box shows or hides only while it holds a quest.
void setQuestBoxShown(QuestProgressNew* box, bool shown) {
    if (box != nullptr && box->holdsQuest()) box->setVisible(shown);
}

bool contentLockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

// Without a scene the type is 0, which matches none of the constants above, so callers treat it as
// an ordinary field.
int fieldType() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentFieldType() : 0;
}

}  // namespace

// Sets the content panel first, then the minimap and team parts, then branches on the field's
// type. The town and the ordinary fields run on to the shared tail, which shows the bars and sets
// the field buttons. The pub and field 9 return early, so whatever the tail sets, those two
// branches must set themselves if they need it.
void GameSceneUI::setFieldUI() {
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonMonPark()) {
        setMonParkUI();
    } else {
        setDungeonUI();
    }
    setMinimapUI();
    setTeamUI();
    setSupportTeamUI();
    // Skill and town buttons go off before the branches, so a branch names just what it turns on.
    // The town, Zuvuvor and Mon Park rely on this: none of them touches the skill buttons again,
    // and they stay hidden there.
    setVisibleSkillButtons(false);
    hideTownQuickButtons();
    onClick_Speed(nullptr);
    if (damageMeter != nullptr) damageMeter->schedulerDraw(0.0f);

    const int type = fieldType();
    if (type == kTownField) {
        closeMeter(damageMeter);
        setQuestBoxShown(mainQuestBox, true);
        setQuestBoxShown(normalQuestBox, true);
        setShown(questBackground, true);
        checkEventButton();
        setVisibleHandAni(true);
        showTownQuickButtons();
        setShown(statusMenu, true);
    } else if (type == kPubField) {
        setShown(questHandHint, false);
        closeMeter(damageMeter);
        setQuestBoxShown(mainQuestBox, false);
        setQuestBoxShown(normalQuestBox, false);
        setShown(questBackground, false);
        checkEventButton();
        setShown(questBackground, true);
        showBottomButtons(false);
        setShown(getJoystick(), true);
        setShown(lapTimeButton, false);
        setShown(getExtraWorkLayer(), false);
        // Skips the tail: the top bar, the bottom bar and the field layer keep the visibility they
        // had on the field before.
        return;
    } else if (type == kModesOfficeField) {
        // These three stay hidden until a later field reaches the shared tail, which shows them
        // again.
        setShown(topBar, false);
        setShown(bottomBar, false);
        setShown(fieldLayer, false);
        setShown(lapTimeButton, false);
        setShown(getExtraWorkLayer(), false);
        return;
    } else {
        closeMeter(damageMeter);
        bool boxes = true;
        // The quest boxes go away when the scene is not in a dungeon but the field's type still
        // counts as a dungeon field. In a running dungeon, or without a scene, they stay.
        if (scene != nullptr && !scene->isDungeon() && scene->isDungeonField(type)) boxes = false;
        setQuestBoxShown(mainQuestBox, boxes);
        setQuestBoxShown(normalQuestBox, boxes);
        setShown(questBackground, boxes);
        checkEventButton();
        // Three outcomes: Zuvuvor loses its score box and gets no skill bar, Mon Park gets neither
        // change, and everything else, a missing scene included, gets the skill bar and the status
        // menu.
        if (scene != nullptr && scene->isDungeonZuvuvor()) {
            setShown(battleScoreBox, false);
        } else if (scene == nullptr || !scene->isDungeonMonPark()) {
            setVisibleSkillButtons(true);
            setShown(statusMenu, true);
        }
    }

    // Undoes what the field 9 branch hid; without these lines the bars would stay gone after
    // leaving that field.
    setShown(topBar, true);
    setShown(bottomBar, true);
    setShown(fieldLayer, true);
    setLaptimeUI();
    if (type == kWorldField) {
        setShown(lapTimeButton, contentLockOpen(kModesLapTimeLock));
        showMainQuestProgress();
        showNormalQuestProgress(nullptr);
    } else {
        setShown(lapTimeButton, false);
    }

    if (isKindOfDungeon(true)) {
        // In dungeon-like contents all buttons go off first and a few come back, so a button added
        // to fieldButtons stays hidden here until it is named below. A guild raid gets neither the
        // leave nor the speed button.
        for (platform::Node* button : fieldButtons) setShown(button, false);
        setShown(fieldButtons[BTN_AUTO], true);
        setShown(fieldButtons[BTN_DAMAGE], true);
        setShown(fieldButtons[BTN_MAP], false);
        const bool guildRaid = scene != nullptr && scene->isDungeonGuildRaid();
        setShown(fieldButtons[BTN_LEAVE], !guildRaid);
        setShown(fieldButtons[BTN_SPEED], !guildRaid);
    } else {
        // Outside such contents there is no blanket reset: only the buttons named here change, and
        // a further one would keep its state from the last field. The speed button shows just on a
        // damage test field.
        for (int button : {BTN_AUTO, BTN_POWER, BTN_DAMAGE, BTN_MAP}) setShown(fieldButtons[button], true);
        setShown(fieldButtons[BTN_LEAVE], false);
        setShown(fieldButtons[BTN_SPEED], scene != nullptr && scene->getDamageTestField());
    }
    setBottomButtonPosition();
}

// Hands out a fixed pool of points and creates none. The order of the loops is the priority: own
// team with its summons, town NPCs, main-story objects, enemies, others. With a pool of 3, one
// member with two summons uses it up, and no enemy gets a point. The pool's entries must not be
// null.
void GameSceneUI::setMinimapUI() {
    for (MinimapItem* point : miniMapItems) {
        point->setVisible(false);
        // Each point drops its four targets before the early return below, so that none keeps
        // pointing at a character or object of the field just left.
        point->trackedCharacter = nullptr;
        point->trackedObject = nullptr;
        point->trackedNpc = nullptr;
        point->trackedMainObject = nullptr;
        point->clearValue();
    }
    const int type = fieldType();
    // On these three types the points stay hidden, since the loop above has already cleared them.
    if (type == kModesOfficeField || type == kPubField || type == kAncientBossField) return;

    std::size_t next = 0;
    // Looked up once for the whole pass. If the frame is missing, a point keeps the image it has
    // and just takes the new colour.
    const bool hasFrame = platform::SpriteFrameCache::getInstance().getSpriteFrameByName(kPointFrame) != nullptr;
    // Every loop stops once the pool is used up.
    const auto assign = [&](const platform::Color3B& colour) -> MinimapItem* {
        // A null result means the pool is used up. Callers then return from setMinimapUI
        // altogether, as the later loops would find no point either.
        if (next >= miniMapItems.size()) return nullptr;
        MinimapItem* point = miniMapItems.at(next++);
        point->setVisible(true);
        if (hasFrame) point->setSpriteFrame(kPointFrame);
        point->setColor(colour);
        return point;
    };
    Battle* battle = Battle::getInstance();
    if (battle != nullptr) {
        for (Character* member : battle->myTeamList()) {
            MinimapItem* point = assign(hud_parts::kTeamCyan);
            if (point == nullptr) return;
            point->trackedCharacter = member;
            // Summons take their points right after their owner, in the same colour, so they can
            // use up the pool before the next member is reached.
            for (Character* summon : member->summons) {
                MinimapItem* summonPoint = assign(hud_parts::kTeamCyan);
                if (summonPoint == nullptr) return;
                summonPoint->trackedCharacter = summon;
            }
        }
    }
    // In the town its NPCs come first; then the field's main-story objects.
    if (const Town* town = type == kTownField ? Town::getInstance() : nullptr) {
        for (TownNPC* npc : town->getTownNpcs()) {
            MinimapItem* point = assign(hud_parts::kYellow);
            if (point == nullptr) return;
            point->trackedNpc = npc;
        }
    }
    if (const GameScene* scene = GameScene::getInstance()) {
        for (CellMainObject* object : scene->mainObjectCells) {
            MinimapItem* point = assign(hud_parts::kIvory);
            if (point == nullptr) return;
            point->trackedMainObject = object;
        }
    }
    // The town shows no enemies or others even when a battle exists; the own team has already been
    // drawn above.
    if (type == kTownField || battle == nullptr) return;
    for (Character* enemy : battle->enemyTeamList()) {
        MinimapItem* point = assign(hud_parts::kWarning);
        if (point == nullptr) return;
        point->trackedCharacter = enemy;
    }
    for (Character* other : battle->anotherTeamList()) {
        MinimapItem* point = assign(hud_parts::kYellow);
        if (point == nullptr) return;
        point->trackedCharacter = other;
    }
}

// Arrow i shows when exit marker i exists and its tag is not 0; a marker with tag 0 counts as no
// exit. Without a scene all the arrows hide. miniMapArrows needs at least kMinimapArrows entries.
void GameSceneUI::setMinimapDirection() {
    const GameScene* scene = GameScene::getInstance();
    for (int i = 0; i < kMinimapArrows; ++i) {
        const platform::Node* exit = scene != nullptr ? scene->getExitMarker(i) : nullptr;
        setShown(miniMapArrows[static_cast<std::size_t>(i)], exit != nullptr && exit->getTag() != 0);
    }
}
