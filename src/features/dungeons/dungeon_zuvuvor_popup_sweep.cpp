/*
 * Runs the popup's buttons: closing, entering the selected floor, and sweeping the highest cleared
 * stage for its rewards. A sweep goes from confirmSweep through an alert to
 * sendZuvuvorDungeonClear, whose reply recvZuvuvorDungeonClear applies to UserInfo before it
 * redraws the screen. A player whose pass type is 0 then gets a further pass read, which may open
 * the pass popup. Replies can arrive after the popup has closed, so callbacks that use it hold a
 * reference and check that it is still shown before touching its screen.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "data/e_goods.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/content_entry/zuvuvor_deck_popup.h"
#include "features/dungeons/dungeon_zuvuvor_layout.h"
#include "features/dungeons/dungeon_zuvuvor_popup.h"
#include "features/dungeons/sweep_buttons.h"
#include "features/dungeons/sweep_rewards.h"
#include "features/passes/zuvuvor_pass_popup.h"
#include "net/messages/packet_manager_pass.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/content_deck/content_deck_manager.h"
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
#include "zuvuvor_tribe_generated.h"

namespace zuvuvor_layout = dungeon_zuvuvor_layout;

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The one result that applies a sweep. Of the others, 0 and kGemsShortZuvSweep show a toast, and
// the rest are ignored.
constexpr int kSweptZuvSweep = 127;
constexpr int kGemsShortZuvSweep = 2;
constexpr int kDeckSlotTypeZuvSweep = 28;
constexpr int kSweepPortraitZuvSweep = 1054;
const platform::Color3B kJoinClosedZuvSweep(217, 214, 198);
const platform::Color3B kJoinOpenZuvSweep(247, 245, 235);
const platform::Color3B kPaperTextZuvSweep(94, 72, 50);

// Entry i of the reply's title numbers; 0 past the list's end.
int titleEntryZuvSweep(const flatbuffers::Vector<std::int32_t>* entries, flatbuffers::uoffset_t i) {
    // A FlatBuffers vector left out of the message reads as null, so both the pointer and the
    // length are checked before Get.
    return entries != nullptr && i < entries->size() ? entries->Get(i) : 0;
}

// The captured reference keeps the popup object alive until the pass reply comes, so that
// stillShown can be asked about it even after it has closed.
void readPassAfterSweep(const platform::RefPtr<DungeonZuvuvorPopup>& swept) {
    PacketManager::Pass::readZuvuvorPassInfo([swept](const char*) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The pass state is stored by the message and the top bar is the HUD's; only the pass
        // popup belongs to the escape popup, and follows it only while that very popup is listed.
        if (hud == nullptr) return;
        hud->checkEventButton();
        if (stillShown(swept) == nullptr) return;
        // An index below 1 opens no pass popup.
        if (UserInfo::getInstance().getZuvuvorPassIdx() < 1) return;
        if (ZuvuvorPassPopup* pass = ZuvuvorPassPopup::create()) hud->addPopup(pass, true);
    });
}

}  // namespace

void DungeonZuvuvorPopup::onChangeDeck(bool changed) { isDeckChanged = changed; }

void DungeonZuvuvorPopup::onClickButton(platform::Node* sender) {
    SoundManager::SoundEffectStart(zuvuvor_layout::kButtonSound);
    if (sender == nullptr) return;
    const std::string& name = sender->getName();
    if (name == "CLOSE") {
        hidePopup();
    } else if (name == "CLEAR" || name == "CLEARGEM") {
        confirmSweep();
    } else if (name == "JOIN") {
        // Stages are numbered straight through the chapters: floor 4 of chapter 3 is two full
        // chapters of kFloors plus 4. drawBottomButtons works out the same number in another form,
        // so the two must stay in step.
        UserInfo::getInstance().setZuvuvorStage((selectedChapter - 1) * kFloors + selectedFloor);
        GameSceneUI* hud = GameSceneUI::getInstance();
        ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
        // dynamic_cast gives null for a null pointer as well as for another type, so the one test
        // below covers a missing HUD, manager or deck popup.
        auto* deck = decks != nullptr ? dynamic_cast<ZuvuvorDeckPopup*>(decks->getZuvuvorDungeon()) : nullptr;
        if (deck == nullptr) {
            platform::Log::info("creature dungeon popup: no creature deck popup to open");
            return;
        }
        deck->showPopup(kDeckSlotTypeZuvSweep);
    }
}

void DungeonZuvuvorPopup::drawBottomButtons() {
    const UserInfo& user = UserInfo::getInstance();
    const int cleared = user.getZuvuvorClearStage();
    const int selected = selectedChapter * kFloors + selectedFloor - kFloors;
    // Floors up to one past the highest clear can be entered: with 7 cleared, stage 8 is joinable
    // and stage 9 is not.
    const bool joinable = selected <= cleared + 1;
    joinButton->setColor(joinable ? kJoinOpenZuvSweep : kJoinClosedZuvSweep);
    joinButton->setEnabled(joinable);
    // With no stage cleared there is nothing to sweep, so the free button stays in view but
    // disabled and the gem button is hidden.
    if (cleared < 1) {
        freeSweepButton->setVisible(true);
        freeSweepButton->setEnabled(false);
        gemSweepButton->setEnabled(false);
        gemSweepButton->setVisible(false);
        return;
    }
    const int total = ZuvuvorDeckPopup::freeEntryLimit();
    sweep_buttons::draw(*freeSweepButton, *gemSweepButton, user.getZuvuvorDungeonFreeUsed(), total,
                        ZuvuvorDeckPopup::paidPrice());
}

void DungeonZuvuvorPopup::confirmSweep() {
    // A sweep repeats the highest stage cleared, whatever floor is selected.
    const int cleared = UserInfo::getInstance().getZuvuvorClearStage();
    // The alert's callback holds this reference, so the popup outlives its own closing for as long
    // as the alert may still call it.
    const platform::RefPtr<DungeonZuvuvorPopup> self(this);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_3253"),
        ZubUtils::format(Language::Lang("common_3254").c_str(), UserInfo::getZuvuvorChapter(cleared),
                         UserInfo::getZuvuvorFloor(cleared)),
        [self] { self->sendZuvuvorDungeonClear(); }, nullptr);
}

void DungeonZuvuvorPopup::sendZuvuvorDungeonClear() {
    // Read again rather than passed on from the alert, so the request carries the highest clear as
    // it stands when the player confirms.
    const int cleared = UserInfo::getInstance().getZuvuvorClearStage();
    // Goes up before the request, and both callbacks below take it down. Another way of ending the
    // request would have to do the same, or the loading popup would stay.
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const platform::RefPtr<DungeonZuvuvorPopup> self(this);
    PacketManager::ZuvuvorTribe::clearZuvuvorDungeon(
        UserInfo::getZuvuvorChapter(cleared), UserInfo::getZuvuvorFloor(cleared),
        [self](const char* body) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            self->recvZuvuvorDungeonClear(body);
        },
        [] {
            // Dropped, or failing verification: nothing was swept.
            PopupManager::getInstance()->hideLoadingPopup(false);
            PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        });
}

void DungeonZuvuvorPopup::recvZuvuvorDungeonClear(const char* body) {
    PopupManager* popups = PopupManager::getInstance();
    if (body == nullptr) return;
    // The frame has verified the body against the reply table before handing it on; an absent
    // result reads 0.
    const auto* reply = flatbuffers::GetRoot<proto::proto_clearDungeonZuvuvorReply>(body);
    const int result = reply->result();
    if (result == kGemsShortZuvSweep) {
        popups->showToastPopup(Language::Lang("common_611"));
        return;
    }
    if (result == 0) {
        popups->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), 0));
        return;
    }
    if (result != kSweptZuvSweep) return;
    UserInfo& user = UserInfo::getInstance();
    const int done = std::max(0, reply->entries_used());
    const int total = ZuvuvorDeckPopup::freeEntryLimit();
    // The reply has one count for free and paid entries together. With 3 free entries, 5 used is
    // stored as 3 free and 2 paid, and 2 used as 2 free and 0 paid.
    user.setZuvuvorDungeonFreeUsed(std::min(done, total));
    user.setZuvuvorDungeonPaidUsed(done > total ? done - total : 0);
    std::string text = Language::Lang("common_2490");
    GameScene* scene = GameScene::getInstance();
    // A reply after the popup has gone applies its state, and the pass read still follows; it
    // touches no screen of its own.
    const bool shown = isListed();
    RewardPopup* rewards = shown ? RewardPopup::shared() : nullptr;
    sweep_rewards::add(reply->rewards(), scene, rewards, text);
    // The reply gives a balance, not a gain, so it replaces the stored gems. Negative values are
    // raised to 0 before the cast, which would otherwise turn -1 into 4294967295. The top bar is
    // redrawn only after this, so that it shows the new balance.
    user.setGoods(static_cast<int>(E_GOODS::GEM), static_cast<std::uint32_t>(std::max(0, reply->gems())));
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->drawTopInfo();
    if (shown) drawBottomButtons();
    if (scene != nullptr) scene->checkPortraitCondition(kSweepPortraitZuvSweep, 0, 0);
    const auto* title = reply->cleared();
    if (rewards != nullptr)
        rewards->showPopup(ZubUtils::format(Language::Lang("common_3269").c_str(), titleEntryZuvSweep(title, 0),
                                            titleEntryZuvSweep(title, 1)),
                           text, RewardPopup::TYPE_COLLECT, kPaperTextZuvSweep);
    // A new reference is taken because the one held by the sweep's callback may be gone before the
    // pass reply arrives.
    if (user.getZuvuvorPassType() == 0) readPassAfterSweep(platform::RefPtr<DungeonZuvuvorPopup>(this));
}
