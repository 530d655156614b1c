/*
 * Answers taps on the buttons at the top of the hero window: the rating board, the detailed stats,
 * the illustration, the battle score explanation and the legend form switch. Each tap handler
 * gives up when no hero is shown. The legend switch is a round trip: onClick_Legend only asks the
 * server, and recvLegendState changes the hero once the reply confirms it. That change swaps the
 * table record inside the same hero object, so the team and the window have to be refreshed
 * afterwards.
 */
#include <flatbuffers/flatbuffers.h>

#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/event/legend_quest_popup.h"
#include "features/heroes/hero_popups.h"
#include "features/heroes/hero_window_parts.h"
#include "features/dev_tools/character_view_popup.h"
#include "features/heroes/unit_popup.h"
#include "hero_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "net/messages/packet_manager_hero.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kLegendDone = 127;
constexpr int kLegendLocked = 5;
constexpr int kLegendMissing = 50;
// Unlike the three reply codes above, this is the index of the content lock that onClick_Legend
// looks up in the guide tables.
constexpr int kLegendLock = 27;
// The season-pass missions that count the lineup's battle score after a form change.
constexpr int kLegendPassCount = 1027;

void showLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0); }

void hideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

void addShown(PopupBase* popup) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(popup, true);
}

}  // namespace

void UnitPopup::onClick_ScoreButton(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    showLoading();
    // Copied before the request, so that the reply opens the board for the hero that was tapped
    // without looking at currentHero again.
    const int heroId = currentHero->getIdx();
    PacketManager::Hero::readHeroStarAll([this, heroId](const char*) {
        hideLoading();
        UnitRatingPopup* board = UnitRatingPopup::create(heroId);
        if (board == nullptr) return;
        // The board reads the star grades again on its way out, which is why the grade is redrawn
        // when it hides.
        board->setHideCallback([this] { redrawGradePoint(); });
        addShown(board);
    }, [] { hideLoading(); });
}

void UnitPopup::onClick_UnitDetail(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    Character* actor = nullptr;
    Character* target = nullptr;
    // Opened from the character viewer: the numbers are those of its fight, the viewer's
    // character showing this hero acting against the other one.
    const CharacterViewPopup* viewer = testFieldTarget ? CharacterViewPopup::shared() : nullptr;
    // Both characters must exist; otherwise actor and target stay null and the popup gets the hero
    // alone.
    if (viewer != nullptr && viewer->getMyCharacter() != nullptr && viewer->getEnemyCharacter() != nullptr) {
        Character* first = viewer->getMyCharacter();
        Character* second = viewer->getEnemyCharacter();
        // Records are compared by pointer. When the first character does not show this hero, the
        // second is taken as the actor without a further check.
        const bool firstShown = first->getInfo() == currentHero;
        actor = firstShown ? first : second;
        target = firstShown ? second : first;
    }
    addShown(UnitDetailStatPopup::create(currentHero, actor, target));
}

void UnitPopup::onClick_Illust(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    if (currentHero->isIllust()) {
        openIllustration();
    } else {
        hero_window::toast(Language::Lang("common_1987"));
    }
}

void UnitPopup::onClick_BattleScore(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(currentHero->isZuvuvor() ? "common_2250" : "common_2251"),
                                                nullptr, nullptr);
}

void UnitPopup::onClick_Legend(ZubNode::ZubButtonItem*) {
    if (currentHero == nullptr) return;
    const int heroId = currentHero->getIdx();
    const auto reply = [this](const char* body) { recvLegendState(body); };
    // The second argument is the wanted form: false leaves the legend form, true enters it. A hero
    // that has the form or has unlocked it is switched here and never reaches the content lock or
    // the quest below.
    if (currentHero->getLegend()) {
        showLoading();
        PacketManager::EventDungeons::updateLegendHero(heroId, false, reply);
        return;
    }
    if (currentHero->getLegendUnlocked()) {
        showLoading();
        PacketManager::EventDungeons::updateLegendHero(heroId, true, reply);
        return;
    }
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(kLegendLock);
    if (!ContentLocks::CheckContentLock(lock)) {
        hero_window::toast(GameManager::GetContentLockMsg(lock));
        return;
    }
    // With either flag set the tap ends here, without sound or message; the quest popup opens only
    // from the full window.
    if (miniPopup || testFieldTarget) return;
    hero_window::playButtonSound();
    if (GameManager::getInstance().characters().GetLegendCharacterInfo(heroId) == nullptr) {
        hero_window::toast(Language::Lang("common_3155"));
        return;
    }
    addShown(LegendQuestPopup::create());
}

void UnitPopup::recvLegendState(const char* reply) {
    hideLoading();
    // The frame verified the reply against its table before handing it on; null stands for a
    // reply that was refused or never came, which reads as one without a result.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateLegendHeroResult>(reply)->result() : 0;
    if (result == kLegendLocked) {
        hero_window::toast(Language::Lang("common_3154"));
        return;
    }
    if (result == kLegendMissing) {
        hero_window::toast(Language::Lang("common_3155"));
        return;
    }
    // A null reply was read as 0, which matches none of the codes, so it ends here and the message
    // shows the number 0.
    if (result != kLegendDone) {
        hero_window::toast(ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    if (currentHero == nullptr) return;
    CharacterTables& tables = GameManager::getInstance().characters();
    const int heroId = currentHero->getIdx();
    // The hero still has its old form here, so a legend hero takes the ordinary record and another
    // hero the legend one. Without a record the hero stays unchanged.
    const InfoUnit* other = currentHero->getLegend() ? tables.GetCharacterInfo(heroId) : tables.GetLegendCharacterInfo(heroId);
    if (other == nullptr) {
        platform::Log::warning(ZubUtils::format("legend switch of hero %d: the tables lack its other form", heroId));
        return;
    }
    currentHero->setTableData(other->getTableData());
    currentHero->setStory(other->getStory());
    // The costume goes back to 0 together with the record, so no costume index chosen for the old
    // form is carried into the new one.
    currentHero->setCostumeIdx(0);
    if (GameScene* scene = GameScene::getInstance()) {
        scene->setMyTeam();
        const Battle* battle = Battle::getInstance();
        // A running battle decides which lineup's score is counted; without one it is the team
        // this window works on.
        const int slotType = battle != nullptr ? battle->getSlotType() : currentTeamType;
        scene->addUserPassQuestCount(kLegendPassCount,
                                     static_cast<int>(UserInfo::getInstance().getBattleScore(slotType)), {});
    }
    redrawTab();
    redrawTopInfo(true);
}
