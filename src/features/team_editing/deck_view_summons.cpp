/*
 * Runs a summon from the select panel through to its reveal. The tab picks the request, which is
 * sent with a reply callback and a failure callback; both end in the same handler, the failure one
 * with null. A handler lowers the loading cover, turns a refusal into a toast, or else closes the
 * panel, redraws the list and shows the summon effect. Pets are updated here from the reply, while
 * the creature and hero handlers read their records back from UserInfo.
 */
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "data/characters/e_character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/e_goods.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_evolution.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "hero_state_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace rules_ = deck_view_rules;

// The success codes differ between the messages, 127 for pets and creatures but 0 for heroes, so
// each handler has to compare with its own constant.
constexpr int kSummonedPet = 127;
constexpr int kSummonedZuvuvor = 127;
constexpr int kSummonedHero = 0;
constexpr int kSummonShort = 1;
constexpr int kSummonRefused = 5;
constexpr int kSummonAtTop = 20;
// The pet skill a summon opens at level 1.
constexpr int kSummonOpenedPetSkill = 2;
constexpr int kZuvuvorSummonPortrait = 1045;
constexpr const char* kSummonSound = "sound/ui/ui_levelup2.mp3";

// The toast of a refused summon; `atTop` tells whether code 20 has its own text.
std::string summonRefusal(int code, bool atTop) {
    // The order goes from known reasons to a general text with the code in it. Code 20 gets its
    // own text for creatures and heroes, but for pets, which pass atTop as false, it falls through
    // to the general one.
    if (code == kSummonShort) return Language::Lang("common_1931");
    if (code == kSummonRefused) return Language::Lang("common_1378");
    if (atTop && code == kSummonAtTop) return Language::Lang("common_1956");
    return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
}

void hideLoading() { PopupManager::getInstance()->hideLoadingPopup(false); }

// A null record is allowed and shows nothing. onPetSummoned relies on this when the reply names a
// pet the player doesn't have.
void reveal(InfoCharacter* record, E_CHARACTER_TYPE type) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && hud->getSummonUnitEffect() != nullptr && record != nullptr)
        hud->getSummonUnitEffect()->showPopup(record, type);
}

}  // namespace

// The last branch serves the unit and the supporter tab alike; they part again in onHeroSummoned,
// where each has its own redraw.
void DeckView::onClick_Summon(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    if (currentTab == TAB_ZUVUVOR) {
        summonZuvuvor();
    } else if (currentTab == TAB_PET) {
        summonPet();
    } else {
        summonUnit();
    }
}

void DeckView::summonPet() {
    const InfoPet* pet = parts.selectedCellPreview->getInfoPet();
    // This return comes before the loading popup is raised, as no callback would follow to lower
    // it.
    if (pet == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // A refused or lost reply reads as none: the cover comes down either way.
    PacketManager::Pet::updatePetGrade(
        pet->getIdx(), [this, keep = holdSelf()](const char* reply) { onPetSummoned(reply); },
        [this, keep = holdSelf()] { onPetSummoned(nullptr); });
}

void DeckView::onPetSummoned(const char* reply) {
    // The cover is lowered before any return, so lost, refused and accepted replies all free the
    // screen.
    hideLoading();
    // No reply at all: the transport has already said why.
    if (reply == nullptr) return;
    const auto* result = flatbuffers::GetRoot<proto::proto_updateUserPetGradeResult>(reply);
    if (result->result() != kSummonedPet) return rules_::toast(summonRefusal(result->result(), false));
    SoundManager::SoundEffectStart(kSummonSound);
    UserInfo& user = UserInfo::getInstance();
    // An index that can't be held exactly as an int leaves petId empty. The pet is then null and
    // takes the same warning path as an unknown id.
    const std::optional<int> petId = exactNumber<int>(result->pet_index(), {"updatePetGrade", "pet_index"});
    InfoPet* pet = petId.has_value() ? user.getPet(*petId) : nullptr;
    if (pet != nullptr) {
        // The record must be changed before drawPets() and reveal() below, which would otherwise
        // show the state before the summon.
        pet->setEvolution(result->evolution());
        pet->setPiece(clampedNumber<int>(result->pieces(), {"updatePetGrade", "pieces"}), false);
        pet->setPetSkillLevel(kSummonOpenedPetSkill, 1);
    } else {
        platform::Log::warning(ZubUtils::format("summonPet: the reply names pet %u, not one of the player's",
                                                result->pet_index()));
    }
    // A negative amount is raised to 0 before the cast, since -5 would turn into 4294967291 as an
    // unsigned number. Gold is stored even if the pet wasn't found.
    user.setGoods(static_cast<int>(E_GOODS::GOLD), static_cast<std::uint32_t>(std::max(result->gold(), 0)));
    parts.selectPanel->setVisible(false);
    drawPets();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    reveal(pet, E_CHARACTER_TYPE::PET);
}

void DeckView::summonZuvuvor() {
    InfoCharacter* zuvuvor = parts.selectedCellPreview->getInfo();
    if (zuvuvor == nullptr) return;
    // A summon spends what the first evolution step takes.
    const InfoDataUnitEvolution* first = GameManager::getInstance().growth().GetDataZuvuvorEvolution(0, true);
    if (first == nullptr) {
        platform::Log::warning("summonZuvuvor: no creature evolution rows; nothing sent");
        return;
    }
    // The message takes the cost as a map from creature id to pieces: creature 7 with a first step
    // of 30 pieces sends {7: 30}. The row is fetched before the popup goes up, so a missing one
    // returns without leaving the cover on.
    const std::map<int, int> pieces{{zuvuvor->getIdx(), first->getPiece()}};
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Pet::updateZuvuvorGrade(
        zuvuvor->getIdx(), pieces, [this, keep = holdSelf()](const char* reply) { onZuvuvorSummoned(reply); },
        [this, keep = holdSelf()] { onZuvuvorSummoned(nullptr); });
}

void DeckView::onZuvuvorSummoned(const char* reply) {
    hideLoading();
    if (reply == nullptr) return;
    const int code = flatbuffers::GetRoot<proto::proto_updateUserMonsterEvolutionLevelResult>(reply)->result();
    // The message applied the change on this code only.
    if (code != kSummonedZuvuvor) return rules_::toast(summonRefusal(code, true));
    parts.selectPanel->setVisible(false);
    // The summoned cell takes up its fresh record here, before the effect is shown and the
    // portrait condition is checked.
    redrawSummonedZuvuvor();
    reveal(parts.selectedCellPreview->getInfo(), E_CHARACTER_TYPE::MONSTER);
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kZuvuvorSummonPortrait, 0, 0);
}

void DeckView::summonUnit() {
    const InfoCharacter* hero = parts.selectedCellPreview->getInfo();
    if (hero == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::Hero::updateHeroEvolve(
        static_cast<unsigned>(hero->getIdx()), [this, keep = holdSelf()](const char* reply) { onHeroSummoned(reply); },
        [this, keep = holdSelf()] { onHeroSummoned(nullptr); });
}

void DeckView::onHeroSummoned(const char* reply) {
    hideLoading();
    if (reply == nullptr) return;
    const int code = flatbuffers::GetRoot<proto::proto_evolveHeroResult>(reply)->result();
    if (code != kSummonedHero) return rules_::toast(summonRefusal(code, true));
    parts.selectPanel->setVisible(false);
    // summonUnit() doesn't tell the handler which tab asked, so the current tab decides. Each
    // redraw fits the cells and guide text of its own list.
    if (currentTab == TAB_UNIT) {
        redrawSummonedUnit();
    } else {
        redrawSummonedSupporter();
    }
    reveal(parts.selectedCellPreview->getInfo(), E_CHARACTER_TYPE::HERO);
}

// Refreshes the cells in place instead of rebuilding the list, so their order stays as it was. The
// guide is counted anew on the way: 23 owned of 40 entries reads "23 / 40" with 23 highlighted.
void DeckView::redrawSummonedUnit() {
    const InfoCharacter* summoned = parts.selectedCellPreview->getInfo();
    const int summonedId = summoned != nullptr ? summoned->getIdx() : 0;
    const bool gradePoints = UserInfo::getGradePoint();
    int owned = 0;
    for (CellUnit* cell : listCells) {
        // Cells with records come first, so the first empty one ends the walk.
        if (cell->getInfo() == nullptr) break;
        if (cell->getInfo()->getIdx() == summonedId) cell->setInfo(UserInfo::getInstance().getCharacter(summonedId));
        // The record is read again because setInfo() may just have replaced it, possibly with null
        // if the lookup found nothing.
        const InfoCharacter* hero = cell->getInfo();
        if (hero == nullptr) break;
        // Level 1 is the threshold for owned; a record below it is listed but not counted.
        if (hero->getLevel() >= 1) ++owned;
        cell->redraw(isInUnitSlots(hero->getIdx()));
        cell->isSupporter(isEquip(TAB_SUPPORTER, hero->getIdx()));
        cell->setGradePointOnOff(gradePoints);
    }
    setTabGuideText(Language::Lang("common_2680"),
                    ZubUtils::format("%d / %d", owned, static_cast<int>(listEntries.size())),
                    ZubUtils::toString(owned));
}

void DeckView::redrawSummonedZuvuvor() {
    const InfoCharacter* summoned = parts.selectedCellPreview->getInfo();
    const int summonedId = summoned != nullptr ? summoned->getIdx() : 0;
    const int n = static_cast<int>(listEntries.size());
    int owned = 0;
    // Both limits are needed: there may be more cells than entries, and .at() must not run past
    // the cells.
    for (int i = 0; i < n && i < static_cast<int>(listCells.size()); ++i) {
        CellUnit* cell = listCells.at(static_cast<std::size_t>(i));
        if (cell->getInfo() == nullptr) break;
        if (cell->getInfo()->getIdx() == summonedId) cell->setInfo(UserInfo::getInstance().getZuvuvor(summonedId));
        const InfoCharacter* creature = cell->getInfo();
        if (creature == nullptr) break;
        if (creature->getLevel() >= 1) ++owned;
        // A deck holds one creature, so a single comparison sets the equipped mark; without a deck
        // no cell gets it.
        cell->redraw(getDeck() != nullptr && creature->getIdx() == getDeck()->getZuvuvor());
    }
    setTabGuideText(Language::Lang("common_2682"), ZubUtils::format("%d / %d", owned, n), ZubUtils::toString(owned));
}
