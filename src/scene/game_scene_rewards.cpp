// The main scene's rewards: what the message handlers and screens give the player, as an
// absolute amount (setReward) or an addition (addReward), with the counters each gain advances.
#include <algorithm>
#include <utility>
#include <vector>

#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_offer.h"
#include "net/zub_analytics_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// These values are matched against StructReward::type in both setReward and addReward; a type
// without a case there is dropped silently.
constexpr int kGoodsReward = 1;
constexpr int kHeroReward = 2;
constexpr int kItemReward = 3;
constexpr int kEquipReward = 5;
constexpr int kPetReward = 6;
constexpr int kCostumeReward = 7;
constexpr int kPortraitReward = 8;
constexpr int kAccountReward = 10;
constexpr int kGuildReward = 16;
constexpr int kCreatureReward = 17;
constexpr int kPassPointReward = 18;
constexpr int kDataChipReward = 20;

constexpr int kGold = 1;
constexpr int kBadgeGoods = 3;
constexpr int kTicketGoods = 4;
constexpr int kBadgeItem = 402;
constexpr int kTicketItem = 401;

// Passed to both openTimingOffersOf and openPayBackOf, so it selects the level records in two
// different tables.
constexpr int kLevelOfferType = 3;
constexpr const char* kPackageShowKey = "is_package_show";

// The portrait condition each costume re-tests once owned.
constexpr std::pair<int, int> kCostumePortraits[] = {
    {63, 126}, {65, 127}, {67, 128}, {68, 129}, {70, 130}, {71, 131}, {73, 132}, {74, 133}, {75, 134},
    {77, 135}, {80, 136}, {81, 137}, {83, 138}, {84, 139}, {86, 147}, {87, 148}, {88, 149}};

// The item that holds a currency's count, 0 for a currency held only as goods.
int itemOfGoods(int goods) {
    // The 0 lets callers test the result directly in an if and skip the item step for currencies
    // without one.
    if (goods == kTicketGoods) return kTicketItem;
    if (goods == kBadgeGoods) return kBadgeItem;
    return 0;
}

// A reward of the three values; an account reward takes them as its new level and experience.
StructReward rewardOf(int type, int index, int count) {
    // With type 10, index 12 and count 340 the reward carries account level 12 and experience 340.
    // The index and count stay filled in as well, but the account branch of setReward reads only
    // the two account fields.
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    if (type == kAccountReward) {
        reward.newAccountLevel = index;
        reward.newAccountExp = count;
    }
    return reward;
}

void drawTopBar() {
    if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->drawTopInfo();
}

// Only the player's own records are written: one the player state does not hold is skipped.
template <typename Record>
Record* ownedOrLogged(Record* record, const char* kind, int index) {
    // The record is handed back unchanged, null included, so the caller can look up, log and test
    // in one if statement.
    if (record == nullptr)
        platform::Log::info(ZubUtils::format("reward: no %s %d in the player state; skipped", kind, index));
    return record;
}

// Timed offers of type 3 for the level, from the end of the table: every one still on sale
// opens its own popup, so the one nearest the start ends on top.
}  // namespace

void GameScene::setReward(int type, int index, unsigned int amount) {
    // Amounts above 2147483647 turn negative here and are turned back by the unsigned cast in the
    // other overload: 3000000000 travels as -1294967296. That holds for goods and items; piece
    // counts are used signed.
    setReward(rewardOf(type, index, static_cast<std::int32_t>(amount)));
}

// Goods, items and pieces are overwritten with the given count, so applying the same reward twice
// changes nothing further. Costume, portrait, guild and pass point rewards have no case here and
// are ignored; they take effect only through addReward.
void GameScene::setReward(const StructReward& reward) {
    UserInfo& user = UserInfo::getInstance();
    const auto count = static_cast<std::uint32_t>(reward.count);
    switch (reward.type) {
        case kGoodsReward:
            user.setGoods(reward.index, count);
            // Badges and tickets are counted twice, as goods and as an item. Both are set to the
            // same number so that the two counts agree.
            if (const int item = itemOfGoods(reward.index)) user.setItem(item, count);
            drawTopBar();
            return;
        case kHeroReward:
            if (InfoUnit* hero = ownedOrLogged(user.getCharacter(reward.index), "hero", reward.index))
                hero->setPiece(reward.count, true);
            return;
        case kItemReward:
        case kDataChipReward:
            user.setItem(reward.index, count);
            return;
        case kEquipReward:
            // A piece of equipment has no amount to set, so it is added, unlocked, and its quest
            // and achievement counters advance here too.
            addReward(reward, false);
            return;
        case kPetReward:
            if (InfoPet* pet = ownedOrLogged(user.getPet(reward.index), "pet", reward.index))
                pet->setPiece(reward.count, true);
            return;
        case kCreatureReward:
            if (InfoMonster* creature = ownedOrLogged(user.getZuvuvor(reward.index), "creature", reward.index))
                creature->setPiece(reward.count, true);
            return;
        case kAccountReward: {
            // Read before the level is written, because the level-up steps run only on a real
            // rise. A jump from 10 to 13 calls accountLevelUp once, with 13, and not for 11 or 12.
            const int before = user.getAccountLevel();
            // A reward without a level keeps the level: the client never works it out itself.
            if (reward.newAccountLevel > 0) user.setAccountLevel(reward.newAccountLevel);
            // Written even when the reward carries no level, so the experience can move while the
            // level stays.
            user.setAccountExp(reward.newAccountExp);
            drawTopBar();
            if (user.getAccountLevel() > before) accountLevelUp(user.getAccountLevel());
            return;
        }
        default:
            return;
    }
}

// Runs after the new level and experience are stored and the top bar is drawn. It does the local
// steps first, then asks for the two offer lists, whose callbacks open the offers that fit this
// level.
void GameScene::accountLevelUp(int level) {
    checkTutorial();
    ZubAnalyticsManager::LogEvent(ZubUtils::format("m_level_%03d", level).c_str(), "", 0, false);
    for (const InfoWeekPackage* package : GameManager::getInstance().packages().GetPackageLevel().records()) {
        // Only an exact match counts, so a package for a level that was jumped over doesn't raise
        // the flag.
        if (package->getSellConditionLv() != level) continue;
        platform::UserDefault::getInstance().setBoolForKey(kPackageShowKey, true);
        platform::UserDefault::getInstance().flush();
    }
    GameSceneUI* ui = GameSceneUI::getInstance();
    // The effect appears only above the configured level, not at it, and needs both the UI and its
    // effect layer.
    if (static_cast<float>(level) > GameManager::GetSettingValue(E_SETTING::ACCOUNT_LEVEL_EFFECT) && ui != nullptr &&
        ui->getGameEffect() != nullptr)
        ui->getGameEffect()->showPopup(GameEffect::ACCOUNT_LEVELUP, nullptr);
    if (ui != nullptr) ui->setMailAlarm(true);
    addUserAchievementCount(6, level, {});
    // The callback captures just the level and asks for the scene again, so it doesn't rely on
    // this scene still existing when it runs. Without a scene the offers are simply not opened.
    PacketManager::Offer::readLimitPackage([level](const char*) {
        if (GameScene* scene = GameScene::getInstance()) {
            scene->openTimingOffersOf(kLevelOfferType, [level](const InfoNewTimingPackage& offer) {
                return GameScene::checkTimingPackageCondition_account_level(offer, level);
            });
        }
    });
    // The same pattern for pay-back offers: the level is handed on as the value a record must
    // equal.
    PacketManager::Offer::readRubyPayBack([level](const char*) {
        if (GameScene* scene = GameScene::getInstance()) scene->openPayBackOf(kLevelOfferType, level);
    });
    if (ui != nullptr) ui->checkEventButton();
}

void GameScene::addReward(int type, int index, int count) { addReward(rewardOf(type, index, count), false); }

// Adds to what the player holds, so applying a reward twice gives it twice. Most branches also
// advance the quest or achievement counters tied to the gain. The lock flag matters only for
// equipment.
void GameScene::addReward(const StructReward& reward, bool lock) {
    UserInfo& user = UserInfo::getInstance();
    const auto count = static_cast<std::uint32_t>(reward.count);
    switch (reward.type) {
        case kGoodsReward:
            user.addGoods(reward.index, count);
            // The goods themselves leave the item's count alone: it is raised here, once.
            if (const int item = itemOfGoods(reward.index)) {
                // An item record the player state doesn't hold is left out; the goods have been
                // added by then all the same.
                if (InfoItem* held = user.getItem(item)) held->addCount(count);
            }
            drawTopBar();
            // Gold is the only currency that counts towards this achievement.
            if (reward.index == kGold) addUserAchievementCount(16, reward.count, {});
            return;
        case kHeroReward:
            // The counters sit inside the test, so pieces for a hero the player state lacks
            // advance nothing.
            if (InfoUnit* hero = ownedOrLogged(user.getCharacter(reward.index), "hero", reward.index)) {
                hero->addPiece(reward.count);
                addUserWeekMissionCount(1, reward.count);
                addUserDailyQuestCount(2, reward.count, {});
                addUserAchievementCount(2, reward.count, {});
                addInfoEventQuestCount(21, 0, 0, reward.count);
            }
            return;
        case kItemReward: {
            user.addItem(reward.index, count);
            // Looked up after adding, so that an item first gained here can be found and flagged.
            // If there is still no record, the flags and quest counters are skipped.
            InfoItem* item = user.getItem(reward.index);
            if (item == nullptr) return;
            if (item->getType() == 2 || item->getType() == 4) item->setNew(true);
            if (item->getType() == 1) {
                if (reward.index >= 257 && reward.index <= 259) {
                    addUserZuvuvorPassQuestCount(19, reward.count, {});
                    // Each of the three items has its own counter next to the common 19: item 257
                    // advances 20, item 258 advances 21 and item 259 advances 22.
                    addUserZuvuvorPassQuestCount(20 + reward.index - 257, reward.count, {});
                } else if (reward.index >= 7001 && reward.index <= 7010) {
                    addUserDailyQuestCount(14, reward.count, {});
                }
            }
            // Replaced on every gain, so it holds the size of the latest one and not a running
            // total.
            item->setConversionCount(reward.count);
            return;
        }
        case kEquipReward: {
            // A piece without its server id is not stored, and one already held is not stored
            // twice; either way the gain still counts.
            if (reward.uniqueId != 0) {
                // The stored piece takes its rarity, options and grade from the reward and starts
                // without reinforcement.
                UserInfo::OwnedPiece piece;
                piece.equipIdx = reward.index;
                piece.uniqueId = reward.uniqueId;
                piece.rareLevel = reward.rareLevel;
                piece.optionKinds = reward.optionKind;
                piece.optionValues = reward.optionValue;
                piece.reinforceLevel = 0;
                piece.grade = reward.grade;
                user.addEquip(piece);
            }
            // Fetched again by its unique id, so a piece that was already held is marked as new
            // too. Lock is only ever switched on here: a reward given without it leaves an
            // existing lock in place.
            if (InfoEquip* owned = reward.uniqueId != 0 ? user.getEquip(reward.uniqueId) : nullptr) {
                owned->setNew(true);
                owned->setCheckConversion(true);
                if (lock) owned->setLock(true);
            }
            // The two tests build on each other: a grade 6 piece advances both 11 and 17, a grade
            // 5 piece only 11.
            if (reward.grade >= 5) addUserDailyQuestCount(11, 1, {});
            if (reward.grade >= 6) addUserDailyQuestCount(17, 1, {});
            addUserAchievementCount(8, 1, {});
            return;
        }
        case kPetReward:
            if (InfoPet* pet = ownedOrLogged(user.getPet(reward.index), "pet", reward.index)) pet->addPiece(reward.count);
            return;
        case kCostumeReward: {
            InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(reward.index);
            if (costume == nullptr) return;
            // Ownership is recorded in the shared costume table, and before the loop, because the
            // portrait conditions below are about costumes already owned.
            costume->setIsExist(true);
            for (const auto& [costumeIdx, trigger] : kCostumePortraits) {
                if (costumeIdx == reward.index) checkPortraitCondition(trigger, 0, 0);
            }
            return;
        }
        case kPortraitReward: {
            // Index 0 means there is no portrait to give and ends quietly, while an unknown index
            // is logged.
            if (reward.index == 0) return;
            InfoPortrait* portrait = GameManager::getInstance().characters().GetPortrait(reward.index);
            if (portrait == nullptr) {
                platform::Log::info(ZubUtils::format("reward: no portrait %d; skipped", reward.index));
                return;
            }
            // The toast comes before the portrait is marked open and new, and it is shown again if
            // the same portrait is given twice.
            MessageScreens::call(PacketManager::screens().toast,
                                 ZubUtils::format(Language::Lang("common_1034").c_str(), portrait->getTitle()));
            portrait->setIsOpen(true);
            portrait->setIsNew(true);
            drawTopBar();
            return;
        }
        case kAccountReward:
            // Account rewards carry the resulting level and experience, not a gain, so adding one
            // is the same as setting it.
            setReward(reward);
            return;
        case kGuildReward: {
            InfoGuild* guild = user.getGuildInfo();
            if (guild == nullptr) return;
            // Index 1 raises the guild's experience and index 2 its points; other indexes change
            // nothing.
            if (reward.index == 1) guild->setExp(guild->getExp() + count);
            if (reward.index == 2) guild->setPoint(guild->getPoint() + reward.count);
            return;
        }
        case kCreatureReward:
            // Counted before the lookup, unlike hero pieces, so the daily quest advances even when
            // the player state has no such creature.
            addUserDailyQuestCount(15, reward.count, {});
            if (InfoMonster* creature = ownedOrLogged(user.getZuvuvor(reward.index), "creature", reward.index))
                creature->addPiece(reward.count);
            return;
        case kPassPointReward:
            if (reward.index == 1) {
                // Points with index 1 count only while the pass type is 1 and are dropped
                // otherwise. Index 2 and all remaining indexes count without that test.
                if (user.getPassType() == 1) addUserPassQuestCount(99999, reward.count, {});
            } else if (reward.index == 2) {
                addUserPassQuestCount(99998, reward.count, {});
            } else {
                addUserPassQuestCount(99997, reward.count, {});
            }
            return;
        case kDataChipReward:
            user.addItem(reward.index, count);
            // Data chips are marked new whatever their item type, and they set no conversion count
            // and advance no quest counters.
            if (InfoItem* chip = user.getItem(reward.index)) chip->setNew(true);
            return;
        default:
            return;
    }
}

// Only queues the reward; the player state is untouched here. It is built without rewardOf, so the
// account level and experience fields keep their defaults.
void GameScene::addTempReward(int type, int index, int count) {
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    tempRewards.push_back(reward);
}

// Works in three passes: hold the records, choose the offers that are due, then open them. The
// caller's test decides whether an offer of the given type fits.
void GameScene::openTimingOffersOf(int type, const TimingOfferTest& due) {
    // Held: an opened popup may read the table again.
    std::vector<platform::RefPtr<InfoNewTimingPackage>> offers;
    for (InfoNewTimingPackage* offer : GameManager::getInstance().packages().GetInfoNewTimingPackage().records())
        offers.emplace_back(offer);
    // Chosen before any opens: an opened popup rebuilds the event buttons, which marks every
    // running offer as shown and would hide the rest of the walk.
    std::vector<int> chosen;
    // Walked from the end because the popup opened last lies on top: if A, B and C are all due in
    // table order, they open as C, B, A.
    for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) {
        const InfoNewTimingPackage& record = *offer->get();
        if (record.getAlreadyBt() || record.getType() != type || !due(record)) continue;
        // Only the id is kept, so the opening pass doesn't look at the record's shown mark again.
        chosen.push_back(record.getPackageID());
    }
    for (const int package : chosen) createTimingPackagePopup(package, false);
}

// Opens at most one popup, unlike the timing offers. The records are held and walked from the end,
// and the first one that matches decides the outcome, whether or not it can be offered.
void GameScene::openPayBackOf(int type, int value) {
    std::vector<platform::RefPtr<InfoRubyPayBack>> records;
    const PackageTables& packages = GameManager::getInstance().packages();
    for (InfoRubyPayBack* record : packages.GetInfoRubyPayBack().records()) records.emplace_back(record);
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        InfoRubyPayBack& payBack = *record->get();
        // A record must be not yet shown, of the right type, set for exactly this value and have
        // time left on its timer; otherwise the walk goes on to the one before it.
        if (payBack.getAlreadyBt() || static_cast<int>(payBack.getType()) != type || payBack.getValue1() != value ||
            payBack.getTimer() < 1)
            continue;
        const InfoWeekPackage* package = packages.GetPackageRubyBack(payBack.getPackageId());
        if (package == nullptr) {
            platform::Log::info(ZubUtils::format("pay-back %d: no package %d; not offered", payBack.getIdx(),
                                                 payBack.getPackageId()));
            // Ends the whole walk, so a match without its package isn't replaced by an earlier
            // record.
            return;
        }
        // Also final: a package whose count is above its sell count, or a record marked as being
        // bought, means nothing is offered on this call.
        if (package->getCount() > package->getSellCount() || payBack.getIsBuying()) return;
        // The event buttons are refreshed before the popup is asked for, and only once a record
        // has passed every test.
        if (GameSceneUI* ui = GameSceneUI::getInstance()) ui->checkEventButton();
        MessageScreens::call(PacketManager::screens().showRubyBackPopup, payBack);
        return;
    }
}
