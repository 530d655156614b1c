/*
 * Sends crafting requests strictly one after another and supplies the sums, prompts and result
 * lists around them. A Run pops a recipe, sends it and moves on only from inside the answer;
 * injectReservations chains the same way, but over the reservation map in UserInfo, which it
 * empties as it goes. askMakeCount, makeRepeatedly and showMadePieces never call each other: the
 * caller's callbacks join them. A callback that returns false means its screen has gone, and the
 * work stops there.
 */
#include "features/crafting/making_run.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_equip_rules.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_offer.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace making_run {

namespace {
constexpr int kMakingRunRelicKindFrom = 5;
constexpr int kMakingRunParts = 501;
constexpr int kMakingRunRelicParts = 502;
constexpr int kMakingRunGold = 1;
constexpr const char* kMakingRunCellName = "itemCell";
const platform::Color3B kMakingRunWarning(255, 0, 0);
const platform::Color3B kMakingRunResultColour(94, 72, 50);

// How many whole makes `held` pays for: 1050 held at 500 each gives 2. A negative `per` must be
// caught before the cast, which would turn it into a huge divisor.
std::uint32_t makingRunDivided(std::uint32_t held, std::int64_t per) {
    return per <= 0 ? 0u : static_cast<std::uint32_t>(held / static_cast<std::uint64_t>(per));
}
}  // namespace

int addMadePiece(RewardPopup* rewards, std::int32_t uniqueId) {
    // The sign test has to come before the cast below: -1 would become 4294967295 and be looked up
    // as a real id.
    if (rewards == nullptr || uniqueId < 0) return 0;
    const InfoEquip* piece = UserInfo::getInstance().getEquip(static_cast<std::uint32_t>(uniqueId));
    if (piece == nullptr) return 0;
    StructReward reward;
    reward.type = reward_kind::kEquipment;
    reward.index = piece->getIndex();
    reward.count = 1;
    reward.uniqueId = piece->getUniqueId();
    reward.grade = piece->getGrade();
    reward.rareLevel = piece->getRareLevel();
    rewards->addReward(reward, false);
    return piece->getMainType();
}

int addMadePieces(RewardPopup* rewards, const std::vector<std::int32_t>& uniqueIds) {
    int last = 0;
    for (const std::int32_t uniqueId : uniqueIds) {
        // Ignoring 0 keeps the kind of the last piece really added: results 3, 5, 0 return 5.
        if (const int kind = addMadePiece(rewards, uniqueId); kind != 0) last = kind;
    }
    return last;
}

void reportMadeKind(int mainType) {
    // Main type 4 gives 10 and 5 gives 11; 0, which stands for nothing added, also falls to 10.
    const int trigger = mainType >= kMakingRunRelicKindFrom ? 11 : 10;
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(trigger), [](const char*) {});
}

void abandonToCraftingTab() {
    // Done before the HUD is looked up, so the overlay leaves even when there is no HUD or
    // crafting layer to redraw.
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    MenuLayer* crafting = hud != nullptr ? hud->getMenuLayer(static_cast<int>(E_MENU::CRAFTING)) : nullptr;
    if (crafting != nullptr && crafting->isShowing()) crafting->showMenuLayer();
}

int partsItemOf(const InfoEquip* product) {
    // A null product counts as an ordinary one and gives 501.
    return product != nullptr && product->isRelic() ? kMakingRunRelicParts : kMakingRunParts;
}
std::uint32_t partsHeld(const InfoEquip* product) { return UserInfo::getInstance().getItemCount(partsItemOf(product)); }
std::uint32_t goldHeld() { return UserInfo::getInstance().getGoods(kMakingRunGold); }
std::uint32_t injectedCores(const InfoMaking* recipe) {
    // Clamped before the cast, since a negative count would otherwise read as billions of cores.
    return recipe != nullptr ? static_cast<std::uint32_t>(std::max(0, recipe->getDeliveredCoreCount())) : 0u;
}

std::uint32_t makeableCount(const InfoMaking* recipe, const InfoEquip* product, std::size_t cores) {
    if (recipe == nullptr) return 0;
    // The scarcest resource decides. With gold 1000 at price 300, parts 50 at 20 each, and 3
    // injected plus 4 picked cores at 2 per make, the quotients are 3, 2 and 3, so the answer is
    // 2. The tab's reservations are not subtracted here, unlike in showMissingMaterials.
    return std::min({makingRunDivided(goldHeld(), recipe->getPrice()),
                     makingRunDivided(partsHeld(product), recipe->getExp()),
                     makingRunDivided(injectedCores(recipe) + static_cast<std::uint32_t>(cores),
                                      recipe->getMaterialCount(1))});
}

long long freeBagSlots() {
    const UserInfo& user = UserInfo::getInstance();
    // The first operand is widened so that the whole sum runs in 64 bits: base 100, extra 20 and
    // 125 pieces give -5.
    return static_cast<long long>(user.inventoryBase) + user.inventoryExtra - user.getInventoryCount();
}

bool warnsBeforeSpending(const std::vector<const InfoEquip*>& cores) {
    return std::any_of(cores.begin(), cores.end(), [](const InfoEquip* piece) {
        // The unsigned cast folds two tests into one: -1 becomes 4294967295 and fails `< 2`, while
        // 0 and 1 pass. Null entries are skipped.
        return piece != nullptr &&
               (static_cast<unsigned>(static_cast<int>(piece->getCoreType())) < 2u || piece->isRelic());
    });
}

void askMakeCount(const InfoEquip* product, std::uint32_t most, bool warning, std::function<bool(int count)> chosen,
                  std::function<void()> confirmed) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    CountPopup* count = CountPopup::create(
        [warning, chosen = std::move(chosen), confirmed = std::move(confirmed)](int picked) {
            PopupManager* alerts = PopupManager::getInstance();
            // Read when the count is picked, not when the popup opens, because the bag may change
            // in between. An exact fit passes: 5 free slots accept 5 and refuse 6.
            if (freeBagSlots() < picked) {
                alerts->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                       Language::Lang("common_292"), {}, {});
                return;
            }
            // `chosen` runs before the player has confirmed, and declining afterwards calls
            // nothing to undo it, so it should only note the number. An empty `chosen` counts as
            // consent.
            if (chosen && !chosen(picked)) return;
            alerts->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                   Language::Lang("common_2467"),
                                   warning ? Language::Lang("common_2469") : std::string(), kMakingRunWarning,
                                   confirmed, {});
        });
    if (count == nullptr) return;
    hud->addPopup(count, true);
    if (count->getTitleLabel() != nullptr) count->getTitleLabel()->setString(Language::Lang("common_2468"));
    if (count->getConfirmButton() != nullptr) count->getConfirmButton()->setText(Language::Lang("common_867"), 0.0f);
    if (product != nullptr) {
        count->setNameText(product->getName(), 230.0f);
        count->setIcon(GameManager::GetEquipIconPath(product->getResourceIndex()), 0.7f);
    }
    if (count->getCountLabel() != nullptr) count->getCountLabel()->setString(std::to_string(most));
    count->setSliderMaximum(static_cast<int>(most));
}

void makeRepeatedly(InfoMaking& recipe, int count, std::function<bool(std::int32_t uniqueId)> answered,
                    std::function<void()> done) {
    // The queue holds the same pointer `count` times, so the recipe must outlive the run. A count
    // of 3 sends three requests and toasts 2, then 1; a count of 0 or less still sends one.
    const std::deque<InfoMaking*> queue(static_cast<std::size_t>(std::max(1, count)), &recipe);
    auto run = Run::create(
        queue, {},
        [answered = std::move(answered)](InfoMaking&, std::int32_t uniqueId) { return !answered || answered(uniqueId); },
        [done = std::move(done)] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (done) done();
        },
        &abandonToCraftingTab);
    run->setCountdown(true);
    run->start();
}

void showMadePieces(const std::vector<std::int32_t>& uniqueIds, int productMainType) {
    RewardPopup* rewards = RewardPopup::shared();
    // The list is shared, so pieces of an earlier run would show again if it were not emptied
    // before the new ones are added.
    if (rewards != nullptr) rewards->clearList();
    addMadePieces(rewards, uniqueIds);
    // Uses the product's kind rather than the result of addMadePieces, so the trigger is reported
    // even when no piece was added.
    reportMadeKind(productMainType);
    if (rewards != nullptr) {
        rewards->showPopup(Language::Lang("common_1263"), "", RewardPopup::TYPE_COLLECT, kMakingRunResultColour);
    }
}

void showMissingMaterials(InfoMaking* recipe, InfoEquip* product, std::size_t cores, std::function<void()> close) {
    if (recipe == nullptr) return;
    // Signed: the tab's reservations may exceed what is held.
    const making_equip::Reserved claimed = making_equip::reserved();
    const long long held = static_cast<long long>(injectedCores(recipe)) + static_cast<long long>(cores);
    // Strict comparisons: holding exactly what is needed is not short. With 40 parts held and 30
    // reserved, 10 remain, so a recipe asking for 20 is short and one asking for 10 is not.
    const bool coreShort = recipe->getMaterialCount(1) > held;
    const bool partsShort = recipe->getExp() > static_cast<long long>(partsHeld(product)) - claimed.stones;
    const bool goldShort = recipe->getPrice() > static_cast<long long>(goldHeld()) - claimed.goods;
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* lack =
        hud != nullptr ? dynamic_cast<LackOfMaterialListPopup*>(hud->getPrebuilt("LackOfMaterialListPopup")) : nullptr;
    // `close` is dropped uncalled here, so the asking popup stays open when the list cannot be
    // shown.
    if (lack == nullptr) return;
    lack->showPopup(Language::Lang("common_2734"), coreShort, partsShort, goldShort, recipe, product, std::move(close));
}

void redrawCraftingEquipmentView() {
    LayerMaking* crafting = LayerMaking::fromHud();
    if (crafting != nullptr && crafting->getEquipmentView() != nullptr) crafting->getEquipmentView()->drawTapInfo(false);
}

// `row` is an output and is filled even when no item cell could be made, so the grid can still get
// a row. A reused cell keeps the callback it was created with and the new `touched` is discarded;
// the callback must therefore work from the cell it is handed, not from a captured index.
CellItem* coreGridCell(ZubGridView* grid, platform::TableViewCell*& row, const platform::Size& rowSize,
                       std::function<void(CellItem*)> touched) {
    row = grid != nullptr ? grid->dequeueCell() : nullptr;
    CellItem* item = row != nullptr ? dynamic_cast<CellItem*>(row->getChildByName(kMakingRunCellName)) : nullptr;
    if (row == nullptr) row = platform::TableViewCell::create();
    if (item != nullptr) return item;
    item = CellItem::create(CellItem::CELLITEM_OWNED, grid, std::move(touched));
    if (item == nullptr) return nullptr;
    item->setName(kMakingRunCellName);
    if (ZubNode::ZubSpriteButton* button = item->getButton()) button->setScale(0.75f);
    item->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Measured in the row's own space: a row of 200 x 180 puts the cell's middle at (100, 80).
    item->setPosition(rowSize.width / 2.0f, rowSize.height / 2.0f - 10.0f);
    row->addChild(item);
    return item;
}

CellItem* shownCoreCell(ZubGridView* grid, std::size_t index) {
    platform::TableViewCell* row = grid != nullptr ? grid->cellAtIndex(static_cast<std::int64_t>(index)) : nullptr;
    return row != nullptr ? dynamic_cast<CellItem*>(row->getChildByName(kMakingRunCellName)) : nullptr;
}

void injectReservations(Picks picks, std::function<void(int result)> answered, std::function<void()> done) {
    auto& reservations = UserInfo::getInstance().makingCheckMap;
    if (reservations.empty()) {
        if (done) done();
        return;
    }
    auto last = reservations.begin();
    // Reaches the last entry by stepping forward through the whole map, as only its forward
    // iterators are used.
    for (auto it = reservations.begin(); it != reservations.end(); ++it) last = it;
    InfoMaking* recipe = last->first;
    const int count = last->second;
    // Both values are copied out first because erasing invalidates `last`. Erasing before the
    // request also guarantees progress: a refused recipe is not tried again.
    reservations.erase(last);
    std::vector<std::uint32_t> ids;
    // Takes matching pieces in the order they are owned until the count is reached. Fewer matches
    // give a shorter list, and the request goes out even when it is empty; an empty `picks`
    // matches nothing.
    for (const InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        if (static_cast<int>(ids.size()) >= count) break;
        if (recipe != nullptr && picks && picks(*recipe, *piece)) ids.push_back(piece->getUniqueId());
    }
    // An entry without a recipe is dropped without a request, and `answered` does not hear of it.
    if (recipe == nullptr) {
        injectReservations(std::move(picks), std::move(answered), std::move(done));
        return;
    }
    PacketManager::Growth::updateUserEquipmentCore(
        *recipe, ids,
        [picks = std::move(picks), answered = std::move(answered), done = std::move(done)](const char* reply) {
            namespace proto = GameWeb::Document::Protocol::Definition;
            // Verified by the message frame before it reached here.
            const int result =
                reply != nullptr ? flatbuffers::GetRoot<proto::proto_updateUserEquipmentMainMaterialReply>(reply)->result()
                                 : 0;
            if (answered) answered(result);
            // Starts over from the live map and the current equipment, so pieces spent by the last
            // request are judged afresh and a map cleared meanwhile ends the chain through `done`.
            injectReservations(picks, answered, done);
        });
}

// Only the first failure is told: {7, 3} formats the text with 7.
std::string injectEndText(const std::vector<int>& failures) {
    return failures.empty() ? Language::Lang("common_2322")
                            : ZubUtils::format(Language::Lang("common_1004").c_str(), failures.front());
}

void Run::makeOnce(InfoMaking& recipe, Answer answer) {
    PacketManager::Crafting::createEquipment(recipe, [answer = std::move(answer)](int uniqueId, int, int) {
        if (answer) answer(uniqueId);
    });
}

std::shared_ptr<Run> Run::create(std::deque<InfoMaking*> queue, Send send, Answered answered,
                                 std::function<void()> finished, std::function<void()> abandoned) {
    // Owned by a shared_ptr from the start because next() calls shared_from_this(); the private
    // constructor rules out make_shared.
    std::shared_ptr<Run> run(new Run);
    run->queue = std::move(queue);
    run->send = send ? std::move(send) : Send(&Run::makeOnce);
    run->answered = std::move(answered);
    run->finished = std::move(finished);
    run->abandoned = std::move(abandoned);
    return run;
}

// Call once per run: a second call would put another request in flight beside the first. An empty
// queue goes straight to `finished`.
void Run::start() { next(true); }

void Run::next(bool first) {
    while (!queue.empty() && queue.front() == nullptr) queue.pop_front();
    if (queue.empty()) {
        if (finished) finished();
        return;
    }
    if (countdown && !first) {
        // The size is read before the pop, so it includes the request about to be sent.
        PopupManager::getInstance()->showToastPopup(
            ZubUtils::format(Language::Lang("common_1262").c_str(), static_cast<int>(queue.size())));
    }
    InfoMaking* recipe = queue.front();
    // Popped before sending, so that an answer arriving inside send() already finds the shorter
    // queue.
    queue.pop_front();
    // The run keeps itself alive through the answer it waits for.
    send(*recipe, [self = shared_from_this(), recipe](std::int32_t uniqueId) {
        // Stopping here leaves the remaining recipes unsent and `finished` uncalled. Without an
        // `answered` callback the run simply carries on.
        if (self->answered && !self->answered(*recipe, uniqueId)) {
            if (self->abandoned) self->abandoned();
            return;
        }
        self->next(false);
    });
}

}  // namespace making_run
