#include "features/dungeons/dungeon_lab_rank_cell.h"

#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/content_entry/player_deck_popup.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "net/messages/packet_manager_another_team.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kRankRowScreen = "lab ranking row";
constexpr const char* kRankRowRowImage = "res/ui/common/common_text_bg_9.png";


}  // namespace

DungeonLabRankCell* DungeonLabRankCell::create() { return initialisedNode(new DungeonLabRankCell); }

bool DungeonLabRankCell::init() {
    if (!initWithFile(kRankRowRowImage, platform::Rect::ZERO, platform::Rect::ZERO) && !platform::Scale9Sprite::init()) return false;
    setContentSize(platform::Size(kWidth, kHeight));
    setTag(-1);
    initUI();
    return true;
}

void DungeonLabRankCell::initUI() {
    const platform::Size size = getContentSize();
    rank_row_parts::build(*this, row, kRankRowScreen);

    recordButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_map.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClick_Record(); });
    recordButton->setName("RECORD");
    recordButton->setScale(0.6f);
    recordButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    addChild(recordButton);

    platform::Sprite* points = ui_nodes::sprite("res/ui/common/common_text_bg_11.png", kRankRowScreen);
    points->setName("spPointBg");
    points->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    points->setPosition(size.width - 25.0f, size.height / 2.0f);
    addChild(points);
    const platform::Size box = points->getContentSize();
    platform::Sprite* damage = ui_nodes::frameSprite("battle_icon_damage.png", kRankRowScreen);
    damage->setScale(0.8f);
    damage->setPosition(box.width * 0.2f, box.height / 2.0f);
    damage->setVisible(false);
    points->addChild(damage);
    timeLabel = parts::label("0", 19.0f, parts::kLight, true, true);
    timeLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    timeLabel->setPosition(box.width / 2.0f, box.height / 2.0f - 5.0f);
    points->addChild(timeLabel);
    stageLabel = parts::label("0", 24.0f, parts::kLight, true, true);
    stageLabel->setPosition(box.width / 2.0f, box.height);
    points->addChild(stageLabel);
}

void DungeonLabRankCell::setData(const std::string& name, const std::string& guildName, int stage, int rank, int timeMs,
                                 int emblem0, int emblem1, int emblem2, int portrait) {
    stageLabel->setString(rank != 0 ? ZubUtils::format(Language::Lang("common_127").c_str(), stage) : Language::Lang("common_13"));
    timeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(timeMs) / 1000.0, ZubUtils::FORM_STOPWATCH));
    rank_row_parts::fill(*this, row, name, guildName, rank, emblem0, emblem1, emblem2, portrait);
    const platform::Rect nameBox = row.name->getBoundingBox();
    recordButton->setPosition(nameBox.getMaxX() + 10.0f, nameBox.getMidY());
}

void DungeonLabRankCell::onClick_Record() {
    SoundManager::SoundEffectStart(parts::kButtonSound);
    parts::showRankedTeam(getTag(), recordSlotType, recordSlotType, row.name->getString(), owner, "lab");
}
