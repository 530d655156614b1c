/*
 * Builds and lays out the popup that previews a reinforce-level move from a source piece to a
 * target piece. Control starts in initUI, which places the buttons, then the panel above them,
 * then the cells, info panels, notes and effect layer, since later parts are positioned from the
 * measured bounds of earlier ones. The two RefPtr members source and target feed the price and
 * both before-and-after panels, and a null target gives a placeholder panel. While the effect
 * layer shows, update ties the level label to a bone of the skeleton.
 */
#include "features/equipment/equip_transfer_popup.h"

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kTransferScreen = "reinforce transfer popup";
constexpr const char* kTransferFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kTransferPanelSize(716.0f, 832.0f);
const platform::Size kTransferButton(250.0f, 114.0f);
const platform::Size kTransferInfoSize(300.0f, 516.0f);
const platform::Color3B kTransferDarkBrown(94, 72, 50);
const platform::Color3B kTransferBrown(187, 114, 61);
const platform::Color3B kTransferLight(247, 245, 235);
const platform::Color3B kTransferWarning(255, 106, 73);
const platform::Color3B kTransferBetter(172, 244, 88);
const platform::Color3B kTransferExpected(246, 206, 44);
// Distance of both button centres from the popup's middle. With 250 wide buttons the inner edges
// stand 136 - 125 = 11 from the middle, which leaves a gap of 22.
constexpr float kTransferButtonFromMiddle = 136.0f;
constexpr float kTransferSourceX = -195.0f;
constexpr float kTransferTargetX = 222.5f;
// Rows from this one on show no values.
constexpr std::size_t kTransferValueRows = 4;
constexpr float kTransferNoteLineShare = 0.7f;

// Adds the label to the parent before returning it, so callers only style it further. The position
// is in the parent's coordinates and refers to the given anchor, the middle by default.
ZubNode::ZubLabel* transferLabel(platform::Node* parent, const std::string& text, float size,
                                 const platform::Color3B& color, const platform::Vec2& at,
                                 const platform::Vec2& anchor = platform::Vec2::ANCHOR_MIDDLE) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kTransferFont, size, color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The notes' lines stand closer than a label's own, so two lines fit over and under the panels.
void transferTightLines(ZubNode::ZubLabel* label) {
    // The spacing is an addition to the line height, so a share below 1 comes out negative: a line
    // height of 20 gives 14 - 20 = -6, and lines then start 14 apart.
    label->setLineSpacing(label->getLineHeight() * kTransferNoteLineShare - label->getLineHeight());
}

void transferOutline(ZubNode::ZubLabel* label) {
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    label->enableOutline(platform::Color4B::BLACK, 1);
}

// Turns a row's number into its label text. A hidden row and the exact value -1 both give a dash;
// other values are rounded to the nearest whole number, halves away from zero, so 12.5 reads 13
// and 0 reads 0.
std::string transferValueText(float value, bool shown) {
    if (!shown || value == -1.0f) return "-";
    return std::to_string(std::lround(value));
}

// One line of an info panel: its caption and the value before and after the move. Levels are
// stored as floats too, so that all rows go through transferValueText.
struct TransferRow {
    std::string name;
    float before;
    float after;
};

}  // namespace

// The source is assigned only after initSharedPopup returns, so code run inside that call sees a
// null source. A failed allocation or setup yields null, which the caller has to check.
EquipTransferPopup* EquipTransferPopup::create(InfoEquip* source) {
    EquipTransferPopup* popup = initSharedPopup(new (std::nothrow) EquipTransferPopup);
    if (popup) popup->source = source;
    return popup;
}

// Looks up the reinforce record by the source's current level, then picks the cost in it by the
// source's grade; the target plays no part. Without a source or a record the price is 0, and the
// missing record is also logged.
int EquipTransferPopup::getPrice() const {
    if (!source) return 0;
    const InfoEquipReinforce* record =
        GameManager::getInstance().equipment().GetEquipReinforce(source->getReinforceLevel(), true);
    if (!record) {
        platform::Log::warning("reinforce transfer popup: no reinforce record; the transfer is priced 0");
        return 0;
    }
    return record->getGradeCost(source->getGrade());
}

// The order matters: buildButtons gives the panel its lower bound, buildCells needs the panel
// placed, placeTargetPanel needs panelsTop, and buildEffect reads the position of the source cell.
void EquipTransferPopup::initUI() {
    buildButtons();
    const platform::Size size = getContentSize();
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kTransferPanelSize, kTransferScreen);
    panel->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    // Without a price button the top edge is worked out from the same numbers the button would
    // use: 20 + 114 = 134, which puts the panel's bottom at 154.
    const float buttonTop = priceButton ? priceButton->getBoundingBox().getMaxY() : 20.0f + kTransferButton.height;
    panel->setPosition(size.width / 2.0f, buttonTop + 20.0f);
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();
    const float titleY = panelSize.height - 55.0f;
    transferLabel(panel, Language::Lang("common_331"), 36.0f, kTransferDarkBrown,
                  platform::Vec2(panelSize.width / 2.0f, titleY));
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kTransferScreen);
    divider->setPosition(panelSize.width / 2.0f, titleY - 25.0f);
    panel->addChild(divider);
    // Kept as a member because placeTargetPanel needs the same height whenever it rebuilds the
    // target's panel. In an 832 high panel the title sits at 777, the divider at 752 and the info
    // panels start at 712.
    panelsTop = divider->getPositionY() - 40.0f;
    buildCells();

    sourcePanel = getEquipInfoNode(source.get(), true);
    sourcePanel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    sourcePanel->setPosition(kPanelInset, panelsTop);
    panel->addChild(sourcePanel);
    placeTargetPanel();
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kTransferScreen);
    // Read from the target panel's bounds, so it has to follow placeTargetPanel. A 516 high info
    // panel starting at 712 ends at 196, and this line lands at 171.
    lower->setPosition(panelSize.width / 2.0f, targetPanel->getBoundingBox().getMinY() - 25.0f);
    panel->addChild(lower);
    buildNotes();
    buildEffect();
}

// Both buttons are anchored at their bottom edge, 20 above the popup's own, and belong to the
// popup rather than the panel. Either may be null after a failed create, so later code has to test
// priceButton and cancelButton before use.
void EquipTransferPopup::buildButtons() {
    const platform::Size size = getContentSize();
    cancelButton = TextButton::create(TextButton::TYPE_GREEN, kTransferButton, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        // Once the levels moved, only the finish may close it: it redraws what shows them.
        if (moved) return;
        hidePopup();
    });
    if (cancelButton) {
        cancelButton->setName("CANCEL");
        cancelButton->setText(Language::Lang("common_1507"), 0.0f);
        cancelButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        cancelButton->setPosition(size.width / 2.0f - kTransferButtonFromMiddle, 20.0f);
        addChild(cancelButton);
    }
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kTransferButton,
                                      [this](ZubNode::ZubButtonItem*) { onClick_Transfer(); });
    if (priceButton) {
        priceButton->setName("TRANSFER");
        priceButton->setTitleText(Language::Lang("common_329"), 0.0f);
        if (priceButton->label) priceButton->label->setMaxScaleWidth(225.0f);
        if (priceButton->icon2) priceButton->icon2->setTexture(GameManager::GetGoodsIconPath(E_GOODS::GEM, false));
        priceButton->setPriceIconScale(0.8f);
        // The price is written once here, from the source held at this moment. A change of the
        // source's level or grade would need the text set again.
        priceButton->setPriceText(std::to_string(getPrice()), 0.0f);
        priceButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
        priceButton->setPosition(size.width / 2.0f + kTransferButtonFromMiddle, 20.0f);
        addChild(priceButton);
    }
}

// Places the source cell, the empty target slot with its hint, and the plus mark in the free space
// over the panel. They are children of the panel, so their coordinates are relative to it even
// though they lie above its top edge.
void EquipTransferPopup::buildCells() {
    const platform::Size panelSize = panel->getContentSize();
    const float panelTop = panel->getBoundingBox().getMaxY();
    // The cells are centred in the gap between the panel's top and the popup's top. In a 1280 high
    // popup with the panel ending at 986, the gap is 294 and the cells stand 147 above the panel's
    // top edge.
    const float cellsY = panelSize.height + (getContentSize().height - panelTop) / 2.0f;
    sourceCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    if (sourceCell) {
        sourceCell->setPosition(panelSize.width / 2.0f + kTransferSourceX, cellsY);
        sourceCell->setInfo(source.get());
        panel->addChild(sourceCell, 5);
    }
    const platform::Vec2 targetAt(panelSize.width / 2.0f + kTransferTargetX, cellsY);
    targetCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    if (targetCell) {
        targetCell->setPosition(targetAt);
        // The cell stays hidden while it has no piece to show; the slot frame at the same point is
        // what the player sees instead.
        targetCell->setVisible(false);
        panel->addChild(targetCell, 5);
    }
    slotFrame = ui_nodes::sprite("res/ui/equip/equip_icon_bg_rectangle_craft.png", kTransferScreen);
    slotFrame->setPosition(targetAt);
    panel->addChild(slotFrame);
    const platform::Size frame = slotFrame->getContentSize();
    ZubNode::ZubLabel* hint = transferLabel(slotFrame, Language::Lang("common_1278"), 24.0f, platform::Color3B::WHITE,
                                            platform::Vec2(frame.width / 2.0f, frame.height / 2.0f));
    transferOutline(hint);
    hint->setMaxScaleWidth(frame.width - 20.0f);
    // A fully transparent button laid over the frame, which itself is only a sprite and takes no
    // press. Its order of 4 puts it above the frame and below the target cell at 5.
    slotWidget = ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png",
                                                              [this](ZubNode::ZubButtonItem*) { openTargetList(); });
    if (slotWidget) {
        slotWidget->setName("SLOT");
        slotWidget->setTextureSize(frame);
        slotWidget->setOpacity(0);
        slotWidget->setPosition(targetAt);
        panel->addChild(slotWidget, 4);
    }
    platform::Sprite* plus = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kTransferScreen);
    plus->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
    // The plus mark hangs on the lower right corner of the target cell, pulled in by 12.5 and 25.
    // If the cell could not be created, the frame's size stands in for it.
    const platform::Size cell = targetCell ? targetCell->getContentSize() : frame;
    plus->setPosition(targetAt.x + cell.width / 2.0f - 12.5f, targetAt.y - cell.height / 2.0f + 25.0f);
    panel->addChild(plus, 10);
    // The blink runs for as long as the sprite does: one second fading out and half a second
    // fading in, so a cycle takes 1.5 seconds.
    plus->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(0.5f))));
}

// Adds the warning near the panel's bottom and a second note above its top edge. That second note
// is anchored at its bottom, so a longer text grows upwards, away from the panel.
void EquipTransferPopup::buildNotes() {
    const platform::Size panelSize = panel->getContentSize();
    ZubNode::ZubLabel* warning = transferLabel(panel, Language::Lang("common_1280"), 18.0f, kTransferWarning,
                                               platform::Vec2(panelSize.width / 2.0f, 87.5f));
    transferTightLines(warning);
    warning->setAlignment(platform::TextHAlignment::CENTER);
    warning->setMaxScaleWidth(550.0f);
    platform::Sprite* icon = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kTransferScreen);
    icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    // The icon hangs on the label's left edge, so it is placed after the width limit has been set
    // on the label; measured earlier, a long text could give an edge further left than the one
    // shown.
    icon->setPosition(warning->getBoundingBox().getMinX() - 10.0f, 87.5f);
    panel->addChild(icon);
    transferTightLines(transferLabel(panel, Language::Lang("common_323"), 20.0f, kTransferExpected,
                                     platform::Vec2(panelSize.width / 2.0f, panelSize.height + 12.5f),
                                     platform::Vec2::ANCHOR_MIDDLE_BOTTOM));
}

// Creates the layer over the rest of the popup with the level label and the looping arrow. The
// label is made before the skeleton is loaded, so a failed load still leaves a usable layer and
// label, with skeleton null.
void EquipTransferPopup::buildEffect() {
    effectLayer = platform::Layer::create();
    effectLayer->setTag(kIdleTag);
    addChild(effectLayer, 10);
    const platform::Size layer = effectLayer->getContentSize();
    levelLabel = transferLabel(effectLayer, "", 24.0f, platform::Color3B::WHITE,
                               platform::Vec2(layer.width / 2.0f, layer.height / 2.0f));
    transferOutline(levelLabel);
    levelLabel->setVisible(false);
    skeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_reinforce.json",
                                                               "res/ui/effect/spine_reinforce.atlas", 1.0f);
    if (!skeleton) {
        platform::Log::warning("reinforce transfer popup: no effect skeleton; results follow without it");
        return;
    }
    // The cell's position is relative to the panel, while the skeleton lives in a layer of the
    // popup, so the panel's bottom edge is added: 154 + 979 gives 1133. Without a source cell the
    // middle of the layer is used.
    const float cellsY =
        sourceCell ? panel->getBoundingBox().getMinY() + sourceCell->getPositionY() : layer.height / 2.0f;
    skeleton->setPosition(layer.width / 2.0f, cellsY);
    // Both listeners are set before the first animation starts and only pass on to the members.
    // They capture this, so the skeleton must not call them after the popup is gone.
    skeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    skeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        spineEventListener(entry, event);
    });
    effectLayer->addChild(skeleton);
    skeleton->setAnimation(1, "equiptransfer_arrow", true);
}

// Swaps the target's panel for one built from the current target, so it has to be called again
// after target changes. The old node is taken out first; otherwise both would be drawn at the same
// place. It needs panel and panelsTop to be set.
void EquipTransferPopup::placeTargetPanel() {
    if (targetPanel) targetPanel->removeFromParent();
    targetPanel = getEquipInfoNode(target.get(), false);
    targetPanel->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    targetPanel->setPosition(panel->getContentSize().width - kPanelInset, panelsTop);
    panel->addChild(targetPanel);
}

// Builds one info panel without attaching it; the caller anchors, positions and adds it. The rows
// are first gathered as data and then drawn from top to bottom, because how many there are depends
// on the piece's stats. It reads the source member for the target's new level, so source must be
// current even when the target is drawn.
platform::Node* EquipTransferPopup::getEquipInfoNode(InfoEquip* piece, bool isSource) {
    platform::Node* node = platform::Node::create();
    node->setContentSize(kTransferInfoSize);
    platform::Scale9Sprite* back = ui_nodes::panel("res/ui/common/common_text_bg_9.png", kTransferInfoSize, kTransferScreen);
    back->setPosition(kTransferInfoSize.width / 2.0f, kTransferInfoSize.height / 2.0f);
    node->addChild(back);
    const float titleY = kTransferInfoSize.height - 40.0f;
    ZubNode::ZubLabel* title = transferLabel(node, piece ? piece->getName() : Language::Lang("common_1251"), 26.0f,
                                             kTransferBrown, platform::Vec2(kTransferInfoSize.width / 2.0f, titleY));
    title->setName("TITLE");
    title->setMaxScaleWidth(260.0f);
    // Without a piece the panel keeps its full size and shows just a title and a hint, so the
    // layout around it doesn't shift when a target is picked.
    if (!piece) {
        ZubNode::ZubLabel* empty =
            transferLabel(node, Language::Lang("common_100"), 20.0f, kTransferBrown,
                          platform::Vec2(kTransferInfoSize.width / 2.0f, kTransferInfoSize.height - 100.0f));
        empty->setName("EMPTY");
        empty->setMaxLineWidth(kTransferInfoSize.width - 35.0f);
        empty->setAlignment(platform::TextHAlignment::CENTER);
        return node;
    }
    using Value = InfoEquip::NextValueType;
    // The target takes the source's level; the source drops to 0.
    const int sourceLevel = source ? source->getReinforceLevel() : 0;
    // With the source at 7 and the target at 2, the source's panel reads 7 to 0 and the target's
    // reads 2 to 7. The target's own level is not added to the new one.
    const int afterLevel = isSource ? 0 : sourceLevel;
    std::vector<TransferRow> rows;
    rows.push_back({Language::Lang("common_326"), static_cast<float>(piece->getReinforceLevel()),
                    static_cast<float>(afterLevel)});
    rows.push_back({GameManager::GetEquipValueName(piece->getSubType()), piece->getMainValue(Value::CURRENT, 0),
                    piece->getMainValue(Value::REINFORCE, afterLevel)});
    // Stats are numbered from 1. A stat at zero gets no row, so a panel has between two and six
    // rows: level, main value and up to four stats.
    for (int stat = 1; stat <= 4; ++stat) {
        const bool present = isSource ? piece->getStatData(stat) != 0.0f : piece->getStatValue(stat, Value::CURRENT, 0) != 0.0f;
        if (!present) continue;
        rows.push_back({GameManager::GetCharacterStatName(stat), piece->getStatValue(stat, Value::CURRENT, 0),
                        piece->getStatValue(stat, Value::REINFORCE, afterLevel)});
    }
    float rowTop = titleY - 35.0f;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        platform::Sprite* row = ui_nodes::sprite("res/ui/common/common_text_bg_12.png", kTransferScreen);
        const std::string name = ZubUtils::format("[%s]", rows[j].name.c_str());
        row->setName(name);
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        row->setPosition(kTransferInfoSize.width / 2.0f, rowTop);
        node->addChild(row);
        const platform::Size rowSize = row->getContentSize();
        // Rows are anchored at their top, so the next one starts a row height and 6.5 lower. With
        // the first at 441 and a 60 high sprite, the second starts at 374.5.
        rowTop -= rowSize.height + 6.5f;
        transferLabel(row, name, 20.0f, kTransferDarkBrown, platform::Vec2(rowSize.width / 2.0f, rowSize.height),
                      platform::Vec2::ANCHOR_MIDDLE_TOP)
            ->setName("NAME");
        platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_10.png", kTransferScreen);
        arrow->setPosition(rowSize.width / 2.0f, rowSize.height / 2.0f);
        row->addChild(arrow);
        // Index 0 is the level and 1 the main value, so just the first two stats present show
        // numbers. A third or fourth keeps its name and arrow, with dashes on both sides.
        const bool shown = j < kTransferValueRows;
        const float arrowHalf = arrow->getContentSize().width / 2.0f;
        ZubNode::ZubLabel* before =
            transferLabel(row, transferValueText(rows[j].before, shown), 24.0f, kTransferLight,
                          platform::Vec2(rowSize.width / 2.0f - arrowHalf - 20.0f, rowSize.height / 2.0f),
                          platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        before->setName("BEFORE");
        transferOutline(before);
        // The colour marks the direction of the change: the source's new values use the warning
        // colour and the target's the better one.
        ZubNode::ZubLabel* after =
            transferLabel(row, transferValueText(rows[j].after, shown), 24.0f, isSource ? kTransferWarning : kTransferBetter,
                          platform::Vec2(rowSize.width / 2.0f + arrowHalf + 17.5f, rowSize.height / 2.0f),
                          platform::Vec2::ANCHOR_MIDDLE_LEFT);
        after->setName("AFTER");
        transferOutline(after);
    }
    return node;
}

// Makes the level label follow the skeleton's "text" bone frame by frame, so the text moves and
// scales with the animation. It does nothing while the layer is hidden or when the skeleton failed
// to load, and without that bone the label stays where it was.
void EquipTransferPopup::update(float) {
    if (!effectLayer || !effectLayer->isVisible() || !skeleton || !levelLabel) return;
    const auto* bone = skeleton->findBone("text");
    if (!bone) return;
    // The bone's x is an offset from the middle: in a 720 wide view a bone at -40 puts the label
    // at 320.
    levelLabel->setPosition(visibleSize.width / 2.0f + bone->x, bone->y);
    levelLabel->setScale(bone->scaleX, bone->scaleY);
}

void EquipTransferPopup::showPopup() { PopupBase::showPopup(); }

void EquipTransferPopup::hidePopup() { PopupBase::hidePopup(); }

void EquipTransferPopup::removePopup() { PopupBase::removePopup(); }
