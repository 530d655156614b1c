#include <map>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/shop/info_ruby_pay_back.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "hero_state_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_offer.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Hero replies succeed with 0, creature replies with 127; anything else is a refusal.
constexpr int kEvolveHeroDone = 0;
constexpr int kEvolveCreatureDone = 127;
// The season-pass missions a creature's evolution advances, and its portrait triggers.
constexpr int kCreatureEvolvePass = 1008;
constexpr int kCreatureEvolvePortraitA = 1043;
constexpr int kCreatureEvolvePortraitB = 1044;
// The limited offers a hero's evolution reports, one after the other.
constexpr auto kEvolutionOffer = static_cast<E_Timing_Package>(12);
constexpr auto kEvolutionOfferAfter = static_cast<E_Timing_Package>(13);

// The toast of a refused evolution: the known codes have their own, any other shows the code.
std::string evolutionRefusal(int code) {
    switch (code) {
    case 1:
        return Language::Lang("common_1931");
    case 5:
        return Language::Lang("common_1378");
    case 20:
        return Language::Lang("common_637");
    default:
        return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
    }
}

UpgradeEffect* evolutionOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? hud->getUpgradeEffect() : nullptr;
}

}  // namespace

void UnitPopup::onClick_Evolution(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    if (currentHero->isZuvuvor()) {
        if (zuvuvorMaterialCells.empty()) return hero_window::toast(Language::Lang("common_1821"));
        std::map<int, int> pieces;
        for (const CellUnit* cell : zuvuvorMaterialCells) {
            if (cell->getInfo() == nullptr) continue;
            // A second cell of the same creature is not counted again.
            pieces.emplace(cell->getInfo()->getIdx(), cell->getTag());
        }
        PopupManager::getInstance()->showLoadingPopup(false, 0);
        // A refused or lost reply reads as one without a result: the cover comes down either way.
        PacketManager::Pet::updateZuvuvorGrade(
            currentHero->getIdx(), pieces, [this](const char* reply) { recvZuvuvorGrade(reply); },
            [this] { recvZuvuvorGrade(nullptr); });
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    PacketManager::Hero::updateHeroEvolve(
        static_cast<unsigned>(currentHero->getIdx()), [this](const char* reply) { recvEvolveHero(reply); },
        [this] { recvEvolveHero(nullptr); });
}

void UnitPopup::recvZuvuvorGrade(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    zuvuvorMaterialCells.clear();
    // The message frame verified the reply against its table; null means none came.
    const auto* result =
        reply ? flatbuffers::GetRoot<proto::proto_updateUserMonsterEvolutionLevelResult>(reply) : nullptr;
    const int code = result ? result->result() : 0;
    if (result == nullptr || code != kEvolveCreatureDone) return hero_window::toast(evolutionRefusal(code));
    if (currentHero == nullptr) return;
    evolvedZuvuvor(result->evolution());
}

void UnitPopup::evolvedZuvuvor(int evolution) {
    if (UpgradeEffect* overlay = evolutionOverlay()) overlay->showUnitEvolution(currentHero, nullptr);
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return;
    scene->addUserPassQuestCount(kCreatureEvolvePass, evolution, nullptr);
    scene->checkPortraitCondition(kCreatureEvolvePortraitA, 0, 0);
    scene->checkPortraitCondition(kCreatureEvolvePortraitB, 0, 0);
    scene->checkPortraitConditionAll();
}

void UnitPopup::recvEvolveHero(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const auto* result = reply ? flatbuffers::GetRoot<proto::proto_evolveHeroResult>(reply) : nullptr;
    const int code = result ? result->result() : 0;
    if (result == nullptr || code != kEvolveHeroDone) return hero_window::toast(evolutionRefusal(code));
    if (currentHero == nullptr) return;
    evolvedHero(currentHero->getIdx());
}

void UnitPopup::evolvedHero(int heroIdx) {
    if (UpgradeEffect* overlay = evolutionOverlay()) {
        overlay->showUnitEvolution(currentHero, [this, heroIdx] {
            if (evolutionCallback) evolutionCallback(heroIdx);
            // The second offer trigger is reported once the first one's reply came.
            PacketManager::Offer::updateTimingData(kEvolutionOffer, [](const char*) {
                PacketManager::Offer::updateTimingData(kEvolutionOfferAfter, nullptr);
            });
        });
    }
    UserInfo& user = UserInfo::getInstance();
    if (Battle* battle = Battle::getInstance()) {
        const int slotType = battle->getSlotType();
        // The fighters and supporters of the running content read the evolved hero again.
        if (user.findUnitSlot(slotType, heroIdx) != -1) {
            for (Character* fighter : battle->getMyTeam()) {
                if (fighter) fighter->setSaveData();
            }
        }
        if (user.findSupportUnitSlot(slotType, heroIdx) >= 0) {
            for (Character* supporter : battle->mySupportTeamList()) {
                if (supporter) supporter->setSaveData();
            }
        }
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitConditionAll();
}
