/*
 * Builds and runs the level page of the hero popup: it previews the stats at the target level,
 * prices the step in potions and gold, sends the request and handles its answer. The levelUpCount
 * field links these parts: 1 means a single level, while other values come from the number of
 * levels the hero can gain now. The page has to be built before it is redrawn, and a redraw
 * settles count, price, button state and preview together. A successful answer leads back into
 * that redraw and then refreshes the running battle.
 */
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "hero_state_generated.h"
#include "net/skeleton_sound_events.h"
#include "net/messages/packet_manager_hero.h"
#include "net/messages/packet_manager_pet.h"
#include "pet_generated.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::Vec2;

// The value and gain label arrays are indexed up to this count, so they must hold at least as many
// entries.
constexpr int kStatRows = 4;
constexpr int kEffectTrack = 1;
// Prices from this on are shown in their short form.
constexpr int kShortPriceFrom = 100000000;
// Hero replies succeed with 0, creature replies with 127.
constexpr int kHeroDone = 0;
constexpr int kCreatureDone = 127;
// The portrait trigger of a level-up and the achievement kind of a hero's level.
constexpr int kLevelPortraitTrigger = 10007;
constexpr int kLevelAchievement = 7;

std::uint32_t potionsHeld() {
    return UserInfo::getInstance().getItemCount(GameManager::GetSettingInt(E_SETTING::LEVELUP_POTION));
}

// Row 0 reads stat 1, the same shift the row names use in initLevelTab. Only the level is free to
// vary: evolution and reinforcement stay at the hero's current values, so a preview past the
// present cap still uses today's evolution.
int statAt(const InfoUnit& hero, int row, int level) {
    return static_cast<int>(hero.getStat(static_cast<E_CHARACTER_STAT>(row + 1), nullptr, nullptr, level,
                                         hero.getEvolution(), hero.getReinforce(), false));
}

// The known refusals of a level-up and their toasts; an empty key for any other code.
const char* levelRefusalKey(int code) {
    switch (code) {
    case 1:
        return "common_1931";
    case 6:
        return "common_1666";
    case 20:
        return "common_637";
    default:
        return "";
    }
}

}  // namespace

// Creates the nodes once, with blank texts that redrawLevelTab fills in later. Positions come from
// the page's content size, so the page must have its final size before this runs.
void UnitPopup::initLevelTab() {
    levelUpCount = 1;
    platform::Node* page = growSubPages[GROW_LEVEL];
    const platform::Size size = page->getContentSize();

    levelTitleNode = platform::Node::create();
    levelTitleNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    levelTitleNode->setPosition(size.width / 2, size.height - 180);
    page->addChild(levelTitleNode);
    levelLabel = hero_window::label("", 32, hero_window::kHighlightColor);
    levelLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    levelTitleNode->addChild(levelLabel);
    levelTitleLabel = hero_window::label(Language::Lang("common_581"), 24, hero_window::kNormalColor);
    levelTitleLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    levelTitleNode->addChild(levelTitleLabel);
    platform::Sprite* line = hero_window::sprite("res/ui/arena/arena_paper_line_2.png");
    line->setPosition(size.width / 2, size.height - 205);
    page->addChild(line);
    levelCapLabel = hero_window::label("", 20, hero_window::kCaptionColor);
    levelCapLabel->setPosition(size.width / 2, size.height - 230);
    page->addChild(levelCapLabel);

    for (int row = 0; row < kStatRows; ++row) {
        // Even rows go to the left column and odd ones to the right, and the integer division
        // moves down a line after two rows. Row 3 therefore lands in the right column, 42.5 below
        // row 1.
        const float x = (row % 2 == 0) ? 90.0f : size.width / 2 + 30;
        const float y = size.height - 280 - static_cast<float>(row / 2) * 42.5f;
        addPopupLabel(page, GameManager::GetCharacterStatName(row + 1), hero_window::kFont, 22, hero_window::kCaptionColor,
                      Vec2(x, y), Vec2(0.0f, 0.5f));
        levelStatValueLabels[row] = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kNormalColor,
                                                  Vec2(x + 100, y), Vec2(0.0f, 0.5f));
        // This x is only a starting place; showLevelStats moves the gain to just behind its value
        // once the text is known.
        levelStatGainLabels[row] = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kGainColor,
                                                 Vec2(x + 170, y), Vec2(0.0f, 0.5f));
    }

    const float gaugeY = 190.0f;
    levelGaugeBackground = hero_window::sprite("res/ui/common/common_gauge_bg_3.png");
    levelGaugeBackground->setPosition(size.width / 2 - 60, gaugeY);
    page->addChild(levelGaugeBackground);
    levelGauge = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    // If the image gives no sprite, an empty one takes its place, because the gauge is used
    // without a null check from here on.
    if (levelGauge == nullptr) levelGauge = ZubNode::ZubSprite::create();
    levelGauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    levelGauge->setPercentage(0.0f);
    levelGauge->setPosition(levelGaugeBackground->getPosition());
    page->addChild(levelGauge);
    // The background's centre minus half its width gives the left edge that the caption and the
    // potion cell line up with. A centre at 240 and a width of 300 give 90, which puts the cell at
    // 50.
    const float gaugeLeft = levelGaugeBackground->getPositionX() - levelGaugeBackground->getContentSize().width / 2;
    levelGaugeTitleLabel = addPopupLabel(page, Language::Lang("common_586"), hero_window::kFont, 20, hero_window::kCaptionColor,
                                         Vec2(gaugeLeft, gaugeY + 25), Vec2(0.0f, 0.0f));
    levelItemCountLabel = hero_window::label("", 20, hero_window::kNormalColor);
    levelItemCountLabel->setPosition(levelGauge->getPosition());
    page->addChild(levelItemCountLabel, 1);
    // The cell may be missing; redrawLevelTab tests for that as well, and the page works without
    // it.
    levelItemCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    if (levelItemCell) {
        levelItemCell->setScale(0.6f);
        levelItemCell->setPosition(gaugeLeft - 40, gaugeY);
        page->addChild(levelItemCell);
    }

    levelupButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(180, 105),
                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Level(sender); });
    levelupButton->setName("levelupButton");
    levelupButton->setAnchorPoint(Vec2(1.0f, 0.0f));
    levelupButton->setPosition(size.width - 40, 130);
    levelupButton->setPriceIcon(E_GOODS::GOLD);
    page->addChild(levelupButton);
    // The alarm, the count switch and the star are children of the level-up button, so their
    // positions are measured from its lower left corner and they move with it.
    const platform::Size button = levelupButton->getContentSize();
    levelupAlarm = hero_window::sprite(hero_window::kAlarmImage);
    levelupAlarm->setAnchorPoint(Vec2(1.0f, 1.0f));
    levelupAlarm->setPosition(button.width, button.height);
    levelupAlarm->setVisible(false);
    levelupButton->addChild(levelupAlarm, 2);
    levelUpChangeButton = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/common_btn_10_on.png", [this](ZubNode::ZubButtonItem* sender) { onClick_LevelUpChange(sender); });
    levelUpChangeButton->createLabel("max", hero_window::kFont, 20, platform::Color3B::WHITE);
    levelUpChangeButton->setAnchorPoint(Vec2(1.0f, 1.0f));
    // With its anchor on the right edge, an x of -5 puts the switch wholly to the left of the
    // level-up button, with a gap of 5.
    levelUpChangeButton->setPosition(-5, button.height);
    levelupButton->addChild(levelUpChangeButton);
    levelUpStar = GradeStar::create();
    if (levelUpStar) {
        levelUpStar->setStarType(GradeStar::GRADESTAR_HERO);
        levelUpStar->setPosition(button.width / 2, button.height * 0.3f);
        levelUpStar->setVisible(false);
        levelupButton->addChild(levelUpStar);
    }

    // The hand belongs to the popup's background and not to this page, since it may also point at
    // the close button. Its position must therefore be given in the background's space, as
    // setLevelUpGuide does.
    levelUpGuideHand = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
    if (levelUpGuideHand) {
        skeleton_sounds::listen(levelUpGuideHand);
        levelUpGuideHand->setAnchorPoint(Vec2(0.5f, 1.0f));
        levelUpGuideHand->setVisible(false);
        popupBg->addChild(levelUpGuideHand, 100);
    }
}

// Call this after the level text is set, because the widths depend on it. Resizing the node to
// both labels plus the gap of 10 keeps the pair centred: widths of 80 and 120 put the second label
// at 90 and make the node 210 wide.
void UnitPopup::layoutLevelTitle() {
    levelLabel->setPosition(0.0f, 0.0f);
    levelTitleLabel->setPosition(levelLabel->getContentSize().width + 10, 0.0f);
    levelTitleNode->setContentSize(platform::Size(
        levelLabel->getContentSize().width + levelTitleLabel->getContentSize().width + 10, levelLabel->getContentSize().height));
}

// Needs a current hero, which the caller has checked. The large number is the stat at the target
// level and the bracket holds the difference: 1200 now and 1260 then reads as 1260 (+60). A target
// equal to the current level gives (+0).
void UnitPopup::showLevelStats(int targetLevel) {
    for (int row = 0; row < kStatRows; ++row) {
        const int now = statAt(*currentHero, row, currentHero->getLevel());
        const int then = statAt(*currentHero, row, targetLevel);
        levelStatValueLabels[row]->setString(std::to_string(then));
        levelStatGainLabels[row]->setString(ZubUtils::format("(+%d)", then - now));
        ZubNode::ZubLabel* value = levelStatValueLabels[row];
        // The gain is placed after the value's text is set, as the width read here changes with
        // the number of digits.
        levelStatGainLabels[row]->setPositionX(value->getPositionX() + value->getContentSize().width + 10);
    }
}

// Three states are drawn: nothing left to gain, level cap reached with evolution still open, and a
// level that can be bought. The same nodes serve them all, so whatever one state hides, moves or
// disables has to be set again by the others.
void UnitPopup::redrawLevelTab() {
    if (currentHero == nullptr || levelupButton == nullptr) return;
    InfoUnit& hero = *currentHero;
    ZubNode::ZubLabel* price = levelupButton->label2;
    // An earlier redraw may have left the shortage colour on these labels, so both start from the
    // normal one.
    levelItemCountLabel->setColor(hero_window::kNormalColor);
    if (price) price->setColor(hero_window::kNormalColor);
    if (levelItemCell) {
        const int potion = GameManager::GetSettingInt(E_SETTING::LEVELUP_POTION);
        levelItemCell->setInfo(UserInfo::getInstance().getItem(potion), 0);
        if (levelItemCell->getCountLabel()) levelItemCell->getCountLabel()->setVisible(false);
    }
    const std::uint32_t held = potionsHeld();

    if (hero.isMaxLevel() && hero.isMaxEvolutionLevel()) {
        showLevelStats(hero.getLevel());
        levelLabel->setString(ZubUtils::format("LV%d", hero.getLevel()));
        layoutLevelTitle();
        levelCapLabel->setString(Language::Lang("common_1721"));
        levelGauge->setPercentage(100.0f);
        levelItemCountLabel->setString("MAX");
        levelupButton->setEnabled(false);
        levelupAlarm->setVisible(false);
        if (levelupButton->icon2) levelupButton->icon2->setVisible(false);
        levelupButton->setTitleText(ZubUtils::format(Language::Lang("common_117").c_str(), levelUpCount), 0);
        if (price) {
            price->setVisible(true);
            price->setPositionX(levelupButton->getContentSize().width / 2);
        }
        levelupButton->setPriceText("MAX", 0);
        if (levelUpStar) levelUpStar->setVisible(false);
        levelUpChangeButton->setVisible(false);
        // Leaving here keeps the count switch hidden and levelUpCount unchanged; the code below
        // would show the switch again and preview a further level.
        return;
    }

    // Outside single mode the count is worked out anew on each redraw, since a purchase changes
    // what can still be afforded. A result of 1 is the same as single mode from then on, as no
    // other field tells the two apart.
    levelUpCount = levelUpCount == 1 ? 1 : hero.getAvailableLevelUp();
    const int cap = hero.getMaxLevel();
    levelCapLabel->setString(ZubUtils::format(Language::Lang("common_587").c_str(), cap));
    // Only an evolution can raise the cap here, so the button carries no price and shows the star
    // grade the next evolution would bring: a hero at evolution 2 shows grade 3.
    if (hero.isMaxLevel()) {
        levelupButton->setEnabled(false);
        levelupAlarm->setVisible(false);
        if (levelupButton->icon2) levelupButton->icon2->setVisible(false);
        if (price) price->setVisible(false);
        levelupButton->setTitleText(Language::Lang("common_1430"), 0);
        if (levelUpStar) {
            levelUpStar->setVisible(true);
            levelUpStar->setGrade(hero.getEvolution() + 1, EQUIP_CORE::NONE);
        }
        levelGauge->setPercentage(100.0f);
        levelItemCountLabel->setString(ZubUtils::format("%u / --", held));
    } else {
        const int n = levelUpCount;
        // When no level can be gained now, the price shown is that of the whole way to the cap:
        // level 45 with a cap of 60 is priced as 15 levels. The player sees the full cost while
        // the button stays disabled.
        const int levels = n >= 1 ? n : cap - hero.getLevel();
        const int items = n == 1 ? hero.getUpgradeLevelNeedItem() : hero.getUpgradeLevelNTimesNeedItem(levels);
        const int gold = n == 1 ? hero.getUpgradeLevelNeedGold() : hero.getUpgradeLevelNTimesNeedGold(levels);
        const float percent =
            n == 1 ? hero.getUpgradeLevelNeedItemPercent() : hero.getUpgradeLevelNTimesNeedItemPercent(levels);
        levelGauge->setPercentage(percent);
        levelItemCountLabel->setString(ZubUtils::format("%u / %u", held, static_cast<unsigned>(items)));
        const std::string heldText = ZubUtils::format("%d", static_cast<int>(held));
        ZubUtils::ChangeLabel(levelItemCountLabel, heldText, hero_window::kNormalColor, false, true);
        // A count of 0 must not enable the button, even though the costs above were worked out for
        // the levels up to the cap.
        if (n >= 1 && hero.isUpgradeLevelNTimesEnable(n)) {
            levelupAlarm->setVisible(true);
            levelupButton->setEnabled(true);
        } else {
            // Potions and gold are tested separately, so either one or both can take the shortage
            // colour. The button is disabled in this branch even if neither test finds a shortage.
            if (held < static_cast<std::uint32_t>(items)) {
                ZubUtils::ChangeLabel(levelItemCountLabel, heldText, hero_window::kShortageColor, false, false);
            }
            if (price && UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD)) < static_cast<std::uint32_t>(gold)) {
                price->setColor(hero_window::kShortageColor);
            }
            levelupAlarm->setVisible(false);
            levelupButton->setEnabled(false);
        }
        levelupButton->setTitleText(ZubUtils::format(Language::Lang("common_117").c_str(), levels), 0);
        if (levelupButton->icon2) levelupButton->icon2->setVisible(true);
        std::string priceText = std::to_string(gold);
        // A price of 99999999 is still written out in full; 100000000 is the first to be
        // shortened.
        if (gold >= kShortPriceFrom) priceText = ZubUtils::convertNumberToShort(priceText);
        levelupButton->setPriceText(priceText, 0);
        if (price) {
            price->setVisible(true);
            // The fully grown state centres the price, so its place beside the gold icon has to be
            // restored here.
            price->setPositionX(levelupButton->getContentSize().width * 0.55f);
        }
        if (levelUpStar) levelUpStar->setVisible(false);
    }

    // Level 12 with a count of 3 previews level 15. A count of 0 previews the cap instead, or the
    // cap after the next evolution if the hero already stands at its present one.
    int target = hero.getLevel() + levelUpCount;
    if (levelUpCount == 0) {
        target = cap;
        if (hero.isMaxLevel() && hero.getEvolution() < hero.getMaxEvolutionLevel()) {
            if (hero.isZuvuvor()) {
                // A creature's next cap is looked up in the growth table, and a missing record
                // falls back to the current cap. A hero works out its own from the evolution
                // passed in.
                const InfoDataUnitMaxLevel* next =
                    GameManager::getInstance().growth().GetDataZuvuvorLevelMax(hero.getEvolution() + 1, true);
                target = next != nullptr ? next->getMaxLevel() : cap;
            } else {
                target = hero.getMaxLevel(hero.getEvolution() + 1);
            }
        }
    }
    levelLabel->setString(ZubUtils::format("LV%d", target));
    showLevelStats(target);
    layoutLevelTitle();
    levelUpChangeButton->setVisible(true);
    // The switch names the mode a tap would lead to, not the one in use.
    if (levelUpChangeButton->label) levelUpChangeButton->label->setString(levelUpCount == 1 ? "max" : "x1");
}

void UnitPopup::onClick_LevelUpChange(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    // Any count other than 1 goes back to 1, so two taps return to single mode.
    levelUpCount = levelUpCount == 1 ? currentHero->getAvailableLevelUp() : 1;
    redrawLevelTab();
}

void UnitPopup::onClick_Level(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Disabled until an answer or a failure arrives, so one tap sends one request. Both callbacks
    // below must enable the button again, or it would stay dead.
    levelupButton->setEnabled(false);
    hideLevelUpGuide();
    const auto reply = [this](const char* body) { recvIncreaseHeroExpUsingMedicine(body); };
    // No answer: the cover goes and the button takes the next tap.
    const auto failed = [this] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (levelupButton) levelupButton->setEnabled(true);
    };
    // The count is sent unsigned, and a negative one would wrap round: -1 would become 4294967295.
    // It is cut to 0 first.
    const unsigned count = static_cast<unsigned>(levelUpCount < 0 ? 0 : levelUpCount);
    if (currentHero->isZuvuvor()) {
        PacketManager::Pet::levelupZuvuvor(currentHero->getIdx(), static_cast<int>(count), reply, failed);
    } else {
        PacketManager::Hero::updateHeroLevel(static_cast<unsigned>(currentHero->getIdx()), count, reply, failed);
    }
}

// Takes the answers of both the hero and the creature request. The button is enabled before
// anything can return, so a refusal leaves it ready for another tap; after a success
// redrawLevelTab decides its state afresh.
void UnitPopup::recvIncreaseHeroExpUsingMedicine(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (levelupButton) levelupButton->setEnabled(true);
    if (currentHero == nullptr) return;
    // This must be the same test that chose the message in onClick_Level, because GetRoot reads
    // the bytes as whichever table it is told and does not check the type.
    const bool hero = !currentHero->isZuvuvor();
    // The message frame verified the reply against its table; null means none came.
    int code = 0;
    if (reply != nullptr) {
        code = hero ? flatbuffers::GetRoot<proto::proto_heroLevelUpResult>(reply)->result()
                    : flatbuffers::GetRoot<proto::proto_updateUserMonsterLevelResult>(reply)->result();
    }
    // A null reply leaves the code at 0, which is also a hero's success, so null has to be tested
    // on its own. For a creature, 0 counts as a refusal.
    if (reply == nullptr || code != (hero ? kHeroDone : kCreatureDone)) {
        // Code 6 has a toast of its own, while a code such as 9 gets the general text with the
        // number in it.
        const std::string key = levelRefusalKey(code);
        if (!key.empty()) {
            PopupManager::getInstance()->showToastPopup(Language::Lang(key.c_str()));
        } else {
            PopupManager::getInstance()->showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), code));
        }
        return;
    }
    levelUpSucceeded(hero);
}

// Expects currentHero to be set, which the reply handler has checked. Achievement and portrait
// trigger are reported for heroes only; the sound, the redraws and the battle refresh follow for
// creatures too.
void UnitPopup::levelUpSucceeded(bool hero) {
    GameScene* scene = GameScene::getInstance();
    if (hero && scene != nullptr) {
        // Reported before redrawLevelTab runs, because outside single mode that call replaces
        // levelUpCount with the number of levels that can be gained next.
        scene->checkPortraitCondition(kLevelPortraitTrigger, levelUpCount, 0);
        scene->checkPortraitConditionAll();
        scene->addUserAchievementCount(kLevelAchievement, currentHero->getLevel(), {});
    }
    SoundManager::SoundEffectStart("sound/ui/ui_potion.mp3");
    redrawTopInfo(false);
    redrawLevelTab();
    // The guide comes after the redraw, since it picks its target by whether the level-up button
    // is enabled, and the redraw decides that.
    if (hero && isLevelUpGuide) setLevelUpGuide();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
    if (levelUpEffect) {
        levelUpEffect->setVisible(true);
        levelUpEffect->setAnimation(kEffectTrack, "animation", false);
    }
    battleStatsRefresh();
    if (scene != nullptr) scene->checkPortraitConditionAll();
}

// The fighters and the supporters that walk beside them read the raised hero again.
void UnitPopup::battleStatsRefresh() { hero_window::refreshBattleSnapshots(); }

// The hand points at the level-up button while another level can be bought, and at the close
// button once it cannot.
void UnitPopup::setLevelUpGuide() {
    if (levelUpGuideHand == nullptr) return;
    levelUpGuideHand->setVisible(true);
    levelUpGuideHand->setAnimation(hero_window::kHandTrack, "tutorial_hand", true);
    platform::Node* target = levelupButton->isEnabled() ? static_cast<platform::Node*>(levelupButton)
                                                        : static_cast<platform::Node*>(closeButton);
    // A node's position is given in its parent's space, and the two possible targets need not
    // share a parent with the hand. Going through world space gives a point that is valid inside
    // the popup's background.
    const Vec2 world = target->getParent()->convertToWorldSpace(target->getPosition());
    Vec2 at = popupBg->convertToNodeSpace(world);
    // The level-up button is anchored at its lower right corner, so its position is that corner.
    // For a button of 180 by 105 the hand moves 90 left, to the middle, and 102.5 up, which is 50
    // above the centre. The close button's position is used as it is.
    if (target == levelupButton) {
        at.x -= levelupButton->getContentSize().width / 2;
        at.y += levelupButton->getContentSize().height / 2 + 50;
    }
    levelUpGuideHand->setPosition(at);
}
