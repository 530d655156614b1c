/*
 * Sends crafting requests strictly one after another and turns the answers into reward entries.
 * Two chains work alike: injectReservations() calls itself from the reply handler, and Run::next()
 * sends a recipe whose answer calls next() again. The first consumes the player's reservation map,
 * the second its own queue, and both take an entry out before its request leaves, so a failed one
 * is not sent again.
 */
#include "ui/making/making_run.h"

#include <utility>

#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "data/rewards/struct_reward.h"
#include "equipment_generated.h"
#include "net/messages/packet_manager_crafting.h"
#include "net/messages/packet_manager_growth.h"
#include "net/messages/packet_manager_offer.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"

namespace making_run {

namespace {
constexpr int kMakingRunRelicKindFrom = 5;
}  // namespace

int addMadePiece(RewardPopup* rewards, std::int32_t uniqueId) {
    // The sign is tested before the cast below: -1 would otherwise become 4294967295 and be looked
    // up as an id.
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
        // A piece that was not added gives 0 and leaves `last` alone: kinds 3, 0 give 3, and an
        // empty list gives 0.
        if (const int kind = addMadePiece(rewards, uniqueId); kind != 0) last = kind;
    }
    return last;
}

void reportMadeKind(int mainType) {
    // Kind 4 gives 10 and kind 5 gives 11; 0, when nothing was added, also gives 10.
    const int trigger = mainType >= kMakingRunRelicKindFrom ? 11 : 10;
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(trigger), [](const char*) {});
}

void abandonToCraftingTab() {
    PopupManager::getInstance()->hideLoadingPopup(false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    MenuLayer* crafting = hud != nullptr ? hud->getMenuLayer(static_cast<int>(E_MENU::CRAFTING)) : nullptr;
    if (crafting != nullptr && crafting->isVisible()) crafting->showMenuLayer();
}

void injectReservations(Picks picks, std::function<void(int result)> answered, std::function<void()> done) {
    auto& reservations = UserInfo::getInstance().makingCheckMap;
    if (reservations.empty()) {
        if (done) done();
        return;
    }
    auto last = reservations.begin();
    // Steps to the final entry; the map is not empty here, so `last` points at a real one.
    for (auto it = reservations.begin(); it != reservations.end(); ++it) last = it;
    InfoMaking* recipe = last->first;
    const int count = last->second;
    // Recipe and count are copied out first because erasing invalidates the iterator. Erasing
    // before the request also shrinks the map on each call, which is what ends the chain.
    reservations.erase(last);
    std::vector<std::uint32_t> ids;
    for (const InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        // With a count of 2 and three allowed pieces, the first two are sent. A count of 0 picks
        // none, yet the request still goes out with an empty list.
        if (static_cast<int>(ids.size()) >= count) break;
        if (recipe != nullptr && picks && picks(*recipe, *piece)) ids.push_back(piece->getUniqueId());
    }
    // A reservation without a recipe sends nothing and is not reported to `answered`; the chain
    // moves on to the next entry.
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
            // The handler is not mutable, so its captures are const and get copied into the next
            // step, not moved.
            injectReservations(picks, answered, done);
        });
}

void Run::makeOnce(InfoMaking& recipe, Answer answer) {
    PacketManager::Crafting::createEquipment(recipe, [answer = std::move(answer)](int uniqueId, int, int) {
        if (answer) answer(uniqueId);
    });
}

std::shared_ptr<Run> Run::create(std::deque<InfoMaking*> queue, Send send, Answered answered,
                                 std::function<void()> finished, std::function<void()> abandoned) {
    // The run must be owned by a shared_ptr, since next() calls shared_from_this(); the private
    // constructor keeps outside code to this path.
    std::shared_ptr<Run> run(new Run);
    run->queue = std::move(queue);
    run->send = send ? std::move(send) : Send(&Run::makeOnce);
    run->answered = std::move(answered);
    run->finished = std::move(finished);
    run->abandoned = std::move(abandoned);
    return run;
}

void Run::start() { next(true); }

void Run::next(bool first) {
    while (!queue.empty() && queue.front() == nullptr) queue.pop_front();
    if (queue.empty()) {
        if (finished) finished();
        return;
    }
    if (countdown && !first) {
        // Counted before the pop, so the request about to leave is included: three recipes send
        // the first silently, then toast 2 and 1.
        PopupManager::getInstance()->showToastPopup(
            ZubUtils::format(Language::Lang("common_1262").c_str(), static_cast<int>(queue.size())));
    }
    InfoMaking* recipe = queue.front();
    // Popped before sending, because an answer given inside send() re-enters next(), which would
    // otherwise send the same recipe again.
    queue.pop_front();
    // The run keeps itself alive through the answer it waits for.
    send(*recipe, [self = shared_from_this(), recipe](std::int32_t uniqueId) {
        // Without an `answered` callback the run carries on. When it returns false, the rest of
        // the queue stays unsent and `finished` is not called.
        if (self->answered && !self->answered(*recipe, uniqueId)) {
            if (self->abandoned) self->abandoned();
            return;
        }
        self->next(false);
    });
}

}  // namespace making_run
