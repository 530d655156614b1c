/*
 * Builds and refreshes the upper part of the hero window: figure, worn equipment, artifact, name
 * plate, grade flag, battle score and the buttons around them. initTopPanel creates the lasting
 * nodes on heroStage and has to run before any redraw, because the redraws use those nodes.
 * redrawTopInfo then fills them from currentHero, first calling rebuildFigure when asked to
 * replace the nodes that belong to one hero. Creatures and ordinary heroes share the same nodes,
 * so each redraw shows or hides what the other kind uses.
 */
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/combat_actor.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/heroes/hero_popups.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "net/skeleton_sound_events.h"
#include "platform/actions/actions.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/text_button.h"

namespace {

using platform::Vec2;

// This tag and the name below are how rebuildFigure finds the previous hero's touch area and
// rarity icon again; no member points to them.
constexpr int kFigureTouchTag = -45;
constexpr const char* kRarityIconName = "rarityIcon";
// The team type whose lineup is looked up by tower slot instead of through a deck.
constexpr int kTribeTower = 30;
// The hero whose figure stands lower on the stage.
constexpr int kLowFigureHero = 27;
// Maps a cell's index to the equipment slot it shows. From top to bottom the left column holds
// slots 1, 2 and 5, the right column 4, 3 and 6. Creation, redraw and getEquipmentSlot all go
// through this table, so a change here moves the pieces everywhere at once.
constexpr std::array<int, UnitPopup::kWornSlots> kWornOrder = {1, 2, 5, 4, 3, 6};

// Returns null when the animation can't be loaded, so callers check before adding it. The effect
// starts hidden and hides itself at the end of a run; whoever plays it has to make it visible
// first.
platform::SkeletonAnimation* levelUpSkeleton() {
    platform::SkeletonAnimation* effect =
        platform::SkeletonAnimation::createWithJsonFile(hero_window::kLevelUpJson, hero_window::kLevelUpAtlas);
    if (effect == nullptr) return nullptr;
    skeleton_sounds::listen(effect);
    effect->setVisible(false);
    effect->setCompleteListener([effect](platform::TrackEntry*) { effect->setVisible(false); });
    return effect;
}

// Flips between the left and right arrow bobbing outward for ever.
void bob(platform::Node* arrow, float outward) {
    // The two moves cancel out, so the arrow never drifts: the left one goes 5 to the left in half
    // a second and back in a quarter.
    arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(0.5f, Vec2(outward, 0)), platform::MoveBy::create(0.25f, Vec2(-outward, 0)))));
}

}  // namespace

// Meant to run once per stage: it sets the figure pointers to null without removing any nodes, so
// a second run on the same stage would add a second set of everything. Images and texts that
// depend on the hero are only first values here, replaced by redrawTopInfo.
void UnitPopup::initTopPanel() {
    heroSkeleton = nullptr;
    auraSkeleton = nullptr;
    heroBackground = hero_window::sprite("res/ui/unit/unit_bg_0.png");
    hero_window::sharpen(heroBackground);
    heroBackground->setScale(2.0f);
    heroBackground->setAnchorPoint(Vec2(0.5f, 0.0f));
    heroBackground->setPosition(0.0f, 0.0f);
    heroStage->addChild(heroBackground);
    // The content size ignores the scale of 2 set above, so it is doubled here to get the size
    // seen on the stage. The arrows are placed by it.
    const platform::Size backdrop(heroBackground->getContentSize().width * 2, heroBackground->getContentSize().height * 2);

    levelUpEffect = levelUpSkeleton();
    if (levelUpEffect) {
        levelUpEffect->setAnchorPoint(Vec2(0.5f, 0.0f));
        // Stage order from here up: the figure and its aura at 252, buttons at 253, the equipment
        // layer at 254 and this effect at 255. A node added at a lower order may end up covered by
        // these.
        heroStage->addChild(levelUpEffect, 255);
    }

    equipLayer = platform::Layer::create();
    equipLayer->setContentSize(platform::Size(backdrop.width * 2, backdrop.height * 2));
    equipLayer->setAnchorPoint(Vec2(0.5f, 0.0f));
    equipLayer->setPosition(-equipLayer->getContentSize().width / 2, 0.0f);
    heroStage->addChild(equipLayer, 254);
    const platform::Size layer = equipLayer->getContentSize();
    // The icon, alarm dot and label below are children placed in the button's unscaled size, so
    // its scale shrinks them too: the icon's 1.2 ends up as 1.2 * 0.55 = 0.66.
    artifactButton = ZubNode::ZubSpriteButton::createSprite(
        GameManager::GetArtifactBgPath(0), [this](ZubNode::ZubButtonItem* sender) { onClick_UnitArtifact(sender); });
    artifactButton->setScale(0.55f);
    artifactButton->setPosition(layer.width / 2, 200);
    const platform::Size artifactSize = artifactButton->getContentSize();
    artifactIcon = hero_window::sprite(GameManager::GetArtifactIconPath(0, 0));
    artifactIcon->setScale(1.2f);
    artifactIcon->setPosition(artifactSize.width / 2, artifactSize.height / 2);
    artifactButton->addChild(artifactIcon);
    artifactAlarm = hero_window::sprite(hero_window::kAlarmImage);
    artifactAlarm->setPosition(artifactSize.width * 0.78f, artifactSize.height * 0.76f);
    artifactButton->addChild(artifactAlarm);
    artifactLabel = hero_window::label("", 24, platform::Color3B::WHITE);
    artifactLabel->enableOutline(platform::Color4B::BLACK, 2);
    artifactLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    artifactLabel->setPosition(30, artifactSize.height * 0.72f);
    artifactButton->addChild(artifactLabel);
    equipLayer->addChild(artifactButton);
    for (int i = 0; i < kWornSlots; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, [this](CellItem* pressed) {
            onClick_UnitEquip(pressed);
        });
        // A cell that can't be created is left out, which is why redrawTopInfo tests each entry
        // for null.
        if (cell == nullptr) continue;
        cell->setScale(0.45f);
        const float x = i < 3 ? layer.width * 0.2f : layer.width * 0.8f;
        // Indexes 0 to 2 fill the left column and 3 to 5 the right, 110 apart. Index 4 is on the
        // right, second from the top, at height - 135 - 110, and shows slot 3.
        cell->setPosition(x, layer.height - 135 - static_cast<float>(i % 3) * 110);
        // The tag holds the equipment slot, not the cell's index.
        cell->setTag(kWornOrder[i]);
        // Named after its slot, so that a scenario can tap the piece a slot wears.
        cell->setName(ZubUtils::format("WORN_%d", kWornOrder[i]));
        equipLayer->addChild(cell);
        wornEquipCells[i] = cell;
    }

    namePlate = hero_window::scale9("res/ui/unit/unit_equip_text_bg3.png");
    // Enlarged through its content size, not a scale, so redrawTopInfo can use the width directly
    // to find the plate's edges.
    namePlate->setContentSize(platform::Size(namePlate->getContentSize().width * 2, namePlate->getContentSize().height * 2));
    namePlate->setPosition(0.0f, 55.0f);
    heroStage->addChild(namePlate);
    heroClassIcon = hero_window::sprite("");
    tribeIcon = hero_window::sprite("");
    inLineupMark = hero_window::sprite("res/ui/equip/equip_icon_e.png");
    inLineupMark->setScale(1.25f);
    heroLevelLabel = hero_window::label("", 24, hero_window::kNormalColor);
    heroLevelLabel->setScale(1.25f);
    heroReinforceLabel = hero_window::label("", 24, hero_window::kHighlightColor);
    heroReinforceLabel->setScale(1.25f);
    for (ZubNode::ZubLabel* plateLabel : {heroLevelLabel, heroReinforceLabel}) {
        plateLabel->enableOutline(platform::Color4B::BLACK, 1);
        plateLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2, -2));
    }
    // These are children of the stage, not of the plate, so they don't follow it; redrawTopInfo
    // places them from the plate's position on each redraw.
    for (platform::Node* onPlate : std::initializer_list<platform::Node*>{heroClassIcon, tribeIcon, inLineupMark,
                                                                         heroLevelLabel, heroReinforceLabel}) {
        heroStage->addChild(onPlate, 10);
    }
    heroGradeStar = GradeStar::create();
    if (heroGradeStar) {
        heroGradeStar->setStarType(GradeStar::GRADESTAR_HERO);
        heroGradeStar->setAnchorPoint(Vec2(0.5f, 0.5f));
        heroGradeStar->setPosition(0.0f, 138.0f);
        heroStage->addChild(heroGradeStar, 10);
    }

    gradeFlagButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/unit/unit_icon_flag_01.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ScoreButton(sender); });
    gradeFlagButton->setName("gradeFlagButton");
    gradeFlagButton->setAnchorPoint(Vec2(0.0f, 1.0f));
    gradeFlagButton->setScale(2.0f);
    gradeFlagButton->setPosition(-335, 474);
    heroStage->addChild(gradeFlagButton, 10);
    gradePointLabel = hero_window::label("0.0", 32, platform::Color3B::WHITE);
    gradePointLabel->enableOutline(platform::Color4B::BLACK, 1);
    gradePointLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2, -2));
    // The flag hangs from its top left corner at scale 2, while the content size is unscaled. One
    // width to the right is therefore the middle of the drawn flag, and 0.6 of the height is 30
    // percent of the way down.
    gradePointLabel->setPosition(-335 + gradeFlagButton->getContentSize().width,
                                 474 - gradeFlagButton->getContentSize().height * 0.6f);
    heroStage->addChild(gradePointLabel, 11);

    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0.0f, 0.0f);
    heroStage->addChild(menu, 253);
    detailButton = ZubNode::ZubButtonItem::createSprite(
        "res/ui/common/common_btn_info.png", [this](ZubNode::ZubButtonItem* sender) { onClick_UnitDetail(sender); });
    detailButton->setPosition(308, 30);
    menu->addChild(detailButton);
    costumeButton = ZubNode::ZubButtonItem::createSprite(
        "res/ui/common/common_btn_costume_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Costume(sender); });
    costumeButton->setVisible(false);
    menu->addChild(costumeButton);
    illustButton = ZubNode::ZubButtonItem::createSprite(
        "res/ui/common/common_btn_illustration_1.png",
        [this](ZubNode::ZubButtonItem* sender) { onClick_Illust(sender); });
    illustButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    // Placed from its neighbours: 60 left of the detail button, so x is 248, and 20 below the
    // flag's top, so y is 454. Moving either of them moves this button too.
    const float flagTop = gradeFlagButton->getPositionY();
    illustButton->setAnchorPoint(Vec2(0.5f, 1.0f));
    illustButton->setPosition(detailButton->getPositionX() - 60, flagTop - 20);
    menu->addChild(illustButton);
    const float arrowY = backdrop.height / 2;
    leftArrowButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/unit/unit_arrow_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ArrowL(sender); });
    leftArrowButton->setContentSize(platform::Size(leftArrowButton->getContentSize().width * 1.5f,
                                                   leftArrowButton->getContentSize().height * 1.5f));
    // Half the arrow's width is added so that it stays inside the backdrop: with a backdrop 700
    // wide and an arrow of 60, x is -350 + 30 = -320.
    leftArrowButton->setPosition(-backdrop.width / 2 + leftArrowButton->getContentSize().width / 2, arrowY);
    heroStage->addChild(leftArrowButton, 253);
    bob(leftArrowButton, -5);
    rightArrowButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/unit/unit_arrow_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_ArrowR(sender); });
    rightArrowButton->setContentSize(platform::Size(rightArrowButton->getContentSize().width * 1.5f,
                                                    rightArrowButton->getContentSize().height * 1.5f));
    // The same image serves both sides; the negative scale mirrors it to point right.
    rightArrowButton->setScaleX(-1.0f);
    rightArrowButton->setPosition(backdrop.width / 2 - rightArrowButton->getContentSize().width / 2, arrowY);
    heroStage->addChild(rightArrowButton, 253);
    bob(rightArrowButton, 5);

    legendButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120, 60),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_Legend(sender); });
    // Whether the button is shown, and with which image, is decided for each hero in
    // rebuildFigure.
    if (legendButton) {
        legendButton->setText(Language::Lang("common_726"), 0);
        legendButton->setPosition(0.0f, gradePointLabel->getPositionY());
        heroStage->addChild(legendButton, 253);
    }

    // Groups the icon, label, effects and touch area, so that the score can be shown or hidden as
    // one.
    heroBattleScoreNode = platform::Node::create();
    heroBattleScoreNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    heroBattleScoreNode->setPosition(heroStage->getContentSize().width / 2, 90);
    heroStage->addChild(heroBattleScoreNode, 10);
    heroBattleScoreIcon = hero_window::sprite("res/ui/common/common_icon_fightpower_1.png");
    hero_window::sharpen(heroBattleScoreIcon);
    heroBattleScoreIcon->setScale(2.5f);
    heroBattleScoreIcon->setAnchorPoint(Vec2(0.0f, 0.5f));
    heroBattleScoreNode->addChild(heroBattleScoreIcon);
    heroBattleScoreLabel = hero_window::label("0", 36, hero_window::kHighlightColor);
    heroBattleScoreLabel->enableOutline(platform::Color4B::BLACK, 2);
    heroBattleScoreLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    heroBattleScoreNode->addChild(heroBattleScoreLabel);
    battlePowerEffect = levelUpSkeleton();
    if (battlePowerEffect) {
        battlePowerEffect->setAnchorPoint(Vec2(0.5f, 0.5f));
        heroBattleScoreNode->addChild(battlePowerEffect, 255);
    }
    battleUpEffect = levelUpSkeleton();
    if (battleUpEffect) {
        battleUpEffect->setAnchorPoint(Vec2(0.5f, 0.0f));
        heroBattleScoreNode->addChild(battleUpEffect, 255);
    }
    battleScoreTouch = ZubNode::ZubSpriteButton::createSprite(
        "zub/empty_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_BattleScore(sender); });
    // A single pixel stretched to 180 by 50. Centred at x = 90, it covers 0 to 180 from the node's
    // origin, where the icon and label are.
    battleScoreTouch->setContentSize(platform::Size(180, 50));
    battleScoreTouch->setAnchorPoint(Vec2(0.5f, 0.5f));
    battleScoreTouch->setPosition(90, 0);
    heroBattleScoreNode->addChild(battleScoreTouch);
}

// Replaces what belongs to one hero: skeleton, aura, title, rarity icon or touch area, and the
// legend button's look. It reads currentHero without a check; redrawTopInfo makes sure there is
// one before calling.
void UnitPopup::rebuildFigure() {
    if (heroSkeleton != nullptr) {
        heroSkeleton->removeFromParent();
        // Cleared at once, because the new skeleton may not get created below; later code then
        // sees null and not a removed node.
        heroSkeleton = nullptr;
    }
    if (platform::Node* touchArea = heroStage->getChildByTag(kFigureTouchTag)) touchArea->removeFromParent();
    if (auraSkeleton != nullptr) {
        auraSkeleton->removeFromParent();
        auraSkeleton = nullptr;
    }
    windowTitleLabel->setString(currentHero->getName());

    const bool creature = currentHero->isZuvuvor();
    // Shared by the figure, its aura and the touch area, so that they stay together. Creatures
    // stand at 200 and heroes at 235; hero 27, if not a creature, comes to 235 - 120 = 115.
    float figureY = creature ? 200.0f : 235.0f;
    if (currentHero->getIdx() == kLowFigureHero) figureY -= 120.0f;
    if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(currentHero)) {
        heroSkeleton = platform::SkeletonAnimation::createWithData(data);
    }
    if (heroSkeleton != nullptr) {
        skeleton_sounds::listen(heroSkeleton);
        heroSkeleton->setAnchorPoint(Vec2(0.5f, 0.0f));
        heroSkeleton->setPosition(0.0f, figureY);
        heroSkeleton->setScale(4.0f);
        heroSkeleton->setAnimation(1, GameManager::GetSpineAnimationName(CombatActor::State::IDLE, currentHero), true);
        heroStage->addChild(heroSkeleton, 252);
    }
    // Only loaded here. It gets its animation in redrawTopInfo, and only when the hero has an
    // artifact level.
    auraSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/character/aura/halidom_aura.json",
                                                                   "res/character/aura/halidom_aura.atlas");
    if (auraSkeleton != nullptr) {
        skeleton_sounds::listen(auraSkeleton);
        auraSkeleton->setPosition(0.0f, figureY);
        auraSkeleton->setScale(4.0f);
        heroStage->addChild(auraSkeleton, 252);
    }

    // Removed for every hero, since the next one may not be a monster and would otherwise keep the
    // icon of the last.
    if (platform::Node* rarity = heroStage->getChildByName(kRarityIconName)) rarity->removeFromParent();
    // A monster gets a rarity icon and no touch area, so tapping the figure opens an illustration
    // for other heroes only.
    if (const auto* monster = dynamic_cast<const InfoMonster*>(currentHero)) {
        platform::Scale9Sprite* rarity =
            hero_window::scale9(ZubUtils::format("res/icon/monster/monster_m_%d.png", monster->getRarity()));
        rarity->setName(kRarityIconName);
        rarity->setScale(2.5f);
        rarity->setAnchorPoint(Vec2(0.0f, 1.0f));
        rarity->setPosition(-330, 457);
        heroStage->addChild(rarity, 253);
    } else {
        ZubNode::ZubSpriteButton* touchArea =
            ZubNode::ZubSpriteButton::createSprite("zub/empty_pixel.png", [this](ZubNode::ZubButtonItem*) {
                // Looks at the hero shown when the tap comes, not the one shown when the area was
                // made.
                if (currentHero != nullptr && currentHero->isIllust()) openIllustration();
            });
        touchArea->setContentSize(platform::Size(150, 120));
        touchArea->setAnchorPoint(Vec2(0.5f, 0.0f));
        touchArea->setPosition(0.0f, figureY);
        touchArea->setTag(kFigureTouchTag);
        heroStage->addChild(touchArea, 253);
    }
    if (levelUpEffect) levelUpEffect->setPosition(0.0f, 256.0f);

    if (legendButton) {
        CharacterTables& tables = GameManager::getInstance().characters();
        // The cases go from strongest to weakest: a mini popup or test field hides the button
        // whatever the hero has, an unlocked legend form shows it normally, a form that exists but
        // is locked shows the off image, and a hero without one has no button.
        if (miniPopup || testFieldTarget) {
            legendButton->setVisible(false);
        } else if (currentHero->getLegendUnlocked()) {
            legendButton->setVisible(true);
            legendButton->setTexture("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png");
        } else if (tables.GetLegendCharacterInfo(currentHero->getIdx()) != nullptr) {
            legendButton->setVisible(true);
            legendButton->setTexture("res/ui/common/common_btn_1_off.png", "res/ui/common/common_btn_1_off.png");
        } else {
            legendButton->setVisible(false);
        }
    }
    // The grade is refreshed along with the figure; redrawTopInfo(false) does not update it by
    // itself.
    redrawGradePoint();
}

// Pass true when the hero has changed, so that the figure is built again; false keeps the figure
// and its running animation and refreshes skin, texts, equipment, alarms and marks. The flag is
// also handed on to redrawBattleScore.
void UnitPopup::redrawTopInfo(bool rebuild) {
    if (currentHero == nullptr || heroStage == nullptr) return;
    if (rebuild) rebuildFigure();

    // Set on each redraw, so a changed skin shows without building the figure again.
    if (heroSkeleton != nullptr) heroSkeleton->setSkin(currentHero->getSkinName(false));
    const int artifactLevel = currentHero->getArtifactLevel();
    if (auraSkeleton != nullptr && artifactLevel != 0) {
        const std::string aura = GameManager::GetArtifactAnimation(currentHero->getIdx(), artifactLevel);
        if (!aura.empty()) auraSkeleton->setAnimation(1, aura, true);
    }

    heroClassIcon->setTexture(GameManager::GetCharacterClassIconPath(currentHero->getClassType()));
    heroClassIcon->setScale(1.25f);
    heroLevelLabel->setString(ZubUtils::format("LV.%d", currentHero->getLevel()));
    heroLevelLabel->setColor(platform::Color3B(252, 231, 189));
    ZubUtils::ChangeLabel(heroLevelLabel, "LV.", hero_window::kHighlightColor, false, true);
    heroReinforceLabel->setString(ZubUtils::format(Language::Lang("common_2016").c_str(), currentHero->getReinforce()));
    if (heroGradeStar) heroGradeStar->setGrade(currentHero->getEvolution(), EQUIP_CORE::NONE);

    for (int i = 0; i < kWornSlots; ++i) {
        CellItem* cell = wornEquipCells[i];
        if (cell == nullptr) continue;
        const int slot = kWornOrder[i];
        if (InfoEquip* worn = currentHero->getEquipment(slot)) {
            cell->setInfo(worn);
            // The limit of 7 applies to reinforcing alone: a piece that can be reinforced raises
            // the alarm at level 6, but at level 7 only if isRareEnabled or isTranscendence says
            // so.
            cell->showAlarm((worn->isReinforceEnabled() && worn->getReinforceLevel() < 7) || worn->isRareEnabled() ||
                            worn->isTranscendence());
        } else {
            // Clears the last hero's piece before drawing the index for this slot and class, as
            // the same cells serve every hero.
            cell->setReward(0, 0, 0);
            cell->drawInfo(GameManager::GetEquipmentIndex(slot, currentHero->getClassType()));
            cell->showAlarm(false);
        }
    }

    const bool creature = currentHero->isZuvuvor();
    // Accepts a missing button or one without a second icon, so the calls below need no checks of
    // their own.
    const auto showIcon = [](ZubNode::ZubButtonItem* button, bool shown) {
        if (button != nullptr && button->icon2 != nullptr) button->icon2->setVisible(shown);
    };
    showIcon(growSubTabButtons[GROW_LEVEL], false);
    showIcon(growSubTabButtons[GROW_EVOLUTION], currentHero->isUpgradeEvolutionEnable());
    if (creature) {
        showIcon(tabButtons[TAB_GROW], currentHero->isUpgradeLevelEnable() || currentHero->isUpgradeEvolutionEnable());
    } else {
        showIcon(growSubTabButtons[GROW_REINFORCE], currentHero->isUpgradeReinforceEnable());
        // Asked once and used twice, so the equipment tab and the auto button on its page show the
        // same answer.
        const bool higher = currentHero->isHigherEquipExist();
        showIcon(tabButtons[TAB_EQUIPMENT], higher);
        if (platform::Node* bg = tabPages[TAB_EQUIPMENT]->getChildByName("BG")) {
            // A text button carries its alarm dot as its first icon, not the tabs' second one.
            if (auto* autoButton = dynamic_cast<TextButton*>(bg->getChildByName("autoButton"))) {
                autoButton->setAlarm(higher);
            }
        }
        showIcon(tabButtons[TAB_GROW],
                 currentHero->isUpgradeEvolutionEnable() || currentHero->isUpgradeReinforceEnable());
    }

    illustButton->setEnabled(true);
    illustButton->setOpacity(255);
    namePlate->setVisible(true);
    tribeIcon->setVisible(true);
    heroBattleScoreNode->setVisible(true);

    const std::string backdrop = creature ? "res/ui/unit/monster_bg_1.png" : "res/ui/unit/unit_bg_0.png";
    heroBackground->setTexture(backdrop);
    hero_window::sharpen(heroBackground);
    const std::string tribe =
        creature ? std::string("res/icon/monster/monster.png")
                 : ZubUtils::format("res/icon/character/ui/tribe_%d.png", currentHero->getTribe());
    tribeIcon->setTexture(tribe);
    tribeIcon->setScale(creature ? 1.2f : 0.8f);
    // Each of these nodes is set in both branches. Setting one in a single branch would leave it
    // in the wrong state after moving between a creature and a hero.
    if (creature) {
        artifactButton->setVisible(false);
        heroReinforceLabel->setVisible(false);
        gradeFlagButton->setVisible(false);
        gradePointLabel->setVisible(false);
        const InfoMonster* lineup = UserInfo::getInstance().getEquipZuvuvor(currentTeamType);
        // Compared by index, not by pointer, so the creature counts as lined up even if the two
        // are separate objects.
        inLineupMark->setVisible(lineup != nullptr && lineup->getIdx() == currentHero->getIdx());
    } else {
        redrawArtifactButton();
        heroReinforceLabel->setVisible(true);
        gradeFlagButton->setVisible(true);
        gradePointLabel->setVisible(true);
        redrawInLineupMark();
    }

    if (heroGradeStar) heroGradeStar->setPositionY(138.0f);
    // Everything on the plate is measured from its edges. With the plate at x = 0 and 400 wide,
    // the left edge is -200: the class icon goes to -170, the tribe icon to -125, and the lineup
    // mark to -220, just outside. The reinforce label ends up at 200 - 40 = 160.
    const float plateLeft = namePlate->getPositionX() - namePlate->getContentSize().width / 2;
    const float plateY = namePlate->getPositionY();
    heroClassIcon->setPosition(plateLeft + 30, plateY);
    tribeIcon->setPosition(plateLeft + 75, plateY);
    heroLevelLabel->setPosition(namePlate->getPositionX(), plateY);
    heroReinforceLabel->setPosition(namePlate->getPositionX() + namePlate->getContentSize().width / 2 - 40, plateY);
    inLineupMark->setPosition(plateLeft - 20, plateY);

    redrawBattleScore(rebuild);
}

// Marks a hero that is part of the team being viewed. It is called for heroes only; creatures are
// compared with the equipped one in redrawTopInfo. In CvC the mark is off whatever the teams hold.
void UnitPopup::redrawInLineupMark() {
    UserInfo& user = UserInfo::getInstance();
    if (isForCvC) {
        inLineupMark->setVisible(false);
    } else if (currentTeamType == kTribeTower) {
        // The two lookups count differently: a tower slot has to be above 0, while in a deck 0 is
        // already a valid place and only a negative result means absent.
        inLineupMark->setVisible(user.getTribeTowerSlot(currentHero->getIdx()) > 0);
    } else {
        const DeckInfo* deck = user.getDeckInfo(currentTeamType);
        inLineupMark->setVisible(deck != nullptr && deck->findUnitSlot(currentHero->getIdx()) >= 0);
    }
}

// Tests the costs of the next level's row, so an artifact at level 4 reads row 5. Without such a
// row there is nothing to buy and the answer is false. Cost 1 is paid in goods and always
// compared; costs 2 to 4 count only when their amount is not zero. Nothing is spent here.
bool UnitPopup::isArtifactUpgradeAffordable() const {
    const InfoCharacterArtifact* next = GameManager::getInstance().characters().GetInfoCharacterArtifact(
        currentHero->getIdx(), currentHero->getArtifactLevel() + 1);
    if (next == nullptr) return false;
    UserInfo& user = UserInfo::getInstance();
    if (user.getGoods(next->getMIdx(1)) < static_cast<std::uint32_t>(next->getMCount(1))) return false;
    if (next->getMCount(2) != 0 && user.getItemCount(next->getMIdx(2)) < static_cast<std::uint32_t>(next->getMCount(2))) {
        return false;
    }
    if (next->getMCount(3) != 0) {
        // Cost 3 is met by the pieces of all the user's heroes together, not just this one's: 20,
        // 30 and 10 cover a cost of 60 but not 61. The wide type keeps the sum from overflowing.
        long long pieces = 0;
        for (const InfoUnit* hero : user.getCharacter()) pieces += hero->getPiece();
        if (pieces < next->getMCount(3)) return false;
    }
    if (next->getMCount(4) != 0 && user.getItemCount(next->getMIdx(4)) < static_cast<std::uint32_t>(next->getMCount(4))) {
        return false;
    }
    return true;
}

// Gives the button one of four states, tested in order. If the settings were 3 and 5, a hero with
// artifact rows would show no button at evolution 2, the closed look at 3 and 4, and the open one
// from 5. A hero without rows gets the closed look at any evolution.
void UnitPopup::redrawArtifactButton() {
    const int heroId = currentHero->getIdx();
    // One row of any level is enough; this asks whether the hero has an artifact at all, not
    // whether the next level exists.
    const bool hasRows = GameManager::getInstance().characters().GetInfoCharacterArtifact().find(
                             [heroId](const InfoCharacterArtifact& row) { return row.getCharacterIdx() == heroId; }) != nullptr;
    // Label, icon and alarm have to be turned off here, because an earlier hero may have left them
    // visible. The button's name records which closed state it is in.
    const auto looksClosed = [this](const char* state) {
        artifactButton->setVisible(true);
        artifactButton->setName(state);
        artifactButton->setTexture("res/ui/artifact/common_halidom_bg_1.png");
        artifactLabel->setVisible(false);
        artifactIcon->setVisible(false);
        artifactAlarm->setVisible(false);
    };
    const int evolution = currentHero->getEvolution();
    const int unlockAt = GameManager::GetSettingInt(E_SETTING::CHARACTER_UNLOCK_UNIQUE_SLOT_OPEN);
    const int openAt = GameManager::GetSettingInt(E_SETTING::CHARACTER_UNIQUE_SLOT_OPEN);
    if (!hasRows) {
        looksClosed("NOT_EXIST");
    } else if (evolution < unlockAt) {
        // Hiding the button hides its icon, label and alarm too, as they are its children.
        artifactButton->setVisible(false);
    } else if (evolution < openAt) {
        looksClosed("UNLOCK_OPEN");
    } else {
        const int level = currentHero->getArtifactLevel();
        artifactButton->setVisible(true);
        artifactButton->setName("OPEN");
        artifactButton->setTexture(GameManager::GetArtifactBgPath(level));
        artifactLabel->setVisible(true);
        artifactLabel->setString(ZubUtils::format(Language::Lang("common_2853").c_str(), level));
        artifactIcon->setTexture(GameManager::GetArtifactIconPath(currentHero->getIdx(), level));
        artifactIcon->setVisible(true);
        // At level 0 the icon is darkened to show an artifact that is open but not yet raised.
        artifactIcon->setColor(level >= 1 ? platform::Color3B::WHITE : platform::Color3B(44, 44, 44));
        // Level 0 raises the alarm without looking at the costs; from level 1 on, the next upgrade
        // has to be affordable. A mini popup never shows it.
        artifactAlarm->setVisible(!miniPopup && (level == 0 || isArtifactUpgradeAffordable()));
    }
}

// Writes the average and picks the flag from three limits, which have to rise from green to purple
// for each flag to be reachable. An average equal to a limit belongs to the flag above: with
// limits of 2, 3 and 4, exactly 3 gives flag 03. Creatures are skipped, as their flag and label
// are hidden.
void UnitPopup::redrawGradePoint() {
    if (currentHero == nullptr || gradePointLabel == nullptr || currentHero->isZuvuvor()) return;
    const float average = currentHero->getGradePoint();
    // Only the text is rounded; the flag uses the exact average. With a limit of 3, an average of
    // 2.96 reads 3.0 but still gets the flag below that limit.
    gradePointLabel->setString(ZubUtils::format("%.1f", static_cast<double>(average)));
    const char* flag = "res/ui/unit/unit_icon_flag_04.png";
    if (average < GameManager::GetSettingValue(E_SETTING::GPA_GREEN)) {
        flag = "res/ui/unit/unit_icon_flag_01.png";
    } else if (average < GameManager::GetSettingValue(E_SETTING::GPA_BLUE)) {
        flag = "res/ui/unit/unit_icon_flag_02.png";
    } else if (average < GameManager::GetSettingValue(E_SETTING::GPA_PURPLE)) {
        flag = "res/ui/unit/unit_icon_flag_03.png";
    }
    gradeFlagButton->setTexture(flag);
}

void UnitPopup::openIllustration() {
    // Without a HUD the popup isn't created at all, so nothing is left without an owner.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(UnitIllustPopup::create(currentHero), true);
}

// Reads kWornOrder backwards: slot 5 gives the cell at index 2. The result is null for a slot not
// in the table, and also for a cell that couldn't be created, so callers have to check it.
CellItem* UnitPopup::getEquipmentSlot(int slot) const {
    for (int i = 0; i < kWornSlots; ++i) {
        if (kWornOrder[static_cast<std::size_t>(i)] == slot) return wornEquipCells[static_cast<std::size_t>(i)];
    }
    return nullptr;
}
