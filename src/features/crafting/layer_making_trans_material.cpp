/*
 * Lists the transfer material recipes in a three-column grid and lets the player reserve some of
 * them, then either craft or inject the reserved ones. initUI() builds the bars, buttons and
 * counters, initEquipScrollView() fills the grid, and drawTapInfo() makes both visible and
 * refreshes them. Reservations live in UserInfo's makingCheckMap rather than here, and the go
 * button is enabled only while that map has entries. A selection starts in startSelection() and
 * ends through endSelection(), with leaveSelection() adding the redraw.
 */
#include "features/crafting/layer_making_trans_material.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/cell_making_trans_material.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_run.h"
#include "features/crafting/making_selection_bar.h"
#include "features/tutorial/guide_popup.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr float kTransViewBottomHeight = 120.0f;
constexpr int kTransViewGuide = 29;
// Lock index of tab 0; onClick_Tap adds the tab number to it.
constexpr int kTransViewFirstLock = 33;
// The highest grade injected without a warning: grade 4 passes quietly, grade 5 brings up the red
// text.
constexpr int kTransViewWarnedGrade = 4;
// The reply code that counts as a successful injection; sendInject records other codes as
// failures.
constexpr int kTransViewInjected = 127;
constexpr int kTransViewStone1 = 501;
constexpr int kTransViewStone2 = 502;
const platform::Color3B kTransViewToggleText(208, 216, 230);

template <class Control>
void enableTransControl(Control* control, bool enabled) {
    if (control != nullptr) control->setEnabled(enabled);
}

// Reads the shared map on each call, so the callers below ask again after a change instead of
// keeping the answer.
bool transViewReserved() { return !UserInfo::getInstance().makingCheckMap.empty(); }

}  // namespace

LayerMakingTransMaterial* LayerMakingTransMaterial::create() {
    return initialisedNode(new LayerMakingTransMaterial);
}

LayerMakingTransMaterial::~LayerMakingTransMaterial() { cells.clear(); }

bool LayerMakingTransMaterial::init(LayerMaking* frame) { return initView(frame, "LayerMakingTransMaterial"); }

// Creates the fixed controls once. The bottom bar, the scroll view and the two selection buttons
// start hidden; drawTapInfo() reveals the first two. scrollView must exist before
// initEquipScrollView() runs, because that method uses it without a check.
void LayerMakingTransMaterial::initUI() {
    const platform::Size size = getContentSize();
    const float w = size.width;
    const float h = size.height;

    topBar = making_nodes::panel("res/ui/common/common_bg_top_1.png", platform::Size(w, 0.0f));
    // The panel has to exist before its original height can be read, so it is created with height
    // 0 and then resized to 90 percent of the image's height.
    topBar->setContentSize(platform::Size(w, topBar->getOriginalSize().height * 0.9f));
    topBar->setAnchorPoint({0.5f, 1.0f});
    topBar->setPosition(w / 2, h);
    addChild(topBar, 1);
    const platform::Size top = topBar->getContentSize();

    bottomBar = making_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png",
                                    platform::Size(w, kTransViewBottomHeight));
    bottomBar->setAnchorPoint({0.5f, 0.0f});
    bottomBar->setPosition(w / 2, 5);
    bottomBar->setVisible(false);
    addChild(bottomBar, 1);
    const platform::Size bar = bottomBar->getContentSize();

    selectButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_toggle_2.png", [this](ZubNode::ZubButtonItem* sender) { onClick_SelectMake(sender); });
    if (selectButton != nullptr) {
        selectButton->setName("MAKE_SELECT");
        selectButton->setTextureSize(platform::Size(165, 60));
        selectButton->setAnchorPoint({1.0f, 0.5f});
        selectButton->setPosition(bar.width - 20, bar.height / 2);
        if (ZubNode::ZubLabel* label = making_nodes::label(Language::Lang("common_2319"), 22.0f, kTransViewToggleText)) {
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            label->setMaxScaleWidth(150);
            label->setPosition(165 / 2.0f, 60 * 0.52f);
            selectButton->addChild(label);
        }
        bottomBar->addChild(selectButton);
    }
    cancelButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(196, 70),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_CancelMake(sender); });
    if (cancelButton != nullptr) {
        cancelButton->setName("CANCEL_MAKE");
        cancelButton->setText(Language::Lang("common_1507"), 0);
        cancelButton->setAnchorPoint({1.0f, 0.0f});
        // Anchored on its right edge 10 left of the centre, while the go button is anchored on its
        // left edge 10 right of it, which leaves a gap of 20 between them.
        cancelButton->setPosition(bar.width / 2 - 10, 20);
        cancelButton->setVisible(false);
        bottomBar->addChild(cancelButton);
    }
    goMakeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(196, 70),
                                      [this](ZubNode::ZubButtonItem* sender) { onClick_GoMake(sender); });
    if (goMakeButton != nullptr) {
        goMakeButton->setName("GO_MAKE");
        goMakeButton->setTag(0);
        goMakeButton->setText(Language::Lang("common_1372"), 0);
        goMakeButton->setAnchorPoint({0.0f, 0.0f});
        goMakeButton->setPosition(bar.width / 2 + 10, 20);
        goMakeButton->setVisible(false);
        bottomBar->addChild(goMakeButton);
    }

    infoButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_info.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_MakingInfo(sender); });
    // Right edge for the stone counters when there is no info button. With a bar 1000 wide and a
    // button 60 wide, the edge moves from 950 to 950 - 30 - 15 = 905, clear of the button.
    float counterRight = top.width * 0.95f;
    if (infoButton != nullptr) {
        infoButton->setName("MAKING_INFO");
        infoButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        infoButton->setPosition(top.width * 0.95f, top.height / 2);
        topBar->addChild(infoButton);
        counterRight = infoButton->getPositionX() - infoButton->getContentSize().width / 2 - 15;
    }
    // Fills the icon and label members through the reference parameters and returns the frame, so
    // one call sets up the three pointers of a stone.
    const auto counter = [&](float right, platform::Sprite*& icon, ZubNode::ZubLabel*& label) {
        const making_nodes::StoneCounter made = making_nodes::addStoneCounter(topBar, right, top.height / 2);
        icon = made.icon;
        label = made.label;
        return made.frame;
    };
    stone2Frame = counter(counterRight, stone2Icon, stone2Label);
    // Placed 300 further left than the second stone's counter: with that one's right edge at 905,
    // this one ends at 605.
    stone1Frame = counter(counterRight - 250 - 50, stone1Icon, stone1Label);

    checkBox = making_nodes::panel("res/ui/common/common_toggle_2.png", platform::Size(200, 70));
    checkBox->setPosition(top.width / 2, top.height / 2);
    checkBox->setVisible(false);
    topBar->addChild(checkBox);
    if (auto* check = ZubNode::ZubSpriteButton::create("res/ui/common/common_check_bg_2.png",
                                                       [](ZubNode::ZubButtonItem*) {})) {
        check->setPosition(35, 35);
        platform::Sprite* mark = making_nodes::sprite("res/ui/common/common_check_1.png");
        mark->setVisible(false);
        mark->setPosition(check->getContentSize().width / 2, check->getContentSize().height / 2);
        check->addChild(mark);
        checkBox->addChild(check);
    }
    if (ZubNode::ZubLabel* label = making_nodes::label(Language::Lang("common_2328"), 24.0f, making_nodes::kLightText)) {
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        label->setPosition(125, 35);
        checkBox->addChild(label);
    }
    // A fully transparent button as large as the check box and centred on it, so it covers both
    // the check and its label. Its callback does nothing.
    checkBoxCover = ZubNode::ZubSpriteButton::createScale9Sprite("zub/white_pixel.png", [](ZubNode::ZubButtonItem*) {});
    if (checkBoxCover != nullptr) {
        checkBoxCover->setTextureSize(platform::Size(200, 70));
        checkBoxCover->setOpacity(0);
        checkBoxCover->setPosition(100, 35);
        checkBox->addChild(checkBoxCover);
    }

    platform::Sprite* topShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    // Skips the scaling for a sprite without width, which would otherwise divide by zero.
    if (topShadow->getContentSize().width > 0) topShadow->setScaleX(w / topShadow->getContentSize().width);
    topShadow->setFlippedY(true);
    topShadow->setAnchorPoint({0.5f, 1.0f});
    topShadow->setPosition(w / 2, 0);
    topBar->addChild(topShadow);
    bottomShadow = making_nodes::sprite("res/ui/common/common_list_shadow.png");
    if (bottomShadow->getContentSize().width > 0) bottomShadow->setScaleX(w / bottomShadow->getContentSize().width);
    // Only the anchor is set here; drawTapInfo() gives the position, since the shadow rests on the
    // bottom bar.
    bottomShadow->setAnchorPoint({0.5f, 0.0f});
    addChild(bottomShadow, 1);

    contentNode = platform::Node::create();
    addChild(contentNode);
    // With a view 1000 high and the bar at 120, the list is 780 high and starts at y 125, so it
    // ends at 905 below the top bar. The floor of 0 keeps a very small view from giving a negative
    // height.
    scrollView = platform::ScrollView::create(platform::Size(w, std::max(0.0f, h - bar.height - 100)));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(0, bar.height + 5);
    scrollView->setVisible(false);
    contentNode->addChild(scrollView);
}

// Appends to cells without emptying it, so it is meant to run once per view; a second run would
// lay another set of cells over the first. Later refreshes go through drawInfo() on the existing
// cells.
void LayerMakingTransMaterial::initEquipScrollView() {
    const std::vector<InfoMaking*> recipes =
        GameManager::getInstance().equipment().GetMakingItemFromMakingType(kTransMaterialKind);
    const platform::Size view = scrollView->getViewSize();
    // Signed, because the row formula below subtracts 1. Seven recipes give (7 - 1) / 3 + 1 = 3
    // rows. The test for n > 0 matters, since -1 / 3 truncates to 0 and an empty list would count
    // as one row.
    const auto n = static_cast<int>(recipes.size());
    // Grown with the rows, so that every row can be scrolled to.
    const float height = std::max(view.height, n > 0 ? ((n - 1) / 3 + 1) * kRowHeight + 70 : 0.0f);
    scrollView->setContainerSize(platform::Size(view.width, height));
    for (int i = 0; i < n; ++i) {
        InfoMaking* recipe = recipes[static_cast<std::size_t>(i)];
        CellMakingTransMaterial* cell = CellMakingTransMaterial::create(this);
        // A skipped entry still uses up its index, so its place in the grid stays empty and the
        // later cells don't move up.
        if (cell == nullptr || recipe == nullptr) continue;
        cell->setInfo(recipe, GameManager::getInstance().equipment().GetItemInfo(recipe->getResultIdx()));
        cell->setScrollView(scrollView);
        // The remainder picks the column, at 0.18, 0.50 or 0.82 of the width, and the quotient
        // picks the row. Index 4 lands in the middle column of the second row, one kRowHeight
        // below the first.
        cell->setPosition(((i % 3) * 0.32f + 0.18f) * getContentSize().width, height - 165 - (i / 3) * kRowHeight - 20);
        cells.pushBack(cell);
        scrollView->getContainer()->addChild(cell);
    }
    scrollToTop();
}

void LayerMakingTransMaterial::scrollToTop() {
    if (scrollView != nullptr) scrollView->setContentOffset(scrollView->getMinContainerOffset(), false);
}

// Null for other stone numbers, and also for these two when their label was not created.
ZubNode::ZubLabel* LayerMakingTransMaterial::getStoneCountLabel(int stone) const {
    return stone == kTransViewStone1 ? stone1Label : stone == kTransViewStone2 ? stone2Label : nullptr;
}

// The flag is ignored: showing the view redraws it and scrolls to the top in either case.
void LayerMakingTransMaterial::show(bool) {
    setVisible(true);
    drawTapInfo(true);
}

// Ends a selection that is still open and leaves the node's own visibility alone. The visible
// cancel button serves as the sign of an open selection. Going through the click handler means the
// button sound plays and the list is redrawn as well.
void LayerMakingTransMaterial::hide() {
    if (cancelButton != nullptr && cancelButton->isVisible()) onClick_CancelMake(cancelButton);
}

// Full refresh of the view, used by show() and by a tab change. It dereferences the scroll view
// and both bars without checks, so initUI() must have run.
void LayerMakingTransMaterial::drawTapInfo(bool) {
    enableTransControl(goMakeButton, transViewReserved());
    contentNode->setVisible(true);
    scrollView->setVisible(true);
    for (CellMakingTransMaterial* cell : cells) cell->drawInfo(true);
    scrollToTop();
    // Asked again after the cells have drawn, so the button matches the map as it stands at the
    // end of the refresh.
    enableTransControl(goMakeButton, transViewReserved());
    topBar->setVisible(true);
    // The bar sits at y 5 and is 120 high, so the shadow lands at 125, the same height as the
    // list's lower edge.
    bottomShadow->setPosition(getContentSize().width / 2, bottomBar->getPositionY() + bottomBar->getContentSize().height);
    bottomBar->setVisible(true);
    drawStone();
}

// Redraws the cells and scrolls back to the top, so the scroll position is lost on each call.
// drawCount goes up here and in drawStone(); a drawTapInfo() therefore adds one, through
// drawStone().
void LayerMakingTransMaterial::drawList(bool) {
    ++drawCount;
    for (CellMakingTransMaterial* cell : cells) cell->drawInfo(true);
    scrollToTop();
}

void LayerMakingTransMaterial::drawCanMakingCount() { enableTransControl(goMakeButton, transViewReserved()); }

void LayerMakingTransMaterial::drawStone() {
    ++drawCount;
    const UserInfo& user = UserInfo::getInstance();
    // Icon and label are checked separately, so a counter that lacks one of them still updates the
    // other.
    const auto draw = [&user](int stone, platform::Sprite* icon, ZubNode::ZubLabel* label) {
        if (icon != nullptr) icon->setTexture(GameManager::GetItemIconPath(stone, false));
        if (label != nullptr) label->setString(std::to_string(user.getItemCount(stone)));
    };
    draw(kTransViewStone1, stone1Icon, stone1Label);
    draw(kTransViewStone2, stone2Icon, stone2Label);
}

// True as soon as one cell has a recipe, a price the player can pay and a positive isCanMake().
// The recipe test comes first so that cells without one are passed over before their price is
// read. The goods are widened to a signed 64-bit value, which keeps the comparison with the price
// free of unsigned conversion. An empty grid gives false.
bool LayerMakingTransMaterial::isVisibleAlarms() {
    const UserInfo& user = UserInfo::getInstance();
    return std::any_of(cells.begin(), cells.end(), [&user](const CellMakingTransMaterial* cell) {
        return cell->getRecipe() != nullptr &&
               static_cast<long long>(user.getGoods(cell->getPriceType())) >= cell->getPrice() && cell->isCanMake();
    });
}

void LayerMakingTransMaterial::initMakeCntOfAllCells() {
    for (CellMakingTransMaterial* cell : cells) cell->initMakeCnt();
}


int LayerMakingTransMaterial::getEquipType(int type, int equipIdx) {
    return LayerMakingEquipment::getEquipType(type, equipIdx);
}

// Requires enough pieces, enough goods for the price and a recipe whose exp is 0. Cores already
// delivered count together with the free pieces: 2 delivered and 3 free cover a need of 5 but not
// of 6. The sum is made in 64 bits so it can't overflow, and negative table values are raised to 0
// first, because a cast would turn -1 into a huge unsigned number.
bool LayerMakingTransMaterial::isMakingEquipCheck(InfoMaking* recipe) {
    if (recipe == nullptr) return false;
    const auto supply = static_cast<std::uint64_t>(std::max(0, recipe->getDeliveredCoreCount())) +
                        static_cast<std::uint64_t>(making_equip::freePieceCount(*recipe));
    return supply >= static_cast<std::uint64_t>(std::max(0, recipe->getMaterialCount(1))) &&
           static_cast<std::uint64_t>(making_equip::ownedGoods(*recipe)) >=
               static_cast<std::uint64_t>(std::max(0, recipe->getPrice())) &&
           recipe->getExp() == 0;
}

// Common entry to both kinds of selection; the callers pass 0 for making and 1 for injecting, plus
// the language key of the text. selecting is set before drawList() so that the cells are redrawn
// with the mode already in force.
void LayerMakingTransMaterial::startSelection(int kind, const char* text) {
    making_selection::begin(selectionBar(selectButton), kind, text);
    selecting = true;
    drawList(true);
    drawCanMakingCount();
}

// Restores the bar but redraws nothing, which suits onClick_Tap(), where drawTapInfo() follows.
// Other callers use leaveSelection().
void LayerMakingTransMaterial::endSelection() {
    selecting = false;
    making_selection::end(selectionBar(selectButton));
}

void LayerMakingTransMaterial::onClick_SelectMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    startSelection(0, "common_1372");
}

void LayerMakingTransMaterial::onClick_SelectInject(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    startSelection(1, "common_2320");
}

void LayerMakingTransMaterial::leaveSelection() {
    endSelection();
    drawList(true);
    drawCanMakingCount();
}

void LayerMakingTransMaterial::onClick_CancelMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    leaveSelection();
}

void LayerMakingTransMaterial::onClick_GoMake(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    // Crafting hands over to the material grid at once. The rest of the method deals with
    // injection, which asks for confirmation first.
    if (isCraftMode()) {
        making_selection::openMaterialGrid();
        return;
    }
    bool warned = false;
    for (const auto& [recipe, count] : UserInfo::getInstance().makingCheckMap) {
        // A reservation whose material has no equipment record can't raise the warning. One
        // material above the grade limit is enough to show it for the whole batch.
        const InfoEquip* material = GameManager::getInstance().equipment().GetEquip(recipe->getMaterialIdx(1));
        if (material != nullptr && material->getGrade() > kTransViewWarnedGrade) warned = true;
    }
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_2321"),
        warned ? Language::Lang("common_2323") : std::string(), making_nodes::kShortageRed,
        [this] {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            // Emptied before the chain starts, so the closing text reports only the failures of
            // this run.
            injectFailures.clear();
            // The chain of injections holds the tab until its last reply.
            sendInject([this, keep = platform::RefPtr<LayerMakingTransMaterial>(this)] {
                // Runs once the injections are over: the loading popup goes first, then the
                // selection ends and the list is redrawn, and the result popup comes last on top
                // of the refreshed view.
                PopupManager::getInstance()->hideLoadingPopup(false);
                leaveSelection();
                // A refused injection is not reported as done.
                PopupManager::getInstance()->showAlertPopup(
                    PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                    making_run::injectEndText(injectFailures), {}, {});
            });
        },
        {});
}

// Starts the injection of the reserved pieces, with isFreePiece() deciding which pieces may be
// used. Each refusal is stored by its code in injectFailures, which the caller must have cleared.
// The result callback holds a bare this, so done should carry a reference to the view, as the one
// from onClick_GoMake() does.
void LayerMakingTransMaterial::sendInject(std::function<void()> done) {
    making_run::injectReservations(
        [](const InfoMaking& recipe, const InfoEquip& piece) { return making_equip::isFreePiece(recipe, piece); },
        [this](int result) {
            if (result != kTransViewInjected) injectFailures.push_back(result);
        },
        std::move(done));
}

void LayerMakingTransMaterial::onClick_MakingInfo(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    GuidePopup* guide = GuidePopup::create(kTransViewGuide);
    if (hud != nullptr && guide != nullptr) hud->addPopup(guide, true);
}

// The tab number is the sender's tag, so a sender that is not a node is ignored. The new tab is
// stored before drawTapInfo() so the refresh already sees it.
void LayerMakingTransMaterial::onClick_Tap(platform::Ref* sender) {
    auto* button = dynamic_cast<platform::Node*>(sender);
    if (button == nullptr) return;
    const int tab = button->getTag();
    // Tab 2 is governed by lock 33 + 2 = 35. A locked tab only shows its message; the current tab
    // and an open selection stay as they are.
    if (!ContentLocks::CheckContentLockIdx(kTransViewFirstLock + tab)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kTransViewFirstLock + tab));
        return;
    }
    // Tapping the current tab does nothing, so it neither cancels a selection nor plays the sound.
    if (tab == currentTab) return;
    endSelection();
    currentTab = tab;
    drawTapInfo(true);
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
}

void LayerMakingTransMaterial::onClick_ChangeStone(platform::Ref*) { LayerMaking::openStoneConversion(); }
