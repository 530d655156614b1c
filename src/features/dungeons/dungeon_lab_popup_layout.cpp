/*
 * Builds the lab popup's nodes and leaves them ready for the lab's state to be filled in. initUI
 * works from the top down: frame, title, art, button bar, boss buttons, divider and headers, and
 * many positions are measured from a node placed just before, so the order of the steps matters.
 * Nodes that later code needs are kept in members, while plain decoration is reached through its
 * parent alone. buildRewards comes last because it hangs from the divider, and it chooses between
 * showing the rewards and covering them by comparing the player's play count with the free limit.
 */
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_lab_parts.h"
#include "features/dungeons/dungeon_lab_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/text_button.h"

namespace parts = dungeon_lab_parts;

namespace {

constexpr const char* kLabLayoutScreen = "lab popup";
// Share of the bar's height at which its three buttons are centred, so they stay in line: 144 *
// 0.47 = 67.68, slightly under the middle at 72.
constexpr float kLabBarButtonShare = 0.47f;
// buildRewards spaces the cells by half their content width, which is this scale written out;
// change the two together.
constexpr float kLabRewardScale = 0.5f;

int labPopupSetting(E_SETTING key) { return GameManager::GetSettingInt(key); }


}  // namespace

void DungeonLabPopup::initUI() {
    setName(kName);
    background = parts::background(*this, "res/ui/common/popup/common_popup_bg_1.png", platform::Size(700.0f, 1030.0f),
                                   kLabLayoutScreen);
    // Children of the background are placed in its own coordinates, with y growing upwards, so
    // offsets from the top are subtracted from bg.height.
    const platform::Size bg = background->getContentSize();

    closeButton = parts::closeButton([this] { hidePopup(true); });
    closeButton->setName("CLOSE");
    closeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size closeSize = closeButton->getContentSize();
    closeButton->setPosition(bg.width - closeSize.width / 2.0f, bg.height - closeSize.height / 2.0f);
    background->addChild(closeButton);

    ZubNode::ZubLabel* title = parts::label(Language::Lang("common_1056"), 32.0f, parts::kTitleBrown, false, false);
    title->setPosition(bg.width / 2.0f, bg.height - 40.0f);
    background->addChild(title);

    art = ui_nodes::sprite("res/ui/dungeon/labdungeon_art_1.png", kLabLayoutScreen);
    // Anchored by its top edge, the art stays 83 below the frame's top whatever the picture's
    // height.
    art->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    art->setPosition(bg.width / 2.0f, bg.height - 83.0f);
    background->addChild(art);
    const platform::Size artSize = art->getContentSize();

    timeBox = ui_nodes::panel("res/ui/common/common_id_bg_1.png", platform::Size(100.0f, 30.0f), kLabLayoutScreen);
    timeBox->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    // The box is a child of the art, so this is in the art's coordinates: on art 600 wide its
    // right edge lies at 570.
    timeBox->setPosition(artSize.width * 0.95f, 65.0f);
    art->addChild(timeBox);
    // Created empty, as no remaining time is known while the nodes are being built.
    timeLabel = parts::label("", 22.0f, parts::kLight, true, false);
    timeLabel->setPosition(timeBox->getContentSize().width / 2.0f, timeBox->getContentSize().height / 2.0f);
    timeBox->addChild(timeLabel);

    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                       [this](ZubNode::ZubButtonItem*) { onClickInfo(); });
    infoButton->setName("INFO");
    infoButton->setScale(0.9f);
    infoButton->actionScale(0.1f, 0.9f, 0.8f, 0.9f);
    infoButton->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Lines up the button's right edge with the time box's and leaves a gap of 10 above it. The
    // box must already have its anchor and position.
    infoButton->setPosition(parts::rightOf(timeBox), parts::topOf(timeBox) + 10.0f);
    art->addChild(infoButton);

    ZubNode::ZubLabel* name = parts::label(Language::Lang("common_1056"), 32.0f, parts::kLight, true, true);
    name->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    name->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    // Measured from the info button, so that button's scale, anchor and position have to be final
    // by now. The text is anchored on its right edge and a longer name grows to the left, away
    // from the button.
    name->setPosition(parts::leftOf(infoButton) - 10.0f, parts::topOf(timeBox) + 10.0f);
    art->addChild(name);

    noticeLabel = parts::label(Language::Lang("common_1346"), 32.0f, parts::kDarkBrown, false, false);
    noticeLabel->setPosition(bg.width * 0.45f, bg.height * 0.25f);
    // Hidden until the lab's state calls for it; it shares the area of the lower half with the
    // monsters and rewards.
    noticeLabel->setVisible(false);
    background->addChild(noticeLabel);

    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 144.0f), kLabLayoutScreen);
    bar->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bar->setPosition(bg.width / 2.0f, 34.0f);
    background->addChild(bar);
    const platform::Size barSize = bar->getContentSize();

    rankButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
        [this](ZubNode::ZubButtonItem*) { onClickRank(); });
    rankButton->setName("RANK");
    rankButton->setTextureSize(platform::Size(90.0f, 84.0f));
    rankButton->createIcon("res/ui/arena/arena_icon_season_ranking.png");
    // The point is worked out from the 90 by 84 size set above and comes to (45, 46.2), a little
    // over the middle. A new button size needs the same figures here.
    if (rankButton->icon != nullptr) rankButton->icon->setPosition(90.0f * 0.5f, 84.0f * 0.55f);
    rankButton->setPosition(barSize.width * 0.1f, barSize.height * kLabBarButtonShare);
    bar->addChild(rankButton);

    entryButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(286.0f, 108.0f),
                                     [this](ZubNode::ZubButtonItem*) { onClickEntry(); });
    entryButton->setName("JOIN");
    entryButton->setText(Language::Lang("common_761"), 22.0f);
    // Starts disabled because labState is still 0 here and nothing yet says that the lab can be
    // entered.
    entryButton->setEnabled(false);
    entryButton->setPosition(barSize.width / 2.0f, barSize.height * kLabBarButtonShare);
    bar->addChild(entryButton);

    practiceButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(130.0f, 108.0f),
                                        [this](ZubNode::ZubButtonItem*) { onClickPractice(); });
    practiceButton->setName("PRACTICE");
    practiceButton->setText(Language::Lang("common_1044"), 22.0f);
    // Keeps a long translation inside the 130 wide button, with 7.5 to spare on both sides.
    if (practiceButton->label != nullptr) practiceButton->label->setMaxScaleWidth(115.0f);
    practiceButton->setPosition(barSize.width * 0.865f, barSize.height * kLabBarButtonShare);
    bar->addChild(practiceButton);

    ZubNode::ZubLabel* bossHeader = parts::label(Language::Lang("common_760"), 22.0f, parts::kLight, true, false);
    bossHeader->setPosition(bg.width / 2.0f, parts::bottomOf(art) - 25.0f);
    background->addChild(bossHeader);
    for (int i = 0; i < parts::kBosses; ++i) {
        ZubNode::ZubSpriteButton* boss = parts::bossButton(i, [this, i](ZubNode::ZubButtonItem*) { onClickBoss(i); });
        // A missing button leaves its slot null, so users of bossButtons have to test it. The
        // others keep their places, since x depends on i and not on how many were made.
        if (boss == nullptr) continue;
        boss->setName(ZubUtils::format("BOSS_%d", i + 1));
        boss->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // With buttons 100 wide the left edges fall at 55, 170, 285 and so on.
        boss->setPosition(55.0f + static_cast<float>(i) * (boss->getContentSize().width + 15.0f), parts::bottomOf(bossHeader) - 15.0f);
        background->addChild(boss);
        bossButtons[static_cast<std::size_t>(i)] = boss;
    }

    platform::Sprite* divider = ui_nodes::sprite("res/ui/unit/unit_popup_line_1.png", kLabLayoutScreen);
    divider->setPosition(bg.width / 2.0f, bg.height * 0.355f);
    background->addChild(divider);
    ZubNode::ZubLabel* monsterHeader = parts::label(Language::Lang("common_567"), 22.0f, parts::kLight, true, false);
    // The monsters' header has a fixed x in the left half; the rewards' header is placed from the
    // right edge.
    monsterHeader->setPosition(205.0f, divider->getPositionY() - 27.5f);
    background->addChild(monsterHeader);
    buildRewards(divider->getPositionY());
}

// Needs the background in place and takes the divider's height in background coordinates.
void DungeonLabPopup::buildRewards(float dividerY) {
    const platform::Size bg = background->getContentSize();
    rewardHeader = parts::label(Language::Lang("common_429"), 22.0f, parts::kLight, true, false);
    // Centred 140 from the right edge, a header 240 wide ends 20 short of that edge.
    rewardHeader->setMaxScaleWidth(240.0f);
    rewardHeader->setPosition(bg.width - 140.0f, dividerY - 32.5f);
    background->addChild(rewardHeader);
    // Strictly less: with a limit of 3, a count of 2 still shows the rewards and a count of 3
    // covers them. It is decided once, while building.
    const bool freeLeft =
        UserInfo::getInstance().getContaminatedLabPlayCount() < labPopupSetting(E_SETTING::LAB_FREE_COUNT);
    // The right cell (j = 0) shows the second reward.
    const E_SETTING items[kRewardCells] = {E_SETTING::LAB_ENTER_REWARD2, E_SETTING::LAB_ENTER_REWARD1};
    // Runs parallel to items: the same index must name the same reward in both arrays.
    const E_SETTING counts[kRewardCells] = {E_SETTING::LAB_ENTER_REWARD2_COUNT, E_SETTING::LAB_ENTER_REWARD1_COUNT};
    for (int j = 0; j < kRewardCells; ++j) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (cell == nullptr) continue;
        cell->setScale(kLabRewardScale);
        cell->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
        const platform::Size size = cell->getContentSize();
        // Cells go from right to left. The content size is unscaled, so half of it is the drawn
        // width: for a 100 wide cell on a 700 wide background the right edges are at 650 and
        // 592.5.
        cell->setPosition(bg.width - 50.0f - static_cast<float>(j) * (size.width / 2.0f + 7.5f), parts::bottomOf(rewardHeader) - 10.0f);
        cell->setName(ZubUtils::format("reward_%d", j));
        background->addChild(cell);
        rewardCells[static_cast<std::size_t>(j)] = cell;
        if (freeLeft) {
            cell->setReward(3, labPopupSetting(items[j]), labPopupSetting(counts[j]));
            cell->drawInfo();
            if (ZubNode::ZubLabel* count = cell->getCountLabel()) count->setVisible(true);
            continue;
        }
        ZubNode::ZubLabel* cover = parts::label(Language::Lang("common_1031"), 22.0f, parts::kGrey, false, false);
        // The bounding box includes the scale, anchor and position, so it is read after those are
        // set, and its middle is the middle of the cell as drawn.
        const platform::Rect box = cell->getBoundingBox();
        cover->setPosition(box.getMidX(), box.getMidY());
        // Added to the background rather than to the cell, the label escapes the cell's half
        // scale; order 1 draws it over the cell.
        background->addChild(cover, 1);
        rewardCovers[static_cast<std::size_t>(j)] = cover;
    }
}
