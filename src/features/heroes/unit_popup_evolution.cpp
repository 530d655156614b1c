/*
 * Runs the hero window's evolution page, which shows what the next evolution brings and what it
 * costs. Building creates the labels, gauge, material cell and price button once, and the redraw
 * fills them for the current hero, with a shorter path for one at its highest evolution. Ordinary
 * heroes pay with their own pieces, while those that isZuvuvor reports pay with units chosen in a
 * picker. The chosen cells are kept in the window, and their tags add up to the count on the
 * gauge.
 */
#include <string>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_max_level.h"
#include "features/heroes/hero_popups.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "scene/hud_popup_of.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/cells/grade_star.h"
#include "ui/price_button.h"

namespace {

using platform::Vec2;

// The rows stand for stats 1 to 4: row 0 is stat 1, hence the added 1 wherever a row becomes a
// stat.
constexpr int kEvoStatRows = 4;
// Prices from this on are shown in their short form.
constexpr int kEvoShortPriceFrom = 100000000;
// Heroes below this evolution also raise their reinforce cap.
constexpr int kReinforceCapEvolutions = 10;

// Only the evolution varies; level and reinforce stay the hero's own, so the difference of two
// calls is the gain from evolving alone. Values are cut to whole numbers before they are compared,
// so the printed gain matches the printed values.
int evoStatAt(const InfoUnit& hero, int row, int evolution) {
    return static_cast<int>(hero.getStat(static_cast<E_CHARACTER_STAT>(row + 1), nullptr, nullptr, hero.getLevel(),
                                         evolution, hero.getReinforce(), false));
}

// The level cap at an evolution, the last row standing in beyond the table.
int evoLevelCap(const InfoUnit& hero, int evolution) {
    // The two kinds of character have separate tables. With no row at all the cap counts as 0.
    const GrowthTables& growth = GameManager::getInstance().growth();
    const InfoDataUnitMaxLevel* row = hero.isZuvuvor() ? growth.GetDataZuvuvorLevelMax(evolution, true)
                                                       : growth.GetDataUnitLevelMax(evolution, true);
    return row != nullptr ? row->getMaxLevel() : 0;
}

}  // namespace

// Creates the page's parts with empty values. The supporter hint is made last, and
// redrawEvolutionTab uses it as the sign that the page is complete.
void UnitPopup::initEvolutionTab() {
    platform::Node* page = growSubPages[GROW_EVOLUTION];
    const platform::Size size = page->getContentSize();

    evoTitleNode = platform::Node::create();
    // The node is centred by its anchor, which works only once layoutEvolutionTitle has given it
    // the width of star and text together.
    evoTitleNode->setAnchorPoint(Vec2(0.5f, 0.5f));
    evoTitleNode->setPosition(size.width / 2, size.height - 180);
    page->addChild(evoTitleNode);
    evoStar = GradeStar::create();
    if (evoStar) {
        evoStar->setStarType(GradeStar::GRADESTAR_HERO);
        evoTitleNode->addChild(evoStar);
    }
    evoTitleLabel = hero_window::label(Language::Lang("common_1431"), 24, hero_window::kNormalColor);
    evoTitleLabel->setAnchorPoint(Vec2(0.0f, 0.5f));
    evoTitleNode->addChild(evoTitleLabel);
    platform::Sprite* line = hero_window::sprite("res/ui/arena/arena_paper_line_2.png");
    line->setPosition(size.width / 2, size.height - 205);
    page->addChild(line);

    for (int row = 0; row < kEvoStatRows; ++row) {
        // Two columns of two rows: rows 0 and 2 on the left, 1 and 3 on the right. Row 3 lies 42.5
        // below row 1.
        const float x = (row % 2 == 0) ? 90.0f : size.width / 2 + 30;
        const float y = size.height - 250 - static_cast<float>(row / 2) * 42.5f;
        addPopupLabel(page, GameManager::GetCharacterStatName(row + 1), hero_window::kFont, 22, hero_window::kCaptionColor,
                      Vec2(x, y), Vec2(0.0f, 0.5f));
        evoStatValueLabels[row] = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kNormalColor,
                                                Vec2(x + 100, y), Vec2(0.0f, 0.5f));
        evoStatGainLabels[row] = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kGainColor,
                                               Vec2(x + 170, y), Vec2(0.0f, 0.5f));
    }
    // The caps take the third line of the same grid, 85 below the first stats.
    const float capY = size.height - 250 - 2 * 42.5f;
    evoLevelCapTitleLabel = addPopupLabel(page, Language::Lang("common_1491"), hero_window::kFont, 22,
                                          hero_window::kCaptionColor, Vec2(90, capY), Vec2(0.0f, 0.5f));
    // The caption breaks into lines at 95, because its value starts 100 to the right of it.
    evoLevelCapTitleLabel->setMaxLineWidth(95);
    evoLevelCapLabel = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kNormalColor, Vec2(190, capY),
                                     Vec2(0.0f, 0.5f));
    evoLevelCapGainLabel = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kGainColor, Vec2(260, capY),
                                         Vec2(0.0f, 0.5f));
    const float right = size.width / 2 + 30;
    evoReinforceCapTitleLabel = addPopupLabel(page, Language::Lang("common_1490"), hero_window::kFont, 22,
                                              hero_window::kCaptionColor, Vec2(right, capY), Vec2(0.0f, 0.5f));
    evoReinforceCapTitleLabel->setMaxLineWidth(95);
    evoReinforceCapLabel = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kNormalColor,
                                         Vec2(right + 100, capY), Vec2(0.0f, 0.5f));
    evoReinforceCapGainLabel = addPopupLabel(page, "", hero_window::kFont, 22, hero_window::kGainColor,
                                             Vec2(right + 170, capY), Vec2(0.0f, 0.5f));

    const float gaugeY = 190.0f;
    evoGaugeBackground = hero_window::sprite("res/ui/common/common_gauge_bg_3.png");
    evoGaugeBackground->setPosition(size.width / 2 - 60, gaugeY);
    page->addChild(evoGaugeBackground);
    evoGauge = ZubNode::ZubSprite::create("res/ui/common/common_gauge_5.png");
    // An empty sprite stands in when the picture cannot be loaded, so that the redraw can use the
    // gauge without a null test.
    if (evoGauge == nullptr) evoGauge = ZubNode::ZubSprite::create();
    evoGauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    evoGauge->setPercentage(0.0f);
    evoGauge->setPosition(evoGaugeBackground->getPosition());
    page->addChild(evoGauge);
    // The background is placed by its middle, so half its width is taken off to reach the left
    // edge, where the caption and the material cell line up.
    const float gaugeLeft = evoGaugeBackground->getPositionX() - evoGaugeBackground->getContentSize().width / 2;
    evoGaugeTitleLabel = addPopupLabel(page, Language::Lang("common_1435"), hero_window::kFont, 20,
                                       hero_window::kCaptionColor, Vec2(gaugeLeft, gaugeY + 25), Vec2(0.0f, 0.0f));
    evoGaugeTitleLabel->setMaxLineWidth(280);
    evoPieceCountLabel = hero_window::label("", 20, hero_window::kNormalColor);
    evoPieceCountLabel->setPosition(evoGauge->getPosition());
    page->addChild(evoPieceCountLabel, 1);
    // The tap goes to the creature picker only while a creature is shown (layoutTabsForKind).
    evoMaterialCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    if (evoMaterialCell) {
        evoMaterialCell->setScale(0.6f);
        evoMaterialCell->setPosition(gaugeLeft - 40, gaugeY);
        page->addChild(evoMaterialCell);
        // The content size does not include the scale, so it is applied by hand. A cell of 160
        // shows as 96, and the plus lands 38 right of and 38 below its middle, in the lower right
        // corner.
        const platform::Size cell = evoMaterialCell->getContentSize() * 0.6f;
        evoMaterialPlus = hero_window::sprite("res/ui/craft/craft_material_plus_2.png");
        evoMaterialPlus->setName("plus");
        evoMaterialPlus->setPosition(evoMaterialCell->getPositionX() + cell.width / 2 - 10,
                                     evoMaterialCell->getPositionY() - cell.height / 2 + 10);
        evoMaterialPlus->setVisible(false);
        // Blinks in a cycle of 2.5 seconds for as long as the sprite lives; the redraw merely
        // shows or hides it.
        evoMaterialPlus->runAction(platform::RepeatForever::create(
            platform::Sequence::create(platform::FadeOut::create(1.5f), platform::FadeIn::create(1.0f))));
        page->addChild(evoMaterialPlus, 2);
    }

    evolutionButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(180, 105),
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_Evolution(sender); });
    evolutionButton->setName("evolutionButton");
    evolutionButton->setAnchorPoint(Vec2(1.0f, 0.0f));
    evolutionButton->setPosition(size.width - 40, 130);
    evolutionButton->setPriceIcon(E_GOODS::GOLD);
    evolutionButton->setTitleText(Language::Lang("common_1430"), 0);
    page->addChild(evolutionButton);
    const platform::Size button = evolutionButton->getContentSize();
    evolutionAlarm = hero_window::sprite(hero_window::kAlarmImage);
    // Sits in the button's upper right corner, in the button's own coordinates, and so moves along
    // with it.
    evolutionAlarm->setAnchorPoint(Vec2(1.0f, 1.0f));
    evolutionAlarm->setPosition(button.width, button.height);
    evolutionAlarm->setVisible(false);
    evolutionButton->addChild(evolutionAlarm, 2);
    evoSupporterHintLabel = hero_window::label(Language::Lang("common_2664"), 20, platform::Color3B(255, 231, 0));
    evoSupporterHintLabel->enableOutline(platform::Color4B::BLACK, 2);
    evoSupporterHintLabel->setMaxLineWidth(270);
    // The button is anchored at its right edge, so half its width is taken off to centre the hint
    // above it.
    evoSupporterHintLabel->setPosition(evolutionButton->getPositionX() - button.width / 2, 130 + button.height + 20);
    evoSupporterHintLabel->setVisible(false);
    page->addChild(evoSupporterHintLabel);
}

// Puts the star and the text side by side and sizes their node to fit, which keeps the pair
// centred. With a star 120 wide the text starts at 130. To be called again whenever the star's
// width may have changed.
void UnitPopup::layoutEvolutionTitle() {
    const float starWidth = evoStar ? evoStar->getContentSize().width : 0.0f;
    if (evoStar) evoStar->setPosition(0.0f, 0.0f);
    evoTitleLabel->setPosition(starWidth + 10, 0.0f);
    evoTitleNode->setContentSize(
        platform::Size(starWidth + evoTitleLabel->getContentSize().width + 10, evoTitleLabel->getContentSize().height));
}

// The tag of each chosen cell holds how many units it stands for: tags 2 and 3 make 5, and no
// choice makes 0.
int UnitPopup::zuvuvorMaterialTotal() const {
    int total = 0;
    for (const CellUnit* cell : zuvuvorMaterialCells) total += cell->getTag();
    return total;
}

// Sets gauge and text for units chosen as material. Holding 3 of 4 fills 75 percent; 6 of 4 is
// held at 100, while the text still reads 6/4.
void UnitPopup::showEvolutionCount(int held, int need) {
    // A row that needs nothing is complete; nothing divides by it.
    const float percent = need > 0 ? static_cast<float>(held) * 100.0f / static_cast<float>(need) : 100.0f;
    evoGauge->setPercentage(percent > 100.0f ? 100.0f : percent);
    evoPieceCountLabel->setString(ZubUtils::format("%d/%d", held, need));
}

// Fills the page for the current hero: first the values shown in either case, then the
// highest-evolution case, which returns early, then cost and material. Labels and colours are set
// anew each time, because the same nodes served the previous hero.
void UnitPopup::redrawEvolutionTab() {
    if (evoSupporterHintLabel == nullptr) return;
    evoSupporterHintLabel->setVisible(false);
    if (currentHero == nullptr) return;
    InfoUnit& hero = *currentHero;
    ZubNode::ZubLabel* price = evolutionButton->label2;
    // Takes back the shortage colour that an earlier redraw may have left.
    if (price) price->setColor(hero_window::kNormalColor);
    const int evolution = hero.getEvolution();
    const bool creature = hero.isZuvuvor();
    // At the highest evolution the present one is shown, so stats read their current value with a
    // gain of (+0).
    const int shownEvolution = hero.isMaxEvolutionLevel() ? evolution : evolution + 1;
    for (int row = 0; row < kEvoStatRows; ++row) {
        const int now = evoStatAt(hero, row, evolution);
        const int then = evoStatAt(hero, row, shownEvolution);
        evoStatValueLabels[row]->setString(std::to_string(then));
        evoStatGainLabels[row]->setString(ZubUtils::format("(+%d)", then - now));
        ZubNode::ZubLabel* value = evoStatValueLabels[row];
        // The gain follows directly after the value, so it can be placed only after the value's
        // text is set and its width known.
        evoStatGainLabels[row]->setPositionX(value->getPositionX() + value->getContentSize().width + 10);
    }
    if (evoStar) evoStar->setGrade(shownEvolution, EQUIP_CORE::NONE);
    // Has to follow setGrade, as the star's width goes into the layout.
    layoutEvolutionTitle();
    // The cap is looked up one evolution ahead and the gain is the difference to the present one.
    // Where both lookups end on the table's last row, the gain is (+0).
    const int nextCap = evoLevelCap(hero, evolution + 1);
    evoLevelCapLabel->setString(ZubUtils::format("%d", nextCap));
    evoLevelCapGainLabel->setString(ZubUtils::format("(+%d)", nextCap - evoLevelCap(hero, evolution)));
    // At the highest evolution the row stands for any character below evolution 10, a creature too.
    const bool reinforceCap =
        evolution < kReinforceCapEvolutions && (!creature || hero.isMaxEvolutionLevel());
    for (ZubNode::ZubLabel* label : {evoReinforceCapTitleLabel, evoReinforceCapLabel, evoReinforceCapGainLabel})
        label->setVisible(reinforceCap);
    // The row shows the evolution plus one, a step of 1 per evolution: evolution 4 reads 5 with
    // (+1).
    evoReinforceCapLabel->setString(ZubUtils::format("%d", evolution + 1));
    evoReinforceCapGainLabel->setString(ZubUtils::format("(+%d)", 1));
    if (evoMaterialCell) {
        // A creature that can evolve no further needs no material, so its cell is emptied. The
        // cast names the overload that takes a character.
        if (creature && hero.isMaxEvolutionLevel()) {
            evoMaterialCell->setInfo(static_cast<InfoCharacter*>(nullptr), 0);
        } else {
            evoMaterialCell->setInfo(&hero, 0);
        }
        if (evoMaterialCell->getCountLabel()) evoMaterialCell->getCountLabel()->setVisible(false);
    }

    // Nothing is left to pay: full gauge, MAX in place of numbers, a disabled button. Returning
    // here keeps the need and the price from being read for an evolution that does not exist.
    if (hero.isMaxEvolutionLevel()) {
        evoGauge->setPercentage(100.0f);
        evoPieceCountLabel->setString("MAX");
        evolutionButton->setEnabled(false);
        evolutionAlarm->setVisible(false);
        if (evolutionButton->icon2) evolutionButton->icon2->setVisible(false);
        evolutionButton->setTitleText(Language::Lang("common_1430"), 0);
        evolutionButton->setPriceText("MAX", 0);
        if (price) {
            price->setVisible(true);
            // With the gold icon hidden the text moves to the middle; the normal path shifts it to
            // 0.55 of the width to leave room for the icon.
            price->setPositionX(evolutionButton->getContentSize().width / 2);
        }
        if (evoMaterialPlus) evoMaterialPlus->setVisible(false);
        return;
    }

    const int need = hero.getUpgradeEvolutionNeedPiece();
    // Creatures count the units chosen in the picker, other heroes the pieces they hold of
    // themselves.
    if (creature) {
        showEvolutionCount(zuvuvorMaterialTotal(), need);
    } else {
        evoGauge->setPercentage(hero.getUpgradeEvolutionNeedPiecePercent());
        evoPieceCountLabel->setString(ZubUtils::format("%d/%d", hero.getPiece(), need));
    }
    evolutionButton->setTitleText(Language::Lang("common_1430"), 0);
    if (evolutionButton->icon2) evolutionButton->icon2->setVisible(true);
    const int gold = hero.getUpgradeEvolutionNeedGold();
    std::string priceText = ZubUtils::format("%d", gold);
    // 99999999 is still written out in full, while 100000000 goes through the short form.
    if (gold >= kEvoShortPriceFrom) priceText = ZubUtils::convertNumberToShort(priceText);
    evolutionButton->setPriceText(priceText, 0);
    if (price) {
        price->setVisible(true);
        price->setPositionX(evolutionButton->getContentSize().width * 0.55f);
    }
    // The hero itself decides whether it can evolve; alarm and button follow that one answer.
    if (hero.isUpgradeEvolutionEnable()) {
        evolutionAlarm->setVisible(true);
        evolutionButton->setEnabled(true);
    } else {
        const auto held = UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GOLD));
        // The price changes colour only when gold is what is short; missing pieces just disable
        // the button. A negative price is raised to 0 first, as the unsigned comparison would turn
        // -1 into more than four billion and report a shortage.
        if (price && held < static_cast<std::uint32_t>(gold < 0 ? 0 : gold)) price->setColor(hero_window::kShortageColor);
        evolutionAlarm->setVisible(false);
        evolutionButton->setEnabled(false);
    }
    if (creature) {
        zuvuvorMaterialCells.clear();
        if (evoMaterialCell && evoMaterialCell->getIcon()) evoMaterialCell->getIcon()->setVisible(false);
        if (evoMaterialPlus) evoMaterialPlus->setVisible(true);
        return;
    }
    if (evoMaterialCell && evoMaterialCell->getIcon()) evoMaterialCell->getIcon()->setVisible(true);
    if (evoMaterialPlus) evoMaterialPlus->setVisible(false);
    const int opens =
        GameManager::GetSettingInt(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EQUIP);
    // Shown just one step ahead: if the setting is 5, the hint appears at evolution 4 only, when
    // the next evolution reaches the condition.
    evoSupporterHintLabel->setVisible(evolution == opens - 1);
}

// Opens the picker for the units a creature consumes. Other characters, and creatures of level
// below 1, are turned away before anything opens.
void UnitPopup::onClick_EvolutionMaterial() {
    if (currentHero == nullptr || !currentHero->isZuvuvor() || currentHero->getLevel() < 1) return;
    // The rarity is known only to the monster record, so the hero must really be one; otherwise
    // the cast gives null and the tap ends.
    auto* zuvuvor = dynamic_cast<InfoMonster*>(currentHero);
    UnitSelectPopup* picker = hudPopupOf<UnitSelectPopup>();
    if (zuvuvor == nullptr || picker == nullptr) return;
    // Need and rarity are copied into the callback, so the answer is counted by the creature the
    // picker was opened for. The window itself is held by plain pointer and must outlive the
    // callback.
    const int need = currentHero->getUpgradeEvolutionNeedPiece();
    const int rarity = zuvuvor->getRarity();
    picker->showZuvuvorPieceSelectMultiplePopup(
        [this, rarity, need](const std::vector<CellUnit*>& cells, bool closed) {
            // Closing without a choice leaves the earlier one as it was.
            if (closed) return;
            // The new choice replaces the old one entirely; adding to it would count units twice.
            zuvuvorMaterialCells.clear();
            for (CellUnit* cell : cells) zuvuvorMaterialCells.pushBack(cell);
            if (evoMaterialCell && evoMaterialCell->getIcon()) {
                platform::Sprite* icon = evoMaterialCell->getIcon();
                // The redraw hides the icon of a creature until material is chosen, so it is shown
                // again here, with a picture by rarity.
                icon->setVisible(true);
                icon->setTexture(ZubUtils::format("res/icon/monster/monster_m_%d.png", rarity));
            }
            if (evoMaterialPlus) evoMaterialPlus->setVisible(false);
            // Updates the gauge directly. A call to redrawEvolutionTab would empty the list of
            // chosen cells that was just filled.
            showEvolutionCount(zuvuvorMaterialTotal(), need);
        },
        rarity);
    picker->setTitle(Language::Lang("common_1524"));
    picker->setDesc(Language::Lang("common_2252"));
    picker->setDesc2(ZubUtils::format(Language::Lang("common_32").c_str(), need));
    picker->setNeedCount(need);
    // Hands the present choice back to the picker, so that opening it again starts from what was
    // picked before.
    std::vector<CellUnit*> chosen(zuvuvorMaterialCells.begin(), zuvuvorMaterialCells.end());
    picker->setDefaultCount(chosen);
}
