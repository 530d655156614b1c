/*
 * Builds and redraws the data chip socket rows of an equipment popup. build creates the rows and
 * must come before draw, because the drawing code uses textBg without a check. draw hides both
 * rows, then lets drawUsable or drawPending bring back those that fit the piece's grade. The coin
 * and price are not kept in Row but found again by their node names.
 */
#include "features/equipment/equip_socket_rows.h"

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/add_popup_label.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kSocketFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kSocketEmptyBg = "res/ui/usim/usim_icon_bg_rectangle_1.png";
constexpr const char* kSocketLockIcon = "res/ui/common/common_icon_lock_1.png";
constexpr const char* kSocketPlusIcon = "res/ui/craft/craft_material_plus_1.png";
constexpr const char* kSocketAlarm = "res/ui/common/common_alarm.png";
const platform::Color3B kSocketBrown(187, 114, 61);
constexpr float kSocketBlockWidth = 600.0f;
constexpr float kSocketRowStep = 110.0f;
constexpr float kSocketFirstRow = 60.0f;
constexpr float kSocketBgWidth = 483.0f;
constexpr float kSocketBgHeight = 96.0f;
// Socket values: 0 locked, 1 open and empty, else the chip mounted.
constexpr int kSocketLocked = 0;
constexpr int kSocketOpen = 1;
// Reward kind of a data chip, for its icon.
constexpr int kSocketChipReward = 20;

// The result is in the node's own coordinates, so it centres a child, not a sibling.
platform::Vec2 socketMiddle(const platform::Node* node) {
    return {node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f};
}

// Serves two kinds of setting: the grades that open the sockets and the prices shown on locked
// ones.
int socketCondition(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

}  // namespace

int EquipSocketRows::socketOf(const InfoEquip& piece, int i) { return piece.getSocketValue(i); }

// Meant to run once per instance: a second call would overwrite the pointers while the first block
// stays attached to its parent.
void EquipSocketRows::build(platform::Node* parent, const Tap& tap) {
    block = platform::Node::create();
    block->setContentSize(platform::Size(kSocketBlockWidth, 0.0f));
    block->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    parent->addChild(block);
    platform::Sprite* line = equipPopupSprite("res/ui/common/small_popup/common_spopup_line_2.png");
    line->setPosition(kSocketBlockWidth / 2.0f, 0.0f);
    block->addChild(line);
    for (int i = 0; i < kRows; ++i) {
        Row& row = rows[static_cast<std::size_t>(i)];
        // Rows run downward from the block's origin: row 0 is at y = -60 and row 1 at y = -170.
        const float y = -kSocketFirstRow - kSocketRowStep * static_cast<float>(i);
        if (tap) {
            row.iconButton = ZubNode::ZubSpriteButton::createSprite(kSocketEmptyBg, tap);
            if (row.iconButton) {
                row.iconButton->setName(ZubUtils::format("DATACHIP_%d", i));
                row.iconButton->setPosition(45.0f, y);
                block->addChild(row.iconButton);
            }
        } else {
            row.iconSprite = equipPopupSprite(kSocketEmptyBg);
            row.iconSprite->setPosition(45.0f, y);
            block->addChild(row.iconSprite);
            // A picture row gets its icons here. A button row gets them from its button, the first
            // time setIcon runs.
            row.icon = equipPopupSprite(kSocketLockIcon);
            row.icon->setPosition(socketMiddle(row.iconSprite));
            row.iconSprite->addChild(row.icon);
            row.icon2 = platform::Sprite::create();
            row.iconSprite->addChild(row.icon2);
        }
        row.textBg = platform::Scale9Sprite::create("res/ui/usim/usim_text_bg_02.png");
        // The empty sprite stands in when the texture can't be loaded, since textBg is the parent
        // of the text, price and change button.
        if (!row.textBg) row.textBg = platform::Scale9Sprite::create();
        row.textBg->setContentSize(platform::Size(kSocketBgWidth, kSocketBgHeight));
        row.textBg->setPosition(355.0f, y);
        block->addChild(row.textBg);
        row.text = addPopupLabel(row.textBg, Language::Lang("common_1005"), kSocketFont, 22.0f, kSocketBrown,
                                 {20.0f, kSocketBgHeight / 2.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT);
        platform::Sprite* coin = equipPopupSprite(GameManager::GetGoodsIconPath(E_GOODS::GOLD, true));
        // showPrice looks up the coin and price by the names COIN_i and COST_i, so the formats
        // here and there must stay the same.
        coin->setName(ZubUtils::format("COIN_%d", i));
        coin->setScale(0.5f);
        coin->setPosition(kSocketBgWidth / 2.0f - 50.0f, kSocketBgHeight / 2.0f);
        coin->setVisible(false);
        row.textBg->addChild(coin);
        const E_SETTING cost = i == 0 ? E_SETTING::EQUIP_SOCKET1_COST : E_SETTING::EQUIP_SOCKET2_COST;
        if (ZubNode::ZubLabel* price = addPopupLabel(
                row.textBg, ZubUtils::format("%d", socketCondition(cost)), kSocketFont, 22.0f, kSocketBrown,
                {210.0f, kSocketBgHeight / 2.0f}, platform::Vec2::ANCHOR_MIDDLE_LEFT)) {
            price->setName(ZubUtils::format("COST_%d", i));
            price->setVisible(false);
        }
        // Picture rows end here with change and changeDot null, which is why the drawing code
        // tests both.
        if (!tap) continue;
        row.change = TextButton::create(TextButton::TYPE_GREEN, platform::Size(120.0f, 80.0f), tap);
        if (!row.change) continue;
        row.change->setName(ZubUtils::format("CHANGE_%d", i));
        row.change->setText(Language::Lang("common_726"), 0.0f);
        row.change->setTextSize(21.0f);
        if (row.change->label) row.change->label->setMaxScaleWidth(105.0f);
        row.change->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        row.change->setPosition(kSocketBgWidth - 10.0f, kSocketBgHeight / 2.0f);
        row.textBg->addChild(row.change);
        row.changeDot = equipPopupSprite(kSocketAlarm);
        const platform::Size size = row.change->getContentSize();
        row.changeDot->setPosition(size.width - 10.0f, size.height * 0.8f);
        row.changeDot->setVisible(false);
        row.change->addChild(row.changeDot);
    }
}

// The coin, the price and the dot need no call of their own: they are children of textBg and
// change, and disappear with them.
void EquipSocketRows::hideRow(Row& row) {
    if (row.iconButton) row.iconButton->setVisible(false);
    if (row.iconSprite) row.iconSprite->setVisible(false);
    row.textBg->setVisible(false);
    if (row.text) row.text->setVisible(false);
    if (row.change) row.change->setVisible(false);
}

// Sets the background and the first icon, and always leaves the second icon hidden, so a caller
// that wants it must show it afterwards. An empty `first` keeps the first icon as it was.
void EquipSocketRows::setIcon(Row& row, const std::string& texture, const std::string& first) {
    if (row.iconButton) {
        row.iconButton->setTexture(texture);
        // The button's icons are created on the first draw only; later draws just change their
        // textures.
        if (!row.iconButton->icon) row.iconButton->createIcon(kSocketLockIcon);
        if (!row.iconButton->icon2) {
            row.iconButton->createIcon2("101.png", true);
            if (row.iconButton->icon2) {
                const platform::Size size = row.iconButton->getContentSize();
                row.iconButton->icon2->setPosition(size.width / 4.0f, size.height / 4.0f);
            }
        }
        // Taking the button's icons into the row lets the code below treat both kinds of row
        // alike.
        row.icon = row.iconButton->icon;
        row.icon2 = row.iconButton->icon2;
    } else if (row.iconSprite) {
        row.iconSprite->setTexture(texture);
    }
    if (row.icon && !first.empty()) {
        row.icon->setTexture(first);
        if (row.iconButton) {
            row.icon->setPosition(socketMiddle(row.iconButton));
        } else if (row.iconSprite) {
            row.icon->setPosition(socketMiddle(row.iconSprite));
        }
        row.icon->setVisible(true);
    }
    if (row.icon2) row.icon2->setVisible(false);
}

void EquipSocketRows::showPrice(Row& row, int i, bool shown) {
    if (platform::Node* coin = row.textBg->getChildByName(ZubUtils::format("COIN_%d", i)))
        coin->setVisible(shown);
    if (platform::Node* cost = row.textBg->getChildByName(ZubUtils::format("COST_%d", i)))
        cost->setVisible(shown);
}

// Draws a row whose socket the grade has opened. Values 0 and 1 share the first branch and differ
// in icon, text, price and button name; any other value is looked up as a data chip.
void EquipSocketRows::drawUsable(Row& row, int i, int value) {
    if (row.iconButton) row.iconButton->setVisible(true);
    if (row.iconSprite) row.iconSprite->setVisible(true);
    row.textBg->setVisible(true);
    if (row.text) row.text->setVisible(true);
    if (row.change) row.change->setVisible(true);
    const float bgWidth = row.textBg->getContentSize().width;
    if (value == kSocketOpen || value == kSocketLocked) {
        const bool open = value == kSocketOpen;
        setIcon(row, kSocketEmptyBg, open ? kSocketPlusIcon : kSocketLockIcon);
        if (row.text) {
            // The text starts at x = 20. With a background of 483, an open socket allows it 323,
            // ending at 343 before the change button's left edge at 353. A locked one allows 153,
            // ending at 173, left of the coin's centre at 191.5.
            row.text->setMaxScaleWidth(bgWidth - (open ? 160.0f : 330.0f));
            row.text->setString(Language::Lang(open ? "common_2242" : "common_1007"));
        }
        showPrice(row, i, !open);
        if (row.change) {
            row.change->setText(Language::Lang(open ? "common_1286" : "common_1008"), 0.0f);
            // The tap receives the button as its sender, so the name carries the row and its
            // state: row 1 is LOCK_1 while locked and CHANGE_1 otherwise.
            row.change->setName(ZubUtils::format(open ? "CHANGE_%d" : "LOCK_%d", i));
        }
        // The dot is lit for a locked socket as well as for an empty one.
        if (row.changeDot) row.changeDot->setVisible(true);
        return;
    }
    if (const InfoEquipDataChip* chip = GameManager::getInstance().equipment().GetInfoEquipDataChip(value)) {
        // The chip's grade picks the background: grade 3 loads usim_icon_bg_rectangle_3.png.
        setIcon(row, ZubUtils::format("res/ui/usim/usim_icon_bg_rectangle_%d.png", chip->getGrade()),
                GameManager::GetRewardIconPath(kSocketChipReward, chip->getIdx(), false));
        if (row.icon2) {
            row.icon2->setSpriteFrame(GameManager::GetCharacterEffectIconPath(chip->getEffectIcon()));
            // setIcon has just hidden this icon, so it has to be shown again after that call.
            row.icon2->setVisible(true);
        }
        if (row.text) {
            row.text->setMaxScaleWidth(bgWidth - 160.0f);
            row.text->setString(GameManager::GetCharacterPassiveDesc(
                chip->getPassiveType(), chip->getPassiveValue(), chip->getPVP1()));
        }
    } else {
        platform::Log::info("equipment sockets: no data chip " + std::to_string(value) +
                            "; its row keeps its look");
    }
    // Reached with or without a chip, so a row whose chip was not found still loses its price and
    // gets the change caption.
    showPrice(row, i, false);
    if (row.change) {
        row.change->setText(Language::Lang("common_726"), 0.0f);
        row.change->setName(ZubUtils::format("CHANGE_%d", i));
    }
    if (row.changeDot) row.changeDot->setVisible(false);
}

// Draws the row of a socket that the next grade opens. draw calls this only when the piece is one
// grade short, so grade + 1 in the text is the required grade: a piece of grade 3 shows 4.
void EquipSocketRows::drawPending(Row& row, int i, int grade) {
    if (row.iconButton) {
        row.iconButton->setVisible(true);
        row.iconButton->setEnabled(false);
    }
    if (row.iconSprite) row.iconSprite->setVisible(true);
    row.textBg->setVisible(true);
    setIcon(row, kSocketEmptyBg, kSocketLockIcon);
    if (row.text) {
        row.text->setVisible(true);
        // With the change button hidden, the text may use the full width less 20 at each side, 443
        // of 483.
        row.text->setMaxScaleWidth(row.textBg->getContentSize().width - 40.0f);
        row.text->setString(ZubUtils::format(Language::Lang("str_datachip_lock").c_str(), grade + 1));
    }
    if (row.change) row.change->setVisible(false);
    showPrice(row, i, false);
}

// Picks the look of each row by grade. If the settings were 3 and 5, grade 2 would show row 0 as
// pending and nothing else, grade 3 row 0 by its socket value, grade 4 would add row 1 as pending,
// and grade 5 would draw both by value.
void EquipSocketRows::draw(const InfoEquip& piece) {
    // No branch below hides a row it does not draw, so without this a second row left from an
    // earlier piece would stay on screen.
    for (Row& row : rows) hideRow(row);
    const int grade = piece.getGrade();
    const int first = socketCondition(E_SETTING::EQUIP_SOCKET1_CONDITION);
    const int second = socketCondition(E_SETTING::EQUIP_SOCKET2_CONDITION);
    if (grade == first - 1) {
        drawPending(rows[0], 0, grade);
        return;
    }
    drawUsable(rows[0], 0, socketOf(piece, 0));
    if (grade >= second) {
        drawUsable(rows[1], 1, socketOf(piece, 1));
    } else if (grade == second - 1) {
        drawPending(rows[1], 1, grade);
    }
}
