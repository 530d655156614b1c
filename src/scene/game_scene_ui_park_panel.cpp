// The creature park's panel: time, items, the deploy-cost gauge and the five creature cards.
#include <string>

#include "battle/battle.h"
#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_parts.h"
#include "scene/park_card_hooks.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

// Builds the park panel from scratch inside dungeonPanel: two counter boxes at the top, the cost
// gauge with its cost box at the bottom, and a row of card slots above the gauge. Positions chain
// from one piece to the next, so the order of building matters: the item box is placed from the
// time box, the cost box from the gauge, and the card row from both of those. Labels, gauge parts
// and cards are kept in members of the HUD for later drawing, and the two draw calls at the end
// run once those members point at the new nodes.
constexpr const char* kParkPart = "Park panel";
constexpr int kParkGaugeBackTag = 6000;
constexpr int kCostBoxTag = 6100;
constexpr int kFillTag = 2;
constexpr int kEdgeTag = 3;
// Slot numbers start at 1 and are added to these bases, so slot 1 has frame 700, light 800 and
// card 900. The three ranges stay apart as long as there are no more than 100 slots.
constexpr int kCardFrameTag = 699;
constexpr int kCardLightTag = 799;
constexpr int kCardTag = 899;
constexpr float kGaugeWidth = 654.0f;

// Twice its own size; the small pixel pictures take the whole image as their insets and keep
// hard edges.
platform::Scale9Sprite* doubled(bool fromFile, const std::string& image, bool pixelArt) {
    platform::Scale9Sprite* made = hud_parts::scale9(fromFile, image, kParkPart);
    // Read before the insets and the new size are set, because both are worked out from the
    // undoubled size: a 40 by 30 picture gets insets of 40 by 30 and a content size of 80 by 60.
    const platform::Size size = made->getContentSize();
    if (pixelArt) made->setCapInsets(platform::Rect(0.0f, 0.0f, size.width, size.height));
    made->setContentSize(platform::Size(size.width * 2.0f, size.height * 2.0f));
    return made;
}

// The picture of a nine-slice keeps hard edges.
void nearestClamped(const platform::Scale9Sprite* made) {
    // The setting belongs to the texture, not to this one node, so other sprites drawn from the
    // same texture get hard edges too.
    if (made->getSprite() != nullptr && made->getSprite()->getTexture() != nullptr)
        made->getSprite()->getTexture()->setAliasTexParameters();
}

}  // namespace

void GameSceneUI::setMonParkUI() {
    if (dungeonPanel == nullptr) return;
    dungeonPanel->removeAllChildren();
    // The cards were children of the panel that was just emptied; dropping them here keeps old
    // cards from standing in the list beside the new ones.
    parkCards.clear();

    platform::Sprite* timeBox = addCounterBox("battle_icon_bg_1.png", BoxPlace::LEFT, 0, &panelTimeLabel);
    platform::Sprite* clock = hud_parts::frameSprite("battle_icon_time.png", kParkPart);
    clock->setPosition(26.0f, 24.0f);
    clock->setTag(1);
    timeBox->addChild(clock);

    platform::Sprite* itemBox = hud_parts::frameSprite("battle_icon_bg_1.png", kParkPart);
    itemBox->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    itemBox->setPosition(timeBox->getBoundingBox().getMaxX() + 20.0f, miniMapBox().getMaxY() - 70.0f);
    dungeonPanel->addChild(itemBox, 0);
    platform::Sprite* chip = hud_parts::fileSprite("res/ui/zuvuvor_park/semiconductor_icon.png", kParkPart);
    chip->setPosition(26.0f, 24.0f);
    GameManager::SetScaleAndTexParams(chip, 2.0f);
    chip->setTag(1);
    itemBox->addChild(chip);
    panelValueLabel = hud_parts::bitmapLabel("0", "fonts/font_critical.fnt", 26.0f, kParkPart);
    panelValueLabel->setPosition(108.0f, 24.0f);
    itemBox->addChild(panelValueLabel);

    const std::string backImage = "res/ui/zuvuvor_park/cost_gauge_back.png";
    platform::Scale9Sprite* back = doubled(true, backImage, false);
    back->setTag(kParkGaugeBackTag);
    back->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    back->setPosition(dungeonPanel->getContentSize().width / 2.0f + 12.5f, 20.0f);
    dungeonPanel->addChild(back);
    const platform::Size backSize = back->getContentSize();
    const std::string fillImage = "res/ui/zuvuvor_park/cost_gauge.png";
    panelBarFill = hud_parts::scale9(true, fillImage, kParkPart);
    panelBarFill->setContentSize(platform::Size(kGaugeWidth, panelBarFill->getContentSize().height * 2.0f));
    panelBarFill->setTag(kFillTag);
    // Anchored at its left edge, so a change of width moves the right end while the left end stays
    // at 7.5.
    panelBarFill->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    panelBarFill->setPosition(7.5f, backSize.height / 2.0f);
    back->addChild(panelBarFill);
    panelBar = ZubNode::ZubSprite::create("res/ui/zuvuvor_park/cost_gauge_edge.png");
    // A missing edge picture gives an empty sprite instead of null, so the calls below and later
    // users of panelBar still have a node.
    if (panelBar == nullptr) panelBar = ZubNode::ZubSprite::create();
    panelBar->setScale(2.0f);
    panelBar->setTag(kEdgeTag);
    back->addChild(panelBar);
    const auto most = GameManager::GetSettingInt(E_SETTING::MONSTER_DUNGEON_MAX_COST);
    // Dividers stand between the cost steps and not at the ends: with a maximum of 10 and a width
    // of 600 there are nine, from 60 to 540. A maximum of 1 or less skips the loop, and with it
    // the division.
    for (int j = 1; j < most; ++j) {
        platform::Sprite* divider = hud_parts::frameSprite("common_purple_gauge_line_0.png", kParkPart);
        divider->setPosition(backSize.width * static_cast<float>(j) / static_cast<float>(most), backSize.height / 2.0f);
        back->addChild(divider);
    }

    const std::string costImage = "res/ui/zuvuvor_park/cost_back_1.png";
    platform::Scale9Sprite* costBox = doubled(true, costImage, true);
    costBox->setTag(kCostBoxTag);
    nearestClamped(costBox);
    // Taken in dungeonPanel's coordinates, which suit the cost box and the card frames because
    // they are children of the same panel.
    const platform::Rect backBox = back->getBoundingBox();
    costBox->setPosition(backBox.getMinX(), backBox.getMidY());
    dungeonPanel->addChild(costBox);
    panelCountLabel = hud_parts::bitmapLabel("0", "fonts/LVFont.fnt", 0.0f, kParkPart);
    panelCountLabel->setScale(0.3f);
    panelCountLabel->setPosition(costBox->getContentSize().width / 2.0f, costBox->getContentSize().height / 2.0f);
    costBox->addChild(panelCountLabel);

    const std::string cardFrame = GameManager::GetCharacterIconPath(0, "");
    const UserInfo& user = UserInfo::getInstance();
    float x = costBox->getBoundingBox().getMinX();
    for (int k = 1; k <= UserInfo::kMonParkSlots; ++k) {
        platform::Scale9Sprite* frame = doubled(false, cardFrame, true);
        frame->setAnchorPoint(platform::Vec2::ZERO);
        frame->setTag(kCardFrameTag + k);
        frame->setPosition(x, backBox.getMaxY() + 20.0f);
        dungeonPanel->addChild(frame, 5);
        const platform::Rect frameBox = frame->getBoundingBox();
        // Moved on before the empty-slot checks below, so a slot without a creature still takes
        // its place in the row.
        x = frameBox.getMaxX() + 6.5f;
        const std::string lightImage = "res/ui/zuvuvor_park/card_light.png";
        platform::Scale9Sprite* light = doubled(true, lightImage, true);
        light->setTag(kCardLightTag + k);
        nearestClamped(light);
        light->setPosition(frameBox.getMidX(), frameBox.getMidY());
        // Depth 4 puts the light behind its frame at 5, and the card at 6 lies over both.
        dungeonPanel->addChild(light, 4);
        InfoMonster* creature = user.getZuvuvor(user.getMonParkSlot(k));
        // An empty slot keeps its frame and light but adds no card. parkCards can therefore be
        // shorter than the row, and a card's place in it is not its slot number; the tag minus
        // kCardTag is.
        if (creature == nullptr) continue;
        platform::Node* card = park_cards::make(
            creature, [this](ZubNode::ZubButtonItem* sender) { onClick_CellBegan(sender); },
            [this](ZubNode::ZubButtonItem* sender) { onClick_CellMoved(sender); },
            [this](ZubNode::ZubButtonItem* sender) { onClick_CellEnded(sender); });
        if (card == nullptr) continue;
        card->setTag(kCardTag + k);
        card->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        card->setPosition(frameBox.getMidX(), frameBox.getMidY());
        dungeonPanel->addChild(card, 6);
        parkCards.pushBack(card);
    }
    drawDungeonMonParkTime();
    drawDungeonMonParkItem();
}
