/*
 * Builds the node tree of the tower popup: a panel with the list of tower levels, and a panel with
 * the scrolling tower, its floor bubble, monster popup and progress gauge. initUI runs the
 * builders first and drawInfo last, since much of what they create is empty or holds placeholder
 * text until the draw methods fill it through the members set here. The segments, bubble and
 * monster popup are children of towerLayer and move with the tower, while the gauge and the bottom
 * bar sit on the panel and stay put. Taps come back through a few shared handlers, so the buttons
 * carry names that tell the senders apart.
 */
#include <string>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/dungeons/cell_dungeon_level_select.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kTowerScreenTowerLayout = "tower popup";
constexpr const char* kFontTowerLayout = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kLightTowerLayout(247, 245, 235);
const platform::Color3B kTitleBrownTowerLayout(63, 52, 41);
const platform::Color3B kDarkBrownTowerLayout(94, 72, 50);
const platform::Color3B kOrangeBrownTowerLayout(187, 114, 61);
const platform::Color3B kSandTowerLayout(217, 214, 198);
const platform::Color3B kYellowTowerLayout(246, 206, 44);
const platform::Size kPanelSizeTowerLayout(724.0f, 1200.0f);
// Height reserved for one level cell when the list's content is sized. The cells themselves are
// spaced by CellDungeonLeveLSelect::kHeight + 10, so a change to either value needs the other to
// follow.
constexpr float kLevelCellStepTowerLayout = 206.0f;
// The tower's own field, whose record names the tower.
constexpr int kTowerFieldTowerLayout = 1000;

// Gives back the label it was given, so that a call can wrap the label's creation.
ZubNode::ZubLabel* shadedTowerLayout(ZubNode::ZubLabel* label) {
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

void titledTowerLayout(TextButton* button, const std::string& text, float size) {
    button->setText(text, size);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // Styled after setText, and only if the button has a label by then.
    if (button->label != nullptr) shadedTowerLayout(button->label);
}

// The close button of a panel, in its top-right corner.
ZubNode::ZubSpriteButton* closeButtonTowerLayout(platform::Node* panel, const ZubNode::ZubButtonItem::Listener& tapped) {
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", tapped);
    if (close == nullptr) return nullptr;
    // Both panels' close buttons share this name, while the monster popup's is called MONSTER; all
    // three report to onClick_Close.
    close->setName("POPUP");
    const platform::Size panelSize = panel->getContentSize();
    const platform::Size size = close->getContentSize();
    // The centre lies 0.53 of the button's size in from the corner, which leaves a margin of 3% of
    // that size. A button 100 wide on a panel 724 wide is centred at 671 and ends at 721.
    close->setPosition(panelSize.width - 0.53f * size.width, panelSize.height - 0.53f * size.height);
    panel->addChild(close, 5);
    return close;
}

// A 9-slice bar of a cached sprite frame; an empty one and a log line when no sheet holds it.
platform::Scale9Sprite* frameBarTowerLayout(const char* frame) {
    // The callers size and attach the bar without a null test, which is why a missing frame is
    // answered with an empty bar.
    if (platform::Scale9Sprite* bar = platform::Scale9Sprite::createWithSpriteFrameName(frame)) return bar;
    platform::Log::warning(ZubUtils::format("tower popup: no sprite frame \"%s\"", frame));
    return platform::Scale9Sprite::create();
}

// The gauge's reward cell with its check mark, frame and glow.
CellItem* gaugeCellTowerLayout() {
    CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    // The gauge's cells are small and hang from their top-left corner, so buildGauge can place
    // them just under a label.
    cell->setScale(0.3f);
    cell->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    const platform::Size size = cell->getContentSize();
    platform::Sprite* check = ui_nodes::sprite("res/ui/common/common_check_1.png", kTowerScreenTowerLayout);
    // drawGauge looks the mark up by this name to show or hide it.
    check->setName("CHECK");
    // The cell's own scale of 0.3 applies to its children too, so 3.5 brings the mark to about
    // 1.05 of its natural size.
    check->setScale(3.5f);
    check->setPosition(size.width / 2.0f, size.height / 2.0f);
    cell->addChild(check, 5);
    platform::Sprite* frame = ui_nodes::sprite("res/ui/equip/icon_frame.png", kTowerScreenTowerLayout);
    ui_nodes::nearestClamped(frame);
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    cell->addChild(frame, 4);
    // The glow is optional: without its files the cell is still complete. Its order of 3 keeps it
    // under the frame at 4 and the check mark at 5.
    if (platform::SkeletonAnimation* glow = platform::SkeletonAnimation::createWithJsonFile(
            "res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 4.0f)) {
        glow->setAnimation(1, "quest_reward_fx", true);
        glow->setPosition(size.width / 2.0f, size.height / 2.0f);
        cell->addChild(glow, 3);
    }
    return cell;
}

// An invisible button over the whole node that takes the taps no button of the node takes.
void addTapGuard(platform::Node* node) {
    // The empty handler is the point of this button: it accepts the tap and does nothing with it.
    auto* guard = ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {});
    if (guard == nullptr) return;
    // The size is read once, so the node needs its final size before the guard is added.
    const platform::Size size = node->getContentSize();
    guard->setTextureSize(size);
    guard->setOpacity(0);
    guard->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Added with the default order, so children attached later lie above the guard and their
    // buttons can still be tapped. Call this before adding the node's buttons.
    node->addChild(guard);
}

}  // namespace

// Creates both panels in the same place, with the level panel hidden and one layer higher, so that
// showing it covers the tower panel.
void DungeonTowerPopup::initUI() {
    const platform::Size screen = getContentSize();
    towerPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPanelSizeTowerLayout, kTowerScreenTowerLayout);
    towerPanel->setName("TOWER_PANEL");
    towerPanel->setPosition(screen.width / 2.0f, screen.height / 2.0f);
    addChild(towerPanel, 1);
    levelPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPanelSizeTowerLayout, kTowerScreenTowerLayout);
    levelPanel->setName("LEVEL_PANEL");
    levelPanel->setPosition(towerPanel->getPosition());
    levelPanel->setVisible(false);
    addChild(levelPanel, 2);
    buildLevelPanel();
    buildTowerPanel();
    // Has to come after both builders: the redraw uses the select button of the level panel as
    // well as the segments, bubble and gauge of the tower panel.
    drawInfo();
}

void DungeonTowerPopup::buildLevelPanel() {
    const platform::Size panel = levelPanel->getContentSize();
    const platform::Size screen = getContentSize();
    // Keeps taps from reaching the tower panel below.
    if (ZubNode::ZubSpriteButton* guard =
            ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {})) {
        guard->setTextureSize(screen);
        guard->setOpacity(0);
        guard->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // The guard is as large as the whole popup, not just the panel. On a screen 1280 high, a
        // panel of 1200 puts its lower edge at -40, so it reaches 40 past the panel at both ends.
        guard->setPosition(panel.width / 2.0f, (panel.height - screen.height) / 2.0f);
        levelPanel->addChild(guard);
    }
    closeButtonTowerLayout(levelPanel, [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    ZubNode::ZubLabel* heading = ui_nodes::label(Language::Lang("common_2145"), kFontTowerLayout, 32.0f, kTitleBrownTowerLayout);
    heading->setPosition(panel.width / 2.0f, panel.height - 40.0f);
    levelPanel->addChild(heading);

    levelView = platform::ScrollView::create(platform::Size(panel.width - 26.0f, panel.height - 290.0f), nullptr);
    levelView->setName("levelView");
    levelView->setDirection(platform::ScrollView::Direction::VERTICAL);
    levelView->setPosition(13.0f, 205.0f);
    levelPanel->addChild(levelView);
    const auto& levels = GameManager::getInstance().dungeons().GetDungeonTowerLevel();
    const auto count = static_cast<float>(levels.size());
    const platform::Size view = levelView->getContentSize();
    // The content is sized from the number of records before the cells are placed, because they
    // are laid out from its top down.
    levelView->getContainer()->setContentSize(platform::Size(view.width, count * kLevelCellStepTowerLayout));
    int i = 0;
    for (InfoDungeonTowerLevel* level : levels.records()) {
        // The callback walks levelCells when a cell is tapped, not now, so it also reaches the
        // cells added after this one. With focus set, every cell is told the chosen level, so the
        // old choice can drop its highlight; the level itself is stored in both cases.
        CellDungeonLeveLSelect* cell = CellDungeonLeveLSelect::create(level, levelView, [this](int chosen, bool focus) {
            if (focus) {
                for (CellDungeonLeveLSelect* each : levelCells) each->selectFocus(chosen);
            }
            setSelectLevel(chosen);
        });
        if (cell == nullptr) continue;
        cell->setName(ZubUtils::format("level_%d", level->getLevel()));
        cell->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Cells are anchored at their lower edge and counted from the top, so the first record
        // comes out highest. With 3 levels the content is 618 high, and the first cell starts at
        // 618 minus one spacing.
        cell->setPosition(view.width / 2.0f, count * kLevelCellStepTowerLayout - (CellDungeonLeveLSelect::kHeight + 10.0f) * static_cast<float>(i + 1));
        levelView->getContainer()->addChild(cell);
        levelCells.pushBack(cell);
        cell->drawInfo();
        // Counts the cells made, not the records read, so a cell that could not be created leaves
        // no gap.
        ++i;
    }
    // The smallest offset shows the upper end of the list, where the first level is. It depends on
    // the content size set above.
    levelView->setContentOffset(levelView->getMinContainerOffset());

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(700.0f, 170.0f), kTowerScreenTowerLayout);
    bar->setName("LEVEL_BOTTOM");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(panel.width / 2.0f, 33.0f);
    levelPanel->addChild(bar);
    const platform::Size barSize = bar->getContentSize();
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_2144"), kFontTowerLayout, 22.0f, platform::Color3B::WHITE);
    // A long translation is shrunk to fit 580, which is why the icon's place below is worked out
    // from the scaled width.
    note->setMaxScaleWidth(580.0f);
    note->setPosition(barSize.width / 2.0f, barSize.height * 0.8f);
    bar->addChild(note);
    platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kTowerScreenTowerLayout);
    // The note is centred on its position, so half its drawn width leads to its left edge. On a
    // bar 700 wide, a note drawn 580 wide starts at 60, and the icon's right edge ends up at 40.
    const float noteLeft = note->getPositionX() - note->getContentSize().width * note->getScaleX() / 2.0f;
    warning->setPosition(noteLeft - 20.0f - warning->getContentSize().width / 2.0f, note->getPositionY());
    bar->addChild(warning);
    const auto bottom = [this](ZubNode::ZubButtonItem* sender) { onClick_Bottom(sender); };
    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png", bottom);
    float infoY = barSize.height * 0.23f;
    // The info button may be missing, and the rest of the bar is then built without it.
    if (infoButton != nullptr) {
        infoButton->setName("INFO");
        infoButton->setPosition(infoButton->getContentSize().width / 2.0f + 10.0f, infoY);
        bar->addChild(infoButton);
    }
    // drawInfo later enables or disables this button by the user's floor.
    selectButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(320.0f, 84.0f), bottom);
    selectButton->setName("SELECT");
    titledTowerLayout(selectButton, Language::Lang("common_867"), 30.0f);
    selectButton->setPosition(barSize.width / 2.0f, infoY + 20.0f);
    bar->addChild(selectButton);
}

void DungeonTowerPopup::buildTowerPanel() {
    const platform::Size panel = towerPanel->getContentSize();
    closeButtonTowerLayout(towerPanel, [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(kTowerFieldTowerLayout, kTowerFieldTowerLayout);
    // The tower's name comes from the world map; a fixed text stands in if the field has no
    // record. The name is used again in the entry line below.
    const std::string name = field != nullptr ? field->getFieldName() : Language::Lang("common_342");
    title = ui_nodes::label(name, kFontTowerLayout, 32.0f, kTitleBrownTowerLayout);
    title->setPosition(panel.width / 2.0f, panel.height - 40.0f);
    towerPanel->addChild(title);
    const auto bottom = [this](ZubNode::ZubButtonItem* sender) { onClick_Bottom(sender); };
    levelButton = TextButton::create(TextButton::TYPE_HIGHLIGHT, platform::Size(200.0f, 86.0f), bottom);
    levelButton->setName("LEVEL");
    // Placeholder text: drawInfo replaces it with the user's tower level.
    titledTowerLayout(levelButton, Language::Lang("common_449"), 26.0f);
    levelButton->setPosition(panel.width - 35.0f - levelButton->getContentSize().width / 2.0f, panel.height * 0.87f);
    towerPanel->addChild(levelButton, 3);

    platform::Scale9Sprite* bar = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(700.0f, 120.0f), kTowerScreenTowerLayout);
    bar->setName("TOWER_BOTTOM");
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(panel.width / 2.0f, 33.0f);
    towerPanel->addChild(bar, 2);
    const platform::Size barSize = bar->getContentSize();
    // Upper edge of the bottom bar, where the scrolling view begins: 33 + 120 = 153.
    const float barTop = 33.0f + barSize.height;
    ZubNode::ZubLabel* entry = ui_nodes::label(ZubUtils::format(Language::Lang("common_226").c_str(), name.c_str()), kFontTowerLayout, 23.0f, kSandTowerLayout);
    entry->enableOutline(platform::Color4B::BLACK, 1);
    entry->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    entry->setPosition(panel.width / 2.0f, barTop + 20.0f);
    towerPanel->addChild(entry, 2);
    joinButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(320.0f, 84.0f), bottom);
    joinButton->setName("JOIN");
    titledTowerLayout(joinButton, Language::Lang("common_1224"), 26.0f);
    joinButton->setPosition(barSize.width * 0.5f, barSize.height * 0.47f);
    bar->addChild(joinButton);

    // With a panel of 724 by 1200 and a bar 120 high, the view is 704 by 962. It then reaches from
    // 153 up to 1115 and leaves 85 for the heading.
    const platform::Size view(panel.width - 20.0f, panel.height - 118.0f - barSize.height);
    // A plain backdrop with the same place and size as the scrolling view. It stays fixed behind
    // the view while the tower moves.
    platform::LayerColor* sky = platform::LayerColor::create(platform::Color4B(50, 47, 78, 255));
    sky->setContentSize(view);
    sky->setPosition(10.0f, barTop);
    towerPanel->addChild(sky);
    towerView = platform::ScrollView::create(view, nullptr);
    towerView->setName("towerView");
    towerView->setDirection(platform::ScrollView::Direction::VERTICAL);
    towerView->setPosition(10.0f, barTop);
    towerPanel->addChild(towerView, 1);
    for (int edge = 0; edge < 2; ++edge) {
        platform::Scale9Sprite* shade = ui_nodes::panel("res/ui/infinity/infinity_list_shadow.png", kTowerScreenTowerLayout);
        shade->setContentSize(platform::Size(view.width, shade->getContentSize().height));
        shade->setAnchorPoint(platform::Vec2(0.0f, edge == 0 ? 0.0f : 1.0f));
        shade->setPosition(10.0f, edge == 0 ? barTop : barTop + view.height);
        if (edge == 1) shade->setScaleY(-1.0f);
        towerPanel->addChild(shade, 2);
    }

    platform::Node* content = towerView->getContainer();
    buildBackdrop(content, view);
    const auto tappedFloor = [this](ZubNode::ZubButtonItem* sender) { onClick_Tower(sender); };
    float segmentHeight = 0.0f;
    // Segments are stacked from the bottom up, each anchored at its lower edge, so index 0 is the
    // foot of the tower. setScrollPos relies on this order and on the segments being equally high.
    for (int k = 0; k < kSegments; ++k) {
        ZubNode::ZubSpriteButton* segment =
            ZubNode::ZubSpriteButton::createSprite(towerView, "res/ui/infinity/infinity_tower_1.png", tappedFloor);
        if (segment == nullptr) continue;
        segmentHeight = segment->getContentSize().height;
        const platform::Size size = segment->getContentSize();
        segment->setName(ZubUtils::format("segment_%d", k));
        segment->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        segment->setPosition(view.width * 0.4f, segmentHeight * static_cast<float>(k));
        // The label starts empty, and drawInfo writes the floor number into it. The shading below
        // still has to be done here, as the redraw changes just the text.
        segment->createLabel("", kFontTowerLayout, 28.0f, platform::Color3B::WHITE);
        if (segment->label != nullptr) {
            shadedTowerLayout(segment->label);
            segment->label->setPosition(size.width / 2.0f, size.height * 0.68f);
        }
        segment->createIcon("res/ui/infinity/infinity_tower_lock.png");
        if (segment->icon != nullptr) segment->icon->setPosition(size.width / 2.0f, size.height * 0.2f);
        towerLayer->addChild(segment, 1);
        segments.pushBack(segment);
    }
    // The height comes from the last segment created and the full count of segments, so it can be
    // set only after the loop.
    content->setContentSize(platform::Size(view.width, segmentHeight * static_cast<float>(kSegments)));
    light = ui_nodes::sprite("res/ui/infinity/infinity_tower_light.png", kTowerScreenTowerLayout);
    towerLayer->addChild(light, 2);
    // The animation may be missing; drawInfo tests for that before moving it to the current
    // floor's segment.
    waiting = platform::SkeletonAnimation::createWithJsonFile("res/ui/title/title.json", "res/ui/title/title.atlas", 1.0f);
    if (waiting != nullptr) {
        waiting->setName("waiting");
        waiting->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        waiting->setAnimation(1, "infinity_waiting", true);
        towerLayer->addChild(waiting, 3);
    }
    // The bubble and the monster popup take their place from the view's size or go on towerLayer,
    // so both have to exist by now.
    buildBubble();
    buildMonsterPopup();
    buildGauge();
    towerView->setContentOffset(platform::Vec2::ZERO);
    // Attached last, so the offset reset above is not reported to the popup while it is still
    // being built. The scroll to the selected floor comes later, from drawInfo.
    towerView->setDelegate(this);
}

void DungeonTowerPopup::buildBubble() {
    const platform::Size view = towerView->getContentSize();
    bubble = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(370.0f, 260.0f), kTowerScreenTowerLayout);
    bubble->setName("bubble");
    // Anchored at the middle of its left edge, so the growing animation in drawFloorInfo spreads
    // from the pointer's side towards the right.
    bubble->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bubble->setPosition(view.width * 0.45f, view.height / 2.0f);
    towerLayer->addChild(bubble, 10);
    const platform::Size size = bubble->getContentSize();
    // The floors' buttons under the bubble share a tap with its own buttons (none swallows it in
    // the scrolling view): the guard keeps the tap that opens the monster popup from the floor
    // under it, whose tap would close the popup again.
    addTapGuard(bubble);
    platform::Sprite* pointer = ui_nodes::sprite("res/ui/common/common_toast_popup_2_arrow.png", kTowerScreenTowerLayout);
    pointer->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    pointer->setPosition(5.0f, size.height / 2.0f);
    bubble->addChild(pointer);
    // Texture and scale are provisional, as drawFloorInfo sets both by the type of the floor.
    modeIcon = ui_nodes::sprite("res/ui/common/common_icon_fightpower_1.png", kTowerScreenTowerLayout);
    modeIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    modeIcon->setPosition(size.width * 0.1f, size.height * 0.8f + 15.0f);
    bubble->addChild(modeIcon);
    // Gets no position here, because its place depends on the width of the icon that drawFloorInfo
    // chooses.
    floorTitle = ui_nodes::label("", kFontTowerLayout, 30.0f, kDarkBrownTowerLayout);
    floorTitle->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bubble->addChild(floorTitle);
    floorLevel = ui_nodes::label("", kFontTowerLayout, 20.0f, kOrangeBrownTowerLayout);
    floorLevel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    floorLevel->setPosition(size.width * 0.08f, size.height * 0.8f - 25.0f);
    bubble->addChild(floorLevel);
    healthBar = frameBarTowerLayout("battle_character_small_hp_bg.png");
    // Stretches the bar's width and keeps the height of its frame. A bubble 370 wide gives a bar
    // of 310.
    healthBar->setContentSize(platform::Size(size.width - 60.0f, healthBar->getContentSize().height));
    healthBar->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    healthBar->setPosition(size.width * 0.08f, size.height * 0.8f - 50.0f);
    bubble->addChild(healthBar);
    healthFill = frameBarTowerLayout("battle_character_small_hp_2.png");
    healthFill->setContentSize(healthBar->getContentSize());
    // Anchored on the left, so that scaling its width empties the bar from the right: a share of
    // 0.75 of 310 ends at 232.5.
    healthFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    healthFill->setPosition(0.0f, healthBar->getContentSize().height / 2.0f);
    healthBar->addChild(healthFill);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/infinity/infinity_line_1.png", kTowerScreenTowerLayout);
    divider->setPosition(size.width / 2.0f, size.height / 2.0f + 10.0f);
    bubble->addChild(divider);
    ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang("common_1569"), kFontTowerLayout, 20.0f, kOrangeBrownTowerLayout);
    caption->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    caption->setPosition(size.width * 0.08f, size.height * 0.46f);
    bubble->addChild(caption);
    float x = caption->getPositionX();
    // The draw code fills these cells by index, so slot i shows reward i of the stage.
    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, towerView, nullptr);
        cell->setScale(0.4f);
        cell->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        cell->setPosition(x, size.height * 0.25f);
        cell->setName(ZubUtils::format("reward_%d", i + 1));
        bubble->addChild(cell);
        rewardCells.pushBack(cell);
        // The factor 0.4 repeats the cell's scale, since the content size is unscaled. A cell 150
        // wide moves the next one on by 66.
        x += cell->getContentSize().width * 0.4f + 6.0f;
    }
    monsterButton = ZubNode::ZubSpriteButton::createSprite(towerView, "res/ui/common/common_btn_map.png",
                                                           [this](ZubNode::ZubButtonItem* sender) { onClick_Monster(sender); });
    if (monsterButton != nullptr) {
        monsterButton->setName("MONSTER_INFO");
        monsterButton->setScale(0.85f);
        // The values are built around the resting scale of 0.85 set above, so change them
        // together.
        monsterButton->actionScale(0.1f, 0.85f, 0.75f, 0.85f);
        monsterButton->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        monsterButton->setPosition(size.width, size.height);
        bubble->addChild(monsterButton);
    }
}

void DungeonTowerPopup::buildMonsterPopup() {
    monsterPopup = ui_nodes::panel("res/ui/common/common_toast_popup_2.png", platform::Size(520.0f, 266.0f), kTowerScreenTowerLayout);
    monsterPopup->setName("monsterPopup");
    monsterPopup->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // Hidden until showMonsterPopup has filled and placed it.
    monsterPopup->setVisible(false);
    // One layer above the bubble at 10, because the popup is opened across it.
    towerLayer->addChild(monsterPopup, 11);
    const platform::Size size = monsterPopup->getContentSize();
    // Catches taps on the popup so they reach nothing under it.
    addTapGuard(monsterPopup);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        towerView, "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (close != nullptr) {
        close->setName("MONSTER");
        close->setScale(0.7f);
        close->actionScale(0.1f, 0.7f, 0.6f, 0.7f);
        close->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        close->setPosition(size.width, size.height);
        monsterPopup->addChild(close, 2);
    }
    monsterTitle = ui_nodes::label(Language::Lang("common_781"), kFontTowerLayout, 28.0f, kOrangeBrownTowerLayout);
    monsterTitle->setMaxScaleWidth(360.0f);
    monsterTitle->setPosition(size.width / 2.0f, size.height * 0.85f);
    monsterPopup->addChild(monsterTitle);
    for (int i = 0; i < kMonsterCells; ++i) {
        // The cells start without a unit; showUnitTowerDraw gives them one when the popup opens
        // and clears those not needed.
        CellUnit* cell = CellUnit::create(CellUnit::TYPE_ICON, static_cast<InfoCharacter*>(nullptr), nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(0.7f);
        // Dividing by one more than the number of cells leaves equal gaps at both ends. Four cells
        // on a popup 520 wide would be centred at 104, 208, 312 and 416.
        const float step = size.width / static_cast<float>(kMonsterCells + 1);
        cell->setPosition(step * static_cast<float>(i + 1), size.height * 0.4f);
        monsterPopup->addChild(cell);
        monsterCells.pushBack(cell);
    }
}

void DungeonTowerPopup::buildGauge() {
    const platform::Size panel = towerPanel->getContentSize();
    // Used just to read the picture's natural width; it is never added to a parent.
    platform::Sprite* probe = ui_nodes::sprite("res/ui/infinity/infinity_gauge_bg.png", kTowerScreenTowerLayout);
    const float width = probe->getContentSize().width;
    // Keeps the natural width and stretches the height: a panel of 1200 gives a gauge of 850.
    // drawGauge measures progress against this height.
    gauge = ui_nodes::panel("res/ui/infinity/infinity_gauge_bg.png", platform::Size(width, panel.height - 350.0f), kTowerScreenTowerLayout);
    gauge->setName("gauge");
    gauge->setPosition(25.0f, panel.height * 0.56f);
    towerPanel->addChild(gauge, 3);
    const platform::Size size = gauge->getContentSize();
    gaugeFill = ui_nodes::panel("res/ui/infinity/infinity_gauge_1.png", size, kTowerScreenTowerLayout);
    // Anchored at the foot, so that the vertical scale set by drawGauge fills the bar upwards.
    gaugeFill->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    gaugeFill->setPosition(size.width / 2.0f, 0.0f);
    gauge->addChild(gaugeFill);
    platform::Sprite* bossIcon = ui_nodes::sprite("res/ui/common/common_icon_boss.png", kTowerScreenTowerLayout);
    bossIcon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    bossIcon->setPosition(size.width + 5.0f, size.height);
    gauge->addChild(bossIcon);
    topLabel = shadedTowerLayout(ui_nodes::label("", kFontTowerLayout, 22.0f, kLightTowerLayout));
    topLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    topLabel->setPosition(size.width + 5.0f, size.height - 25.0f);
    gauge->addChild(topLabel);
    topRewardCell = gaugeCellTowerLayout();
    // The reward cell hangs 24 below the middle of its label, so moving the label moves the reward
    // with it.
    topRewardCell->setPosition(size.width + 5.0f, topLabel->getPositionY() - 24.0f);
    gauge->addChild(topRewardCell);
    middleLabel = shadedTowerLayout(ui_nodes::label("", kFontTowerLayout, 22.0f, kLightTowerLayout));
    middleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Fixed at half the height whatever floor the milestone is on, while the marker moves in true
    // proportion. The two meet exactly only if the milestone is half the last boss floor, such as
    // 15 of 30.
    middleLabel->setPosition(size.width + 5.0f, size.height / 2.0f);
    gauge->addChild(middleLabel);
    middleRewardCell = gaugeCellTowerLayout();
    middleRewardCell->setPosition(size.width + 5.0f, middleLabel->getPositionY() - 24.0f);
    gauge->addChild(middleRewardCell);
    marker = ui_nodes::sprite("res/ui/infinity/infinity_gauge_limit.png", kTowerScreenTowerLayout);
    // The offset of 5 is the one drawGauge adds to the progress height, so this is the marker's
    // place at zero progress.
    marker->setPosition(size.width / 2.0f, 5.0f);
    gauge->addChild(marker, 2);
    currentLabel = shadedTowerLayout(ui_nodes::label("", kFontTowerLayout, 22.0f, kYellowTowerLayout));
    currentLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // Only the x position lasts, as drawGauge moves the label up and down with the progress.
    currentLabel->setPosition(middleLabel->getPositionX() + 10.0f, 0.0f);
    gauge->addChild(currentLabel);
    // The foot of the scale is always floor 0, so this label is not kept in a member and never
    // redrawn.
    ZubNode::ZubLabel* foot = shadedTowerLayout(ui_nodes::label("0F", kFontTowerLayout, 22.0f, kLightTowerLayout));
    foot->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    foot->setPosition(middleLabel->getPositionX() + 10.0f, 0.0f);
    gauge->addChild(foot);
}
