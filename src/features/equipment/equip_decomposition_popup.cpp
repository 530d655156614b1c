/*
 * Builds the decomposition popup: the piece, its ticket price, the materials it yields, the two
 * buttons and the hidden effect layer. create attaches the piece, and initUI lays out the panel
 * first because the cells and buttons are placed from its size and position. Prices and yields
 * both come from the grade record of the attached piece, with separate columns for relics where
 * the two kinds differ. The decompose button and the skeleton's listeners hand control to the
 * methods that run the request and its outcome.
 */
#include "features/equipment/equip_decomposition_popup.h"

#include <new>
#include <string>

#include "data/e_equipment.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/rewards/struct_reward.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"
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

constexpr const char* kDecompClick = "sound/ui/ui_button.mp3";
constexpr const char* kDecompScreen = "equipment decomposition popup";
constexpr const char* kDecompFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kDecompDarkBrown(94, 72, 50);
const platform::Color3B kDecompBrown(187, 114, 61);
const platform::Size kDecompPanel(700.0f, 988.0f);
const platform::Size kDecompButton(250.0f, 114.0f);
constexpr float kDecompCellScale = 0.5f;
constexpr float kDecompCellsAt = 80.0f;
// Used from both sides: the yield cells start this far from the left edge and the ticket cell ends
// this far from the right.
constexpr float kDecompCellsInset = 55.0f;
// Button centres lie 136 to each side of the middle, 272 apart, which leaves a gap of 22 between
// buttons 250 wide.
constexpr float kDecompButtonFromMiddle = 136.0f;
// Relies on the relic box having the item id directly after the equipment box; renumbering one
// means renumbering the other.
constexpr int kDecompRelicBoxItem = EquipDecompositionPopup::kEquipBoxItem + 1;
constexpr int kDecompItemReward = reward_kind::kItem;

ZubNode::ZubLabel* decompLabel(platform::Node* parent, const std::string& text, float size,
                               const platform::Color3B& color, const platform::Vec2& at,
                               const platform::Vec2& anchor = platform::Vec2::ANCHOR_MIDDLE) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kDecompFont, size, color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The two relic slots take the alternative piece row.
bool decompRelicSlot(int subType) { return subType == 13 || subType == 14; }

}  // namespace

EquipDecompositionPopup* EquipDecompositionPopup::create(InfoEquip* equip) {
    // The piece is attached only after initSharedPopup returns, so code that runs inside that call
    // sees no piece yet. The result can be null, and callers have to allow for it.
    EquipDecompositionPopup* popup = initSharedPopup(new (std::nothrow) EquipDecompositionPopup);
    if (popup) popup->equip = equip;
    return popup;
}

EquipDecompositionPopup::~EquipDecompositionPopup() = default;

// Null without a piece, and possibly null with one if the table has no such grade, so both callers
// test the result.
InfoEquipGrade* EquipDecompositionPopup::gradeRecord() const {
    return equip ? GameManager::getInstance().equipment().GetEquipGrade(equip->getGrade(), true) : nullptr;
}

// The click check, the ticket cell and the button text all take the price from here, which keeps
// them in agreement. It is 0 when the piece or its grade record is missing.
int EquipDecompositionPopup::getTicketPrice() const {
    const InfoEquipGrade* grade = gradeRecord();
    if (!grade || !equip) return 0;
    return equip->isRelic() ? grade->getRelicTicketCount() : grade->getEquipTicketCount();
}

void EquipDecompositionPopup::initUI() {
    const platform::Size size = getContentSize();
    panel = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kDecompPanel, kDecompScreen);
    // Raised 100 above the middle to leave space below the panel, where buildButtons places its
    // row.
    panel->setPosition(size.width / 2.0f, size.height / 2.0f + 100.0f);
    addChild(panel);
    const platform::Size panelSize = panel->getContentSize();
    platform::Sprite* picture = ui_nodes::sprite("res/ui/equip/equip_decomposition_bg.png", kDecompScreen);
    picture->setScale(2.0f);
    picture->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f + 110.0f);
    panel->addChild(picture);
    const float titleY = panelSize.height - 55.0f;
    decompLabel(panel, Language::Lang("common_1254"), 36.0f, kDecompDarkBrown,
                platform::Vec2(panelSize.width / 2.0f, titleY));
    infoButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/common_btn_info.png",
                                                        [this](ZubNode::ZubButtonItem*) {
                                                            SoundManager::SoundEffectStart(kDecompClick);
                                                            showEquipDecomInfo();
                                                        });
    if (infoButton) {
        infoButton->actionScale(0.1f, 0.9f, 1.0f, 1.0f);
        infoButton->setName("INFO");
        infoButton->setPosition(panelSize.width * 0.87f, titleY);
        panel->addChild(infoButton);
    }
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kDecompScreen);
    divider->setPosition(panelSize.width / 2.0f, titleY - 25.0f);
    panel->addChild(divider);
    // These steps need panel to exist: buildCells adds its nodes to it, and buildButtons measures
    // its lower edge.
    buildCells(panelSize);
    buildButtons();
    buildEffect();
}

void EquipDecompositionPopup::buildCells(const platform::Size& panelSize) {
    // The player's own piece, drawn live: its new mark shows as in the inventory.
    equipCell = CellItem::create(CellItem::CELLITEM_OWNED, nullptr, nullptr);
    // The name label is placed relative to this cell, so without the cell there is no label
    // either.
    if (equipCell) {
        equipCell->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f + 90.0f);
        equipCell->setInfo(equip.get());
        panel->addChild(equipCell, 5);
        nameLabel = decompLabel(panel, equip ? equip->getName() : std::string(), 28.0f, platform::Color3B::WHITE,
                                platform::Vec2(equipCell->getPositionX(), equipCell->getPositionY() - 100.0f));
        nameLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
    }
    ticketCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, nullptr);
    // Starts as the cell's bottom right corner, so the titles and the divider still have a
    // position if the ticket cell cannot be created.
    platform::Vec2 ticketTop(panelSize.width - kDecompCellsInset, kDecompCellsAt);
    if (ticketCell) {
        ticketCell->setScale(kDecompCellScale);
        ticketCell->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_RIGHT);
        ticketCell->setPosition(panelSize.width - kDecompCellsInset, kDecompCellsAt);
        ticketCell->setReward(kDecompItemReward, kTicketItem, getTicketPrice());
        panel->addChild(ticketCell);
        const platform::Size cell = ticketCell->getContentSize() * kDecompCellScale;
        // Top left corner of the scaled cell. On a panel 700 wide, a cell of 160 by 160 shrinks to
        // 80 by 80, giving x 565 and y 160, with the title 10 above that.
        ticketTop = platform::Vec2(panelSize.width - kDecompCellsInset - cell.width, kDecompCellsAt + cell.height);
    }
    ZubNode::ZubLabel* ticketTitle = decompLabel(panel, Language::Lang("common_1678"), 18.0f, kDecompBrown,
                                                 platform::Vec2(ticketTop.x, ticketTop.y + 10.0f),
                                                 platform::Vec2::ANCHOR_BOTTOM_LEFT);
    ticketTitle->setMaxLineWidth(100.0f);
    // Cells run left to right from the inset. A cell 160 wide gives a step of 90, so they start at
    // 55, 145, 235 and so on. One that cannot be created leaves its slot as it was, which is why
    // drawYields tests each pointer.
    for (std::size_t i = 0; i < yieldCells.size(); ++i) {
        CellItem* cell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        if (!cell) continue;
        cell->setScale(kDecompCellScale);
        cell->setAnchorPoint(platform::Vec2::ANCHOR_BOTTOM_LEFT);
        const float step = cell->getContentSize().width * kDecompCellScale + 10.0f;
        cell->setPosition(step * static_cast<float>(i) + kDecompCellsInset, kDecompCellsAt);
        panel->addChild(cell);
        yieldCells[i] = cell;
    }
    // Takes its height from the ticket cell, so that both titles stand on the same line.
    decompLabel(panel, Language::Lang("common_798"), 18.0f, kDecompBrown,
                platform::Vec2(kDecompCellsInset, ticketTop.y + 10.0f), platform::Vec2::ANCHOR_BOTTOM_LEFT)
        ->setMaxLineWidth(100.0f);
    platform::Sprite* divider = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kDecompScreen);
    // The ticket title is anchored at its bottom, so its y plus its height is its upper edge; the
    // divider lies 40 above that, even when the title wraps onto more lines.
    divider->setPosition(panelSize.width / 2.0f,
                         ticketTitle->getPositionY() + ticketTitle->getContentSize().height + 40.0f);
    panel->addChild(divider);
    drawYields();
}

// Cell 0 the core, then the piece materials, then the box: grades 8 and 9 yield two materials,
// grade 10 three, any other grade one.
void EquipDecompositionPopup::drawYields() {
    const InfoEquipGrade* grade = gradeRecord();
    // Resetting comes before the early return, so cells that receive nothing below do not keep an
    // earlier reward.
    for (CellItem* cell : yieldCells)
        if (cell) cell->setReward(0, 0, 0);
    if (!grade || !equip) return;
    const int subType = equip->getSubType();
    const bool relicSlot = decompRelicSlot(subType);
    // The item depends on both the material's grade and the piece's slot; subtypes 13 and 14
    // select the alternative row.
    const auto pieceItem = [&](int pieceGrade) {
        return GameManager::GetEquipPieceIdx(relicSlot, pieceGrade, static_cast<E_EQUIPMENTINDEX>(subType));
    };
    // Leaves the cell in its reset state when the id is 0 or UserInfo does not accept the item.
    // The index is not checked: the highest one used is 4, for the box of a grade 10 piece, so
    // yieldCells must hold at least five entries.
    const auto showItem = [this](std::size_t at, int item, int count) {
        CellItem* cell = yieldCells[at];
        if (cell && item != 0 && UserInfo::getInstance().isItem(item)) cell->setReward(kDecompItemReward, item, count);
    };
    if (yieldCells[0]) {
        // The core is itself an equipment record, so it is drawn with setInfo and not as an item
        // reward.
        if (InfoEquip* core = GameManager::getInstance().equipment().GetEquip(equip->getCoreItemIdx()))
            yieldCells[0]->setInfo(core);
    }
    const int pieces = grade->getGrade() == 10 ? 3 : grade->getGrade() == 8 || grade->getGrade() == 9 ? 2 : 1;
    // Entry n of this array belongs with entry n of countColumns, so both must keep the same
    // column order. Only the first pieces entries are shown.
    const int gradeColumns[] = {grade->getDismantlePieceGrade1(), grade->getDismantlePieceGrade2(),
                                grade->getDismantlePieceGrade3()};
    const int countColumns[] = {grade->getDismantlePieceCount1(), grade->getDismantlePieceCount2(),
                                grade->getDismantlePieceCount3()};
    for (int n = 0; n < pieces; ++n)
        showItem(static_cast<std::size_t>(n + 1), pieceItem(gradeColumns[n]), countColumns[n]);
    const bool relic = equip->isRelic();
    // The box takes the cell right after the last material, leaving no gap: cell 2 for one
    // material, cell 3 for grades 8 and 9, cell 4 for grade 10.
    showItem(static_cast<std::size_t>(pieces + 1), relic ? kDecompRelicBoxItem : kEquipBoxItem,
             relic ? grade->getRelicMaterialBoxCount() : grade->getEquipMaterialBoxCount());

    const int cores = grade->getDismantleCoreItemCount();
    // A single core needs no number, so the flag appears from two cores upwards, and only if there
    // is a cell to hang it on.
    if (cores <= 1 || !yieldCells[0]) return;
    CellItem* first = yieldCells[0];
    coreFlag = ui_nodes::sprite("res/ui/equip/equip_icon_flag_1.png", kDecompScreen);
    coreFlag->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // The content size ignores the cell's scale, so it is scaled here. The cell is anchored at its
    // left edge, and adding half the scaled width gives its centre: 55 plus 40 is 95 for a cell
    // 160 wide.
    const float cellWidth = first->getContentSize().width * kDecompCellScale;
    coreFlag->setPosition(first->getPositionX() + cellWidth / 2.0f, first->getPositionY() + 7.25f);
    // Order 6 draws the flag over the cell's lower edge, which it overlaps by 7.25 before hanging
    // down below it.
    panel->addChild(coreFlag, 6);
    const platform::Size flag = coreFlag->getContentSize();
    // A child of the flag, so the position is relative to the flag and the text moves with it.
    coreFlagLabel = decompLabel(coreFlag, ZubUtils::format("x%d", cores), 24.0f, platform::Color3B::WHITE,
                                platform::Vec2(flag.width / 2.0f, flag.height / 2.0f));
    coreFlagLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

void EquipDecompositionPopup::buildButtons() {
    const platform::Size size = getContentSize();
    const float panelBottom = panel->getPositionY() - panel->getContentSize().height / 2.0f;
    // Half way between the popup's bottom and the panel's lower edge. In a popup 1280 high the 988
    // high panel is centred at 740, its lower edge is at 246 and the buttons sit at 123.
    const float y = panelBottom / 2.0f;
    cancelButton = TextButton::create(TextButton::TYPE_GREEN, kDecompButton, [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(kDecompClick);
        // Cancelling only hides the popup; nothing has been sent and the piece is unchanged.
        hidePopup();
    });
    if (cancelButton) {
        cancelButton->setName("CANCEL");
        cancelButton->setText(Language::Lang("common_1507"), 0.0f);
        cancelButton->setPosition(size.width / 2.0f - kDecompButtonFromMiddle, y);
        addChild(cancelButton);
    }
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, kDecompButton,
                                      [this](ZubNode::ZubButtonItem*) { onClick_Decompose(); });
    if (priceButton) {
        priceButton->setName("DECOMPOSE");
        priceButton->setTitleText(Language::Lang("common_796"), 0.0f);
        if (priceButton->icon2) priceButton->icon2->setTexture(GameManager::GetItemIconPath(kTicketItem, false));
        priceButton->setPriceIconScale(0.8f);
        // The price is written once while building, whereas onClick_Decompose asks getTicketPrice
        // again when pressed.
        priceButton->setPriceText(std::to_string(getTicketPrice()), 0.0f);
        priceButton->setPosition(size.width / 2.0f + kDecompButtonFromMiddle, y);
        addChild(priceButton);
    }
}

void EquipDecompositionPopup::buildEffect() {
    effectLayer = platform::Layer::create();
    // Starts hidden because a visible layer means that an animation is running, and
    // onClick_Decompose would then ignore presses.
    effectLayer->setVisible(false);
    // Order 10 places the effect above the panel and the buttons, which are added at the default
    // order.
    addChild(effectLayer, 10);
    skeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_reinforce.json",
                                                               "res/ui/effect/spine_reinforce.atlas", 1.0f);
    // A failed load is tolerated: skeleton stays null, and playDecomp then goes straight to the
    // completion handling.
    if (!skeleton) {
        platform::Log::warning("equipment decomposition popup: no effect skeleton; results follow without it");
        return;
    }
    // The listeners are attached once here and serve each later playback; playDecomp only starts
    // the animation.
    skeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    skeleton->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        spineEventListener(entry, event);
    });
    effectLayer->addChild(skeleton);
}

void EquipDecompositionPopup::showPopup() { PopupBase::showPopup(); }

// Hiding does no clean-up of its own; finishDecomp releases the piece itself after calling this.
void EquipDecompositionPopup::hidePopup() { PopupBase::hidePopup(); }

void EquipDecompositionPopup::removePopup() { PopupBase::removePopup(); }
