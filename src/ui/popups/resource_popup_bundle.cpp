/*
 * Draws the level bundle box view of the resource popup: title, level, description, up to five
 * reward cells and a speech bubble. The cells are removed and built again on each draw, found by
 * their tag, while the bubble and its label are made once, kept in nodes and then shown or hidden.
 * The first cell is larger, carries a frame and an effect, and supplies the position and level
 * that the bubble uses.
 */
#include <string>

#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "platform/core/log.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr int kBundleRows = 5;
constexpr int kBundleEffectTrack = 1;
constexpr int kBundleEffectZOrder = 255;

const InfoItem* bundleItem(int index) { return GameManager::getInstance().equipment().GetItemInfo(index); }

void toastBundleName(const std::string& name) {
    PopupManager::getInstance()->showToastPopup(
        ZubUtils::format(Language::Lang("str_bundlebox_itemname").c_str(), name));
}

void decorateFirstBundleCell(CellItem* cell) {
    const platform::Size size = cell->getContentSize();
    const platform::Vec2 middle(size.width / 2.0f, size.height / 2.0f);
    // A missing frame is passed over and a missing effect is logged; the cell is kept in both
    // cases.
    if (platform::Sprite* frame = platform::Sprite::create("res/ui/mainquest/icon_frame.png")) {
        frame->setScale(2.0f);
        frame->setPosition(middle);
        cell->addChild(frame);
    }
    platform::SkeletonAnimation* effect = platform::SkeletonAnimation::createWithJsonFile(
        "res/ui/effect/ui_effect.json", "res/ui/effect/ui_effect.atlas", 1.0f);
    if (!effect) {
        platform::Log::warning("level bundle box: no effect \"res/ui/effect/ui_effect.json\"");
        return;
    }
    effect->setScale(4.0f);
    effect->setPosition(middle);
    effect->setAnimation(kBundleEffectTrack, "quest_reward_fx", true);
    // The high z-order puts the effect above the frame, which is added with the default one.
    cell->addChild(effect, kBundleEffectZOrder);
}

}  // namespace

void ResourcePopup::drawLevelBundleBoxInfo() {
    const int box = reward.index;
    const InfoItem* boxItem = bundleItem(box);
    // A box with no item record counts as level 0, so the label and title still get a number.
    const int level = boxItem ? boxItem->getUseConditionLv() : 0;
    if (nodes.levelLabel) {
        nodes.levelLabel->setString(ZubUtils::format("Lv.%d", level));
        nodes.levelLabel->setVisible(true);
    }
    // nodes.panel must already be built and hold a child named REWARD_BG, since the cells and the
    // bubble are attached to that child.
    platform::Node* panel = nodes.panel->getChildByName("REWARD_BG");
    panel->setVisible(true);
    const platform::Size panelSize = panel->getContentSize();

    CellItem* firstCell = nullptr;
    int firstLevel = 0;
    for (int row = 1; row <= kBundleRows; ++row) {
        // Table rows count from 1 and tags from 0, so row 1 is tag 0. The old cell goes before the
        // row lookup; otherwise a box that lacks this row would still show the previous box's
        // cell.
        const int tag = row - 1;
        if (platform::Node* old = panel->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
        const InfoSummonProbability* probability =
            GameManager::getInstance().summons().GetSummonProbabilityInfo(box, row);
        if (!probability) {
            platform::Log::warning("level bundle box " + std::to_string(box) + ": no row " +
                                   std::to_string(row));
            continue;
        }
        StructReward shown;
        shown.type = probability->getIType();
        shown.index = probability->getIIdx();
        shown.count = probability->getICount();
        const InfoItem* item = bundleItem(shown.index);
        shown.useConditionLv = item ? item->getUseConditionLv() : 0;

        // The cell's own tap would refill this very popup with the row's reward; a buff row keeps
        // it, and the first row's tap stays silent without an item to name.
        CellItem::ClickCallback tap;
        // The callbacks capture finished strings, so a later tap does not depend on this loop's
        // pointers.
        if (tag == 0) {
            const bool named = item != nullptr;
            const std::string name =
                named ? ZubUtils::format("Lv.%d %s", item->getUseConditionLv(), item->getName()) : std::string();
            tap = [named, name](CellItem*) {
                if (named) toastBundleName(name);
            };
        } else if (shown.type == 1) {
            // The index of a type 1 row is an E_GOODS value, so its name comes from the goods
            // table and not from an item record.
            const std::string name = GameManager::GetGoodsName(static_cast<E_GOODS>(shown.index));
            tap = [name](CellItem*) { toastBundleName(name); };
        } else if (shown.type != 4 && item) {
            const std::string name = item->getName();
            tap = [name](CellItem*) { toastBundleName(name); };
        }

        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, std::move(tap));
        // A cell that cannot be created leaves a gap: positions come from the tag, so later rows
        // do not shift.
        if (!cell) continue;
        cell->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        cell->setReward(shown, true);
        ZubNode::ZubLabel* count = cell->getCountLabel();
        if (count) count->setVisible(true);
        cell->setTag(tag);
        panel->addChild(cell);
        if (tag == 0) {
            cell->setScale(0.65f);
            cell->setPosition(panelSize.width * 0.5f, 186.0f);
            decorateFirstBundleCell(cell);
            // Kept for the bubble below. If row 1 is missing, firstCell stays null and this draw
            // creates no bubble.
            firstCell = cell;
            firstLevel = shown.useConditionLv;
        } else {
            cell->setScale(0.55f);
            // Tags 1 to 4 form a line, each a fifth of the panel width from the next. On a panel
            // 500 wide, tag 1 sits at 0.16 * 500 + 20 = 100 and tag 4 at 0.76 * 500 + 20 = 400.
            cell->setPosition((static_cast<float>(tag - 1) * 0.2f + 0.16f) * panelSize.width + 20.0f,
                              panelSize.height * 0.215f);
            // Hides the count that was switched on above; a first cell of type 4 keeps its count.
            if (shown.type == 4 && count) count->setVisible(false);
        }
    }

    const auto highest = GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
    // Boxes below the setting show the bubble. The box equal to it and those above must hide it,
    // because nodes may still hold one from an earlier draw.
    if (box < highest) {
        if (!nodes.bundleBubble && firstCell) {
            nodes.bundleBubble = platform::Sprite::create("res/ui/common/common_id_talkbg_3.png");
            // An empty sprite stands in for a missing image, so the label still has a node to take
            // its position and width from.
            if (!nodes.bundleBubble) nodes.bundleBubble = platform::Sprite::create();
            nodes.bundleBubble->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
            nodes.bundleBubble->setScale(1.8f);
            if (platform::Texture2D* texture = nodes.bundleBubble->getTexture())
                texture->setAliasTexParameters();
            // The bubble is anchored at its left edge and starts half a cell's content width right
            // of the first cell's position. It is placed once, which suits later draws because the
            // first cell's place depends only on the panel width.
            nodes.bundleBubble->setPosition(
                firstCell->getPositionX() + firstCell->getContentSize().width / 2.0f,
                firstCell->getPositionY());
            panel->addChild(nodes.bundleBubble);
            nodes.bundleBubbleLabel =
                ZubNode::ZubLabel::createWithTTF("", "fonts/NotoSansCJKkr-Medium.otf", 20.0f);
            if (nodes.bundleBubbleLabel) {
                nodes.bundleBubbleLabel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
                nodes.bundleBubbleLabel->enableOutline(platform::Color4B::BLACK, 1);
                // The label is a sibling of the bubble, so the 1.8 scale does not reach it. An
                // image 100 wide is drawn 180 wide; the label starts 20 in and is 160 wide, so
                // both end at the same edge.
                nodes.bundleBubbleLabel->setDimensions(nodes.bundleBubble->getContentSize().width * 1.6f,
                                                       nodes.bundleBubbleLabel->getContentSize().height);
                nodes.bundleBubbleLabel->setPosition(nodes.bundleBubble->getPositionX() + 20.0f,
                                                     nodes.bundleBubble->getPositionY());
                panel->addChild(nodes.bundleBubbleLabel);
            }
        }
        if (nodes.bundleBubble) nodes.bundleBubble->setVisible(true);
        // The text is set again on each draw because the label is reused while the level belongs
        // to the box now shown.
        if (nodes.bundleBubbleLabel) {
            nodes.bundleBubbleLabel->setVisible(true);
            nodes.bundleBubbleLabel->setString(ZubUtils::format(
                Language::Lang("str_lv_bunddlebox_speech_bubble_inventory").c_str(), firstLevel));
        }
    } else {
        if (nodes.bundleBubble) nodes.bundleBubble->setVisible(false);
        if (nodes.bundleBubbleLabel) nodes.bundleBubbleLabel->setVisible(false);
    }

    setTitle(ZubUtils::format("Lv.%d %s", level, boxItem ? boxItem->getName() : std::string()));
    // The description itself is the format string and receives the level, so its text has to
    // follow the same placeholder rules as the title format.
    if (nodes.description)
        nodes.description->setString(
            ZubUtils::format((boxItem ? boxItem->getDesc() : std::string()).c_str(), level));
}
