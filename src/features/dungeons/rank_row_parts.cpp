/*
 * Builds the parts of a ranking row and fills them for a player. A row is built once it has its
 * size and may then be filled many times, so filling has to undo what the previous player left:
 * the medal, the hidden rank, the emblems and the guild's position. The record button and score
 * box are a separate addition, and the button gets its place only after the name is filled.
 */
#include "features/dungeons/rank_row_parts.h"

#include <flatbuffers/flatbuffers.h>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace parts = dungeon_lab_parts;

namespace rank_row_parts {

namespace {

// Anchored at the bottom left, so a longer text grows to the right while its left edge stays put.
ZubNode::ZubLabel* systemLabel(const std::string& value, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithSystemFont(value, "", size, platform::Size::ZERO,
                                                                      platform::TextHAlignment::LEFT,
                                                                      platform::TextVAlignment::CENTER);
    made->setColor(color);
    made->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    return made;
}

}  // namespace

// The row needs its content size first, as the heights derive from it. On a 612 x 124 row the rank
// is at (50, 62), the portrait at (130, 62) and the name at (180, 57).
void build(platform::Node& row, Parts& made, const std::string& screen) {
    const platform::Size size = row.getContentSize();
    made.rank = parts::label("-", 32.0f, parts::kLight, true, true);
    made.rank->setPosition(50.0f, size.height / 2.0f);
    row.addChild(made.rank);
    made.portrait = ui_nodes::frameSprite(GameManager::getInstance().characters().GetPortraitIconName(0), screen);
    made.portrait->setPosition(made.rank->getPositionX() + 80.0f, made.rank->getPositionY());
    row.addChild(made.portrait);
    made.name = systemLabel(Language::Lang("common_1103"), 22.0f, parts::kDarkBrown);
    made.name->setPosition(made.portrait->getPositionX() + 50.0f, made.portrait->getPositionY() - 5.0f);
    row.addChild(made.name);
    // The three layers share one spot and scale, so they overlap into a single emblem.
    for (platform::Sprite*& emblem : made.emblems) {
        emblem = platform::Sprite::create();
        emblem->setScale(0.25f);
        emblem->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
        emblem->setPosition(parts::leftOf(made.name), parts::bottomOf(made.portrait) + 7.5f);
        row.addChild(emblem);
    }
    made.guild = systemLabel(Language::Lang("common_440"), 24.0f, parts::kOrangeBrown);
    made.guild->setPosition(parts::rightOf(made.emblems[0]) + 10.0f, parts::bottomOf(made.portrait) + 5.0f);
    row.addChild(made.guild);
}

// Uses the parts from build unchecked; only the medal may still be null here.
void fill(platform::Node& row, Parts& made, const std::string& name, const std::string& guildName, int rank, int emblem0,
          int emblem1, int emblem2, int portrait) {
    made.rank->setString(rank != 0 ? std::to_string(rank) : std::string("-"));
    made.name->setString(name);
    const std::string frame = GameManager::getInstance().characters().GetPortraitIconName(portrait);
    // With no icon name the sprite keeps its earlier frame.
    if (!frame.empty()) made.portrait->setSpriteFrame(frame);
    const int emblems[] = {emblem0, emblem1, emblem2};
    // The first emblem value alone decides whether there is a guild; the other two are passed on
    // even when they are 0.
    if (emblem0 != 0) {
        for (int layer = 0; layer < 3; ++layer) {
            platform::Sprite* emblem = made.emblems[static_cast<std::size_t>(layer)];
            emblem->setTexture(GameManager::GetGuildIconPath(layer, emblems[layer]));
            emblem->setTag(emblems[layer]);
            emblem->setVisible(true);
        }
        made.guild->setString(guildName);
        // Measured after the new textures are set, because the emblem's width depends on them.
        made.guild->setPositionX(parts::rightOf(made.emblems[0]) + 10.0f);
    } else {
        for (platform::Sprite* emblem : made.emblems) emblem->setVisible(false);
        made.guild->setString(Language::Lang("common_1508"));
        // Takes the place the hidden emblem leaves; the guild branch moves the label back when the
        // row is reused.
        made.guild->setPositionX(parts::leftOf(made.name));
    }
    // Both branches settle the medal and the number, so a reused row can go from rank 2 to rank 8
    // and back.
    if (rank >= 1 && rank <= 3) {
        if (made.medal == nullptr) {
            made.medal = platform::Sprite::create();
            row.addChild(made.medal);
        }
        // Rank 1 gives medal_101.png, rank 3 medal_103.png.
        made.medal->setTexture(ZubUtils::format("res/icon/arena/medal_%d.png", rank + 100));
        made.medal->setPosition(made.rank->getPosition());
        made.medal->setVisible(true);
        made.rank->setVisible(false);
    } else {
        if (made.medal != nullptr) made.medal->setVisible(false);
        made.rank->setVisible(true);
    }
}

RecordParts buildRecord(platform::Node& row, platform::Node* box, const std::string& screen,
                        const std::function<void()>& tapped) {
    RecordParts made;
    const platform::Size size = row.getContentSize();
    made.button = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_map.png",
                                                         [tapped](ZubNode::ZubButtonItem*) { tapped(); });
    made.button->setName("RECORD");
    made.button->setScale(0.6f);
    made.button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    row.addChild(made.button);

    box->setName("spPointBg");
    box->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    box->setPosition(size.width - 25.0f, size.height / 2.0f);
    row.addChild(box);
    // The box must have its size already, since its contents are placed from it.
    const platform::Size boxSize = box->getContentSize();
    made.damage = ui_nodes::frameSprite("battle_icon_damage.png", screen);
    made.damage->setScale(0.8f);
    made.damage->setPosition(boxSize.width * 0.2f, boxSize.height / 2.0f);
    made.damage->setVisible(false);
    box->addChild(made.damage);
    made.score = parts::label("0", 19.0f, parts::kLight, true, true);
    made.score->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    made.score->setPosition(boxSize.width / 2.0f, boxSize.height / 2.0f - 5.0f);
    box->addChild(made.score);
    made.level = parts::label("0", 24.0f, parts::kLight, true, true);
    made.level->setPosition(boxSize.width / 2.0f, boxSize.height);
    box->addChild(made.level);
    return made;
}

// The bounding box is in the row's coordinates, which the button shares as a child of the same
// row. A name ending at x 300 puts the button's left edge at 310.
void placeRecord(const RecordParts& record, const Parts& made) {
    const platform::Rect nameBox = made.name->getBoundingBox();
    record.button->setPosition(nameBox.getMaxX() + 10.0f, nameBox.getMidY());
}

// The first limit that holds wins, so the tests must stay in rising order: 7 fails 3 and 6 and
// takes the band up to 9. Zero and negative levels fall in the first band.
platform::Color3B levelBandColour(int level) {
    if (level <= 3) return platform::Color3B(189, 181, 242);
    if (level <= 6) return platform::Color3B(237, 133, 236);
    if (level <= 9) return platform::Color3B(255, 106, 73);
    if (level <= 12) return platform::Color3B(251, 161, 73);
    if (level <= 15) return platform::Color3B(172, 244, 88);
    if (level <= 18) return platform::Color3B(151, 237, 250);
    return platform::Color3B(189, 133, 237);
}

// FlatBuffers gives a null pointer for an unset string. The copy stays usable after the reply's
// buffer is gone.
std::string text(const flatbuffers::String* value) { return value != nullptr ? value->str() : std::string(); }

}  // namespace rank_row_parts
