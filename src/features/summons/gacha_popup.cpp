/*
 * Runs the summon popup for two kinds of draw, zuvuvor and data chip, with gachaType choosing the
 * records, server calls and texts. initUI builds the frame with the conditions hidden, showPopup
 * asks the server for the current state, and drawUI fills in prices and lines once that read
 * answers. A confirmed price button leads to summonStart, which presents the results and may call
 * showPopup again to read the new state. Prices and odds come from the table record that the
 * user's current index selects, so they are looked up afresh at each drawing.
 */
#include "features/summons/gacha_popup.h"

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "data/summon/info_pickup_gacha.h"
#include "data/summon/info_summon_probability.h"
#include "data/summon/summon_tables.h"
#include "features/summons/summon_adverts.h"
#include "features/summons/summon_layout.h"
#include "net/messages/packet_manager_summons.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/opening_read.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/reward/reward_popup.h"
#include "ui/system_popup_parts.h"
#include "ui/text_button.h"

namespace {

using namespace summon_layout;

constexpr const char* kGachaScreen = "summon popup";
constexpr int kZuvuvorRewardType = 17;
constexpr int kDataChipRewardType = 20;
constexpr int kRarities = 5;
// Starting heights only: drawLines moves the labels it fills to heights of its own for each kind.
constexpr float kLineY[GachaPopup::kLines] = {606.0f, 563.0f, 534.0f, 502.0f, 470.0f, 430.0f, 390.0f, 358.0f};

// What differs between the two kinds.
struct GachaKind {
    const char* boxPicture;
    int boxType;
    // A format with a two-digit number slot, handed on unfilled to summon_results::present.
    const char* summonEvent;
    const char* chanceTitle;
};
// Indexed directly by gachaType, so the entries must keep the order of the GACHA_TYPE values, and
// a further kind needs its entry here.
constexpr GachaKind kKinds[] = {
    {"res/ui/shop/zuvuvor_box_bg.png", 11112, "m_zuvuvor_gacha_%02d", "common_2168"},
    {"res/ui/shop/datachip_box_bg.png", 11113, "m_datachip_gacha_%02d", "common_2169"},
};

// The prices of the kind's record and the discounts the server reports left.
SummonBar::Prices prices(GachaPopup::GACHA_TYPE type) {
    const UserInfo& user = UserInfo::getInstance();
    if (type == GachaPopup::GACHA_ZUVUVOR) {
        const InfoZuvuvorGacha* record =
            GameManager::getInstance().summons().GetInfoZuvuvorGacha(user.getZuvuvorGachaIndex(), true);
        // Without a record for the user's index the bar is given default prices; the caller has no
        // separate failure to handle.
        if (record == nullptr) return {};
        // The values are matched by position: single and ten price, their event prices, then the
        // discounts left for one and for ten. Swapping two of the same type would still compile.
        return {record->getPriceOne(), record->getPriceTen(), record->getEventPriceOne(), record->getEventPriceTen(),
                user.getZuvuvorGachaDiscount1(), user.getZuvuvorGachaDiscount10()};
    }
    const InfoDataChipGacha* record =
        GameManager::getInstance().equipment().GetInfoDataChipGacha(user.getDataChipGachaIndex(), true);
    if (record == nullptr) return {};
    return {record->getPriceOne(), record->getPriceTen(), record->getEventPriceOne(), record->getEventPriceTen(),
            user.getDataChipGachaDiscount1(), user.getDataChipGachaDiscount10()};
}

}  // namespace

GachaPopup* GachaPopup::create(GACHA_TYPE type) {
    // A failed init deletes the object here, so the caller gets either null or a popup already
    // given to the autorelease pool. Code that keeps it longer must add it to a parent or retain
    // it.
    auto* popup = new GachaPopup(type);
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool GachaPopup::init() {
    if (!PopupBase::init()) return false;
    setName(kName);
    return true;
}

// Drawing the advert button and counting down both take the advert from here, so the two always
// refer to the same one.
const RewardedAdvert& GachaPopup::advert() const {
    return gachaType == GACHA_ZUVUVOR ? summon_adverts::kZuvuvor : summon_adverts::kDataChip;
}

void GachaPopup::initUI() {
    platform::Scale9Sprite* panel = buildFrame(kName, GameButton::TYPE_ADS_STACKED);

    // Built with the zuvuvor picture for either kind; drawUI puts in the right one at the first
    // showing.
    boxPicture = ui_nodes::panel("res/ui/shop/zuvuvor_box_bg.png", platform::Size(700.0f, 564.0f), kGachaScreen);
    boxPicture->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    boxPicture->setPosition(kPanelWidth / 2.0f, 680.0f);
    panel->addChild(boxPicture);

    conditions = platform::Node::create();
    // Stays hidden until drawUI runs, so the separators and the chance button do not appear around
    // empty lines while the read is under way.
    conditions->setVisible(false);
    panel->addChild(conditions);
    for (float y : {632.0f, 330.0f}) {
        platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kGachaScreen);
        line->setPosition(kPanelWidth / 2.0f, y);
        conditions->addChild(line);
    }
    for (std::size_t i = 0; i < kLines; ++i) {
        lines[i] = ui_nodes::label("", Language::CommonFont(), 20.0f, kConditionText);
        // Anchored at the left middle, so texts of different length share the same left edge. The
        // width limit keeps long translations within 680.
        lines[i]->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        lines[i]->setMaxScaleWidth(680.0f);
        lines[i]->setPosition(30.0f, kLineY[i]);
        conditions->addChild(lines[i]);
    }
    if (TextButton* chances = TextButton::create(TextButton::TYPE_GREEN, platform::Size(286.0f, 80.0f),
                                                 [this](ZubNode::ZubButtonItem*) {
                                                     SoundManager::SoundEffectStart(system_popup::kButtonSound);
                                                     showChanceTable();
                                                 })) {
        chances->setName("BACK");
        chances->setPosition(kPanelWidth / 2.0f, 268.0f);
        chances->setText(Language::Lang("common_2170"), 0.0f);
        if (chances->label != nullptr) {
            // Half of the button's width of 286, which centres the label; the limit of 270 leaves
            // 8 free on each side.
            chances->label->setPositionX(143.0f);
            chances->label->setMaxScaleWidth(270.0f);
        }
        conditions->addChild(chances);
    }
}

// Also serves as the refresh after a summon, so it must work on a popup that is already on screen.
// The cover goes up first and each way the read can end has to deal with it.
void GachaPopup::showPopup() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    restartCountdown();
    // Shown only once the read answers; any other ending takes it off the HUD's list.
    const OpeningRead<GachaPopup> opening(this);
    auto drawn = [opening](const char*) {
        // The popup may have gone while the read was out. Then there is nothing to draw, and only
        // the cover raised above has to be lowered.
        if (GachaPopup* popup = opening.popup()) {
            popup->drawAfterRead([popup](bool madeVisible) { popup->drawUI(madeVisible); });
        } else {
            PopupManager::getInstance()->hideLoadingPopup(false);
        }
        opening.end();
    };
    auto failed = [opening] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        opening.end();
    };
    // Just one branch runs, so moving the drawn callback in both of them is fine.
    if (gachaType == GACHA_ZUVUVOR) {
        PacketManager::Summons::readZuvuvorGacha(std::move(drawn), failed);
    } else {
        PacketManager::Summons::readDataChipGacha(std::move(drawn), failed);
    }
}

void GachaPopup::onClick_Button(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    if (sender == nullptr) return;
    const std::string name = sender->getName();
    if (name == "START1" || name == "START10") {
        // The confirmation works from the button itself, so a sender that carries one of these
        // names but is not a PriceButton is ignored.
        const auto* button = dynamic_cast<const PriceButton*>(sender);
        if (button == nullptr) return;
        // 0 stands for a single summon and 1 for ten; summonStart passes the number on as the
        // request type.
        const int kind = name == "START1" ? 0 : 1;
        // The counted reference keeps the popup alive while the confirmation is open, so the
        // callback can still use it if the popup is closed in the meantime.
        const platform::RefPtr<GachaPopup> self(this);
        SummonBar::confirm(*button, [self, kind] { self->summonStart(kind, false); });
    } else if (name == "ADS") {
        sendAdsTimeCheck();
    }
}

void GachaPopup::drawUI(bool firstShow) {
    bar.showChoosing(false);
    bar.drawAdvert(advert());
    if (conditions != nullptr) conditions->setVisible(true);
    // The box picture depends only on the kind, which needs setting once; later refreshes change
    // just the prices and lines.
    if (firstShow && boxPicture != nullptr) boxPicture->getSprite()->setTexture(kKinds[gachaType].boxPicture);
    bar.drawPrices(prices(gachaType));
    drawLines();
}

void GachaPopup::drawLines() {
    // All labels are emptied first, because the kinds fill different numbers of them: 4 for data
    // chips and 7 for zuvuvors. It also leaves no old text behind when the record is missing.
    for (ZubNode::ZubLabel* line : lines)
        if (line != nullptr) line->setString("");
    const UserInfo& user = UserInfo::getInstance();
    if (gachaType == GACHA_DATACHIP) {
        const InfoDataChipGacha* record =
            GameManager::getInstance().equipment().GetInfoDataChipGacha(user.getDataChipGachaIndex(), true);
        if (record == nullptr) return;
        const std::string texts[] = {keyText("common_8", record->getPriceOne()), Language::Lang("common_6"),
                                     Language::Lang("common_2173"), Language::Lang("common_2174")};
        constexpr float kChipLineY[] = {570.0f, 520.0f, 455.0f, 420.0f};
        // The bound must match the number of texts and heights above and may not exceed kLines.
        for (std::size_t i = 0; i < 4; ++i) {
            lines[i]->setString(texts[i]);
            lines[i]->setPositionY(kChipLineY[i]);
        }
        return;
    }
    const InfoZuvuvorGacha* record =
        GameManager::getInstance().summons().GetInfoZuvuvorGacha(user.getZuvuvorGachaIndex(), true);
    if (record == nullptr) return;
    const std::string texts[] = {keyText("common_8", record->getPriceOne()),
                                 Language::Lang("common_6"),
                                 keyText("common_2171", record->getCount3()),
                                 Language::Lang("common_2172"),
                                 Language::Lang("common_9"),
                                 keyText("common_442", record->getBonus1(), record->getRate1() * 100.0f),
                                 keyText("common_802", record->getBonus2(), record->getRate2() * 100.0f)};
    constexpr float kZuvuvorLineY[] = {606.0f, 563.0f, 502.0f, 470.0f, 430.0f, 390.0f, 358.0f};
    for (std::size_t i = 0; i < 7; ++i) {
        lines[i]->setString(texts[i]);
        lines[i]->setPositionY(kZuvuvorLineY[i]);
    }
}

void GachaPopup::update(float dt) { countDown(dt, advert()); }

void GachaPopup::summonStart(int kind, bool byAd) {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Holds the popup until the reply comes, since the callback reads gachaType from it even if it
    // has been closed by then.
    const platform::RefPtr<GachaPopup> self(this);
    auto summoned = [self, kind](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        const GachaKind& shown = kKinds[self->gachaType];
        // If the results cannot be presented, the popup is left as it is and no new read is made.
        if (!summon_results::present(shown.boxType, shown.summonEvent, kind == 1)) return;
        // Only a popup still attached to a parent is refreshed, which brings in the prices and
        // discounts left after this summon. Without the test, a popup closed during the request
        // would open again.
        if (self->getParent() != nullptr) self->showPopup();
    };
    if (gachaType == GACHA_ZUVUVOR) {
        // The plain number is cast straight to the request's enum, here and in the other branch,
        // so both enums must keep 0 for one and 1 for ten.
        PacketManager::Summons::summonZuvuvorGacha(static_cast<PacketManager::Summons::ZuvuvorType>(kind), byAd,
                                                   std::move(summoned));
    } else {
        PacketManager::Summons::summonDataChip(static_cast<PacketManager::Summons::DataChipType>(kind), byAd,
                                               std::move(summoned));
    }
}

void GachaPopup::showChanceTable() {
    RewardPopup* rewards = RewardPopup::shared();
    if (rewards == nullptr) return;
    // The reward popup is shared, so entries from an earlier use have to go before new ones are
    // added.
    rewards->clearList();
    const UserInfo& user = UserInfo::getInstance();
    GameManager& tables = GameManager::getInstance();
    if (gachaType == GACHA_ZUVUVOR) {
        const InfoZuvuvorGacha* record = tables.summons().GetInfoZuvuvorGacha(user.getZuvuvorGachaIndex(), true);
        if (record == nullptr) return;
        for (int rarity = 1; rarity <= kRarities; ++rarity) {
            const float chance = record->getPer(rarity);
            // A rarity with no chance is left out altogether, so its members do not appear in the
            // list at 0 percent.
            if (chance == 0.0f) continue;
            const std::vector<InfoMonster*> zuvuvors = tables.characters().GetZuvuvorInfoByRarity(rarity);
            for (const InfoMonster* zuvuvor : zuvuvors) {
                StructReward entry;
                entry.type = kZuvuvorRewardType;
                entry.index = zuvuvor->getIdx();
                // The chance belongs to the whole rarity and is split evenly among its members:
                // 0.1 over 20 zuvuvors gives 10 / 20 = 0.5 percent each. An empty rarity never
                // reaches this division, as the loop has nothing to visit.
                entry.percent = chance * 100.0f / static_cast<float>(zuvuvors.size());
                rewards->addBoxRewardInfo(entry);
            }
        }
    } else {
        const InfoDataChipGacha* record = tables.equipment().GetInfoDataChipGacha(user.getDataChipGachaIndex(), true);
        if (record == nullptr) return;
        for (const InfoSummonProbability* row : tables.summons().GetSummonProbabilityInfo(record->getItemIdx())) {
            StructReward entry;
            entry.type = kDataChipRewardType;
            entry.index = row->getIIdx();
            entry.count = 1;
            // Here each row carries its own chance, so it is only turned into a percentage and not
            // divided: 0.025 becomes 2.5.
            entry.percent = row->getIPer() * 100.0f;
            rewards->addBoxRewardInfo(entry);
        }
    }
    // Reached only when the record was found; a missing one returns earlier, so no empty table
    // opens for it.
    rewards->showPopup(Language::Lang(kKinds[gachaType].chanceTitle), Language::Lang("common_1731"),
                       RewardPopup::TYPE_BOX_INFO, kPaperText);
}
