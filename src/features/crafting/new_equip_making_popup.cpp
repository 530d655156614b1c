/*
 * Crafts one piece of equipment out of owned copies of its main material. getDefaultList makes the
 * rows, the grid shows them, taps move rows in and out of listSelect, and drawCount derives the
 * counters and makeButtonState from the selection. The make button acts on that state: runBatch
 * injects the selected pieces first, if there are some, then makes the chosen number, and the end
 * of the craft animation opens the results. Requests and alerts finish later, so their callbacks
 * hold the popup and ask stillShown before using it. Code that changes listSelect has to call
 * drawCount or redraw afterwards.
 */
#include "features/crafting/new_equip_making_popup.h"

#include <algorithm>
#include <deque>
#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "data/shop/info_ruby_pay_back.h"
#include "features/crafting/check_equipment.h"
#include "features/crafting/info_equip_for_making.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_run.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popup_text.h"
#include "ui/popups/count_popup.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kScreen = "NewEquipMakingPopup";
constexpr const char* kGlow = "Equip_2";
const platform::Color3B kLight(247, 245, 235);
const platform::Color3B kWarning(255, 106, 73);
const platform::Color3B kGreen(172, 244, 88);
const platform::Color3B kYellow(246, 206, 44);
constexpr int kGold = 1;
// Both alerts about taking pieces out of teams use this pair, the one for a single piece and the
// one for the whole list, so a change affects both.
constexpr double kCountdownSeconds = 3.0;
constexpr double kCountdownStep = 1.0;

// Compares addresses, not pieces: two rows made for the same piece by different calls of
// getDefaultList do not match.
bool inList(const platform::RefVector<InfoEquipForMaking>& list, const InfoEquipForMaking* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// drawCount calls this after each change of the selection, so a glow that is already visible is
// left running instead of starting over. Hiding clears the track, and the next show begins the
// animation from its start.
void playGlow(platform::SkeletonAnimation* glow, bool on) {
    if (glow == nullptr) return;
    if (!on) {
        glow->clearTrack(1);
        glow->setVisible(false);
        return;
    }
    if (!glow->isVisible()) {
        glow->clearTrack(1);
        glow->setVisible(true);
        glow->setAnimation(1, kGlow, true);
    }
}

ZubNode::ZubLabel* outlined(const std::string& text, float size, const platform::Color3B& colour, int width) {
    ZubNode::ZubLabel* label = popup_text::label(text, size, colour);
    label->enableOutline(platform::Color4B::BLACK, width);
    return label;
}

}  // namespace

// initUI and getDefaultList read both pointers, and without a recipe the list stays empty, so they
// have to be in place before initUI runs. The popup stores them bare and does not release them.
NewEquipMakingPopup* NewEquipMakingPopup::create(InfoMaking* recipe, InfoEquip* product) {
    NewEquipMakingPopup* popup = initSharedPopup(new (std::nothrow) NewEquipMakingPopup);
    if (popup == nullptr) return nullptr;
    popup->infoMaking = recipe;
    popup->infoEquip = product;
    return popup;
}

NewEquipMakingPopup::~NewEquipMakingPopup() {
    listSelect.clear();
    listEquip.clear();
    // Balances the retain in initUI. The pointer is still null if initUI never ran.
    if (checkEquipment != nullptr) checkEquipment->release();
}

// The callbacks of alerts and requests capture this reference, which keeps the object's memory
// valid while they wait. It does not mean that the popup is still open, so they pass it through
// stillShown first and give up on null.
platform::RefPtr<NewEquipMakingPopup> NewEquipMakingPopup::held() { return platform::RefPtr<NewEquipMakingPopup>(this); }

void NewEquipMakingPopup::initUI() {
    const float w = visibleSize.width;
    // Keeps a strip free at the top, a taller one on devices with a notch. A height of 1280 leaves
    // 1210, or 1154 on such a device, and the layout below is measured down from there.
    const float h = visibleSize.height - (ZubNative::IsDeviceiPhoneX() ? 126.0f : 70.0f);
    checkEquipment = CheckEquipment::create();
    // The popup's own checker, released with the popup; not a request hold.
    checkEquipment->retain();
    // Taken after the checker is made, because getDefaultList uses it to mark the pieces that sit
    // in a team. It also has to come before the grid, which asks for the number of rows.
    listEquip = getDefaultList();
    EquipmentTables& equipment = GameManager::getInstance().equipment();
    // Slot 1 of the recipe is the material that the rows stand for. getDefaultList and drawCount
    // read the same slot, so the three must change together.
    const int mainIdx = infoMaking != nullptr ? infoMaking->getMaterialIdx(1) : 0;

    titleBar = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kScreen);
    titleBar->setContentSize(platform::Size(w, titleBar->getContentSize().height * 0.8f));
    making_nodes::hangTitleBar(this, titleBar, w / 2.0f, h,
                               popup_text::label(Language::Lang("common_1361"), 32.0f, platform::Color3B::WHITE));
    const platform::Size bar = titleBar->getContentSize();
    if (auto* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); })) {
        close->setPosition(bar.width - close->getContentSize().width / 2.0f,
                           bar.height - close->getContentSize().height / 2.0f);
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        titleBar->addChild(close, 255);
    }

    platform::Sprite* backdrop = ui_nodes::sprite("res/ui/town/town_back_equip.png", kScreen);
    // Fits the picture to the full width, and the panel's height follows from the same factor: a
    // 640 wide picture on a 720 wide screen is scaled by 1.125. A picture without a width keeps
    // scale 1 instead of dividing by zero.
    const float backdropScale =
        backdrop->getContentSize().width > 0.0f ? w / backdrop->getContentSize().width : 1.0f;
    backdrop->setScale(backdropScale);
    const platform::Size panelSize(w, backdrop->getContentSize().height * backdropScale);
    materialPanel = ui_nodes::panel("res/ui/common/common_bg_1.png", kScreen);
    materialPanel->setContentSize(panelSize);
    materialPanel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    materialPanel->setPosition(w / 2.0f, h - bar.height);
    addChild(materialPanel);
    backdrop->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f);
    materialPanel->addChild(backdrop);

    productCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {});
    if (productCell != nullptr) {
        productCell->setInfo(infoEquip);
        productCell->setPosition(panelSize.width * 0.5f, panelSize.height * 0.76f);
        materialPanel->addChild(productCell, 2);
    }
    mainMaterialCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {});
    if (mainMaterialCell != nullptr) {
        mainMaterialCell->setInfo(equipment.GetEquip(mainIdx));
        // The cell's own amount is hidden because the count box below it shows the amount held
        // against the amount needed.
        if (ZubNode::ZubLabel* amount = mainMaterialCell->getCountLabel()) amount->setVisible(false);
        mainMaterialCell->setScale(0.88f);
        mainMaterialCell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        mainMaterialCell->setPosition(panelSize.width * 0.26f, panelSize.height * 0.32f);
        materialPanel->addChild(mainMaterialCell, 2);
    }
    // The count box hangs from the main-material cell and the glows stand just inside the cells'
    // top edges, wherever the cells' frames put those edges.
    const platform::Vec2 cellsAt(panelSize.width * 0.26f, panelSize.height * 0.32f);
    // Read after scale, anchor and position are set, since they all move the box. If the cell
    // could not be made, an empty box at its place still gives the count box and the glow a
    // position.
    const platform::Rect mainCellBox = mainMaterialCell != nullptr
                                           ? mainMaterialCell->getBoundingBox()
                                           : platform::Rect(cellsAt.x, cellsAt.y, 0.0f, 0.0f);
    platform::Scale9Sprite* countBox =
        ui_nodes::panel("res/ui/common/common_text_bg.png", platform::Size(120.0f, 50.0f), kScreen);
    countBox->setContentSize(platform::Size(120.0f, 50.0f));
    countBox->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    countBox->setPosition(mainCellBox.getMidX(), mainCellBox.getMinY());
    materialPanel->addChild(countBox, 2);
    countLabel = outlined("0/0", 28.0f, platform::Color3B::WHITE, 1);
    countLabel->setPosition(60.0f, 50.0f * 0.54f);
    countBox->addChild(countLabel);

    partsCell = CellItem::create(CellItem::CELLITEM_COST, nullptr, [](CellItem*) {});
    if (partsCell != nullptr) {
        // The 0 is a placeholder, which drawCount replaces with the amount the recipe asks for.
        partsCell->setInfo(equipment.GetItemInfo(making_run::partsItemOf(infoEquip)), 0);
        if (ZubNode::ZubLabel* amount = partsCell->getCountLabel()) amount->setVisible(true);
        partsCell->setScale(0.88f);
        partsCell->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        partsCell->setPosition(panelSize.width * 0.74f, panelSize.height * 0.32f);
        materialPanel->addChild(partsCell, 2);
    }
    mainGlow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/Equip_ani.json",
                                                               "res/ui/effect/Equip_ani.atlas", 1.0f);
    if (mainGlow != nullptr) {
        mainGlow->setVisible(false);
        mainGlow->setPosition(mainCellBox.getMidX(), mainCellBox.getMaxY() - 4.0f);
        materialPanel->addChild(mainGlow, 1);
    }
    partsGlow = platform::SkeletonAnimation::createWithJsonFile("res/ui/effect/Equip_ani.json",
                                                                "res/ui/effect/Equip_ani.atlas", 1.0f);
    if (partsGlow != nullptr) {
        partsGlow->setVisible(false);
        // Mirrors the animation for the right-hand cell, so that the two glows are symmetrical.
        partsGlow->setScaleX(-1.0f);
        const platform::Rect partsBox = partsCell != nullptr
                                            ? partsCell->getBoundingBox()
                                            : platform::Rect(panelSize.width * 0.74f, cellsAt.y, 0.0f, 0.0f);
        partsGlow->setPosition(partsBox.getMidX(), partsBox.getMaxY() - 4.0f);
        materialPanel->addChild(partsGlow, 1);
    }

    // What remains below the title bar and the material panel: with h at 1210, a bar of 60 and a
    // panel of 450 the area is 700 high. The lower bound keeps a short screen from giving a
    // negative height.
    const platform::Size areaSize(w - 10.0f, std::max(0.0f, h - bar.height - panelSize.height));
    listArea = platform::Node::create();
    listArea->setContentSize(areaSize);
    listArea->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    listArea->setPosition(w / 2.0f, 0.0f);
    addChild(listArea);
    platform::Scale9Sprite* header = ui_nodes::panel("res/ui/common/common_text_bg_14.png", kScreen);
    header->setContentSize(platform::Size(areaSize.width, header->getContentSize().height));
    header->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    header->setPosition(areaSize.width / 2.0f, areaSize.height);
    listArea->addChild(header, 255);
    const platform::Size headerSize = header->getContentSize();

    selectAllButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SelectAllBtn(sender); });
    if (selectAllButton != nullptr) {
        selectAllButton->setName("SELECT_ALL");
        // The tag is the button's state, read by selectAll: at 0 the next tap selects, at 1 it
        // clears the selection.
        selectAllButton->setTag(0);
        selectAllButton->setContentSize(platform::Size(140.0f, 60.0f));
        selectAllButton->setTextureSize(platform::Size(140.0f, 60.0f));
        selectAllButton->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        selectAllButton->setPosition(20.0f, headerSize.height / 2.0f);
        selectAllButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        ZubNode::ZubLabel* label = outlined(Language::Lang("common_2304"), 24.0f, kLight, 1);
        label->setMaxScaleWidth(98.0f);
        label->setPosition(70.0f, 60.0f * 0.52f);
        selectAllButton->addChild(label);
        header->addChild(selectAllButton, 1);
    }
    makeCountLabel = outlined("", 28.0f, platform::Color3B::WHITE, 2);
    makeCountLabel->setBBCode(true);
    makeCountLabel->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    makeCountLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    makeCountLabel->setPosition(170.0f, headerSize.height / 2.0f);
    header->addChild(makeCountLabel);

    platform::Scale9Sprite* partsPanel = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_texgbg.png", kScreen);
    partsPanel->setContentSize(platform::Size(areaSize.width * 0.26f, 50.0f));
    partsPanel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    partsPanel->setPosition(headerSize.width * 0.98f, headerSize.height / 2.0f);
    header->addChild(partsPanel);
    platform::Sprite* partsIcon = ui_nodes::sprite(GameManager::GetItemIconPath(making_run::partsItemOf(infoEquip), false), kScreen);
    partsIcon->setScale(0.9f);
    partsIcon->setPosition(0.0f, 25.0f);
    partsPanel->addChild(partsIcon);
    partsLabel = outlined("0/0", 26.0f, platform::Color3B::WHITE, 1);
    partsLabel->setMaxScaleWidth(partsPanel->getContentSize().width * 0.9f);
    partsLabel->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
    partsLabel->setPosition(partsPanel->getContentSize().width - 15.0f, 50.0f * 0.55f);
    partsPanel->addChild(partsLabel);

    platform::Scale9Sprite* listBackground = ui_nodes::panel("res/ui/equip/equip_bg_1.png", kScreen);
    const platform::Size listSize(headerSize.width, areaSize.height * (ZubNative::IsDeviceiPhoneX() ? 0.78f : 0.7f));
    listBackground->setContentSize(listSize);
    listBackground->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    listBackground->setPosition(areaSize.width / 2.0f, areaSize.height - headerSize.height);
    listArea->addChild(listBackground);
    platform::Scale9Sprite* nameBar = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kScreen);
    nameBar->setContentSize(platform::Size(listSize.width * 0.96f, nameBar->getContentSize().height * 1.5f));
    nameBar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    nameBar->setPosition(listSize.width / 2.0f, listSize.height - 10.0f);
    listBackground->addChild(nameBar);
    materialNameLabel = outlined("", 28.0f, kYellow, 1);
    materialNameLabel->setMaxScaleWidth(nameBar->getContentSize().width);
    materialNameLabel->setPosition(nameBar->getContentSize().width / 2.0f, nameBar->getContentSize().height / 2.0f);
    nameBar->addChild(materialNameLabel);

    // Set before the grid is created, because cellSizeForTable divides this width among the
    // columns. The 110 taken off the height below leaves room for the name bar and the margins,
    // and the lower bound of 1 keeps the grid's height positive.
    gridWidth = listSize.width - 40.0f;
    grid = ZubGridView::create(this, platform::Size(gridWidth, std::max(1.0f, listSize.height - 110.0f)), gridColumns);
    if (grid != nullptr) {
        grid->setDelegate(this);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        grid->setIgnoreAnchorPointForPosition(false);
        grid->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        grid->setPosition(listSize.width / 2.0f, 36.0f);
        listBackground->addChild(grid);
    }
    if (listEquip.empty()) {
        emptyLabel = popup_text::label(Language::Lang("common_2471"), 30.0f, platform::Color3B::WHITE);
        emptyLabel->setPosition(listSize.width / 2.0f, listSize.height / 2.0f);
        listBackground->addChild(emptyLabel);
    }

    const platform::Size buttonSize(240.0f, 110.0f);
    // Both make buttons stand at this spot and lead to onClick_MakeBtn. drawCount shows one of
    // them at a time, the priced one or the plain one, according to makeButtonState.
    const platform::Vec2 buttonAt(areaSize.width / 2.0f, buttonSize.height / 2.0f + 4.0f);
    priceButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, buttonSize,
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_MakeBtn(sender); });
    if (priceButton != nullptr) {
        priceButton->setName("MAKE");
        priceButton->setTitleText(Language::Lang("common_1361"), 0.0f);
        priceButton->setPriceIcon(static_cast<E_GOODS>(kGold));
        priceButton->setPriceText("0", 0.0f);
        priceButton->setPosition(buttonAt);
        priceButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        listArea->addChild(priceButton);
    }
    plainButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_MakeBtn(sender); });
    if (plainButton != nullptr) {
        plainButton->setName("MAKE_SHORT");
        plainButton->setContentSize(buttonSize);
        plainButton->setTextureSize(buttonSize);
        plainButton->setPosition(buttonAt);
        plainLabel = outlined(Language::Lang("common_1361"), 36.0f, platform::Color3B::WHITE, 1);
        plainLabel->setMaxScaleWidth(160.0f);
        plainLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
        plainLabel->setPosition(buttonSize.width * 0.5f, buttonSize.height * 0.55f);
        plainButton->addChild(plainLabel);
        listArea->addChild(plainButton);
    }

    craftSkeleton = making_nodes::addCraftEffect(
        this, platform::Vec2(w / 2.0f, 0.7f * h), 255,
        [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); },
        [this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
    // Has to stay at the end: reloading asks this object for its rows and cell size, and drawCount
    // writes to labels created above, several of them without a null check.
    if (grid != nullptr) grid->reloadData();
    drawCount();
}

// Keeps the owned pieces that have the recipe's main index and the product's main type, are within
// the grade limit, and are neither locked nor in storage. Pieces used by a team stay in the list,
// and their deck fields decide how a tap is handled. The rows are new objects on each call, so
// pointers to earlier rows do not carry over.
platform::RefVector<InfoEquipForMaking> NewEquipMakingPopup::getDefaultList() const {
    platform::RefVector<InfoEquipForMaking> list;
    if (infoMaking == nullptr) return list;
    const int mainIdx = infoMaking->getMaterialIdx(1);
    const float gradeLimit = GameManager::GetSettingValue(E_SETTING::EQUIP_LIMIT_LEVOL);
    const int kind = infoEquip != nullptr ? infoEquip->getMainType() : -1;
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        if (piece->getIndex() != mainIdx || static_cast<float>(piece->getGrade()) > gradeLimit || piece->getLock() ||
            piece->getStorage() || piece->getMainType() != kind) {
            continue;
        }
        InfoEquipForMaking* entry = InfoEquipForMaking::create();
        entry->equip = piece;
        if (checkEquipment != nullptr) checkEquipment->checkUsingDeckIdx(entry);
        list.pushBack(entry);
    }
    const int made = static_cast<int>(list.size());
    // Pads the list to two rows while the recipe still lacks delivered cores. One owned piece with
    // 0 of 3 delivered gets one placeholder, and with 3 of 3 delivered it gets none. A placeholder
    // points at the equipment table's entry, not at an owned piece, so code that spends pieces
    // must check isEmptyMaterial.
    if (made < 2 && infoMaking->getDeliveredCoreCount() < infoMaking->getMaterialCount(1)) {
        for (int k = made; k < 2; ++k) {
            InfoEquipForMaking* empty = InfoEquipForMaking::create();
            empty->equip = GameManager::getInstance().equipment().GetEquip(mainIdx);
            empty->isEmptyMaterial = true;
            list.pushBack(empty);
        }
    }
    const auto grade = [](const InfoEquipForMaking* e) { return e->equip != nullptr ? e->equip->getGrade() : 0; };
    const auto rare = [](const InfoEquipForMaking* e) { return e->equip != nullptr ? e->equip->getRareLevel() : 0; };
    std::vector<InfoEquipForMaking*> sorted(list.begin(), list.end());
    // Higher grade first, then higher rare level: grade 5 with rare level 1 comes before grade 4
    // with rare level 3. Rows equal in both may come out in either order, because std::sort is not
    // stable. The bare pointers stay valid because list holds the rows until ordered has taken
    // them.
    std::sort(sorted.begin(), sorted.end(), [&](const InfoEquipForMaking* a, const InfoEquipForMaking* b) {
        if (grade(a) != grade(b)) return grade(a) > grade(b);
        return rare(a) > rare(b);
    });
    platform::RefVector<InfoEquipForMaking> ordered;
    for (InfoEquipForMaking* entry : sorted) ordered.pushBack(entry);
    return ordered;
}

// Counts with the selected pieces, not with the whole list. drawCount treats a result other than 0
// as ready to make, and onClick_MakeBtn hands the same number to the count question.
std::uint32_t NewEquipMakingPopup::getExpectMakingCount() const {
    return making_run::makeableCount(infoMaking, infoEquip, listSelect.size());
}

std::uint32_t NewEquipMakingPopup::getCanMakeOneCount() const {
    return making_run::makeableCount(infoMaking, infoEquip, listEquip.size());
}

// Recomputes the texts, glows, costs and button state from listSelect and the cores already
// injected. onClick_MakeBtn trusts the makeButtonState left here, so a change of the selection
// without this call would make the button act on old numbers.
void NewEquipMakingPopup::drawCount() {
    if (infoMaking == nullptr || countLabel == nullptr) return;
    const std::uint32_t need = static_cast<std::uint32_t>(std::max(0, infoMaking->getMaterialCount(1)));
    // Cores handed in earlier count together with the selected pieces: 2 injected and 3 selected
    // against a need of 2 show as (5/2).
    const std::uint32_t a = making_run::injectedCores(infoMaking) + static_cast<std::uint32_t>(listSelect.size());
    const std::string digits = std::to_string(a);
    countLabel->setString(ZubUtils::format("(%u/%u)", a, need));
    ZubUtils::ChangeLabel(countLabel, digits, a < need ? kWarning : kGreen, false, true);

    const InfoEquip* core = GameManager::getInstance().equipment().GetEquip(infoMaking->getMaterialIdx(1));
    if (core != nullptr) {
        materialNameLabel->setString(
            ZubUtils::format(Language::Lang("common_2813").c_str(), core->getGrade(), core->getName(), a, need));
    }
    if (a < need) {
        if (mainMaterialCell != nullptr) mainMaterialCell->setShaderGray();
        playGlow(mainGlow, false);
    } else {
        if (mainMaterialCell != nullptr) mainMaterialCell->removeShader();
        playGlow(mainGlow, true);
    }
    // Whole pieces the cores are enough for, so 5 cores with a need of 2 give 2. A need of 0 gives
    // 0 instead of a division by zero.
    const std::uint32_t m = need == 0 ? 0u : a / need;
    makeCountLabel->setString(ZubUtils::format(Language::Lang("common_2755").c_str(), m));
    ZubUtils::ChangeLabel(makeCountLabel, std::to_string(m), kYellow, false, true);
    // The costs are shown for at least one piece, so the player sees them before selecting enough.
    // At 50 parts and 1000 gold a piece, m of 0 still shows 50 and 1000, while m of 2 shows 100
    // and 2000.
    const std::uint32_t k = m == 0 ? 1u : m;

    // A negative value is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number.
    const std::uint32_t partsWanted = k * static_cast<std::uint32_t>(std::max(0, infoMaking->getExp()));
    if (partsCell != nullptr) {
        partsCell->setInfo(GameManager::getInstance().equipment().GetItemInfo(making_run::partsItemOf(infoEquip)), static_cast<int>(partsWanted));
    }
    partsLabel->setString(std::to_string(making_run::partsHeld(infoEquip)));
    // A recipe that needs no parts does not light the glow, although the amount held would satisfy
    // the comparison.
    playGlow(partsGlow, partsWanted >= 1 && making_run::partsHeld(infoEquip) >= partsWanted);

    const std::uint32_t price = k * static_cast<std::uint32_t>(std::max(0, infoMaking->getPrice()));
    if (priceButton != nullptr) priceButton->setPriceText(std::to_string(price), 0.0f);

    // Both buttons are hidden first, so that each branch below has to reveal just its own.
    if (priceButton != nullptr) priceButton->setVisible(false);
    if (plainButton != nullptr) plainButton->setVisible(false);
    // The order decides which obstacle is reported. A full bag comes before the rest, even when
    // the materials are there. If nothing can be made, a lack of gold is reported ahead of other
    // shortages: 500 gold against a price of 1000 gives MAKE_GOLD_SHORT even if cores are missing
    // too, and MAKE_SHORT is what remains.
    if (making_run::freeBagSlots() == 0) {
        makeButtonState = MAKE_BAG_FULL;
        if (plainButton != nullptr) plainButton->setVisible(true);
        if (plainLabel != nullptr) plainLabel->setString(Language::Lang("common_2756"));
    } else if (getExpectMakingCount() != 0) {
        makeButtonState = MAKE_READY;
        if (priceButton != nullptr) {
            priceButton->setVisible(true);
            if (priceButton->label2 != nullptr) priceButton->label2->setColor(kLight);
        }
    } else if (making_run::goldHeld() < price) {
        makeButtonState = MAKE_GOLD_SHORT;
        if (priceButton != nullptr) {
            priceButton->setVisible(true);
            if (priceButton->label2 != nullptr) priceButton->label2->setColor(kWarning);
        }
    } else {
        makeButtonState = MAKE_SHORT;
        if (plainButton != nullptr) plainButton->setVisible(true);
        if (plainLabel != nullptr) plainLabel->setString(Language::Lang("common_2736"));
    }
}

// For changes that touch several rows. onClick_Cell updates the tapped cell itself and calls
// drawCount alone, which spares the reload.
void NewEquipMakingPopup::redraw() {
    if (grid != nullptr) grid->reloadData();
    drawCount();
}

platform::Size NewEquipMakingPopup::cellSizeForTable(ZubGridView*) {
    return platform::Size(gridWidth / static_cast<float>(gridColumns), cellHeight);
}

std::int64_t NewEquipMakingPopup::numberOfCellsInTableView(ZubGridView*) {
    return static_cast<std::int64_t>(listEquip.size());
}

platform::TableViewCell* NewEquipMakingPopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = nullptr;
    CellItem* item = making_run::coreGridCell(view, cell, cellSizeForTable(view),
                                              [this](CellItem* touched) { onClick_Cell(touched); });
    if (item == nullptr) return cell;
    if (index < 0 || static_cast<std::size_t>(index) >= listEquip.size()) return cell;
    InfoEquipForMaking* entry = listEquip.at(static_cast<std::size_t>(index));
    item->setInfo(entry->equip);
    // The tag is the row's index in listEquip, and onClick_Cell finds the row through it. It is
    // valid for the current list, so the grid has to be reloaded after the list is rebuilt.
    item->setTag(static_cast<int>(index));
    item->showEquipIcon(entry->deckIdx != -1);
    item->showEmptyMaterial(entry->isEmptyMaterial);
    if (entry->isEmptyMaterial) {
        item->showSelect(false, false);
    } else {
        item->showSelect(true, true);
        const bool picked = inList(listSelect, entry);
        item->setSelect(picked);
        item->showBlind(picked);
    }
    return cell;
}

CellItem* NewEquipMakingPopup::shownCell(std::size_t index) const { return making_run::shownCoreCell(grid, index); }

void NewEquipMakingPopup::onClick_Cell(CellItem* cell) {
    if (cell == nullptr || cell->getTag() < 0 || static_cast<std::size_t>(cell->getTag()) >= listEquip.size()) return;
    InfoEquipForMaking* entry = listEquip.at(static_cast<std::size_t>(cell->getTag()));
    // A placeholder cannot be selected. The tap opens the prebuilt lack-of-material popup instead,
    // if the HUD has it, and hands it a callback that closes this one.
    if (entry->isEmptyMaterial) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        auto* lack = hud != nullptr ? dynamic_cast<LackOfMaterialListPopup*>(hud->getPrebuilt("LackOfMaterialListPopup"))
                                    : nullptr;
        if (lack != nullptr) {
            lack->showPopup(Language::Lang("common_2734"), true, false, false, infoMaking, infoEquip,
                            [this] { PopupBase::hidePopup(); });
        }
        return;
    }
    // Returns before the toggle. The piece is selected later, if the player agrees and the removal
    // from the teams has been saved.
    if (entry->deckIdx != -1) {
        askTeamRemoval(entry, cell);
        return;
    }
    // Toggles, so a second tap takes the piece out again. The row stays valid after the erase
    // because listEquip holds a reference too.
    if (inList(listSelect, entry)) {
        listSelect.eraseObject(entry);
    } else {
        listSelect.pushBack(entry);
    }
    const bool picked = inList(listSelect, entry);
    cell->setSelect(picked);
    cell->showBlind(picked);
    drawCount();
}

void NewEquipMakingPopup::askTeamRemoval(InfoEquipForMaking* entry, CellItem* cell) {
    const InfoCharacter* hero = GameManager::getInstance().characters().GetCharacterInfo(entry->unitIdx);
    const std::string name = hero != nullptr ? hero->getName() : std::string();
    std::string message;
    if (entry->slotType == CheckEquipment::kArenaSlot) {
        message = ZubUtils::format(Language::Lang("common_2819").c_str(), Language::Lang("common_250"), name);
    } else if (entry->slotType == CheckEquipment::kDeckListSlot) {
        // Decks are counted from 0 in the data and from 1 in the message, so deckIdx 0 reads as 1.
        message = ZubUtils::format(Language::Lang("common_2817").c_str(), entry->deckIdx + 1, name);
    } else {
        message = ZubUtils::format(Language::Lang("common_2819").c_str(), Language::Lang("common_1738"), name);
    }
    // The row is held because a rebuilt list may let go of it while the alert or the save is
    // pending. For the cell just the tag is kept, since it may show another row by then.
    platform::RefPtr<InfoEquipForMaking> heldEntry(entry);
    const int tag = cell->getTag();
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), message, Language::Lang("common_2848"), kWarning,
        [self = held(), heldEntry, tag] {
            NewEquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr || opened->checkEquipment == nullptr) return;
            opened->checkEquipment->saveEquipmentsData(
                opened->checkEquipment->unequipFromAllDeck(heldEntry.get()), [self, heldEntry, tag](const char*) {
                    // The save wrote the texts back already; a popup closed meanwhile has nothing to redraw.
                    NewEquipMakingPopup* again = stillShown(self);
                    if (again == nullptr) return;
                    // Marks the row as free before the tap is repeated below. With deckIdx still
                    // set, onClick_Cell would ask the same question again instead of selecting the
                    // piece.
                    heldEntry->unitIdx = -1;
                    heldEntry->deckIdx = -1;
                    heldEntry->slotType = 0;
                    CellItem* shown = again->shownCell(static_cast<std::size_t>(tag));
                    // The row may have been scrolled out of view during the save, or the cell may
                    // show another one. The piece is then out of its teams but stays unselected.
                    if (shown == nullptr || shown->getTag() != tag) return;
                    shown->showEquipIcon(false);
                    again->onClick_Cell(shown);
                });
        },
        {}, true, kCountdownSeconds, kCountdownStep);
}

void NewEquipMakingPopup::onClick_SelectAllBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    selectAll();
}

// Works as a toggle through the button's tag. When selecting, it collects the free rows and notes
// whether a row was left out because a team uses it: two free rows, one in a team and one
// placeholder give two selected and anyAssigned true. The tag does not change to 1 here but in
// selectAllAfterAnswer, once the outcome is known.
void NewEquipMakingPopup::selectAll() {
    if (selectAllButton == nullptr) return;
    if (selectAllButton->getTag() == 1) {
        selectAllButton->setTag(0);
        listSelect.clear();
        redraw();
        return;
    }
    listSelect.clear();
    bool anyAssigned = false;
    for (InfoEquipForMaking* entry : listEquip) {
        if (entry->isEmptyMaterial) continue;
        if (entry->deckIdx != -1) {
            anyAssigned = true;
        } else {
            listSelect.pushBack(entry);
        }
    }
    selectAllAfterAnswer(anyAssigned);
}

void NewEquipMakingPopup::selectAllAfterAnswer(bool anyAssigned) {
    if (!anyAssigned) {
        // With nothing to select the tag stays 0, so the next tap tries again instead of clearing
        // an empty selection.
        if (listSelect.empty()) return;
        selectAllButton->setTag(1);
        redraw();
        return;
    }
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), Language::Lang("common_2818"),
        Language::Lang("common_2848"), kWarning,
        [self = held()] {
            NewEquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr || opened->checkEquipment == nullptr) return;
            opened->checkEquipment->saveEquipmentsData(
                opened->checkEquipment->unequipAllEquipmentFromAllDeck(opened->listEquip), [self](const char*) {
                    NewEquipMakingPopup* again = stillShown(self);
                    if (again == nullptr) return;
                    // The rows keep the deck fields they were made with, so they are made anew for
                    // the checker to look at them again. The tag is still 0, which sends the
                    // selectAll below down its selecting branch, and it finishes without another
                    // question once no row is assigned.
                    again->rebuildList();
                    again->redraw();
                    again->selectAll();
                });
        },
        [self = held()] {
            NewEquipMakingPopup* opened = stillShown(self);
            // After a refusal listSelect still holds the free rows that selectAll collected, and
            // these alone become the selection.
            if (opened == nullptr || opened->listSelect.empty()) return;
            opened->selectAllButton->setTag(1);
            opened->redraw();
        },
        true, kCountdownSeconds, kCountdownStep);
}

// Rows left in listSelect do not match the new ones in inList, so the selection should be cleared
// or filled again around this call.
void NewEquipMakingPopup::rebuildList() { listEquip = getDefaultList(); }

void NewEquipMakingPopup::onClick_MakeBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    // Acts on the state from the last drawCount. Both kinds of shortage lead to the same popup, a
    // full bag gives a notice, and just MAKE_READY goes on to the count question.
    if (makeButtonState == MAKE_SHORT || makeButtonState == MAKE_GOLD_SHORT) {
        showNeedMaterialsPopup();
        return;
    }
    if (makeButtonState == MAKE_BAG_FULL) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_292"), {}, {});
        return;
    }
    std::vector<const InfoEquip*> picked;
    for (InfoEquipForMaking* entry : listSelect) picked.push_back(entry->equip);
    // The first callback stores the chosen number and tells whether the popup is still there; the
    // second starts the batch. The number has to be stored first, because sendMake reads
    // repeatCount.
    making_run::askMakeCount(
        infoEquip, getExpectMakingCount(), making_run::warnsBeforeSpending(picked),
        [self = held()](int chosen) {
            NewEquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr) return false;
            opened->repeatCount = chosen;
            return true;
        },
        [self = held()] {
            if (NewEquipMakingPopup* again = stillShown(self)) again->runBatch();
        });
}

void NewEquipMakingPopup::runBatch() {
    // Emptied so that the results show just the pieces made in this batch.
    listMadeIdx.clear();
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Without a selection the cores injected earlier are enough, so the inject request is left
    // out. With a need of 2 and 4 cores already injected, for example, two pieces can be made
    // without selecting anything.
    if (listSelect.empty()) {
        sendMake([self = held()] {
            if (NewEquipMakingPopup* opened = stillShown(self)) {
                opened->onCompleteSendMake();
            } else {
                // A popup that has been closed cannot run onCompleteSendMake, which would redraw
                // the crafting view, so the view is redrawn from here.
                making_run::redrawCraftingEquipmentView();
            }
        });
    } else {
        sendInject([self = held()] {
            if (NewEquipMakingPopup* opened = stillShown(self)) opened->onResultSendInject();
        });
    }
}

void NewEquipMakingPopup::sendInject(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    std::vector<std::uint32_t> ids;
    for (InfoEquipForMaking* entry : listSelect) {
        if (entry->equip != nullptr) ids.push_back(entry->equip->getUniqueId());
    }
    PacketManager::Growth::updateUserEquipmentCore(*infoMaking, ids, [self = held(), done](const char*) {
        // Comes before the stillShown check, so that the loading popup does not stay on screen
        // when this popup was closed during the request.
        PopupManager::getInstance()->hideLoadingPopup(false);
        NewEquipMakingPopup* opened = stillShown(self);
        if (opened == nullptr) return;
        // The selected pieces have been handed in by now. Left in the selection, they would be
        // counted twice by drawCount, once as injected cores and once as selected pieces.
        opened->listSelect.clear();
        opened->rebuildList();
        opened->redraw();
        if (done) done();
    });
}

void NewEquipMakingPopup::onResultSendInject() {
    if (!hudLists(this)) return;
    // The reply to the inject request has just taken the loading popup down, so it is raised again
    // for the make requests.
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    sendMake([self = held()] {
        if (NewEquipMakingPopup* opened = stillShown(self)) {
            opened->onResultSendMake();
        } else {
            making_run::redrawCraftingEquipmentView();
        }
    });
}

// Runs the makes through makeRepeatedly, whose callback records the new piece's id and refreshes
// the list and counters after each one. The callback returns false once the popup is gone. done is
// passed on without a check, so callers test stillShown in it themselves.
void NewEquipMakingPopup::sendMake(std::function<void()> done) {
    if (infoMaking == nullptr) return;
    making_run::makeRepeatedly(
        *infoMaking, repeatCount,
        [self = held()](std::int32_t uniqueId) {
            NewEquipMakingPopup* opened = stillShown(self);
            if (opened == nullptr) return false;
            opened->listMadeIdx.push_back(uniqueId);
            opened->rebuildList();
            opened->redraw();
            // Counts down what is left of the order: 3 becomes 2, 1 and then 0, and it does not go
            // below 0.
            if (opened->repeatCount >= 1) --opened->repeatCount;
            return true;
        },
        std::move(done));
}

void NewEquipMakingPopup::onResultSendMake() { onCompleteSendMake(); }

void NewEquipMakingPopup::onCompleteSendMake() {
    // Stands ahead of the hudLists check, so the crafting view shows the new state even when this
    // popup is no longer listed.
    making_run::redrawCraftingEquipmentView();
    if (!hudLists(this)) return;
    drawCount();
    if (craftSkeleton != nullptr) {
        // Played once, not looped: its end reaches spineCompleteListener, which opens the results.
        // A looping animation would be ignored there and the results would not appear.
        craftSkeleton->setAnimation(1, "animation", false);
        craftSkeleton->setVisible(true);
    } else {
        // Without the animation's files the results still show.
        showResults();
    }
}

void NewEquipMakingPopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // The event carries a file name relative to the ui sound folder, so a value of tap.mp3 would
    // play sound/ui/tap.mp3.
    if (event.name == "sound") SoundManager::SoundEffectStart("sound/ui/" + event.stringValue);
}

void NewEquipMakingPopup::spineCompleteListener(platform::TrackEntry* entry) {
    // Looping tracks are left out, since a completion reported for each round would open the
    // results again and again.
    if (entry == nullptr || entry->getLoop()) return;
    if (craftSkeleton != nullptr) craftSkeleton->setVisible(false);
    showResults();
}

// Reads the ids gathered by sendMake, which stay in place until runBatch clears them for the next
// order.
void NewEquipMakingPopup::showResults() {
    making_run::showMadePieces(listMadeIdx, infoEquip != nullptr ? infoEquip->getMainType() : 0);
}

void NewEquipMakingPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) { PopupBase::hidePopup(); }

void NewEquipMakingPopup::showNeedMaterialsPopup() {
    making_run::showMissingMaterials(infoMaking, infoEquip, listSelect.size(), [this] { PopupBase::hidePopup(); });
}
