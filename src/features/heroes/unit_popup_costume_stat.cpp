/*
 * Fills the hero window's page that adds up what the hero's costumes give. Building makes the
 * fixed texts, the divider and a button leading to the costume tab; redrawing reads the costume
 * list of the current hero, sums the bonuses by kind and lays them out in two columns, then puts
 * one still figure per costume in a strip along the bottom. The summing helper skips costumes that
 * are neither owned nor on remaining time, while the strip shows those too, in black. Bonus labels
 * are kept between redraws and reused, whereas the figures are made anew.
 */
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "net/skeleton_sound_events.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

using platform::Vec2;

namespace {

// The same track must be used for playing and for clearing, or the idle animation would keep
// running.
constexpr int kCostumeStatFigureTrack = 1;
constexpr float kCostumeStatFigureSize = 76.0f;
// Vertical distance between two rows of bonuses.
constexpr float kCostumeStatRowHeight = 42.5f;

// Two lists read in step: sums[k] belongs to kinds[k], and a kind appears once. A new entry has to
// be pushed to both.
struct CostumeStatBonuses {
    std::vector<int> kinds;
    std::vector<float> sums;
};

// A costume counts when it is owned, or when at least 1 unit of its remaining time is left, as
// with a costume worn for a limited time.
bool costumeStatCounts(const InfoCostume& costume) { return costume.isExist() || costume.getRemainTime() >= 1; }

// Kinds in order of first appearance; a slot without a level-1 value never adds, and only a
// positive one opens a new kind.
CostumeStatBonuses sumCostumeBonuses(const std::vector<InfoCostume*>& costumes) {
    CostumeStatBonuses bonuses;
    for (const InfoCostume* costume : costumes) {
        if (!costumeStatCounts(*costume)) continue;
        for (int slot = 1; slot <= InfoCostume::kBonuses; ++slot) {
            // The level-1 value only decides whether the slot takes part; the amount added is the
            // slot value read below.
            const float base = costume->getValue(slot);
            if (base == 0.0f) continue;
            const int kind = costume->getPassive(slot);
            const float value = costume->getSlotValue(slot);
            bool found = false;
            // A linear search keeps the order of first appearance, which is the order shown on the
            // page. Two costumes giving 0.02 and 0.03 of one kind end as a single entry of 0.05.
            for (std::size_t k = 0; k < bonuses.kinds.size(); ++k) {
                if (bonuses.kinds[k] != kind) continue;
                bonuses.sums[k] += value;
                found = true;
                break;
            }
            // Reached with found unset only when the kind has no entry yet, so a slot is either
            // added to an entry or opens one, not both.
            if (!found && base > 0.0f) {
                bonuses.kinds.push_back(kind);
                bonuses.sums.push_back(value);
            }
        }
    }
    return bonuses;
}

// A maxWidth of 0 leaves the text at its natural width; a positive one is passed on as the widest
// the label may get.
ZubNode::ZubLabel* costumeStatLabel(const std::string& text, float size, const Vec2& anchor, float maxWidth) {
    ZubNode::ZubLabel* label = hero_window::label(text, size, hero_window::kNormalColor);
    label->setAnchorPoint(anchor);
    if (maxWidth > 0) label->setMaxScaleWidth(maxWidth);
    return label;
}

}  // namespace

// Builds the parts that stay the same for each hero. Bonus labels and figures are left to
// redrawCostumeStatTab, since their number depends on the hero. Without a page nothing is made,
// and the redraw stops at the same test.
void UnitPopup::initCostumeStatTab() {
    platform::Node* page = growSubPages[GROW_COSTUME_STAT];
    if (page == nullptr) return;
    // Title, empty text, line and note sit on the inner paper; if the page has no child of that
    // name, the page itself takes its place and its size is used for the layout.
    platform::Node* panel = page->getChildByName(kGrowSubPaperName);
    if (panel == nullptr) panel = page;
    const platform::Size pageSize = page->getContentSize();
    const platform::Size panelSize = panel->getContentSize();

    costumeStatTitleLabel = costumeStatLabel(Language::Lang("common_1541"), 28, Vec2(0.5f, 0.5f), 0);
    costumeStatTitleLabel->setPosition(panelSize.width / 2, panelSize.height - 35);
    panel->addChild(costumeStatTitleLabel);
    // Shares the middle of the panel with the bonus rows, so the redraw shows it only when there
    // are no bonuses.
    costumeStatEmptyLabel = costumeStatLabel(Language::Lang("common_3219"), 28, Vec2(0.5f, 0.5f), 0);
    costumeStatEmptyLabel->setPosition(panelSize.width / 2, panelSize.height / 2);
    panel->addChild(costumeStatEmptyLabel);

    platform::Scale9Sprite* line = hero_window::scale9("res/ui/arena/arena_paper_line_2.png");
    line->setContentSize(platform::Size(panelSize.width - 15, line->getContentSize().height));
    line->setPosition(panelSize.width / 2, 70);
    panel->addChild(line);

    costumeStatNoteLabel = costumeStatLabel(Language::Lang("common_3217"), 20, Vec2(0.5f, 0.0f), panelSize.width - 40);
    costumeStatNoteLabel->setPosition(panelSize.width / 2, 22.5f);
    panel->addChild(costumeStatNoteLabel);
    // Hangs on the page and not on the panel, because it heads the figure strip, which is placed
    // in page coordinates as well.
    costumeStatCaptionLabel = costumeStatLabel(Language::Lang("common_3218"), 20, Vec2(0.0f, 0.5f), pageSize.width - 44);
    costumeStatCaptionLabel->setPosition(60, 120);
    page->addChild(costumeStatCaptionLabel);

    // Buttons need this menu node as their parent here; at the origin it leaves their coordinates
    // equal to the page's.
    ZubNode::ZubButton* menu = ZubNode::ZubButton::create();
    menu->setPosition(0.0f, 0.0f);
    page->addChild(menu, 1);
    costumeStatGoButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(180, 105),
                                             [this](ZubNode::ZubButtonItem* sender) { onClick_CostumeStatGoBtn(sender); });
    if (costumeStatGoButton != nullptr) {
        costumeStatGoButton->setText(Language::Lang("common_2019"), 0.0f);
        // Anchored at its lower right corner, so the button keeps 60 from the page's right edge
        // whatever its width.
        costumeStatGoButton->setAnchorPoint(Vec2(1.0f, 0.0f));
        costumeStatGoButton->setPosition(pageSize.width - 60, 20);
        menu->addChild(costumeStatGoButton);
    }
}

// Can run any number of times: it first hides the old bonus rows and drops the old figures, then
// fills in those of the current hero. The page and a hero must both be there.
void UnitPopup::redrawCostumeStatTab() {
    platform::Node* page = growSubPages[GROW_COSTUME_STAT];
    if (page == nullptr || currentHero == nullptr) return;
    const std::vector<InfoCostume*> costumes =
        GameManager::getInstance().characters().GetCharacterCostumeByUID(currentHero->getIdx());
    const CostumeStatBonuses bonuses = sumCostumeBonuses(costumes);
    const std::size_t n = bonuses.kinds.size();

    // The label lists are a pool that grows and does not shrink. Hiding all of them first matters
    // when a hero with 2 bonuses follows one with 5: rows 3 to 5 would otherwise keep the earlier
    // hero's text.
    for (std::size_t i = 0; i < costumeStatNameLabels.size(); ++i) {
        costumeStatNameLabels.at(i)->setVisible(false);
        costumeStatValueLabels.at(i)->setVisible(false);
    }
    // The holders have to leave the page before the list is cleared, as the list is what leads to
    // them here; each takes its figure along.
    for (std::size_t i = 0; i < costumeFigureHolders.size(); ++i) costumeFigureHolders.at(i)->removeFromParent();
    costumeFigureHolders.clear();
    if (costumeStatEmptyLabel != nullptr) costumeStatEmptyLabel->setVisible(n == 0);

    // Adds only the missing pairs. Names and values are pushed together, so index i means the same
    // row in both lists.
    while (costumeStatNameLabels.size() < n) {
        ZubNode::ZubLabel* name = costumeStatLabel("", 22, Vec2(0.0f, 0.5f), 160);
        ZubNode::ZubLabel* value = costumeStatLabel("", 22, Vec2(1.0f, 0.5f), 80);
        page->addChild(name);
        page->addChild(value);
        costumeStatNameLabels.pushBack(name);
        costumeStatValueLabels.pushBack(value);
    }
    // The size is cut to whole units, so 801.6 counts as 801 and the columns start from a whole
    // number.
    const auto width = static_cast<float>(static_cast<int>(page->getContentSize().width));
    const auto height = static_cast<float>(static_cast<int>(page->getContentSize().height));
    for (std::size_t i = 0; i < n; ++i) {
        // Bonuses run left to right, then down: index 3 gives row 1 in the right column, 42.5
        // below the first row.
        const auto row = static_cast<float>(i / 2);
        const bool left = i % 2 == 0;
        const float y = height * 0.62f - kCostumeStatRowHeight * row;
        ZubNode::ZubLabel* name = costumeStatNameLabels.at(i);
        name->setString(GameManager::GetCharacterPassiveName(bonuses.kinds[i], false));
        // On a page 800 wide the names start at 140 and 415 and the values end at 390 and 700.
        // With names at most 160 and values at most 80 wide, the texts do not touch.
        name->setPosition(left ? width / 2 + 30 - 290 : width / 2 + 30 - 15, y);
        name->setVisible(true);
        ZubNode::ZubLabel* value = costumeStatValueLabels.at(i);
        // Sums are fractions, so 0.125 is shown as +12.50%. The doubled percent sign prints a
        // single one.
        value->setString(ZubUtils::format("+%.2f%%", bonuses.sums[i] * 100.0f));
        value->setPosition(left ? width / 2 - 10 : width - 100, y);
        value->setVisible(true);
    }

    // Runs over the whole costume list, including costumes the sum skipped.
    for (std::size_t i = 0; i < costumes.size(); ++i) {
        const InfoCostume* costume = costumes[i];
        platform::Node* holder = platform::Node::create();
        holder->setContentSize(platform::Size(kCostumeStatFigureSize, kCostumeStatFigureSize));
        holder->setAnchorPoint(Vec2(0.0f, 0.0f));
        // Steps of 80 leave a gap of 4 between holders 76 wide; the third one starts at 220.
        holder->setPosition(60 + 80 * static_cast<float>(i), 20);
        page->addChild(holder);
        costumeFigureHolders.pushBack(holder);
        platform::SkeletonData* data = GameManager::GetCostumeSpineData(costume);
        platform::SkeletonAnimation* figure = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
        // A missing figure is logged and leaves its holder empty, so the costumes after it keep
        // their places.
        if (figure == nullptr) {
            platform::Log::warning("UnitPopup: no figure of costume " + std::to_string(costume->getIdx()));
            continue;
        }
        figure->setAnchorPoint(Vec2(0.5f, 0.0f));
        figure->setSkin(costume->getRidx());
        skeleton_sounds::listen(figure);
        // Played for a moment and cleared, so the figure stands still in its first pose.
        figure->setAnimation(kCostumeStatFigureTrack, "idle", false);
        figure->update(0.1f);
        figure->clearTrack(kCostumeStatFigureTrack);
        figure->setScale(1.4f);
        figure->setPosition(holder->getContentSize().width / 2, 6);
        // Black tint turns the figure into a silhouette, marking a costume whose bonuses are not
        // in the sum.
        if (!costume->isExist() && costume->getRemainTime() <= 0) figure->setColor(platform::Color3B::BLACK);
        holder->addChild(figure);
    }
}

// Acts like a tap on the costume tab: the tab's own button is passed to the common tab handler, so
// the switch takes the usual path.
void UnitPopup::onClick_CostumeStatGoBtn(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (tabButtons[TAB_COSTUME] != nullptr) onClick_Tab(tabButtons[TAB_COSTUME]);
}
