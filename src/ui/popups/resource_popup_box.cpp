/*
 * Opens boxes from the resource popup and handles what comes out of them. checkBoxOpen sorts the
 * shown box by index and summon record, then opens it directly or first asks the player to pick a
 * hero or an item. Both ways lead to quickBoxStep, which requests one box or goes through
 * onClick_BoxSequence to ask for a count. Replies to either send method end in recvBoxOpen, which
 * updates the bag and chooses how the rewards are shown. storedBoxIdx, storedChoiceIdx and
 * openCount carry the choice between these steps, and openCount must be set before sendBoxOpenList
 * runs.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/popups/resource_select_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kBoxItemKind = 4;
constexpr int kBoxBuffItem = 4;
constexpr int kPickOneSummon = 5;
constexpr int kBoxOpenedTrigger = 1032;
constexpr int kBoxTimingKind = 13;
constexpr int kBagFull = 7;
constexpr const char* kBoxButtonSound = "sound/ui/ui_button.mp3";
const platform::Color3B kBoxTextColour(94, 72, 50);

// Both ends count as inside, so 32033 to 32035 covers three boxes.
bool boxInRange(int index, int lowest, int highest) { return index >= lowest && index <= highest; }
bool isZuvuvorBoxItem(int index) { return boxInRange(index, 32033, 32035) || index == 32071; }
bool isEquipmentBox(int index) { return boxInRange(index, 31001, 32000) || boxInRange(index, 33001, 33028); }
bool isAnyHeroBox(int index) { return index == 30015 || index == 30025 || index == 30035; }
bool isClassHeroBox(int index) { return boxInRange(index, 30201, 30215) || boxInRange(index, 35001, 35036); }
// Kinds whose rows may carry the isNew flag; recvBoxOpen ignores the reply's mark for other kinds.
bool isMarkedKind(int type) { return type == reward_kind::kHeroPiece || type == 13 || type == 14; }

std::string boxItemName(int index) {
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(index);
    return item ? item->getName() : std::string();
}

void boxToast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

void boxAlert(const char* text, PopupManager::Callback ok) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang(text), std::move(ok), {});
}

// A day or buff item out of a box: applied at once and toasted, never listed.
void applyBoxBuffItem(const StructReward& gained) {
    UserInfo& user = UserInfo::getInstance();
    const int amount = gained.count;
    // These two items add days to shop record 4003. A negative day count is raised to 0 first, so
    // -1 plus 30 gives 30, not 29. Without the record nothing is added and no toast appears.
    if (gained.index == 1102 || gained.index == 1109) {
        if (InfoShop* shop = GameManager::getInstance().shop().GetShopInfo(4003)) {
            shop->setDay(std::max(shop->getDay(), 0) + amount);
            const std::string name = shop->getName();
            boxToast(ZubUtils::format(Language::Lang("common_2707").c_str(), shop->getDay(), name.c_str()));
        }
        return;
    }
    // Indexes 2001 to 2003 map to buff slots 1 to 3, and 0 means no slot. The new time is added to
    // the stored time, so a second item extends the buff instead of restarting it.
    const int buff = gained.index == 2001 ? 1 : gained.index == 2002 ? 2 : gained.index == 2003 ? 3 : 0;
    if (buff != 0) user.setBuffTime(buff, user.getBuffTime(buff) + amount);
    if (buff == 1) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(10, 1, {});
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setBattleScore(false);
    }
    // The toast shows whole units of 3600 and drops the rest: 7200 reads as 2, 5400 as 1.
    boxToast(ZubUtils::format(Language::Lang("common_2708").c_str(), amount / 3600, boxItemName(gained.index).c_str()));
}

void redrawAfterBox() {
    MessageScreens::call(PacketManager::screens().drawInventoryList);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
}

}  // namespace

// The result is negative when the bag holds more than its limit, so callers compare it or clamp
// it. Widening the first term keeps the whole sum in long long.
long long ResourcePopup::freeBagRoom() {
    const UserInfo& user = UserInfo::getInstance();
    return static_cast<long long>(user.inventoryBase) + user.inventoryExtra - user.getInventoryCount();
}

// Many boxes of a kind that opens several at once ask for the count; anything else opens one.
static void quickBoxStep(ResourcePopup& popup, int box, int choice, bool quick, int& storedBox, int& storedChoice,
                         int& openCount) {
    // An item missing from the bag has no record and takes the single-box path.
    const InfoItem* held = UserInfo::getInstance().getItem(box);
    // box and choice are values, so callers may pass the stored fields both as input and as the
    // references written here.
    if (quick && held && held->getCount() != 1 && held->getContinuityType() == 1) {
        storedBox = box;
        storedChoice = choice;
        // The null sender makes onClick_BoxSequence keep the box stored just above.
        popup.onClick_BoxSequence(nullptr);
        return;
    }
    // sendBoxOpenList takes the count from the popup's openCount, so it has to be set first.
    openCount = 1;
    popup.sendBoxOpenList(box, choice);
}

void ResourcePopup::checkBoxOpen() {
    const int box = reward.index;
    // Tested before the summon lookup, so these boxes reach quickBoxStep even with no summon
    // record.
    if (isZuvuvorBoxItem(box)) {
        quickBoxStep(*this, box, 0, quickOpen, storedBoxIdx, storedChoiceIdx, openCount);
        return;
    }
    const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(box);
    if (!summon) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1032"),
                                                    Language::Lang("common_835"), {}, {});
        return;
    }
    // Equipment needs bag room: with 2 free slots, a box whose summon count is 3 stops here with a
    // toast and sends nothing.
    if (isEquipmentBox(box) && freeBagRoom() < summon->getCount()) {
        boxToast(Language::Lang("common_299"));
        return;
    }
    const Openers& open = openers();
    if (isAnyHeroBox(box) || isClassHeroBox(box)) {
        if (!open.heroPicker) {
            platform::Log::info(ZubUtils::format("item information: no hero picker for box %d", box));
            return;
        }
        // The picker gets 0 for the any-hero boxes and the box index for the class ones. No
        // request goes out until a cell is chosen and selectGetUnit runs.
        open.heroPicker([this](CellUnit* cell) { selectGetUnit(cell); }, isAnyHeroBox(box) ? 0 : box);
        return;
    }
    if (summon->getType() == kPickOneSummon) {
        // The shared picker may still be open when this popup is gone, so the callback holds a
        // weak reference to alive and drops the pick once that has expired.
        if (ResourceSelectPopup* picker = ResourceSelectPopup::shared())
            picker->showSummonPopup(box, [this, open = std::weak_ptr<int>(alive)](CellItem* cell) {
                if (!open.expired()) selectGetResource(cell);
            });
        return;
    }
    quickBoxStep(*this, box, 0, quickOpen, storedBoxIdx, storedChoiceIdx, openCount);
}

void ResourcePopup::selectGetUnit(CellUnit* cell) {
    if (!cell || !cell->getInfo()) return;
    if (openers().hideHeroPicker) openers().hideHeroPicker();
    // The pick is stored because the count popup answers later; its callback sends the stored pair
    // and does not need the cell any more.
    storedBoxIdx = reward.index;
    storedChoiceIdx = cell->getInfo()->getIdx();
    quickBoxStep(*this, storedBoxIdx, storedChoiceIdx, quickOpen, storedBoxIdx, storedChoiceIdx, openCount);
}

void ResourcePopup::selectGetResource(CellItem* cell) {
    if (!cell) return;
    const StructReward& row = cell->getReward();
    // Room is tested against the chosen row's count, since checkBoxOpen could not know which row
    // would be taken. Rows of other kinds skip the test.
    if (row.type == reward_kind::kEquipment && freeBagRoom() < row.count) {
        boxToast(Language::Lang("common_299"));
        return;
    }
    // The request names the row's own boxIndex and boxNum, not reward.index.
    storedBoxIdx = row.boxIndex;
    storedChoiceIdx = row.boxNum;
    quickBoxStep(*this, storedBoxIdx, storedChoiceIdx, quickOpen, storedBoxIdx, storedChoiceIdx, openCount);
}

void ResourcePopup::onClick_BoxSequence(ZubNode::ZubButtonItem* sender) {
    const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(reward.index);
    if (reward.getItemType() != kBoxItemKind || !summon) return;
    SoundManager::SoundEffectStart(kBoxButtonSound);
    // The button opens what this showing stored; every show clears the box, and a request for
    // box 0 could never open anything, so the shown box stands in for an unset one.
    if (sender && storedBoxIdx == 0) storedBoxIdx = reward.index;
    long long boxes = reward.count;
    if (isEquipmentBox(reward.index)) {
        const long long free = freeBagRoom();
        const long long pieces = summon->getCount();
        // Cuts the count to what the bag can take. With 25 free slots, 10 pieces a box and 4
        // boxes, 25 < 40 gives 25 / 10 = 2. A piece count of 0 or less is kept out of the
        // division.
        if (free < pieces * boxes) boxes = pieces > 0 ? free / pieces : 0;
    }
    const auto most = static_cast<long long>(GameManager::GetSettingInt(E_SETTING::CHEST_OPEN_MAX));
    // A setting of 0 or less means no upper limit.
    if (most > 0 && boxes >= most) boxes = most;
    // openCount goes in before the send, which reads it. quickOpen is turned on so that
    // recvBoxOpen lists the rewards in one popup instead of handing them to the box-opening hook.
    CountPopup* popup = CountPopup::create([this](int count) {
        openCount = count;
        quickOpen = true;
        sendBoxOpenList(storedBoxIdx, storedChoiceIdx);
    });
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!popup || hud == nullptr) return;
    hud->addPopup(popup, true);
    popup->getTitleLabel()->setString(Language::Lang("common_813"));
    popup->getMessageLabel()->setString(Language::Lang("common_816"));
    popup->setNameText(Language::Lang("common_814"), 230.0f);
    popup->setIcon(GameManager::GetItemIconPath(reward.index, false), 0.7f);
    popup->setSliderValue(0);
    popup->drawSliderCount();
    popup->drawExtraCount();
    // The clamp catches an overfull bag: -25 free slots with 10 pieces a box gives -2, which
    // becomes 0. drawExtraCount then runs again with the new maximum in place.
    popup->setSliderMaximum(static_cast<int>(std::max(0LL, boxes)));
    popup->drawExtraCount();
}

void ResourcePopup::sendBoxOpenList(int boxIdx, int choiceIdx) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The record only serves to name the box in the reward title. It may be null, in which case
    // recvBoxOpen falls back to boxIdx.
    const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(boxIdx);
    PacketManager::ItemUse::openBoxes(
        boxIdx, choiceIdx, openCount,
        [this, summon, boxIdx, choiceIdx](const auto& reply) { recvBoxOpen(reply, summon, boxIdx, choiceIdx); },
        [] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            platform::Log::error("v2/user/item/summonItem: no usable reply");
        });
}

void ResourcePopup::sendBoxOpen(int boxIdx, int choiceIdx) {
    PopupManager* popups = PopupManager::getInstance();
    // A loading popup already on screen is kept. Otherwise a run of two or more boxes with
    // openChain set gets the version that can be cancelled.
    if (!popups->isLoadingPopup()) {
        if (nodes.openChain && openCount >= 2) {
            popups->showLoadingWithCancelPopup({}, false);
        } else {
            popups->showLoadingPopup(false, 0.0f);
        }
    }
    const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(boxIdx);
    PacketManager::ItemUse::openBox(
        boxIdx, choiceIdx,
        [this, summon, boxIdx, choiceIdx](const auto& reply) { recvBoxOpen(reply, summon, boxIdx, choiceIdx); },
        [] {
            PopupManager::getInstance()->hideLoadingPopup(false);
            platform::Log::error("v1/user/item/summonItem: no usable reply");
        });
}

void ResourcePopup::recvBoxOpen(const VerifiedReply<PacketManager::ItemUse::OpenReply>& reply, const InfoSummon* summon,
                                int boxIdx, int) {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (!scene || !hud) return;
    PopupManager* popups = PopupManager::getInstance();
    RewardPopup* rewards = RewardPopup::shared();
    // A full bag is picked out before the general failure so that it gets its own alert.
    // Confirming that alert reads the equipment again, with the loading popup up until the answer
    // arrives.
    if (reply.result() == kBagFull) {
        popups->hideLoadingPopup(false);
        boxAlert("common_832", [] {
            PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
            PacketManager::Equipment::readUserEquip([](const char*) {
                PopupManager::getInstance()->hideLoadingPopup(false);
                redrawAfterBox();
            });
        });
    } else if (!reply.succeeded()) {
        popups->hideLoadingPopup(false);
        boxAlert("common_834", {});
    } else {
        UserInfo& user = UserInfo::getInstance();
        // The reply gives the number of boxes left. It is clamped before the unsigned cast,
        // because -1 would turn into 4294967295. reward.count takes the same number and decides
        // below whether the popup stays open.
        if (const proto::proto_resourceInfo* left = reply->box()) {
            const auto count = static_cast<std::uint32_t>(std::max(0, left->count()));
            user.setItem(left->index(), count);
            reward.count = static_cast<int>(count);
        }
        user.lastBoxRewards.clear();
        const auto* marks = reply->marks();
        if (const auto* gained = reply->rewards()) {
            for (flatbuffers::uoffset_t i = 0; i < gained->size(); ++i) {
                StructReward got = GameManager::GetRewardData(gained->Get(i));
                // Skipping the row still advances i, which keeps it in step with marks.
                if (got.type == kBoxBuffItem) {
                    applyBoxBuffItem(got);
                    continue;
                }
                scene->addReward(got, false);
                if (quickOpen && rewards) rewards->addReward(got, false);
                // marks runs parallel to the reply's rewards, not to lastBoxRewards, so it is read
                // with i. A shorter or absent list leaves isNew false.
                got.isNew = isMarkedKind(got.type) && marks && i < marks->size() && marks->Get(i) != 0;
                user.lastBoxRewards.push_back(got);
            }
        }
        scene->checkPortraitCondition(kBoxOpenedTrigger, 1, 0);
        openCount = 0;
        popups->hideLoadingPopup(false);
        const std::string boxName = boxItemName(summon ? summon->getIdx() : boxIdx);
        const std::string title = ZubUtils::format(Language::Lang("common_182").c_str(), boxName.c_str());
        // An empty reply goes to the list popup even for a single box, so the box-opening hook is
        // not started for it.
        const bool none = !reply->rewards() || reply->rewards()->size() == 0;
        if (quickOpen || none) {
            if (rewards) rewards->showPopup(title, Language::Lang("common_754"), RewardPopup::TYPE_COLLECT, kBoxTextColour);
            if (quickOpen) PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kBoxTimingKind), {});
        } else if (openers().boxOpening) {
            // Conversion and the timing update sit in this callback and wait until the hook calls
            // it; the quick branch above updates the timing at once.
            openers().boxOpening(boxIdx, user.lastBoxRewards, [] {
                PacketManager::Item::autoConversion(
                    [](const char*) { MessageScreens::call(PacketManager::screens().drawInventoryList); }, false);
                PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kBoxTimingKind), {});
            });
        } else {
            platform::Log::info(ZubUtils::format("item information: no box-opening popup for box %d", boxIdx));
        }
        redrawAfterBox();
    }
    // Reached after failures too. A failed request leaves reward.count as it was, so a popup with
    // boxes left is redrawn, while a count of 0 closes it.
    openCount = 0;
    if (reward.count > 0) {
        drawInfo(true);
    } else {
        hidePopup();
    }
    if (rewards) rewards->clearList();
}
