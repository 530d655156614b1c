/*
 * Asks the server to change a data chip's option or raise its grade, then applies the answer to
 * the local inventory and shows the outcome. The receive methods check the result code, take the
 * costs, put the new chip in place of the old one and start the skeleton effect. An option result
 * appears at once and again on the effect's "white" event; a grade result waits for the upgrade
 * animation to complete. The redraw empties the material slots, so payment works from a copy made
 * when the request was sent. The caller's callback runs last in a successful change.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/equipment/data_chip_parts.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "features/equipment/equip_offer_triggers.h"
#include "features/equipment/equip_screen_refresh.h"
#include "item_generated.h"
#include "net/messages/packet_manager_data_chip.h"
#include "net/sound_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "platform/skeleton/track_entry.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kChangeDone = 127;
// This failure still costs the materials and the scrolls, unlike the other codes, which only raise
// a toast.
constexpr std::int32_t kGradeFailed = 74;
// Union tag of the reward entries that are read as goods; entries with another tag are passed
// over.
constexpr std::uint8_t kGoodsValue = 2;
constexpr int kEffectTrack = 1;
// Far beyond any effect that plays once.
constexpr float kSkipSeconds = 100.0f;
// Just past a loop's end, so rounding cannot stop the advance short of it.
constexpr float kLoopEndMargin = 1e-4f;
// A grade result closed with a chip of this grade or above also closes the popup, as there is no
// further step to take.
constexpr int kTopGrade = 4;
constexpr int kScrollOffer = 9;
const platform::Color3B kLight(247, 245, 235);
const platform::Color3B kFailureRed(255, 106, 73);

int settingInt(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

InfoEquipDataChip* chipRecord(int idx) {
    return GameManager::getInstance().equipment().GetInfoEquipDataChip(idx);
}

// Takes copies of an item, never below none: a shortfall is logged and the count stops at 0.
void takeItems(int item, int count, const char* what) {
    // Also keeps negative counts from the unsigned casts below, where -1 would turn into
    // 4294967295.
    if (count <= 0) return;
    UserInfo& user = UserInfo::getInstance();
    const std::uint32_t held = user.getItemCount(item);
    if (held < static_cast<std::uint32_t>(count))
        platform::Log::warning(std::string("data chip upgrade: ") + what + " " + std::to_string(item) + ": " +
                               std::to_string(count) + " taken of " + std::to_string(held) +
                               " held; it stops at 0");
    user.subItem(item, static_cast<std::uint32_t>(count));
}

// An item without a record is left alone, so a newly gained chip has to be added before it is
// marked.
void setNewMark(int item, bool mark) {
    if (InfoItem* record = UserInfo::getInstance().getItem(item)) record->setNew(mark);
}

// Code 51 has a text of its own for a grade change alone; for an option change it falls through to
// the general text, which shows the number. The receive methods also pass the success code here
// when a reply names no known chip, and the player then sees the general text with 127.
std::string failureText(std::int32_t code, bool grade) {
    switch (code) {
        case 6:
            return Language::Lang("common_988");
        case 50:
            return Language::Lang("common_981");
        case 51:
            if (grade) return Language::Lang("common_2239");
            break;
        default:
            break;
    }
    return ZubUtils::format(Language::Lang("common_1004").c_str(), code);
}

// Null for a missing layer, a missing child or a child of another type, so lookups can be chained
// and the caller tests just the last result.
ZubNode::ZubLabel* resultLabel(platform::Node* layer, const char* name) {
    return layer ? dynamic_cast<ZubNode::ZubLabel*>(layer->getChildByName(name)) : nullptr;
}

platform::Node* resultBox(platform::Node* layer, const char* name) {
    return layer ? layer->getChildByName(name) : nullptr;
}

}  // namespace

void DataChipUpgradePopup::optionChange() {
    if (!chip) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback holds a reference to the popup, so a reply that arrives after the popup was
    // removed still finds a live object.
    PacketManager::DataChip::sendDataChipOptionChange(
        uniqueId, socket, chip->getIdx(),
        [self = platform::RefPtr<DataChipUpgradePopup>(this)](const char* reply) {
            self->recvOptionChange(reply);
        });
}

void DataChipUpgradePopup::recvOptionChange(const char* reply) {
    PopupManager& popups = *PopupManager::getInstance();
    // Comes before the checks, so that none of the early returns leaves the loading popup on
    // screen.
    popups.hideLoadingPopup(false);
    if (reply == nullptr || !chip) return;
    // GetRoot reads the reply in place and checks nothing, so the buffer must be a complete
    // message and must outlive the uses of `answered`.
    const auto* answered =
        flatbuffers::GetRoot<proto::proto_updateUserEquipmentDataChipChangeOptionReply>(reply);
    const std::int32_t result = answered->result();
    if (result != kChangeDone) {
        popups.showToastPopup(failureText(result, false));
        return;
    }
    // The last entry names the new chip. An absent or empty list, or an index the table does not
    // know, gives null.
    const auto* items = answered->items();
    InfoEquipDataChip* next =
        items && items->size() > 0 ? chipRecord(items->Get(items->size() - 1)->index()) : nullptr;
    if (!next) {
        // A success that names no known chip changes nothing.
        platform::Log::warning("data chip option change: a success reply without a known new chip");
        popups.showToastPopup(failureText(result, false));
        return;
    }
    InfoEquipDataChip* old = chip;
    // Without a piece the chip is a loose item, so the inventory swaps one for the other. A
    // mounted chip is not counted there; its change reaches the caller through chipChanged.
    if (uniqueId == 0) {
        // The gain is booked before the old chip is taken. If the reply names the same kind and
        // one is held, the count goes 1, 2, 1 and does not touch 0 on the way. The new mark is
        // cleared first and set last, so in that case it ends up set.
        for (const proto::proto_resourceInfo* entry : *items) {
            if (entry->count() > 0)
                UserInfo::getInstance().addItem(entry->index(), static_cast<std::uint32_t>(entry->count()));
        }
        setNewMark(old->getIdx(), false);
        takeItems(old->getIdx(), 1, "old chip");
        setNewMark(next->getIdx(), true);
    }
    // The scrolls are paid for a loose and for a mounted chip alike.
    takeItems(settingInt(E_SETTING::EQUIPMENT_OPTION_SCROLL), settingInt(E_SETTING::DATACHIP_CHANGE_VALUE),
              "option scroll");
    // resultInfoLayer shows this text beside the new chip's option, so it is filled before that
    // call.
    beforeText = data_chip_parts::optionText(old);
    chip = next;
    playEffect("chip_option", false);
    changed = true;
    equip_refresh::inventoryList();
    // Follows the payment and the swap: the redraw reads `chip` for the picture and the remaining
    // scrolls to decide whether the button stays enabled.
    redrawUI();
    resultInfoLayer();
    // Last, because the callback may open this popup again with another chip, and nothing after it
    // should rely on the old state.
    chipChanged(next->getIdx());
}

// Sends the request once the slots are full; a slot holding 0 is empty and ends the attempt with a
// toast.
void DataChipUpgradePopup::gradeChange() {
    if (!chip) return;
    for (const int slot : materials) {
        if (slot == 0) {
            PopupManager::getInstance()->showToastPopup(Language::Lang("common_2238"));
            return;
        }
    }
    std::vector<const InfoEquipDataChip*> records;
    // A copy, since a redraw while the request is under way empties the slots. The reply then pays
    // for exactly the chips that were sent.
    const std::vector<int> used(materials.begin(), materials.end());
    for (const int slot : used) records.push_back(chipRecord(slot));
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    PacketManager::DataChip::sendDataChipGradeChange(
        uniqueId, socket, chip->getIdx(), records,
        [self = platform::RefPtr<DataChipUpgradePopup>(this), used](const char* reply) {
            self->recvGradeChange(reply, used);
        });
}

// Takes one copy for each entry, so a kind that fills two slots is taken twice: {12, 12, 15} costs
// two of 12 and one of 15.
void DataChipUpgradePopup::payMaterials(const std::vector<int>& used) {
    for (const int material : used) takeItems(material, 1, "material chip");
}

void DataChipUpgradePopup::payPrice(int item, int count) { takeItems(item, count, "rare scroll"); }

void DataChipUpgradePopup::recvGradeChange(const char* reply, const std::vector<int>& used) {
    PopupManager& popups = *PopupManager::getInstance();
    popups.hideLoadingPopup(false);
    if (reply == nullptr || !chip) return;
    const auto* answered = flatbuffers::GetRoot<proto::proto_updateUserEquipmentDataChipGradeReply>(reply);
    const std::int32_t result = answered->result();
    const int scroll = settingInt(E_SETTING::EQUIPMENT_RARE_SCROLL);
    // Read while `chip` is still the old one, because the price depends on its grade. After the
    // swap a raise from grade 1 would be charged at the grade 2 price.
    const int price = gradeUseItemCnt();
    // The chip itself stays, so the callback is not told of a new index. `changed` is set all the
    // same, which makes hidePopup refresh the other windows.
    if (result == kGradeFailed) {
        payMaterials(used);
        payPrice(scroll, price);
        playEffect("chip_upgrade", true);
        changed = true;
        success = false;
        equip_refresh::inventoryList();
        redrawUI();
        return;
    }
    if (result != kChangeDone) {
        popups.showToastPopup(failureText(result, true));
        return;
    }
    // Index and count of the goods among the rewards, in reply order; the last pair names the new
    // chip.
    std::vector<std::pair<int, int>> gained;
    if (const auto* rewards = answered->rewards()) {
        for (const proto::proto_totalResourceInfo* entry : *rewards) {
            if (static_cast<std::uint8_t>(entry->value_type()) != kGoodsValue) continue;
            const auto* goods = entry->value_as_proto_goodsResource();
            if (goods) gained.emplace_back(goods->index(), goods->count());
        }
    }
    InfoEquipDataChip* next = gained.empty() ? nullptr : chipRecord(gained.back().first);
    if (!next) {
        platform::Log::warning("data chip grade change: a success reply without a known new chip");
        popups.showToastPopup(failureText(result, true));
        return;
    }
    InfoEquipDataChip* old = chip;
    // Gains are booked first, as in the option change, and entries with a count of 0 or less are
    // skipped.
    if (uniqueId == 0) {
        for (const auto& [item, count] : gained)
            if (count > 0) UserInfo::getInstance().addItem(item, static_cast<std::uint32_t>(count));
    }
    payMaterials(used);
    // A loose chip is used up in addition to the materials: with four held of one kind and three
    // of them in the slots, this takes the fourth.
    if (uniqueId == 0) {
        takeItems(old->getIdx(), 1, "old chip");
        setNewMark(next->getIdx(), true);
    }
    payPrice(scroll, price);
    beforeText = data_chip_parts::optionText(old);
    chip = next;
    playEffect("chip_upgrade", true);
    changed = true;
    success = true;
    equip_refresh::inventoryList();
    redrawUI();
    chipChanged(next->getIdx());
}

// Fills the slots afresh from the held chips of the same grade, in table order. When there are too
// few, the remaining slots stay 0 and gradeChange will refuse.
void DataChipUpgradePopup::gradeAutoMaterial() {
    if (!chip) return;
    materials.fill(0);
    std::size_t slot = 0;
    UserInfo& user = UserInfo::getInstance();
    for (const InfoEquipDataChip* kind :
         GameManager::getInstance().equipment().GetInfoEquipDataChip().records()) {
        if (slot >= materials.size()) break;
        if (kind->getGrade() != chip->getGrade()) continue;
        const InfoItem* item = user.getItem(kind->getIdx());
        if (!item) {
            platform::Log::info("data chip upgrade: chip " + std::to_string(kind->getIdx()) +
                                " has no item record; it is no material");
            continue;
        }
        // Locked kinds are never offered up automatically.
        if (item->getLock()) continue;
        int usable = static_cast<int>(item->getCount());
        // A loose chip is one of the held copies and must not be its own material: of 3 held, 2
        // are usable. A mounted chip is not among them, so all 3 are. A count of 0 becomes -1,
        // which the loop below treats like 0.
        if (kind->getIdx() == chip->getIdx() && uniqueId == 0) --usable;
        // One kind may fill several slots; five copies of the first match take all of them.
        for (; usable > 0 && slot < materials.size(); --usable) materials[slot++] = kind->getIdx();
    }
    // Redraws the slots left empty too, so no picture of an earlier choice remains.
    for (int i = 0; i < kMaterialSlots; ++i) drawSlot(i);
}

void DataChipUpgradePopup::playEffect(const char* animation, bool loop) {
    // Without the skeleton nothing would end the effect, and the popup would stay blocked.
    if (!effect) {
        // recvOptionChange shows its result itself, so only the grade change needs the result from
        // here.
        if (mode == TYPE_GRADE && std::string(animation) == "chip_upgrade") resultInfoLayer();
        return;
    }
    // The visible layer is what isUpgradeEffect tests: from here until the completion listener
    // hides it, clicks and hidePopup do nothing.
    effectLayer->setVisible(true);
    effect->setPosition(effectLayer->getContentSize().width / 2.0f, 0.0f);
    effect->setAnimation(kEffectTrack, animation, loop);
}

// A touch during an effect skips it. The touch is still claimed afterwards.
bool DataChipUpgradePopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    // The HUD's result overlay is not touched: no result of it follows, and a skip kept there
    // would cut short the next equipment result instead.
    if (isUpgradeEffect()) runEffectToItsEnd();
    return true;
}

// Moves the skeleton's own clock forward instead of clearing the track, so the listeners finish
// the effect just as they do when it plays out.
void DataChipUpgradePopup::runEffectToItsEnd() {
    platform::TrackEntry* entry = effect ? effect->getCurrent(kEffectTrack) : nullptr;
    if (!entry) return;
    float advance = kSkipSeconds;
    // For a loop of 2.0 s at track time 3.5, the position is 1.5 and the advance 0.5001, just past
    // the end of the second loop.
    const float length = entry->getAnimationEnd() - entry->getAnimationStart();
    // A looping effect ends with its current loop: played far past it, every further loop would
    // sound its events and end again.
    if (entry->getLoop() && length > 0.0f)
        advance = length - std::fmod(std::max(entry->getTrackTime(), 0.0f), length) + kLoopEndMargin;
    effect->update(advance);
}

void DataChipUpgradePopup::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart(ZubUtils::format("sound/ui/%s", event.stringValue.c_str()));
        return;
    }
    // Marks the moment in the animation at which the popup behind it is drawn anew. Other event
    // names are ignored.
    if (event.name != "white") return;
    redrawUI();
    if (mode == TYPE_OPTION) resultInfoLayer();
}

void DataChipUpgradePopup::spineCompleteListener(platform::TrackEntry* entry) {
    // Runs for each completed animation, and so lifts the block on input. The success and failure
    // animations end here as well: their names fail the next test, so they do not start another
    // result.
    effectLayer->setVisible(false);
    if (mode != TYPE_GRADE || !entry || entry->getAnimationName() != "chip_upgrade") return;
    // The step holds the popup; a popup removed first stops it, and the hold goes with it.
    runAction(platform::Sequence::create(
        platform::DelayTime::create(0.2f),
        platform::CallFunc::create([this, keep = platform::RefPtr<DataChipUpgradePopup>(this)] {
            resultInfoLayer();
            if (effect) {
                effectLayer->setVisible(true);
                effect->setPosition(effectLayer->getContentSize().width / 2.0f, 0.0f);
                effect->setAnimation(kEffectTrack, success ? "chip_success" : "chip_fail", true);
            }
        })));
}

// Fills the result layer from `chip`, `mode` and `success`, finding its parts by child name and
// skipping those that are absent. It can run twice for one option change, so it sets the values
// anew each time.
void DataChipUpgradePopup::resultInfoLayer() {
    if (!resultLayer || !chip) return;
    resultLayer->setVisible(true);
    const int grade = chip->getGrade();
    platform::Node* background = resultBox(resultLayer, "DATACHIP_BG");
    if (auto* frame = dynamic_cast<platform::Sprite*>(background)) {
        frame->setTexture(data_chip_parts::frame(grade));
        // Read after the texture change, as the frame takes its size from the texture. With 160 by
        // 160 the icon sits at (80, 80) and the passive mark at (40, 40).
        const platform::Size size = frame->getContentSize();
        if (auto* icon = dynamic_cast<platform::Sprite*>(frame->getChildByName("DATACHIP_ICON"))) {
            icon->setTexture(
                GameManager::GetRewardIconPath(data_chip_parts::kChipReward, chip->getIdx(), false));
            icon->setPosition(size.width / 2.0f, size.height / 2.0f);
        }
        if (auto* passive = dynamic_cast<platform::Sprite*>(frame->getChildByName("DATACHIP_PASSIVE"))) {
            passive->setSpriteFrame(GameManager::GetCharacterEffectIconPath(chip->getEffectIcon()));
            passive->setPosition(size.width / 4.0f, size.height / 4.0f);
        }
    }
    const platform::Color3B gradeColor = GameManager::GetEquipColor(grade);
    if (ZubNode::ZubLabel* name = resultLabel(resultLayer, "DATACHIP_NAME")) {
        const InfoItem* item = UserInfo::getInstance().getItem(chip->getIdx());
        name->setString(item ? item->getName() : std::string());
        name->setColor(gradeColor);
    }
    if (ZubNode::ZubLabel* gradeName = resultLabel(resultLayer, "DATACHIP_GRADE")) {
        gradeName->setString(GameManager::GetEquipRareName(grade));
        gradeName->setColor(gradeColor);
    }
    platform::Node* beforeBox = resultBox(resultLayer, "BEFORE_BG");
    platform::Node* afterBox = resultBox(resultLayer, "AFTER_BG");
    ZubNode::ZubLabel* before = resultLabel(beforeBox, "BEFORE_OPTION");
    ZubNode::ZubLabel* after = resultLabel(afterBox, "AFTER_OPTION");
    ZubNode::ZubLabel* title = resultLabel(resultLayer, "DATACHIP_TITLE");
    platform::Node* arrow = resultBox(resultLayer, "ARROW");
    // Undoes the red that an earlier failure left on this label.
    if (before) before->setColor(kLight);
    ZubNode::ZubLabel* bounced = nullptr;
    // An option change shows old and new side by side; a grade change uses the first box alone.
    if (mode == TYPE_OPTION) {
        if (title) title->setString(Language::Lang("common_2234"));
        if (arrow) arrow->setVisible(true);
        if (afterBox) afterBox->setVisible(true);
        if (before) before->setString(beforeText);
        if (after) after->setString(data_chip_parts::optionText(chip));
        bounced = after;
    } else {
        if (title) title->setString(Language::Lang(success ? "common_2236" : "common_2237"));
        if (before) {
            if (!success) before->setColor(kFailureRed);
            // `chip` is already the raised chip after a success and the unchanged one after a
            // failure, so this box shows the current option in both cases.
            before->setString(data_chip_parts::optionText(chip));
        }
        if (arrow) arrow->setVisible(false);
        if (afterBox) afterBox->setVisible(false);
        if (success) bounced = before;
    }
    if (bounced) {
        // A second call may find the bounce half done. Stopping it and restoring the scale keeps
        // two sequences from pulling at one label.
        bounced->stopAllActions();
        bounced->setScale(1.0f);
        // Waits 0.4 s, flattens the text, opens it again and overshoots slightly before settling
        // at normal size: five steps of 0.15 s, 1.15 s in total.
        bounced->runAction(platform::Sequence::create(
            platform::DelayTime::create(0.4f), platform::ScaleTo::create(0.15f, 1.0f, 0.0f),
            platform::ScaleTo::create(0.15f, 1.0f, 1.0f), platform::ScaleTo::create(0.15f, 1.03f, 1.0f),
            platform::ScaleTo::create(0.15f, 1.0f, 1.09f), platform::ScaleTo::create(0.15f, 1.0f, 1.0f)));
    }
}

void DataChipUpgradePopup::closeResult() {
    if (!resultLayer) return;
    if (ZubNode::ZubLabel* after = resultLabel(resultBox(resultLayer, "AFTER_BG"), "AFTER_OPTION"))
        after->stopAllActions();
    resultLayer->setVisible(false);
    // Checked on closing, when the price has already been taken, so the offer goes by what is
    // left.
    if (offer_triggers::isShort(settingInt(E_SETTING::EQUIPMENT_RARE_SCROLL), kScrollOffer))
        offer_triggers::report(kScrollOffer);
    // Raising from 3 to 4 ends the popup with its result; raising from 2 to 3 leaves it open for
    // another try.
    if (mode == TYPE_GRADE && chip && chip->getGrade() >= kTopGrade) hidePopup();
}
