// The new arena hub's opponents tab: the ticks that fill the player's matching list, the free and
// paid refreshes of the opponents, and the two match buttons.
#include <algorithm>
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_new_arena_enemy_cell.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/arena/town_new_arena_refresh_popup.h"
#include "features/content_entry/new_arena_content_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Index of the gem balance in setGoods. It shares the value 2 with kTooFewGems, but that one is
// compared with a reply's result, so the two cannot stand in for each other.
constexpr int kGems = 2;
constexpr std::int32_t kRefreshed = 127;
constexpr std::int32_t kTooFewGems = 2;
constexpr std::int32_t kNoRefreshLeft = 10;

int settingOf(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

int dailyRefreshes() { return settingOf(E_SETTING::ARENA_DAILY_CHANGE_COUNT); }

// Linear search by MatchingUser's own equality. It keeps duplicates out of the list and tells
// drawSelection which rows carry a tick.
bool listed(const UserInfo::MatchingUser& entry) {
    const std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().newArenaMatchingList;
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Both match buttons end here and differ only in the type they pass. A missing HUD, a missing deck
// manager or a popup of another class all leave entry null, so the tap ends in a log warning.
void openEntryPopup(NewArenaContentPopup::MATCHING_TYPE type) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ContentDeckManager* decks = hud != nullptr ? hud->getContentDeckManager() : nullptr;
    auto* entry = decks != nullptr ? dynamic_cast<NewArenaContentPopup*>(decks->getNewArena()) : nullptr;
    if (entry == nullptr) {
        platform::Log::warning("new arena: no entry popup to match from");
        return;
    }
    entry->showPopup(ContentDeckPopup::DeckChanged{}, type);
}

}  // namespace

// The start setting pays for count 1 and each further refresh adds one increase. With a start of
// 10 and an increase of 5, count 3 costs 10 + 5 * 2 = 20.
int TownNewArenaPopup::refreshPrice(int count) {
    // Taken wide: the settings and the count are the server's, and their product may pass int's
    // end. No price is below nothing.
    const long long price = static_cast<long long>(settingOf(E_SETTING::ARENA_CHANGE_RUBY_START)) +
                            static_cast<long long>(settingOf(E_SETTING::ARENA_CHANGE_RUBY_INCREASE)) *
                                (static_cast<long long>(count) - 1);
    // The callers cast the result to std::uint32_t, where a negative number would turn into a huge
    // price.
    return clampedNumber<int>(std::max(0LL, price), NumberSource{"settings", "arena refresh price"});
}

// Redraws the tab from refreshCount and drops the player's choices. It runs when the tab is opened
// and after new opponents arrive, so ticks do not carry over to another set of rows.
void TownNewArenaPopup::drawEnemyView() {
    drawRestTime();
    if (freeRefreshButton != nullptr && rubyRefreshButton != nullptr) {
        // Three states share one place on the paper: free up to 0, paid up to and including the
        // daily setting, then the free button again, disabled and with another text. With a
        // setting of 5, counts 1 to 5 show a price and 6 shows the disabled button.
        if (refreshCount <= 0) {
            freeRefreshButton->setText(Language::Lang("common_672"), 0.0f);
            // The third state disables this same button, so it has to be enabled again when the
            // count is back at 0.
            freeRefreshButton->setEnabled(true);
            freeRefreshButton->setVisible(true);
            rubyRefreshButton->setVisible(false);
        } else if (refreshCount <= dailyRefreshes()) {
            freeRefreshButton->setVisible(false);
            rubyRefreshButton->setVisible(true);
            rubyRefreshButton->setPriceText(static_cast<std::uint32_t>(refreshPrice(refreshCount)), 0.0f);
        } else {
            freeRefreshButton->setText(Language::Lang("common_3235"), 0.0f);
            freeRefreshButton->setVisible(true);
            freeRefreshButton->setEnabled(false);
            rubyRefreshButton->setVisible(false);
        }
    }
    if (matchButton != nullptr) matchButton->setEnabled(false);
    UserInfo::getInstance().newArenaMatchingList.clear();
    // Emptying the list changes no row by itself; without this the rows would still show ticks for
    // opponents no longer in it.
    for (TownNewArenaEnemyCell* row : enemyCells)
        if (row != nullptr && row->checkIcon != nullptr) row->checkIcon->setVisible(false);
    if (allSelectCheck != nullptr) allSelectCheck->setVisible(false);
}

// The rows' select callback. It changes the shared list first and then lets drawSelection derive
// the ticks and buttons from it, so the list decides and the rows follow.
void TownNewArenaPopup::setMatchingUserData(bool selected, const std::string& userName, std::uint32_t idx,
                                            std::uint32_t userIdx) {
    std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().newArenaMatchingList;
    const UserInfo::MatchingUser entry{userName, idx, userIdx};
    if (selected) {
        // A second tick of one opponent would have it fought twice.
        if (!listed(entry)) list.push_back(entry);
    } else {
        // Removal goes by name and idx and leaves userIdx out of the comparison. An opponent that
        // is not in the list changes nothing.
        const auto found = std::find_if(list.begin(), list.end(), [&](const UserInfo::MatchingUser& kept) {
            return kept.name == userName && kept.idx == idx;
        });
        if (found != list.end()) list.erase(found);
    }
    drawSelection();
}

void TownNewArenaPopup::drawSelection() {
    // Rows that cannot be selected count as done: four ticked rows light the all-select tick even
    // if a fifth is not selectable.
    bool everyDone = true;
    for (TownNewArenaEnemyCell* row : enemyCells) {
        if (row == nullptr) continue;
        row->setSelect(false);
        if (row->isSelectable() && listed({row->getUserName(), row->getIdx(), row->getUserIdx()})) row->setSelect(true);
        // The check box's own visibility counts, not the row's.
        everyDone = everyDone && (!row->isSelectable() || row->isSelect());
    }
    if (matchButton != nullptr) matchButton->setEnabled(!UserInfo::getInstance().newArenaMatchingList.empty());
    if (allSelectCheck != nullptr) allSelectCheck->setVisible(everyDone);
}

void TownNewArenaPopup::onClick_AllSelect(ZubNode::ZubButtonItem*) {
    playButtonSound();
    std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().newArenaMatchingList;
    // Emptied on both paths. Ticking all pushes each selectable row afresh, so an opponent ticked
    // by hand before is not entered twice.
    list.clear();
    // The tick's visibility is the toggle's state, and drawSelection sets it too. After the player
    // has ticked all the rows by hand, a tap here therefore clears them.
    if (allSelectCheck != nullptr && allSelectCheck->isVisible()) {
        allSelectCheck->setVisible(false);
        for (TownNewArenaEnemyCell* row : enemyCells)
            if (row != nullptr) row->setSelect(false);
    } else {
        if (allSelectCheck != nullptr) allSelectCheck->setVisible(true);
        for (TownNewArenaEnemyCell* row : enemyCells) {
            if (row == nullptr || !row->isSelectable()) continue;
            row->setSelect(true);
            list.push_back({row->getUserName(), row->getIdx(), row->getUserIdx()});
        }
    }
    if (matchButton != nullptr) matchButton->setEnabled(!list.empty());
}

// Only opens the popup; the request goes out from its hide callback. paidRefresh is set now
// because refreshMatchingUsers reads it then.
void TownNewArenaPopup::onClick_FreeRefresh(ZubNode::ZubButtonItem*) {
    playButtonSound();
    paidRefresh = false;
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownNewArenaRefreshPopup* popup = TownNewArenaRefreshPopup::create();
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
    // A negative count cast to unsigned would become huge, so it is passed as 0.
    popup->showPopup(TownNewArenaRefreshPopup::TYPE_FREE, static_cast<unsigned>(std::max(0, refreshCount)));
    // The hub is looked up again when the popup goes: it may have closed meanwhile.
    popup->setHideCallback([self = platform::RefPtr<TownNewArenaPopup>(this)] {
        if (TownNewArenaPopup* hub = stillShown(self)) hub->refreshMatchingUsers();
    });
}

void TownNewArenaPopup::onClick_RubyRefresh(ZubNode::ZubButtonItem*) {
    playButtonSound();
    paidRefresh = true;
    GameSceneUI* hud = GameSceneUI::getInstance();
    TownNewArenaRefreshPopup* popup = TownNewArenaRefreshPopup::create();
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
    popup->showPopup(TownNewArenaRefreshPopup::TYPE_PAID, static_cast<unsigned>(std::max(0, refreshCount)));
    popup->setHideCallback([self = platform::RefPtr<TownNewArenaPopup>(this)] {
        if (TownNewArenaPopup* hub = stillShown(self)) hub->refreshMatchingUsers();
    });
}

void TownNewArenaPopup::refreshMatchingUsers() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The gems of a paid refresh are the player's whether the hub is still there or not.
    const bool paid = paidRefresh;
    PacketManager::Arena::refreshNewArenaMatchingUsers(
        [self = platform::RefPtr<TownNewArenaPopup>(this), paid](const char* reply) {
            if (TownNewArenaPopup* hub = stillShown(self)) {
                // This method hides the loading popup and books the gems itself, hence the return
                // before the lines below.
                hub->recvRefreshMatchingUsers(reply);
                return;
            }
            arena_hub_look::hideLoading();
            if (reply == nullptr) return;
            const auto* answer = flatbuffers::GetRoot<proto::proto_updateMatchingUserArenaNewReply>(reply);
            // Without the hub there are no rows to fill, so only the balance and the top bar are
            // brought up to date.
            if (answer->result() == kRefreshed && paid) {
                UserInfo::getInstance().setGoods(kGems, answer->gems());
                if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
            }
        },
        arena_hub_look::hideLoading);
}

// The balance is written before the hudLists test, so it is kept even when that test ends the
// method. The count and the rows belong to this hub and come after it.
void TownNewArenaPopup::recvRefreshMatchingUsers(const char* reply) {
    arena_hub_look::hideLoading();
    if (reply == nullptr) return;
    const auto* answer = flatbuffers::GetRoot<proto::proto_updateMatchingUserArenaNewReply>(reply);
    const std::int32_t result = answer->result();
    if (result == kRefreshed) {
        if (paidRefresh) {
            UserInfo::getInstance().setGoods(kGems, answer->gems());
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
        }
        if (!hudLists(this)) return;
        // The count has to be in place before drawEnemyView, which picks the button and the price
        // from it.
        refreshCount = answer->refresh_count();
        fillEnemyRows(answer->opponents());
        drawEnemyView();
        return;
    }
    // A refusal changes no state: the opponents, the ticks and the count stay as they were.
    if (result == kTooFewGems) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_611"));
    } else if (result == kNoRefreshLeft) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_3235"));
    } else {
        PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
    }
}

void TownNewArenaPopup::onClick_FriendMatching(ZubNode::ZubButtonItem*) {
    playButtonSound();
    // An earlier match against several opponents may have left this on. The matching list is
    // neither read nor changed here.
    UserInfo::getInstance().setArenaAutoEnable(false);
    openEntryPopup(NewArenaContentPopup::MATCHING_NAMED);
}

void TownNewArenaPopup::onClick_Matching(ZubNode::ZubButtonItem*) {
    playButtonSound();
    UserInfo& user = UserInfo::getInstance();
    user.setArenaAutoEnable(false);
    const std::size_t chosen = user.newArenaMatchingList.size();
    if (chosen == 0) return;
    if (chosen > 1) {
        // Three chosen opponents give a current of 0 and a maximum of 3. A single one leaves the
        // flag off and both numbers as they were.
        user.setArenaAutoEnable(true);
        user.setArenaAutoCur(0);
        user.setArenaAutoMax(static_cast<std::int32_t>(chosen));
    }
    openEntryPopup(NewArenaContentPopup::MATCHING_CHOSEN);
}
