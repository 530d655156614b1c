/*
 * Builds the reinforcement sub-page of the hero popup, fills it from currentHero and carries a
 * reinforcement from the tap to its result. initReinforceTab creates the nodes with empty texts;
 * redrawReinforceTab then writes the stats, materials, cap and price, and settles which state the
 * button is in. A tap raises the loading cover and sends the hero's index, and recvReinforceHero
 * either toasts a refusal or runs the sound, pass count and overlay. The reply handler does not
 * redraw the tab or write the new level into the hero itself.
 */
#include <string>

#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "hero_state_generated.h"
#include "net/messages/packet_manager_hero.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using platform::Vec2;

// Bounds the loops over the value and gain labels, so both member arrays need at least this many
// entries.
constexpr int kUnitPopupReinforceStatRows = 4;
// Bounds the loops over reinforceMaterialCells and is the range of indices passed to
// getUpgradeReinforceUnit, 0 to 2.
constexpr int kMaterials = 3;
// A reinforce cap up to this still rises with the hero's evolution.
constexpr int kCapRisingWithEvolution = 9;
constexpr int kReinforceDone = 0;
// The quest type handed to addUserPassQuestCount, together with the level reached, after a
// success.
constexpr int kReinforcePass = 1024;
constexpr const char* kReinforceSound = "sound/ui/ui_levelup2.mp3";
const platform::Color3B kPaperText(94, 72, 50);
const platform::Color3B kPaperGain(85, 176, 83);
const platform::Color3B kPaperCaption(187, 114, 61);

// Rows count from 0 and stats from 1, so row 0 reads stat 1 and row 3 reads stat 4; the stat names
// in initReinforceTab use the same offset and must move with it. Level and evolution are the
// hero's own, so two calls that differ in reinforce alone give the gain of the reinforcement.
int reinforceStatAt(const InfoUnit& hero, int row, int reinforce) {
    return static_cast<int>(hero.getStat(static_cast<E_CHARACTER_STAT>(row + 1), nullptr, nullptr, hero.getLevel(),
                                         hero.getEvolution(), reinforce, false));
}

// The toast of a refused reinforcement; a code the game does not know shows itself.
std::string reinforceRefusal(int code) {
    switch (code) {
    case 1:
        return Language::Lang("common_1931");
    case 6:
        return Language::Lang("common_988");
    case 12:
        return Language::Lang("common_1432");
    case 20:
        return Language::Lang("common_637");
    default:
        // The translated text serves as the format string, so it needs a placeholder that takes an
        // integer.
        return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
    }
}

}  // namespace

// Lays the page out from its size, measuring most heights down from the top edge. Texts that
// depend on the hero stay empty here, so redrawReinforceTab has to run before the tab is shown.
// The page in growSubPages must already exist.
void UnitPopup::initReinforceTab() {
    platform::Node* page = growSubPages[GROW_REINFORCE];
    const platform::Size size = page->getContentSize();

    // The level and the caption share this node so that they can be centred as a pair;
    // layoutReinforceTitle sets its size.
    reinforceTitleNode = platform::Node::create();
    reinforceTitleNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    reinforceTitleNode->setPosition(size.width / 2, size.height - 180);
    page->addChild(reinforceTitleNode);
    reinforceLevelLabel = hero_window::label("", 32, hero_window::kHighlightColor);
    reinforceLevelLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    reinforceTitleNode->addChild(reinforceLevelLabel);
    reinforceTitleLabel = hero_window::label(Language::Lang("common_312"), 24, kPaperText);
    reinforceTitleLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    reinforceTitleNode->addChild(reinforceTitleLabel);
    platform::Sprite* line = hero_window::sprite("res/ui/arena/arena_paper_line_2.png");
    line->setPosition(size.width / 2, size.height - 205);
    page->addChild(line);
    reinforceCapLabel = hero_window::label("", 22, kPaperCaption);
    reinforceCapLabel->setPosition(size.width / 2, size.height - 230);
    page->addChild(reinforceCapLabel);

    for (int row = 0; row < kUnitPopupReinforceStatRows; ++row) {
        // Two columns, filled row by row: rows 0 and 1 sit at height - 280, rows 2 and 3 at height
        // - 322.5, because row / 2 is an integer division.
        const float x = (row % 2 == 0) ? 90.0f : size.width / 2 + 30;
        const float y = size.height - 280 - static_cast<float>(row / 2) * 42.5f;
        addPopupLabel(page, GameManager::GetCharacterStatName(row + 1), hero_window::kFont, 22, kPaperCaption, Vec2(x, y),
                      Vec2(0.0f, 0.5f));
        reinforceStatValueLabels[row] =
            addPopupLabel(page, "", hero_window::kFont, 22, kPaperText, Vec2(x + 100, y), Vec2(0.0f, 0.5f));
        // This x is provisional: redrawReinforceTab moves the gain to just behind the value once
        // the value's width is known.
        reinforceStatGainLabels[row] =
            addPopupLabel(page, "", hero_window::kFont, 22, kPaperGain, Vec2(x + 170, y), Vec2(0.0f, 0.5f));
    }

    const float cellY = 190.0f;
    ZubNode::ZubLabel* heading = addPopupLabel(page, Language::Lang("common_328"), hero_window::kFont, 20, kPaperCaption,
                                               Vec2(30, cellY + 45), Vec2(0.0f, 0.0f));
    heading->setMaxLineWidth(380);
    for (int i = 0; i < kMaterials; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
        // A cell that could not be created leaves its entry untouched, and the redraw skips null
        // entries, so the array has to start out null.
        if (cell == nullptr) continue;
        cell->setScale(0.45f);
        cell->setPosition(57.5f + static_cast<float>(i) * 82, cellY);
        page->addChild(cell);
        reinforceMaterialCells[i] = cell;
    }

    reinforceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(180, 105),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Reinforce(sender); });
    reinforceButton->setName("reinforceButton");
    reinforceButton->setAnchorPoint(Vec2(1.0f, 0.0f));
    reinforceButton->setPosition(size.width - 40, 130);
    reinforceButton->setPriceIcon(E_GOODS::GOLD);
    reinforceButton->setTitleText(Language::Lang("common_311"), 0);
    page->addChild(reinforceButton);
    const platform::Size button = reinforceButton->getContentSize();
    // The alarm and the star are children of the button, so they are placed in its coordinates,
    // and both start hidden until a redraw decides.
    reinforceAlarm = hero_window::sprite(hero_window::kAlarmImage);
    reinforceAlarm->setAnchorPoint(Vec2(1.0f, 1.0f));
    reinforceAlarm->setPosition(button.width, button.height);
    reinforceAlarm->setVisible(false);
    reinforceButton->addChild(reinforceAlarm, 2);
    reinforceStar = GradeStar::create();
    if (reinforceStar != nullptr) {
        reinforceStar->setStarType(GradeStar::GRADESTAR_HERO);
        reinforceStar->setScale(0.6f);
        reinforceStar->setPosition(button.width / 2, button.height * 0.3f);
        reinforceStar->setVisible(false);
        reinforceButton->addChild(reinforceStar, 2);
    }
}

// Puts the two title labels side by side with a gap of 10 and gives the node their joint width,
// which keeps the pair centred through its middle anchor. A level 40 wide and a caption 100 wide
// put the caption at 50 and make the node 150 wide. Call it after each change of the level text,
// since "+10" is wider than "+9".
void UnitPopup::layoutReinforceTitle() {
    const platform::Size level = reinforceLevelLabel->getContentSize();
    reinforceLevelLabel->setPosition(0.0f, 0.0f);
    reinforceTitleLabel->setPosition(level.width + 10, 0.0f);
    reinforceTitleNode->setContentSize(
        platform::Size(level.width + reinforceTitleLabel->getContentSize().width + 10, level.height));
}

void UnitPopup::redrawReinforceTab() {
    // The button is created after the labels in initReinforceTab, so a button that exists means
    // the labels used below exist too.
    if (reinforceButton == nullptr || currentHero == nullptr) return;
    InfoUnit& hero = *currentHero;
    ZubNode::ZubLabel* price = reinforceButton->label2;
    // An earlier draw may have left the shortage colour, and the capped branches below do not set
    // one.
    if (price != nullptr) price->setColor(hero_window::kNormalColor);
    const int reinforce = hero.getReinforce();
    const bool atCap = hero.isMaxReinforceLevel();
    const bool grown = atCap && hero.isMaxEvolutionLevel();
    // A hero at +5 previews +6: the row shows the stat at +6 and the gain over +5. A hero at the
    // cap who can still evolve gets the same preview, while one with nothing left to gain shows
    // the present stat and "(+0)".
    const int shown = grown ? reinforce : reinforce + 1;
    for (int row = 0; row < kUnitPopupReinforceStatRows; ++row) {
        const int now = reinforceStatAt(hero, row, reinforce);
        const int then = reinforceStatAt(hero, row, shown);
        ZubNode::ZubLabel* value = reinforceStatValueLabels[row];
        value->setString(std::to_string(then));
        reinforceStatGainLabels[row]->setString(ZubUtils::format("(+%d)", then - now));
        // Must follow setString, because the offset depends on the width of the new text.
        reinforceStatGainLabels[row]->setPositionX(value->getPositionX() + value->getContentSize().width + 10);
    }
    // A fully grown hero needs no pieces, and the count labels are hidden below so that no zero
    // shows.
    const int need = grown ? 0 : hero.getUpgradeReinforceNeedPiece();
    for (int i = 0; i < kMaterials; ++i) {
        CellItem* cell = reinforceMaterialCells[i];
        if (cell == nullptr) continue;
        cell->setInfo(static_cast<InfoCharacter*>(hero.getUpgradeReinforceUnit(i)), need);
        if (cell->getCountLabel() != nullptr) cell->getCountLabel()->setVisible(!grown);
    }
    reinforceLevelLabel->setString(ZubUtils::format("+%d", reinforce));
    layoutReinforceTitle();
    // Hidden on each redraw; the branch that points to the next evolution is the one that shows it
    // again.
    if (reinforceStar != nullptr) reinforceStar->setVisible(false);

    // Disables the button for a hero who cannot reinforce now. With max set, the price label stays
    // and reads "MAX" in the middle of the button; without it the label is hidden, leaving room
    // for the star.
    const auto closeButton = [this, price](const std::string& title, bool max) {
        reinforceButton->setEnabled(false);
        reinforceAlarm->setVisible(false);
        if (reinforceButton->icon2 != nullptr) reinforceButton->icon2->setVisible(false);
        reinforceButton->setTitleText(title, 0);
        if (price == nullptr) return;
        price->setVisible(max);
        if (!max) return;
        reinforceButton->setPriceText("MAX", 0);
        price->setPositionX(reinforceButton->getContentSize().width / 2);
    };
    if (grown) {
        reinforceCapLabel->setString(Language::Lang("common_108"));
        closeButton(Language::Lang("common_311"), true);
        return;
    }
    const int cap = hero.getMaxReinforceLevel();
    reinforceCapLabel->setString(atCap ? Language::Lang("common_322")
                                       : ZubUtils::format(Language::Lang("common_321").c_str(), cap));
    if (atCap) {
        // A hero at a cap of 9 is sent on to evolution; one at a higher cap gets the same "MAX"
        // button as a fully grown hero, even if an evolution is left.
        if (cap <= kCapRisingWithEvolution) {
            // The cap rises with the next evolution: the button points there.
            closeButton(Language::Lang("common_1430"), false);
            if (reinforceStar != nullptr) {
                // Shows the grade to reach, not the present one: a hero at evolution 2 sees grade
                // 3.
                reinforceStar->setGrade(hero.getEvolution() + 1, EQUIP_CORE::NONE);
                reinforceStar->setVisible(true);
            }
            return;
        }
        closeButton(Language::Lang("common_311"), true);
        return;
    }
    const int gold = hero.getUpgradeReinforceNeedGold();
    if (hero.isUpgradeReinforceEnable()) {
        reinforceAlarm->setVisible(true);
        reinforceButton->setEnabled(true);
    } else {
        const auto held = UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD));
        // A negative price is raised to 0 before the unsigned comparison; -1 would otherwise turn
        // into 4294967295 and make the gold look short. If the button is disabled while the price
        // keeps its normal colour, something other than gold is holding the reinforcement back.
        if (price != nullptr && held < static_cast<std::uint32_t>(gold < 0 ? 0 : gold))
            price->setColor(hero_window::kShortageColor);
        reinforceAlarm->setVisible(false);
        reinforceButton->setEnabled(false);
    }
    reinforceButton->setTitleText(Language::Lang("common_311"), 0);
    // Undoes what closeButton may have left from an earlier draw: the hidden icon here, the hidden
    // or centred price below.
    if (reinforceButton->icon2 != nullptr) reinforceButton->icon2->setVisible(true);
    // Never shortened here, however large the price.
    reinforceButton->setPriceText(ZubUtils::format("%d", gold), 0);
    if (price != nullptr) {
        price->setVisible(true);
        price->setPositionX(reinforceButton->getContentSize().width * 0.55f);
    }
}

// The loading cover goes up before the request is sent and comes down on both ways out, in
// recvReinforceHero and in the callback for a missing answer. A new way out has to hide it too.
void UnitPopup::onClick_Reinforce(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (currentHero == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // No answer: the cover goes, and nothing was reinforced.
    PacketManager::Hero::updateHeroReinforce(
        static_cast<unsigned>(currentHero->getIdx()), [this](const char* reply) { recvReinforceHero(reply); },
        [] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void UnitPopup::recvReinforceHero(const char* reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The message frame verified the reply against its table.
    const auto* result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_reinforceHeroResult>(reply) : nullptr;
    const int code = result != nullptr ? result->result() : kReinforceDone;
    // Only a success goes on: a refusal the game does not know must not look like a reinforcement.
    if (code != kReinforceDone) return hero_window::toast(reinforceRefusal(code));
    const int reached = result != nullptr ? static_cast<int>(result->reinforce()) : 0;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) scene->addUserPassQuestCount(kReinforcePass, reached, nullptr);
    SoundManager::SoundEffectStart(kReinforceSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) {
        hud->drawTopInfo();
        // The hero is tested again because the selection may have been cleared between the tap and
        // the reply.
        if (UpgradeEffect* overlay = hud->getUpgradeEffect(); overlay != nullptr && currentHero != nullptr)
            overlay->showUnitReinforce(currentHero);
    }
    if (scene != nullptr) scene->checkPortraitConditionAll();
}
