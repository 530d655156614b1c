// The egg and carrot dungeons: a timed run where every destroyed object adds items and a kill,
// its item icons fly to the HUD, and the clock's end reports the run.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/characters/info_character.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "dungeon_entries_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/bezier_actions.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Runs the clock, the tallies and the final report of the egg and carrot dungeons. Each kill
// raises petDungeonKill and petDungeonItem at once, redraws the HUD and launches icons that are
// only for show. When updatePlayEggCarrot reaches zero it ends the run and sends the clear request
// for the dungeon in play. The reply, or a null body when there is none, returns through a recv
// method to one shared result page. Flying icons are limited per group by petDropFlights, which
// launches raise and landings lower.
constexpr int kPetResultSucceeded = 127;
constexpr int kLevelOffset = 10;
constexpr float kIconDelay = 0.05f;
constexpr float kIconFlight = 0.5f;
constexpr float kIconScale = 0.5f;
constexpr int kIconZ = 10;
constexpr int kIconSwing = 200;
constexpr const char* kCollectSound = "sound/ui/item_collect.mp3";

// What one pet dungeon does differently.
struct PetDungeonKind {
    bool egg;
    int overlayType;
    // Names the prebuilt popup opened when the result page is left. It must be a PopupBase,
    // otherwise the cast there yields null and nothing opens.
    const char* entryPopup;
};
constexpr PetDungeonKind kEggDungeon{true, GameEffect::PET_EGG_RESULT, "DungeonEggPopup"};
constexpr PetDungeonKind kCarrotDungeon{false, GameEffect::PET_CARROT_RESULT, "DungeonCarrotPopup"};

// Looks up the dungeon row by the destroyed object's full level, without the offset used in the
// clear requests. If the object, its record, the scene or the row is missing, the gain is 0.
int itemGain(const Character* dead, bool egg) {
    GameScene* scene = GameScene::getInstance();
    const InfoCharacter* info = dead != nullptr ? dead->getInfo() : nullptr;
    const InfoDungeonPet* row = scene != nullptr && info != nullptr ? scene->getCurrentDungeonPet(info->getLevel()) : nullptr;
    if (row == nullptr) {
        platform::Log::info("pet dungeon: no row for the destroyed object's level; it gains nothing");
        return 0;
    }
    return egg ? row->getEggNumber() : row->getCarrotNumber();
}

void showPetResult(const PetDungeonKind& kind, const char* body, int points) {
    // Comes before any return, so the loading popup closes even when there is no overlay to show.
    MessageScreens::call(PacketManager::screens().hideLoading);
    int egg = 0;
    int count = 0;
    bool best = false;
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearPetDungeonReply>(body) : nullptr;
    // A null body or any other result code keeps the zeros above. The page then shows the run's
    // points with no reward and no best mark.
    if (reply != nullptr && reply->result() == kPetResultSucceeded) {
        egg = reply->reward_index();
        count = reply->reward_count();
        best = reply->best();
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (overlay == nullptr) {
        platform::Log::info("pet dungeon: no result overlay to show the run on");
        return;
    }
    overlay->clearQueue();
    // The closure runs later, when the player leaves the page, so it copies only this pointer to a
    // string literal, which lives as long as the program, and looks the HUD up again.
    const char* popupName = kind.entryPopup;
    overlay->showPetDungeon(
        kind.overlayType,
        [popupName] {
            GameSceneUI* ui = GameSceneUI::getInstance();
            if (ui == nullptr) return;
            if (GameEffect* shown = ui->getGameEffect()) shown->hidePopup();
            if (auto* popup = dynamic_cast<PopupBase*>(ui->getPrebuilt(popupName))) popup->showPopup();
        },
        points, egg, count, best);
}

}  // namespace

void Battle::updatePlayEggCarrot(float dt) {
    petDungeonTime -= dt;
    GameScene* scene = GameScene::getInstance();
    if (petDungeonTime <= 0) {
        // Clamped so that the HUD draw below does not work from a time under zero.
        petDungeonTime = 0;
        endContentRun();
        // Without a scene, or on a damage test field, the run ends but no clear request goes out.
        if (scene != nullptr && !scene->getDamageTestField()) {
            if (scene->isDungeonEgg()) {
                sendDungeonPetEggClear();
            } else if (scene->isDungeonCarrot()) {
                sendDungeonPetCarrotClear();
            }
        }
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonPetTime();
}

namespace {

// Counted in every state: an object a blow destroys after the clock ran out still adds its items.
void countPetKill(Battle& battle, Character* dead, bool egg) {
    // A gain of 0 still counts as a kill; it just launches no icons. The totals are raised before
    // the HUD is asked to redraw them.
    const int gain = itemGain(dead, egg);
    battle.petDungeonKill += 1;
    battle.petDungeonItem += gain;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->drawDungeonPetItem();
        hud->drawDungeonPetKill();
    }
    battle.dropPetDungeonReward(gain, dead);
}

}  // namespace

void Battle::killEnemyEgg(Character* dead) { countPetKill(*this, dead, true); }

void Battle::killEnemyCarrot(Character* dead) { countPetKill(*this, dead, false); }

// Purely visual: the items were already counted, so icons that are skipped here cost the player
// nothing.
void Battle::dropPetDungeonReward(int count, Character* dead) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (GameScene::getInstance() == nullptr || hud == nullptr || dead == nullptr) return;
    const int group = dead->getGroup();
    // The group is used as an array index below, so both ends of the range are checked first.
    if (group < 0 || group >= static_cast<int>(petDropFlights.size())) {
        platform::Log::info(ZubUtils::format("pet dungeon: group %d has no flight slots", group));
        return;
    }
    platform::Node* field = getBattleField();
    // The icon is a child of the HUD, not of the field, so the object's field position is
    // converted to world space.
    const platform::Vec2 start =
        field != nullptr ? field->convertToWorldSpace(dead->getPosition()) : dead->getPosition();
    const platform::Vec2 target = hud->getDungeonPetItemIconPosition();
    const InfoCharacter* info = dead->getInfo();
    const bool egg = info != nullptr && info->getType() == E_CHARACTER_TYPE::EGG;
    int& flying = petDropFlights[static_cast<std::size_t>(group)];
    // Stops at the gain or at the group's limit, whichever comes first: with 5 items and two
    // flight slots left, two icons fly.
    for (int i = 0; i < count && flying < kPetDropFlightsPerGroup; ++i) {
        ++flying;
        platform::Sprite* icon = nullptr;
        // The picture follows the destroyed object's own type, not the dungeon: anything that is
        // not an EGG gets the item icon named by the settings.
        if (egg) {
            icon = platform::Sprite::createWithSpriteFrameName(
                GameManager::GetPetIconPath(static_cast<int>(petDungeonIndex), 1));
        } else {
            const int item = GameManager::GetSettingInt(static_cast<E_SETTING>(59));
            icon = platform::Sprite::create(GameManager::GetItemIconPath(item, false));
        }
        // A missing picture still flies, so that its slot frees on arrival.
        if (icon == nullptr) icon = platform::Sprite::create();
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(start);
        icon->setScale(kIconScale);
        hud->addChild(icon, kIconZ);
        // One random swing shifts both control points the same way, so the path bows to one side.
        // From (0, 0) to (300, 600) with a swing of 100, the points are (99, 298) and (198, 496).
        const int swing = std::uniform_int_distribution<int>(-kIconSwing, kIconSwing)(platform::Random::engine());
        const platform::Vec2 path = target - start;
        platform::BezierConfig bezier;
        bezier.controlPoint1 = start + path * 0.33f + platform::Vec2(0, static_cast<float>(swing));
        bezier.controlPoint2 = start + path * 0.66f + platform::Vec2(0, static_cast<float>(swing));
        bezier.endPosition = target;
        const std::size_t slot = static_cast<std::size_t>(group);
        // Icons leave one after another: the fourth, with i at 3, waits 0.15 seconds and lands at
        // 0.65. Removing the icon is the last step, after its slot is freed.
        icon->runAction(platform::Sequence::create(
            platform::DelayTime::create(kIconDelay * static_cast<float>(i)), platform::BezierTo::create(kIconFlight, bezier),
            platform::CallFunc::create([slot] {
                // The Battle may be gone by landing time, so it is fetched again and the slot
                // number is captured by value; a captured `flying` reference could dangle.
                if (Battle* battle = Battle::getInstance()) battle->petDropFlights[slot] -= 1;
                SoundManager::SoundEffectStart(kCollectSound);
            }),
            platform::CallFunc::create([icon] { icon->removeFromParent(); })));
    }
}

void Battle::sendDungeonPetEggClear() {
    MessageScreens::call(PacketManager::screens().showLoading);
    // Only the first enemy is reported. Without one, or without its record, index and level are
    // both sent as 0.
    const Character* egg = enemyTeam.empty() ? nullptr : enemyTeam.front();
    const InfoCharacter* info = egg != nullptr ? egg->getInfo() : nullptr;
    const int index = info != nullptr ? info->getIdx() : 0;
    // The request carries the level less the offset, so an object of level 13 is sent as 3.
    const int level = info != nullptr ? info->getLevel() - kLevelOffset : 0;
    const auto shown = [](const char* body) {
        // Serves both the reply and the failure callback, and finds the Battle afresh since the
        // answer arrives later.
        if (Battle* battle = Battle::getInstance()) battle->recvDungeonPetEggClear(body);
    };
    // A reply refused or never given still ends on the run's page, with nothing won.
    PacketManager::Dungeons::clearDungeonEgg(index, level, false, shown, [shown] { shown(nullptr); });
}

void Battle::sendDungeonPetCarrotClear() {
    MessageScreens::call(PacketManager::screens().showLoading);
    std::vector<unsigned int> levels;
    for (const Character* carrot : enemyTeam) {
        const InfoCharacter* info = carrot != nullptr ? carrot->getInfo() : nullptr;
        // A member without a record adds a 0, so the list keeps one entry per enemy. Levels must
        // not be below the offset: the cast to unsigned would turn a negative number into a huge
        // one.
        levels.push_back(static_cast<unsigned int>(info != nullptr ? info->getLevel() - kLevelOffset : 0));
    }
    const auto shown = [](const char* body) {
        if (Battle* battle = Battle::getInstance()) battle->recvDungeonPetCarrotClear(body);
    };
    PacketManager::Dungeons::clearDungeonCarrot(std::move(levels), false, shown, [shown] { shown(nullptr); });
}

void Battle::recvDungeonPetEggClear(const char* body) {
    // The points shown are the objects destroyed, not the items gained.
    showPetResult(kEggDungeon, body, static_cast<int>(petDungeonKill));
}

void Battle::recvDungeonPetCarrotClear(const char* body) {
    showPetResult(kCarrotDungeon, body, static_cast<int>(petDungeonKill));
}
