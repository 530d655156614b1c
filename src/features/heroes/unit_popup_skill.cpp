/*
 * Builds the skill tab of the unit popup and redraws it for the current hero. initSkillTab creates
 * the nodes once; a press on an icon goes through onClick_Skill to redrawSkillTab, which draws
 * either the ordinary page or the supporter page and then spaces out the value rows. On the
 * ordinary page the disabled icon button marks the selected slot, and getSelectSkill finds it by
 * scanning. The supporter page takes its slot from the hero instead, and a new choice there is
 * saved first and drawn later. Slots count from 1, and a creature's slots 4 and 5 are its
 * passives.
 */
#include <string>

#include "data/characters/e_character.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/skill_desc.h"
#include "features/heroes/skill_tab_colors.h"
#include "features/heroes/unit_popup.h"
#include "features/tutorial/guide_popup.h"
#include "net/skeleton_sound_events.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"
#include "ui/game_button.h"

using platform::Vec2;

namespace {

using skill_tab::kLabelColor;
using skill_tab::kTextColor;
using skill_tab::kWarningColor;
const platform::Color3B kSeparatorColor(218, 207, 185);
const platform::Color3B kUnlearnedTint(72, 72, 72);
constexpr int kSkillGuide = 6;
constexpr int kPassiveChangeItem = 1004;
constexpr float kIconScale = 1.8f;
// Slots 1 to 3 of a creature use m1011, m1021 and m1031 by the formula in drawSkillTab, so this
// picture is not one of them.
constexpr const char* kLockedIcon = "res/icon/skill_active/m1041.png";
constexpr const char* kEmptyPassiveIcon = "res/icon/skill_passive/m_skill_passive_empty.png";

bool isPassiveSlot(int slot) { return slot == 4 || slot == 5; }
// A creature's passive slot opens at this rarity.
int rarityGate(int slot) { return slot == 4 ? 4 : 5; }

// Gives null for a null hero, for another InfoUnit type and for an InfoMonster whose isZuvuvor is
// false, so callers test one pointer for all three. The result is the same object as hero, not a
// copy.
InfoMonster* creatureOf(InfoUnit* hero) {
    auto* creature = dynamic_cast<InfoMonster*>(hero);
    return creature != nullptr && creature->isZuvuvor() ? creature : nullptr;
}

ZubNode::ZubLabel* panelLabel(platform::Node* parent, float size, const platform::Color3B& color,
                              const Vec2& at, const Vec2& anchor) {
    ZubNode::ZubLabel* label = hero_window::label("", size, color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

platform::LayerColor* separator(float width, float height) {
    return platform::LayerColor::create(platform::Color4B(kSeparatorColor.r, kSeparatorColor.g, kSeparatorColor.b, 255),
                                        width, height);
}

}  // namespace

// Must run before any drawing. Without a page nothing is built, which is why redrawSkillTab and
// onClick_Skill test skillButtons[0] before they touch the other nodes.
void UnitPopup::initSkillTab() {
    platform::Node* page = tabPages[TAB_SKILL];
    if (page == nullptr) return;
    const platform::Size size = page->getContentSize();
    const float centre = size.width / 2;

    platform::Scale9Sprite* paper = hero_window::scale9("res/ui/unit/unit_popup_paper_0.png");
    paper->setContentSize(platform::Size(680, 634));
    paper->setPosition(centre, size.height / 2 - 7.5f);
    page->addChild(paper);
    platform::Scale9Sprite* inner = hero_window::scale9("res/ui/unit/unit_popup_paper_2.png");
    inner->setContentSize(platform::Size(620, 426));
    inner->setAnchorPoint(Vec2(0.5f, 0.0f));
    inner->setPosition(centre, 35);
    page->addChild(inner);

    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0.0f, 0.0f);
    page->addChild(menu, 1);
    const std::string defaultIcon = GameManager::GetCharacterSkillIconPath(nullptr, E_CHARACTER_SKILL::SKILL1, false);
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        ZubNode::ZubButtonItem* button =
            ZubNode::ZubButtonItem::createSprite(defaultIcon, [this](ZubNode::ZubButtonItem* sender) { onClick_Skill(sender); });
        // onClick_Skill reads the slot back from this tag and ignores a sender whose name is not
        // ICON, so both must be set here.
        button->setTag(slot);
        button->setName("ICON");
        // Slot 3 sits at the centre and the others 122 apart: slot 1 at -244, slot 5 at +244.
        button->setPosition(centre + 122.0f * static_cast<float>(slot - 3), 541);
        // Only the picture grows: the selection mark keeps its own size, and the button takes
        // touches over the grown picture.
        if (button->sprite != nullptr) {
            button->sprite->setScale(kIconScale);
            button->setContentSize(button->sprite->getBoundingBox().size);
        }
        button->createIcon("res/ui/common/common_icon_skill_select.png");
        if (button->icon != nullptr) {
            const platform::Size area = button->getContentSize();
            button->icon->setPosition(area.width / 2, area.height / 2);
            button->icon->setVisible(false);
            button->icon->runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::ScaleTo::create(0.75f, 0.95f), platform::ScaleTo::create(0.5f, 1.0f))));
        }
        menu->addChild(button);
        skillButtons[slot - 1] = button;
    }

    // The supporter page's decorations, midway between icons 4 and 5.
    supporterMark = hero_window::sprite("res/ui/supporting/supporting_text_01.png");
    supporterMark->setScale(1.9f);
    // Icons 4 and 5 are at +122 and +244, so the midpoint is +183. drawSupporterSkillTab hides
    // those two icons, which frees the space.
    supporterMark->setPosition(centre + 183, 541);
    supporterMark->setVisible(false);
    page->addChild(supporterMark, 2);
    supporterEMark = hero_window::sprite("res/ui/equip/equip_icon_e.png");
    supporterEMark->setScale(0.5f);
    supporterEMark->setPosition(supporterMark->getContentSize().width, supporterMark->getContentSize().height);
    // As a child, this mark is hidden along with supporterMark, and its drawn scale is 1.9 * 0.5 =
    // 0.95.
    supporterMark->addChild(supporterEMark);
    supporterSkillIcon = hero_window::sprite(defaultIcon);
    supporterSkillIcon->setScale(kIconScale);
    supporterSkillIcon->setPosition(supporterMark->getPosition());
    supporterSkillIcon->setVisible(false);
    page->addChild(supporterSkillIcon, 2);
    supporterEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/ui_effect.json",
                                                                      "res/ui/effect/ui_effect.atlas");
    // The animation is optional: if it could not be created the tab works without it, and each
    // later use tests the pointer.
    if (supporterEffect != nullptr) {
        skeleton_sounds::listen(supporterEffect);
        supporterEffect->setScale(1.6f);
        supporterEffect->setPosition(supporterSkillIcon->getPosition());
        supporterEffect->setVisible(false);
        page->addChild(supporterEffect, 3);
    }

    platform::Sprite* line = hero_window::sprite("res/ui/arena/arena_paper_line_2.png");
    line->setAnchorPoint(Vec2(0.5f, 1.0f));
    line->setPosition(centre, 140);
    page->addChild(line);

    skillLevelLabel = panelLabel(page, 28, platform::Color3B::WHITE, Vec2(75, 424), Vec2(0.0f, 0.5f));
    skillLevelLabel->enableOutline(platform::Color4B::BLACK, 1);
    skillLevelLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    // The artifact's share of the level is drawn in green markup.
    skillLevelLabel->setBBCode(true);
    skillNameLabel = panelLabel(page, 28, kTextColor, Vec2(75, 424), Vec2(0.0f, 0.5f));
    skillNameLabel->setMaxScaleWidth(390);
    skillTypeIcon = hero_window::sprite(GameManager::GetCharacterSkillTypePath(E_CHARACTER_SKILL::SKILL1));
    skillTypeIcon->setAnchorPoint(Vec2(1.0f, 0.5f));
    skillTypeIcon->setPosition(centre + 290, 424);
    page->addChild(skillTypeIcon);
    skillCoolLabel = panelLabel(page, 20, kLabelColor, Vec2(75, 364), Vec2(0.0f, 0.5f));
    platform::LayerColor* across = separator(610, 1.25f);
    // A layer is placed by its lower left corner, so half the length is subtracted: 305 of 610
    // here, and 17.5 of 35 for the upright line, which centres on the row at 364.
    across->setPosition(centre - 305, 344);
    page->addChild(across);
    const float divider = size.width * 0.43f;
    platform::LayerColor* upright = separator(1.25f, 35);
    upright->setPosition(divider, 364 - 17.5f);
    page->addChild(upright);

    // The description is sized on the paper, not on the wider page.
    const platform::Size sheet = paper->getContentSize();
    // The paper is 680 by 634, giving a view of 544 by about 171. The label below wraps at the
    // same 544, so long text grows only downward and vertical scrolling is enough.
    const platform::Size view(sheet.width * 0.8f, sheet.height * 0.27f);
    skillDescView = platform::ScrollView::create(view);
    skillDescView->setDirection(platform::ScrollView::Direction::VERTICAL);
    skillDescView->setDelegate(this);
    skillDescView->setPosition(centre - view.width / 2, 150);
    page->addChild(skillDescView);
    skillDescLabel = hero_window::label("", 22, kTextColor);
    skillDescLabel->setBBCode(true);
    skillDescLabel->setAnchorPoint(Vec2(0.0f, 1.0f));
    skillDescLabel->setMaxLineWidth(sheet.width * 0.8f);
    skillDescView->getContainer()->addChild(skillDescLabel);

    skillStateLabel = panelLabel(page, 16, kLabelColor, Vec2(divider + 20, 364), Vec2(0.0f, 0.5f));
    const float rowY[kSkillRows] = {122, 90, 58};
    for (int r = 0; r < kSkillRows; ++r) {
        SkillRowNodes& row = skillRows[r];
        row.row = platform::Node::create();
        row.row->setPosition(75, rowY[r]);
        page->addChild(row.row);
        // The parts of a row all start at 0 because their places depend on text widths;
        // redrawSkillTab spreads them out once the texts are set.
        row.name = panelLabel(row.row, 20, kLabelColor, Vec2(0, 0), Vec2(0.0f, 0.5f));
        row.value = panelLabel(row.row, 20, kTextColor, Vec2(0, 0), Vec2(0.0f, 0.5f));
        row.arrow = hero_window::sprite("res/ui/common/common_arrow_4.png");
        row.arrow->setAnchorPoint(Vec2(0.0f, 0.5f));
        row.row->addChild(row.arrow);
        row.next = panelLabel(row.row, 20, kTextColor, Vec2(0, 0), Vec2(0.0f, 0.5f));
        row.row->setVisible(false);
    }
    skillConditionStar = GradeStar::create();
    if (skillConditionStar != nullptr) {
        skillConditionStar->setStarType(GradeStar::GRADESTAR_HERO);
        skillConditionStar->setScale(0.9f);
        skillConditionStar->setPosition(skillStateLabel->getPosition());
        page->addChild(skillConditionStar);
    }
    // Looks up the HUD at the time of the press and opens the guide only if both exist; the lambda
    // holds no pointer to this popup.
    skillInfoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", [](ZubNode::ZubButtonItem*) {
        hero_window::playButtonSound();
        GameSceneUI* hud = GameSceneUI::getInstance();
        GuidePopup* guide = GuidePopup::create(kSkillGuide);
        if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
    });
    skillInfoButton->setContentSize(platform::Size(80, 80));
    skillInfoButton->actionScale(0.05f, 0.9f, 0.8f, 0.9f);
    skillInfoButton->setPosition(size.width - 90, rowY[0] - 13);
    page->addChild(skillInfoButton);

    passiveChangeButton = GameButton::create(GameButton::TYPE_PRICE, GameButton::COLOR_GREEN, platform::Size(205, 90),
                                             [this](ZubNode::ZubButtonItem* sender) { onClick_PassiveChange(sender); });
    if (passiveChangeButton != nullptr) {
        passiveChangeButton->setText(Language::Lang("common_2255"), 20);
        passiveChangeButton->setPriceText(
            ZubUtils::toString(GameManager::GetSettingValue(E_SETTING::ZUVUVOR_PASSIVE_CHANGE_PRICE)), 20);
        passiveChangeButton->setIcon(GameManager::GetItemIconPath(kPassiveChangeItem, false), 0.7f);
        // Keeps the button's right edge 67.5 from the page's edge whatever width it ends up with:
        // at 205 wide, 102.5 + 67.5 puts the centre 170 from that edge.
        passiveChangeButton->setPosition(size.width - passiveChangeButton->getContentSize().width / 2 - 67.5f, 90);
        passiveChangeButton->setVisible(false);
        page->addChild(passiveChangeButton, 1);
    }
}

// A selected button is disabled, so the first disabled one is the answer. With none disabled, as
// right after initSkillTab, slot 1 counts as selected.
int UnitPopup::getSelectSkill() const {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const ZubNode::ZubButtonItem* button = skillButtons[slot - 1];
        if (button != nullptr && !button->isEnabled()) return slot;
    }
    return 1;
}

void UnitPopup::onClick_Skill(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr || currentHero == nullptr || skillButtons[0] == nullptr) return;
    const int slot = sender->getTag();
    // A slot without a skill normally ignores the press. A creature's passive slot past its rarity
    // gate is let through so its empty panel can be shown: rarity 4 opens slot 4 but not slot 5.
    if (currentHero->getInfoSkill(slot) == nullptr) {
        const InfoMonster* creature = creatureOf(currentHero);
        if (creature == nullptr || !isPassiveSlot(slot) || creature->getRarity() < rarityGate(slot)) return;
    }
    if (sender->getName() != "ICON") return;
    hero_window::playButtonSound();
    // Every button is enabled before the pressed one is disabled, so the old selection is gone
    // when getSelectSkill scans for the new one.
    for (ZubNode::ZubButtonItem* button : skillButtons) {
        button->setEnabled(true);
        if (button->icon != nullptr) button->icon->setVisible(false);
    }
    sender->setEnabled(false);
    if (sender->icon != nullptr) sender->icon->setVisible(true);
    // Pressing the slot already chosen saves nothing and falls through to a plain redraw.
    if (isSupporterView && slot != currentHero->getSupportSkill()) {
        // The choice is made on the player's own record; the reply redraws the tab.
        InfoUnit* own = UserInfo::getInstance().getCharacter(currentHero->getIdx());
        if (own == nullptr) own = currentHero;
        own->setSupportSkill(slot);
        // When the popup shows a separate object, it gets the choice too, because the test above
        // and drawSupporterSkillTab read currentHero.
        if (own != currentHero) currentHero->setSupportSkill(slot);
        saveSupportSkill(slot);
        return;
    }
    redrawSkillTab();
}

void UnitPopup::redrawSkillTab() {
    if (currentHero == nullptr || skillButtons[0] == nullptr) return;
    if (isSupporterView) {
        drawSupporterSkillTab();
    } else {
        drawSkillTab();
    }
    // Must follow the drawing, since each position depends on the width of the text before it. A
    // name at 0 and 80 wide puts the value at 100; a value 40 wide puts the arrow at 150, and an
    // arrow 20 wide puts the next value at 180.
    for (SkillRowNodes& row : skillRows) {
        const float valueX = row.name->getPositionX() + row.name->getContentSize().width + 20;
        row.value->setPositionX(valueX);
        row.arrow->setPositionX(valueX + row.value->getContentSize().width + 10);
        row.next->setPositionX(row.arrow->getPositionX() + row.arrow->getContentSize().width + 10);
    }
}

void UnitPopup::drawSkillTab() {
    InfoMonster* creature = creatureOf(currentHero);
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        ZubNode::ZubButtonItem* button = skillButtons[slot - 1];
        button->setVisible(true);
        if (button->icon != nullptr) button->icon->setVisible(false);
        std::string picture;
        if (creature != nullptr) {
            // A creature's slots 1 to 3 get a numbered picture, slot 2 giving 1001 + 20 = m1021,
            // or the locked one when there is no skill. A passive slot shows its kind's picture;
            // with kind 0 the rarity decides between empty and locked. Other heroes take their
            // picture from GameManager.
            if (!isPassiveSlot(slot)) {
                picture = creature->getInfoSkill(slot) != nullptr
                              ? ZubUtils::format("res/icon/skill_active/m%d.png", 1001 + 10 * slot)
                              : kLockedIcon;
            } else if (const int kind = creature->getPassiveType(slot - 4); kind != 0) {
                picture = GameManager::GetCharacterPassiveIconPath(kind);
            } else {
                picture = creature->getRarity() >= rarityGate(slot) ? kEmptyPassiveIcon : kLockedIcon;
            }
        } else {
            picture = GameManager::GetCharacterSkillIconPath(currentHero, static_cast<E_CHARACTER_SKILL>(slot), false);
        }
        button->setTexture(picture);
        button->setColor(currentHero->getSkillLevel(slot) < 1 ? kUnlearnedTint : platform::Color3B::WHITE);
    }
    const int slot = getSelectSkill();
    InfoSkill* skill = currentHero->getInfoSkill(slot);
    // The empty passive branch below may disable this button, so each redraw starts from enabled.
    if (passiveChangeButton != nullptr) passiveChangeButton->setEnabled(true);
    if (skill == nullptr && creature != nullptr && isPassiveSlot(slot)) {
        const int kind = creature->getPassiveType(slot - 4);
        if (kind != 0) {
            // The slot can have a passive kind while getInfoSkill still gives null, so
            // loadSkillInfo is called and the slot is asked for again. The second null test is
            // needed because that can fail too.
            creature->loadSkillInfo();
            skill = creature->getInfoSkill(slot);
            if (skill == nullptr) {
                // The passive names a kind its tables lack: the panel keeps its texts.
                for (SkillRowNodes& row : skillRows) row.row->setVisible(false);
                return;
            }
        } else {
            skillLevelLabel->setString("Lv.0");
            skillNameLabel->setString(Language::Lang("common_2256"));
            skillCoolLabel->setString(Language::Lang("common_2257"));
            skillDescLabel->setString("-");
            skillTypeIcon->setTexture("res/ui/common/common_icon_skill_passive.png");
            skillStateLabel->setString(Language::Lang("common_2258"));
            skillStateLabel->setColor(kWarningColor);
            if (skillConditionStar != nullptr) {
                // The star shows the evolution that the button test below demands: 1 for slot 4
                // and 4 for slot 5. Change both together.
                skillConditionStar->setGrade(slot == 4 ? 1 : 4, EQUIP_CORE::NONE);
                // The state text was set above, so its width is final and the star lands 20 to its
                // right.
                skillConditionStar->setPositionX(skillStateLabel->getPositionX() +
                                                 skillStateLabel->getContentSize().width + 20);
                skillConditionStar->setVisible(true);
            }
            if (passiveChangeButton != nullptr) {
                passiveChangeButton->setVisible(true);
                passiveChangeButton->setEnabled(creature->getEvolution() >= (slot == 4 ? 1 : 4));
            }
            skillInfoButton->setVisible(false);
            for (SkillRowNodes& row : skillRows) row.row->setVisible(false);
            return;
        }
    }
    // drawSkillInfo is reached only with a skill; here the texts and rows are blanked so the
    // previous slot's values do not linger.
    if (skill == nullptr) {
        for (ZubNode::ZubLabel* label : {skillLevelLabel, skillNameLabel, skillCoolLabel, skillDescLabel})
            label->setString("");
        for (SkillRowNodes& row : skillRows) row.row->setVisible(false);
        // An emptied panel has no passive to re-roll, whatever page showed the button before.
        if (passiveChangeButton != nullptr) passiveChangeButton->setVisible(false);
        return;
    }
    const bool creaturePassive = creature != nullptr && isPassiveSlot(slot);
    // The info button and the change button share the lower right corner, so at most one is shown:
    // change for a creature's passive, info otherwise.
    skillInfoButton->setVisible(!creaturePassive);
    if (passiveChangeButton != nullptr) passiveChangeButton->setVisible(creaturePassive);
    drawSkillInfo(slot, skill);
    // Clears what the supporter page left behind. Hiding the mark hides its child too, and
    // clearing track 0 ends the looping animation.
    supporterMark->setVisible(false);
    supporterSkillIcon->setVisible(false);
    if (supporterEffect != nullptr) {
        supporterEffect->clearTrack(0);
        supporterEffect->setVisible(false);
    }
}

void UnitPopup::drawSupporterSkillTab() {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        ZubNode::ZubButtonItem* button = skillButtons[slot - 1];
        if (isPassiveSlot(slot)) {
            button->setVisible(false);
            // Skipping the rest leaves a passive button's enabled flag as it was, while the other
            // buttons are all enabled again so that each can be pressed.
            continue;
        }
        button->setVisible(true);
        button->setTexture(GameManager::GetCharacterSkillIconPath(currentHero, static_cast<E_CHARACTER_SKILL>(slot), false));
        if (button->icon != nullptr) button->icon->setVisible(false);
        button->setEnabled(true);
        button->setColor(currentHero->getSkillLevel(slot) < 1 ? kUnlearnedTint : platform::Color3B::WHITE);
    }
    if (passiveChangeButton != nullptr) passiveChangeButton->setVisible(false);
    skillInfoButton->setVisible(true);
    // The slot comes from the hero's support choice, not from getSelectSkill, because the loop
    // above has just enabled the active buttons.
    const int slot = currentHero->getSupportSkill();
    InfoSkill* skill = currentHero->getInfoSkill(slot);
    if (skill == nullptr) {
        for (ZubNode::ZubLabel* label : {skillLevelLabel, skillNameLabel, skillCoolLabel, skillDescLabel})
            label->setString("");
        for (SkillRowNodes& row : skillRows) row.row->setVisible(false);
    } else {
        drawSkillInfo(slot, skill);
    }
    supporterEMark->setVisible(true);
    supporterMark->setVisible(true);
    supporterSkillIcon->setTexture(
        GameManager::GetCharacterSkillIconPath(currentHero, static_cast<E_CHARACTER_SKILL>(slot), false));
    supporterSkillIcon->setVisible(true);
    if (supporterEffect != nullptr) {
        supporterEffect->setVisible(true);
        // Clearing the track first makes the loop start afresh on every redraw.
        supporterEffect->clearTrack(0);
        supporterEffect->setAnimation(0, "ads_free1", true);
    }
}
