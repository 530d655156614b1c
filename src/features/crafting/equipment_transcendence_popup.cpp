/*
 * Runs a popup where the player chooses a main piece of equipment, fills a first and then a second
 * material slot, and sees the piece at its next grade. The main piece's recipe sets how many
 * materials each slot needs and the price. Taps change the main piece or the selection lists and
 * then call redraw(), which works out the current stage from them, refills the list and redraws
 * slots, counts and the make button through drawCount(). initUI() has to run first, because the
 * drawing code works on the nodes it builds. While the result effect plays, update() moves the
 * result cell, and redraw() puts it back.
 */
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/making_nodes.h"

#include <algorithm>
#include <new>
#include <string>

#include "data/e_goods.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/check_equipment.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/transcendence_look.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_transform_list_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_shader.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

using namespace transcendence_look;

// Two-step factory: the cell is allocated without throwing, then set up by initCell(). The result
// is autoreleased, so a caller who wants to keep it must add it to a parent or retain it. Null
// comes back if either step fails, which is why initUI() tests each cell before using it.
EquipCell* EquipCell::create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback) {
    auto* cell = new (std::nothrow) EquipCell;
    if (cell == nullptr) return nullptr;
    if (!cell->initCell(kind, scrollView, std::move(callback))) {
        // A plain delete is right here because the cell has not yet been handed to the autorelease
        // pool; after autorelease() it would be destroyed twice.
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// A tap on the info icon goes to the same click callback as the cell, with the cell as its
// argument. The handler therefore has to tell the two uses apart by its own state, as
// onClick_MainEquipCell() does with infoView.
void EquipCell::onClick_ItemInfo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (getClickCallback()) getClickCallback()(this);
}

// Gives back the references this popup owns: the equipment copies through releaseCopies(), and the
// checker that initUI() retained. The checker is null if initUI() never ran.
EquipmentTranscendencePopup::~EquipmentTranscendencePopup() {
    releaseCopies();
    clearLists();
    cellPool.clear();
    if (checker != nullptr) checker->release();
}

// Looks the popup up by name on the HUD and returns null if there is no HUD, no popup of that
// name, or one of another type. Code that may run after the popup has closed uses this instead of
// a stored pointer.
EquipmentTranscendencePopup* EquipmentTranscendencePopup::findOpen() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<EquipmentTranscendencePopup*>(hud->getPopup(kName)) : nullptr;
}

// Drops the three equipment copies made in setMainEquipInfo() and nulls each pointer, so a second
// call does nothing. The recipe is only forgotten, not released, since it comes from the equipment
// tables and the popup takes no reference to it. It goes together with the copies because it
// describes the main piece.
void EquipmentTranscendencePopup::releaseCopies() {
    for (InfoEquip** copy : {&mainEquip, &resultEquip, &materialSample}) {
        if (*copy != nullptr) (*copy)->release();
        *copy = nullptr;
    }
    recipe = nullptr;
}

// Empties the shown list and both selections together. The selections only have meaning for the
// current recipe, so this is called wherever the main piece changes.
void EquipmentTranscendencePopup::clearLists() {
    listEquip.clear();
    listSelect.clear();
    listSelect2.clear();
}

// The filter popup is shared and outlives a single visit, so its settings would carry over into
// the next list unless cleared. Nothing happens if no shared filter is available.
void EquipmentTranscendencePopup::clearHudFilter() const {
    if (FilterPopup* filter = FilterPopup::shared(FilterPopup::kTranscendenceSlot)) filter->clearFilter();
}

// True when the main piece takes a transfer item in the second slot instead of equipment. That
// changes how the second slot is counted, named and drawn. It is false without a main piece, so
// callers that get true may use mainEquip directly.
bool EquipmentTranscendencePopup::needsTransfer() const {
    return mainEquip != nullptr && GameManager::IsNeedTransMaterial(mainEquip);
}
// Both needs are 0 without a recipe, so a test such as "picked >= need" is then met by an empty
// selection. Code that enables making must test the recipe first, as drawMakeBtn() does.
int EquipmentTranscendencePopup::need1() const { return recipe != nullptr ? recipe->getMaterialCount(1) : 0; }
int EquipmentTranscendencePopup::need2() const { return recipe != nullptr ? recipe->getMaterialCount(2) : 0; }

// Counts equipment by pieces but transfer items by units, since one stack can cover several. Two
// stacks of 3 and 5 give 8, although listSelect2 holds only 2 entries. An entry without an item
// adds 0.
int EquipmentTranscendencePopup::secondAmount() const {
    if (!needsTransfer()) return static_cast<int>(listSelect2.size());
    int units = 0;
    for (const InfoEquipForMaking* entry : listSelect2) units += entry->item != nullptr ? entry->count : 0;
    return units;
}

// --- Layout ---

void EquipmentTranscendencePopup::initUI() {
    setName(kName);
    // The guard keeps a repeated call from creating and retaining a second checker, which would
    // leave the first one without its matching release.
    if (checker == nullptr) {
        checker = CheckEquipment::create();
        // The popup's own checker, released with the popup; not a request hold.
        checker->retain();
    }
    const float w = visibleSize.width;
    // Leaves a wider strip free at the top on iPhone X class screens. With a visible height of
    // 1280 the title bar hangs from 1154 there and from 1210 elsewhere.
    const float top = visibleSize.height - (ZubNative::IsDeviceiPhoneX() ? 126.0f : 70.0f);

    platform::Scale9Sprite* titleBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kName);
    titleBar->setContentSize(platform::Size(w, titleBar->getContentSize().height * 0.8f));
    making_nodes::hangTitleBar(this, titleBar, w / 2.0f, top,
                               ui_nodes::label(Language::Lang("common_1268"), kFont, 32.0f, platform::Color3B::WHITE));
    const platform::Size bar = titleBar->getContentSize();
    if (auto* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->setName("CLOSE");
        close->setPosition(bar.width - close->getContentSize().width / 2.0f, bar.height / 2.0f);
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        titleBar->addChild(close, 1);
    }

    platform::Sprite* picture = ui_nodes::sprite("res/ui/town/town_back_equip.png", kName);
    ui_nodes::nearestClamped(picture);
    // Scales the picture to the full width and lets the panel height follow, keeping its
    // proportions. With w at 720 and a picture of 360 by 300 the scale is 2 and the panel is 720
    // by 600. The width test avoids a division by zero.
    const float pictureScale = picture->getContentSize().width > 0.0f ? w / picture->getContentSize().width : 1.0f;
    picture->setScale(pictureScale);
    const platform::Size panelSize(w, picture->getContentSize().height * pictureScale);
    panel = ui_nodes::panel("res/ui/common/common_bg_1.png", kName);
    panel->setContentSize(panelSize);
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(w / 2.0f, top - bar.height);
    addChild(panel);
    picture->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f);
    panel->addChild(picture);

    // Places a caption at a fraction of the slot's own unscaled size. As a child of the slot it
    // shrinks with the slot's scale, so no correction is needed here. Order 20 keeps it above the
    // cell's other content.
    const auto slotCaption = [](CellItem* slot, const std::string& key, float size, const platform::Color3B& colour) {
        ZubNode::ZubLabel* caption = ui_nodes::label(Language::Lang(key.c_str()), kFont, size, colour);
        caption->enableOutline(platform::Color4B::BLACK, 1);
        if (slot != nullptr) {
            caption->setPosition(slot->getContentSize().width * 0.5f, slot->getContentSize().height * 0.2f);
            slot->addChild(caption, 20);
        }
        return caption;
    };
    const auto plusOn = [](platform::Node* slot) {
        platform::Sprite* plus = ui_nodes::sprite("res/ui/common/common_plus.png", kName);
        ui_nodes::nearestClamped(plus);
        plus->setScale(2.5f);
        if (slot != nullptr) {
            plus->setPosition(slot->getContentSize().width * 0.5f, slot->getContentSize().height * 0.55f);
            slot->addChild(plus, 1);
        }
        return plus;
    };

    // The resting place is stored because update() moves and scales the result cell along with the
    // effect, and redraw() needs a fixed point to return it to.
    resultHome = platform::Vec2(panelSize.width * 0.15f, panelSize.height * 0.76f);
    resultCell = EquipCell::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* cell) { onClick_ResultEquipCell(cell); });
    if (resultCell != nullptr) {
        resultCell->setName("RESULT");
        resultCell->setPosition(resultHome);
        panel->addChild(resultCell, 2);
    }
    resultCaption = slotCaption(resultCell, "common_2826", 24.0f, kOrange);
    platform::Scale9Sprite* nameBar = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kName);
    nameBar->setContentSize(platform::Size(500.0f, 100.0f));
    nameBar->setPosition(panelSize.width * 0.6f, resultHome.y);
    panel->addChild(nameBar, 2);
    resultName = ui_nodes::label("", kFont, 30.0f, kYellow);
    resultName->setPosition(250.0f, 50.0f);
    nameBar->addChild(resultName);

    const float slotY = panelSize.height * 0.34f;
    mainCell = EquipCell::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* cell) { onClick_MainEquipCell(cell); });
    if (mainCell != nullptr) {
        mainCell->setName("MAIN");
        mainCell->setScale(0.88f);
        mainCell->setPosition(panelSize.width * 0.17f, slotY);
        panel->addChild(mainCell, 2);
    }
    mainPlus = plusOn(mainCell);
    mainCaption = slotCaption(mainCell, "common_2814", 24.0f, kYellow);

    firstJoin = ui_nodes::sprite(kJoinOff, kName);
    firstJoin->setScale(2.4f);
    firstJoin->setPosition(panelSize.width * 0.325f, slotY);
    panel->addChild(firstJoin, 2);

    materialCell = EquipCell::create(CellItem::CELLITEM_REWARD, nullptr, [this](CellItem* cell) { onClick_MaterialEquipCell(cell); });
    if (materialCell != nullptr) {
        materialCell->setName("FIRST");
        materialCell->setScale(0.88f);
        materialCell->setPosition(panelSize.width * 0.5f, slotY);
        // The cell's own count label is hidden because the amount is shown as "picked/needed" in
        // the box under the slot, firstCount.
        if (materialCell->getCountLabel() != nullptr) materialCell->getCountLabel()->setVisible(false);
        panel->addChild(materialCell, 2);
    }
    firstPlus = plusOn(materialCell);
    firstCaption = slotCaption(materialCell, "common_2815", 24.0f, kLight);
    // Hangs a count box from the lower edge of a slot whose centre is at the given point. The
    // slot's scale has to be included: a slot 150 high at scale 0.88 has a half height of 66, so
    // the box top sits 66 below the centre. A missing slot gives 0 and the box hangs from the
    // centre itself.
    const auto countUnder = [this](platform::Node* slot, const platform::Vec2& at) {
        platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg.png", platform::Size(120.0f, 50.0f), kName);
        box->setContentSize(platform::Size(120.0f, 50.0f));
        box->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        const float half = slot != nullptr ? slot->getContentSize().height * slot->getScaleY() / 2.0f : 0.0f;
        box->setPosition(at.x, at.y - half);
        panel->addChild(box, 1);
        ZubNode::ZubLabel* count = ui_nodes::label("0/0", kFont, 28.0f, platform::Color3B::WHITE);
        count->enableOutline(platform::Color4B::BLACK, 1);
        count->setPosition(60.0f, 50.0f * 0.54f);
        box->addChild(count);
        return count;
    };
    firstCount = countUnder(materialCell, platform::Vec2(panelSize.width * 0.5f, slotY));

    secondJoin = ui_nodes::sprite(kJoinOff, kName);
    secondJoin->setScale(2.4f);
    secondJoin->setPosition(panelSize.width * 0.675f, slotY);
    panel->addChild(secondJoin, 2);
    // The second slot is a plain button, not an EquipCell, and shows a kind of material by icon
    // and stars instead of one particular piece. Its background, icon and stars are set later by
    // drawSubMaterialInfo().
    secondSlot = ZubNode::ZubSpriteButton::create(
        kSlotBg, [this](ZubNode::ZubButtonItem* sender) { onClick_MaterialEquipCell_2(sender); });
    if (secondSlot != nullptr) {
        secondSlot->setName("SECOND");
        secondSlot->setScale(0.88f);
        secondSlot->setPosition(panelSize.width * 0.83f, slotY);
        secondSlot->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
        panel->addChild(secondSlot, 2);
        const platform::Size face = secondSlot->getContentSize();
        secondIcon = ui_nodes::sprite("res/icon/equip/equip_103.png", kName);
        ui_nodes::nearestClamped(secondIcon);
        secondIcon->setScale(1.8f);
        secondIcon->setPosition(face.width * 0.5f, face.height * 0.55f);
        secondSlot->addChild(secondIcon);
        secondPlus = plusOn(secondSlot);
        secondCaption = ui_nodes::label(Language::Lang("common_2816"), kFont, 22.0f, kLight);
        secondCaption->enableOutline(platform::Color4B::BLACK, 1);
        secondCaption->setPosition(face.width * 0.5f, face.height * 0.2f);
        secondSlot->addChild(secondCaption, 2);
        secondStars = GradeStar::create();
        if (secondStars != nullptr) {
            secondStars->setPosition(face.width * 0.5f, face.height * 0.15f);
            secondSlot->addChild(secondStars, 5);
        }
    }
    secondCount = countUnder(secondSlot, platform::Vec2(panelSize.width * 0.83f, slotY));

    // The marker is optional: without the skeleton data it stays null and drawEmphasisEffect()
    // does nothing. Its order of 1 puts it behind the slots, which are added with 2, so it frames
    // a slot without covering it.
    if (platform::SkeletonData* pick = GameManager::GetBoxOpenPieceSpineData()) {
        pickMarker = platform::SkeletonAnimation::createWithData(pick);
    }
    if (pickMarker != nullptr) {
        pickMarker->setVisible(false);
        panel->addChild(pickMarker, 1);
    }

    // The list area takes whatever height is left under the panel. With top at 1210, a title bar
    // of 60 and a panel of 600 that is 550. On a very short screen the result can drop below zero,
    // so it is clamped to an empty area.
    const float panelBottom = top - bar.height - panelSize.height;
    const platform::Size areaSize(w - 10.0f, std::max(0.0f, panelBottom));
    platform::Node* area = platform::Node::create();
    area->setContentSize(areaSize);
    area->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    area->setPosition(w / 2.0f, 0.0f);
    addChild(area);
    platform::Scale9Sprite* filterBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kName);
    filterBar->setContentSize(platform::Size(areaSize.width, filterBar->getContentSize().height));
    filterBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    filterBar->setPosition(areaSize.width / 2.0f, areaSize.height);
    area->addChild(filterBar, 255);
    const platform::Size barSize = filterBar->getContentSize();
    filterButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_FilterBtn(sender); });
    if (filterButton != nullptr) {
        filterButton->setName("FILTER");
        filterButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        filterButton->setPosition(20.0f, barSize.height / 2.0f);
        filterButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang("common_884"), kFont, 24.0f, kFilterText);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setMaxScaleWidth(220.0f);
        label->setPosition(filterButton->getContentSize().width / 2.0f, filterButton->getContentSize().height / 2.0f);
        filterButton->addChild(label);
        filterBar->addChild(filterButton);
    }
    filterClearButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_FilterClearBtn(sender); });
    if (filterClearButton != nullptr) {
        const platform::Size size(126.0f, 52.0f);
        filterClearButton->setName("FILTER_CLEAR");
        filterClearButton->setContentSize(size);
        filterClearButton->setTextureSize(size);
        // Right edge of the filter button, which starts at 20 and is anchored on its left side.
        // The clear button is centred 70 further on; half its width of 126 is 63, which leaves a
        // gap of 7. Without a filter button the clear button moves left to the margin.
        const float right = filterButton != nullptr ? 20.0f + filterButton->getContentSize().width : 20.0f;
        filterClearButton->setPosition(right + 70.0f, barSize.height / 2.0f);
        filterClearButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang("common_1467"), kFont, 24.0f, kFilterText);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setMaxScaleWidth(size.width * 0.6f);
        label->setPosition(size.width * 0.45f, size.height / 2.0f);
        filterClearButton->addChild(label);
        platform::Sprite* mark = ui_nodes::sprite("res/ui/common/common_btn_x_1.png", kName);
        mark->setPosition(size.width * 0.85f, size.height / 2.0f);
        filterClearButton->addChild(mark);
        filterBar->addChild(filterClearButton);
    }

    // The list takes a larger share of the area on iPhone X class screens. An area 550 high gives
    // a list of 429 there and 385 elsewhere; the rest holds the filter bar above and the buttons
    // below.
    const float listHeight = areaSize.height * (ZubNative::IsDeviceiPhoneX() ? 0.78f : 0.7f);
    platform::Scale9Sprite* listBackground = ui_nodes::panel("res/ui/equip/equip_bg_1.png", kName);
    const platform::Size listSize(areaSize.width, listHeight);
    listBackground->setContentSize(listSize);
    listBackground->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    listBackground->setPosition(areaSize.width / 2.0f, areaSize.height - barSize.height);
    area->addChild(listBackground);
    platform::Scale9Sprite* lineBar = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kName);
    lineBar->setContentSize(platform::Size(listSize.width * 0.96f, lineBar->getContentSize().height * 1.5f));
    lineBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    lineBar->setPosition(listSize.width / 2.0f, listSize.height - 10.0f);
    listBackground->addChild(lineBar);
    materialLine = ui_nodes::label("", kFont, 28.0f, kYellow);
    materialLine->setMaxScaleWidth(lineBar->getContentSize().width);
    materialLine->setPosition(lineBar->getContentSize().width / 2.0f, lineBar->getContentSize().height / 2.0f);
    lineBar->addChild(materialLine);
    emptyLabel = ui_nodes::label(Language::Lang("common_1381"), kFont, 30.0f, kLight);
    emptyLabel->setPosition(listSize.width / 2.0f, listSize.height / 2.0f);
    emptyLabel->setVisible(false);
    listBackground->addChild(emptyLabel, 3);
    // The view is 110 shorter than its background: it starts 36 above the bottom edge, which
    // leaves 74 at the top for the material line. The lower limit of 1 keeps the view's size
    // positive when the area has been clamped to nothing.
    const platform::Size viewSize(std::max(1.0f, listSize.width - 20.0f), std::max(1.0f, listSize.height - 110.0f));
    list = platform::ScrollView::create(viewSize);
    if (list != nullptr) {
        list->setName("LIST");
        list->setDirection(platform::ScrollView::Direction::VERTICAL);
        list->setDelegate(this);
        list->setPosition(10.0f, 36.0f);
        listBackground->addChild(list, 2);
    }
    listFlash = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/Equip_ani.json",
                                                               "res/ui/effect/Equip_ani.atlas", 1.6f);
    if (listFlash != nullptr) {
        listFlash->setVisible(false);
        listFlash->setPosition(10.0f - viewSize.width / 2.0f + 10.0f, 36.0f + viewSize.height - 24.0f);
        // Animations here play once and report their end through this listener, which hides the
        // flash again.
        listFlash->setCompleteListener([this](platform::TrackEntry* entry) { spineComplete_EquipListEffect(entry); });
        listBackground->addChild(listFlash, 4);
    }

    const platform::Size buttonSize(240.0f, 110.0f);
    // The price button and the plain button share this spot and the same click handler. That works
    // because drawMakeBtn() hides both and then shows one of them.
    const platform::Vec2 buttonAt(areaSize.width / 2.0f, 4.0f + buttonSize.height / 2.0f);
    makeButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, buttonSize,
                                     [this](ZubNode::ZubButtonItem* sender) { onClick_MakeBtn(sender); });
    if (makeButton != nullptr) {
        makeButton->setName("MAKE");
        makeButton->setTitleText(Language::Lang("common_1014"), 0.0f);
        makeButton->setPriceIcon(E_GOODS::GOLD);
        makeButton->setPriceText("0", 0.0f);
        makeButton->setPosition(buttonAt);
        makeButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        area->addChild(makeButton, 2);
    }
    plainButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_MakeBtn(sender); });
    if (plainButton != nullptr) {
        plainButton->setName("MAKE_PLAIN");
        plainButton->setContentSize(buttonSize);
        plainButton->setTextureSize(buttonSize);
        plainButton->setPosition(buttonAt);
        plainButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        plainLabel = ui_nodes::label(Language::Lang("common_1361"), kFont, 36.0f, platform::Color3B::WHITE);
        plainLabel->enableOutline(platform::Color4B::BLACK, 1);
        plainLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
        plainLabel->setMaxScaleWidth(160.0f);
        plainLabel->setPosition(buttonSize.width / 2.0f, buttonSize.height * 0.55f);
        plainButton->addChild(plainLabel);
        area->addChild(plainButton, 2);
    }
    const platform::Size sideSize(200.0f, 84.0f);
    infoButton = TextButton::create(TextButton::TYPE_PURPLE, sideSize,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_EquipmentInfo(sender); });
    if (infoButton != nullptr) {
        infoButton->setName("INFO");
        infoButton->setText(Language::Lang("common_829"), 0.0f);
        if (infoButton->label != nullptr) infoButton->label->setMaxScaleWidth(kSideLabelWidth);
        infoButton->setPosition(areaSize.width - 20.0f - sideSize.width / 2.0f, buttonAt.y);
        area->addChild(infoButton, 2);
    }
    autoSelectButton = TextButton::create(TextButton::TYPE_PURPLE, sideSize,
                                          [this](ZubNode::ZubButtonItem* sender) { onClick_AutoSelect(sender); });
    if (autoSelectButton != nullptr) {
        autoSelectButton->setName("AUTO_SELECT");
        autoSelectButton->setText(Language::Lang("common_2304"), 0.0f);
        if (autoSelectButton->label != nullptr) autoSelectButton->label->setMaxScaleWidth(kSideLabelWidth);
        autoSelectButton->setPosition(areaSize.width * 0.15f, buttonAt.y);
        // Starts hidden, as there is nothing to select for yet; redraw() shows it once a main
        // piece with an index above 0 is set.
        autoSelectButton->setVisible(false);
        area->addChild(autoSelectButton, 2);
    }

    // A fully transparent layer over the whole popup, at order 10 so that it lies above the panel
    // and the list area. Its visibility also serves as the "effect is playing" flag that
    // hidePopup() checks.
    effectLayer = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), visibleSize.width, visibleSize.height);
    if (effectLayer != nullptr) {
        effectLayer->setName("EFFECT");
        effectLayer->setVisible(false);
        auto* touch = platform::EventListenerTouchOneByOne::create();
        touch->setSwallowTouches(true);
        // Returning false lets the touch pass on to the slots and buttons underneath, so the
        // visibility tests are what keep the popup usable while no effect is showing. Once the
        // layer is visible, a touch anywhere is claimed and swallowed, and goes to
        // onClick_EffectWidget().
        touch->onTouchBegan = [this](platform::Touch*, platform::Event*) {
            if (effectLayer == nullptr || !effectLayer->isVisible() || !isVisible()) return false;
            onClick_EffectWidget();
            return true;
        };
        effectLayer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, effectLayer);
        addChild(effectLayer, 10);
        platform::Node* inner = platform::Node::create();
        inner->setContentSize(visibleSize);
        effectLayer->addChild(inner);
        resultEffect = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/spine_reinforce.json",
                                                                      "res/ui/effect/spine_reinforce.atlas", 1.0f);
        if (resultEffect != nullptr) {
            resultEffect->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
            resultEffect->setPosition(visibleSize.width / 2.0f, 0.0f);
            resultEffect->setCompleteListener([this](platform::TrackEntry* entry) { spineComplete_EffectSpine(entry); });
            resultEffect->setEventListener(
                [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEvent_EffectSpine(entry, event); });
            inner->addChild(resultEffect);
        }
        effectText = ui_nodes::label("", kFont, 24.0f, platform::Color3B::WHITE);
        effectText->enableOutline(platform::Color4B::BLACK, 1);
        effectText->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
        effectText->setPosition(visibleSize.width / 2.0f, visibleSize.height * 0.3f);
        effectText->setVisible(false);
        inner->addChild(effectText);
    }
}

// --- Showing and hiding ---

void EquipmentTranscendencePopup::showPopup() {
    PopupBase::showPopup();
    clearHudFilter();
    freeChoice = true;
    infoView = false;
    clearLists();
    redraw();
}

// Opens for a given piece, which is copied, so the caller keeps its own object. A null piece
// leaves no main piece, and redraw() then offers the list to choose one from. The main piece must
// be set before redraw(), which would otherwise draw the empty state.
void EquipmentTranscendencePopup::showPopup(InfoEquip* piece) {
    PopupBase::showPopup();
    clearHudFilter();
    freeChoice = false;
    infoView = false;
    setMainEquipInfo(piece);
    redraw();
}

void EquipmentTranscendencePopup::hidePopup() {
    // Closing is refused while the effect layer is showing. The effect still works with the cells
    // and copies that would be released below.
    if (effectLayer != nullptr && effectLayer->isVisible()) return;
    releaseCopies();
    clearLists();
    clearHudFilter();
    // The list menu this popup may have been opened from is redrawn so that it shows the pieces as
    // they are now.
    EquipTransformListPopup::redrawOpenMenu();
    PopupBase::hidePopup();
}

// Derives everything that depends on the main piece: its copy, the recipe for the next grade, the
// preview and a sample of the first material. The old copies are released before piece is read, so
// the caller must not pass one of the popup's own copies. Null simply leaves the popup without a
// main piece.
void EquipmentTranscendencePopup::setMainEquipInfo(InfoEquip* piece) {
    releaseCopies();
    clearLists();
    if (piece == nullptr) return;
    mainEquip = new InfoEquip(piece);
    // The unique id is set on the copy explicitly, because onClick_MainEquipCell() uses it to find
    // the player's own record again.
    mainEquip->setUniqueId(piece->getUniqueId());
    // Recipes are looked up by the grade they produce, so a piece of grade 5 asks for the recipe
    // of grade 6.
    recipe = GameManager::getInstance().equipment().GetMakingEquipUpgrade(mainEquip->getIndex(), mainEquip->getGrade() + 1);
    // A piece at its highest grade stays the main piece; nothing is built from the missing recipe.
    if (recipe == nullptr) return;
    // The preview is the same piece with only the grade raised to the recipe's, so it carries over
    // whatever else the copy holds.
    resultEquip = new InfoEquip(piece);
    resultEquip->setUniqueId(piece->getUniqueId());
    resultEquip->setGrade(recipe->getGrade());
    // The sample comes from the equipment table and not from the player's bag, so the slot can
    // show what is needed even if the player owns none. It stays null if the table has no such
    // record, and the drawing code allows for that.
    if (const InfoEquip* record = GameManager::getInstance().equipment().GetEquip(recipe->getMaterialIdx(1))) {
        materialSample = new InfoEquip(record);
        materialSample->setGrade(recipe->getMaterialGrade(1));
    }
}

// Returns to the first stage, with no main piece, no selections and no filter. The redraw() at the
// end then lists the pieces that can be chosen as the main one.
void EquipmentTranscendencePopup::initData() {
    releaseCopies();
    clearLists();
    clearHudFilter();
    redraw();
}

// Brings the whole popup in line with the current main piece and selections; handlers change the
// state and then call this. It returns at once if initUI() has not built the result cell.
void EquipmentTranscendencePopup::redraw() {
    if (resultCell == nullptr) return;
    // Undoes the position and scale that update() gave the cell during the effect.
    resultCell->setVisible(true);
    resultCell->setScale(1.0f);
    resultCell->setPosition(resultHome);
    if (infoButton != nullptr) infoButton->setText(Language::Lang("common_829"), 0.0f);
    if (autoSelectButton != nullptr) autoSelectButton->setVisible(mainEquip != nullptr && mainEquip->getIndex() > 0);
    const FilterPopup* filter = FilterPopup::shared(FilterPopup::kTranscendenceSlot);
    const bool filtered = filter != nullptr && !filter->isClearFilter();
    const auto filters = [this](bool shown, bool clear) {
        if (filterButton != nullptr) filterButton->setVisible(shown);
        if (filterClearButton != nullptr) filterClearButton->setVisible(clear);
    };
    const int picked = static_cast<int>(listSelect.size());
    // The stage follows from the main piece and the number of first materials picked. With a need
    // of 2, no picks lists the first materials and 2 picks list the second ones. With 1 pick no
    // branch applies and listEquip stays as it was, so the player goes on choosing from the same
    // list.
    if (mainEquip == nullptr) {
        filters(true, filtered);
        listEquip = getTranscendableEquipment();
    } else if (picked == 0) {
        // Both filter buttons are hidden while the first material is being chosen; the other two
        // stages offer them.
        filters(false, false);
        listEquip = getMaterialEquipment();
    } else if (picked == need1()) {
        filters(true, filtered);
        listEquip = getMaterialEquipment2();
    }
    if (emptyLabel != nullptr) emptyLabel->setVisible(listEquip.empty());
    initList();
    setListState();
    drawCount();
}

// --- Slots, counts and the make button ---

void EquipmentTranscendencePopup::drawCount() {
    if (mainCell == nullptr) return;
    drawMakeBtn();
    drawEmphasisEffect();
    if (mainEquip != nullptr) {
        if (resultEquip != nullptr) {
            resultCell->setInfo(resultEquip);
            const std::string gradeText = ZubUtils::format(Language::Lang("common_139").c_str(), resultEquip->getGrade());
            resultName->setString(ZubUtils::format("%s %s", gradeText, resultEquip->getName()));
        } else {
            // A main piece without a recipe has no next grade, so the result slot is emptied while
            // the main slot still shows the piece.
            resultCell->initInfo();
            resultName->setString("");
        }
        resultCaption->setVisible(false);
        mainPlus->setVisible(false);
        mainCell->setInfo(mainEquip);
        mainCaption->setVisible(false);
        mainCell->showInfoIcon(infoView);
        drawMaterialName();
        firstPlus->setVisible(false);
        if (materialSample != nullptr) {
            materialCell->setInfo(materialSample);
        } else {
            materialCell->initInfo();
        }
        firstCaption->setVisible(false);
    } else {
        mainPlus->setVisible(true);
        mainCaption->setVisible(true);
        mainCell->initInfo();
        mainCell->showInfoIcon(false);
        firstPlus->setVisible(true);
        firstCaption->setVisible(true);
        materialCell->initInfo();
        firstJoin->setTexture(kJoinOff);
        secondJoin->setTexture(kJoinOff);
        resultCell->initInfo();
        resultCaption->setVisible(true);
        resultName->setString("");
        materialLine->setString(Language::Lang("common_2788"));
        materialLine->setColor(kWarning);
    }
    drawSubMaterialInfo();

    const int n = static_cast<int>(listSelect.size());
    const int mcnt1 = need1();
    // With nothing picked, the sample stays visible but grey and the plus sign, hidden just above
    // for a set main piece, comes back. This must therefore run after the main block.
    if (n == 0) {
        firstPlus->setVisible(true);
        materialCell->setShaderGray();
        firstCount->setString(ZubUtils::format("(0/%d)", mcnt1));
        ZubUtils::ChangeLabel(firstCount, "0", kWarning, false, true);
        firstJoin->setTexture(kJoinOff);
    } else {
        // The connecting line lights up only once the slot is full, and the count changes colour
        // at the same point. With a need of 2, one pick gives a dark line and the warning colour,
        // two give a lit line and green.
        firstJoin->setTexture(n >= mcnt1 ? kJoinOn : kJoinOff);
        firstPlus->setVisible(false);
        materialCell->removeShader();
        firstCount->setString(ZubUtils::format("(%u/%u)", static_cast<unsigned>(n), static_cast<unsigned>(mcnt1)));
        ZubUtils::ChangeLabel(firstCount, std::to_string(n), n < mcnt1 ? kWarning : kGreen, false, true);
    }

    // Units for transfer items, pieces otherwise, so the number compares directly with need2().
    const int m = secondAmount();
    const int mcnt2 = need2();
    // An empty selection is finished here with a grey slot and "0" in the warning colour, so the
    // code below can count on at least one entry.
    if (listSelect2.empty()) {
        ZubShader::CreateGray(secondSlot);
        ZubShader::CreateGray(secondIcon);
        secondCount->setString(ZubUtils::format("(0/%d)", mcnt2));
        ZubUtils::ChangeLabel(secondCount, "0", kWarning, false, true);
        secondJoin->setTexture(kJoinOff);
        return;
    }
    if (m > 0) {
        secondJoin->setTexture(m >= mcnt2 ? kJoinOn : kJoinOff);
        secondPlus->setVisible(false);
        ZubShader::RemoveShader(secondSlot);
        ZubShader::RemoveShader(secondIcon);
        if (secondStars != nullptr) secondStars->removeShader();
    } else {
        // Reached when entries are selected but add up to no units, which can only happen with
        // transfer items whose count is 0 or whose item is missing.
        secondPlus->setVisible(true);
        ZubShader::CreateGray(secondSlot);
        ZubShader::CreateGray(secondIcon);
        if (secondStars != nullptr) secondStars->setShaderGray();
        secondJoin->setTexture(kJoinOff);
    }
    secondCount->setString(ZubUtils::format("(%u/%u)", static_cast<unsigned>(m), static_cast<unsigned>(mcnt2)));
    ZubUtils::ChangeLabel(secondCount, std::to_string(m), m < mcnt2 ? kWarning : kGreen, false, true);
}

// Decides makeState and shows the matching button. Both buttons are hidden first and each branch
// shows exactly one, so no state from an earlier draw remains. The branches are ordered: the first
// condition that holds decides, even if a later one holds too.
void EquipmentTranscendencePopup::drawMakeBtn() {
    if (makeButton == nullptr || plainButton == nullptr) return;
    makeButton->setVisible(false);
    plainButton->setVisible(false);
    makeButton->setPriceText(recipe != nullptr ? std::to_string(recipe->getPrice()) : std::string("0"), 0.0f);
    const UserInfo& user = UserInfo::getInstance();
    const std::uint32_t gold = user.getGoods(static_cast<int>(E_GOODS::GOLD));
    const long long room = static_cast<long long>(user.inventoryBase) + user.inventoryExtra - user.getInventoryCount() +
                           (recipe != nullptr ? need1() : 0);
    // Automatic selection is available in each state except MAKE_READY, where the last selection
    // branch turns it off because both slots are already filled.
    if (autoSelectButton != nullptr) autoSelectButton->setEnabled(true);
    const auto plain = [this](const char* key) {
        makeState = MAKE_SHORT;
        plainButton->setVisible(true);
        plainLabel->setString(Language::Lang(key));
    };
    if (recipe == nullptr) {
        plain("common_2736");
    } else if (room == 0) {
        plain("common_2756");
        // Has to follow plain(), which sets makeState to MAKE_SHORT.
        makeState = MAKE_BAG_FULL;
    } else if (gold < static_cast<std::uint32_t>(recipe->getPrice())) {
        makeState = MAKE_GOLD_SHORT;
        makeButton->setVisible(true);
        if (makeButton->label2 != nullptr) makeButton->label2->setColor(kWarning);
    } else if (static_cast<int>(listSelect.size()) >= need1() && secondAmount() >= need2()) {
        makeState = MAKE_READY;
        makeButton->setVisible(true);
        if (makeButton->label2 != nullptr) makeButton->label2->setColor(kLight);
        if (autoSelectButton != nullptr) autoSelectButton->setEnabled(false);
    } else {
        plain("common_2736");
    }
}

// Points at the slot to fill next: main piece, first material, then second. If none is left the
// marker is hidden. That also covers a main piece without a recipe, where both needs are 0.
void EquipmentTranscendencePopup::drawEmphasisEffect() {
    if (pickMarker == nullptr) return;
    platform::Node* over = nullptr;
    if (mainEquip == nullptr) {
        over = mainCell;
    } else if (static_cast<int>(listSelect.size()) < need1()) {
        over = materialCell;
    } else if (static_cast<int>(listSelect2.size()) < need2()) {
        over = secondSlot;
    }
    if (over == nullptr) {
        pickMarker->setVisible(false);
        // Clearing the track is what lets the animation start again later, since it is only
        // started when track 1 is empty.
        pickMarker->clearTrack(1);
        return;
    }
    // Marker and slots are all children of the panel, so the slot's position can be used without
    // conversion.
    pickMarker->setPosition(over->getPosition());
    pickMarker->setVisible(true);
    platform::TrackEntry* current = pickMarker->getCurrent(1);
    // The loop is started only if none is running. Starting it on each redraw would make the
    // animation jump back to its first frame at every tap.
    if (current == nullptr) pickMarker->setAnimation(1, "wait_pick", true);
}

// Writes the line above the list that says which material is wanted and how many are picked. The
// first material has priority: with a need of 2 and 1 picked it shows 1 of 2, and only when that
// slot is full does the line change to the second material.
void EquipmentTranscendencePopup::drawMaterialName() {
    if (mainEquip == nullptr || materialLine == nullptr) return;
    if (recipe == nullptr) {
        materialLine->setString(Language::Lang("common_2788"));
        materialLine->setColor(kWarning);
        return;
    }
    const int n = static_cast<int>(listSelect.size());
    int count = 0;
    int needed = 0;
    if (n < need1()) {
        count = n;
        needed = need1();
        const int grade = materialSample != nullptr ? materialSample->getGrade() : recipe->getMaterialGrade(1);
        const std::string name = materialSample != nullptr ? materialSample->getName() : std::string();
        materialLine->setString(ZubUtils::format(Language::Lang("common_2813").c_str(), grade, name, count, needed));
    } else if (needsTransfer()) {
        count = secondAmount();
        needed = need2();
        const int item = recipe->getMaterialIdx(2);
        std::string name = "-";
        // The name is taken from the item the player holds, then from the item table, because the
        // player may own none. If neither knows the item the dash stays.
        if (const InfoItem* held = UserInfo::getInstance().getItem(item)) {
            name = held->getName();
        } else if (const InfoItem* record = GameManager::getInstance().equipment().GetItemInfo(item)) {
            name = record->getName();
        }
        materialLine->setString(ZubUtils::format("%s (%d/%d)", name, count, needed));
    } else {
        count = static_cast<int>(listSelect2.size());
        needed = need2();
        const std::string kind = GameManager::GetEquipName(static_cast<E_MAKINGTYPE>(recipe->getMaterialType(2)));
        materialLine->setString(ZubUtils::format(Language::Lang("common_2813").c_str(), recipe->getMaterialGrade(2),
                                                 kind, count, needed));
    }
    // In the first-material case count is below needed by definition, so the line is yellow there;
    // green can appear only once the second slot has what it needs.
    materialLine->setColor(count < needed ? kYellow : kGreen);
}

// Sets what the second slot looks like for the current recipe, but not whether it is greyed, which
// drawCount() decides afterwards from the selection. Without a recipe it goes back to an empty
// slot with its caption.
void EquipmentTranscendencePopup::drawSubMaterialInfo() {
    if (secondSlot == nullptr) return;
    if (recipe == nullptr) {
        secondSlot->setTexture(kSlotBg);
        secondIcon->setVisible(false);
        secondCaption->setVisible(true);
        if (secondStars != nullptr) secondStars->setVisible(false);
        return;
    }
    const int mtype2 = recipe->getMaterialType(2);
    secondSlot->setTexture(mtype2 == 13 ? "res/ui/equip/relic_icon_bg_1.png"
                                        : mtype2 == 14 ? "res/ui/equip/relic_icon_bg_2.png" : kSlotBg);
    std::string icon = GameManager::GetEquipIconPath(static_cast<E_EQUIPMENTINDEX>(slotOfKind(mtype2)));
    // For a transfer item the icon is that of the item made by the transfer recipe whose first
    // material matches the main piece's main type. The first match ends the search. If none
    // matches, the icon found above for the material kind is kept. mainEquip is not null here, as
    // needsTransfer() checks it.
    if (needsTransfer()) {
        for (const InfoMaking* making : GameManager::getInstance().equipment().GetMakingItemFromMakingType(kTransferMaking)) {
            if (making->getMaterialIdx(1) == mainEquip->getMainType()) {
                icon = GameManager::GetItemIconPath(making->getResultIdx(), false);
                break;
            }
        }
    }
    // Hides the icon when there is no path for this material, so the picture of an earlier recipe
    // does not stay in the slot.
    if (icon.empty()) {
        secondIcon->setVisible(false);
    } else {
        secondIcon->setTexture(icon);
        secondIcon->setVisible(true);
    }
    secondCaption->setVisible(false);
    if (secondStars != nullptr) {
        secondStars->setVisible(true);
        secondStars->setGrade(recipe->getMaterialGrade(2), static_cast<EQUIP_CORE>(-1));
    }
}

// Flashes the list once to show the player where to choose. The tap handlers use it together with
// a toast when a slot is tapped too early.
void EquipmentTranscendencePopup::showEquipListEffect() {
    if (listFlash == nullptr) return;
    listFlash->setVisible(true);
    listFlash->setAnimation(1, "Equip_5", false);
}

void EquipmentTranscendencePopup::spineComplete_EquipListEffect(platform::TrackEntry*) {
    if (listFlash == nullptr) return;
    listFlash->setVisible(false);
    // Empties the track as well as hiding the node, so the finished animation does not stay on it
    // until the next flash.
    listFlash->clearTrack(1);
}

// --- Taps on the buttons and slots ---

void EquipmentTranscendencePopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    hidePopup();
}

// Shows the preview piece in a small detail popup. It needs a recipe as well as a main piece,
// since resultEquip is missing at the highest grade; the player then gets the same hint as with no
// main piece.
void EquipmentTranscendencePopup::onClick_ResultEquipCell(CellItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (mainEquip == nullptr || resultEquip == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2788"));
        showEquipListEffect();
        return;
    }
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The small popup is created only if there is a HUD to hold it, so the single null test below
    // covers both cases.
    MiniEquipPopup* mini = hud != nullptr ? MiniEquipPopup::create() : nullptr;
    if (mini == nullptr) return;
    hud->addPopup(mini, false);
    mini->showPopup(resultEquip, nullptr, static_cast<MiniEquipPopup::VIEW_TYPE>(0));
}

// A tap has three outcomes: a hint if no main piece is set, its details in info view, and
// otherwise the piece is taken out and the choice starts again.
void EquipmentTranscendencePopup::onClick_MainEquipCell(CellItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (mainEquip == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2788"));
        showEquipListEffect();
        return;
    }
    if (infoView) {
        if (EquipPopup* detail = EquipPopup::shared()) {
            // Prefers the player's own record over the copy, which was made when the piece was
            // chosen and does not follow later changes. The copy serves if the record can no
            // longer be found.
            InfoEquip* owned = UserInfo::getInstance().getEquip(mainEquip->getUniqueId());
            detail->showPopup(owned != nullptr ? owned : mainEquip, nullptr, EquipPopup::VIEW_FROM_LIST, 0);
        }
        return;
    }
    // A popup opened for a fixed piece becomes one with free choice from here on, because its main
    // piece is about to be removed.
    freeChoice = true;
    initData();
}

// Tapping a full first slot empties it. A partly filled one keeps its picks and only points to the
// list: with a need of 2, a tap at 1 pick gives the hint and a tap at 2 clears.
void EquipmentTranscendencePopup::onClick_MaterialEquipCell(CellItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (recipe == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2788"));
        showEquipListEffect();
        return;
    }
    const int n = static_cast<int>(listSelect.size());
    if (n == need1()) {
        // The second selection goes too, because the second stage is reached only with a full
        // first slot. With no first picks left, redraw() returns to the list of first materials.
        listSelect.clear();
        listSelect2.clear();
        redraw();
    } else if (n < need1()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2827"));
        showEquipListEffect();
    }
}

void EquipmentTranscendencePopup::onClick_MaterialEquipCell_2(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    if (recipe == nullptr) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2788"));
        showEquipListEffect();
        return;
    }
    const int m = static_cast<int>(listSelect2.size());
    if (static_cast<int>(listSelect.size()) < need1() || m < need2()) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_2827"));
        showEquipListEffect();
    } else if (m == need2()) {
        // Only the second selection is dropped. The first slot is still full, so redraw() stays in
        // the second stage and lists its materials again.
        listSelect2.clear();
        redraw();
    }
}

void EquipmentTranscendencePopup::onClick_FilterBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kTranscendenceSlot);
    if (filter == nullptr) return;
    // The callback is stored in the shared filter popup and may be called after this popup has
    // gone. It therefore captures nothing and looks the open popup up again, doing nothing if
    // there is none.
    filter->applyCallback = [] {
        if (EquipmentTranscendencePopup* popup = findOpen()) popup->redraw();
    };
    filter->showPopup();
}

void EquipmentTranscendencePopup::onClick_FilterClearBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    clearHudFilter();
    // The redraw is needed to refill the list without the filter and to hide this button, which is
    // shown only while a filter is set.
    redraw();
}

// Switches between choosing and looking at details. Only the label and the list state are
// refreshed; the list is not filled again and the selections stay as they are.
void EquipmentTranscendencePopup::onClick_EquipmentInfo(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kButtonSound);
    infoView = !infoView;
    if (infoButton != nullptr) infoButton->setText(Language::Lang(infoView ? "common_1507" : "common_829"), 0.0f);
    setListState();
}

// Makes the result cell follow the effect's "icon" bone on each call. It does nothing if the
// effect, the cell or the bone is missing.
void EquipmentTranscendencePopup::update(float) {
    if (resultEffect == nullptr || resultCell == nullptr || panel == nullptr) return;
    const platform::SkeletonBoneData* bone = resultEffect->findBone("icon");
    if (bone == nullptr) return;
    // The effect's bone, in the panel's space.
    const platform::Vec2 world = resultEffect->convertToWorldSpace(platform::Vec2(bone->worldX, bone->worldY));
    // The cell is a child of the panel while the bone belongs to the effect on another layer, so
    // the point has to go through world space to land at the same place on the screen.
    resultCell->setPosition(panel->convertToNodeSpace(world));
    // One factor is used for both axes, so the cell keeps its proportions even if the bone is
    // stretched.
    resultCell->setScale(bone->scaleX);
}
