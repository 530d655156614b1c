// The rewards of a cleared tile: the requests, and the replies applied to the player with their
// banners, sounds, flying icons and counters.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_item.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/scene/sprite.h"
#include "scene/field/game_noti.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// A reward's type, while `kRewardGold` is the index within that type; the two share the value 1
// but are not interchangeable.
constexpr int kRewardGoods = 1;
constexpr int kRewardGold = 1;
constexpr int kRewardPieces = 2;
constexpr int kRewardItem = 3;
constexpr int kRewardEquipment = 5;
constexpr int kRewardAccountExp = 10;
constexpr int kToastItem = 33029;
constexpr int kBossTileKind = 2;
constexpr int kKillQuest = 9;
constexpr int kDungeonClearQuest = 10;
constexpr int kBossClearQuest = 15;
// The fifteenth collected kill sends the list; until then the kills wait in `killList` without a
// request.
constexpr std::size_t kBatteryKillsPerList = 15;
constexpr float kSingleFlightDelay = 3.0f;
constexpr const char* kToastTitle = "common_1989";

// The account experience first, then the gold, then the reply's own rewards.
std::vector<StructReward> tileRewardsOf(const PacketManager::TileRewards::Reply& reply) {
    // Two slots are made up front for experience and gold, which are filled even when the amounts
    // are 0. A reply with three rewards of its own gives a list of five.
    std::vector<StructReward> list(2);
    list[0].type = kRewardAccountExp;
    list[0].newAccountLevel = reply.accountLevel;
    list[0].newAccountExp = reply.accountExp;
    list[1].type = kRewardGoods;
    list[1].index = kRewardGold;
    list[1].count = reply.gold;
    for (const StructReward& reward : reply.rewards) list.push_back(reward);
    return list;
}

// Equipment with unique id 0 cannot be matched to a held piece, so both reply handlers keep it out
// of the rewards they apply.
bool isUnnamedEquipment(const StructReward& reward) {
    return reward.type == kRewardEquipment && reward.uniqueId == 0;
}

InfoCharacter* piecesHeroOf(const StructReward& reward) {
    return reward.type == kRewardPieces ? UserInfo::getInstance().getCharacter(reward.index) : nullptr;
}

// Looks the piece up by its unique id, not by `index`. The answer depends on when it is asked:
// before or after `addReward` may differ for a new piece.
InfoEquip* heldEquipmentOf(const StructReward& reward) {
    return reward.type == kRewardEquipment ? UserInfo::getInstance().getEquip(reward.uniqueId) : nullptr;
}

// The token's toast closes by itself: the field goes on under it.
void showTileToast(int count) {
    MessageScreens::call(PacketManager::screens().rewardToast, Language::Lang(kToastTitle),
                         std::vector<int>{kRewardItem}, std::vector<int>{kToastItem}, std::vector<int>{count});
}

GameNoti* tileNoti(GameScene& scene) { return scene.getHud() != nullptr ? scene.getHud()->getGameNoti() : nullptr; }

// The reward's icon, from the frame cache for the kinds whose icons live there.
platform::Sprite* tileRewardSprite(int type, const std::string& icon) {
    platform::Sprite* sprite = type == 2 || type == 6 || type == 12 ? platform::Sprite::createWithSpriteFrameName(icon)
                                                                   : platform::Sprite::create(icon);
    // Falls back to an empty sprite when the icon cannot be loaded, so the caller still has a node
    // to place and move.
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

// The closing steps of an ordinary kill. A boss tile runs the same ones from its `closed`
// callback, with the dungeon quests added.
void finishTileRewards(GameScene& scene, int kind) {
    PacketManager::Item::autoConversion(nullptr, false);
    scene.battleAchievementsRewardCheck();
    scene.battleAchievementsMonsterCheck(false);
    scene.addInfoEventQuestCount(kKillQuest, kind, 0, 1);
}

}  // namespace

// Sends the collected kills as one request holding one unit type per kill. With nothing collected
// it only resets the dungeon kill counters.
void Battle::sendAcquireTileRewardList() {
    if (killList.empty()) {
        setDungeonKillListTileNum(0);
        setDungeonKillCnt(0);
        return;
    }
    const GameScene* scene = GameScene::getInstance();
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    // The ids are copied before the list is cleared. Kills made while the request is under way
    // start a new list, and the reply is still matched with the kills it was sent for.
    std::vector<int> ids(killList.begin(), killList.end());
    std::vector<std::uint8_t> kinds;
    kinds.reserve(ids.size());
    for (int id : ids) kinds.push_back(static_cast<std::uint8_t>(GameManager::GetUnitType(fieldType, id)));
    killList.clear();
    // Keeps the number of kills sent, which `sendDungeonKillTile` reads later: 15 kills give a
    // count of 15.
    setDungeonKillCnt(static_cast<int>(kinds.size()));
    const auto now = static_cast<std::uint32_t>(platform::WallClock::nowSeconds());
    PacketManager::TileRewards::acquireTileRewardList(kinds, now, [ids](const PacketManager::TileRewards::Reply& reply) {
        if (Battle* battle = Battle::getInstance()) battle->recvAcquireTileRewardList(reply, ids);
    });
}

void Battle::sendAcquireTileReward(int monsterId, const platform::Vec2& position) {
    GameScene* scene = GameScene::getInstance();
    const bool dungeon = scene != nullptr && scene->isDungeon();
    // In this mode kills outside a dungeon are collected and their position is dropped, so the
    // list reply cannot fly icons from where each monster fell. In a dungeon each kill is
    // requested by itself.
    if (UserInfo::getInstance().getIsRDMode() && !dungeon) {
        killList.insert(monsterId);
        if (killList.size() >= kBatteryKillsPerList) sendAcquireTileRewardList();
        return;
    }
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    // Holds a reference to the tile on which the monster died, so that it stays alive until the
    // reply and is credited even if the player has moved to another tile by then.
    const platform::RefPtr<InfoWorldMap> tile(scene != nullptr ? scene->getCurrentWorldMap() : nullptr);
    PacketManager::TileRewards::acquireTileReward(
        static_cast<std::uint8_t>(GameManager::GetUnitType(fieldType, monsterId)),
        [monsterId, position, tile](const PacketManager::TileRewards::Reply& reply) {
            if (Battle* battle = Battle::getInstance()) battle->recvAcquireTileReward(reply, monsterId, position, tile);
        });
}

void Battle::sendDungeonKillTile() {
    // Needs both a tile and a count. Both are zeroed after sending, so a second call in a row
    // sends nothing.
    if (getDungeonKillListTileNum() == 0 || getDungeonKillCnt() == 0) return;
    PacketManager::Dungeons::killDungeonMonster(static_cast<unsigned int>(getDungeonKillListTileNum()),
                                                static_cast<unsigned int>(getDungeonKillCnt()), nullptr);
    setDungeonKillListTileNum(0);
    setDungeonKillCnt(0);
}

void Battle::recvAcquireTileRewardList(const PacketManager::TileRewards::Reply& reply, const std::vector<int>& ids) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    std::vector<StructReward> rewards;
    for (const StructReward& reward : tileRewardsOf(reply)) {
        // Dropped without a word here; the reply for a single kill shows a text banner for unnamed
        // equipment instead.
        if (reward.type == 0 || isUnnamedEquipment(reward)) continue;
        rewards.push_back(reward);
    }
    dropItemSpriteAction();
    GameNoti* noti = tileNoti(*scene);
    for (const StructReward& reward : rewards) {
        if (InfoCharacter* hero = piecesHeroOf(reward); hero != nullptr && noti != nullptr)
            noti->addPieceNoti(hero, reward.count);
        if (reward.type == kRewardItem && reward.index == kToastItem) showTileToast(reward.count);
        // Asked before the reward is applied: only a piece already held gets its banner here.
        if (InfoEquip* equip = heldEquipmentOf(reward); equip != nullptr && noti != nullptr) noti->addEquipNoti(equip);
        scene->addReward(reward, false);
        scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
    }
    InfoWorldMap* tile = scene->getCurrentWorldMap();
    if (scene->isDungeon() && tile != nullptr) {
        // In a dungeon, a list reply fills the tile's kill count to its maximum rather than adding
        // the kills one by one, and reports that total.
        tile->setKillCur(tile->getKillMax());
        PacketManager::Dungeons::killDungeonMonster(static_cast<unsigned int>(tile->getTileNum()),
                                                    static_cast<unsigned int>(tile->getKillCur()), nullptr);
        // The tile has just been reported, so the stored counters are cleared to keep
        // `sendDungeonKillTile` from reporting it again.
        setDungeonKillListTileNum(0);
        setDungeonKillCnt(0);
    }
    const int fieldType = scene->getCurrentFieldType();
    // Counted once per monster with its own unit type, so 15 kills make 15 calls.
    for (int id : ids) scene->addInfoEventQuestCount(kKillQuest, GameManager::GetUnitType(fieldType, id), 0, 1);
    PacketManager::Item::autoConversion(nullptr, false);
    scene->battleAchievementsRewardCheck();
    scene->battleAchievementsMonsterCheckAllSync();
}

void Battle::recvAcquireTileReward(const PacketManager::TileRewards::Reply& reply, int monsterId,
                                   const platform::Vec2& position, const platform::RefPtr<InfoWorldMap>& tile) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // The unit type comes from the reply, not from `monsterId`, and decides between the boss path
    // and the ordinary path all the way down.
    const int kind = reply.unitType;
    if (scene->isDungeon()) {
        // A boss clears the whole dungeon and leaves the tile's kill count alone; other kinds
        // raise the count of the tile the kill was made on.
        if (kind == kBossTileKind) {
            if (InfoDungeon* dungeon = scene->getCurrentDungeon()) {
                dungeon->setPlaying(false);
                dungeon->setCleared(true);
            }
            scene->drawClearDungeon();
            scene->checkPortraitCondition(1016, 0, 0);
            scene->checkPortraitCondition(1018, 0, 0);
        } else if (tile.get() != nullptr) {
            // The server is sent the new total, not the step: after 4 kills this one reports 5.
            tile->setKillCur(tile->getKillCur() + 1);
            PacketManager::Dungeons::killDungeonMonster(static_cast<unsigned int>(tile->getTileNum()),
                                                        static_cast<unsigned int>(tile->getKillCur()), nullptr);
        }
    }
    GameNoti* noti = tileNoti(*scene);
    std::vector<StructReward> rewards;
    for (const StructReward& reward : tileRewardsOf(reply)) {
        if (reward.type == 0) continue;
        if (isUnnamedEquipment(reward)) {
            // Three digits per channel, padded with zeros, give the string 255106073, which is put
            // into the translated text.
            const std::string colour = ZubUtils::format("%03d%03d%03d", 255, 106, 73);
            if (noti != nullptr) noti->addTextNoti(ZubUtils::format(Language::Lang("common_51").c_str(), colour.c_str()));
            continue;
        }
        rewards.push_back(reward);
    }

    std::vector<int> toastTypes;
    std::vector<int> toastIndexes;
    std::vector<int> toastCounts;
    // Fills three parallel lists, where the same position describes one reward. Adding to them
    // through this one helper keeps their lengths equal.
    const auto toast = [&](int type, int index, int count) {
        toastTypes.push_back(type);
        toastIndexes.push_back(index);
        toastCounts.push_back(count);
    };
    // Stays null for a boss, whose rewards leave the loop below before any icon is flown to the
    // leader.
    Character* leader = kind == kBossTileKind ? nullptr : scene->getLeaderCharacter();
    platform::Node* field = getBattleField();
    for (const StructReward& reward : rewards) {
        if (kind == kBossTileKind) {
            // Applied before the lookups below, so they see the player with this reward included.
            // The list handler asks about equipment before applying it.
            scene->addReward(reward, false);
            if (piecesHeroOf(reward) != nullptr) toast(kRewardPieces, reward.index, reward.count);
            if (reward.type == kRewardItem && reward.index == kToastItem) toast(kRewardItem, kToastItem, reward.count);
            // Equipment is shown with a count of 1 whatever the reward says. Gold and experience
            // are applied but do not enter the toast, so a boss that gives nothing else leaves it
            // empty.
            if (heldEquipmentOf(reward) != nullptr) toast(kRewardEquipment, reward.index, 1);
            scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
            continue;
        }
        // A first choice by the reward's own index; for equipment found in the player's stock, the
        // switch below replaces it with the icon of that piece.
        std::string icon = GameManager::GetRewardIconPath(reward.type, reward.index, false);
        scene->addReward(reward, false);
        switch (reward.type) {
            case kRewardGoods: SoundManager::SoundEffectStart("sound/ui/gold_collect.mp3"); break;
            case kRewardPieces:
                if (InfoCharacter* hero = piecesHeroOf(reward); hero != nullptr && noti != nullptr)
                    noti->addPieceNoti(hero, reward.count);
                break;
            case kRewardItem:
                SoundManager::SoundEffectStart("sound/ui/item_collect.mp3");
                if (reward.index == kToastItem) showTileToast(reward.count);
                break;
            case kRewardEquipment:
                if (InfoEquip* equip = heldEquipmentOf(reward)) {
                    if (noti != nullptr) noti->addEquipNoti(equip);
                    icon = GameManager::GetRewardIconPath(kRewardEquipment, equip->getIndex(), false);
                }
                break;
            case kRewardAccountExp: SoundManager::SoundEffectStart("sound/ui/exp_collect.mp3"); break;
            default: break;
        }
        // Icons fly only while the battle still stands on the tile of the kill, since `position`
        // belongs to that tile. The reward itself has been applied by now either way.
        if (tile.get() != nullptr && field != nullptr && standsOnTile(tile.get())) {
            if (platform::Sprite* sprite = tileRewardSprite(reward.type, icon)) {
                sprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                sprite->setPosition(dropSpread(position));
                field->addChild(sprite, 0);
                flyToLeader(sprite, leader, kSingleFlightDelay);
            }
        }
        scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
    }
    // Outside the loop, because it counts the monster once, however many rewards it gave.
    if (tile.get() != nullptr) scene->battleAchievementsMonsterSetting(tile->getFieldType(), monsterId, 1);
    setDungeonKillListTileNum(0);
    setDungeonKillCnt(0);

    if (kind != kBossTileKind) {
        finishTileRewards(*scene, kind);
        return;
    }
    // The end of a boss clear, run at once without a toast or when the toast closes. It captures
    // nothing but `kind` and looks the scene up again, as the scene may be gone by the time the
    // player closes the toast.
    const auto closed = [kind](bool restartAuto) {
        GameScene* now = GameScene::getInstance();
        if (now == nullptr) return;
        PacketManager::Item::autoConversion(nullptr, false);
        now->battleAchievementsRewardCheck();
        now->battleAchievementsMonsterCheck(false);
        UserInfo& user = UserInfo::getInstance();
        if (restartAuto && user.getPrevMainQuestAutoState()) {
            // Cleared before the restart, so the remembered auto state is used up once and a later
            // boss does not start it again.
            user.setPrevMainQuestAutoState(false);
            if (now->getHud() != nullptr) now->getHud()->startMainQuestAuto();
        }
        now->addInfoEventQuestCount(kDungeonClearQuest, 0, 0, 1);
        now->addInfoEventQuestCount(kBossClearQuest, 0, 0, 1);
        // `kind` is the boss type here, so one boss clear counts towards three quests: the dungeon
        // clear, the boss clear and the kill.
        now->addInfoEventQuestCount(kKillQuest, kind, 0, 1);
    };
    if (toastTypes.empty()) {
        // With no toast to wait for, the closing steps run right away, and `false` leaves the main
        // quest's auto state as it is.
        closed(false);
        return;
    }
    // Unlike the self-closing toast of an ordinary kill, this one gets a callback: the quests are
    // counted and the auto run resumes only once it closes.
    MessageScreens::call(PacketManager::screens().dungeonRewardToast, Language::Lang(kToastTitle), toastTypes,
                         toastIndexes, toastCounts, std::function<void()>([closed] { closed(true); }));
}
