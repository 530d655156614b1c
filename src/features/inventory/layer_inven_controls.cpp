/*
 * Drives the bulk picking of equipment cells for a conversion: a select-all toggle, checkboxes for
 * core kinds, and a summary line above the bottom bar. Checked boxes become filter rows, the
 * filtered pieces fill the core list of the given mode, and the grid is redrawn from that list
 * before its cells are selected. The conversion code then reads the selection straight from the
 * cells, so both controls write to the same state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/filter_data.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

const platform::Size kSelectAllOn{164.0f, 52.0f};
const platform::Size kSelectAllOff{234.0f, 52.0f};
constexpr float kSummaryTextSize = 24.0f;
constexpr float kSummaryGap = 20.0f;
const platform::Color3B kSummaryText{208, 216, 230};

platform::Node* checkMark(platform::Node* button) {
    platform::Node* bg = button ? button->getChildByName("spSelectBg") : nullptr;
    return bg ? bg->getChildByName("spSelect") : nullptr;
}

// The width a summary element takes; a label missing for want of a font takes none.
float widthOf(const platform::Node* node) { return node ? node->getContentSize().width : 0.0f; }

}  // namespace

// No flag records the toggle: the check mark's visibility is the state, so a button without the
// mark leaves the selection untouched.
void LayerInven::onClick_SelectAll(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    ZubNode::ZubSpriteButton* button = nodes.selectAllButton;
    platform::Node* check = checkMark(button);
    if (!check) return;
    const bool on = !check->isVisible();
    check->setVisible(on);
    const platform::Size size = on ? kSelectAllOn : kSelectAllOff;
    button->setTextureSize(size);
    button->setContentSize(size);
    // The child's name is itself translated text, so the lookup succeeds only if the label was
    // named with the same string.
    if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(button->getChildByName(Language::Lang("common_1845")))) {
        label->setString(Language::Lang(on ? "common_1336" : "common_1335"));
        // The label sits 20 from the right edge, at x 144 when on and 214 when off, so it must
        // move whenever the width changes.
        label->setPosition(size.width - 20.0f, size.height * 0.55f);
    }
    for (CellItem* cell : equipCells) {
        const InfoEquip* piece = cell->getInfoEquip();
        if (!piece) continue;
        // Outside piece mode every filled cell follows the toggle. In piece mode only grades 3 and
        // 4 are switched on; a grade 5 piece, which the list may also show, keeps its state then,
        // but switching off clears it too.
        if (conversionMode != MODE_PIECE) {
            cell->setSelect(on);
        } else if (piece->getGrade() == 3 || piece->getGrade() == 4) {
            cell->setSelect(on);
        } else if (!on) {
            cell->setSelect(false);
        }
    }
    if (conversionMode == MODE_COMPONENT || conversionMode == MODE_TR_MAT) drawExpResult();
}

void LayerInven::applyCoreToggles(int mode) {
    if (mode != MODE_PIECE && mode != MODE_COMPONENT) return;
    // Toggle i stands for core kind i - 1; a piece matching any checked kind is picked.
    std::vector<FilterData> cores;
    for (int i = 0; i < kCoreBoxes; ++i) {
        if (!coreBoxChecked(mode, i)) continue;
        FilterData row;
        row.type = FILTER_TYPE_CORE;
        row.condition = FILTER_CONDITION_EQUAL;
        row.value = i - 1;
        cores.push_back(row);
    }
    platform::RefVector<InfoEquip>& list = mode == MODE_PIECE ? pieceCoreList : componentCoreList;
    // Cleared even when no box is checked: passesModeFilter reads an empty list as no core
    // restriction and falls back to its wider grade rule.
    list.clear();
    if (!cores.empty()) {
        for (InfoEquip* piece : FilterPopup::getFilteredInfo(cores)) list.pushBack(piece);
    }
    // The list has to be complete before this redraw and the selection has to come after it,
    // because drawEquipSort filters by the list and deselects every cell.
    drawList();
    for (CellItem* cell : equipCells) {
        if (cell->getInfoEquip()) cell->setSelect(!list.empty());
    }
    drawCoreSummary(mode);
}

void LayerInven::drawCoreSummary(int mode) {
    // A reference to the stored pointer, so the holder created below is kept and reused by later
    // calls.
    platform::Node*& holder = mode == MODE_PIECE ? nodes.pieceCoreSummary : nodes.componentCoreSummary;
    if (!holder && nodes.bottomBar) {
        holder = platform::Node::create();
        holder->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        holder->setPosition(nodes.bottomBar->getContentSize().width / 2.0f, nodes.bottomBar->getContentSize().height);
        nodes.bottomBar->addChild(holder, 2);
    }
    if (!holder) return;
    holder->removeAllChildren();
    const bool noCore = coreBoxChecked(mode, 0);
    const bool kind0 = coreBoxChecked(mode, 1);
    const bool kind1 = coreBoxChecked(mode, 2);
    if (!noCore && !kind0 && !kind1) {
        holder->setVisible(false);
        return;
    }
    platform::Node* line = platform::Node::create();
    float x = 0.0f;
    const auto add = [&x, line](platform::Node* node, float gapBefore) {
        x += gapBefore;
        if (!node) return;
        node->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        node->setPosition(x, 0.0f);
        line->addChild(node);
        x += node->getContentSize().width;
    };
    add(inven_parts::label(Language::Lang("common_1360"), kSummaryTextSize, inven_parts::kHighlight), 0.0f);
    add(inven_parts::label(Language::Lang(mode == MODE_COMPONENT ? "common_2339" : "common_278"), kSummaryTextSize,
                           kSummaryText),
        kSummaryGap);
    // A badge for each core kind left out of the selection.
    std::vector<EQUIP_CORE> badges;
    if (!kind0) badges.push_back(EQUIP_CORE::MATERIAL);
    if (!kind1) badges.push_back(EQUIP_CORE::HIGH_MATERIAL);
    for (std::size_t k = 0; k < badges.size(); ++k) {
        ZubNode::ZubLabel* plus = inven_parts::label("  +  ", kSummaryTextSize, kSummaryText);
        if (plus) plus->setName(ZubUtils::format("plus_%d", static_cast<int>(k)));
        add(plus, 0.0f);
        platform::Sprite* badge = inven_parts::sprite(GameManager::GetEquipCorePath(badges[k]));
        badge->setName(ZubUtils::format("icon_%d", static_cast<int>(k)));
        add(badge, 0.0f);
    }
    // Centring needs the tallest child, known only once all are added, hence the second pass over
    // the children.
    float height = 0.0f;
    for (platform::Node* child : line->getChildren()) height = std::max(height, child->getContentSize().height);
    line->setContentSize(platform::Size(x, height));
    for (platform::Node* child : line->getChildren()) child->setPositionY(height / 2.0f);
    line->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    line->setPosition(widthOf(holder) / 2.0f, holder->getContentSize().height / 2.0f);
    holder->addChild(line);
    holder->setVisible(true);
    // Repositioned on each draw, since the notice panel may come or go: a visible panel at y 60
    // with height 100 puts the summary at 160. In piece mode the holder stays where it was
    // created.
    if (mode == MODE_COMPONENT && nodes.bottomBar) {
        const platform::Size bar = nodes.bottomBar->getContentSize();
        const bool notice = nodes.feedPanel && nodes.feedPanel->isVisible();
        const float y = notice ? nodes.feedPanel->getPositionY() + nodes.feedPanel->getContentSize().height : bar.height;
        holder->setPosition(bar.width / 2.0f, y);
        drawExpResult();
    }
}
