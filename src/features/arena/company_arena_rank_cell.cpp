#include "features/arena/company_arena_rank_cell.h"

#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/node_makers.h"
#include "ui/rank/rank_medal.h"

namespace {

constexpr const char* kRankRowScreen = "CompanyArenaPopup";
constexpr const char* kRankRowFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kRankRowText(94, 72, 50);
const platform::Color3B kRankRowDetail(187, 114, 61);
constexpr float kEmblemScale = 0.45f;

}  // namespace

const platform::Size CompanyArenaRankCell::kSize(660.0f, 124.0f);

CompanyArenaRankCell* CompanyArenaRankCell::create(platform::ScrollView* scrollView) {
    auto* cell = new CompanyArenaRankCell;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->initUI(scrollView);
    return cell;
}

void CompanyArenaRankCell::initUI(platform::ScrollView* scrollView) {
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    setContentSize(kSize);
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", kSize, kRankRowScreen);
    background->setContentSize(kSize);
    background->setPosition(kSize.width * 0.5f, kSize.height * 0.5f);
    addChild(background);

    rankLabel = ui_nodes::label("", kRankRowFont, 30, kRankRowText);
    rankLabel->setPosition(kSize.width * 0.09f, kSize.height * 0.5f);
    addChild(rankLabel);

    for (int layer = 0; layer < kLayers; ++layer) {
        platform::Sprite* part = platform::Sprite::create();
        part->setScale(kEmblemScale);
        part->setPosition(kSize.width * 0.24f, kSize.height * 0.5f);
        addChild(part, layer);
        emblem.at(static_cast<std::size_t>(layer)) = part;
    }

    nameLabel = ui_nodes::label("", kRankRowFont, 26, kRankRowText);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setMaxScaleWidth(260.0f);
    nameLabel->setPosition(kSize.width * 0.34f, kSize.height * 0.64f);
    addChild(nameLabel);
    levelLabel = ui_nodes::label("", kRankRowFont, 22, kRankRowDetail);
    levelLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    levelLabel->setPosition(nameLabel->getPositionX(), kSize.height * 0.32f);
    addChild(levelLabel);
    pointsLabel = ui_nodes::label("", kRankRowFont, 24, kRankRowDetail);
    pointsLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    pointsLabel->setPosition(kSize.width * 0.95f, kSize.height * 0.5f);
    addChild(pointsLabel);

    recordButton = ZubNode::ZubSpriteButton::create(scrollView, "res/ui/common/common_btn_info.png",
                                                    [this](ZubNode::ZubButtonItem*) { onClick_Record(); });
    if (recordButton != nullptr) {
        recordButton->setName("record");
        recordButton->setScale(0.7f);
        addChild(recordButton);
    }
}

void CompanyArenaRankCell::setData(const std::string& name, int level, int rank, int points, int emblemEdge,
                                   int emblemBg, int emblemSymbol, int /*unused*/) {
    nameLabel->setString(name);
    levelLabel->setString(ZubUtils::format("Lv.%d", level));
    rankLabel->setString(ZubUtils::toString(rank));
    pointsLabel->setString(ZubUtils::toString(points));
    const int numbers[kLayers] = {emblemEdge, emblemBg, emblemSymbol};
    for (int layer = 0; layer < kLayers; ++layer) {
        platform::Sprite* part = emblem.at(static_cast<std::size_t>(layer));
        part->setTexture(GameManager::GetGuildIconPath(layer, numbers[layer]));
        part->setTag(numbers[layer]);
    }
    rank_medal::draw(medal, *this, *rankLabel, rank);
    if (recordButton != nullptr) {
        const platform::Rect box = nameLabel->getBoundingBox();
        recordButton->setPosition(box.getMaxX() + 10.0f + recordButton->getBoundingBox().size.width * 0.5f, box.getMidY());
    }
}

void CompanyArenaRankCell::onClick_Record() {
    // The guild's arena record popup belongs to the guild screens, which this library does not
    // hold yet.
    platform::Log::info(ZubUtils::format("guild arena: no record popup for guild %d", getTag()));
}
