/*
 * Draws the sweep and join buttons of the popup and carries a sweep from its request to the reward
 * display. The request puts up a loading popup, and the reply either ends in a refusal text or is
 * booked into the player state. UserInfo is what the two halves share: the reply writes the new
 * entry counters there and the redraw reads them back, so the counters must be stored before the
 * buttons are drawn again.
 */
#include <cstdint>
#include <string>

#include "content_clears_generated.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/dungeons/dungeon_mon_park_popup.h"
#include "features/dungeons/sweep_buttons.h"
#include "features/dungeons/sweep_rewards.h"
#include "net/messages/packet_manager_content_clears.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The one reply result taken as a success; every other value goes through the refusal lookup.
constexpr int kSweptPark = 127;
constexpr int kParkPassMission = 1036;
constexpr int kParkQuest = 1009;
// The sweep's refusals and their texts; any other result, or none, reads "common_1013".
constexpr std::pair<int, const char*> kRefusalsPark[] = {{2, "common_611"}, {7, "common_302"}, {106, "common_1144"}};
const platform::Color3B kRewardTextPark(94, 72, 50);

void refusedPark(const char* key) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(key), nullptr, nullptr);
}

}  // namespace

void DungeonMonParkPopup::drawBottomButtons() {
    // Nothing is drawn while the sweep button does not exist.
    if (clearButton == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int used = user.monParkDungeon.freeUsed;
    const int maximum = GameManager::GetSettingInt(E_SETTING::MONSTER_DUNGEON_RESPAWN_COUNT);
    // Without floors there is nothing to sweep or enter.
    if (GameManager::getInstance().dungeons().GetInfoZuvuvorPark().size() == 0) {
        clearButton->setEnabled(false);
        clearGemButton->setEnabled(false);
        clearGemButton->setVisible(false);
        joinButton->setEnabled(false);
        return;
    }
    // A run that would start at floor 1 means there is no progress to sweep, so the free button
    // stays visible but disabled and the gem button is hidden.
    if (startFloor() == 1) {
        clearButton->setEnabled(false);
        clearButton->setVisible(true);
        clearGemButton->setEnabled(false);
        clearGemButton->setVisible(false);
        return;
    }
    // Joining needs a selected floor above the last cleared one: with floor 12 cleared, selecting
    // 12 disables the button and selecting 13 enables it.
    joinButton->setEnabled(selectedFloor > lastCleared());
    sweep_buttons::draw(*clearButton, *clearGemButton, used, maximum, sweepPrice());
}

void DungeonMonParkPopup::sendDefenseDungeonClear() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply callback holds this reference, so the popup outlives the request even if it is
    // closed meanwhile.
    const platform::RefPtr<DungeonMonParkPopup> self(this);
    // The request carries the floor a run would start at, which the server reads as the progress.
    PacketManager::ContentClears::sweepDungeonMonster(
        static_cast<unsigned int>(startFloor()), [self](const char* body) { self->recvDefenseDungeonClear(body); },
        [] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            refusedPark("common_1013");
        });
}

void DungeonMonParkPopup::recvDefenseDungeonClear(const char* body) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The frame has verified the body against the reply table before handing it on.
    const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonMonsterReply>(body);
    if (reply->result() != kSweptPark) {
        const char* key = "common_1013";
        // A code without an entry leaves the default key in place: result 7 gives "common_302",
        // result 50 stays at "common_1013".
        for (const auto& [code, text] : kRefusalsPark) {
            if (reply->result() == code) key = text;
        }
        refusedPark(key);
        return;
    }
    GameScene* scene = GameScene::getInstance();
    // A popup hidden while the sweep was under way has left the HUD: the player state is kept,
    // nothing is shown.
    const bool shown = hudLists(this);
    // The reward popup is fetched only while this popup is on screen, so a null pointer here also
    // stands for "hidden" and reaches sweep_rewards::add as such.
    RewardPopup* rewards = shown ? RewardPopup::shared() : nullptr;
    std::string text = Language::Lang("common_2490");
    sweep_rewards::add(reply->rewards(), scene, rewards, text);
    UserInfo& user = UserInfo::getInstance();
    // The counters are overwritten with the reply's totals, not incremented locally, so they match
    // the server after each sweep.
    user.monParkDungeon.freeUsed = reply->entries_used();
    user.monParkDungeon.paidMade = reply->paid_entries();
    user.setGoods(static_cast<int>(E_GOODS::GEM), reply->gems());
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->drawTopInfo();
    // The quest counts come before the early return below, so a sweep finished behind a hidden
    // popup still counts.
    if (scene != nullptr) {
        scene->addUserZuvuvorPassQuestCount(kParkPassMission, 1, {});
        scene->addUserZuvuvorPassQuestCount(kParkQuest, 1, {});
        scene->addUserPassQuestCount(kParkQuest, 1, {});
        scene->addUserDailyQuestCount(kParkQuest, 1, {});
    }
    if (!shown) return;
    if (rewards != nullptr)
        rewards->showPopup(ZubUtils::format(Language::Lang("common_237").c_str(), lastCleared()), text,
                           RewardPopup::TYPE_COLLECT, kRewardTextPark);
    drawBottomButtons();
}
