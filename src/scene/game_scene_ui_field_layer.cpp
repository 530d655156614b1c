// The field layer over the playing field and every fixed widget on it, built once with the HUD.
#include <algorithm>
#include <array>
#include <string>

#include "battle/damage_meter.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/character_button_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/hud/mini_map_tile.h"
#include "scene/hud/minimap_item.h"
#include "scene/hud/character_status_item.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/hud/town_quick_button.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr int kFieldLayerZ = 10;
constexpr const char* kNotoFont = "fonts/NotoSansCJKkr-Medium.otf";
// Used for rows as well as columns, so the minimap grid is square: 5 by 5, or 25 tiles.
constexpr int kMiniMapColumns = 5;
// Character whose skeleton stands in the middle of the minimap tiles. The log text further down
// repeats the number by hand, so change both together.
constexpr int kLeaderMarkerHero = 101;
constexpr int kChatEnabled = 1;
const platform::Color3B kLapCountGreen(172, 244, 88);
const platform::Color3B kScoreYellow(246, 206, 44);
const platform::Color3B kPressedSkill(72, 72, 72);

// Falls back to an empty sprite when the atlas has no such frame. Callers can therefore set
// positions and add children without a null check, and lost art costs one blank picture instead of
// the whole HUD.
platform::Sprite* frameSprite(const std::string& frame) {
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frame);
    return sprite != nullptr ? sprite : platform::Sprite::create();
}

// Same fallback as frameSprite, for stretchable backgrounds: callers use the result unchecked.
platform::Scale9Sprite* frameSlice(const std::string& frame) {
    platform::Scale9Sprite* slice = platform::Scale9Sprite::createWithSpriteFrameName(frame);
    return slice != nullptr ? slice : platform::Scale9Sprite::create();
}

// Scale factor that brings a length of `under` to `over`: ratio(52, 104) is 0.5. A zero or
// negative divisor, as a picture without a size would give, yields 1 instead of a division by
// zero.
float ratio(float over, float under) { return under > 0 ? over / under : 1.0f; }

// Tap handler shared by the chat bar and its side button. The setting is read on each tap, so
// switching chat off needs no rebuild of the HUD. The popup is also looked up at tap time; the
// dynamic_cast gives null when there is no such popup or it is of another type, and the tap then
// does nothing.
void showChatting(GameSceneUI& hud) {
    if (GameManager::GetSettingInt(E_SETTING::CHATTING_ENABLE) != kChatEnabled) return;
    if (auto* chat = dynamic_cast<PopupBase*>(hud.getPrebuilt("ChattingPopup"))) chat->showPopup();
}

}  // namespace

// Builds the field area between the top and bottom bars. Many widgets are placed from the bounding
// box of one built earlier (chat bar, quest background, lap timer; skill bar, status row, score
// box), so the order of the blocks matters. Buttons and labels that fail to create are skipped,
// which leaves their members for later users to check. It is meant to run once: the minimap tiles
// and points are appended without clearing their lists.
void GameSceneUI::initFieldUI() {
    const float W = visibleSize.width;
    const float H = visibleSize.height;
    const float topH = topBarHeight();
    const float botH = bottomBarHeight();
    const float FW = W;
    // Height left between the bars. With H = 1280, a top bar of 100 and a bottom bar of 200, FH is
    // 980 and the layer starts at y = 200. Children of fieldLayer count y from the upper edge of
    // the bottom bar, not from the screen's edge.
    const float FH = H - topH - botH;

    fieldLayer = platform::Node::create();
    fieldLayer->setName("fieldLayer");
    fieldLayer->setAnchorPoint({0.0f, 0.0f});
    fieldLayer->setContentSize(platform::Size(FW, FH));
    fieldLayer->setPosition(0.0f, botH);
    addChild(fieldLayer, kFieldLayerZ);

    // Has the same origin and size as fieldLayer, so a position means the same in both. Its order
    // of 10 puts it above the widgets added with the default order and below the skill and status
    // menus at 50.
    dungeonPanel = platform::Node::create();
    dungeonPanel->setPosition(0.0f, 0.0f);
    dungeonPanel->setAnchorPoint({0.0f, 0.0f});
    dungeonPanel->setContentSize(fieldLayer->getContentSize());
    fieldLayer->addChild(dungeonPanel, 10);

    platform::Scale9Sprite* shade = frameSlice("battle_top_blackbg.png");
    shade->setAnchorPoint({0.5f, 1.0f});
    shade->setContentSize(platform::Size(W, 0.8f * shade->getContentSize().height));
    shade->setPosition(W / 2, H - topH);
    // The negative order keeps the shade behind the widgets that are added with the default order.
    fieldLayer->addChild(shade, -1);

    // One handler for two buttons, the bar and the smaller one beside it, so both open the same
    // popup.
    const auto onChat = [this](ZubNode::ZubButtonItem*) { showChatting(*this); };
    chatBar = ZubNode::ZubSpriteButton::createWithScale9Frame("battle_chatting_bg.png", onChat);
    if (chatBar != nullptr) {
        chatBar->setTextureSize(platform::Size(460.0f, 44.0f));
        chatBar->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        // The 122 units on the right leave room for the side button: a gap of 5, its width of 103
        // and a margin of 14.
        chatBar->setPosition(W - 122.0f, FH - 12.0f);
        // Read after the resize, because the icon, the text line and the side button are all
        // placed from this size.
        const platform::Size bar = chatBar->getContentSize();
        platform::Sprite* icon = frameSprite("battle_btn_chatting_1.png");
        icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        icon->setPosition(8.0f, bar.height / 2);
        icon->setScale(0.7f);
        icon->setName("CHATICON");
        chatBar->addChild(icon);
        // Starts blank. No member keeps a pointer to this label, so its name is the handle for
        // reaching it through chatBar; the same goes for the icon above.
        if (ZubNode::ZubLabel* line = ZubNode::ZubLabel::createWithTTF("", kNotoFont, 21.0f)) {
            line->setColor(platform::Color3B::WHITE);
            line->enableOutline(platform::Color4B::BLACK, 1);
            line->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
            line->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::CENTER);
            line->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
            line->setPosition(50.0f, bar.height / 2 + 1.0f);
            line->setName("CHATLINE");
            chatBar->addChild(line);
        }
        // A child of the bar although it lies outside the bar's right edge, so it moves and hides
        // together with the bar.
        if (ZubNode::ZubSpriteButton* side = ZubNode::ZubSpriteButton::createWithScale9Frame("battle_btn_bg_0.png", onChat)) {
            side->setTextureSize(platform::Size(103.0f, 44.0f));
            side->setPosition(bar.width + side->getContentSize().width / 2 + 5.0f, bar.height / 2);
            side->createLabel(Language::Lang("common_2011"), Language::CommonFont(), 18.0f, platform::Color3B::WHITE);
            if (side->label != nullptr) side->label->enableOutline(platform::Color4B::BLACK, 1);
            chatBar->addChild(side);
        }
        fieldLayer->addChild(chatBar);
    }

    // Shared by the map itself and the small type button at its corner. The sender is passed on
    // because the handler serves both.
    const auto onMiniMap = [this](ZubNode::ZubButtonItem* sender) { onClick_MiniMap(sender); };
    miniMapButton = ZubNode::ZubSpriteButton::createWithSpriteFrame("battle_map_bg_0.png", onMiniMap);
    platform::Size mapSize;
    if (miniMapButton != nullptr) {
        miniMapButton->setAnchorPoint({0.0f, 1.0f});
        miniMapButton->setPosition(12.0f, FH - 12.0f);
        miniMapButton->actionColor(0.1f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::WHITE);
        miniMapButton->setName("WORLDMAP");
        fieldLayer->addChild(miniMapButton);
        mapSize = miniMapButton->getContentSize();
        // The map is layered: this black backing covers the button's own picture, the tiles and
        // points come next, and a second copy of the frame at order 255 lies over their edges.
        platform::Scale9Sprite* black = platform::Scale9Sprite::create("zub/white_pixel.png");
        if (black == nullptr) black = platform::Scale9Sprite::create();
        black->setColor(platform::Color3B::BLACK);
        black->setContentSize(mapSize * 0.95f);
        black->setPosition(mapSize.width / 2, mapSize.height / 2);
        miniMapButton->addChild(black);
        platform::Scale9Sprite* frame = frameSlice("battle_map_bg_0.png");
        frame->setPosition(mapSize.width / 2, mapSize.height / 2);
        miniMapButton->addChild(frame, 255);

        if (ZubNode::ZubSpriteButton* typeButton = ZubNode::ZubSpriteButton::createWithSpriteFrame("battle_map_change.png", onMiniMap)) {
            // The type button is a sibling of the map, not a child, so it needs the map's box in
            // fieldLayer coordinates. With FH = 980 and a map 180 high, the box starts at x = 12,
            // y = 788, and the button goes to (27, 793).
            const platform::Rect box = miniMapButton->getBoundingBox();
            typeButton->setPosition(box.getMinX() + 15.0f, box.getMinY() + 5.0f);
            typeButton->setName("WORLDMAPTYPE");
            typeButton->setContentSize(typeButton->getContentSize() * 1.5f);
            typeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
            fieldLayer->addChild(typeButton);
        }

        // Two alternative contents for the same map, one of tiles and one of points with exit
        // arrows. Both are created hidden, so filling them below shows nothing yet.
        miniMapTileLayer = platform::Node::create();
        miniMapTileLayer->setScale(0.9f);
        miniMapTileLayer->setAnchorPoint({0.0f, 0.0f});
        miniMapTileLayer->setPosition(6.5f, 6.5f);
        miniMapTileLayer->setVisible(false);
        miniMapButton->addChild(miniMapTileLayer);
        miniMapItemLayer = platform::Node::create();
        miniMapItemLayer->setAnchorPoint({0.5f, 0.5f});
        miniMapItemLayer->setPosition(mapSize.width / 2, mapSize.height / 2);
        miniMapItemLayer->setContentSize(mapSize * 0.87f);
        miniMapItemLayer->setVisible(false);
        miniMapButton->addChild(miniMapItemLayer);

        for (int c = 0; c < kMiniMapColumns; ++c) {
            for (int r = 0; r < kMiniMapColumns; ++r) {
                auto* tile = new MiniMapTile(miniMapTileLayer);
                // Fits five tiles across the map; the height follows from the tile's own
                // proportions. For a map 200 wide and tiles 50 wide the scale is 0.8, so each tile
                // takes 40 units and column 2 is centred at x = 100.
                tile->setScale(ratio(mapSize.width / kMiniMapColumns, tile->getContentSize().width));
                const float bw = tile->getContentSize().width * tile->getScaleX();
                const float bh = tile->getContentSize().height * tile->getScaleY();
                tile->setPosition(bw / 2 + bw * static_cast<float>(c), mapSize.height - bh / 2 - bh * static_cast<float>(r));
                // Tiles are stored column by column, from the top down, so the tile at column c
                // and row r has index c * 5 + r. Swapping the two loops would change that mapping.
                miniMapTiles.push_back(tile);
            }
        }
        const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(kLeaderMarkerHero);
        // Each step passes null on: no hero gives no data, and no data gives no marker. That is
        // why hero can be used unchecked inside the branch, and why the log line covers a failure
        // at any of the steps.
        platform::SkeletonData* data = hero != nullptr ? GameManager::GetCharacterSpineData(hero) : nullptr;
        if (platform::SkeletonAnimation* marker = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr) {
            marker->setSkin(hero->getSkinName(true));
            marker->setAnimation(1, "idle", true);
            marker->setPosition(mapSize.width / 2, mapSize.height / 2);
            marker->setScale(0.8f);
            miniMapTileLayer->addChild(marker, 1);
        } else {
            platform::Log::info("HUD: no skeleton of hero 101; the minimap has no leader marker");
        }

        const platform::Size items = miniMapItemLayer->getContentSize();
        // Exit arrows in the order right, left, bottom, top. The index is kept in miniMapArrows,
        // so this order is part of its meaning. The anchor is the middle of the picture's top edge
        // and rotation turns around it, so that edge stays on the border of the map while the rest
        // points inward.
        const std::array<std::pair<platform::Vec2, float>, 4> arrows = {{
            {{items.width, items.height / 2}, 90.0f},
            {{0.0f, items.height / 2}, 270.0f},
            {{items.width / 2, 0.0f}, 180.0f},
            {{items.width / 2, items.height}, 0.0f},
        }};
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            platform::Sprite* arrow = frameSprite("battle_map_exit.png");
            arrow->setAnchorPoint({0.5f, 1.0f});
            arrow->setPosition(arrows[i].first);
            arrow->setRotation(arrows[i].second);
            miniMapItemLayer->addChild(arrow, 10);
            miniMapArrows[i] = arrow;
        }
        for (int i = 0; i < kMiniMapItems; ++i) {
            MinimapItem* point = MinimapItem::create("battle_map_point.png", items);
            if (point == nullptr) {
                platform::Log::warning("HUD: the minimap's point frame is missing; the point view stays empty");
                // The same frame is used for each point, so one failure means the others would
                // fail too. miniMapItems can therefore hold fewer than kMiniMapItems entries.
                break;
            }
            point->setColor(platform::Color3B::BLUE);
            point->setScale(1.0f);
            point->setVisible(true);
            miniMapItemLayer->addChild(point);
            miniMapItems.pushBack(point);
        }
    }

    for (int i = 1; i <= 3; ++i) {
        // File names count from 1 and the arrays from 0: battle_buff_1 goes to slot 0.
        const auto slot = static_cast<std::size_t>(i - 1);
        platform::Sprite* off = frameSprite("battle_buff_" + std::to_string(i) + "_off.png");
        off->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        fieldLayer->addChild(off);
        buffOffIcons[slot] = off;
        platform::Sprite* on = frameSprite("battle_buff_" + std::to_string(i) + "_on.png");
        on->setPosition(off->getContentSize().width / 2, off->getContentSize().height / 2);
        // The lit icon is a child of the unlit one and centred on it, so moving or hiding the
        // unlit icon takes the lit one along. Hiding only the lit one shows the unlit picture
        // beneath.
        off->addChild(on);
        buffOnIcons[slot] = on;
    }

    dailyBuffBackground = frameSprite("battle_buff_dailybg.png");
    dailyBuffBackground->setName("DailyEventButton");
    dailyBuffBackground->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    // The background is a plain sprite and takes no taps itself. A fully transparent button of the
    // same size lies over it and supplies them.
    if (ZubNode::ZubSpriteButton* touch = ZubNode::ZubSpriteButton::createWithScale9Frame(
            "ui0.png", [this](ZubNode::ZubButtonItem*) { onClick_DailyBuff(); })) {
        touch->setName("touch");
        touch->setTextureSize(dailyBuffBackground->getContentSize());
        touch->setOpacity(0);
        touch->setPosition(dailyBuffBackground->getContentSize().width / 2, dailyBuffBackground->getContentSize().height / 2);
        touch->setTouchEnabled(true, true);
        dailyBuffBackground->addChild(touch);
    }
    fieldLayer->addChild(dailyBuffBackground);

    questBackground = frameSlice("battle_icon_bg_0.png");
    questBackground->setContentSize(platform::Size(470.0f, 94.0f));
    questBackground->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    // Hangs 5 units below the chat bar, or below the top of the field when there is no bar. With
    // FH = 980 the 44-unit bar ends at y = 924, so the quest area starts at 919.
    questBackground->setPosition(W - 12.0f, (chatBar != nullptr ? chatBar->getBoundingBox().getMinY() : FH) - 5.0f);
    fieldLayer->addChild(questBackground);

    // Has to stay before the code that reads normalQuestBox and mainQuestBox: the lap timer, the
    // folding loop and the hand hint.
    initQuestBoxes();

    // The lap timer hangs below the normal quest box, or below the quest background if that box
    // does not exist.
    const platform::Node* under = normalQuestBox != nullptr ? static_cast<platform::Node*>(normalQuestBox) : questBackground;
    lapTimeButton = ZubNode::ZubSpriteButton::createWithScale9Frame("battle_quest_bg.png",
                                                                    [this](ZubNode::ZubButtonItem*) { onClick_LapTime(); });
    if (lapTimeButton != nullptr) {
        lapTimeButton->setTextureSize(platform::Size(140.0f, lapTimeButton->getContentSize().height));
        lapTimeButton->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
        const platform::Rect box = under->getBoundingBox();
        lapTimeButton->setPosition(box.getMidX(), box.getMinY() - 12.5f);
        lapTimeButton->setCascadeOpacityEnabled(true);
        lapTimeButton->setName("LAPTIME");
        fieldLayer->addChild(lapTimeButton);
        const platform::Size size = lapTimeButton->getContentSize();
        lapTimeIcon = frameSprite("battle_icon_time.png");
        const float iconWidth = lapTimeIcon->getContentSize().width;
        lapTimeIcon->setScale(ratio(52.0f, iconWidth));
        lapTimeIcon->setPosition(size.width, size.height / 2);
        lapTimeButton->addChild(lapTimeIcon);
        platform::Sprite* dot = frameSprite("common_alarm.png");
        dot->setName("REDDOT");
        // Children are placed in the icon's unscaled coordinates, so the raw size is right here
        // although the icon is scaled. For an icon 100 wide the dot sits at 85 and appears at
        // about 44 once the icon is shrunk to 52.
        dot->setPosition(0.85f * lapTimeIcon->getContentSize().width, 0.85f * lapTimeIcon->getContentSize().height);
        dot->setScale(0.7f);
        dot->setVisible(false);
        lapTimeIcon->addChild(dot);
        lapTimeLabel = ZubNode::ZubLabel::createWithTTF("00'00'00", kNotoFont, 18.0f);
        if (lapTimeLabel != nullptr) {
            lapTimeLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
            lapTimeLabel->enableOutline(platform::Color4B::BLACK, 1);
            lapTimeLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
            lapTimeLabel->setPosition(size.width - iconWidth / 2 - 14.0f, size.height / 2 + 1.5f);
            lapTimeButton->addChild(lapTimeLabel);
        }
        // Lies exactly over lapTimeIcon, with the same picture, scale and position, but grey and
        // hidden at first. The count label is its child and so appears and disappears with it.
        lapCountIcon = frameSprite("battle_icon_time.png");
        lapCountIcon->setColor(platform::Color3B::GRAY);
        lapCountIcon->setVisible(false);
        lapCountIcon->setScale(ratio(52.0f, iconWidth));
        lapCountIcon->setPosition(size.width, size.height / 2);
        lapTimeButton->addChild(lapCountIcon);
        lapCountLabel = ZubNode::ZubLabel::createWithTTF("0", kNotoFont, 22.0f);
        if (lapCountLabel != nullptr) {
            lapCountLabel->setColor(kLapCountGreen);
            lapCountLabel->enableOutline(platform::Color4B::BLACK, 1);
            lapCountLabel->setPosition(lapCountIcon->getContentSize().width / 2, lapCountIcon->getContentSize().height / 2 + 2.5f);
            lapCountIcon->addChild(lapCountLabel);
        }
    }

    for (std::size_t i = 0; i < buffOffIcons.size(); ++i) {
        platform::Sprite* off = buffOffIcons[i];
        ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithBMFont("", "fonts/font_bm.fnt");
        if (label == nullptr) continue;
        label->setBMFontFilePath("fonts/font_bm.fnt", platform::Vec2::ZERO, 14.0f);
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        label->setPosition(off->getContentSize().width / 2, off->getContentSize().height - 1.0f);
        label->setVisible(false);
        // Added after the lit icon with the same order, so the text is drawn on top of it.
        off->addChild(label, 0);
        buffLabels[i] = label;
    }
    // Both quest boxes start folded; either may be null.
    for (QuestProgressNew* box : {mainQuestBox, normalQuestBox}) {
        if (box != nullptr) box->setIsFold(true);
    }

    const float extraWorkY = extraWorkLayer != nullptr ? extraWorkLayer->getPositionY() : 0.0f;
    townQuickButtons.clear();
    for (int i = 0; i < 5; ++i) {
        TownQuickButton* quick = TownQuickButton::create(i);
        if (quick == nullptr) continue;
        quick->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        const platform::Size size = quick->getContentSize();
        // Lays the buttons out from right to left with gaps of 6. With FW = 720 and buttons 70
        // wide, the right edges are at 682, 606, 530 and so on. A button that fails to create
        // leaves its gap on screen but no entry in townQuickButtons, so an index in that list need
        // not equal the number passed to create.
        quick->setPosition(FW - 38.0f - (size.width + 6.0f) * static_cast<float>(i), extraWorkY - size.height);
        fieldLayer->addChild(quick);
        townQuickButtons.pushBack(quick);
    }

    skillMenu = ZubNode::ZubButton::create();
    // Sits at the origin of fieldLayer, so coordinates taken from skillBox can be used unchanged
    // for its children.
    skillMenu->setPosition(0.0f, 0.0f);
    fieldLayer->addChild(skillMenu, 50);
    skillBackground = frameSlice("battle_skill_0.png");
    // The casts drop the fraction to put the bar on a whole x: FW = 720.5 gives 665.
    skillBackground->setPosition(static_cast<float>(static_cast<int>(FW - 55.0f)), extraWorkY);
    skillBackground->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    fieldLayer->addChild(skillBackground, -1);
    skillBackground->setContentSize(platform::Size(370.0f, 100.0f));
    // Replaces the y taken from extraWorkY, so the bar always starts 25 units above the bottom of
    // the field. Size and position must both be final before skillBox is read, since the skill
    // buttons and the status row are derived from it.
    skillBackground->setPositionY(25.0f);
    const platform::Rect skillBox = skillBackground->getBoundingBox();
    const float skillY = skillBackground->getPositionY() + skillBackground->getContentSize().height / 2 - 1.0f;
    // Left edge of the next button, worked out from right to left. With FW = 720 the bar ends at
    // 665, so kind 0 starts at 640, kind 1 at 508, kind 2 at 413 and kind 3 at 318.
    float skillX = skillBox.getMaxX() - 25.0f;
    for (int kind = 0; kind < 4; ++kind) {
        CharacterButtonItem* button =
            CharacterButtonItem::create(kind, [this](ZubNode::ZubButtonItem* sender) { onClick_Skill(sender); });
        if (button == nullptr) continue;
        if (kind == 0) {
            button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        } else {
            button->actionScale(0.1f, 1.312f, 1.1808f, 1.1808f);
        }
        // The tag carries the kind, which is also the index in skillButtons, so a handler that
        // gets only the sender can find its slot.
        button->setTag(kind);
        button->actionColor(0.1f, platform::Color3B::WHITE, kPressedSkill, platform::Color3B::WHITE);
        button->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        if (kind == 1) skillX = skillBox.getMaxX() - 157.0f;
        if (kind >= 2) skillX -= 95.0f;
        button->setPosition(skillX, skillY);
        skillMenu->addChild(button);
        skillButtons[static_cast<std::size_t>(kind)] = button;
    }

    statusMenu = ZubNode::ZubButton::create();
    statusMenu->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    statusMenu->setPosition(FW - 30.0f, skillBox.getMaxY() + 45.0f);
    fieldLayer->addChild(statusMenu, 50);
    std::array<CharacterStatusItem*, 5> heroes{};
    std::array<MonsterStatusItem*, 5> creatures{};
    // Runs from the last slot to the first because each slot is placed to the left of its
    // right-hand neighbour, whose box must already be final. With items 100 wide, shown at 0.85,
    // slot 4 ends at x = 0, slot 3 at -87.5 and slot 2 at -175.
    for (int j = 4; j >= 0; --j) {
        const auto slot = static_cast<std::size_t>(j);
        CharacterStatusItem* hero =
            CharacterStatusItem::create([this](ZubNode::ZubButtonItem* sender) { onClick_Status(sender); });
        MonsterStatusItem* creature =
            MonsterStatusItem::create([this](ZubNode::ZubButtonItem* sender) { onClick_MonsterStatus(sender); });
        float x = 0.0f;
        if (j < 4 && heroes[slot + 1] != nullptr) x = heroes[slot + 1]->getBoundingBox().getMinX() - 2.5f;
        // The hero item and the monster item of a slot share one position and look, so they lie on
        // top of each other.
        for (ZubNode::ZubButtonItem* item : std::array<ZubNode::ZubButtonItem*, 2>{hero, creature}) {
            if (item == nullptr) continue;
            item->setScale(0.85f);
            item->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
            item->actionColor(0.1f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
            item->setPosition(x, 0.0f);
            statusMenu->addChild(item);
        }
        if (hero != nullptr) hero->setName("HERO_STATUS_" + std::to_string(j));
        heroes[slot] = hero;
        creatures[slot] = creature;
    }
    // Null entries are copied as well, so the index always equals the slot and users of these
    // arrays must check for null.
    for (std::size_t j = 0; j < heroes.size(); ++j) {
        statusItems[static_cast<std::size_t>(j)] = heroes[j];
        monsterStatusItems[static_cast<std::size_t>(j)] = creatures[j];
    }
    // Gives the menu a height, which the score box below reads through the menu's bounding box.
    // Without it the box would sit at the foot of the status row instead of above it.
    statusMenu->setContentSize(platform::Size(10.0f, heroes[2] != nullptr ? heroes[2]->getContentSize().height : 0.0f));

    damageMeter = DamageMeter::create();
    if (damageMeter != nullptr) {
        damageMeter->setName("DamageMeter");
        damageMeter->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        if (heroes[4] != nullptr) {
            const platform::Rect box = heroes[4]->getBoundingBox();
            damageMeter->setPosition(box.getMaxX(), box.getMaxY() + 154.0f);
        }
        fieldLayer->addChild(damageMeter, 10);
    }

    battleScoreBox = platform::Scale9Sprite::create("res/ui/common/common_text_bg_19.png");
    if (battleScoreBox == nullptr) battleScoreBox = platform::Scale9Sprite::create();
    // Doubled before scoreSize is read, so the holder, the tap cover and the box's own position
    // all use the final size.
    battleScoreBox->setContentSize(battleScoreBox->getContentSize() * 2.0f);
    const platform::Size scoreSize = battleScoreBox->getContentSize();
    battleScoreBox->setPosition(statusMenu->getPositionX() - scoreSize.width / 2, statusMenu->getBoundingBox().getMaxY());
    fieldLayer->addChild(battleScoreBox, 10);
    // Groups the icon and the number so that they are scaled and moved as one.
    battleScoreHolder = platform::Node::create();
    battleScoreHolder->setScale(0.8f);
    battleScoreHolder->setAnchorPoint({0.5f, 0.5f});
    battleScoreHolder->setPosition(scoreSize.width / 2, scoreSize.height / 2 - 7.5f);
    battleScoreBox->addChild(battleScoreHolder);
    battleScoreIcon = platform::Sprite::create("res/ui/common/common_icon_fightpower_1.png");
    if (battleScoreIcon == nullptr) battleScoreIcon = platform::Sprite::create();
    GameManager::SetScaleAndTexParams(battleScoreIcon, 1.8f);
    battleScoreIcon->setAnchorPoint({0.0f, 0.0f});
    battleScoreHolder->addChild(battleScoreIcon);
    battleScoreLabel = ZubNode::ZubLabel::createWithTTF("0", kNotoFont, 28.0f);
    if (battleScoreLabel != nullptr) {
        battleScoreLabel->setColor(kScoreYellow);
        battleScoreLabel->enableOutline(platform::Color4B::BLACK, 2);
        battleScoreLabel->setAnchorPoint({0.0f, 0.0f});
        battleScoreHolder->addChild(battleScoreLabel);
    }
    // Takes the taps on the box so that they do not reach the field.
    if (ZubNode::ZubSpriteButton* cover = ZubNode::ZubSpriteButton::createWithScale9Frame("ui0.png", [](ZubNode::ZubButtonItem*) {})) {
        cover->setTextureSize(platform::Size(scoreSize.width, 50.0f));
        cover->setAnchorPoint({0.0f, 0.0f});
        cover->setOpacity(0);
        cover->setTouchEnabled(true, true);
        battleScoreBox->addChild(cover);
    }

    questHandHint = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/tutorial.json", "res/ui/effect/tutorial.atlas");
    if (questHandHint != nullptr) {
        questHandHint->setScale(1.0f);
        // Without a main quest box the hint keeps its default position; it is hidden in either
        // case.
        if (mainQuestBox != nullptr)
            questHandHint->setPosition(mainQuestBox->getPositionX() - 26.0f, mainQuestBox->getPositionY() - 26.0f);
        questHandHint->setRotation(0.0f);
        questHandHint->setVisible(false);
        fieldLayer->addChild(questHandHint, 10);
    }

    setSupportTeamUI();
    setLegendLeeUI();
    topButtonStrip = platform::Node::create();
    topButtonStrip->setName("TOPBUTTONS");
    topButtonStrip->setContentSize(platform::Size(W, 100.0f));
    topButtonStrip->setPosition(0.0f, FH - 170.0f);
    fieldLayer->addChild(topButtonStrip);
    initTopButtons();
    initTopEventButtons();
    initBottomButtons();
    // These calls come last, when the quest boxes, the hand hint and the button rows have been set
    // up. Moving them up would run them against a half-built field layer.
    showMainQuestProgress();
    showNormalQuestProgress(nullptr);
    endedMainQuestAuto();
}
