// The exchange's creature trade: pieces of a creature of rarity 1 to 4 become pieces of one of the
// next rarity, which the server picks.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "data/characters/info_monster.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/unit_select_popup.h"
#include "features/town/town_piece_trade_popup.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

// Runs the creature tab from pick to result. A pick is kept as an index in the player state, and
// each draw looks it up again, drops it if it can no longer be traded, and shows what would be
// given and received. Sending hands the server that creature's index. The answer updates the piece
// counts and day counters first, whether or not the window is still shown, and only then reaches
// the window, which plays the animation or redraws after a refusal.
constexpr int kZuvuvorPassMission = 1015;
constexpr int kZuvuvorDailyQuest = 1015;
constexpr int kZuvuvorReward = 17;
constexpr int kTopRarity = 5;
constexpr const char* kZuvuvorFont = "fonts/NotoSansCJKkr-Medium.otf";

// The factor of the rarity received: settings 265 to 268 for rarities 2 to 5.
float zuvuvorReceivedFactor(int rarity) {
    // The guard keeps the enum arithmetic inside four consecutive settings: rarity 2 is offset 0
    // and rarity 5 is offset 3. Anything else yields 0.
    if (rarity < 2 || rarity > kTopRarity) return 0.0f;
    return GameManager::GetSettingValue(static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_2) + rarity - 2));
}

// Streaming drops trailing zeros, so 2 shows as "2" and 2.5 as "2.5", where std::to_string would
// give "2.500000".
std::string zuvuvorStreamed(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

int TownPieceTradePopup::zuvuvorPiecesGiven(int rarity) {
    // Rarities 1 to 3 step from the first setting by rarity - 1. Every other value falls to the
    // rarity 4 setting, so callers must rule out the top rarity themselves.
    const E_SETTING setting =
        rarity >= 1 && rarity <= 3
            ? static_cast<E_SETTING>(static_cast<int>(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE) + rarity - 1)
            : E_SETTING::MONSTER_CHANGE_RARE_4_COUNT_PER_ONCE;
    return GameManager::GetSettingInt(setting);
}

void TownPieceTradePopup::initZuvuvorTradeUI() {
    platform::Node* container = slots[TYPE_ZUVUVOR];
    getZuvuvor = makeSlot(container, "GETITEM", 154.0f, "common_2475", false, false);
    delZuvuvor = makeSlot(container, "DELITEM", -160.0f, "common_2476", true, true);
    for (ZubNode::ZubSpriteButton* slot : {getZuvuvor, delZuvuvor}) {
        if (slot->icon != nullptr) slot->icon->setTexture(GameManager::GetItemIconPath(1, false));
    }
    const platform::Size size = container->getContentSize();
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    line->setPosition(size.width / 2.0f, 80.0f);
    container->addChild(line);
    ZubNode::ZubLabel* rule = ui_nodes::label(Language::Lang("common_2477"), kZuvuvorFont, 20, platform::Color3B(94, 72, 50));
    rule->setName("rule");
    rule->setMaxScaleWidth(size.width - 125.0f);
    rule->setPosition(size.width / 2.0f - 5.0f, 80.0f - 32.0f);
    container->addChild(rule);
}

void TownPieceTradePopup::drawZuvuvorTradeUI() {
    chosenZuvuvor = nullptr;
    // Index 0 means nothing is chosen. The saved pick is checked on every draw because pieces may
    // have been spent since: with a cost of 10, a creature down from 15 pieces to 5 is cleared
    // here.
    if (const int saved = UserInfo::getZuvuvorTradeSlot(); saved != 0) {
        InfoMonster* zuvuvor = UserInfo::getInstance().getZuvuvor(saved);
        // Order matters: the null test guards the two reads after it, and the rarity test stops a
        // top-rarity creature from being priced as rarity 4.
        if (zuvuvor == nullptr || zuvuvor->getRarity() >= kTopRarity ||
            zuvuvor->getPiece() < zuvuvorPiecesGiven(zuvuvor->getRarity())) {
            UserInfo::setZuvuvorTradeSlot(0);
        } else {
            chosenZuvuvor = zuvuvor;
        }
    }
    if (chosenZuvuvor != nullptr) {
        const int rarity = chosenZuvuvor->getRarity();
        const int given = zuvuvorPiecesGiven(rarity);
        // The factor belongs to the rarity received, hence rarity + 1. If a rarity 3 creature
        // gives 10 pieces and the rarity 4 factor is 0.2, the slot shows 2.
        const float received = rarity >= 1 && rarity <= 4 ? static_cast<float>(given) * zuvuvorReceivedFactor(rarity + 1) : 0.0f;
        showSlot(getZuvuvor, ZubUtils::format("res/icon/monster/monster_mix_%d.png", rarity + 1), false, zuvuvorStreamed(received));
        showSlot(delZuvuvor, GameManager::GetMonsterIconPath(chosenZuvuvor->getType(), chosenZuvuvor->getRid(), true), false,
                 std::to_string(given));
    } else {
        hideSlot(getZuvuvor);
        hideSlot(delZuvuvor);
    }
    drawTradeButtons(chosenZuvuvor != nullptr);
}

void TownPieceTradePopup::onClick_Zuvuvor(ZubNode::ZubButtonItem*) {
    if (busy) return;
    UnitSelectPopup* picker = hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName);
    if (picker == nullptr) return;
    // The callback holds a plain pointer to this window, so it goes through listedAsker and is
    // used only if that returns a window.
    picker->showZuvuvorTradeTargetPopup(UnitSelectPopup::kTradeTargetRarity, [asker = this](CellUnit* cell) {
        if (TownPieceTradePopup* open = listedAsker(asker)) open->selectZuvuvor(cell);
    });
    picker->setNeedCount(1);
    picker->setTitle(Language::Lang("common_1524"));
    picker->setDesc(ZubUtils::format(Language::Lang("common_767").c_str(),
                                     static_cast<double>(GameManager::GetSettingValue(E_SETTING::MONSTER_CHANGE_RARE_1_COUNT_PER_ONCE))));
    picker->setDefaultCount({});
}

void TownPieceTradePopup::selectZuvuvor(CellUnit* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    // Only the index is stored. The redraw turns it into a creature, so a pick with too few pieces
    // is cleared and leaves both slots hidden.
    UserInfo::setZuvuvorTradeSlot(cell->getInfo()->getIdx());
    drawZuvuvorTradeUI();
    if (UnitSelectPopup* picker = hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName)) picker->hidePopup();
}

void TownPieceTradePopup::sendZuvuvorTrade(bool, bool advert) {
    if (!hudLists(this) || chosenZuvuvor == nullptr) return;
    beginSending();
    // The captured reference keeps this popup alive until the answer arrives, even if it has been
    // closed meanwhile.
    PacketManager::TownTrades::zuvuvorTrade(
        static_cast<std::uint32_t>(chosenZuvuvor->getIdx()), advert, [self = held()](const PacketManager::TownTrades::ZuvuvorReply* reply) {
            int received = 0;
            if (reply != nullptr) {
                UserInfo& user = UserInfo::getInstance();
                // The reply carries the new total, not the gain, so the gain must be worked out
                // before setPiece overwrites the old count: 30 held and 34 in the reply make 4
                // received.
                InfoMonster* got = user.getZuvuvor(reply->get_index());
                // A creature the player state lacks held no pieces before.
                received = countLeft(reply->get_piece(), got != nullptr ? got->getPiece() : 0);
                if (got != nullptr) got->setPiece(reply->get_piece(), true);
                if (InfoMonster* gave = user.getZuvuvor(reply->del_index())) gave->setPiece(reply->del_piece(), false);
                user.zuvuvorTradeCount = reply->trades();
                user.setZuvuvorTradeAdsLeft(clampedNumber<std::int32_t>(reply->ads(), {"zuvuvorTrade", "ads"}));
            }
            if (TownPieceTradePopup* open = stillShown(self)) {
                // Both fields are filled before recvZuvuvorTrade starts the animation, because
                // showZuvuvorResult reads them later. A refusal leaves them at 0.
                open->receivedZuvuvor = reply != nullptr ? reply->get_index() : 0;
                open->receivedCount = received;
                open->recvZuvuvorTrade(reply);
            } else if (reply == nullptr) {
                // The window is gone: the top bar still shows the balances the refusal left.
                self->failedTrade();
            } else {
                // recvZuvuvorTrade does this count for a window still shown, so counting here only
                // when it is gone keeps it to once per trade.
                countTrade(reply->gems(), kZuvuvorPassMission, kZuvuvorDailyQuest);
            }
        });
}

void TownPieceTradePopup::recvZuvuvorTrade(const PacketManager::TownTrades::ZuvuvorReply* reply) {
    if (reply == nullptr) {
        failedTrade();
        drawResetUI();
        return;
    }
    countTrade(reply->gems(), kZuvuvorPassMission, kZuvuvorDailyQuest);
    startTradeAnimation();
}

void TownPieceTradePopup::showZuvuvorResult() {
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) return;
    // Shows the creature and gain recorded from the reply, not the amount previewed in the slot.
    rewards->addReward(kZuvuvorReward, receivedZuvuvor, receivedCount, false);
    rewards->showPopup(Language::Lang("common_2479"), "", RewardPopup::E_REWARDPOPUP_TYPE(0), platform::Color3B(94, 72, 50));
}
