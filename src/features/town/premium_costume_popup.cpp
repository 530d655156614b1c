/*
 * Shows the costume packages of one group as a line of cards under a banner. initUI picks the
 * packages, makes a card for each and attaches the package to the card as its user object.
 * showPopup then calls drawUI, which reads that object back to put the package's price where the
 * card shows its own. The `cells` list holds a reference on each card until the destructor.
 */
#include "features/town/premium_costume_popup.h"

#include <new>
#include <string>

#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/town/cell_costume_shop.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPremiumScreen = "PremiumCostumePopup";
constexpr const char* kPremiumFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kPremiumCostumeReward = 7;

}  // namespace

PremiumCostumePopup* PremiumCostumePopup::create(int costumeList) {
    auto* popup = new (std::nothrow) PremiumCostumePopup(costumeList);
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName("PremiumCostumePopup");
    popup->autorelease();
    return popup;
}

// Gives back the references initUI took with retain; without this the cards would outlive the
// popup.
PremiumCostumePopup::~PremiumCostumePopup() {
    for (CellCostumeShop* cell : cells) cell->release();
}

void PremiumCostumePopup::initUI() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float cardY = 0.5f * h - 290.0f;
    CharacterTables& characters = GameManager::getInstance().characters();
    std::vector<InfoWeekPackage*> packages;
    // Item 1 decides: its type must be the costume reward, and its index is used below as the
    // costume's. Other packages of the group get no card.
    for (InfoWeekPackage* package : GameManager::getInstance().packages().GetPackageCostumeList(costumeList))
        if (package != nullptr && package->getItemType(1) == kPremiumCostumeReward)
            packages.push_back(package);
    for (std::size_t j = 0; j < packages.size(); ++j) {
        const int costumeIdx = packages[j]->getItemIdx(1);
        CellCostumeShop* cell =
            CellCostumeShop::create(costumeIdx, characters.GetCharacterCostume(costumeIdx));
        if (cell == nullptr) continue;
        // `cells` holds this reference until it is cleared; a list member, not a request hold.
        cell->retain();
        cell->setName("costumeCard_" + std::to_string(costumeIdx));
        cell->setUserObject(packages[j]);
        // A single card is centred. Otherwise cards start 250 left of the middle and step by 250:
        // at a width of 1080 they stand at 290, 540 and 790. `j` counts packages, so a card that
        // could not be made leaves its place empty.
        const float x = packages.size() == 1 ? 0.5f * w : 0.5f * w - 250.0f + 250.0f * static_cast<float>(j);
        cell->setPosition(x, cardY);
        addChild(cell);
        cells.push_back(cell);
    }

    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->setScale(1.5f);
    close->actionScale(0.1f, 1.5f, 1.35f, 1.5f);
    close->setPosition(0.5f * w + 328.0f, 0.5f * h + 610.0f);
    addChild(close, 2);

    ZubNode::ZubLabel* caption =
        ui_nodes::label(Language::Lang("common_239"), kPremiumFont, 22, platform::Color3B(247, 245, 235));
    caption->enableOutline(platform::Color4B::BLACK, 1);
    caption->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    caption->setPosition(0.5f * w, 0.5f * h - 490.0f);
    addChild(caption);

    banner = ui_nodes::sprite(ZubUtils::format("res/ui/event/package_costume_popup%d.png", costumeList),
                              kPremiumScreen);
    ui_nodes::nearestClamped(banner);
    banner->setName("banner");
    banner->setScale(2.0f);
    banner->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The banner's lower edge rests on the top of the cards: with cardY 670 and a background 500
    // high, that is 920. The empty check comes first because front() on an empty vector is
    // undefined.
    const float onCards =
        cells.empty() ? 0.0f : cardY + cells.front()->getBackground()->getContentSize().height * 0.5f;
    banner->setPosition(0.5f * w, onCards);
    addChild(banner, 1);
}

void PremiumCostumePopup::showPopup() {
    PopupBase::showPopup();
    drawUI();
}

void PremiumCostumePopup::hidePopup() { PopupBase::hidePopup(); }

void PremiumCostumePopup::removePopup() { PopupBase::removePopup(); }

void PremiumCostumePopup::drawUI() {
    for (CellCostumeShop* cell : cells) {
        // drawInfo runs first because it draws the card from its costume; the package's price text
        // has to be written after it to stay.
        cell->drawInfo();
        cell->getPriceIcon()->setVisible(false);
        const auto* package = dynamic_cast<const InfoWeekPackage*>(cell->getUserObject());
        if (package == nullptr) continue;
        cell->getPriceLabel()->setString(package->getPriceText());
        // With the price icon hidden, the label moves to the middle of the button.
        cell->getPriceLabel()->setPositionX(cell->getBuyButton()->getContentSize().width * 0.5f);
    }
}
