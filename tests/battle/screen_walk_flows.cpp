/*
 * Provides the screen walk with two flows that begin with a request instead of a window: the
 * arena's season ranking and the finish of a main quest. The openers start a flow and return null,
 * so what opens has to come from the replies. enterFlowsWorld prepares for this by scripting those
 * replies, adding the table rows they refer to and setting the store prompt's conditions. It
 * records in the fixture what it added or replaced, and leaveFlowsWorld reads those records to
 * undo it, so the two calls belong in pairs.
 */
#include <gtest/gtest.h>

#include <utility>

#include <flatbuffers/flatbuffers.h>

#include "arena_generated.h"
#include "data/e_setting.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/info_ruby_pay_back_reward.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"
#include "app/options/store_prompts.h"
#include "features/arena/rank_popup.h"
#include "main_quest_generated.h"
#include "net/messages/packet_manager.h"
#include "package_generated.h"
#include "shop_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "screen_walk_fixture.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"

namespace screen_walk {

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRankContentPath = "/v0/user/resource/readRankContent";
constexpr const char* kFinishMainQuestPath = "/v0/user/mainQuest/finishUserMainQuest";
constexpr std::uint8_t kFinished = 0;
// The main quest the player finishes, each opening afresh.
constexpr int kFinishedQuest = 3;
// The offer and the pay-back the finish of that quest brings, each of its own package on sale.
constexpr const char* kLimitPackagesPath = "/v0/limitpackagelist";
constexpr const char* kPayBacksPath = "/v0/npc/shop/readLimitPackagePayBack";
// Set on both the offer row and the pay-back row, which also share the quest number as their first
// value.
constexpr int kMainQuestOfferType = 5;
constexpr int kFlowOffer = 1;
// Joins the offer row to its package row: both carry this number. The pay-back and its package are
// joined the same way by 902.
constexpr int kFlowOfferPackage = 901;
constexpr int kFlowPayBack = 1;
constexpr int kFlowPayBackPackage = 902;
// The pay-back's day rewards as the packaged table's first list holds them: gems, rising each day.
constexpr int kFlowPayBackDays = 1;
constexpr int kFlowGemReward = 2;
constexpr int kFlowFirstDayGems = 100;
constexpr int kFlowGemsAddedADay = 50;
constexpr int kFlowPayBackDayCount = 5;
constexpr int kOfferSeconds = 3600;

// The rank content's read from a server whose last season's results the player has not seen.
std::string lastSeasonNotShown() {
    return support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readRankContentReply(fbb, false); });
}

// The next quest is the caller's choice; enterFlowsWorld passes 4, one past the finished quest 3.
std::string finishedInto(int next) {
    return support::finishedBuffer([next](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_finishMainQuestReply(fbb, kFinished, next, 0);
    });
}

std::string offerRunning() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        // This entry is a plain struct stored by value in the vector, while the pay-back's entry
        // below is a table and has to be built first and listed by offset.
        const std::vector<proto::proto_limitPackageInfo> open{{kFlowOffer, kOfferSeconds}};
        return proto::Createproto_readLimitPackageReplyDirect(fbb, &open);
    });
}

std::string payBackRunning() {
    return support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_payBackInfo>> list{
            proto::Createproto_payBackInfo(fbb, kFlowPayBack, kOfferSeconds)};
        return proto::Createproto_readRubyPayBackReplyDirect(fbb, &list);
    });
}

// False when the package tables hold offers already.
bool addMainQuestOffers() {
    PackageTables& packages = GameManager::getInstance().packages();
    // All five lists are checked before the first row goes in, so a false return leaves every one
    // untouched. The check matters for the way out as well: leaveFlowsWorld clears these lists
    // whole, which would take rows that were there before.
    if (!packages.GetInfoNewTimingPackage().records().empty() || !packages.GetInfoRubyPayBack().records().empty() ||
        !packages.GetPackageSpecialLimit().records().empty() || !packages.GetPackageRubyBack().records().empty() ||
        !packages.rubyPayBackRewardList.empty())
        return false;
    auto* offer = new InfoNewTimingPackage();
    offer->setIdx(kFlowOffer);
    offer->setType(kMainQuestOfferType);
    offer->setValue1(kFinishedQuest);
    offer->setPackageID(kFlowOfferPackage);
    packages.newTimingPackageList.adopt(offer);
    auto* offered = new InfoWeekPackage();
    offered->setPackageType(PackageTables::kSpecialLimitType);
    offered->setPackageIdx(kFlowOfferPackage);
    offered->setSellCount(1);
    packages.specialLimitList.adopt(offered);
    auto* payBack = new InfoRubyPayBack();
    payBack->setIdx(kFlowPayBack);
    payBack->setTypeNumber(kMainQuestOfferType);
    payBack->setValue1(kFinishedQuest);
    payBack->setPackageId(kFlowPayBackPackage);
    // Points at the reward list by its own index, not at a number of days; the row with that index
    // is added just below.
    payBack->setPayIdx(kFlowPayBackDays);
    packages.rubyPayBackList.adopt(payBack);
    auto* days = new InfoRubyPayBackReward();
    days->setIdx(kFlowPayBackDays);
    // Days count from 1, so the first gets the base amount: 100, 150, 200, 250 and 300 gems for
    // days 1 to 5.
    for (int day = 1; day <= kFlowPayBackDayCount; ++day)
        days->setDayReward({day, kFlowGemReward, 0, kFlowFirstDayGems + kFlowGemsAddedADay * (day - 1)});
    packages.rubyPayBackRewardList.adopt(days);
    auto* paidBack = new InfoWeekPackage();
    paidBack->setPackageIdx(kFlowPayBackPackage);
    paidBack->setSellCount(1);
    packages.rubyBackList.adopt(paidBack);
    return true;
}

}  // namespace

std::vector<Opener> flowOpeners() {
    return {
        {"arena season ranking",
         []() -> platform::Node* {
             // As the arena's season ranking button opens it: it shows once its reads are in.
             GameSceneUI* hud = GameSceneUI::getInstance();
             RankPopup* ranking = hud != nullptr ? RankPopup::create(RANKPOPUP_ARENA) : nullptr;
             // Null is returned whether or not the popup was made, so the result says nothing
             // about success.
             if (ranking != nullptr) hud->addPopup(ranking, false);
             return nullptr;
         }},
        {"main quest finish",
         []() -> platform::Node* {
             GameScene* scene = GameScene::getInstance();
             if (scene == nullptr) return nullptr;
             // Set on each opening, since the scripted reply names quest 4 as the next one and the
             // offer and pay-back rows are tied to quest 3.
             UserInfo::getInstance().mainQuestIdx = kFinishedQuest;
             scene->sendFinishUserMainQuest();
             return nullptr;
         }},
    };
}

void ScreenWalkTest::enterFlowsWorld() {
    // Raised before anything is changed, so that leaveFlowsWorld still does its work when the
    // assertion at the end fails. Entering twice without leaving would save this world's own
    // settings and the emptied toast handler as the previous ones.
    inFlowsWorld = true;
    pressedClasses.clear();
    secondsWalked.clear();
    transport->script(kRankContentPath, lastSeasonNotShown());
    constexpr int quest = kFinishedQuest;
    transport->script(kFinishMainQuestPath, finishedInto(quest + 1));
    transport->script(kLimitPackagesPath, offerRunning());
    transport->script(kPayBacksPath, payBackRunning());
    addedFlowOffers = addMainQuestOffers();
    // The finish's reward toast is tapped away as it shows, as the adverts are watched: what the
    // finish opens follows the tap, and the toast's own tests tap it.
    previousRewardToast = std::exchange(PacketManager::screens().touchRewardToast, nullptr);
    // The store prompt is due on the finish of this very quest, while the community achievement
    // has a step left.
    previousPromptFirst = GameManager::GetSettingValue(E_SETTING::GIVE_GOOD_QUEST);
    previousPromptInterval = GameManager::GetSettingValue(E_SETTING::GIVE_GOOD_QUEST_T);
    GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST, static_cast<float>(quest));
    GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST_T, 0.0f);
    QuestTables& quests = GameManager::getInstance().quests();
    // A row is added only to an empty table. If the table has rows but lacks the community
    // achievement, the assertion below stops the test.
    addedCommunityRow = quests.GetAchievement().records().empty();
    if (addedCommunityRow) {
        auto* community = new InfoAchievement();
        community->setIdx(StorePrompts::kCommunityAchievement);
        AchievementLevel step;
        step.setTitleKey("achievement_18_1");
        step.setQuestCount(1);
        community->addLevel(step);
        community->setLevel(1);
        quests.achievementList.adopt(community);
    }
    ASSERT_NE(quests.GetAchievement(StorePrompts::kCommunityAchievement), nullptr);
}

void ScreenWalkTest::leaveFlowsWorld() {
    // Does nothing when the world was not entered, and nothing on a second call.
    if (!inFlowsWorld) return;
    inFlowsWorld = false;
    transport->script(kRankContentPath, "");
    transport->script(kFinishMainQuestPath, "");
    transport->script(kLimitPackagesPath, "");
    transport->script(kPayBacksPath, "");
    // Skipped when the tables held rows on entry, as those are not this world's to clear.
    if (addedFlowOffers) {
        PackageTables& packages = GameManager::getInstance().packages();
        packages.newTimingPackageList.clear();
        packages.specialLimitList.clear();
        packages.rubyPayBackList.clear();
        packages.rubyPayBackRewardList.clear();
        packages.rubyBackList.clear();
    }
    addedFlowOffers = false;
    GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST, previousPromptFirst);
    GameManager::SetSettingValue(E_SETTING::GIVE_GOOD_QUEST_T, previousPromptInterval);
    if (addedCommunityRow) GameManager::getInstance().quests().achievementList.clear();
    addedCommunityRow = false;
    // Hands back the handler taken on entry, which is null if none was set then.
    PacketManager::screens().touchRewardToast = std::move(previousRewardToast);
}

}  // namespace screen_walk
