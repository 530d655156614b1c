// The two skill-tab actions that reach the server: choosing a supporter's support skill and
// re-rolling a creature's passive.
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "net/messages/packet_manager_pet.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "team_list_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kSkillActionsChangeItem = 1004;

// The deck a content's team is saved under; -1 for a content without a team.
int skillActionsDeckOf(int slotType) {
    const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(slotType);
    return deck != nullptr ? deck->getDeckIdx() : -1;
}

// The battle's supporter of that hero and its HUD icon take the new support skill at once, when
// the saved team is the one fighting on the field.
void skillActionsApplyToBattle(int teamType, int heroIdx, int slot) {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    const int saved = skillActionsDeckOf(teamType);
    if (saved < 0 || saved != skillActionsDeckOf(battle->getSlotType())) return;
    for (Character* supporter : battle->mySupportTeamList()) {
        const InfoCharacter* record = supporter != nullptr ? supporter->getInfo() : nullptr;
        if (record == nullptr || record->getIdx() != heroIdx) continue;
        supporter->supporterSkillSlot = slot;
        supporter->pauseCharacter();
        supporter->resetCharacter();
        supporter->resumeCharacter();
        supporter->setCompulsionVisible(false);
        supporter->removeAllSummons();
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    const platform::RefVector<SupporterCoolTimeIcon> icons = hud->supportIcons();
    for (SupporterCoolTimeIcon* icon : icons) {
        const Character* supporter = icon->getCharacter();
        if (supporter != nullptr && supporter->getInfo() != nullptr && supporter->getInfo()->getIdx() == heroIdx)
            icon->changeSkill(slot);
    }
}

}  // namespace

void UnitPopup::saveSupportSkill(int slot) {
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    InfoUnit* hero = currentHero;
    // Held until the reply: the window may have moved to another hero by then.
    platform::RefPtr<platform::Ref> hold(hero);
    const int heroIdx = hero->getIdx();
    const int teamType = currentTeamType;
    // Whatever the server answers, or when no answer comes, the choice stays and the battle takes
    // it: a refusal is the message's own toast.
    const auto saved = [this, hero, hold, heroIdx, teamType, slot](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        skillActionsApplyToBattle(teamType, heroIdx, slot);
        if (currentHero == hero) redrawSkillTab();
    };
    PacketManager::TeamEquipment::saveSupporterSkillSlot(static_cast<PacketManager::SlotType>(teamType), saved,
                                                         [saved] { saved(nullptr); });
}

void UnitPopup::onClick_PassiveChange(ZubNode::ZubButtonItem*) {
    auto* creature = dynamic_cast<InfoMonster*>(currentHero);
    const int picked = getSelectSkill();
    // Only a creature's passive slot can be re-rolled.
    if (creature == nullptr || !creature->isZuvuvor() || (picked != 4 && picked != 5)) return;
    hero_window::playButtonSound();
    const auto price = static_cast<long long>(GameManager::GetSettingInt(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE));
    if (static_cast<long long>(UserInfo::getInstance().getItemCount(kSkillActionsChangeItem)) < price) {
        hero_window::toast(
            ZubUtils::format(Language::Lang("common_2253").c_str(), hero_window::itemName(kSkillActionsChangeItem)));
        return;
    }
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_2254"), [this] { sendPassiveChange(); }, nullptr);
}

void UnitPopup::sendPassiveChange() {
    auto* creature = dynamic_cast<InfoMonster*>(currentHero);
    const int picked = getSelectSkill();
    if (creature == nullptr || (picked != 4 && picked != 5)) return;
    const int passive = picked == 4 ? 0 : 1;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // A refusal, or a reply that never comes, changes nothing and says nothing.
    const auto rolled = [this](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        redrawSkillTab();
    };
    PacketManager::Pet::updateZuvuvorPassiveSkill(creature->getIdx(), passive, creature->getPassiveType(passive), rolled,
                                                  [rolled] { rolled(nullptr); });
}
