/*
 * Lists in one grid what a batch of recipes will use up, or what a shop basket holds, and runs the
 * batch once it is confirmed. loadShowSelectedMakingMaterial() turns the player's checked recipes
 * into pieces, item totals and a price, which the grid methods and the button read. startMaking()
 * flattens the recipes into a queue, and sendMake() hands it to a Run together with a copy of the
 * lists. The run's handlers look for the popup again at each step, so the batch goes on after it
 * is closed. If it is still shown at the end, the checks are cleared, the views redrawn and the
 * rewards presented.
 */
#include "features/crafting/item_grid_popup.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "data/e_equipment.h"
#include "data/e_reward_type.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/making_run.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr const char* kItemGridCell = "itemCell";
constexpr int kItemGridTransMaterial = 4;
constexpr int kItemGridGold = 1;
constexpr float kItemGridButtonWidth = 250.0f;
constexpr float kItemGridButtonHeight = 114.0f;
const platform::Color3B kItemGridTitle(63, 52, 41);

// Recipes of this type follow their own path throughout: they are queued once whatever their
// number, and one request turns all their pieces into the result.
bool isTransMaterial(const InfoMaking& recipe) { return recipe.getMakingType() == kItemGridTransMaterial; }

// Free pieces of an equipment recipe's first material, lowest rare level first, owned order
// among equals; a piece named in a saved team counts like any other.
std::vector<InfoEquip*> itemGridCandidates(const InfoMaking& recipe) {
    std::vector<InfoEquip*> kept;
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        if (making_equip::isFreePiece(recipe, *piece)) kept.push_back(piece);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const InfoEquip* a, const InfoEquip* b) { return a->getRareLevel() < b->getRareLevel(); });
    return kept;
}

// Does nothing when the crafting layer or its material view is absent, which matters because
// replies can arrive after the player has left that view.
void itemGridRedrawTransView() {
    LayerMaking* crafting = LayerMaking::fromHud();
    if (LayerMakingTransMaterial* view = crafting != nullptr ? crafting->getTransMaterialView() : nullptr) {
        view->drawList(true);
        view->drawStone();
        view->drawCanMakingCount();
    }
}

}  // namespace

ItemGridPopup::~ItemGridPopup() {
    equipList.clear();
    itemList.clear();
}

// A counted reference keeps the popup alive while a question or request is pending. Alive does not
// mean on screen, so the handlers pass it through stillShown() before they use it.
platform::RefPtr<ItemGridPopup> ItemGridPopup::held() { return platform::RefPtr<ItemGridPopup>(this); }

void ItemGridPopup::showPopup() { PopupBase::showPopup(); }
void ItemGridPopup::hidePopup() { PopupBase::hidePopup(); }
void ItemGridPopup::removePopup() { PopupBase::removePopup(); }

void ItemGridPopup::initUI() {
    setName(kName);
    // Has to run before the layout: the price button reads goldTotal, and the grid asks for its
    // cells during reloadData().
    loadShowSelectedMakingMaterial();
    // Both sets of buttons are created in either mode; this flag just decides which set is visible
    // and which texts are used.
    const bool basket = popupType == TYPE_SHOP_BASKET;

    background = making_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(704.0f, 950.0f));
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    const float bw = background->getContentSize().width;
    const float bh = background->getContentSize().height;

    if (auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                       [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = close->getContentSize();
        close->setPosition(bw - size.width / 2.0f, bh - size.height / 2.0f);
        background->addChild(close, 10);
    }

    // Lower edge of what has been placed so far; a label that could not be created leaves it where
    // it was. With bh at 950 and a title 32 high, the title is centred at 910 and the edge moves
    // to 894.
    float textBottom = bh - 40.0f;
    titleLabel = making_nodes::label(Language::Lang(basket ? "common_408" : "common_815"), 32.0f, kItemGridTitle);
    if (titleLabel != nullptr) {
        titleLabel->setPosition(bw / 2.0f, bh - 40.0f);
        background->addChild(titleLabel);
        textBottom = bh - 40.0f - titleLabel->getContentSize().height / 2.0f;
    }
    textLabel = making_nodes::label(Language::Lang(basket ? "common_877" : "common_1369"), 24.0f,
                                    platform::Color3B::WHITE);
    if (textLabel != nullptr) {
        making_nodes::outlineAndShadow(textLabel, platform::Size(0.0f, -2.0f));
        textLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        textLabel->setPosition(bw / 2.0f, textBottom - 60.0f);
        background->addChild(textLabel);
        textBottom = textBottom - 60.0f - textLabel->getContentSize().height;
    }
    platform::Sprite* line = making_nodes::sprite("res/ui/common/common_bg_line_1.png");
    const platform::Size lineSize = line->getContentSize();
    // The checks avoid a division by zero when the picture has no size. The line is scaled to 2.5
    // units thick, and half of that is the 1.25 taken off for lineBottom.
    if (lineSize.width > 0.0f) line->setScaleX(bw * 0.9f / lineSize.width);
    if (lineSize.height > 0.0f) line->setScaleY(2.5f / lineSize.height);
    line->setPosition(bw / 2.0f, textBottom - 40.0f);
    background->addChild(line);
    const float lineBottom = textBottom - 40.0f - 1.25f;

    bottomPanel = making_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 150.0f));
    bottomPanel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    bottomPanel->setPosition(bw / 2.0f, 34.0f);
    background->addChild(bottomPanel);
    const platform::Size panel = bottomPanel->getContentSize();
    const float panelTop = 34.0f + panel.height;

    const platform::Size buttonSize(kItemGridButtonWidth, kItemGridButtonHeight);
    makeButton = GameButton::create(GameButton::TYPE_PRICE, buttonSize, [this](ZubNode::ZubButtonItem*) { onClick_Make(); });
    if (makeButton != nullptr) {
        makeButton->setName("MAKE");
        makeButton->setText(Language::Lang("common_1361"), 0.0f);
        makeButton->setPriceIcon(static_cast<int>(E_REWARDTYPE::GOODS), kItemGridGold);
        // A negative total is shown as 0 instead of wrapping to a huge unsigned price.
        makeButton->setPriceText(static_cast<std::uint32_t>(std::max(0, goldTotal)), 0.0f);
        makeButton->setPosition(panel.width / 2.0f, panel.height / 2.0f - 10.0f);
        makeButton->setVisible(!basket);
        bottomPanel->addChild(makeButton);
    }
    basketConfirmButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize, [this](ZubNode::ZubButtonItem*) {
        // The callback is optional and runs before the popup is hidden.
        if (confirmCallback) confirmCallback();
        hidePopup();
    });
    if (basketConfirmButton != nullptr) {
        basketConfirmButton->setName("BASKET_CONFIRM");
        basketConfirmButton->setText(Language::Lang("common_1733"), 0.0f);
        // The two basket buttons stand either side of the middle with a gap of 10: at a width of
        // 250 their centres lie 130 to the right and left.
        basketConfirmButton->setPosition(panel.width / 2.0f + buttonSize.width / 2.0f + 5.0f, panel.height / 2.0f - 10.0f);
        basketConfirmButton->setVisible(basket);
        bottomPanel->addChild(basketConfirmButton);
    }
    basketCloseButton = TextButton::create(TextButton::TYPE_GREEN, buttonSize, [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    if (basketCloseButton != nullptr) {
        basketCloseButton->setName("BASKET_CLOSE");
        basketCloseButton->setText(Language::Lang("common_1507"), 0.0f);
        basketCloseButton->setPosition(panel.width / 2.0f - buttonSize.width / 2.0f - 5.0f, panel.height / 2.0f - 10.0f);
        basketCloseButton->setVisible(basket);
        bottomPanel->addChild(basketCloseButton);
    }

    // Set before the grid exists, because cellSizeForTable() divides this width among the columns.
    gridWidth = bw - 40.0f;
    // The grid fills the space between the line and the bottom panel. The floor of 1 keeps its
    // height positive if long texts push the line too low.
    grid = ZubGridView::create(this, platform::Size(gridWidth, std::max(1.0f, lineBottom - panelTop)), cellsPerLine);
    if (grid != nullptr) {
        grid->setDelegate(this);
        grid->setDirection(platform::ScrollView::Direction::VERTICAL);
        grid->setBounceable(false);
        grid->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
        grid->setIgnoreAnchorPointForPosition(false);
        grid->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        grid->setPosition(bw / 2.0f, panelTop);
        background->addChild(grid);
        // Comes last, when the delegate, direction and fill order are in place.
        grid->reloadData();
    }
}

std::int32_t ItemGridPopup::getItemAmount(const InfoItem* item) const {
    const auto found = itemAmounts.find(item);
    return found != itemAmounts.end() ? found->second : 0;
}

void ItemGridPopup::addAmount(InfoItem* item, std::int32_t amount) {
    // An item the player has no record of is dropped here, so callers can pass a lookup's result
    // unchecked.
    if (item == nullptr) return;
    // A new entry starts at 0, so needs of several recipes add up: 3 and then 5 of the same item
    // are listed as 8.
    itemAmounts[item] += amount;
}

// Rebuilds everything from the player's checks, so a repeated call does not count anything twice.
// In basket mode just the two totals are filled; the grid reads the basket itself.
void ItemGridPopup::loadShowSelectedMakingMaterial() {
    equipList.clear();
    itemList.clear();
    itemAmounts.clear();
    itemAmounts.max_load_factor(1.0f);
    makeQueue.clear();
    injectCandidates.clear();
    goldTotal = 0;
    otherTotal = 0;
    UserInfo& user = UserInfo::getInstance();
    if (popupType == TYPE_SHOP_BASKET) {
        for (const StructReward& entry : user.selectedMakingMaterials) {
            if (entry.priceType == kItemGridGold) {
                goldTotal += entry.price;
            } else {
                otherTotal += entry.price;
            }
        }
        return;
    }
    // Keeps a piece from being promised to two recipes: whichever comes first in the map claims
    // it.
    const auto listed = [this](const InfoEquip* piece) {
        return std::find(equipList.begin(), equipList.end(), piece) != equipList.end();
    };
    for (const auto& [recipe, n] : user.makingCheckMap) {
        if (recipe == nullptr) continue;
        goldTotal += n * recipe->getPrice();
        if (isTransMaterial(*recipe)) {
            // With 5 pieces per craft and n at 2, up to 10 are taken in owned order. Owning fewer
            // is no error here; the list is simply shorter.
            const int wanted = recipe->getMaterialCount(1) * n;
            int taken = 0;
            for (InfoEquip* piece : user.getEquip()) {
                if (taken >= wanted) break;
                if (piece->predicateTransMaterial(recipe->getMaterialIdx(1)) && !listed(piece)) {
                    equipList.pushBack(piece);
                    ++taken;
                }
            }
            addAmount(user.getItem(recipe->getMaterialIdx(2)), recipe->getMaterialCount(2) * n);
            continue;
        }
        // Cores already delivered are taken off once, not per copy: 3 copies at 2 pieces with 1
        // delivered still want 5. If nothing is wanted, the loop below stops before its first
        // piece.
        const int wanted = n * recipe->getMaterialCount(1) - recipe->getDeliveredCoreCount();
        // Remembers which pieces belong to this recipe, since equipList mixes those of all
        // recipes. Ids are stored instead of pointers, so sendRecipe() can test whether each piece
        // is still owned.
        std::vector<std::uint32_t>& ids = injectCandidates[recipe];
        for (InfoEquip* piece : itemGridCandidates(*recipe)) {
            if (static_cast<int>(ids.size()) >= wanted) break;
            if (listed(piece)) continue;
            equipList.pushBack(piece);
            ids.push_back(piece->getUniqueId());
        }
        if (const InfoEquip* product = making_equip::productOf(*recipe)) {
            // The kind of parts depends on whether the product is a relic; the amount is the
            // recipe's exp value for each copy.
            const int parts = product->isRelic() ? making_equip::kRelicPartsItem : making_equip::kPartsItem;
            addAmount(user.getItem(parts), recipe->getExp() * n);
        }
    }
    // Orders the display by highest grade, then highest rare level. The choice of pieces for
    // equipment recipes is already fixed in injectCandidates and does not change with it.
    std::vector<InfoEquip*> pieces(equipList.begin(), equipList.end());
    std::stable_sort(pieces.begin(), pieces.end(), [](const InfoEquip* a, const InfoEquip* b) {
        if (a->getGrade() != b->getGrade()) return a->getGrade() > b->getGrade();
        return a->getRareLevel() > b->getRareLevel();
    });
    // Filled while equipList still holds its references, so no piece loses its last one during the
    // swap.
    platform::RefVector<InfoEquip> sorted;
    for (InfoEquip* piece : pieces) sorted.pushBack(piece);
    equipList = sorted;
    // The map of amounts has no fixed order, so the items are sorted by index to appear in the
    // same order each time.
    std::vector<InfoItem*> items;
    for (const auto& [item, amount] : itemAmounts) items.push_back(const_cast<InfoItem*>(item));
    std::sort(items.begin(), items.end(), [](const InfoItem* a, const InfoItem* b) { return a->getIdx() < b->getIdx(); });
    for (InfoItem* item : items) itemList.pushBack(item);
}

platform::Size ItemGridPopup::cellSizeForTable(ZubGridView*) {
    return platform::Size(gridWidth / static_cast<float>(cellsPerLine), cellHeight);
}

std::int64_t ItemGridPopup::numberOfCellsInTableView(ZubGridView*) {
    if (popupType == TYPE_SHOP_BASKET) {
        return static_cast<std::int64_t>(UserInfo::getInstance().selectedMakingMaterials.size());
    }
    // Must agree with tableCellAtIndex(), which places the pieces first and the items after them.
    return static_cast<std::int64_t>(equipList.size() + itemList.size());
}

platform::TableViewCell* ItemGridPopup::tableCellAtIndex(ZubGridView* view, std::int64_t index) {
    platform::TableViewCell* cell = view != nullptr ? view->dequeueCell() : nullptr;
    CellItem* item = cell != nullptr ? dynamic_cast<CellItem*>(cell->getChildByName(kItemGridCell)) : nullptr;
    if (cell == nullptr) cell = platform::TableViewCell::create();
    // A reused cell keeps its CellItem and is just filled again; one is built when the cell is new
    // or lacks it.
    if (item == nullptr) {
        item = CellItem::create(CellItem::CELLITEM_COST, view, nullptr);
        if (item == nullptr) return cell;
        item->setName(kItemGridCell);
        if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setScale(0.75f);
        item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        item->setPosition(cellSizeForTable(view).width / 2.0f, 65.0f);
        cell->addChild(item);
    }
    // An index outside the data still returns a valid cell, only without new contents.
    if (index < 0) return cell;
    const auto at = static_cast<std::size_t>(index);
    if (popupType == TYPE_SHOP_BASKET) {
        const std::vector<StructReward>& basket = UserInfo::getInstance().selectedMakingMaterials;
        if (at >= basket.size()) return cell;
        item->setReward(basket[at], true);
        item->showGradePoint(UserInfo::getGradePoint());
    } else if (at < equipList.size()) {
        item->setInfo(equipList.at(at));
    } else if (at - equipList.size() < itemList.size()) {
        // Items follow the pieces: with 4 pieces and 2 items, index 5 shows the item at 1.
        InfoItem* shown = itemList.at(at - equipList.size());
        item->setInfo(shown, getItemAmount(shown));
    }
    if (ZubNode::ZubLabel* amount = item->getCountLabel()) amount->setColor(making_nodes::kLightText);
    return cell;
}

void ItemGridPopup::onClick_Make() {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1266"),
        [self = held()] {
            // The making starts only if the popup is still on screen when the question is
            // answered.
            if (ItemGridPopup* opened = stillShown(self)) opened->startMaking();
        },
        {});
}

void ItemGridPopup::startMaking() {
    PopupManager* popups = PopupManager::getInstance();
    popups->showLoadingPopup(false, 0);
    makeQueue.clear();
    for (const auto& [recipe, n] : UserInfo::getInstance().makingCheckMap) {
        if (recipe == nullptr) continue;
        if (isTransMaterial(*recipe)) {
            // Queued once, since a single request already carries all the matching pieces.
            makeQueue.push_back(recipe);
        } else {
            // One queue entry for each copy, as each request makes one piece: n at 3 gives three
            // entries.
            for (int k = 0; k < n; ++k) makeQueue.push_back(recipe);
        }
    }
    // No run will start to hide the loading popup, so it is hidden here.
    if (makeQueue.empty()) {
        popups->hideLoadingPopup(false);
        popups->showToastPopup(Language::Lang("common_873"));
        return;
    }
    // The reward popup is shared, and recvCreateEquipment() adds to its list, so results of an
    // earlier batch have to go first.
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
    // These three steer the closing steps (offer, title, redraw), so values of an earlier run must
    // not carry over.
    lastMadeKind = 0;
    lastWasTransMaterial = false;
    ranTransMaterial = false;
    sendMake();
}

void ItemGridPopup::sendMake() {
    // The handlers share this copy of the lists, so the run does not depend on the popup's members
    // staying as they are.
    auto pieces = std::make_shared<const RunPieces>(RunPieces{held(), equipList, injectCandidates});
    // Worked out before the queue is moved into the run below, after which makeQueue is empty.
    const bool transfers = std::any_of(makeQueue.begin(), makeQueue.end(),
                                       [](const InfoMaking* recipe) { return recipe != nullptr && isTransMaterial(*recipe); });
    auto run = making_run::Run::create(
        std::exchange(makeQueue, {}),
        [pieces](InfoMaking& recipe, making_run::Run::Answer answer) {
            // Shown again for each recipe, because a skipped transfer hides it.
            PopupManager::getInstance()->showLoadingPopup(false, 0);
            sendRecipe(*pieces, recipe, std::move(answer));
        },
        [pieces](InfoMaking& recipe, std::int32_t uniqueId) {
            ItemGridPopup* opened = stillShown(pieces->owner);
            // Transfers answer with -1 and make no piece, so they add nothing to the rewards.
            if (opened != nullptr && !isTransMaterial(recipe)) opened->recvCreateEquipment(uniqueId, 0, 0);
            return true;
        },
        [pieces, transfers] {
            if (ItemGridPopup* opened = stillShown(pieces->owner)) {
                // With the popup still shown, sendMakeEnd() does all the closing work, including
                // the hiding of the loading popup.
                opened->sendMakeEnd();
                return;
            }
            PopupManager::getInstance()->hideLoadingPopup(false);
            // The view beneath still shows the pieces the run took.
            if (transfers) itemGridRedrawTransView();
        },
        {});
    run->start();
}

void ItemGridPopup::sendMakeToServer(InfoMaking* recipe) {
    if (recipe == nullptr) return;
    // Sends one recipe outside a run, with its own copy of the lists.
    sendRecipe(RunPieces{held(), equipList, injectCandidates}, *recipe, [self = held(), recipe](std::int32_t uniqueId) {
        ItemGridPopup* opened = stillShown(self);
        if (opened != nullptr && !isTransMaterial(*recipe)) opened->recvCreateEquipment(uniqueId, 0, 0);
    });
}

// Works from the copied lists, with the popup possibly gone, so each write to a popup member is
// guarded by opened. Each path calls the answer or passes it on; a new path has to do the same, or
// the caller does not learn that the recipe has ended.
void ItemGridPopup::sendRecipe(const RunPieces& pieces, InfoMaking& recipe, making_run::Run::Answer answer) {
    ItemGridPopup* opened = stillShown(pieces.owner);
    if (isTransMaterial(recipe)) {
        std::vector<std::uint32_t> ids;
        for (const InfoEquip* piece : pieces.listed) {
            if (piece->predicateTransMaterial(recipe.getMaterialIdx(1))) ids.push_back(piece->getUniqueId());
        }
        if (opened != nullptr) opened->ranTransMaterial = true;
        if (ids.empty()) {
            // Nothing to transfer for this recipe: skipped, and the run goes on with the next.
            PopupManager::getInstance()->hideLoadingPopup(false);
            itemGridRedrawTransView();
            answer(-1);
            return;
        }
        if (opened != nullptr) opened->lastWasTransMaterial = true;
        // The result count grows with the pieces: a recipe giving 2 each with 6 pieces asks for
        // 12.
        const int count = recipe.getCount() * static_cast<int>(ids.size());
        // The success and failure handlers both need the answer, but it can be moved only once, so
        // they share it.
        auto shared = std::make_shared<making_run::Run::Answer>(std::move(answer));
        PacketManager::Crafting::createTransMaterial(
            recipe.getResultIdx(), count, ids, [shared](const char*) { (*shared)(-1); }, [shared] { (*shared)(-1); });
        return;
    }
    if (opened != nullptr) opened->lastWasTransMaterial = false;
    const int need = recipe.getMaterialCount(1) - recipe.getDeliveredCoreCount();
    // All cores are already delivered, so the injection is left out and the make follows directly.
    if (need <= 0) {
        making_run::Run::makeOnce(recipe, std::move(answer));
        return;
    }
    std::vector<std::uint32_t> ids;
    const UserInfo& user = UserInfo::getInstance();
    if (const auto planned = pieces.inject.find(&recipe); planned != pieces.inject.end()) {
        for (const std::uint32_t id : planned->second) {
            if (static_cast<int>(ids.size()) >= need) break;
            // Ids that are no longer owned are passed over, which lets copies of a recipe share
            // one list. With 7, 8, 9, 10 and a need of 2, the first copy takes 7 and 8; once those
            // are gone, the next takes 9 and 10.
            if (user.getEquip(id) != nullptr) ids.push_back(id);
        }
    }
    // The handler keeps a bare pointer, so the recipe has to outlive the request.
    InfoMaking* made = &recipe;
    // A failed injection still leads to the make attempt.
    PacketManager::Growth::updateUserEquipmentCore(
        recipe, ids, [made, answer = std::move(answer)](const char*) { making_run::Run::makeOnce(*made, answer); });
}

void ItemGridPopup::recvUpdateUserEquipmentCore(const char*, InfoMaking* recipe) {
    // Whatever the injection's result, the make is tried; never a second injection.
    if (recipe == nullptr) return;
    making_run::Run::makeOnce(*recipe, [self = held()](std::int32_t uniqueId) {
        if (ItemGridPopup* opened = stillShown(self)) opened->recvCreateEquipment(uniqueId, 0, 0);
    });
}

void ItemGridPopup::recvCreateEquipment(int uniqueId, int, int) {
    // A result of 0 leaves the last kind alone, so a failed make does not erase what
    // updateTimingData() reports for an earlier one.
    if (const int kind = making_run::addMadePiece(RewardPopup::shared(), uniqueId); kind != 0)
        lastMadeKind = static_cast<std::uint8_t>(kind);
}

void ItemGridPopup::sendMakeEnd() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // The material view is redrawn whether or not the popup is still visible; the remaining steps
    // need it to be listed and visible.
    if (ranTransMaterial) trmatMakeEnd();
    if (hudLists(this) && isVisible()) sendMakeEnd2();
}

void ItemGridPopup::sendMakeEnd1() { PopupManager::getInstance()->hideLoadingPopup(false); }

void ItemGridPopup::sendMakeEnd2() {
    // Cleared before the views are redrawn, so that they no longer find the finished recipes
    // checked. Hiding comes last, after the steps that read this popup's flags.
    UserInfo::getInstance().makingCheckMap.clear();
    setMakingLayer();
    showRewardPopup();
    updateTimingData();
    hidePopup();
}

void ItemGridPopup::showRewardPopup() {
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) return;
    // The title follows the last recipe sent, not the batch as a whole: a transfer followed by a
    // piece of equipment uses common_2177.
    rewards->showPopup(Language::Lang(lastWasTransMaterial ? "common_357" : "common_2177"), "",
                       RewardPopup::TYPE_COLLECT, making_nodes::kBrownText);
}

void ItemGridPopup::updateTimingData() { making_run::reportMadeKind(lastMadeKind); }

void ItemGridPopup::trmatMakeEnd() { itemGridRedrawTransView(); }

void ItemGridPopup::setMakingLayer() {
    LayerMaking* crafting = LayerMaking::fromHud();
    if (LayerMakingEquipment* view = crafting != nullptr ? crafting->getEquipmentView() : nullptr) {
        view->drawTapInfo(true);
        view->isVisibleAlarms();
    }
}

// Lists the owned pieces that fit the recipe's first material. Type 101 asks for one exact index;
// 102 and 103 ask for a grade within main type 1 or 2, so 102 with index 4 accepts grade 4 of main
// type 1. Other types are compared with the piece's sub type, again with the index as the grade.
std::vector<InfoEquip*> ItemGridPopup::getCoreEquip(InfoMaking* recipe) const {
    std::vector<InfoEquip*> found;
    if (recipe == nullptr) return found;
    const int kind = recipe->getMaterialType(1);
    const int idx = recipe->getMaterialIdx(1);
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        // Worn and stored pieces are left out before any matching.
        if (piece->getWearer() > 0 || piece->getStorage()) continue;
        bool match = false;
        switch (kind) {
            case 101: match = piece->getIndex() == idx; break;
            case 102: match = piece->getGrade() == idx && piece->getMainType() == 1; break;
            case 103: match = piece->getGrade() == idx && piece->getMainType() == 2; break;
            default: match = piece->getGrade() == idx && piece->getSubType() == kind; break;
        }
        if (match) found.push_back(piece);
    }
    return found;
}

// Returns one item index for each unit of the second material. Crafted pieces are used as far as
// the player holds them, and the common ones fill the rest: 2 held of 5 needed gives the crafted
// index twice, then the common index three times.
std::vector<int> ItemGridPopup::getSubPiece(InfoMaking* recipe) const {
    std::vector<int> pieces;
    if (recipe == nullptr) return pieces;
    const int kind = recipe->getMaterialType(2);
    const int idx = recipe->getMaterialIdx(2);
    const int crafted = GameManager::GetEquipPieceIdx(kind == 13 || kind == 14, idx, static_cast<E_EQUIPMENTINDEX>(0));
    const int common = GameManager::GetEquipPieceIdx(idx, static_cast<E_MAKINGTYPE>(kind), false);
    const std::uint32_t held = UserInfo::getInstance().getItemCount(crafted);
    for (int k = 0; k < recipe->getMaterialCount(2); ++k)
        pieces.push_back(static_cast<std::uint32_t>(k) < held ? crafted : common);
    return pieces;
}
