/*
 * Builds and fills the panel for one seal slot of a creature. create makes the nodes once, and
 * setData can then be called repeatedly to show another creature or slot. It stores the creature
 * index and slot, which drawBreadProp and the button handler read later, so it must run before
 * either. The seal_tab functions hold the rules for cost, chance and unlocking, read from the game
 * settings. An upgrade press only reports the slot to the callback; nothing here spends items or
 * changes a level.
 */
#include <algorithm>
#include <new>
#include <string>

#include "data/characters/info_monster.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/price_button.h"

using platform::Vec2;

namespace {

const platform::Color3B kSealNameColor(187, 114, 61);
const platform::Color3B kSealTextColor(94, 72, 50);
const platform::Size kWidgetSize(625, 142);
// Indexed by the zero-based slot. If kSealSlots grew without a new entry here, the array would
// still compile, with the extra element holding the enum's zero value.
constexpr std::array<E_SETTING, UnitPopup::kSealSlots> kUnlockSetting = {
    E_SETTING::ZAZIDUDI_UNLOCK_1, E_SETTING::ZAZIDUDI_UNLOCK_2, E_SETTING::ZAZIDUDI_UNLOCK_3};

int settingInt(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

ZubNode::ZubLabel* widgetLabel(platform::Node* parent, const std::string& text, float size,
                               const platform::Color3B& color, const Vec2& at, const Vec2& anchor) {
    ZubNode::ZubLabel* label = hero_window::label(text, size, color);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

namespace seal_tab {

// The seal's item name; a seal no item row names reads "NONE", in the widget and in its toasts.
std::string sealItemName(int itemIdx) { return hero_window::itemName(itemIdx); }

// Slots count from 0 here while getSealIdx counts from 1, so slot 0 asks for index 1. A null
// creature gives 0, the value setData takes as no seal.
int sealValueOf(const InfoMonster* zuvuvor, int slot) { return zuvuvor != nullptr ? zuvuvor->getSealIdx(slot + 1) : 0; }

int unlockEvolution(int slot) {
    return slot >= 0 && slot < UnitPopup::kSealSlots ? settingInt(kUnlockSetting[static_cast<std::size_t>(slot)]) : 0;
}

// Items one upgrade spends: the first raise costs more than the later ones.
int upgradeCost(int level) {
    return settingInt(level == 0 ? E_SETTING::ZAZIDUDI_GET : E_SETTING::ZAZIDUDI_USE);
}

// The chance, in whole percent, of reaching the level after `level`, never past the cap.
int baseChance(int seal, int level) {
    // With a cap of 5, level 2 looks up the chance for level 3, while level 5 stays at 5 rather
    // than asking for a level 6.
    const int target = std::min(level + 1, settingInt(E_SETTING::ZAZIDUDI_MAX_LEVEL));
    return static_cast<int>(GameManager::GetZazidudiGrothProb(seal, target) * 100.0f);
}

}  // namespace seal_tab

// Returns null when either the allocation or initWidget fails. A half-built widget is deleted by
// hand because it has not yet been given to autorelease.
UnitPopup::ZazidudiWidget* UnitPopup::ZazidudiWidget::create(UpgradeCallback callback) {
    auto* widget = new (std::nothrow) ZazidudiWidget;
    if (widget == nullptr) return nullptr;
    if (!widget->initWidget(std::move(callback))) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool UnitPopup::ZazidudiWidget::initWidget(UpgradeCallback callback) {
    if (!init()) return false;
    upgradeCallback = std::move(callback);
    setContentSize(kWidgetSize);
    const float w = kWidgetSize.width;
    const float h = kWidgetSize.height;

    background = hero_window::scale9("res/ui/common/common_text_bg_11.png");
    background->setContentSize(kWidgetSize);
    background->setPosition(w / 2, h / 2);
    addChild(background);

    gradeFrame = platform::Sprite::createWithSpriteFrameName("s_ui_1.png");
    // An unknown frame name falls back to an empty sprite, so setData can later call
    // setSpriteFrame without a null test.
    if (gradeFrame == nullptr) gradeFrame = platform::Sprite::create();
    gradeFrame->setScale(1.4f);
    gradeFrame->setPosition(w * 0.125f, h / 2);
    addChild(gradeFrame);
    sealIcon = platform::Sprite::createWithSpriteFrameName("7001_1.png");
    if (sealIcon == nullptr) sealIcon = platform::Sprite::create();
    sealIcon->setPosition(gradeFrame->getContentSize().width / 2, gradeFrame->getContentSize().height / 2);
    gradeFrame->addChild(sealIcon, 1);

    // The frame is drawn at 1.4 times its size, so 0.7 of its width reaches from its centre to its
    // right edge; 10 more is the gap. A frame 100 wide would give 78.125 + 70 + 10 = 158.125.
    const float textLeft = w * 0.125f + gradeFrame->getContentSize().width * 0.7f + 10;
    sealNameLabel = widgetLabel(this, "ZUVUVOR", 25, kSealNameColor, Vec2(textLeft, h * 0.68f), Vec2(0.0f, 0.0f));
    maxLevelLabel = widgetLabel(this, ZubUtils::format("Max Lv %d", 0), 22, kSealTextColor,
                                Vec2(textLeft + sealNameLabel->getContentSize().width + 4, h * 0.68f), Vec2(0.0f, 0.0f));
    passiveLabel = widgetLabel(this, "PASSIVE NAME", 22, kSealTextColor, Vec2(textLeft, h * 0.476f), Vec2(0.0f, 0.5f));
    probLabel = widgetLabel(this, "", 20, kSealTextColor, Vec2(textLeft, h * 0.36f), Vec2(0.0f, 1.0f));
    probLabel->setBBCode(true);
    probLabel->setLineSpacing(-8.0f);
    probLabel->setMaxLineWidth(w * 0.48f);

    sealUpgradeButton = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, platform::Size(150, 90),
                                            [this](ZubNode::ZubButtonItem* sender) { onClick_ZazidudiUpgrade(sender); });
    // Failing here makes create delete the widget, so setData can use the button without a null
    // test.
    if (sealUpgradeButton == nullptr) return false;
    sealUpgradeButton->setTitleText(Language::Lang("common_311"), 22);
    sealUpgradeButton->setPriceTextSize(10);
    if (sealUpgradeButton->label2 != nullptr) sealUpgradeButton->label2->setMaxScaleWidth(150 * 0.4f);
    sealUpgradeButton->setPriceIconScale(0.7f);
    sealUpgradeButton->setPosition(w * 0.86f, h * 0.4f);
    addChild(sealUpgradeButton);

    sealLevelLabel = widgetLabel(this, "Lv 1", 24, platform::Color3B::WHITE,
                                 Vec2(w * 0.86f, h * 0.4f + 45 + 20), Vec2(0.5f, 0.5f));
    sealLevelLabel->enableOutline(platform::Color4B::BLACK, 1);
    sealLevelLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    sealLockLabel = widgetLabel(this, "", 26, kSealTextColor, Vec2(w / 2, h / 2), Vec2(0.5f, 0.5f));
    sealLockLabel->setVisible(false);
    return true;
}

void UnitPopup::ZazidudiWidget::setData(int zuvuvor, int slot, int bread, bool toggle) {
    // The indices are stored before the early return below, so they name the latest slot even when
    // the widget ends up hidden.
    zuvuvorIdx = zuvuvor;
    slotIndex = slot;
    const InfoMonster* creature = UserInfo::getInstance().getZuvuvor(zuvuvor);
    const int seal = seal_tab::sealValueOf(creature, slot);
    // Covers a missing creature as well as an empty slot, since sealValueOf gives 0 for both. The
    // code below dereferences creature and relies on this return.
    if (seal == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);

    const int need = seal_tab::unlockEvolution(slot);
    const bool open = creature->getEvolution() >= need;
    const int grade = open ? GameManager::GetZazidudiGrade(zuvuvor, slot) : 1;
    gradeFrame->setSpriteFrame(open ? GameManager::GetZazidudiGradePath(zuvuvor, slot) : std::string("s_ui_1.png"));
    sealIcon->setSpriteFrame(GameManager::GetZazidudiIconPath(seal, grade));

    sealNameLabel->setString(seal_tab::sealItemName(seal));
    maxLevelLabel->setPositionX(sealNameLabel->getPositionX() + sealNameLabel->getContentSize().width + 10);

    const int level = UserInfo::getInstance().getZuvuvorSealLevel(zuvuvor, slot);
    // The passive name serves as the format string, with the value turned from a fraction into
    // percent: 0.12 is passed as 12.0.
    passiveLabel->setString(ZubUtils::format(creature->getZazidudiPassiveName(slot).c_str(),
                                             GameManager::GetZazidudiValue(seal, level) * 100.0f));

    const int max = settingInt(E_SETTING::ZAZIDUDI_MAX_LEVEL);
    const int cost = seal_tab::upgradeCost(level);
    const int held = static_cast<int>(UserInfo::getInstance().getItemCount(seal));
    if (sealUpgradeButton->icon2 != nullptr)
        sealUpgradeButton->icon2->setSpriteFrame(GameManager::GetZazidudiIconPath(seal, std::max(grade, 2)));
    const bool affordable = held >= cost;
    if (sealUpgradeButton->label2 != nullptr)
        sealUpgradeButton->label2->setColor(affordable ? platform::Color3B::WHITE : platform::Color3B::RED);
    // Below the cap the text reads held over cost, such as 3/5, and the button works only when
    // held is at least cost. At the cap it is disabled however many items are held.
    if (level < max) {
        sealUpgradeButton->setPriceText(ZubUtils::format("%d/%d", held, cost), 0.0f);
        sealUpgradeButton->setEnabled(affordable);
    } else {
        sealUpgradeButton->setPriceText("MAX", 0.0f);
        sealUpgradeButton->setEnabled(false);
    }

    drawBreadProp(bread, toggle);
    sealLevelLabel->setString(ZubUtils::format("Lv %d", level));
    sealLockLabel->setString(ZubUtils::format(Language::Lang("common_3272").c_str(), need));

    for (platform::Node* node : {static_cast<platform::Node*>(sealNameLabel), static_cast<platform::Node*>(maxLevelLabel),
                                 static_cast<platform::Node*>(passiveLabel), static_cast<platform::Node*>(probLabel),
                                 static_cast<platform::Node*>(sealUpgradeButton)})
        node->setVisible(open);
    sealLevelLabel->setVisible(open && level < max);
    sealLockLabel->setVisible(!open);
}

// Rebuilds only the chance line from the stored indices, so a change of bread or toggle needs no
// full setData.
void UnitPopup::ZazidudiWidget::drawBreadProp(int bread, bool toggle) {
    const InfoMonster* creature = UserInfo::getInstance().getZuvuvor(zuvuvorIdx);
    const int seal = seal_tab::sealValueOf(creature, slotIndex);
    const int level = UserInfo::getInstance().getZuvuvorSealLevel(zuvuvorIdx, slotIndex);
    // The markup colour 094072050 is kSealTextColor, 94, 72, 50, written as three-digit decimals.
    // The bonus is appended in its own colour, not added into the base chance.
    std::string text = "[094072050]" +
                       ZubUtils::format(Language::Lang("common_3271").c_str(), seal_tab::baseChance(seal, level)) + "[-]";
    if (toggle) text += "[078176024]" + ZubUtils::format("+%d%%", GameManager::GetZazidudiGrothAddProb(bread)) + "[-]";
    probLabel->setString(text);
}

// An empty callback is allowed: the press then only plays the sound.
void UnitPopup::ZazidudiWidget::onClick_ZazidudiUpgrade(ZubNode::ZubButtonItem*) {
    hero_window::playButtonSound();
    if (upgradeCallback) upgradeCallback(slotIndex);
}
