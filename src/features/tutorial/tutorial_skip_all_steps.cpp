// The skip-all run's steps against the server: the mail received, the first hero levelled,
// evolved and reinforced with a piece worn and reinforced, more heroes summoned, and two of them
// placed in the main team. Each step's last reply runs the next step.
#include <array>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/mail/info_gift.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_popup.h"
#include "features/team_editing/deck_view.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_mail.h"
#include "net/messages/packet_manager_team.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "ui/layer_deck.h"

namespace {

// The level, evolution and reinforcement steps send this id to the server, and teamNewcomers
// passes over it so that the same hero is not placed a second time.
constexpr int kLeadHero = 101;
// Index of the team in the player's own data and in the team editor. The requests to the server
// carry the deck's getDeckIdx instead.
constexpr int kMainTeam = 0;
constexpr int kTeamTabMenu = 1;
constexpr int kHeroUpdate = 0;
constexpr int kMeterRecords = 5;
// The values are the step numbers the layer hands to the handler at the end of the file, so
// renumbering them reorders the run. The team comes last because it places heroes the two summon
// steps may have added.
enum SkipAllStepNumber : int { kMail = 1, kLevel = 2, kEvolve = 3, kReinforce = 4, kSecondHero = 5, kThirdHero = 6, kTeam = 7 };

UserInfo& player() { return UserInfo::getInstance(); }

// Replies call this after changing a hero. A missing HUD, tab or editor makes it a no-op, since
// dynamic_cast turns null into null.
void redrawTeamEditor() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const auto* tab = hud != nullptr ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(kTeamTabMenu)) : nullptr;
    if (DeckView* editor = tab != nullptr ? tab->getDeckView() : nullptr) editor->show(kMainTeam, false);
}

void refreshFieldTeam() {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = scene != nullptr ? scene->getBattle() : nullptr;
    if (battle == nullptr) return;
    for (Character* hero : battle->myTeamList()) hero->setSaveData();
}

// The run stops where the server did not do what the step asked, rather than asking for ever.
void stopRun(const std::string& why) {
    platform::Log::warning("skip-all stops: " + why);
    // A stopped run never reaches the end that would take the loading cover down, so it is hidden
    // here. The hook may be unset and is tested before the call.
    const GameScene::SystemPopups& system = GameScene::systemPopups();
    if (system.hideLoadingPopup) system.hideLoadingPopup(false);
}

// A reply's next step, on the layer of the HUD running then: a reply after the scene went runs none.
void nextSkipAllStep() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (TutorialLayer* layer = hud != nullptr ? hud->getTutorialLayer() : nullptr) layer->skipAll();
}

// A step the server refused or that got no reply moves the run on, as its reply would: the run
// goes on to its end, which takes the cover down.
void skipOver(const std::string& what) {
    platform::Log::warning("skip-all: " + what + " was refused or lost");
    nextSkipAllStep();
}

// Takes one unread mail per pass and comes back to the same step for the next. With three unread
// mails it sends three requests, and the fourth pass finds none and moves on.
void receiveMail(TutorialLayer& layer) {
    const InfoGift* unread = nullptr;
    for (const InfoGift* mail : player().getNewGifts()) {
        if (mail != nullptr && !mail->getIsReceived()) {
            unread = mail;
            break;
        }
    }
    if (unread == nullptr) {
        layer.skipAll();
        // The mailbox's receive action reads this flag: at 0 it steps the tutorial on instead of
        // asking for the mail.
        player().setExistGift(0);
        return;
    }
    // Set before the request goes out, so that the reply's nextSkipAllStep lands on this step
    // again.
    layer.repeatSkipAllStep();
    const int id = unread->getGiftIdx();
    PacketManager::Mail::recvNewGift(
        static_cast<unsigned>(id), false,
        [id](const char*) {
            // Looked up again by id, because the reply comes later and the list may have changed
            // by then. A mail gone from the list counts as received; one still unreceived would be
            // picked again on the next pass, without end.
            const InfoGift* mail = player().getNewGiftList(id);
            if (mail != nullptr && !mail->getIsReceived()) {
                stopRun("mail " + std::to_string(id) + " stays unreceived");
                return;
            }
            nextSkipAllStep();
        },
        [id] { stopRun("mail " + std::to_string(id) + " got no reply"); });
}

void levelLeadHero(TutorialLayer& layer) {
    const InfoDataUnitMaxLevel* cap = GameManager::getInstance().growth().GetDataUnitLevelMax(1, true);
    const unsigned level = cap != nullptr ? static_cast<unsigned>(cap->getMaxLevel()) : 0u;
    // One request carries the target level itself, so the hero is not raised level by level. The
    // replies do not capture the layer; nextSkipAllStep finds the current one.
    PacketManager::Hero::updateHeroLevel(
        kLeadHero, level,
        [](const char*) {
            redrawTeamEditor();
            refreshFieldTeam();
            nextSkipAllStep();
        },
        [] { skipOver("the first hero's level"); });
}

void evolveLeadHero(TutorialLayer& layer) {
    PacketManager::Hero::updateHeroEvolve(
        kLeadHero,
        [](const char*) {
            redrawTeamEditor();
            // A negative slot means the hero is not in the main team, and then the field has
            // nothing of it to refresh.
            if (player().findUnitSlot(kMainTeam, kLeadHero) >= 0) refreshFieldTeam();
            nextSkipAllStep();
        },
        [] { skipOver("the first hero's evolution"); });
}

// The first piece the first hero's class may wear, or null.
InfoEquip* pieceForLeadHero() {
    const InfoUnit* hero = player().getCharacter(kLeadHero);
    if (hero == nullptr) return nullptr;
    for (InfoEquip* piece : player().getEquip()) {
        if (piece != nullptr && GameManager::IsEquipClassEnable(piece->getSubType(), hero->getClassType())) return piece;
    }
    return nullptr;
}

void reinforceLeadHero(TutorialLayer& layer) {
    const InfoUnit* hero = player().getCharacter(kLeadHero);
    // A hero already reinforced skips the whole step, the wearing and reinforcing of the piece
    // included.
    if (hero == nullptr || hero->getReinforce() != 0) {
        layer.skipAll();
        return;
    }
    PacketManager::Hero::updateHeroReinforce(
        kLeadHero,
        [](const char*) {
            redrawTeamEditor();
            InfoEquip* piece = pieceForLeadHero();
            EquipPopup* equipment = EquipPopup::shared();
            InfoUnit* lead = player().getCharacter(kLeadHero);
            // The hero's reinforcement is already done here, so a missing piece, popup or hero
            // drops just the equipment part and the run goes on.
            if (piece == nullptr || equipment == nullptr || lead == nullptr) {
                nextSkipAllStep();
                return;
            }
            // Sent with no reply handler; the reinforcement request after it is the one whose
            // reply or failure ends the step.
            equipment->sendEquipmentEquip(lead, static_cast<int>(piece->getUniqueId()), 0, 0, 0, 0, 0);
            PacketManager::Growth::updateEquipReinforce(
                piece->getUniqueId(), false, [](const char*) { nextSkipAllStep(); },
                [] { skipOver("the first hero's piece reinforcement"); });
        },
        [] { skipOver("the first hero's reinforcement"); });
}

// The list can hold heroes below level 1, which do not count as owned.
int heroesOwned() {
    int owned = 0;
    for (const InfoUnit* hero : player().getCharacter())
        if (hero != nullptr && hero->getLevel() >= 1) ++owned;
    return owned;
}

// Summons through the same request that evolves a hero, sent with the id of a summonable one. The
// step is passed over when more than enough heroes are owned: with enough at 1, one hero leads to
// a summon and two skip it.
void summonHero(TutorialLayer& layer, int enough) {
    const int summonable = player().getSummonAvailableUnit();
    if (heroesOwned() > enough || summonable == 0) {
        layer.skipAll();
        return;
    }
    PacketManager::Hero::updateHeroEvolve(
        static_cast<unsigned>(summonable),
        [](const char*) {
            redrawTeamEditor();
            nextSkipAllStep();
        },
        [summonable] { skipOver("the summon of hero " + std::to_string(summonable)); });
}

// Heroes of level 1 or more besides the first, not yet in the main team, in list order.
std::array<int, 2> teamNewcomers() {
    // Starts as zeros, so a place with no newcomer stays 0, the value placeTeam also sends ahead
    // of each hero.
    std::array<int, 2> picked{};
    std::size_t found = 0;
    for (const InfoUnit* hero : player().getCharacter()) {
        // Tested before the write below, which would otherwise run past the array on a third
        // match.
        if (found == picked.size()) break;
        if (hero == nullptr || hero->getIdx() == kLeadHero || hero->getLevel() < 1) continue;
        if (player().findUnitSlot(kMainTeam, hero->getIdx()) != -1) continue;
        picked[found++] = hero->getIdx();
    }
    return picked;
}

// Reached after the last slot change, whether or not the changes were accepted. The meters are
// reset before the battle starts again with the new team.
void rebuildFieldTeam() {
    for (int record = 0; record < kMeterRecords; ++record) player().initMeterData(record);
    GameScene* scene = GameScene::getInstance();
    if (Battle* battle = scene != nullptr ? scene->getBattle() : nullptr) {
        battle->changeMyTeam();
        battle->createMySupportTeam();
        battle->startBattle();
    }
    if (Town* town = scene != nullptr ? scene->getTown() : nullptr) town->changeCharacter();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setFieldUI();
    nextSkipAllStep();
}

struct SlotChange {
    int slot;
    int hero;
};
using SlotChanges = std::array<SlotChange, 4>;

// Each change goes out from the reply of the one before.
void sendSlotChange(int deck, const SlotChanges& changes, std::size_t at) {
    if (at == changes.size()) {
        rebuildFieldTeam();
        return;
    }
    PacketManager::Team::updateUserHeroSlot(
        kHeroUpdate, deck, changes[at].slot, changes[at].hero,
        [deck, changes, at](const char*) { sendSlotChange(deck, changes, at + 1); },
        [deck, changes, at] {
            platform::Log::warning("skip-all: the change of team slot " + std::to_string(changes[at].slot) +
                                   " was refused or lost");
            // A refused change does not break the chain, so the rebuild and the next step are
            // still reached.
            sendSlotChange(deck, changes, at + 1);
        });
}

void placeTeam(TutorialLayer& layer) {
    const DeckInfo* team = player().getDeckInfo(kMainTeam);
    if (team == nullptr) {
        layer.skipAll();
        return;
    }
    const std::array<int, 2> heroes = teamNewcomers();
    // Slots 2 and 3 each get hero 0 first and then their newcomer. With newcomers 105 and none,
    // the requests are slot 2 to 0, slot 2 to 105, slot 3 to 0 and slot 3 to 0.
    sendSlotChange(team->getDeckIdx(), SlotChanges{{{2, 0}, {2, heroes[0]}, {3, 0}, {3, heroes[1]}}}, 0);
}

// Initialising this constant runs the lambda, which registers the steps during static
// initialisation with no call from elsewhere.
const bool skipAllStepsInstalled = [] {
    TutorialLayer::SetSkipAllStep([](TutorialLayer& layer, int step) {
        switch (step) {
            case kMail:
                receiveMail(layer);
                return;
            case kLevel:
                levelLeadHero(layer);
                return;
            case kEvolve:
                evolveLeadHero(layer);
                return;
            case kReinforce:
                reinforceLeadHero(layer);
                return;
            case kSecondHero:
                summonHero(layer, 1);
                return;
            case kThirdHero:
                summonHero(layer, 2);
                return;
            case kTeam:
                placeTeam(layer);
                return;
            // A number outside 1 to 7 has no work here and hands control straight back to the
            // layer.
            default:
                layer.skipAll();
                return;
        }
    });
    return true;
}();

}  // namespace
