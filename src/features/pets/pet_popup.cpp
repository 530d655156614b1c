/*
 * Shows one pet with its picture, stars and battle score above two tabs, evolution and skill, and
 * lets arrows step through the player's pets. shownPet, currentTab and teamType are the shared
 * state: opening, stepping and switching tabs change them and then call redrawTab and
 * redrawTopInfo. A full top redraw is for another pet and sets the score at once, while a partial
 * one is for a change to the same pet and makes the score count up or down. That count only sets
 * its start and end values; update moves it on each frame.
 */
#include "features/pets/pet_popup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/game_manager.h"
#include "features/equipment/add_popup_label.h"
#include "features/pets/pet_preview_popup.h"
#include "net/messages/packet_manager_battle_score.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

namespace {

constexpr const char* kPetScreen = "pet popup";
constexpr const char* kPetFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kLevelUpEffect = "res/ui/effect/spine_level_up";
constexpr float kPanelWidth = 724.0f;
constexpr float kPanelHeight = 1240.0f;
// A score change takes this long to count through, whatever its size.
constexpr float kCountSeconds = 1.0f;
constexpr int kPowerEffectZ = 255;
// Indexed like pages and tabButtons: 0 is the evolution tab and 1 the skill tab, the same split as
// in redrawTab.
const char* const kTabTitleKeys[PetPopup::kTabs] = {"common_1430", "common_916"};
const platform::Color3B kPetTitle{63, 52, 41};
const platform::Color3B kLightText{247, 245, 235};
const platform::Color3B kUnselectedTab{169, 178, 193};
const platform::Color3B kPower{246, 206, 44};
const platform::Color3B kRise{55, 128, 15};
const platform::Color3B kFall{255, 106, 73};

// Only the initialisation counts: it registers the factory under kName so that the HUD can build
// the popup by name.
const bool petPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(PetPopup::kName, []() -> platform::Node* { return PetPopup::create(); });
    return true;
}();

// Creates a hidden effect; callers show it and start an animation when needed. Used for the effect
// over the pet and for the two around the score. Returns null if the skeleton can't be created, so
// each user has to test for that.
platform::SkeletonAnimation* levelUpSkeleton() {
    platform::SkeletonAnimation* effect = platform::SkeletonAnimation::createWithJsonFile(
        std::string(kLevelUpEffect) + ".json", std::string(kLevelUpEffect) + ".atlas", 1.0f);
    if (effect == nullptr) return nullptr;
    effect->setVisible(false);
    // Each effect hides itself once its animation has played.
    effect->setCompleteListener([effect](platform::TrackEntry*) { effect->setVisible(false); });
    return effect;
}

// Reads the number back from the label, which during a count is the value on screen at that
// moment. Parsing stops at the first character that isn't a digit, and text without leading digits
// gives 0. This works because the popup writes the score as plain digits: "12,345" would be read
// as 12.
std::uint32_t shownNumber(const ZubNode::ZubLabel& label) {
    const std::string text = label.getString();
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

PetPopup* PetPopup::create() { return initSharedPopup(new PetPopup); }

// Order matters here: the pages must exist before the two tabs are filled, and the panel before
// the top area is built on it.
void PetPopup::initUI() {
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kPanelWidth, kPanelHeight), kPetScreen);
    panel->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.475f);
    addChild(panel);
    title = ui_nodes::label("", kPetFont, 32.0f, kPetTitle);
    title->setPosition(kPanelWidth * 0.5f, kPanelHeight - 40.0f);
    panel->addChild(title);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setPosition(kPanelWidth - 40.0f, kPanelHeight - 40.0f);
        panel->addChild(close);
    }

    platform::Node* tabHolder = platform::Node::create();
    tabHolder->setPosition(kPanelWidth * 0.0125f, 0.0f);
    panel->addChild(tabHolder);
    // Starting value for the case that neither tab button can be created; otherwise the last one
    // made sets it. The line under the top area is placed from it.
    float tabTop = 680.0f;
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The page is made before the button is tested, so it exists even when its tab button
        // doesn't. The button arrays may hold null, and selectTab checks for that.
        pages[at] = platform::Node::create();
        pages[at]->setContentSize(platform::Size(kPanelWidth, 600.0f));
        pages[at]->setPosition(0.0f, 48.0f);
        panel->addChild(pages[at], 1);
        ZubNode::ZubSpriteButton* tab = ZubNode::ZubSpriteButton::create(
            "res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png", "res/ui/common/common_tap_on.png",
            [this](ZubNode::ZubButtonItem* sender) { onClick_Tab(sender); });
        if (tab == nullptr) continue;
        tab->setTextureSize(platform::Size(350.0f, tab->getContentSize().height));
        tab->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // The centres are about 176.5 and 529.4, so two tabs 350 wide stand side by side with a
        // gap of roughly 3.
        tab->setPosition(kPanelWidth * 0.975f * (i == 0 ? 0.25f : 0.75f), 680.0f);
        // onClick_Tab tells the tabs apart by this tag alone.
        tab->setTag(i);
        tabHolder->addChild(tab);
        tabButtons[at] = tab;
        const platform::Size size = tab->getContentSize();
        tabTitles[at] = ui_nodes::label(Language::Lang(kTabTitleKeys[i]), kPetFont, 24.0f, platform::Color3B::WHITE);
        tabTitles[at]->setPosition(size.width * 0.5f, size.height * 0.5f);
        tab->addChild(tabTitles[at]);
        tabAlarms[at] = ui_nodes::sprite("res/ui/common/common_alarm.png", kPetScreen);
        tabAlarms[at]->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        tabAlarms[at]->setPosition(size.width, size.height);
        tabAlarms[at]->setVisible(false);
        tab->addChild(tabAlarms[at]);
        tabTop = 680.0f + size.height;
    }
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/common_tap_line.png", platform::Size(705.0f, 4.0f), kPetScreen);
    line->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    line->setPosition(kPanelWidth * 0.0125f, tabTop + 2.0f);
    panel->addChild(line);

    buildTopArea(panel);
    initSkillTab();
    initEvolutionTab();

    // Builds either arrow from one picture that points left; the right one is flipped. The sign
    // mirrors place and movement: each slides 5 outwards in half a second and returns in a
    // quarter, so the loop adds up to zero and the arrow doesn't wander.
    const auto arrow = [this](int direction) {
        ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            "res/ui/unit/unit_arrow_1.png", [this, direction](ZubNode::ZubButtonItem*) { onClick_Arrow(direction); });
        if (button == nullptr) return button;
        const float sign = direction < 0 ? -1.0f : 1.0f;
        button->setAnchorPoint(platform::Vec2(direction < 0 ? 0.0f : 1.0f, 0.5f));
        button->setPosition(direction < 0 ? -5.0f : kPanelWidth + 5.0f, kPanelHeight - 270.0f);
        if (direction > 0 && button->sprite != nullptr) button->sprite->setFlippedX(true);
        button->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::MoveBy::create(0.5f, platform::Vec2(5.0f * sign, 0.0f)),
                                       platform::MoveBy::create(0.25f, platform::Vec2(-5.0f * sign, 0.0f)))));
        panel->addChild(button);
        return button;
    };
    previousArrow = arrow(-1);
    nextArrow = arrow(1);

    currentTab = 0;
    // Turns on the per-frame update, without which the score would never count.
    scheduleUpdate();
}

// The area's origin is the panel's horizontal middle at height 756, so x = 0 below means centred
// and the info button's 310 lies to the right. The card stays without a picture until the first
// full redrawTopInfo.
void PetPopup::buildTopArea(platform::Node* parent) {
    topArea = platform::Node::create();
    topArea->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    topArea->setPosition(kPanelWidth * 0.5f, 756.0f);
    parent->addChild(topArea);
    backgroundCard = platform::Sprite::create();
    backgroundCard->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    backgroundCard->setScale(2.0f);
    topArea->addChild(backgroundCard);
    levelUpEffect = levelUpSkeleton();
    if (levelUpEffect != nullptr) {
        levelUpEffect->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        topArea->addChild(levelUpEffect, 1);
    }
    platform::Node* buttons = platform::Node::create();
    topArea->addChild(buttons, 1);
    gradeStars = GradeStar::create();
    if (gradeStars != nullptr) {
        gradeStars->setStarType(static_cast<GradeStar::GRADESTAR_TYPE>(3));
        gradeStars->setPosition(0.0f, 114.0f);
        topArea->addChild(gradeStars, 10);
    }
    platform::Sprite* plateSprite = ui_nodes::sprite("res/ui/unit/unit_equip_text_bg5.png", kPetScreen);
    plateSprite->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // Doubled before plateSize is read, as the icon, the mark and the tap area are all placed from
    // the final size.
    plateSprite->setContentSize(plateSprite->getContentSize() * 2.0f);
    topArea->addChild(plateSprite);
    plate = plateSprite;
    const platform::Size plateSize = plate->getContentSize();
    classIcon = ui_nodes::sprite("res/ui/pet/pet_class_1.png", kPetScreen);
    classIcon->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    classIcon->setScale(1.25f);
    classIcon->setPosition(classIcon->getContentSize().width * 0.5f + 50.0f, plateSize.height * 0.5f - 5.0f);
    plate->addChild(classIcon);
    // Needs plate to be set already, since it reads the plate's size and adds the row to it.
    buildPowerRow();
    deckMark = ui_nodes::sprite("res/ui/equip/equip_icon_e.png", kPetScreen);
    deckMark->setScale(1.25f);
    deckMark->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    deckMark->setPosition(plateSize.width - (deckMark->getContentSize().width * 0.5f + 5.0f), plateSize.height * 0.5f - 5.0f);
    deckMark->setVisible(false);
    plate->addChild(deckMark);
    if (ZubNode::ZubSpriteButton* touch = ZubNode::ZubSpriteButton::create(
            "", [this](ZubNode::ZubButtonItem*) { onClick_BattleScoreInfo(); })) {
        touch->setName("BATTLE_SCORE_INFO");
        touch->setContentSize(platform::Size(180.0f, 50.0f));
        touch->setPosition(plateSize.width * 0.5f, plateSize.height * 0.5f);
        plate->addChild(touch);
    }
    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem*) { onClick_Info(); });
    if (infoButton != nullptr) {
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setPosition(310.0f, 360.0f);
        buttons->addChild(infoButton);
    }
}

// Makes the icon, the number and two effects as one row. Only the parts are created here;
// setBattleScorePosition does the spacing, because that depends on how wide the number is.
void PetPopup::buildPowerRow() {
    const platform::Size plateSize = plate->getContentSize();
    powerRow = platform::Node::create();
    powerRow->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    powerRow->setPosition(plateSize.width * 0.5f, plateSize.height * 0.5f - 5.0f);
    plate->addChild(powerRow);
    powerIcon = ui_nodes::sprite("res/ui/common/common_icon_fightpower_1.png", kPetScreen);
    ui_nodes::nearestClamped(powerIcon);
    powerIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    powerIcon->setScale(2.5f);
    powerRow->addChild(powerIcon);
    powerNumber = ui_nodes::label("0", kPetFont, 36.0f, kPower);
    powerNumber->enableOutline(platform::Color4B::BLACK, 2);
    powerNumber->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    powerRow->addChild(powerNumber);
    for (std::size_t i = 0; i < powerEffects.size(); ++i) {
        powerEffects[i] = levelUpSkeleton();
        if (powerEffects[i] == nullptr) continue;
        // The second effect stands on top of the number, so it is anchored at its bottom edge.
        // Both get a z above the number's, the first one far above.
        if (i == 1) powerEffects[i]->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        powerRow->addChild(powerEffects[i], i == 0 ? kPowerEffectZ : 1);
    }
    setBattleScorePosition();
}

// Also called while the popup is open. Then it keeps the current tab and only redraws, whereas a
// fresh opening plays the opening animation and starts on the first tab and first skill icon.
// Either way the top is redrawn in full, so another pet's score appears without counting.
void PetPopup::showPopup(InfoPet* pet, int type) {
    shownPetHold = pet;
    shownPet = pet;
    setCurrentTeamType(type);
    if (!isVisible()) {
        PopupBase::showPopup();
        if (panel != nullptr) ZubAction::ShowPopup(panel, false);
        // Goes through the tap handler, so opening the popup also plays the button sound.
        if (tabButtons[0] != nullptr) onClick_Tab(tabButtons[0]);
        if (skillIcons[0] != nullptr) onClick_Skill(skillIcons[0]);
    } else {
        redrawTab();
    }
    redrawTopInfo(true);
}

void PetPopup::hidePopup() {
    PopupBase::hidePopup();
    // Closing in the middle of the effect would otherwise leave it visible for the next showing.
    if (levelUpEffect != nullptr) levelUpEffect->setVisible(false);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

void PetPopup::removePopup() { PopupBase::removePopup(); }

void PetPopup::onClick_Tab(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (sender == nullptr) return;
    // Any tag other than 1 leads to tab 0, which keeps the index inside the two pages.
    selectTab(sender->getTag() == 1 ? 1 : 0);
}

// Resets every tab first and then marks the chosen one, so it doesn't need to know which was
// selected before. The index isn't checked and has to be 0 or 1.
void PetPopup::selectTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (pages[at] != nullptr) pages[at]->setVisible(false);
        if (tabButtons[at] != nullptr) {
            tabButtons[at]->setVisible(true);
            tabButtons[at]->setEnabled(true);
        }
        if (tabTitles[at] != nullptr) tabTitles[at]->setColor(kUnselectedTab);
    }
    const auto chosen = static_cast<std::size_t>(tab);
    currentTab = tab;
    if (pages[chosen] != nullptr) pages[chosen]->setVisible(true);
    // The chosen tab is disabled so that tapping it again does nothing; the loop above enables it
    // once another is picked.
    if (tabButtons[chosen] != nullptr) tabButtons[chosen]->setEnabled(false);
    if (tabTitles[chosen] != nullptr) tabTitles[chosen]->setColor(kLightText);
    redrawTab();
}

// Draws only the page in front. The other is drawn when selectTab brings it forward, so it can't
// be shown with old values.
void PetPopup::redrawTab() {
    if (shownPet == nullptr) return;
    if (currentTab == 0) {
        redrawEvolutionTab();
    } else {
        redrawSkillTab();
    }
}

// With full set, the pet may be a different one: skeleton, name, card and deck mark are replaced
// and the score is written directly. Without it the same pet has changed: the skeleton stays, and
// a new score is counted, floated and sent to the server.
void PetPopup::redrawTopInfo(bool full) {
    if (shownPet == nullptr || topArea == nullptr) return;
    if (full) {
        if (skeleton != nullptr) skeleton->removeFromParent();
        // Cleared before the new one is created, because a pet without skeleton data leaves it
        // null and the code below tests for that.
        skeleton = nullptr;
        title->setString(shownPet->getName());
        if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(shownPet))
            skeleton = platform::SkeletonAnimation::createWithData(data);
        if (skeleton != nullptr) {
            skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            skeleton->setPosition(0.0f, 134.0f);
            skeleton->setScale(4.0f);
            topArea->addChild(skeleton);
            if (levelUpEffect != nullptr) levelUpEffect->setPosition(skeleton->getPositionX(), 200.0f);
        }
        backgroundCard->setTexture("res/ui/pet/pet_bg_1.png");
        ui_nodes::nearestClamped(backgroundCard);
        const InfoPet* deckPet = UserInfo::getInstance().getEquipPet(teamType);
        // Compares by index rather than by pointer. An empty deck slot gives null and hides the
        // mark.
        deckMark->setVisible(deckPet != nullptr && deckPet->getIdx() == shownPet->getIdx());
    }
    // Done in both modes, since an evolution can change the grade: grade 2 plays "idle2".
    if (skeleton != nullptr) skeleton->setAnimation(1, ZubUtils::format("idle%d", shownPet->getPetEvolutionGrade()), true);
    if (gradeStars != nullptr) gradeStars->setGrade(shownPet->getEvolution(), EQUIP_CORE::NONE);
    if (tabAlarms[0] != nullptr) tabAlarms[0]->setVisible(shownPet->isUpgradeEvolutionEnable());
    if (tabAlarms[1] != nullptr) tabAlarms[1]->setVisible(shownPet->isUpgradeLevelEnableCheckAll());
    const std::uint32_t score = shownPet->getBattleScore();
    if (full) {
        // Stops a count still running for the previous pet; otherwise the next update would
        // overwrite the score written here.
        counting = false;
        powerNumber->setString(std::to_string(score));
        setBattleScorePosition();
        return;
    }
    // During a count the target is compared, not the half-way number on screen. Say a count from
    // 1000 to 1200 has reached 1100: an unchanged score of 1200 lets it run on. A score of 1250
    // floats +50 and starts a new count from 1100 to 1250.
    const std::uint32_t shown = counting ? countTo : shownNumber(*powerNumber);
    if (shown == score) return;
    countBattleScore(shownNumber(*powerNumber), score);
    // Widened before subtracting, because the scores are unsigned: 900 - 1000 has to give -100 and
    // not wrap to a huge number.
    floatDifference(static_cast<long long>(score) - static_cast<long long>(shown));
    PacketManager::BattleScore::updateBattleScore(teamType, nullptr);
}

// Only sets the start, end and clock; update does the counting. A call during a count replaces it
// and gives the new one its full second.
void PetPopup::countBattleScore(std::uint32_t from, std::uint32_t to) {
    counting = true;
    countElapsed = 0.0f;
    countFrom = from;
    countTo = to;
    setBattleScorePosition();
}

// Shows the change as a label that rises and fades, with the two effects added for a gain. The
// minus sign comes from the number itself, so only the plus is put in front. The caller returns
// early on equal scores, so 0 doesn't occur.
void PetPopup::floatDifference(long long difference) {
    const bool rise = difference > 0;
    ZubNode::ZubLabel* floating =
        ui_nodes::label(ZubUtils::format("%s%lld", rise ? "+" : "", difference), kPetFont, 28.0f, rise ? kRise : kFall);
    floating->setName("POWER_DIFFERENCE");
    if (rise) {
        floating->enableOutline(platform::Color4B::WHITE, 2);
        // One animation name per entry of powerEffects, so the two have to stay equally long.
        const char* names[] = {"battlepower", "battleup"};
        for (std::size_t i = 0; i < powerEffects.size(); ++i) {
            if (powerEffects[i] == nullptr) continue;
            // Needed each time, because the effect hides itself when its animation ends.
            powerEffects[i]->setVisible(true);
            powerEffects[i]->setAnimation(1, names[i], false);
        }
    }
    // The row and the floating label are both children of the plate, so the box can be used as it
    // is. The row's height is 0, which makes getMinY the row's own line; the label starts 40 above
    // it.
    const platform::Rect row = powerRow->getBoundingBox();
    floating->setPosition(row.getMinX() + floating->getContentSize().width * 0.5f, row.getMinY() + 40.0f);
    plate->addChild(floating);
    floating->runAction(platform::Sequence::create(
        platform::Spawn::create(platform::MoveBy::create(0.5f, platform::Vec2(0.0f, 30.0f)), platform::FadeOut::create(0.5f)),
        platform::CallFunc::create([floating] { floating->removeFromParent(); })));
}

void PetPopup::update(float dt) {
    if (counting && powerNumber != nullptr) {
        // Capped at the full second so that a long frame can't run past the target. The last step
        // has progress 1 and gives exactly countTo.
        countElapsed = std::min(countElapsed + dt, kCountSeconds);
        const double progress = static_cast<double>(countElapsed / kCountSeconds);
        // A straight line in doubles, so falling scores work too: from 1000 to 1200 it gives 1050
        // after a quarter of a second, from 1000 to 900 it gives 975.
        const double value = static_cast<double>(countFrom) + (static_cast<double>(countTo) - countFrom) * progress;
        powerNumber->setString(std::to_string(static_cast<long long>(std::llround(value))));
        if (countElapsed >= kCountSeconds) counting = false;
    }
    setBattleScorePosition();
}

// Fits the row to the present width of the number. The row is anchored at its centre, so icon and
// number stay centred as digits come and go. An icon 50 wide and a number 80 wide make a row of
// 142.5 with the number starting at 62.5.
void PetPopup::setBattleScorePosition() {
    if (powerRow == nullptr || powerIcon == nullptr || powerNumber == nullptr) return;
    const float iconWidth = powerIcon->getBoundingBox().size.width;
    const platform::Size number = powerNumber->getContentSize();
    powerRow->setContentSize(platform::Size(iconWidth + number.width + 12.5f, 0.0f));
    powerIcon->setPosition(0.0f, -1.5f);
    powerNumber->setPosition(iconWidth + 12.5f, 0.0f);
    const platform::Rect box = powerNumber->getBoundingBox();
    // The effects follow the number as well: the first at its centre, the second just above its
    // top edge.
    if (powerEffects[0] != nullptr) powerEffects[0]->setPosition(box.getMidX(), box.getMidY() + 2.5f);
    if (powerEffects[1] != nullptr) powerEffects[1]->setPosition(box.getMidX(), box.getMaxY() + 12.5f);
}

// Lists the deck pet first and then the others in the player's own order, and steps one place with
// wrap-around. With pets A, B and C and C in the deck the list is C, A, B: back from C leads to B,
// and on from B leads to C. Returns null only for a player without pets.
InfoPet* PetPopup::findNextInfo(const InfoPet* shown, int direction) const {
    UserInfo& user = UserInfo::getInstance();
    std::vector<InfoPet*> list;
    const DeckInfo* deck = user.getDeckInfo(teamType);
    // An index of 0 in the deck means that no pet is set.
    InfoPet* deckPet = deck != nullptr && deck->getPet() != 0 ? user.getPet(deck->getPet()) : nullptr;
    if (deckPet != nullptr) list.push_back(deckPet);
    for (InfoPet* pet : user.getPet())
        if (pet != deckPet) list.push_back(pet);
    if (list.empty()) return nullptr;
    // Also the place used when the shown pet is null or not in the list, so stepping then starts
    // from the first entry.
    std::size_t at = 0;
    if (shown != nullptr) {
        // Counts down with the decrement inside the test, so the unsigned index ends the loop at 0
        // without wrapping.
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i]->getIdx() == shown->getIdx()) {
                at = i;
                break;
            }
        }
    }
    if (direction == -1) return list[at == 0 ? list.size() - 1 : at - 1];
    // A list of one returns its only pet in both directions; onClick_Arrow recognises that by the
    // index.
    return list[at + 1 == list.size() ? 0 : at + 1];
}

void PetPopup::onClick_Arrow(int direction) {
    InfoPet* next = findNextInfo(shownPet, direction);
    // Nothing is redrawn when the step leads back to the same pet, so its skeleton isn't rebuilt
    // for nothing.
    if (next == nullptr || shownPet == nullptr || next->getIdx() == shownPet->getIdx()) return;
    // Both members are changed together, as in showPopup, and before the redraws that read
    // shownPet.
    shownPetHold = next;
    shownPet = next;
    redrawTab();
    redrawTopInfo(true);
}

void PetPopup::onClick_BattleScoreInfo() {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_2360"), nullptr, nullptr);
    ZubAnalyticsManager::LogEvent("m_battle_score_pet", "", 0, false);
}

// Each tap creates a new preview. It is handed to the HUD before it is shown, and nothing opens if
// either of the two is missing.
void PetPopup::onClick_Info() {
    if (shownPet == nullptr) return;
    GameSceneUI* hud = GameSceneUI::getInstance();
    PetPreviewPopup* preview = PetPreviewPopup::create();
    if (hud == nullptr || preview == nullptr) return;
    hud->addPopup(preview, false);
    preview->showPopup(shownPet);
}
