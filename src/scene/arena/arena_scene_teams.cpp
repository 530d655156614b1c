// The arena scene's arenas of one team a side: the player's team of the chosen arena kind, the
// opponent's team handed over by the matching, the opponent's grade and the supporter bar.
#include <string>
#include <utility>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"
#include "data/records/info_equip.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/arena/arena_scene.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kTeamsFiveSlots = 5;
constexpr int kTeamsTenSlots = 10;
constexpr int kTeamsTenSlotType = 9;
constexpr int kTeamsFallbackGradeIcon = 1;
constexpr float kTeamsSupportIconStep = 90.0f;
const platform::Vec2 kTeamsSupportBarPosition(40.0f, 120.0f);
const platform::Vec2 kTeamsGradeIconPosition(620.0f, 1200.0f);
const platform::Vec2 kTeamsValueLabelPosition(620.0f, 1140.0f);

template <class T>
platform::RefVector<T> teamsCopy(const platform::RefVector<T>& source) {
    platform::RefVector<T> copy;
    for (T* record : source) copy.pushBack(record);
    return copy;
}

template <class T>
void teamsAddHeld(platform::RefVector<T>& list, T* record) {
    if (record != nullptr) list.pushBack(record);
}

// A child of the layer under that name, made anew each time.
template <class NodeType>
NodeType* teamsReplaceChild(platform::Node& parent, NodeType* node, const std::string& name) {
    if (platform::Node* old = parent.getChildByName(name)) old->removeFromParent();
    if (node == nullptr) return nullptr;
    node->setName(name);
    parent.addChild(node);
    return node;
}

}  // namespace

void ArenaScene::setMyData() {
    UserInfo& user = UserInfo::getInstance();
    const int arenaType = user.getArenaSelectType();
    const int slotType = UserInfo::arenaDeckSlotType(arenaType);
    const int slots = slotType == kTeamsTenSlotType ? kTeamsTenSlots : kTeamsFiveSlots;
    mySide = Side{};
    for (int slot = 0; slot < slots; ++slot) {
        InfoUnit* hero = user.getEquipUnit(slotType, slot);
        if (hero == nullptr) continue;
        mySide.team.pushBack(hero);
        StructArenaLocation cell = user.getArenaLocationInSlot(arenaType, slot + 1);
        // A hero never placed on the board stands on the first empty cell, as the board shows it.
        if (cell.location == -1) cell = user.getArenaEmptyLocationInSlot(arenaType, slot + 1);
        mySide.cells.emplace_back(hero, cell.location);
    }
    for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot)
        teamsAddHeld(mySide.supporters, user.getEquipSupportUnit(slotType, slot));
    teamsAddHeld(mySide.pets, user.getEquipPet(slotType));
    teamsAddHeld(mySide.zuvuvors, user.getEquipZuvuvor(slotType));
}

void ArenaScene::setEnemyData(int opponentIdx, const std::string& nickname, int a1, int a2, int a3, int a4, int a5,
                              int a6, const platform::RefVector<InfoUnit>& team,
                              const platform::RefVector<InfoEquip>& equipment,
                              const platform::RefVector<InfoPet>& pets,
                              const platform::RefVector<InfoMonster>& zuvuvors,
                              const platform::RefVector<InfoUnit>& supporters) {
    opponent.idx = opponentIdx;
    opponent.nickname = nickname;
    opponent.values = {a1, a2, a3, a4, a5, a6};
    enemySide = Side{};
    enemySide.team = teamsCopy(team);
    enemySide.equipment = teamsCopy(equipment);
    enemySide.pets = teamsCopy(pets);
    enemySide.zuvuvors = teamsCopy(zuvuvors);
    enemySide.supporters = teamsCopy(supporters);
    // The matching gave each hero the cell of the opponent's stored formation.
    for (InfoUnit* hero : enemySide.team) enemySide.cells.emplace_back(hero, hero->getSlot());

    const int arenaType = UserInfo::getInstance().getArenaSelectType();
    const InfoArena* grade = GameManager::getInstance().rankings().GetArenaInfo(arenaType, a1 - 1);
    const int icon = grade != nullptr ? grade->getIcon() : kTeamsFallbackGradeIcon;
    if (grade == nullptr)
        platform::Log::info(ZubUtils::format("arena scene: no grade %d of arena %d, the first icon shown", a1, arenaType));
    const std::string path = GameManager::GetArenaGradeIconPath(icon, false, false);
    platform::Sprite* gradeIcon = teamsReplaceChild(*this, platform::Sprite::create(path), "enemyGradeIcon");
    if (gradeIcon != nullptr) gradeIcon->setPosition(kTeamsGradeIconPosition);
    platform::Label* value = teamsReplaceChild(*this, platform::Label::create(), "enemyValueLabel");
    if (value != nullptr) {
        value->setString(std::to_string(a3));
        value->setPosition(kTeamsValueLabelPosition);
    }
}

void ArenaScene::initSupportUI() {
    platform::Node* bar = teamsReplaceChild(*this, platform::Node::create(), "supportBar");
    if (bar == nullptr) return;
    bar->setPosition(kTeamsSupportBarPosition);
    float x = 0.0f;
    for (InfoUnit* supporter : mySide.supporters) {
        platform::Sprite* icon = platform::Sprite::create(GameManager::GetCharacterIconPath(supporter));
        if (icon == nullptr) icon = platform::Sprite::create();
        if (icon == nullptr) continue;
        icon->setName(ZubUtils::format("supporter_%d", supporter->getIdx()));
        icon->setPosition(x, 0.0f);
        bar->addChild(icon);
        x += kTeamsSupportIconStep;
    }
}
