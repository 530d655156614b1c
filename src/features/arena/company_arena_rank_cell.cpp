/*
 * Builds one guild row of the arena ranking and fills it with data. The nodes are made once with
 * placeholder texts, and setData then overwrites them on each fill, so a row can be reused for
 * another guild. The record button follows the end of the name and is therefore placed again after
 * each change of name. A press opens the record popup from tags alone: the row's own tag, which
 * the ranking popup sets, and the emblem numbers that setData leaves on the layers.
 */
#include "features/arena/company_arena_rank_cell.h"

#include "data/game_manager.h"
#include "features/arena/company_arena_info_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/rank/rank_medal.h"

namespace {

constexpr const char* kRankRowScreen = "CompanyArenaPopup";
const platform::Color3B kRankRowText(94, 72, 50);
const platform::Color3B kRankRowDetail(187, 114, 61);
constexpr float kEmblemScale = 0.8f;
constexpr float kRecordGap = 10.0f;

}  // namespace

// The ranking popup's pitch of 134 and half pitch of 67 are fixed numbers chosen apart from this
// height, so a taller row needs those changed as well.
const platform::Size CompanyArenaRankCell::kSize(656.0f, 124.0f);

CompanyArenaRankCell* CompanyArenaRankCell::create(platform::ScrollView* scrollView) {
    auto* cell = new CompanyArenaRankCell;
    // Nothing else refers to the cell yet, so a failed one is deleted directly.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->initUI(scrollView);
    // The caller receives the reference from new and must release it once its own list holds the
    // row.
    return cell;
}

// Lays the row out from left to right: rank, emblem, level over name, record button, and the
// points panel at the right end.
void CompanyArenaRankCell::initUI(platform::ScrollView* scrollView) {
    // The centre anchor lets the popup place and hide rows by their middle.
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(kSize);
    const float middle = kSize.height * 0.5f;
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", kSize, kRankRowScreen);
    background->setContentSize(kSize);
    background->setPosition(kSize.width * 0.5f, middle);
    addChild(background);

    rankLabel = ui_nodes::outlinedLabel("-", 32.0f, platform::Color3B(247, 245, 235));
    rankLabel->setPosition(50.0f, middle);
    addChild(rankLabel);

    // Positions build on one another: the rank is at 50, the emblem at 130 and the texts start at
    // 180. Moving the rank label moves the rest with it.
    const float emblemX = rankLabel->getPositionX() + 80.0f;
    // All layers share one spot; the layer number as z-order stacks them. Textures come with
    // setData.
    for (int layer = 0; layer < kLayers; ++layer) {
        platform::Sprite* part = platform::Sprite::create();
        part->setScale(kEmblemScale);
        part->setPosition(emblemX, middle);
        addChild(part, layer);
        emblem.at(static_cast<std::size_t>(layer)) = part;
    }

    levelLabel = ZubNode::ZubLabel::createWithSystemFont("Lv.-", "", 22);
    levelLabel->setColor(kRankRowDetail);
    levelLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    // Level and name share a left edge, the level 20 above the row's middle and the name 12.5
    // below it.
    levelLabel->setPosition(emblemX + 50.0f, middle + 20.0f);
    addChild(levelLabel);
    nameLabel = ZubNode::ZubLabel::createWithSystemFont(Language::Lang("common_440"), "", 26);
    nameLabel->setColor(kRankRowText);
    nameLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    nameLabel->setPosition(emblemX + 50.0f, middle - 12.5f);
    addChild(nameLabel);

    recordButton = ZubNode::ZubSpriteButton::create(scrollView, "res/ui/common/common_btn_map.png",
                                                    [this](ZubNode::ZubButtonItem*) { onClick_Record(); });
    // The row also works without its button, and placeRecordButton makes the same check.
    if (recordButton != nullptr) {
        recordButton->setName("record");
        recordButton->setScale(0.6f);
        recordButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        addChild(recordButton);
        placeRecordButton();
    }

    platform::Sprite* pointPanel = ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kRankRowScreen);
    pointPanel->setName("spPointBg");
    pointPanel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointPanel->setPosition(kSize.width - 25.0f, middle);
    addChild(pointPanel);
    // The icon and the points are children of the panel, so they are placed by fractions of its
    // size and not of the row's.
    const platform::Size panelSize = pointPanel->getContentSize();
    platform::Sprite* damage = ui_nodes::frameSprite("battle_icon_damage.png", kRankRowScreen);
    damage->setScale(0.8f);
    damage->setPosition(panelSize.width * 0.2f, panelSize.height * 0.5f);
    pointPanel->addChild(damage);
    pointsLabel = ui_nodes::outlinedLabel("0", 22.0f, platform::Color3B::WHITE);
    // Anchored at the right, so longer numbers grow to the left and stay inside the panel.
    pointsLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    pointsLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    pointsLabel->setPosition(panelSize.width * 0.9f, panelSize.height * 0.5f);
    pointPanel->addChild(pointsLabel);
}

void CompanyArenaRankCell::placeRecordButton() {
    if (recordButton == nullptr) return;
    // The name is a direct child of the row, so its box is already in the row's coordinates. A
    // name from 180 to 330 puts the button's left edge at 340.
    const platform::Rect box = nameLabel->getBoundingBox();
    recordButton->setPosition(box.getMaxX() + kRecordGap, box.getMidY());
}

// Safe to call repeatedly: each text, texture and tag is replaced. The row's own tag is left to
// the caller.
void CompanyArenaRankCell::setData(const std::string& name, int level, int rank, int points, int emblemEdge,
                                   int emblemBg, int emblemSymbol, int /*unused*/) {
    nameLabel->setString(name);
    levelLabel->setString(ZubUtils::format("Lv.%d", level));
    rankLabel->setString(ZubUtils::toString(rank));
    pointsLabel->setString(ZubUtils::toString(points));
    // The order is the layer order, 0 edge, 1 background, 2 symbol, and the same index picks the
    // icon path.
    const int numbers[kLayers] = {emblemEdge, emblemBg, emblemSymbol};
    for (int layer = 0; layer < kLayers; ++layer) {
        platform::Sprite* part = emblem.at(static_cast<std::size_t>(layer));
        part->setTexture(GameManager::GetGuildIconPath(layer, numbers[layer]));
        // The number is kept as the layer's tag because onClick_Record reads it back from there.
        part->setTag(numbers[layer]);
    }
    rank_medal::draw(medal, *this, *rankLabel, rank);
    // Must come after the new name is set, as the button's place depends on the name's width.
    placeRecordButton();
}

void CompanyArenaRankCell::onClick_Record() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The row's tag is its guild; the emblem's layers keep their parts as tags.
    CompanyArenaInfoPopup* popup = CompanyArenaInfoPopup::create(getTag(), 0, emblem[0]->getTag(), emblem[1]->getTag(),
                                                                 emblem[2]->getTag());
    // The record opens only when there are both a HUD to hold it and a popup to show.
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
}
