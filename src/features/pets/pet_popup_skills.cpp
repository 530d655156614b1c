/*
 * Builds and redraws the pet popup's skill tab and runs its level-up request. One set of nodes is
 * created with blank texts and then refilled from the shown pet whenever the selection, the step
 * count or the pet's level changes. The selected skill has no variable of its own: it is the icon
 * button that is disabled, and the drawing, the request and the handling of the reply read it back
 * from there. A level-up goes from the button to the server and, once accepted, into the pet and
 * the user's stock before the tab is drawn again.
 */
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/e_character.h"
#include "data/characters/info_pet.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/skills/info_skill.h"
#include "features/equipment/add_popup_label.h"
#include "features/pets/pet_popup.h"
#include "net/messages/packet_manager_pet.h"
#include "net/sound_manager.h"
#include "pet_generated.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/system_popup_parts.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kSkillScreen = "pet skill tab";
constexpr const char* kSkillFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kLevelled = 127;
constexpr int kGold = static_cast<int>(E_GOODS::GOLD);
const platform::Color3B kSkillPaper{94, 72, 50};
const platform::Color3B kSkillCaption{187, 114, 61};
const platform::Color3B kSkillLight{247, 245, 235};
const platform::Color3B kSkillShort{255, 106, 73};
const platform::Color3B kLockedTint{72, 72, 72};
const platform::Color3B kDivider{218, 207, 185};
// Pets whose third skill, past 100 %, is described by its own text.
constexpr int kOverflowPets[] = {103, 104, 107};

int maxPetEvolution() { return GameManager::GetSettingInt(E_SETTING::PET_MAX_GRADE); }

bool overflowPet(const InfoPet& pet) { return std::find(std::begin(kOverflowPets), std::end(kOverflowPets), pet.getIdx()) != std::end(kOverflowPets); }

// Turns a refusal code from the level-up reply into the text of the toast. A code without a case
// of its own is put into the general text as a number, so it can still be told from the others.
std::string levelRefusal(int code) {
    switch (code) {
        case 1:
            return Language::Lang("common_1931");
        case 20:
            return Language::Lang("common_637");
        case 6:
            return Language::Lang("common_495");
        default:
            return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
    }
}

// Replaces every occurrence in place. The search goes on behind the inserted text, so a
// replacement that contains the searched text is not replaced again. The searched text must not be
// empty, as an empty one is found at every position and the loop would not end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The absolute cap: the cap of the highest evolution.
int absoluteCap() {
    const InfoDataUnitMaxLevel* cap = GameManager::getInstance().growth().GetDataPetLevelMax(maxPetEvolution(), true);
    // A missing table row gives 0 instead of a null access.
    return cap != nullptr ? cap->getMaxLevel() : 0;
}

}  // namespace

// Lays out the tab's nodes only. Texts, textures and the positions that depend on text widths come
// from redrawSkillTab, which has to run before the tab shows a pet.
void PetPopup::initSkillTab() {
    levelUpCount = 1;
    platform::Node* page = getPage(1);
    if (page == nullptr) return;
    page->setName("SKILL_PAGE");
    const float width = page->getContentSize().width;
    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0.png", platform::Size(672.0f, 636.0f), kSkillScreen);
    paper->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    paper->setPosition(width * 0.5f, -15.0f);
    page->addChild(paper);
    platform::Scale9Sprite* inner =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_2.png", platform::Size(620.0f, 286.0f), kSkillScreen);
    inner->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    inner->setPosition(width * 0.5f, 170.0f);
    page->addChild(inner);
    platform::Sprite* innerLine = ui_nodes::sprite("res/ui/arena/arena_paper_line_2.png", kSkillScreen);
    innerLine->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    innerLine->setPosition(inner->getContentSize().width * 0.5f, 50.0f);
    inner->addChild(innerLine);

    // Offsets from the page's middle, 140 apart, one for each entry of kSkillSlots.
    const float dx[] = {-210.0f, -70.0f, 70.0f, 210.0f};
    for (std::size_t i = 0; i < skillIcons.size(); ++i) {
        // Drawn with the shown pet's icons; until then the icon of no pet.
        ZubNode::ZubSpriteButton* icon = ZubNode::ZubSpriteButton::createSprite(
            GameManager::GetPetSkillIconPath(nullptr, static_cast<E_PET_SKILL>(kSkillSlots[i])),
            [this](ZubNode::ZubButtonItem* sender) { onClick_Skill(sender); });
        // A skipped icon also gets no alarm and no frame. Code that touches those must therefore
        // test the icon or the node itself first.
        if (icon == nullptr) continue;
        icon->setName("ICON");
        icon->setTag(kSkillSlots[i]);
        if (icon->sprite != nullptr) {
            icon->sprite->setScale(1.8f);
            ui_nodes::nearestClamped(icon->sprite);
            // The button takes on the size of the enlarged sprite, because the alarm in the corner
            // and the frame in the middle are both placed from the button's content size below.
            icon->setContentSize(icon->sprite->getBoundingBox().size);
        }
        icon->setPosition(width * 0.5f + dx[i], 529.0f);
        page->addChild(icon);
        const platform::Size size = icon->getContentSize();
        skillIconAlarms[i] = ui_nodes::sprite("res/ui/common/common_alarm.png", kSkillScreen);
        skillIconAlarms[i]->setName("alarm");
        skillIconAlarms[i]->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        skillIconAlarms[i]->setPosition(size.width - 5.0f, size.height - 5.0f);
        skillIconAlarms[i]->setVisible(false);
        icon->addChild(skillIconAlarms[i], 2);
        skillIconFrames[i] = ui_nodes::sprite("res/ui/common/common_icon_skill_select.png", kSkillScreen);
        skillIconFrames[i]->setPosition(size.width * 0.5f, size.height * 0.5f);
        skillIconFrames[i]->setVisible(false);
        icon->addChild(skillIconFrames[i], 1);
        skillIcons[i] = icon;
    }

    skillLevelLabel = addPopupLabel(page, "", kSkillFont, 28.0f, kSkillLight, platform::Vec2(75.0f, 405.0f), platform::Vec2(0.0f, 0.5f));
    skillLevelLabel->enableOutline(platform::Color4B::BLACK, 1);
    skillLevelLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    skillName = ui_nodes::label("", kSkillFont, 28.0f, kSkillPaper);
    skillName->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    skillName->setMaxScaleWidth(360.0f);
    // Only the height is fixed here. The x position follows the width of the level text and is set
    // at each redraw.
    skillName->setPositionY(405.0f);
    page->addChild(skillName);
    skillBadge = platform::Sprite::create();
    skillBadge->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    skillBadge->setPosition(width * 0.5f + 290.0f, 405.0f);
    page->addChild(skillBadge);

    ZubNode::ZubLabel* anchor = addPopupLabel(page, " ", kSkillFont, 20.0f, kSkillPaper, platform::Vec2(75.0f, 340.0f),
                                              platform::Vec2(0.0f, 0.5f));
    anchor->setVisible(false);
    const float dividerY = anchor->getBoundingBox().getMinY() - 30.0f;
    platform::LayerColor* across = platform::LayerColor::create(platform::Color4B(kDivider.r, kDivider.g, kDivider.b, 255), 610.0f, 1.25f);
    // 305 is half of the line's 610, which centres it. The upright line below does the same with
    // 0.625 and 17.5, so it runs from 322.5 to 357.5 around the row at 340.
    across->setPosition(width * 0.5f - 305.0f, dividerY);
    page->addChild(across);
    platform::LayerColor* upright = platform::LayerColor::create(platform::Color4B(kDivider.r, kDivider.g, kDivider.b, 255), 1.25f, 35.0f);
    upright->setPosition(width * 0.5f - 0.625f, 340.0f - 17.5f);
    page->addChild(upright);

    conditionLabel = ui_nodes::label("", kSkillFont, 20.0f, kSkillCaption);
    conditionLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    conditionLabel->setMaxScaleWidth(180.0f);
    conditionLabel->setPosition(width * 0.5f + 1.25f + 20.0f, 340.0f);
    page->addChild(conditionLabel);
    conditionStars = GradeStar::create();
    if (conditionStars != nullptr) {
        conditionStars->setStarType(static_cast<GradeStar::GRADESTAR_TYPE>(3));
        conditionStars->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        conditionStars->setScale(0.9f);
        page->addChild(conditionStars);
    }

    skillDescription = ui_nodes::label("", kSkillFont, 20.0f, kSkillPaper);
    skillDescription->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    // A height of 0 leaves the label free to grow with its text, while the width of 571.2 makes it
    // wrap. With the anchor at the top, longer texts extend downwards from the divider.
    skillDescription->setDimensions(672.0f * 0.85f, 0.0f);
    skillDescription->setBBCode(true);
    skillDescription->setPosition(75.0f, dividerY - 5.0f);
    page->addChild(skillDescription);

    // The first row shares its height with the condition line and lies to the left of the upright
    // divider. The second stands alone below the description.
    const float rowY[] = {340.0f, 183.0f};
    for (std::size_t i = 0; i < valueRows.size(); ++i) {
        valueRows[i] = platform::Node::create();
        valueRows[i]->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        valueRows[i]->setPosition(75.0f, rowY[i]);
        page->addChild(valueRows[i]);
        valueTitles[i] = ui_nodes::label("", kSkillFont, 20.0f, kSkillCaption);
        valueTitles[i]->setMaxScaleWidth(150.0f);
        valueNow[i] = ui_nodes::label("", kSkillFont, 20.0f, kSkillPaper);
        valueNow[i]->setMaxScaleWidth(120.0f);
        valueArrows[i] = ui_nodes::sprite("res/ui/common/common_arrow_4.png", kSkillScreen);
        valueNext[i] = ui_nodes::label("", kSkillFont, 20.0f, kSkillPaper);
        valueNext[i]->setMaxScaleWidth(120.0f);
        // The four parts are anchored at their left edge, which the redraw relies on when it lines
        // them up one after the other.
        for (platform::Node* part : {static_cast<platform::Node*>(valueTitles[i]), static_cast<platform::Node*>(valueNow[i]),
                                     static_cast<platform::Node*>(valueArrows[i]), static_cast<platform::Node*>(valueNext[i])}) {
            part->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
            valueRows[i]->addChild(part);
        }
    }

    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/unit/unit_popup_paper_0_bottom.png", platform::Size(640.0f, 132.0f), kSkillScreen);
    bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottom->setPosition(paper->getContentSize().width * 0.5f, 22.5f);
    paper->addChild(bottom);
    // The food cell, the gauge and the level button are all children of this panel, so showing or
    // hiding it switches the whole level-up area at once.
    levelArea = bottom;
    foodCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (foodCell != nullptr) {
        foodCell->setPosition(54.0f, 56.0f);
        foodCell->setScale(0.6f);
        if (foodCell->getCountLabel() != nullptr) foodCell->getCountLabel()->setVisible(false);
        bottom->addChild(foodCell);
    }
    platform::Sprite* gaugeBg = ui_nodes::sprite("res/ui/common/common_gauge_bg_3.png", kSkillScreen);
    gaugeBg->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeBg->setPosition(113.0f, 35.0f);
    bottom->addChild(gaugeBg);
    const platform::Size gaugeSize = gaugeBg->getContentSize();
    skillGauge = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    if (skillGauge != nullptr) {
        skillGauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
        // The bar grows from its left edge, and along x only.
        skillGauge->setProgressMid(platform::Vec2(0.0f, 0.5f));
        skillGauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
        skillGauge->setPercentage(0.0f);
        skillGauge->setPosition(gaugeSize.width * 0.5f, gaugeSize.height * 0.5f);
        gaugeBg->addChild(skillGauge);
    }
    ZubNode::ZubLabel* gaugeTitle = ui_nodes::label(Language::Lang("common_585"), kSkillFont, 24.0f, kSkillPaper);
    gaugeTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    gaugeTitle->setPosition(0.0f, gaugeSize.height * 1.55f);
    gaugeBg->addChild(gaugeTitle);
    skillGaugeCount = addPopupLabel(gaugeBg, "", kSkillFont, 20.0f, kSkillLight,
                                    platform::Vec2(gaugeSize.width * 0.5f, gaugeSize.height * 0.55f), platform::Vec2(0.5f, 0.5f));
    skillGaugeCount->enableOutline(platform::Color4B::BLACK, 1);
    levelButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(180.0f, 105.0f),
                                      [this](ZubNode::ZubButtonItem*) { onClick_Level(); });
    // redrawSkillTab and onClick_Level test levelButton before they go on. The labels and rows
    // that the redraw uses without a test are created above this point, so that one test covers
    // them too.
    if (levelButton == nullptr) return;
    levelButton->setName("LEVEL_UP");
    levelButton->setPosition(532.5f, bottom->getContentSize().height * 0.48f);
    levelButton->setTitleText(ZubUtils::format(Language::Lang("common_117").c_str(), static_cast<int>(levelUpCount)), 0.0f);
    levelButton->setPriceText("0", 0.0f);
    levelButton->setPriceIcon(E_GOODS::GOLD);
    bottom->addChild(levelButton);
    const platform::Size buttonSize = levelButton->getContentSize();
    levelAlarm = ui_nodes::sprite("res/ui/common/common_alarm.png", kSkillScreen);
    levelAlarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    levelAlarm->setPosition(buttonSize.width, buttonSize.height);
    levelAlarm->setVisible(false);
    levelButton->addChild(levelAlarm, 2);
    levelToggle = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_10_on.png",
                                                   [this](ZubNode::ZubButtonItem*) { onClick_LevelUpChange(); });
    if (levelToggle != nullptr) {
        levelToggle->setName("TOGGLE");
        levelToggle->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        // The toggle is a child of the level button, but its right edge is 5 left of it, so it
        // stands beside the button with their tops level.
        levelToggle->setPosition(-5.0f, buttonSize.height);
        levelButton->addChild(levelToggle, 3);
        const platform::Size size = levelToggle->getContentSize();
        levelToggleLabel = ui_nodes::label("", kSkillFont, 20.0f, platform::Color3B::WHITE);
        levelToggleLabel->enableOutline(platform::Color4B(60, 130, 95, 255), 1);
        levelToggleLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        // Shifts the text slightly left and up from the middle: on a button of 100 by 60 it lands
        // at 46, 34 and not at 50, 30.
        levelToggleLabel->setPosition(size.width * 0.5f - size.width / 25.0f, size.height * 0.5f + size.height / 15.0f);
        levelToggle->addChild(levelToggleLabel);
    }
    levelStars = GradeStar::create();
    if (levelStars != nullptr) {
        levelStars->setStarType(static_cast<GradeStar::GRADESTAR_TYPE>(3));
        // The stars use the height of the price icon, because they appear in place of the price
        // when a higher evolution is needed.
        levelStars->setPosition(buttonSize.width * 0.5f, levelButton->icon2 != nullptr ? levelButton->icon2->getPositionY() : 0.0f);
        levelStars->setVisible(false);
        levelButton->addChild(levelStars, 3);
    }
}

// Finds the selected slot by looking for the disabled icon. The first three are checked in order.
// If none of them is disabled, the state of the fourth decides between slot 4 and slot 1, so slot
// 1 is the answer while all four icons are enabled.
int PetPopup::getSelectSkill() const {
    for (std::size_t i = 0; i < 3; ++i)
        if (skillIcons[i] != nullptr && !skillIcons[i]->isEnabled()) return kSkillSlots[i];
    return skillIcons[3] != nullptr && skillIcons[3]->isEnabled() ? 1 : 4;
}

void PetPopup::onClick_Skill(ZubNode::ZubButtonItem* sender) {
    // Only the skill icons carry this name, which was given to them in initSkillTab.
    if (sender == nullptr || sender->getName() != "ICON") return;
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    // All icons are released before the pressed one is disabled, so one icon at most is disabled
    // afterwards. getSelectSkill depends on this, and the redraw at the end reads the new
    // selection through it.
    for (std::size_t i = 0; i < skillIcons.size(); ++i) {
        if (skillIcons[i] != nullptr) skillIcons[i]->setEnabled(true);
        if (skillIconFrames[i] != nullptr) skillIconFrames[i]->setVisible(false);
    }
    sender->setEnabled(false);
    for (std::size_t i = 0; i < skillIcons.size(); ++i)
        if (skillIcons[i] == sender && skillIconFrames[i] != nullptr) skillIconFrames[i]->setVisible(true);
    redrawSkillTab();
}

void PetPopup::onClick_LevelUpChange() {
    if (shownPet == nullptr) return;
    // Switches between single steps and the largest number of steps the pet reports for the
    // selected slot. If that number is 1, a press changes nothing.
    levelUpCount = levelUpCount == 1 ? static_cast<unsigned>(shownPet->getAvailableLevelUpMax10(getSelectSkill())) : 1;
    redrawSkillTab();
}

// Refills the whole tab from the shown pet. It runs from top to bottom: icons, heading, condition
// line, values, description, value rows and last the level-up area. The nodes are shared by all
// four slots, so whatever one branch hides or recolours has to be set again by the others.
void PetPopup::redrawSkillTab() {
    if (shownPet == nullptr || levelButton == nullptr) return;
    InfoPet& pet = *shownPet;
    const int slot = getSelectSkill();
    const int evolution = pet.getEvolution();
    const int maxEvolution = maxPetEvolution();
    const int level = pet.getPetSkillLevel(slot);
    const int cap = pet.getMaxPetSkillLevel();
    // Two limits matter here. cap is the one the pet reports for itself, topCap that of the
    // highest evolution. With a cap of 20 and a topCap of 50, a skill at level 20 waits for an
    // evolution, while one at level 50 is finished.
    const int topCap = absoluteCap();
    const bool locked = evolution < InfoPet::getPetSkillCondition(slot);

    for (std::size_t i = 0; i < skillIcons.size(); ++i) {
        if (skillIcons[i] == nullptr) continue;
        const int iconSlot = kSkillSlots[i];
        if (skillIcons[i]->sprite != nullptr) {
            skillIcons[i]->sprite->setTexture(GameManager::GetPetSkillIconPath(&pet, static_cast<E_PET_SKILL>(iconSlot)));
            skillIcons[i]->sprite->setColor(evolution < InfoPet::getPetSkillCondition(iconSlot) ? kLockedTint : platform::Color3B::WHITE);
        }
        // Slot 1 never gets an alarm, as it has no level-up area where the player could act on it.
        skillIconAlarms[i]->setVisible(iconSlot >= 2 && pet.isUpgradeLevelEnable(iconSlot));
    }

    const InfoSkill* skill = pet.getInfoSkill(slot);
    skillName->setString(skill != nullptr ? skill->getName() : std::string());
    skillLevelLabel->setString(ZubUtils::format("LV.%d", level));
    // The name starts 10 behind the level text, so the text must be set before its box is
    // measured.
    skillName->setPositionX(skillLevelLabel->getBoundingBox().getMaxX() + 10.0f);
    skillBadge->setTexture(GameManager::GetPetSkillTypePath(static_cast<E_PET_SKILL>(slot)));

    // The condition line; in cases 2 and 3 the next level is the level itself.
    int next = level + static_cast<int>(levelUpCount);
    // -1 means that the condition line has no stars. 0 or more is the evolution to show.
    int stars = -1;
    conditionLabel->setColor(kSkillCaption);
    // The order of the cases matters. A locked skill shows its requirement whatever its level is,
    // and the top cap is tested before the pet's own cap because a finished skill can meet both
    // tests, yet no evolution would help it.
    if (locked) {
        conditionLabel->setString(Language::Lang("common_1240"));
        conditionLabel->setColor(kSkillShort);
        stars = InfoPet::getPetSkillCondition(slot);
    } else if (level == topCap) {
        conditionLabel->setString(Language::Lang("common_1850"));
        next = level;
    } else if (level >= cap) {
        conditionLabel->setString(Language::Lang("common_1848"));
        // The stars name the next evolution but never go past the highest: with a highest of 5,
        // evolution 3 shows 4 and evolution 5 shows 5.
        stars = std::min(maxEvolution, evolution + 1);
        next = level;
    } else if (slot == 1 && evolution == maxEvolution) {
        conditionLabel->setString(Language::Lang("common_1850"));
    } else {
        const std::string what = slot == 1 ? std::string() : Language::Lang("common_1938");
        conditionLabel->setString(ZubUtils::format(Language::Lang("common_223").c_str(), what));
        stars = std::min(maxEvolution, evolution + 1);
    }
    if (conditionStars != nullptr) {
        conditionStars->setVisible(stars >= 0);
        if (stars >= 0) conditionStars->setGrade(stars, EQUIP_CORE::NONE);
        // Placed after the text is set, as the stars follow its right edge.
        conditionStars->setPosition(conditionLabel->getBoundingBox().getMaxX() + 10.0f, conditionLabel->getPositionY());
    }

    // Values: slot 1 only feeds the description; slots 2 to 4 are shown in per cent.
    const double attack = pet.getAbility(E_CHARACTER_ABILITY::ATTACK, nullptr, nullptr, false, false, false, 0, teamType);
    double value = pet.getSkillValue(slot, level);
    double nextValue = pet.getSkillValue(slot, next);
    // The pet's value is a factor. Slot 1 turns it into an amount over all hits: 1.5 with an
    // attack of 200 and 3 hits gives 900. The other slots turn it into per cent, so 0.25 becomes
    // 25. Without skill data the hits are 0 and so is the slot 1 value.
    if (slot == 1) {
        const double hits = skill != nullptr ? skill->getAttackCount() : 0;
        value *= attack * hits;
        nextValue *= attack * hits;
    } else {
        value *= 100.0;
        nextValue *= 100.0;
    }
    double effects[2] = {0.0, 0.0};
    for (int e = 1; e <= 2; ++e) {
        double amount = pet.getSkillEffectValue(slot, e, level);
        const int kind = skill != nullptr ? skill->getEffectType(e) : 0;
        // The effect type decides the unit. With an attack of 200, an amount of 0.3 becomes 60 for
        // type 107, stays 0.3 for type 302 and becomes 30 per cent for a type in neither list.
        // Without skill data the type is 0, which also gives per cent.
        if (kind == 107 || kind == 108 || kind == 125 || kind == 205) {
            amount *= attack;
        } else if (kind != 222 && kind != 302 && kind != 303) {
            amount *= 100.0;
        }
        effects[e - 1] = amount;
    }

    // This first decision applies to both rows. The branches for the slots below narrow it
    // further.
    const bool hideNext = level == 0 || level >= cap;
    for (std::size_t i = 0; i < 2; ++i) {
        valueArrows[i]->setVisible(!hideNext);
        valueNext[i]->setVisible(!hideNext);
    }

    // The description, a downloaded text used as a format through the checked formatter.
    const bool overflow = slot == 3 && overflowPet(pet) && value > 100.0;
    std::string description = skill != nullptr ? skill->getDesc() : std::string();
    // The key is the pet's index followed by 3_2, so pet 103 reads str_petskilldesc1033_2.
    if (overflow) description = Language::Lang(ZubUtils::format("str_petskilldesc%d3_2", pet.getIdx()).c_str());
    // The named marks are filled in before the text is used as a format. What goes in is plain
    // numbers, so it adds no format signs that would shift the arguments below.
    if (skill != nullptr) {
        replaceAll(description, "{attack_range}", std::to_string(static_cast<int>(skill->getAttackRange())));
        replaceAll(description, "{target_range}", std::to_string(skill->getTargetRange()));
        replaceAll(description, "{count}", std::to_string(pet.getPetActiveSkillTargetCnt(0)));
        replaceAll(description, "{addValue}",
                   ZubUtils::format("%.2f", value * GameManager::GetPassiveAddValue(skill->getPassiveIndex())));
    }
    // The arguments start with the first figure that is not zero, because a text without damage
    // has no place for it. With a value of 0 and effects of 0 and 25, the first format sign
    // receives 25. If all three are zero, the text is shown as it is.
    if (slot == 1) {
        if (value != 0.0) {
            description = ZubUtils::format(description.c_str(), value, effects[0], effects[1]);
        } else if (effects[0] != 0.0) {
            description = ZubUtils::format(description.c_str(), effects[0], effects[1]);
        } else if (effects[1] != 0.0) {
            description = ZubUtils::format(description.c_str(), effects[1]);
        }
    } else if (value != 0.0) {
        // The text for the overflow splits the value at 100: a value of 130 is passed as 100 and
        // 30, followed by the two effects.
        description = overflow ? ZubUtils::format(description.c_str(), 100.0, value - 100.0, effects[0], effects[1])
                               : ZubUtils::format(description.c_str(), value, effects[0], effects[1]);
    }
    skillDescription->setString(description);

    // Slot 1 improves with the pet's evolution and not with a level of its own. Its rows therefore
    // compare this evolution with the next, and the level-up area is hidden.
    if (slot == 1) {
        for (platform::Node* row : valueRows) row->setVisible(true);
        valueTitles[0]->setString(Language::Lang("common_1307"));
        valueNow[0]->setString(ZubUtils::format("%.2f", pet.getSkillCooltime(1, evolution)));
        // At the highest evolution this asks for one beyond it, but nextShown is false then and
        // the text stays hidden.
        valueNext[0]->setString(ZubUtils::format("%.2f", pet.getSkillCooltime(1, evolution + 1)));
        const int targets = pet.getPetActiveSkillTargetCnt(0);
        const auto targetText = [](int count) {
            return ZubUtils::format(Language::Lang(count >= 2 ? "common_138" : "common_134").c_str(), count);
        };
        valueTitles[1]->setString(Language::Lang("common_1578"));
        valueNow[1]->setString(targetText(targets));
        valueNext[1]->setString(targetText(pet.getPetActiveSkillTargetCnt(1)));
        // A pet not owned yet, or one at its cap, has no next step to show either.
        const bool nextShown = !hideNext && evolution < maxEvolution;
        valueArrows[0]->setVisible(nextShown);
        valueNext[0]->setVisible(nextShown);
        // The step in the number of targets is shown only while the skill hits fewer than two.
        valueArrows[1]->setVisible(nextShown && targets < 2);
        valueNext[1]->setVisible(nextShown && targets < 2);
        levelArea->setVisible(false);
    } else {
        valueRows[0]->setVisible(true);
        valueTitles[0]->setString(Language::Lang("common_1307"));
        valueNow[0]->setString(Language::Lang("common_243"));
        valueArrows[0]->setVisible(false);
        valueNext[0]->setVisible(false);
        // A slot without a value keeps its title row but loses this one.
        valueRows[1]->setVisible(value != 0.0);
        valueTitles[1]->setString(GameManager::GetPetSkillValueName(&pet, static_cast<E_PET_SKILL>(slot)));
        // For an overflow pet above 100 per cent the row shows only the surplus, so 130 reads as
        // 30. In the other cases the figure stops at 100: 97.5 gives 97.50% and 104 gives 100.00%.
        if (slot == 3 && overflowPet(pet) && value > 100.0) {
            valueNow[1]->setString(ZubUtils::format(Language::Lang("common_2361").c_str(), value - 100.0));
            valueNext[1]->setString(ZubUtils::format(Language::Lang("common_2361").c_str(), nextValue - 100.0));
        } else {
            valueNow[1]->setString(ZubUtils::format("%.2f%%", std::min(value, 100.0)));
            valueNext[1]->setString(ZubUtils::format("%.2f%%", std::min(nextValue, 100.0)));
        }
        levelArea->setVisible(true);
    }
    // Each part is placed behind the right edge of the one before it. This has to come after all
    // texts are set and has to go from left to right, since each step measures the result of the
    // last.
    for (std::size_t i = 0; i < 2; ++i) {
        valueNow[i]->setPositionX(valueTitles[i]->getBoundingBox().getMaxX() + 20.0f);
        valueArrows[i]->setPositionX(valueNow[i]->getBoundingBox().getMaxX() + 10.0f);
        valueNext[i]->setPositionX(valueArrows[i]->getBoundingBox().getMaxX() + 10.0f);
    }
    if (slot == 1) return;

    // The level-up area.
    if (foodCell != nullptr) {
        if (InfoItem* food = pet.getUpgradeLevelItem()) foodCell->setInfo(food, 0);
        if (foodCell->getCountLabel() != nullptr) foodCell->getCountLabel()->setVisible(false);
    }
    // Back to the normal colour first, as an earlier drawing may have left the price in the colour
    // for missing gold.
    if (levelButton->label2 != nullptr) levelButton->label2->setColor(kSkillLight);
    const int maxTen = pet.getAvailableLevelUpMax10(slot);
    // The toggle names the count that a press would switch to, not the current one: in single
    // steps with 10 available it reads x10, otherwise x1.
    if (levelToggleLabel != nullptr) levelToggleLabel->setString(ZubUtils::format("x%d", levelUpCount == 1 ? maxTen : 1));
    // A finished skill has nothing left to buy, so this branch fills the gauge, centres the word
    // in place of the price and leaves before any cost is asked for.
    if (level == topCap) {
        if (skillGauge != nullptr) skillGauge->setPercentage(100.0f);
        skillGaugeCount->setString("MAX");
        levelButton->setEnabled(false);
        levelAlarm->setVisible(false);
        if (levelButton->icon2 != nullptr) levelButton->icon2->setVisible(false);
        levelButton->setTitleText(Language::Lang("common_1485"), 0.0f);
        levelButton->setPriceText("MAX", 0.0f);
        if (levelButton->label2 != nullptr) {
            levelButton->label2->setVisible(true);
            levelButton->label2->setPositionX(levelButton->getContentSize().width * 0.5f);
        }
        if (levelStars != nullptr) levelStars->setVisible(false);
        return;
    }
    // A multiple count is taken afresh from the slot now shown, as the number available can differ
    // between slots and change after a level-up. A count of 1 stays as it is.
    if (levelUpCount != 1) levelUpCount = static_cast<unsigned>(maxTen);
    const int count = static_cast<int>(levelUpCount);
    // Costs, gauge and permission each come from a single-step call or from its counterpart for
    // several steps. All of them must use the same count, or the price would not match the
    // request.
    const int foodNeed = count == 1 ? pet.getUpgradeLevelNeedItem(slot) : pet.getUpgradeLevelNTimesNeedItem(slot, count);
    const int goldNeed = count == 1 ? pet.getUpgradeLevelNeedGold(slot) : pet.getUpgradeLevelNTimesNeedGold(slot, count);
    const float percent = count == 1 ? pet.getUpgradeLevelNeedItemPercent(slot) : pet.getUpgradeLevelNTimesNeedItemPercent(slot, count);
    if (skillGauge != nullptr) skillGauge->setPercentage(percent);
    const auto foodHeld = static_cast<int>(UserInfo::getInstance().getItemCount(InfoPet::kSkillItem));
    skillGaugeCount->setString(ZubUtils::format("%d / %d", foodHeld, foodNeed));
    if (!locked && level < cap) {
        const bool enabled = count == 1 ? pet.isUpgradeLevelEnable(slot) : pet.isUpgradeLevelNTimesEnable(slot, count);
        levelButton->setEnabled(enabled);
        levelAlarm->setVisible(enabled);
        // The price changes colour only if gold is what is short. If the button is disabled for
        // another reason, the price keeps its normal colour. The lower limit of 0 matters because
        // a negative need would become a huge number in the unsigned comparison.
        if (!enabled && UserInfo::getInstance().getGoods(kGold) < static_cast<std::uint32_t>(std::max(goldNeed, 0)) &&
            levelButton->label2 != nullptr)
            levelButton->label2->setColor(kSkillShort);
        levelButton->setTitleText(ZubUtils::format(Language::Lang("common_117").c_str(), count), 0.0f);
        if (levelButton->icon2 != nullptr) levelButton->icon2->setVisible(true);
        levelButton->setPriceText(std::to_string(goldNeed), 0.0f);
        if (levelButton->label2 != nullptr) {
            levelButton->label2->setVisible(true);
            // Slightly right of the middle, to leave room for the price icon. The finished case,
            // which has no icon, uses the exact middle.
            levelButton->label2->setPositionX(levelButton->getContentSize().width * 0.55f);
        }
        if (levelStars != nullptr) levelStars->setVisible(false);
        return;
    }
    // What remains is a skill that is locked, or one that has reached the pet's cap but not the
    // top one. The price gives way to stars for the evolution needed, chosen by the same rule as
    // in the condition line.
    levelButton->setEnabled(false);
    levelAlarm->setVisible(false);
    if (levelButton->icon2 != nullptr) levelButton->icon2->setVisible(false);
    if (levelButton->label2 != nullptr) levelButton->label2->setVisible(false);
    levelButton->setTitleText(Language::Lang("common_1430"), 0.0f);
    if (levelStars != nullptr) {
        levelStars->setVisible(true);
        levelStars->setGrade(locked ? InfoPet::getPetSkillCondition(slot) : std::min(maxEvolution, evolution + 1), EQUIP_CORE::NONE);
    }
}

// Sends the level-up for the selected slot with the current step count. The request counts slots
// from 0, so slot 3 goes out as 2. Both callbacks end in recvLevel, the failure one with a null
// reply.
void PetPopup::onClick_Level() {
    if (shownPet == nullptr || levelButton == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Disabled until the tab is drawn again, so a second press sends nothing.
    levelButton->setEnabled(false);
    // The callbacks hold this reference, so the popup still exists when the answer comes, even if
    // it was closed in the meantime.
    const platform::RefPtr<PetPopup> self(this);
    // Given up or refused: the cover comes down and, as after a refusal, the button waits for the
    // tab's next drawing.
    PacketManager::Pet::updatePetSkillLevel(shownPet->getIdx(), levelUpCount, getSelectSkill() - 1,
                                            [self](const char* reply) { self->recvLevel(reply); },
                                            [self] { self->recvLevel(nullptr); });
}

void PetPopup::recvLevel(const char* reply) {
    PopupManager* popups = PopupManager::getInstance();
    // Comes before every return, so the cover is taken down on failure and refusal as well.
    popups->hideLoadingPopup(false);
    // No reply at all: the transport has said why. The frame verified what did arrive.
    if (reply == nullptr) return;
    // GetRoot reads the buffer in place and copies nothing, so result may be used only while reply
    // is valid. The figures are passed on as plain numbers.
    const auto* result = flatbuffers::GetRoot<proto::proto_updateUserPetSkillLevelResult>(reply);
    // Only this one code counts as success. With any other, the pet and the user's stock stay
    // untouched.
    if (result->result() != kLevelled) {
        popups->showToastPopup(levelRefusal(result->result()));
        return;
    }
    setLevelupDefault(result->level(), result->food(), result->gold());
}

// Takes over the state after a level-up. The level, food and gold are new totals that replace the
// stored ones, not differences to add. They must be stored before the redraws, which read them
// back from the pet and the user.
void PetPopup::setLevelupDefault(int level, int food, int gold) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Lifts the block set by the press. For slots 2 to 4 the redraw below then decides whether
    // another step is possible.
    if (levelButton != nullptr) levelButton->setEnabled(true);
    SoundManager::SoundEffectStart("sound/ui/ui_potion.mp3");
    UserInfo& user = UserInfo::getInstance();
    // The level goes to the slot selected at this moment, which has to be the one the request was
    // sent for.
    if (shownPet != nullptr) shownPet->setPetSkillLevel(getSelectSkill(), level);
    // Limited to 0 before the cast, since a negative total such as -1 would otherwise turn into
    // 4294967295.
    user.setItem(InfoPet::kSkillItem, static_cast<std::uint32_t>(std::max(food, 0)));
    user.setGoods(kGold, static_cast<std::uint32_t>(std::max(gold, 0)));
    redrawTopInfo(false);
    redrawSkillTab();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    if (levelUpEffect != nullptr) {
        levelUpEffect->setVisible(true);
        // Played once, without looping.
        levelUpEffect->setAnimation(1, "animation", false);
    }
    // Without a battle there are no field pets to update. With one, every pet of the player's team
    // is handled, not just the pet shown here.
    if (Battle* battle = Battle::getInstance()) {
        for (Character* fieldPet : battle->myPetTeamList())
            if (fieldPet != nullptr) fieldPet->setSaveData();
    }
}
