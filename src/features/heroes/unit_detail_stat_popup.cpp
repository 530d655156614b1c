/*
 * Builds a stat sheet for one hero or creature and recomputes its figures on demand. The create
 * call stores the two battle actors and then opens the popup, which takes over the hero, resets
 * the reference level to the hero's own and calls drawUI. The node tree comes from initUI with
 * empty labels and placeholder pictures; drawUI writes the figures and can run again at any time.
 * The arrows step the shared reference level and redraw, so the abilities follow it. Two
 * explanation views can lie over the panel, and a null pointer stands for a closed one.
 */
#include "features/heroes/unit_detail_stat_popup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "data/characters/combat_actor.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "platform/input/touch.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using platform::Vec2;

// The layout in initUI is measured from this size, mostly downwards from the top edge, so a change
// of height moves the upper rows but not the parts placed by a fixed height near the bottom.
const platform::Size kPanelSize(712, 982);
const platform::Size kInfoViewSize(620, 394);
// Distance of the name from the panel's top edge. With a tribe line above it the name sits at 982
// - 120 = 862; without one it moves up to 982 - 90 = 892, the height of the empty tribe label.
constexpr float kNameBelowTribe = 120.0f;
constexpr float kNameWithoutTribe = 90.0f;
// The reinforce row never shows a cap above this, whatever the record allows.
constexpr int kReinforceShownCap = 10;
// The monster park's creatures stand in park slots, not in a deck.
constexpr int kParkSlotType = 14;
constexpr int kCreatureDungeonSlotType = 28;
constexpr int kCreatureDungeonSlots = 5;

// Language keys in stat order. Entry k here and entry k of the explanations form one line of the
// detail view, so both tables must be reordered together.
constexpr const char* kStatNames[UnitDetailStatPopup::kStats] = {"common_1828", "common_695", "common_1406",
                                                                 "common_1463"};
constexpr const char* kStatExplanations[UnitDetailStatPopup::kStats] = {"common_685", "common_686", "common_620",
                                                                        "common_851"};

// Adds a label to the parent and hands back a borrowed pointer. With the default anchor the
// position is the middle of the label's left edge; centred texts pass their own anchor. A fit of 0
// sets no width limit.
ZubNode::ZubLabel* text(platform::Node* parent, const std::string& shown, float size, float fit, const Vec2& at,
                        const Vec2& anchor = Vec2(0.0f, 0.5f), const platform::Color3B& colour = hero_window::kNormalColor) {
    ZubNode::ZubLabel* label = hero_window::label(shown, size, colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    if (fit > 0) label->setMaxScaleWidth(fit);
    parent->addChild(label);
    return label;
}

// Switches the texture to nearest-pixel sampling so that enlarged pictures keep hard pixel edges.
// The setting belongs to the texture and not to the sprite, so it has to be applied again after a
// sprite gets another picture.
void sharpen(platform::Sprite* picture) {
    if (platform::Texture2D* texture = picture->getTexture()) texture->setAliasTexParameters();
}

}  // namespace

// Abilities 4 and 7..12 are rates shown in percent; 5 keeps two decimals; the rest are whole.
std::string UnitDetailStatPopup::formatAbility(int ability, float value, bool bonus) {
    // A rate of 0.125 becomes "12.50%", or "(+12.50%)" as a bonus; the doubled percent sign prints
    // a single one.
    if (ability == 4 || ability >= 7) return ZubUtils::format(bonus ? "(+%.2f%%)" : "%.2f%%", value * 100.0);
    if (ability == 5) return ZubUtils::format(bonus ? "(+%.2f)" : "%.2f", static_cast<double>(value));
    // Rounds instead of cutting off: 1234.6 is shown as "1235".
    return ZubUtils::format(bonus ? "(+%.0f)" : "%.0f", static_cast<double>(value));
}

// The actors are stored before showPopup because that call already draws, and drawUI hands them to
// every stat and ability query. After a failed init the object's first reference is released here.
// On success the popup is autoreleased, so the caller has to add it to a parent to keep it alive.
UnitDetailStatPopup* UnitDetailStatPopup::create(InfoUnit* hero, CombatActor* actor, CombatActor* target) {
    auto* popup = new UnitDetailStatPopup;
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    popup->actorCharacter = actor;
    popup->targetCharacter = target;
    popup->showPopup(hero);
    return popup;
}

// Views left open for the previous hero are closed before the new one is drawn. The reference
// level starts at the hero's own level; a null hero leaves the level alone and drawUI then changes
// nothing, so the old texts stay.
void UnitDetailStatPopup::showPopup(InfoUnit* hero) {
    PopupBase::showPopup();
    closeInfoViews();
    unitInfo = hero;
    if (unitInfo != nullptr) referenceLevel = unitInfo->getLevel();
    drawUI();
}

// Lays out the panel once with fixed captions and keeps pointers to whatever drawUI fills later.
// Coordinates are panel coordinates with the origin at the bottom left.
void UnitDetailStatPopup::initUI() {
    const platform::Size screen = getContentSize();
    background = hero_window::scale9("res/ui/common/small_popup/common_spopup_bg_2.png");
    background->setContentSize(kPanelSize);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background);
    const float w = kPanelSize.width;
    const float top = kPanelSize.height;

    // The close button goes through hidePopup, so a press while an explanation view is open closes
    // that view and leaves the popup standing.
    closeButton = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [this](ZubNode::ZubButtonItem*) {
                                                       hero_window::playButtonSound();
                                                       hidePopup();
                                                   });
    if (closeButton != nullptr) {
        closeButton->setPosition(w - 40, top - 40);
        background->addChild(closeButton, 2);
    }
    for (float y : {top - 190.0f, 200.0f}) {
        platform::Sprite* line = hero_window::sprite("res/ui/common/small_popup/common_spopup_line_1.png");
        line->setScaleX(1.2f);
        line->setPosition(w / 2, y);
        background->addChild(line);
    }
    ZubNode::ZubLabel* title = text(background, Language::Lang("common_828"), 30, 0, Vec2(w / 2, top - 40), Vec2(0.5f, 0.5f));
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));

    // The CvC button is built inside this button's null check because its height and position are
    // taken from it.
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_map.png",
                                                  [this](ZubNode::ZubButtonItem* pressed) {
                                                      hero_window::playButtonSound();
                                                      showDetailInfo(pressed);
                                                  });
    if (infoButton != nullptr) {
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setPosition(w - 110, top - 40);
        background->addChild(infoButton, 2);
        // The extra button appears only while a unit window exists and reports that it was opened
        // for CvC.
        UnitPopup* window = UnitPopup::getInstance();
        if (window != nullptr && window->getIsForCvC()) {
            const float height = infoButton->getContentSize().height;
            auto* cvc = TextButton::create(TextButton::TYPE_GREEN, platform::Size(110, height),
                                           [this](ZubNode::ZubButtonItem* pressed) {
                                               hero_window::playButtonSound();
                                               showCvCInfo(pressed);
                                           });
            if (cvc != nullptr) {
                cvc->setName("cvcOnlyBtn");
                cvc->setText(Language::Lang("common_517"), 16);
                // Works from the info button's left edge: 10 is the gap and 55 is half of this
                // button's width of 110. With an info button 60 wide at x 602, the left edge is
                // 572, so this button is centred at 507 and its right edge ends at 562.
                const float infoLeft = infoButton->getPositionX() - infoButton->getContentSize().width / 2;
                cvc->setPosition(infoLeft - 10 - 55, infoButton->getPositionY());
                background->addChild(cvc, 2);
                cvcButton = cvc;
            }
        }
    }

    // This picture and the two icons below start with a placeholder texture; drawUI replaces it
    // once a hero is known.
    portrait = hero_window::sprite("zub/empty_pixel.png");
    portrait->setScale(2.0f);
    portrait->setPosition(110, top - 130);
    background->addChild(portrait);
    tribeLabel = text(background, "", 24, 320, Vec2(200, top - 90));
    unitNameLabel = text(background, "", 32, 320, Vec2(200, top - kNameBelowTribe));
    classIcon = hero_window::sprite("zub/empty_pixel.png");
    classIcon->setScale(0.7f);
    classIcon->setPosition(540, top - 100);
    background->addChild(classIcon);
    classLabel = text(background, "", 24, 120, Vec2(570, top - 100));
    attackTypeIcon = hero_window::sprite("zub/empty_pixel.png");
    attackTypeIcon->setScale(0.7f);
    attackTypeIcon->setPosition(540, top - 150);
    background->addChild(attackTypeIcon);
    attackTypeLabel = text(background, "", 24, 120, Vec2(570, top - 150));

    // The blocks below are chained to this height, so moving it moves them all. From 982 it gives
    // 752 here, 652 for the level bar, 582 for the first stat row, 492 for the first ability row
    // and 232 for the tribe line.
    const float growthY = top - 230;
    text(background, Language::Lang("common_580"), 22, 110, Vec2(40, growthY), Vec2(0.0f, 0.5f), hero_window::kCaptionColor);
    levelValueLabel = text(background, "", 22, 0, Vec2(160, growthY));
    text(background, Language::Lang("common_1430"), 22, 110, Vec2(40, growthY - 36), Vec2(0.0f, 0.5f), hero_window::kCaptionColor);
    evolutionValueLabel = text(background, "", 22, 0, Vec2(160, growthY - 36));
    text(background, Language::Lang("common_311"), 22, 110, Vec2(380, growthY - 36), Vec2(0.0f, 0.5f), hero_window::kCaptionColor);
    reinforceValueLabel = text(background, "", 22, 0, Vec2(500, growthY - 36));

    const float barY = growthY - 100;
    platform::Sprite* barLine = hero_window::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    barLine->setScaleX(1.1f);
    barLine->setPosition(w / 2, barY + 40);
    background->addChild(barLine);
    referenceLevelLabel = text(background, "", 26, 340, Vec2(w / 2, barY), Vec2(0.5f, 0.5f));
    referenceLevelLabel->enableOutline(platform::Color4B::BLACK, 1);
    // Both arrows share this code and one picture. The side is captured by value because the loop
    // variable is gone when a press arrives.
    for (bool left : {true, false}) {
        auto listener = [this, left](ZubNode::ZubButtonItem* pressed) {
            hero_window::playButtonSound();
            if (left) {
                onClick_LevelDown(pressed);
            } else {
                onClick_LevelUp(pressed);
            }
        };
        ZubNode::ZubSpriteButton* arrow = ZubNode::ZubSpriteButton::create("res/ui/common/common_arrow_7.png", listener);
        // A missing arrow leaves its pointer null and does not stop the other one from being made.
        if (arrow == nullptr) continue;
        arrow->setContentSize(platform::Size(120, 120));
        arrow->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        arrow->setPosition(w / 2 + (left ? -190.0f : 190.0f), barY);
        // The picture is turned by half a circle to point the other way.
        if (left) arrow->setRotation(180.0f);
        background->addChild(arrow, 2);
        (left ? leftArrow : rightArrow) = arrow;
    }

    // Stats: 1 and 2 on the left, 3 and 4 on the right; abilities in six rows under them.
    const float gridTop = barY - 70;
    constexpr float kRowStep = 40.0f;
    // Makes one caption, value and bonus. The last two parameters are references to pointers, so
    // the new labels land directly in the member arrays. The bonus position is provisional: drawUI
    // moves it next to the value once the text's width is known.
    auto row = [this](const std::string& name, int column, float y, ZubNode::ZubLabel*& value, ZubNode::ZubLabel*& bonus) {
        const float x = column == 0 ? 40.0f : 370.0f;
        text(background, name, 20, column == 0 ? 110.0f : 160.0f, Vec2(x, y), Vec2(0.0f, 0.5f), hero_window::kCaptionColor);
        value = text(background, "", 20, 0, Vec2(x + (column == 0 ? 120.0f : 170.0f), y));
        bonus = text(background, "", 14, 0, Vec2(x + 200.0f, y), Vec2(0.0f, 0.5f), hero_window::kGainColor);
    };
    for (int k = 0; k < kStats; ++k) {
        row(GameManager::GetCharacterStatName(k + 1), k / 2, gridTop - (k % 2) * kRowStep, statValueLabels[k], statBonusLabels[k]);
    }
    const float abilityTop = gridTop - 2 * kRowStep - 10;
    for (int r = 0; r < kAbilities; ++r) {
        row(GameManager::GetCharacterAbilityName(kAbilityRows[r]), r / 6, abilityTop - (r % 6) * kRowStep,
            abilityValueLabels[r], abilityBonusLabels[r]);
    }

    // Six ability rows of 40 and a gap of 20 lie above this line, so another ability row would run
    // into it unless this offset grows too.
    const float tribeY = abilityTop - 6 * kRowStep - 20;
    platform::Sprite* tribeLine = hero_window::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    tribeLine->setScaleX(1.1f);
    tribeLine->setPosition(w / 2, tribeY + 26);
    background->addChild(tribeLine);
    text(background, Language::Lang("common_1389"), 24, 100, Vec2(40, tribeY), Vec2(0.0f, 0.5f), hero_window::kCaptionColor);
    tribeAreaLabel = text(background, "", 24, 440, Vec2(150, tribeY));

    battleScoreIcon = hero_window::sprite("res/ui/common/common_icon_fightpower_1.png");
    battleScoreIcon->setScale(3.5f);
    battleScoreIcon->setPosition(w / 2, 120);
    sharpen(battleScoreIcon);
    background->addChild(battleScoreIcon);
    battleScoreLabel = text(background, "0", 42, 0, Vec2(w / 2, 50), Vec2(0.5f, 0.5f));
    battleScoreLabel->enableOutline(platform::Color4B::BLACK, 2);
    // A transparent button of 180 by 180 centred at height 95 spans 5 to 185, which takes in the
    // centres of both the icon at 120 and the score at 50, so a press on either opens the
    // explanation.
    ZubNode::ZubSpriteButton* scoreArea = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/empty_pixel.png", [this](ZubNode::ZubButtonItem*) {
            hero_window::playButtonSound();
            onClick_BattleScore();
        });
    if (scoreArea != nullptr) {
        scoreArea->setTextureSize(platform::Size(180, 180));
        scoreArea->setOpacity(0);
        scoreArea->setName("battleScoreArea");
        scoreArea->setPosition(w / 2, 95);
        background->addChild(scoreArea, 3);
    }
}

// Needs a hero to be set, which drawUI checks before it calls. Records are matched by their index
// and not by address, so two objects for the same creature count as equal.
bool UnitDetailStatPopup::creatureInDeck(int slotType) const {
    if (!unitInfo->isZuvuvor() || slotType == kParkSlotType) return false;
    UserInfo& user = UserInfo::getInstance();
    if (slotType == kCreatureDungeonSlotType) {
        // An empty slot yields null and is skipped, so gaps between occupied slots do not end the
        // search.
        for (int slot = 0; slot < kCreatureDungeonSlots; ++slot) {
            const InfoMonster* placed = user.getEquipZuvuvorDungeon(slot);
            if (placed != nullptr && placed->getIdx() == unitInfo->getIdx()) return true;
        }
        return false;
    }
    const InfoMonster* placed = user.getEquipZuvuvor(slotType);
    return placed != nullptr && placed->getIdx() == unitInfo->getIdx();
}

// Rewrites every figure from the record, so it can be repeated after any change. The order matters
// in two places: the reference level is settled before the abilities are computed, and the bonuses
// are placed after the value texts are set.
void UnitDetailStatPopup::drawUI() {
    if (background == nullptr || unitInfo == nullptr) return;
    InfoUnit& hero = *unitInfo;
    // A hero's icon is set as a sprite frame, any other character's as a texture by path, so the
    // two calls are not interchangeable.
    if (hero.getType() == E_CHARACTER_TYPE::HERO) {
        portrait->setSpriteFrame(GameManager::GetCharacterIconPath(&hero));
    } else {
        portrait->setTexture(GameManager::GetMonsterIconPath(hero.getType(), hero.getRid(), false));
    }
    // Comes after the icon change, since the new texture has its own sampling setting.
    sharpen(portrait);

    const std::string tribe = GameManager::GetCharactetTribeName(hero.getTribe());
    tribeLabel->setString(tribe);
    unitNameLabel->setPositionY(kPanelSize.height - (tribe.empty() ? kNameWithoutTribe : kNameBelowTribe));
    unitNameLabel->setString(hero.getName());

    classIcon->setTexture(GameManager::GetCharacterClassIconPath(hero.getClassType()));
    classLabel->setString(GameManager::GetCharacterClassName(hero.getClassType()));
    attackTypeIcon->setTexture(GameManager::GetAttackTypeIconPath(hero.getAttackType()));
    attackTypeLabel->setString(GameManager::GetAttackTypeText(hero.getAttackType()));

    levelValueLabel->setString(ZubUtils::format("%d/%d", hero.getLevel(), hero.getMaxLevel()));
    evolutionValueLabel->setString(ZubUtils::format("%d/%d", hero.getEvolution(), hero.getMaxEvolutionLevel()));
    reinforceValueLabel->setString(
        ZubUtils::format("%d/%d", hero.getReinforce(), std::min(hero.getMaxReinforceLevel(), kReinforceShownCap)));

    // The stat enum counts from 1, hence k + 1. The last argument selects which figure getStat
    // returns: false for the value, true for the part shown in brackets. The abilities below have
    // no such switch and get their bonus by subtraction.
    for (int k = 0; k < kStats; ++k) {
        const auto stat = static_cast<E_CHARACTER_STAT>(k + 1);
        statValueLabels[k]->setString(ZubUtils::format("%.0lf", hero.getStat(stat, actorCharacter, targetCharacter, false)));
        statBonusLabels[k]->setString(ZubUtils::format("(+%.0lf)", hero.getStat(stat, actorCharacter, targetCharacter, true)));
    }

    // A target with a record sets the reference level on every redraw and so takes precedence over
    // a level chosen with the arrows. Without one the chosen level stands.
    if (targetCharacter != nullptr && targetCharacter->getInfo() != nullptr) referenceLevel = targetCharacter->getInfo()->getLevel();
    UnitPopup* window = UnitPopup::getInstance();
    // Without an open unit window the team type falls back to 0, and this value still goes into
    // the deck check and the ability queries.
    const int slotType = window != nullptr ? window->getCurrentTeamType() : 0;
    const bool inDeck = creatureInDeck(slotType);
    std::array<float, kAbilities> withEquipment{};
    std::array<float, kAbilities> bare{};
    // The two passes differ only in the flag after the target, which counts equipment in or out.
    // All other arguments must stay the same in both, or the difference would hold more than the
    // equipment's share.
    for (int r = 0; r < kAbilities; ++r) {
        withEquipment[r] = static_cast<float>(hero.getAbility(static_cast<E_CHARACTER_ABILITY>(kAbilityRows[r]), actorCharacter,
                                                              targetCharacter, true, false, inDeck, referenceLevel, slotType));
    }
    for (int r = 0; r < kAbilities; ++r) {
        bare[r] = static_cast<float>(hero.getAbility(static_cast<E_CHARACTER_ABILITY>(kAbilityRows[r]), actorCharacter,
                                                     targetCharacter, false, false, inDeck, referenceLevel, slotType));
    }
    for (int r = 0; r < kAbilities; ++r) {
        abilityValueLabels[r]->setString(formatAbility(kAbilityRows[r], withEquipment[r], false));
        // For ability 7 with 0.30 equipped and 0.25 bare, the row reads "30.00%" and "(+5.00%)".
        // The absolute value keeps a minus sign from following the plus in the format.
        abilityBonusLabels[r]->setString(formatAbility(kAbilityRows[r], std::fabs(withEquipment[r] - bare[r]), true));
    }

    // Finds the value's right edge from its position, scaled width and anchor. A value at x 160,
    // 50 wide, unscaled and anchored left ends at 210, so its bonus starts at 214. Run before the
    // texts are set, it would use the old widths.
    auto besideValue = [](ZubNode::ZubLabel* value, ZubNode::ZubLabel* bonus) {
        const float right = value->getPositionX() + value->getContentSize().width * value->getScaleX() *
                                                        (1.0f - value->getAnchorPoint().x);
        bonus->setPosition(right + 4, value->getPositionY());
    };
    for (int k = 0; k < kStats; ++k) besideValue(statValueLabels[k], statBonusLabels[k]);
    for (int r = 0; r < kAbilities; ++r) besideValue(abilityValueLabels[r], abilityBonusLabels[r]);

    const int tribeIdx = hero.getTribe();
    // The translated text serves as the format string, so each language must keep a string
    // conversion for the area name followed by a floating-point one for the percentage. A setting
    // of 0.1 is passed as 10.
    tribeAreaLabel->setString(ZubUtils::format(
        Language::Lang("common_229").c_str(), GameManager::GetFieldAreaName(GameManager::GetCharactetTribeFieldArea(tribeIdx)).c_str(),
        static_cast<double>(GameManager::GetSettingValue(E_SETTING::TRIBE_EFFECT_ABILITY)) * 100.0));
    referenceLevelLabel->setString(ZubUtils::format(Language::Lang("common_132").c_str(), referenceLevel));
    battleScoreLabel->setString(ZubUtils::toString(static_cast<unsigned int>(hero.getBattleScore())));
}

// The level stops at 1, and a value already below that is lifted to 1.
void UnitDetailStatPopup::onClick_LevelDown(ZubNode::ZubButtonItem*) {
    referenceLevel = referenceLevel <= 1 ? 1 : referenceLevel - 1;
    drawUI();
}

// The hero's own maximum level is no limit here, since the reference level is kept apart from the
// record.
void UnitDetailStatPopup::onClick_LevelUp(ZubNode::ZubButtonItem*) {
    // The level is a signed 32-bit number: stop at its top rather than wrap to a negative level.
    if (referenceLevel < INT_MAX) ++referenceLevel;
    drawUI();
}

// Only the body text differs between a creature and a hero; the alert gets no callbacks, so
// nothing here reacts to its button.
void UnitDetailStatPopup::onClick_BattleScore() {
    if (unitInfo == nullptr) return;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(unitInfo->isZuvuvor() ? "common_2250" : "common_2251"),
                                                nullptr, nullptr);
}

// Both callers check the panel first, as it is used here without a test. Depth 10 puts the view
// above the panel's buttons at 2 and 3. The panel owns the view and the caller keeps a borrowed
// pointer.
platform::Scale9Sprite* UnitDetailStatPopup::makeInfoView() {
    platform::Scale9Sprite* view = hero_window::scale9("res/ui/common/common_toast_popup_2.png");
    view->setContentSize(kInfoViewSize);
    view->setAnchorPoint(Vec2(0.5f, 0.5f));
    view->setPosition(kPanelSize.width / 2, kPanelSize.height / 2);
    background->addChild(view, 10);
    return view;
}

// An open view makes a further press do nothing, so views cannot pile up.
void UnitDetailStatPopup::showDetailInfo(ZubNode::ZubButtonItem*) {
    if (detailInfoView != nullptr || background == nullptr) return;
    detailInfoView = makeInfoView();
    const float w = kInfoViewSize.width;
    text(detailInfoView, Language::Lang("common_305"), 36, 520, Vec2(w / 2, kInfoViewSize.height - 50), Vec2(0.5f, 0.5f));
    for (int k = 0; k < kStats; ++k) {
        // With a view height of 394 the four lines sit at 264, 204, 144 and 84.
        const float y = kInfoViewSize.height - 130 - k * 60.0f;
        ZubNode::ZubLabel* name = text(detailInfoView, ZubUtils::format("%s : ", Language::Lang(kStatNames[k]).c_str()), 20, 75,
                                       Vec2(20, y), Vec2(0.0f, 0.5f), hero_window::kHighlightColor);
        // The explanation starts where the scaled name ends, so names of different length leave no
        // uneven gap.
        text(detailInfoView, Language::Lang(kStatExplanations[k]), 20, 500,
             Vec2(name->getPositionX() + name->getContentSize().width * name->getScaleX(), y));
    }
}

// Tracked by its own pointer, so opening it does not close the detail view. The body texts are
// limited to 580, which leaves 20 on each side.
void UnitDetailStatPopup::showCvCInfo(ZubNode::ZubButtonItem*) {
    if (cvcInfoView != nullptr || background == nullptr) return;
    cvcInfoView = makeInfoView();
    const float w = kInfoViewSize.width;
    text(cvcInfoView, Language::Lang("common_521"), 32, 0, Vec2(w / 2, kInfoViewSize.height - 50), Vec2(0.5f, 0.5f));
    text(cvcInfoView, Language::Lang("common_520"), 24, w - 40, Vec2(20, kInfoViewSize.height - 140));
    text(cvcInfoView, Language::Lang("common_1425"), 24, w - 40, Vec2(20, kInfoViewSize.height - 220));
}

// Takes the pointer by reference so that the member itself becomes null. A stale pointer would
// keep the view from being opened again and would send later touches to a removed node.
void UnitDetailStatPopup::closeView(platform::Scale9Sprite*& view) {
    if (view == nullptr) return;
    view->removeAllChildren();
    view->removeFromParent();
    view = nullptr;
}

void UnitDetailStatPopup::closeInfoViews() {
    closeView(detailInfoView);
    closeView(cvcInfoView);
}

// A touch the base refuses changes nothing here. A touch outside an open view closes it, one
// inside leaves it open, and in both cases the popup claims the touch.
bool UnitDetailStatPopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    if (background == nullptr) return true;
    // The views are children of the panel and their boxes are in its coordinates, so the touch has
    // to be converted to that space before the comparison.
    const Vec2 at = background->convertToNodeSpace(touch->getLocation());
    if (detailInfoView != nullptr && !detailInfoView->getBoundingBox().containsPoint(at)) closeView(detailInfoView);
    if (cvcInfoView != nullptr && !cvcInfoView->getBoundingBox().containsPoint(at)) closeView(cvcInfoView);
    return true;
}

// Each call takes away one layer and returns. With both views open it needs three calls until the
// base closes the popup.
void UnitDetailStatPopup::hidePopup() {
    if (detailInfoView != nullptr) {
        closeView(detailInfoView);
        return;
    }
    if (cvcInfoView != nullptr) {
        closeView(cvcInfoView);
        return;
    }
    PopupBase::hidePopup();
}

void UnitDetailStatPopup::removePopup() { PopupBase::removePopup(); }
