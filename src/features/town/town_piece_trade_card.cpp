// The exchange's hero-piece trade: pieces of a material hero become pieces of an owned target hero.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/heroes/unit_select_popup.h"
#include "features/town/town_piece_trade_popup.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

// Keys under which UserInfo remembers the two chosen heroes. The stored value is the hero's index,
// and 0 means nothing is chosen.
constexpr int kCardMaterialSlot = 1;
constexpr int kCardTargetSlot = 2;
constexpr int kCardTradePortrait = 44;
constexpr int kCardPassMission = 1007;
constexpr int kCardDailyQuest = 1007;
constexpr int kCardTradeOffer = 13;
constexpr const char* kCardSlotPicture = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kCardPlusPicture = "res/ui/craft/craft_material_plus_2.png";
constexpr const char* kCardFont = "fonts/NotoSansCJKkr-Medium.otf";

float cardPerTrade() { return GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_PER_ONCE); }
float cardRatio() { return GameManager::GetSettingValue(E_SETTING::CARD_CHANGE_COUNT_RATIO); }

// A float in the default stream look: 10 shows as 10, 2.5 as 2.5.
std::string cardStreamed(float value) {
    // The default stream precision is six significant digits, so a value such as 1234567 would
    // come out in exponent form.
    std::ostringstream out;
    out << value;
    return out.str();
}

UnitSelectPopup* cardPicker() { return hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName); }

// The player's hero a reply names; an index past the int range names none.
InfoUnit* tradedHero(std::uint32_t index, std::string_view field) {
    const std::optional<int> idx = exactNumber<int>(index, {"pieceTrade", field});
    return idx ? UserInfo::getInstance().getCharacter(*idx) : nullptr;
}

// What an answered card trade counts, whether or not its window is still shown.
void tallyPieceTrade(const PacketManager::TownTrades::PieceReply& reply) {
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kCardTradePortrait, 0, 0);
    // countTrade returns early without a scene, while the package update below is sent either way.
    TownPieceTradePopup::countTrade(reply.gems(), kCardPassMission, kCardDailyQuest);
    PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kCardTradeOffer), nullptr);
}

}  // namespace

// Builds one slot of a trade with its parts hidden until showSlot fills them. The node name
// matters: GETCARD and DELCARD lead a tap to the hero picker, and other tappable slots are routed
// by the current `kind`. `caption` may be null for no text, and `plus` adds the blinking sign that
// hideSlot brings back when the slot is empty.
ZubNode::ZubSpriteButton* TownPieceTradePopup::makeSlot(platform::Node* container, const char* name, float dx,
                                                        const char* caption, bool plus, bool tappable) {
    const platform::Size size = container->getContentSize();
    ZubNode::ZubSpriteButton* slot = ZubNode::ZubSpriteButton::create(kCardSlotPicture, [this, tappable](ZubNode::ZubButtonItem* sender) {
        // A slot that shows a result, such as the item received for gold, is still a button but
        // ignores its taps.
        if (!tappable) return;
        const std::string& node = sender->getName();
        if (node == "GETCARD" || node == "DELCARD") {
            onClick_TradeCard(sender);
        } else if (kind == TYPE_GOLD) {
            onClick_Gold(sender);
        } else {
            onClick_Zuvuvor(sender);
        }
    });
    slot->setName(name);
    slot->setScale(0.8f);
    slot->setPosition(size.width / 2.0f + dx, size.height / 2.0f - 10.0f);
    container->addChild(slot, 5);
    const platform::Size box = slot->getContentSize();
    // Created empty so that there is a sprite for showSlot to give a picture to.
    slot->createIcon("");
    if (slot->icon != nullptr) {
        slot->icon->setName("icon");
        slot->icon->setVisible(false);
    }
    if (plus) {
        slot->createIcon2(kCardPlusPicture);
        if (slot->icon2 != nullptr) {
            slot->icon2->setName("plus");
            slot->icon2->setPosition(box.width - 40.0f, 40.0f);
            // One blink lasts 0.5 + 0.5 + 0.3 = 1.3 seconds and repeats without end.
            slot->icon2->runAction(platform::RepeatForever::create(platform::Sequence::create(
                platform::FadeOut::create(0.5f), platform::FadeIn::create(0.5f), platform::DelayTime::create(0.3f))));
        }
    }
    slot->createLabel("", kCardFont, 26, platform::Color3B::WHITE);
    if (slot->label != nullptr) {
        slot->label->setName("count");
        slot->label->enableOutline(platform::Color4B::BLACK, 1);
        slot->label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        // Anchored at its lower right corner, so a longer count grows to the left and stays inside
        // the slot's right edge.
        slot->label->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
        slot->label->setAlignment(platform::TextHAlignment::RIGHT);
        slot->label->setPosition(box.width - 25.0f, 25.0f);
        slot->label->setVisible(false);
    }
    if (caption != nullptr) {
        ZubNode::ZubLabel* text = ui_nodes::outlinedLabel(Language::Lang(caption), 28, platform::Color3B::WHITE);
        text->setName("caption");
        text->setPosition(0.5f * box.width, -25.0f);
        slot->addChild(text);
    }
    return slot;
}

// Turns a slot to its filled look: the plus goes, the icon and count appear. `frame` tells how to
// read `icon`: true for a sprite frame name, as the hero icons use, false for a picture file, as
// the gold and item icons use.
void TownPieceTradePopup::showSlot(ZubNode::ZubSpriteButton* slot, const std::string& icon, bool frame,
                                   const std::string& count) {
    if (slot->icon2 != nullptr) slot->icon2->setVisible(false);
    if (slot->icon != nullptr) {
        if (frame) {
            slot->icon->setSpriteFrame(icon);
        } else {
            slot->icon->setTexture(icon);
        }
        slot->icon->setScale(2.0f);
        ui_nodes::nearestClamped(slot->icon);
        slot->icon->setVisible(true);
    }
    if (slot->label != nullptr) {
        slot->label->setString(count);
        slot->label->setVisible(true);
    }
}

// Returns a slot to its empty look. The old picture and count stay set underneath, and showSlot
// replaces them before they are seen again.
void TownPieceTradePopup::hideSlot(ZubNode::ZubSpriteButton* slot) {
    if (slot->icon != nullptr) slot->icon->setVisible(false);
    if (slot->label != nullptr) slot->label->setVisible(false);
    if (slot->icon2 != nullptr) slot->icon2->setVisible(true);
}

// Needs slots[TYPE_CARD], so initUI creates the three containers before it calls this.
void TownPieceTradePopup::initCardTradeUI() {
    platform::Node* container = slots[TYPE_CARD];
    getCard = makeSlot(container, "GETCARD", 154.0f, "common_93", true, true);
    delCard = makeSlot(container, "DELCARD", -160.0f, "common_67", true, true);
    // Until a hero is chosen each icon holds the first hero's small picture, hidden.
    for (ZubNode::ZubSpriteButton* slot : {getCard, delCard})
        if (slot->icon != nullptr) slot->icon->setSpriteFrame(GameManager::GetCharacterSmallIconPath(0, ""));
    const platform::Size size = container->getContentSize();
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kName);
    line->setPosition(size.width / 2.0f, 80.0f);
    container->addChild(line);
    // The translated text takes two floating-point values in this order, the ratio and then the
    // pieces per trade. A translation has to keep that order and type.
    ZubNode::ZubLabel* rule = ui_nodes::label(
        ZubUtils::format(Language::Lang("common_1528").c_str(), static_cast<double>(cardRatio()), static_cast<double>(cardPerTrade())),
        kCardFont, 20, platform::Color3B(94, 72, 50));
    rule->setName("rule");
    rule->setPosition(size.width / 2.0f, 80.0f - 32.0f);
    container->addChild(rule);
}

// Works out both heroes afresh from the saved indices on each draw, so `targetHero` and
// `materialHero` merely mirror what UserInfo remembers. To change a choice, write the saved slot
// and redraw; setting the pointers alone would be undone here.
void TownPieceTradePopup::drawCardTradeUI() {
    UserInfo& user = UserInfo::getInstance();
    const float once = cardPerTrade();
    targetHero = nullptr;
    if (const int saved = UserInfo::getCardTradeSlot(kCardTargetSlot); saved != 0) {
        InfoUnit* hero = user.getCharacter(saved);
        // A saved index may no longer name a hero the player owns. One that is missing or below
        // level 1 is forgotten, so the next draw starts with an empty slot.
        if (hero == nullptr || hero->getLevel() < 1) {
            UserInfo::setCardTradeSlot(kCardTargetSlot, 0);
        } else {
            targetHero = hero;
        }
    }
    if (targetHero != nullptr) {
        // A ratio of 0 or below gives nothing rather than a division by it.
        const float received = cardRatio() > 0.0f ? once / cardRatio() : 0.0f;
        // With 10 pieces per trade and a ratio of 2.5 this shows 10 / 2.5 = 4. The figure is for
        // display; the pieces credited come from the reply.
        showSlot(getCard, GameManager::GetCharacterSmallIconPath(targetHero->getRid(), targetHero->getSkinName(false)), true,
                 ZubUtils::format("%.0f", static_cast<double>(received)));
    } else {
        hideSlot(getCard);
    }
    materialHero = nullptr;
    if (const int saved = UserInfo::getCardTradeSlot(kCardMaterialSlot); saved != 0) {
        InfoUnit* hero = user.getCharacter(saved);
        // A hero that cannot pay for one more trade is dropped. At 10 pieces per trade, one left
        // with 7 after a trade empties the slot on the next draw.
        if (hero != nullptr && static_cast<float>(hero->getPiece()) < once) {
            UserInfo::setCardTradeSlot(kCardMaterialSlot, 0);
        } else {
            // Also reached when the index finds no hero; the pointer is then null and the slot is
            // drawn empty.
            materialHero = hero;
        }
    }
    if (materialHero != nullptr) {
        showSlot(delCard, GameManager::GetCharacterSmallIconPath(materialHero->getRid(), materialHero->getSkinName(false)),
                 true, cardStreamed(once));
    } else {
        hideSlot(delCard);
    }
    // The trade can start once both sides are filled.
    drawTradeButtons(targetHero != nullptr && materialHero != nullptr);
}

// Opens the hero list for the tapped side and hands it the hero already chosen on the other side.
// The list may outlast this window, so the callback keeps a bare pointer and passes it through
// listedAsker before using it.
void TownPieceTradePopup::onClick_TradeCard(ZubNode::ZubButtonItem* sender) {
    if (busy || sender == nullptr) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    UnitSelectPopup* list = cardPicker();
    if (list == nullptr) return;
    if (sender->getName() == "GETCARD") {
        list->showPieceTradeTargetPopup(materialHero, [asker = this](CellUnit* cell) {
            if (TownPieceTradePopup* open = listedAsker(asker)) open->selectGetUnit(cell);
        });
    } else if (sender->getName() == "DELCARD") {
        list->showPieceTradeMaterialPopup(targetHero, [asker = this](CellUnit* cell) {
            if (TownPieceTradePopup* open = listedAsker(asker)) open->selectDelUnit(cell);
        });
    }
}

void TownPieceTradePopup::selectGetUnit(CellUnit* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    // Saved before drawKind, because the draw reads the hero back from this slot.
    UserInfo::setCardTradeSlot(kCardTargetSlot, cell->getInfo()->getIdx());
    if (guideButton != nullptr) guideButton->setVisible(true);
    drawKind();
    if (UnitSelectPopup* list = cardPicker()) list->hidePopup();
}

void TownPieceTradePopup::selectDelUnit(CellUnit* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    // Saved first for the same reason as the target. If the hero has too few pieces for one trade,
    // the draw that follows clears the choice again.
    UserInfo::setCardTradeSlot(kCardMaterialSlot, cell->getInfo()->getIdx());
    if (guideButton != nullptr) guideButton->setVisible(true);
    drawKind();
    if (UnitSelectPopup* list = cardPicker()) list->hidePopup();
}

// Sends the two hero indices, not an amount. It stops when the window is no longer listed or a
// side is empty, which also covers a video that ends after the window has closed.
void TownPieceTradePopup::sendPieceTrade(bool, bool advert) {
    if (!hudLists(this) || targetHero == nullptr || materialHero == nullptr) return;
    // Sets `busy` before the request goes out, so a second tap cannot send the trade twice.
    beginSending();
    PacketManager::TownTrades::pieceTrade(
        static_cast<std::uint32_t>(targetHero->getIdx()), static_cast<std::uint32_t>(materialHero->getIdx()), advert,
        [self = held()](const PacketManager::TownTrades::PieceReply* reply) {
            // The player state is updated before asking about the window, so the pieces are right
            // even if it has closed. The reply carries new totals, not differences, and they
            // simply replace the old values.
            if (reply != nullptr) {
                UserInfo& user = UserInfo::getInstance();
                // An index that finds no hero skips this side; the other side and the counters are
                // still taken.
                if (InfoUnit* got = tradedHero(reply->get_index(), "get_index"))
                    got->setPiece(clampedNumber<int>(reply->get_piece(), {"pieceTrade", "get_piece"}), true);
                if (InfoUnit* gave = tradedHero(reply->del_index(), "del_index"))
                    gave->setPiece(clampedNumber<int>(reply->del_piece(), {"pieceTrade", "del_piece"}), false);
                // drawTradeButtons works out the next price from this count, so it has to be
                // stored before the trade ends and the buttons are redrawn.
                user.pieceTradeCount = reply->trades();
                user.setPieceTradeAdsLeft(clampedNumber<std::int32_t>(reply->ads(), {"pieceTrade", "ads"}));
            }
            // Three outcomes: a window still shown handles the reply itself, a closed one with no
            // reply frees its busy state, and a closed one with a reply does the counting without
            // the animation.
            if (TownPieceTradePopup* open = stillShown(self)) {
                open->recvPieceTrade(reply);
            } else if (reply == nullptr) {
                // The window is gone: the top bar still shows the balances the refusal left.
                self->failedTrade();
            } else {
                // The window is gone: the player state still takes the rest of the trade.
                tallyPieceTrade(*reply);
            }
        });
}

void TownPieceTradePopup::recvPieceTrade(const PacketManager::TownTrades::PieceReply* reply) {
    if (reply == nullptr) {
        failedTrade();
        return;
    }
    // Counted here because the callback leaves the tally to the window while it is shown. Doing it
    // in both places would count the trade twice.
    tallyPieceTrade(*reply);
    // Last, since a skeleton without the animation ends the trade at once.
    startTradeAnimation();
}
