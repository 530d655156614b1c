/*
 * Shows the legend hero's quests by tab and carries the hero's claim through to the reveal.
 * Opening the list and taking a row's reward both go through readEvent; recvRead then works out
 * the open tab and the claim before it redraws. The claim is a chain of two messages: recvClaim
 * sends the hero update only after a success, and recvHeroData changes the player's hero and
 * starts the effect. The hero's reward is a row of the same event table under its own category, so
 * the quest logic has to leave that row out.
 */
#include "features/event/legend_quest_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/e_event_popup_type.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "event_dungeons_generated.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/quest_list_cells.h"
#include "features/event/quest_list_frame.h"
#include "features/event/quest_list_results.h"
#include "features/event/quest_tab_bar.h"
#include "features/heroes/unit_popup.h"
#include "hero_generated.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace results = quest_list_results;

constexpr const char* kLegendScreen = "LegendQuestPopup";
constexpr const char* kLegendSound = "sound/ui/ui_button.mp3";
constexpr float kLegendUpperHeight = 430.0f;
// The distance from one row to the next: the cell's height and a gap of 10.
constexpr float kLegendRowPitch = LegendQuestCell::kHeight + 10.0f;

// The HUD's legend button opens a new list each time.
const bool legendQuestPopupRegistered = [] {
    // Initialising the constant is what runs this registration, so nothing has to call it; the
    // value itself carries no information.
    GameSceneUI::SetLegendQuestPopupFactory([]() -> PopupBase* { return LegendQuestPopup::create(); });
    return true;
}();

// Still contains the hero reward row. Code that works out progress must use legendQuestRows
// instead.
std::vector<InfoEventQuest*> legendRows() {
    return GameManager::getInstance().eventRewards().GetInfoEventQuest(static_cast<E_Event_Type>(LegendQuestPopup::kEvent));
}

// The first hero reward row in table order, or null.
InfoEventQuest* legendHeroRow() {
    for (InfoEventQuest* quest : legendRows())
        if (quest->getCategory() == LegendQuestPopup::kHeroCategory) return quest;
    return nullptr;
}

std::vector<InfoEventQuest*> legendQuestRows() {
    std::vector<InfoEventQuest*> rows = legendRows();
    // Removes pointers from this copy of the list; the quests themselves and their order stay as
    // they are.
    std::erase_if(rows, [](const InfoEventQuest* quest) { return quest->getCategory() == LegendQuestPopup::kHeroCategory; });
    return rows;
}

void legendLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }
void legendLoaded() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

LegendQuestPopup* LegendQuestPopup::create() {
    auto* popup = new (std::nothrow) LegendQuestPopup;
    if (popup != nullptr) {
        // No tab counts as open before a reply. The tabCount of 1 is what recvRead falls back on
        // when the event has no quest rows.
        popup->selectedTab = 0;
        popup->openTab = 0;
        popup->tabCount = 1;
    }
    return initSharedPopup(popup);
}

void LegendQuestPopup::initUI() {
    setName(kName);
    // The helper hands back the pieces the members keep. They must be stored first, since the
    // hero, the claim button and the tabs are all placed on upperArea.
    const quest_list_frame::Frame made =
        quest_list_frame::build(*this, {kEvent, "event_58_bottom", "res/ui/event/event_58_inside.png", kLegendScreen},
                                [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    panel = made.panel;
    upperArea = made.upperArea;
    banner = made.banner;
    questList = made.questList;
    const float width = upperArea->getContentSize().width;

    // The hero display: plate and frame always, the hero only with its row and legend record. All
    // three share a z-order, so the hero goes in between them in the order they are added.
    const float heroX = width * 0.22f;
    platform::Sprite* plate = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kLegendScreen);
    plate->setName("heroPlate");
    plate->setScale(0.85f);
    plate->setPosition(heroX, kLegendUpperHeight * 0.68f);
    upperArea->addChild(plate, 3);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/mainquest/icon_frame.png", kLegendScreen);
    frame->setName("heroFrame");
    frame->setScale(1.7f);
    frame->setPosition(heroX, kLegendUpperHeight * 0.68f);
    const InfoEventQuest* hero = legendHeroRow();
    // The row's reward index is the key to the legend record. Without a row the lookup is skipped
    // and the hero is left out.
    const InfoUnit* legend =
        hero != nullptr ? GameManager::getInstance().characters().GetLegendCharacterInfo(hero->getRewardIdx()) : nullptr;
    if (legend != nullptr) {
        if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(legend)) {
            heroSkeleton = platform::SkeletonAnimation::createWithData(data);
            if (heroSkeleton != nullptr) {
                heroSkeleton->setName("hero");
                heroSkeleton->setScale(2.25f);
                heroSkeleton->setPosition(heroX, kLegendUpperHeight * 0.6f);
                heroSkeleton->setAnimation(1, GameManager::GetSpineAnimationName(CombatActor::State::IDLE, legend), true);
                upperArea->addChild(heroSkeleton, 3);
            }
        }
    } else {
        platform::Log::info("legend quests: no hero reward row or legend record to show");
    }
    upperArea->addChild(frame, 3);

    claimButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(140.0f, 80.0f),
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_GetReward(sender); });
    if (claimButton != nullptr) {
        claimButton->setName("claim");
        claimButton->setText(Language::Lang("common_1805"), 0.0f);
        // The content size ignores the scale, so the same 1.7 is applied by hand. A frame picture
        // 100 high, centred at 430 * 0.68 = 292.4, ends at 292.4 - 85 = 207.4, which puts the
        // button's centre at 167.4. Changing the frame's scale means changing it here too.
        const float frameBottom = frame->getPositionY() - frame->getContentSize().height * 1.7f / 2.0f;
        claimButton->setPosition(heroX, frameBottom - 40.0f);
        // The alarm stays off until recvRead has found the hero claimable.
        claimButton->setAlarm(false);
        upperArea->addChild(claimButton, 4);
    }

    // The tab bar gets the highest category, not a count of rows: categories 1, 1, 2 and 3 give 3,
    // and no quest rows give 0. Counting the hero row would let its category into the maximum.
    int highest = 0;
    for (const InfoEventQuest* quest : legendQuestRows()) highest = std::max(highest, quest->getCategory());
    quest_tab_bar::build(*upperArea, highest,
                         {{"common_3156", "common_3157", "common_3158", "common_3159", "common_3160"}, 0.86f, kLegendScreen},
                         [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); }, tabButtons);

}

// An opening starts the list at the top.
void LegendQuestPopup::showPopup() { readEvent(false); }

// Run by a row's callback. The event is read again, because a taken reward can open the next tab
// or the claim, and the scroll position is kept.
void LegendQuestPopup::onGetReward() { readEvent(true); }

void LegendQuestPopup::readEvent(bool keepOffset) {
    // Nothing would answer the read while the content is locked, and the cover would stay.
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kContentLock);
    if (!ContentLocks::CheckContentLock(lock)) {
        legendLoaded();
        PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(lock));
        removePopup();
        return;
    }
    // Put up after the lock check, so the cover appears only when a read is really sent. The reply
    // takes it down, through recvRead or directly when the popup has gone.
    legendLoading();
    const OpeningRead<LegendQuestPopup> opening(this);
    PacketManager::EventDungeons::readLegendHeroEvent([opening, keepOffset](const char* reply) {
        if (LegendQuestPopup* legend = opening.popup()) {
            legend->recvRead(reply, keepOffset);
        } else {
            legendLoaded();
        }
        opening.end();
    });
}

// Does not look at the reply's contents: tabs and claim come from the reward flags in the event
// table, which must be up to date before this is called.
void LegendQuestPopup::recvRead(const char* /*reply*/, bool keepOffset) {
    PopupBase::showPopup();
    openTab = 0;
    bool allTaken = true;
    // Stops at the first row, in table order, whose reward is not taken. With categories 1, 1 and
    // 2 and the first two rows taken, tab 2 is opened and selected, and the hero cannot be claimed
    // yet.
    for (const InfoEventQuest* quest : legendQuestRows()) {
        // When nothing stops the loop, this ends as the category of the last row. That is the last
        // tab as long as the table lists the categories in rising order.
        tabCount = quest->getCategory();
        if (!quest->getIsReward()) {
            openTab = quest->getCategory();
            selectedTab = openTab;
            claimAvailable = false;
            allTaken = false;
            break;
        }
    }
    if (allTaken) {
        const InfoEventQuest* hero = legendHeroRow();
        // With the quest rows all taken, a hero row that has already been received keeps the claim
        // closed.
        claimAvailable = hero == nullptr || !hero->getIsReward();
        openTab = tabCount;
        selectedTab = tabCount;
    }
    drawTabs();
    drawInfo(keepOffset);
    // Must follow the loop above, which settles claimAvailable.
    if (claimButton != nullptr) {
        claimButton->setEnabled(claimAvailable);
        claimButton->setAlarm(claimAvailable);
    }
    legendLoaded();
}

void LegendQuestPopup::drawTabs() { quest_tab_bar::draw(tabButtons, selectedTab, openTab, legendRows(), kHeroCategory); }

void LegendQuestPopup::drawInfo(bool keepOffset) {
    if (questList == nullptr) return;
    // Read before the rows are removed and placed again, so that the player can be returned to the
    // same spot.
    const platform::Vec2 offset = keepOffset ? questList->getContentOffset() : platform::Vec2::ZERO;
    for (LegendQuestCell* cell : questCells) cell->removeFromParent();
    questCells.clear();
    for (InfoEventQuest* quest : quest_tab_bar::rowsOf(legendRows(), selectedTab)) {
        LegendQuestCell* cell = LegendQuestCell::create();
        if (cell == nullptr) continue;
        cell->setData(quest);
        // By address: the list holds its rows, so a row holds no count on the list, and another
        // list of the same name is not this one.
        cell->takeCallback = [this] {
            if (LegendQuestPopup* list = listedAsker(this)) list->onGetReward();
        };
        cell->setName("row_" + std::to_string(questCells.size()));
        questList->addChild(cell);
        questCells.pushBack(cell);
    }
    quest_list_frame::placeRows(*questList, {questCells.begin(), questCells.end()}, kLegendRowPitch, keepOffset ? offset : platform::Vec2::ZERO);
}

void LegendQuestPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kLegendSound);
    if (!quest_tab_bar::select(sender, openTab, selectedTab)) return;
    drawTabs();
    // Goes to the top, since the old offset belonged to another tab's rows.
    drawInfo(false);
}

void LegendQuestPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kLegendSound);
    hidePopup();
}

void LegendQuestPopup::hidePopup() {
    stopAllActions();
    PopupBase::hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    hud->setVisibleLegendLeeAlarm(false);
    hud->setVisibleLegendLee(false, false);
    // The list is looked up by name and its type is checked. A missing popup or one of another
    // type gives null, and then there is no row to refresh.
    auto* events = dynamic_cast<EventPopup*>(hud->getPopup("EventPopup"));
    EventPopupList* row = events != nullptr ? events->getEventList(static_cast<E_EVENTPOPUPTYPE>(kEvent)) : nullptr;
    if (row == nullptr) return;
    // An event list that is still open shows the state from before this visit, so its row and tab
    // alarms are drawn again.
    row->drawInfo();
    events->drawAlarmOnTabs();
}

void LegendQuestPopup::onClick_GetReward(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(kLegendSound);
    const InfoEventQuest* hero = legendHeroRow();
    if (hero == nullptr) return;
    // Holds the popup itself, unlike readEvent. The claim's later steps change the player's hero,
    // so they have to run even if the popup is closed during the wait.
    const platform::RefPtr<LegendQuestPopup> self(this);
    legendLoading();
    PacketManager::EventDungeons::rewardLegendHeroEvent(hero->getIdx(), [self](const char* reply) { self->recvClaim(reply); });
}

void LegendQuestPopup::recvClaim(const char* reply) {
    // Comes down before the result is tested, so a refusal does not leave the cover up. It is
    // raised again for the second message.
    legendLoaded();
    // Refusals were reported by the message itself.
    if (results::resultOf<proto::proto_rewardLegendHeroEventReply>(reply) != results::kSuccess) return;
    claimAvailable = false;
    // The popup can outlive its place on the HUD because the callback holds it, so the button is
    // touched only while the HUD still lists the popup.
    if (claimButton != nullptr && hudLists(this)) {
        claimButton->setEnabled(false);
        claimButton->setAlarm(false);
    }
    const InfoEventQuest* hero = legendHeroRow();
    if (hero == nullptr) return;
    legendLoading();
    const platform::RefPtr<LegendQuestPopup> self(this);
    // The claim was sent with the row's own index; this message takes the index of the hero the
    // row rewards.
    PacketManager::EventDungeons::updateLegendHero(hero->getRewardIdx(), true, [self](const char* answer) { self->recvHeroData(answer); });
}

void LegendQuestPopup::recvHeroData(const char* reply) {
    legendLoaded();
    const int result = results::resultOf<proto::proto_updateLegendHeroResult>(reply);
    if (result != results::kSuccess) {
        if (claimButton != nullptr && hudLists(this)) {
            claimButton->setEnabled(false);
            claimButton->setAlarm(false);
        }
        // Results 5 and 50 have texts of their own. Others share one text with the number put in,
        // so a result of 7 is formatted with 7.
        const std::string text = result == 5    ? Language::Lang("common_3154")
                                 : result == 50 ? Language::Lang("common_3155")
                                                : ZubUtils::format(Language::Lang("common_1004").c_str(), result);
        PopupManager::getInstance()->showToastPopup(text);
        return;
    }
    const InfoEventQuest* row = legendHeroRow();
    InfoUnit* hero = row != nullptr ? UserInfo::getInstance().getCharacter(row->getRewardIdx()) : nullptr;
    // Goes from the row to the player's hero to its legend record. A null at one step carries
    // through to the last, so the one check below covers all three.
    const InfoUnit* legend = hero != nullptr ? GameManager::getInstance().characters().GetLegendCharacterInfo(hero->getIdx()) : nullptr;
    if (legend == nullptr) {
        // The next read of the player's data brings the hero.
        platform::Log::info("legend quests: the hero or its legend record is missing; nothing turns");
        return;
    }
    // Changes the player's own hero object in place. This has to come before the team, the score
    // and the hero screen below, which are refreshed on the strength of it.
    hero->setTableData(legend->getTableData());
    hero->setLegendUnlocked(true);
    hero->setCostumeIdx(0);
    if (GameScene* scene = GameScene::getInstance()) {
        scene->setMyTeam();
        const Battle* battle = scene->getBattle();
        // Without a battle, the score is taken for slot 0.
        const int slot = battle != nullptr ? battle->getSlotType() : 0;
        scene->addUserPassQuestCount(kPassMission, static_cast<int>(UserInfo::getInstance().getBattleScore(slot)), {});
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* heroes = hud != nullptr ? dynamic_cast<UnitPopup*>(hud->getPrebuilt(UnitPopup::kName)) : nullptr;
    // The hero screen is prebuilt and can exist while hidden, so it is redrawn only when it is
    // visible.
    if (heroes != nullptr && heroes->isVisible()) {
        heroes->redrawTopInfo(true);
        heroes->redrawTab();
    }
    revealHero(hero);
}

void LegendQuestPopup::revealHero(InfoCharacter* hero) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    SummonUnitEffect* overlay = hud != nullptr ? hud->getSummonUnitEffect() : nullptr;
    // Without the overlay the reveal is skipped; the hero has already been changed by then.
    if (overlay != nullptr && hero != nullptr) overlay->showPopup(hero, E_CHARACTER_TYPE::HERO);
}
