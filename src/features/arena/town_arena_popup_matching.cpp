// From the arena hub's battle buttons to a running arena fight: the entry check, the automatic
// fight count, the deck screen, the matching wait, the request and the hand-over to the scene.
#include <string>

#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/arena/arena_hub_look.h"
#include "features/arena/town_arena_matching_popup.h"
#include "features/arena/town_arena_popup.h"
#include "features/content_entry/arena_content_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "scene/arena/arena_scene.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/text_button.h"

namespace {

using arena_hub_look::kRankArena;
using arena_hub_look::kGrandArena;
using arena_hub_look::kRankClosedTimer;

// openDeck passes this to the team editor's showPopup for arena kinds other than kRankArena.
constexpr int kTenHeroDeck = 9;
// These numbers leave here as plain ints: openDeck casts them to ArenaContentPopup::MATCHING_TYPE
// or writes them to the editor's arenaAutoMode. Renumbering one changes what both screens receive.
enum MatchingType : int { kRanked = 0, kRepeated = 1, kTraining = 2 };

// Returns void, which lets startBattle leave with `return arenaAlert(...)` in a single statement.
void arenaAlert(const std::string& text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), text,
                                                nullptr, nullptr);
}

// Rank arena tickets are item 401; for other kinds item 410 is counted. An item the player has no
// record of counts as 0.
int ticketsOf(int arenaType) {
    const InfoItem* ticket = UserInfo::getInstance().getItem(arenaType == kRankArena ? 401 : 410);
    return ticket != nullptr ? static_cast<int>(ticket->getCount()) : 0;
}

// The range test has to precede the cast: a kind of -1 would turn into a huge unsigned index into
// freeMatches.
int freeEntriesOf(int arenaType) {
    if (arenaType < 0 || arenaType >= UserInfo::kArenaTypes) return 0;
    return UserInfo::getInstance().arenaStanding.freeMatches[static_cast<std::size_t>(arenaType)];
}

}  // namespace

// One handler serves several buttons, told apart by their tag. The checks run from the widest to
// the narrowest: the closed timer stops every button, training leaves before entries are counted,
// and ranked and repeated fights need an entry. A tag that is neither training nor matching ends
// in the fight count popup.
void TownArenaPopup::onClick_Matching(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
    if (sender == nullptr) return;
    UserInfo& user = UserInfo::getInstance();
    if (user.getCoolTime(kRankClosedTimer) >= 1) {
        arenaAlert(Language::Lang("common_973"));
        return;
    }
    const int tag = sender->getTag();
    // Handled ahead of the ticket count, so training opens even with 0 tickets and 0 free entries.
    if (tag == TAG_TRAINING) {
        user.setArenaAutoEnable(false);
        openDeck(kTraining);
        return;
    }
    const int kind = user.getArenaSelectType();
    const int tickets = ticketsOf(kind);
    const int free = freeEntriesOf(kind);
    // Refuses when both sources are used up: 0 tickets with 2 free entries still goes on.
    if (tickets <= 0 && free <= 0) {
        arenaAlert(Language::Lang("common_1622"));
        return;
    }
    if (tag == TAG_MATCHING) {
        // Clears the flag that an earlier repeated run may have left set, so this fight starts as
        // a single one.
        user.setArenaAutoEnable(false);
        openDeck(kRanked);
        return;
    }
    // The upper limit for repeated fights, for example 3 tickets and 2 free entries allow up to 5.
    const int total = tickets + free;
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The callback runs later, so it fetches the player and the hub again and captures nothing
    // from this call. The automatic state (on, 0 fought, `chosen` as the limit) is written before
    // the deck screen opens.
    CountPopup* count = CountPopup::create([](int chosen) {
        UserInfo& player = UserInfo::getInstance();
        player.setArenaAutoEnable(true);
        player.setArenaAutoCur(0);
        player.setArenaAutoMax(chosen);
        if (TownArenaPopup* hub = TownArenaPopup::shared()) hub->openDeck(kRepeated);
    });
    if (hud == nullptr || count == nullptr) return;
    hud->addPopup(count, true);
    // Button and labels are tested one by one, so a missing one leaves the rest of the popup
    // filled in.
    if (count->getConfirmButton() != nullptr) count->getConfirmButton()->setText(Language::Lang("common_935"), 0.0f);
    if (count->getTitleLabel() != nullptr) count->getTitleLabel()->setString(Language::Lang("common_1039"));
    count->setNameText(Language::Lang("common_1621"), 230.0f);
    if (count->getCountLabel() != nullptr) count->getCountLabel()->setString(std::to_string(total));
    count->setIcon(GameManager::GetItemIconPath(kind == kRankArena ? 401 : 410, false), 0.7f);
    count->setSliderMaximum(total);
}

// Leads to one of two screens by the selected arena kind. The rank arena uses the deck popup owned
// by the HUD's content deck manager and gets the matching type as an argument; other kinds use the
// shared team editor and get it through a field.
void TownArenaPopup::openDeck(int matchingType) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (UserInfo::getInstance().getArenaSelectType() == kRankArena) {
        ContentDeckManager* decks = hud->getContentDeckManager();
        // A missing manager and a deck of another type both end as null, so the single check below
        // covers the two cases.
        auto* deck = decks != nullptr ? dynamic_cast<ArenaContentPopup*>(decks->getArena()) : nullptr;
        if (deck == nullptr) {
            platform::Log::warning("arena: no arena deck screen to open");
            return;
        }
        deck->showPopup(ContentDeckPopup::DeckChanged{}, static_cast<ArenaContentPopup::MATCHING_TYPE>(matchingType));
        return;
    }
    UnitDeckPopup* editor = UnitDeckPopup::shared();
    if (editor == nullptr) {
        platform::Log::warning("arena: no team editor to open");
        return;
    }
    // Set before showPopup so the mode is in place by the time the editor opens.
    editor->arenaAutoMode = matchingType;
    editor->showPopup(kTenHeroDeck);
}

// Puts up the waiting popup, whose event callback sends the actual request. The nickname travels
// along to startBattle, where an empty one means a ranked fight and a filled one means training.
void TownArenaPopup::showMatchingPopup(const std::string& nickname) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A waiting popup already registered under this name makes a second call do nothing, which
    // prevents two requests for one fight.
    if (hud == nullptr || hud->getPopup(TownArenaMatchingPopup::kName) != nullptr) return;
    TownArenaMatchingPopup* wait = TownArenaMatchingPopup::create();
    if (wait == nullptr) return;
    // The nickname is captured by value because the caller's string may be gone when the event
    // fires.
    wait->setEventCallback([nickname] {
        if (TownArenaPopup* hub = TownArenaPopup::shared()) hub->sendMatchingUserInfo(nickname);
    });
    hud->addPopup(wait, true);
}

// Shows the loading popup, which has three ways out: startBattle, the reply branch without a hub,
// and the failure callback. A new exit has to hide it too, or it stays on screen.
void TownArenaPopup::sendMatchingUserInfo(const std::string& nickname) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Read once and captured, so the reply goes to the handler of the requested kind even if the
    // selection changes meanwhile. Kinds other than kRankArena are requested as kGrandArena.
    const int kind = UserInfo::getInstance().getArenaSelectType() == kRankArena ? kRankArena : kGrandArena;
    PacketManager::Arena::getMatchingUser(
        kind, nickname,
        [kind, nickname](PacketManager::Arena::NewArenaOpponent& reply) {
            TownArenaPopup* hub = TownArenaPopup::shared();
            if (hub == nullptr) {
                // startBattle is not reached on this path, so the loading popup is hidden here.
                PopupManager::getInstance()->hideLoadingPopup(false);
                return;
            }
            if (kind == kRankArena)
                hub->recvMatchingUserInfo(reply, nickname);
            else
                hub->recvGrandMatchingUserInfo(reply, nickname);
        },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); }, PacketManager::Arena::MatchingRules::Hub);
}

void TownArenaPopup::recvMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply, const std::string& nickname) {
    startBattle(reply, nickname, kRankArena);
}

void TownArenaPopup::recvGrandMatchingUserInfo(PacketManager::Arena::NewArenaOpponent& reply,
                                               const std::string& nickname) {
    startBattle(reply, nickname, kGrandArena);
}

// Turns a reply into a running fight or an alert. Result 0 with a non-empty team goes on to the
// scene; each other outcome returns before the scene stack is touched.
void TownArenaPopup::startBattle(PacketManager::Arena::NewArenaOpponent& reply, const std::string& nickname,
                                 int /*arenaType*/) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    switch (reply.result) {
        case 0:
            break;
        case 4:
            return arenaAlert(Language::Lang("common_1623"));
        case 50:
            return arenaAlert(Language::Lang("common_1346"));
        case 51:
            return arenaAlert(Language::Lang("common_635"));
        // The code goes into the text as a number, so common_1004 needs one integer placeholder.
        default:
            return arenaAlert(ZubUtils::format(Language::Lang("common_1004").c_str(), reply.result));
    }
    // Both arenas: no opponent heroes, no fight.
    if (!reply.hasInfo || reply.team.empty()) return arenaAlert(Language::Lang("common_635"));
    platform::Director::getInstance()->pushScene(ArenaScene::createScene());
    ArenaScene* arena = ArenaScene::getInstance();
    if (arena == nullptr) {
        platform::Log::warning("arena: no arena scene to fight in");
        return;
    }
    // Both sides and the support UI are set up before a start call below. In the enemy data value7
    // comes ahead of value6, the same order recvRanking uses for its rows.
    arena->setMyData();
    arena->setEnemyData(reply.userIdx, reply.nickname, reply.grade, reply.value2, reply.value3, reply.value5,
                        reply.value7, reply.value6, reply.team, reply.equipment, reply.pets, reply.zuvuvors,
                        platform::RefVector<InfoUnit>());
    arena->initSupportUI();
    if (!nickname.empty())
        arena->startTrainingArena();
    else
        arena->startRankArena();
}
