/*
 * Builds one row for either side of the statistics popup and refills it for each character shown.
 * create runs init, which stores the side before initUI reads it to pick anchors and offsets;
 * drawUI and setNoneItem can then be called repeatedly on the same widgets. The character cell
 * comes from registered callbacks, each tested before use. The cell is made once, during initUI,
 * so the make callback has to be registered before the row is created.
 */
#include "battle/damage_meter_item.h"

#include <utility>

#include "battle/character.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kRowFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kRowScreen = "DamageMeterItem";
const platform::Color3B kKillColour(246, 206, 44);
const platform::Color3B kNoneColour(169, 178, 193);

// A function-local static is built on first use, so hooks can be registered from another file's
// static initialisers whatever order those run in.
DamageMeterItem::PortraitCells& portraitCells() {
    static DamageMeterItem::PortraitCells cells;
    return cells;
}

}  // namespace

void DamageMeterItem::SetPortraitCells(PortraitCells cells) { portraitCells() = std::move(cells); }

void DamageMeterItem::ListHooks(HookSlots& into) {
    PortraitCells& cells = portraitCells();
    addHookSlot(into, "DamageMeterItem", "portraitCells.make", cells.make);
    addHookSlot(into, "DamageMeterItem", "portraitCells.show", cells.show);
    addHookSlot(into, "DamageMeterItem", "portraitCells.showEmpty", cells.showEmpty);
    // Breaks the build when a hook joins or leaves the struct without a change to this list. It
    // counts on std::function having one size for all signatures.
    static_assert(sizeof(PortraitCells) == 3 * sizeof(std::function<void()>), "a hook is missing above");
}

DamageMeterItem* DamageMeterItem::create(Type type) {
    auto* item = new DamageMeterItem;
    if (!item->init(type)) {
        // The row isn't in the autorelease pool yet, so a failed one has to be deleted here.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool DamageMeterItem::init(Type type) {
    if (!Node::init()) return false;
    rowType = type;
    initUI();
    return true;
}

// Sent damage shares the default with unknown values. barImageOf makes the same split, which keeps
// the number and the bar image in step.
double DamageMeterItem::tallyOf(const Character* character, MeterType meter) {
    switch (meter) {
        case RECV_DAMAGE: return character->getRecvDamage();
        case SEND_HEAL: return character->getSendHeal();
        case RECV_HEAL: return character->getRecvHeal();
        default: return character->getSendDamage();
    }
}

const char* DamageMeterItem::barImageOf(MeterType meter) {
    switch (meter) {
        case RECV_DAMAGE: return "res/ui/arena_battle/arena_battle_stats_gauge_2.png";
        case SEND_HEAL: return "res/ui/arena_battle/arena_battle_stats_gauge_3.png";
        case RECV_HEAL: return "res/ui/arena_battle/arena_battle_stats_gauge_4.png";
        default: return "res/ui/arena_battle/arena_battle_stats_gauge_1.png";
    }
}

void DamageMeterItem::initUI() {
    // The cell sits at x 0. A left row extends to the right from 54 and a right row to the left
    // from -54, with the anchors swapped to match.
    const bool left = rowType == LEFT;
    unitCell = portraitCells().make ? portraitCells().make() : nullptr;
    if (unitCell != nullptr) {
        unitCell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        unitCell->setPosition(0.0f, 0.0f);
        unitCell->setScale(0.7f);
        addChild(unitCell, 10);
    }
    killIcon = ui_nodes::sprite("res/ui/arena_battle/arena_battle_icon_kill.png", kRowScreen);
    killIcon->setAnchorPoint(left ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
    killIcon->setPosition(left ? 54.0f : -54.0f, 90.0f);
    killIcon->setScale(0.3f);
    addChild(killIcon);
    killLabel = ui_nodes::label("0", kRowFont, 26, kKillColour);
    killLabel->enableOutline(platform::Color4B::BLACK, 1);
    // Read after the icon is scaled and placed, because the label sits 8 units from its scaled
    // edge.
    const platform::Rect icon = killIcon->getBoundingBox();
    killLabel->setAnchorPoint(left ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
    killLabel->setPosition(left ? icon.getMaxX() + 8.0f : icon.getMinX() - 8.0f, killIcon->getPositionY());
    addChild(killLabel);

    gaugeBackground = ui_nodes::panel("res/ui/arena_battle/arena_battle_stats_gauge_bg.png",
                                      platform::Size(kNarrowWidth, kBarHeight), kRowScreen);
    gaugeBackground->setAnchorPoint(left ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
    gaugeBackground->setPosition(left ? 54.0f : -54.0f, 34.0f);
    addChild(gaugeBackground);
    gauge = ZubNode::ZubSprite::create(barImageOf(SEND_DAMAGE));
    if (gauge == nullptr) gauge = ZubNode::ZubSprite::create();
    gauge->setProgressType(ZubNode::ZubSprite::TYPE_BAR);
    // The bar grows away from the cell: from the left edge in a left row, from the right edge in a
    // right one.
    gauge->setProgressMid(left ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
    gauge->setProgressRate(platform::Vec2(1.0f, 0.0f));
    gauge->setPercentage(0.0f);
    gaugeBackground->addChild(gauge);
    valueLabel = ui_nodes::label("", kRowFont, 18, platform::Color3B(247, 245, 235));
    valueLabel->enableOutline(platform::Color4B::BLACK, 1);
    valueLabel->setAnchorPoint(left ? platform::Vec2(0.0f, 0.5f) : platform::Vec2(1.0f, 0.5f));
    gaugeBackground->addChild(valueLabel);
    const platform::Size bar = gaugeBackground->getContentSize();
    valueLabel->setPosition(left ? 14.0f : bar.width - 14.0f, bar.height / 2);
    gauge->setPosition(bar.width / 2, bar.height / 2);
}

void DamageMeterItem::drawUI(Character* character, MeterType meter, double scale, bool wide) {
    if (character == nullptr) {
        setNoneItem();
        return;
    }
    if (unitCell != nullptr && portraitCells().show) portraitCells().show(unitCell, character->getInfo());
    const double kills = character->getSendKill();
    killLabel->setString(ZubUtils::toString(kills));
    killLabel->setColor(kills != 0.0 ? kKillColour : kNoneColour);
    const double tally = tallyOf(character, meter);
    // A scale of 0, when no one has a tally yet, gives an empty bar instead of a division by zero.
    // A tally of 450 on a scale of 900 gives 50.
    const float percent = scale > 0.0 ? static_cast<float>(tally) / static_cast<float>(scale) * 100.0f : 0.0f;
    gauge->setPercentage(percent);
    valueLabel->setVisible(true);
    gauge->setTexture(barImageOf(meter));
    valueLabel->setString(ZubUtils::doubleToString(tally));
    const float width = wide ? kWideWidth : kNarrowWidth;
    // The same row can be drawn wide or narrow, so the background's size and its children's
    // positions are set again on each draw.
    gaugeBackground->setContentSize(platform::Size(width, kBarHeight));
    const float gaugeWidth = gauge->getContentSize().width;
    // A wide bar is stretched to 520 units, 20 less than its background; an image 260 wide gets a
    // scale of 2. A narrow draw puts the scale back to 1.
    gauge->setScaleX(wide && gaugeWidth > 0.0f ? 520.0f / gaugeWidth : 1.0f);
    gauge->setPosition(width / 2, kBarHeight / 2);
    valueLabel->setPosition(rowType == LEFT ? 14.0f : width - 14.0f, kBarHeight / 2);
}

// Changes only the content: the row's own visibility and the background's width stay as they were.
// The value label hidden here is shown again by the next drawUI with a character.
void DamageMeterItem::setNoneItem() {
    if (unitCell != nullptr && portraitCells().showEmpty) portraitCells().showEmpty(unitCell);
    killLabel->setString("0");
    killLabel->setColor(kNoneColour);
    gauge->setPercentage(0.0f);
    valueLabel->setVisible(false);
}
