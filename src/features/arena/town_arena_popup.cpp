/*
 * Registers the arena hub with the HUD and the deck screen at start-up, then runs it from opening
 * to closing. An opening puts up the loading cover and reads the chosen arena's standing; the
 * reply, not the call, makes the hub visible, draws it and asks for the ranking list. From then on
 * a per-frame update redraws the season time and the battle buttons about once a second and
 * repeats the NPC's speech. The drawing methods read the chosen arena from UserInfo and the open
 * tab from currentTab, so both must be set before a redraw. Hiding stops the update and goes back
 * to the ranking tab.
 */
#include "features/arena/town_arena_popup.h"

#include <string>
#include <utility>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_npc.h"
#include "data/world/world_tables.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/rank_popup.h"
#include "features/arena/town_arena_select_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/count_box.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/rank/cell_arena_grade.h"
#include "ui/rank/cell_rank_list.h"

namespace {

using arena_hub_look::kRankArena;
using arena_hub_look::kGrandArena;
using arena_hub_look::kNewArena;
using arena_hub_look::kRankClosedTimer;
using arena_hub_look::kRankTicket;
using arena_hub_look::kGrandTicket;
using arena_hub_look::kSeasonTimer;
using arena_hub_look::kGrandClosedTimer;

// Passed to the NPC lookup, the NPC icon path and the speech lookup, so all three refer to the
// same kind of NPC.
constexpr int kArenaNpcType = 4;
constexpr int kRankLock = 12;
constexpr int kGrandLock = 13;
constexpr int kFreeGrandEvent = 7;
constexpr int kItemReward = 3;
// Position in the NPC's name key where "grand" is inserted. A key must have at least 14
// characters, as std::string::insert throws when the position lies past the end; at exactly 14 the
// word is simply appended.
constexpr std::size_t kGrandNameAt = 14;
constexpr float kRefreshSeconds = 1.0f;
// Counted from the start of one speech to the start of the next. The bubble takes 0.2 s to grow, 5
// s to stand and 0.2 s to shrink, so it is gone for about 4.6 s of every 10. Keep this above
// kSpeechShown plus 0.4, or a speech is cut off by the next.
constexpr float kSpeechSeconds = 10.0f;
constexpr float kSpeechShown = 5.0f;
constexpr const char* kFirstShowKey = "IS_FIRST_SHOW_ARENA_POPUP";

// The value is never of interest; initialising it runs the registrations before the HUD asks for
// the hub. The lambdas capture nothing, so they hold no pointer to a hub that may not exist yet.
const bool townArenaPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(TownArenaPopup::kName, []() -> platform::Node* { return TownArenaPopup::create(); });
    GameSceneUI::SetArenaOpener([](PopupBase* popup, int townIndex, int npcIndex) {
        if (auto* arena = dynamic_cast<TownArenaPopup*>(popup)) arena->showPopup(townIndex, npcIndex);
    });
    // The ten-hero deck's start hands over to the hub's matching.
    UnitDeckPopup::SetMatchingStarter([](const std::string& nickname) {
        // Looked up at each start, so a deck screen used while there is no hub ends in a warning
        // and not in a call on null.
        if (TownArenaPopup* hub = TownArenaPopup::shared()) {
            hub->showMatchingPopup(nickname);
        } else {
            platform::Log::warning("arena: no town arena window to match from");
        }
    });
    return true;
}();

// Every kind other than the rank arena is given the grand ticket, so a new kind needs its own case
// here.
int ticketOf(int arenaType) { return arenaType == kRankArena ? kRankTicket : kGrandTicket; }

// A lock the table lacks counts as open from level 0.
int unlockLevel(int lockIndex) {
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(lockIndex);
    return lock != nullptr ? lock->getUnlock_idx() : 0;
}


}  // namespace

TownArenaPopup* TownArenaPopup::create() { return initSharedPopup(new TownArenaPopup); }

// Searches the HUD's open popups first and its prebuilt ones second, so the hub is found whether
// or not it is on show. dynamic_cast turns a missing entry into null, and callers must check for
// that.
TownArenaPopup* TownArenaPopup::shared() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    if (auto* listed = dynamic_cast<TownArenaPopup*>(hud->getPopup(kName))) return listed;
    return dynamic_cast<TownArenaPopup*>(hud->getPrebuilt(kName));
}

// The three lists hold a counted reference to each row, given back here. The npc pointer belongs
// to the world tables and is not released.
TownArenaPopup::~TownArenaPopup() {
    for (CellRankList* row : rankCells) row->release();
    for (CellArenaGrade* row : gradeCells) row->release();
    for (CellArenaGrade* row : seasonCells) row->release();
}

bool TownArenaPopup::init() {
    if (!PopupBase::init()) return false;
    // Built at once, so the first show finds it ready.
    initUI();
    // Tells the base class that the widgets exist, as initUI has already been called by hand.
    markUiBuilt();
    return true;
}

// The level test includes the unlock level itself: with a lock at 20, an account at level 20 gets
// in and one at 19 does not. The closed timer must also have run down to 0. A kind that is neither
// rank nor grand has no test here and counts as open.
bool TownArenaPopup::isArenaOpen(int arenaType) {
    const UserInfo& user = UserInfo::getInstance();
    if (arenaType == kRankArena)
        return unlockLevel(kRankLock) <= user.getAccountLevel() && user.getCoolTime(kRankClosedTimer) < 1;
    if (arenaType == kGrandArena)
        return unlockLevel(kGrandLock) <= user.getAccountLevel() && user.getCoolTime(kGrandClosedTimer) < 1;
    return true;
}

// Only starts the opening: the town and NPC numbers are stored for recvArenaInfo, which needs them
// when the reply arrives. If the read fails, hideLoading takes the cover away and the hub stays as
// it was.
void TownArenaPopup::showPopup(int town, int npcNumber) {
    townIndex = town;
    npcIndex = npcNumber;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    const int kind = UserInfo::getInstance().getArenaSelectType();
    if (kind == kNewArena) {
        // The loading cover stays up for the new hub's own read.
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownNewArenaPopup* hub = TownNewArenaPopup::create();
        if (hud != nullptr && hub != nullptr) hud->addPopup(hub, true);
        shownArenaKind = kNewArena;
        return;
    }
    // The hub lives for the run, but the reply looks it up again: the HUD may be gone by then.
    const auto replied = [kind](const char*) {
        if (TownArenaPopup* hub = shared()) {
            hub->recvArenaInfo(kind);
        } else {
            arena_hub_look::hideLoading();
        }
    };
    if (kind == kRankArena) {
        PacketManager::Arena::readArena(replied, arena_hub_look::hideLoading);
    } else {
        PacketManager::Arena::readArenaGrand(replied, arena_hub_look::hideLoading);
    }
}

// The show, the scheduling and the NPC lookup happen only when the hub was hidden; a reply that
// finds it visible just redraws it.
void TownArenaPopup::recvArenaInfo(int arenaType) {
    if (!isVisible()) {
        PopupBase::showPopup();
        scheduleUpdate();
        npc = GameManager::getInstance().world().GetNpcInfo(static_cast<E_NPCTYPE>(kArenaNpcType), townIndex, npcIndex);
        // The grand arena's NPC speaks under its grand name; a first key too short to hold it is
        // left alone.
        if (npc != nullptr && arenaType != kRankArena && npc->getNameKey().size() >= kGrandNameAt) {
            // Built from the untouched first key each time, so opening the hub again cannot insert
            // the word twice.
            std::string grand = npc->getNameKey();
            grand.insert(kGrandNameAt, "grand");
            npc->setNameKey2(std::move(grand));
        }
    }
    if (contentNode != nullptr) contentNode->setVisible(true);
    // The grade and season tabs carry an alarm mark only until the hub has been shown once on this
    // device. The flag is read before it is stored below; the other way round, the marks would
    // never appear.
    const bool firstShow = !ZubUtils::UserDefaultBool(kFirstShowKey, false, false);
    for (int tab : {TAB_GRADE, TAB_SEASON}) {
        if (platform::Sprite* alarm = tabAlarms[static_cast<std::size_t>(tab)]) alarm->setVisible(firstShow);
    }
    if (firstShow) ZubUtils::UserDefaultBool(kFirstShowKey, true, true);
    drawInfo();
    drawGrade();
    drawSeason();
    setSpeechAction();
    // The page is drawn from the standing at hand first, and the ranking rows follow with a second
    // read.
    if (arenaType == kRankArena) {
        sendArenaRankingList();
    } else {
        sendArenaGrandRankingList();
    }
    shownArenaKind = arenaType == kRankArena ? kRankArena : kGrandArena;
}

void TownArenaPopup::hidePopup() {
    PopupBase::hidePopup();
    unscheduleUpdate();
    // The tab is reset here and not on opening, so the next drawInfo starts on the ranking. The
    // page nodes themselves change only at that redraw.
    currentTab = TAB_RANKING;
    if (GameScene* scene = GameScene::getInstance()) scene->setMyTeam();
}

void TownArenaPopup::removePopup() { PopupBase::removePopup(); }

void TownArenaPopup::update(float dt) {
    // Town 0 is the value before any opening, and neither timer runs until showPopup has stored a
    // real one.
    if (townIndex == 0) return;
    speechTimer += dt;
    refreshTimer += dt;
    if (refreshTimer >= kRefreshSeconds) {
        // Set to zero, not reduced by a second, so the excess of a long frame is dropped: a 2.5 s
        // stall gives one redraw, not two.
        refreshTimer = 0.0f;
        if (npc != nullptr) {
            drawTime();
            drawMacthingBtn();
        }
    }
    if (speechTimer >= kSpeechSeconds) {
        speechTimer = 0.0f;
        if (npc != nullptr) setSpeechAction();
    }
}

// Called from update, so the buttons switch while the hub stays open, with no need to open it
// again.
void TownArenaPopup::drawMacthingBtn() {
    const int kind = UserInfo::getInstance().getArenaSelectType();
    const bool open = isArenaOpen(kind) && UserInfo::getInstance().getCoolTime(kRankClosedTimer) < 1;
    for (ZubNode::ZubSpriteButton* button : {seasonRankButton, trainingButton, matchingButton, autoButton}) {
        if (button == nullptr) continue;
        button->setEnabled(open);
    }
}

void TownArenaPopup::drawTime() {
    const UserInfo& user = UserInfo::getInstance();
    if (seasonLabel == nullptr || seasonPlate == nullptr) return;
    if (user.getCoolTime(kRankClosedTimer) > 0) {
        if (closedLabel != nullptr) closedLabel->setVisible(true);
        seasonLabel->setString(Language::Lang("common_940"));
    } else {
        if (closedLabel != nullptr) closedLabel->setVisible(false);
        const int left = user.getCoolTime(kSeasonTimer);
        seasonLabel->setString(
            left > 0 ? ZubUtils::format(Language::Lang("common_939").c_str(),
                                        ZubUtils::convertNumberToTime(left, ZubUtils::FORM_TEXT_DAYS_HOURS_MINUTES).c_str())
                     : Language::Lang("common_940"));
    }
    // The plate follows its text, with 10 units of room on each side: a text 180 wide gives a
    // plate of 200 and puts the label at x 100. It has to be measured after setString.
    const float width = seasonLabel->getContentSize().width + 20.0f;
    seasonPlate->setContentSize(platform::Size(width, seasonPlate->getContentSize().height));
    seasonLabel->setPosition(width * 0.5f, seasonPlate->getContentSize().height * 0.5f);
}

void TownArenaPopup::drawInfo() {
    // Without an NPC the season time, tabs and battle button all keep their last state.
    if (npc == nullptr) return;
    drawTime();
    const UserInfo& user = UserInfo::getInstance();
    const int kind = user.getArenaSelectType();
    const auto tab = static_cast<std::size_t>(currentTab);
    // The marker and the tab buttons share the paper as parent, so the position can be copied
    // without conversion.
    if (tabMarker != nullptr && tabButtons[tab] != nullptr) {
        tabMarker->setPosition(tabButtons[tab]->getPosition());
        tabMarker->setVisible(true);
    }
    if (titleLabel != nullptr) titleLabel->setString(kind == kRankArena ? "5 vs 5" : "10 vs 10");
    if (ticketBox != nullptr) ticketBox->setData(kItemReward, ticketOf(kind));
    if (npcSprite != nullptr)
        npcSprite->setTexture(GameManager::GetTownNpcIconPath(kArenaNpcType, kind == kRankArena ? 1 : 2, 0));

    if (matchingButton != nullptr && matchingCaption != nullptr && matchingCount != nullptr && matchingTicketIcon != nullptr) {
        const platform::Size face = matchingButton->getContentSize();
        // The range test guards the array; a kind outside it counts as having no free matches and
        // falls to the ticket price.
        const int free = kind >= 0 && kind < UserInfo::kArenaTypes ? user.arenaStanding.freeMatches[static_cast<std::size_t>(kind)] : 0;
        // The battle button has three faces. During the free event the grand arena shows a centred
        // caption alone, whatever the free count. With no free match left it shows the ticket icon
        // and "x1". Otherwise it shows what is left of the maximum, so 3 free of 5 reads "(3/5)".
        // Each case sets the visibility of icon and count, since the previous draw may have left
        // another face.
        if (user.isEvent(kFreeGrandEvent) && kind == kGrandArena) {
            matchingTicketIcon->setVisible(false);
            matchingCaption->setString(Language::Lang("common_678"));
            matchingCaption->setPosition(face.width * 0.5f, face.height * 0.6f);
            matchingCount->setVisible(false);
        } else if (free < 1) {
            matchingTicketIcon->setVisible(true);
            matchingTicketIcon->setTexture(GameManager::GetItemIconPath(ticketOf(kind), true));
            matchingCaption->setString(Language::Lang("common_1230"));
            matchingCaption->setPosition(face.width * 0.32f, face.height * 0.6f);
            matchingCount->setVisible(true);
            matchingCount->setString("x1");
            matchingCount->setPosition(face.width * 0.85f, face.height * 0.6f);
        } else {
            matchingTicketIcon->setVisible(false);
            matchingCaption->setString(Language::Lang("common_678"));
            matchingCaption->setPosition(face.width * 0.32f, face.height * 0.6f);
            matchingCount->setVisible(true);
            const E_SETTING most = kind == kRankArena ? E_SETTING::ARENA_TICKET_MAX : E_SETTING::ARENA_GRAND_TICKET_MAX;
            matchingCount->setString(ZubUtils::format("(%d/%d)", free, GameManager::GetSettingInt(most)));
            matchingCount->setPosition(face.width * 0.75f, face.height * 0.6f);
        }
    }

    // All tabs are first put back to the plain look and only then is the open one marked; the
    // outline and shadow would otherwise stay on the tab just left.
    for (std::size_t i = 0; i < tabLabels.size(); ++i) {
        ZubNode::ZubLabel* label = tabLabels[i];
        if (label != nullptr) {
            label->disableEffect(platform::Label::Effect::OUTLINE);
            label->disableEffect(platform::Label::Effect::SHADOW);
            label->setColor(arena_hub_look::kTabUnselected);
        }
        if (tabPages[i] != nullptr) tabPages[i]->setVisible(static_cast<int>(i) == currentTab);
    }
    if (ZubNode::ZubLabel* label = tabLabels[tab]) {
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        label->setColor(arena_hub_look::kTabSelected);
    }
}

void TownArenaPopup::setSpeechAction() {
    speechTimer = 0.0f;
    if (speechBubble == nullptr) return;
    // The old sequence must stop before the scale is set to 0, or it would go on resizing the
    // bubble alongside the new one.
    speechBubble->stopAllActions();
    speechBubble->setScale(0.0f);
    // A town without an arena keeper has nobody to speak.
    if (npc == nullptr) return;
    const bool rank = UserInfo::getInstance().getArenaSelectType() == kRankArena;
    // The second name is the one recvArenaInfo derives from the grand key.
    if (npcNameLabel != nullptr) npcNameLabel->setString(rank ? npc->getNpcName() : npc->getNpcName2());
    if (speechLabel != nullptr) speechLabel->setString(GameManager::GetTownNpcSpeech(kArenaNpcType, rank ? 0 : 1));
    speechBubble->runAction(platform::Sequence::create(platform::EaseBackOut::create(platform::ScaleTo::create(0.2f, 1.0f)),
                                                       platform::DelayTime::create(kSpeechShown),
                                                       platform::ScaleTo::create(0.2f, 0.0f)));
}

void TownArenaPopup::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const int tab = sender->getTag();
    // The tag is used as an array index below, so anything outside the three tabs is turned away
    // here, together with a tap on the tab already open.
    if (tab == currentTab || tab < TAB_RANKING || tab > TAB_SEASON) return;
    if (platform::Sprite* alarm = tabAlarms[static_cast<std::size_t>(tab)]) alarm->setVisible(false);
    // Must precede drawInfo, which picks the marker position, page and label from it.
    currentTab = tab;
    drawInfo();
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
}

void TownArenaPopup::onClick_SeasonRank(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    RankPopup* ranking = RankPopup::create(UserInfo::getInstance().getArenaSelectType() == kRankArena
                                               ? RANKPOPUP_ARENA
                                               : RANKPOPUP_GRAND_ARENA);
    if (hud == nullptr || ranking == nullptr) return;
    // The ranking shows itself once its reads are in.
    hud->addPopup(ranking, false);
}

void TownArenaPopup::onClick_Goods(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    ResourcePopup* popup = ResourcePopup::shared();
    InfoItem* ticket = UserInfo::getInstance().getItem(ticketOf(UserInfo::getInstance().getArenaSelectType()));
    if (popup != nullptr && ticket != nullptr) popup->showPopup(ticket, false);
}

void TownArenaPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    hidePopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The chooser may still be open beneath the hub; its cells are set again after the hub is
    // hidden. If it is not listed, the cast gives null and nothing more happens.
    if (auto* chooser = dynamic_cast<TownArenaSelectPopup*>(hud->getPopup(TownArenaSelectPopup::kName)))
        chooser->setCellList();
}
