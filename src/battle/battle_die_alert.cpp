/*
 * Decides what happens when the player's side falls. killMy sends each kind of content to its own
 * ending, and what remains goes to showAllDieAlertPopup, which stops the player's side and opens
 * the defeat popup. Its two answers lead to onDieAlertYes, which checks the gems and asks before
 * ReviveHero, or to onDieAlertNo, which leaves the dungeon or returns to a town. The ended battle
 * state links the steps: it blocks further defeats until a revive sets the battle running again.
 */
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_revive.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/die_popup.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Dungeon floor tiles: the gem shortage there offers the shop.
bool onDungeonFloorTile(const GameScene* scene) {
    const int field = scene != nullptr ? scene->getCurrentFieldType() : 0;
    // Without a scene the type is 0, which falls outside the range 4 to 6 and counts as no floor
    // tile.
    return field >= 4 && field <= 6;
}

constexpr int kDieAlertTownDirection = 4;

}  // namespace

// The order of the checks matters. The ancient boss must come before the test for a whole fallen
// team, since one fallen hero is enough there, and the general popup must come last.
void Battle::killMy(Character* /*hero*/) {
    if (battleState == kStateEnded) return;
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // The ancient boss changes its team and the Zuvuvor dungeon ends as soon as nobody stands;
    // both are their contents' own runs.
    if (scene->isDungeonAncientBoss()) return killMyAncientBoss();
    if (scene->isDungeonZuvuvor() && isMyZuvuvorTeamAllDie()) {
        sendDungeonZuvuvorClear(false);
        return;
    }
    if (!isMyTeamAllDie()) return;
    // Fallen heroes alone do not end these two. The Zuvuvor dungeon has its own test above, and it
    // gets here only while that one does not hold.
    if (scene->isDungeonMonPark() || scene->isDungeonZuvuvor()) return;
    // True means that an event dungeon has dealt with the defeat itself.
    if (failEventDungeonRun()) return;
    if (scene->isDungeonTower()) {
        sendDungeonTowerClear(false);
        return;
    }
    if (scene->isDungeonContaminatedLab()) {
        sendDungeonContaminatedLab(false);
        return;
    }
    if (scene->isDungeonPub()) {
        // The pub run sends no report from here: it stops, shows its failure page and leaves the
        // dungeon when that page is closed.
        endContentRun();
        GameSceneUI* hud = GameSceneUI::getInstance();
        GameEffect* effect = hud != nullptr ? hud->getGameEffect() : nullptr;
        if (effect == nullptr) return;
        effect->clearQueue();
        effect->showPopup(GameEffect::PUB_DUNGEON_FAIL, [] {
            GameSceneUI* ui = GameSceneUI::getInstance();
            if (ui != nullptr) {
                if (GameEffect* overlay = ui->getGameEffect()) overlay->hidePopup();
                ui->allPopupClose(false);
            }
            if (GameScene* field = GameScene::getInstance()) field->dungeonPubOut();
        });
        return;
    }
    if (scene->isDungeonDefense()) {
        sendDungeonDefenseClear(false);
        return;
    }
    if (scene->isDungeonGuildRaid()) {
        sendDungeonGuildRaidClear(false);
        return;
    }
    if (scene->isDungeonGMRaid()) {
        sendDungeonGMRaidClear(false);
        return;
    }
    if (scene->isDungeonTribeTower()) {
        sendDungeonTribeTowerClear(false);
        return;
    }
    // Reached by fields and dungeons without an ending of their own, where the player may revive
    // and go on.
    showAllDieAlertPopup();
}

void Battle::showAllDieAlertPopup() {
    // The ended state makes killMy return for later deaths, so the popup is not opened twice for
    // one defeat.
    setBattleState(kStateEnded);
    setBattleSpeed();
    // Only the player's side stops: a revive wakes it again, and the enemies fight on.
    for (auto* list : {&myTeam, &myPets, &myZuvuvors}) {
        for (Character* actor : *list) actor->pauseCharacter();
    }
    GameSceneUI* ui = GameSceneUI::getInstance();
    for (Character* supporter : mySupporters) {
        supporter->pauseCharacter();
        supporter->setCompulsionVisible(false);
        // The skill buttons are switched off as well, or they would stay active for supporters who
        // are hidden and paused.
        if (ui != nullptr) ui->setSupporterSkillActivate(supporter, false);
    }
    MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.endedNormalQuestAuto);
    // The shop's gem-shortage alert stays in front; closing the shop tab opens the popup again.
    if (screens.alertShowing && screens.alertShowing(Language::Lang("common_2713"))) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    DiePopup* popup = hud != nullptr ? hud->getDiePopup() : nullptr;
    if (popup == nullptr) {
        platform::Log::info("The party is down but the HUD has no defeat popup");
        return;
    }
    popup->showPopup([] {
                         if (Battle* battle = Battle::getInstance()) battle->onDieAlertYes();
                     },
                     [](bool silent) {
                         if (Battle* battle = Battle::getInstance()) battle->onDieAlertNo(silent);
                     });
}

// Compares the gems with the revive price before anything is sent. At a price of 100, a player
// with 99 gets the shortage message and one with exactly 100 gets the question.
void Battle::onDieAlertYes() {
    MessageScreens& screens = PacketManager::screens();
    const auto price = static_cast<std::uint32_t>(GameManager::GetSettingValue(E_SETTING::HERO_REVIVE_GEM));
    if (UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM)) < price) {
        GameScene* scene = GameScene::getInstance();
        // Away from the dungeon floors the shortage is only announced, and the defeat popup stays
        // open for another choice.
        if (!onDungeonFloorTile(scene)) {
            MessageScreens::call(screens.alert, Language::Lang("common_994"), Language::Lang("common_774"));
            return;
        }
        const std::string text =
            ZubUtils::format(Language::Lang("common_221").c_str(), Language::Lang("common_774").c_str());
        MessageScreens::call(screens.confirm, Language::Lang("common_994"), text, [] {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            // The gems are sold on the shop's first page: both buttons are pressed as by a tap.
            const int shop = static_cast<int>(E_MENU::SHOP);
            if (ZubNode::ZubButtonItem* button = hud->getBottomMenuButton(shop)) hud->onClick_BottomMenu(button);
            if (MenuLayer* layer = hud->getMenuLayer(shop)) layer->pressTab(0);
            if (DiePopup* popup = hud->getDiePopup()) popup->hidePopup();
            // Remembers that the shop was opened from a defeat, as the popup has just been hidden
            // and must come back afterwards.
            hud->setIsChargingRubyWhenDie(true);
        });
        return;
    }
    MessageScreens::call(screens.confirm, Language::Lang("common_1624"), Language::Lang("common_758"), [] {
        if (Battle* battle = Battle::getInstance()) battle->ReviveHero(false);
    });
}

// Nothing wakes until the server agrees. On a refusal only the loading screen goes, so the battle
// stays ended and the popup stays open.
void Battle::ReviveHero(bool byAdvertisement) {
    MessageScreens::call(PacketManager::screens().showLoading);
    PacketManager::Revive::reviveHeroInBattle(byAdvertisement, [](bool revived) {
        MessageScreens& screens = PacketManager::screens();
        MessageScreens::call(screens.hideLoading);
        Battle* battle = Battle::getInstance();
        if (!revived || battle == nullptr) return;
        MessageScreens::call(screens.hideAlert);
        GameSceneUI* hud = GameSceneUI::getInstance();
        // Shows the gem total as it stands after the revive; no gems are taken in this method.
        if (hud != nullptr) hud->drawTopInfo();
        // Undoes showAllDieAlertPopup: the state and speed come first, then each actor is resumed,
        // reset, made ready and started, in that order.
        battle->setBattleState(kStateRunning);
        battle->setBattleSpeed();
        for (auto* list : {&battle->myTeam, &battle->myPets, &battle->myZuvuvors}) {
            for (Character* actor : *list) {
                actor->resumeCharacter();
                actor->resetCharacter();
                actor->readyCharacter();
                actor->startCharacter();
            }
        }
        // Supporters are resumed and reset but stay hidden, and they are not started here like the
        // team.
        if (battle->isSupportingAvailable()) {
            for (Character* supporter : battle->mySupporters) {
                supporter->resumeCharacter();
                supporter->resetCharacter();
                supporter->setCompulsionVisible(false);
            }
        }
        if (hud != nullptr) {
            if (DiePopup* popup = hud->getDiePopup()) popup->hidePopup();
        }
    });
}

// Gives up the fight. The silent flag only leaves out the closing message; the popup is hidden and
// the place is left either way.
void Battle::onDieAlertNo(bool silent) {
    MessageScreens& screens = PacketManager::screens();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) {
        if (DiePopup* popup = hud->getDiePopup()) popup->hidePopup();
    }
    MessageScreens::call(screens.hideAlert);
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    // The creature dungeon's minimap shows its points; the field's tiles come back.
    if (scene->isDungeonZuvuvor() && hud != nullptr) hud->changeMiniMapType(false);
    if (scene->isDungeon() || scene->isDungeonZuvuvor() || scene->isDungeonIndiana()) {
        // Each dungeon is left by its own exit.
        if (scene->isDungeon()) scene->dungeonOut();
        else if (scene->isDungeonZuvuvor()) scene->dungeonZuvuvorOut();
        else scene->dungeonIndianaTileOut();
        if (!silent) MessageScreens::call(screens.alert, Language::Lang("common_1017"), Language::Lang("common_658"));
        return;
    }
    // On the open field, giving up means going back to the town that the scene finds nearby.
    // Without one the player stays where they are.
    const InfoTown* town = scene->getFindNearTown();
    if (town == nullptr) {
        platform::Log::info("Giving up on the field: no town to return to");
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    // The old index is saved before it is cleared: 12 becomes the previous one and the current one
    // turns 0. Swapping these two lines would lose it.
    user.prevFieldDungeonIdx = user.fieldDungeonIdx;
    user.fieldDungeonIdx = 0;
    user.setPubDungeonFloorNum(0);
    // The move comes after the dungeon index and the pub floor are cleared, so the new field is
    // not entered with the old values.
    scene->fieldMove(town->getWorldX(), town->getWorldY(), kDieAlertTownDirection, {});
    if (!silent) MessageScreens::call(screens.alert, Language::Lang("common_1017"), Language::Lang("common_659"));
}
