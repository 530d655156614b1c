/*
 * Fills the popup for a reward that is an item and arranges its buttons. drawItemInfo picks the
 * icon, title, description and held count, then collects the buttons that apply to the item in a
 * list. layoutButtons makes the listed buttons visible and spreads them over the panel, so the
 * order in which they are added is their order from left to right. The nodes come from initUI, and
 * those that can fail to be created are tested before use.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/summon/info_summon.h"
#include "data/summon/summon_tables.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

constexpr int kItemTypeBuff = 2;
constexpr int kItemTypeBox = 4;

// Both limits belong to the range.
bool inRange(int index, int lowest, int highest) { return index >= lowest && index <= highest; }
bool isExchangeBox(int index) { return inRange(index, 32018, 32032); }
bool isZuvuvorBox(int index) { return inRange(index, 32033, 32035) || index == 32071; }
bool isRecommendedBox(int index) { return inRange(index, 30001, 30215) || inRange(index, 33001, 33028); }
bool isUsableItem(int index) { return index == 1101 || index == 1102 || index == 1109; }

}  // namespace

// withActions decides whether the use and sell buttons may appear; the map button does not depend
// on it.
void ResourcePopup::drawItemInfo(bool withActions) {
    const int index = reward.index;
    // These indices take their picture from a sprite frame, while other items load a texture
    // through setIconPicture.
    if (inRange(index, 7001, 7010)) {
        nodes.icon->setSpriteFrame(GameManager::GetZazidudiIconPath(index, 2));
    } else {
        setIconPicture(false);
    }
    platform::Sprite* block =
        nodes.sell ? nodes.sell->getChildByName<platform::Sprite>("block_icon") : nullptr;
    // The exchange branch below renames and relabels this button and shows its block icon.
    // Restoring all three first keeps an earlier exchange box from leaving its state on the next
    // item.
    if (nodes.sell) {
        nodes.sell->setName("SELL");
        nodes.sell->setText(Language::Lang("common_1626"), 0.0f);
    }
    if (block) block->setVisible(false);

    const InfoItem* record = GameManager::getInstance().equipment().GetItemInfo(index);
    const int itemType = reward.getItemType();
    const bool box = itemType == kItemTypeBox;
    bool exchange = false;
    if (box && isLevelBundleBox()) {
        drawLevelBundleBoxInfo();
    } else if (box) {
        if (const InfoSummon* summon = GameManager::getInstance().summons().GetSummonInfo(index)) {
            const int summonType = summon->getType();
            // The probability button is offered for boxes with a summon record, except for these
            // three summon types.
            if (summonType != 4 && summonType != 5 && summonType != 8 && nodes.probability)
                nodes.probability->setVisible(true);
        } else if (isRecommendedBox(index) && nodes.recommend) {
            nodes.recommend->setVisible(true);
        }
        // The rate table is asked only for indices in the Zuvuvor range. Without a record the box
        // falls back to the title and description found by its index.
        const InfoZuvuvorBoxRate* zuvuvorBox =
            isZuvuvorBox(index) ? GameManager::getInstance().dungeons().GetInfoZuvuvorBoxRate(index)
                                : nullptr;
        if (zuvuvorBox) {
            setTitle(Language::Lang(zuvuvorBox->getName().c_str()));
            if (nodes.description)
                nodes.description->setString(Language::Lang(zuvuvorBox->getDesc().c_str()));
        } else {
            setTitleByIndex();
            setDescByIndex();
        }
        if (isExchangeBox(index) && nodes.sell) {
            exchange = true;
            nodes.sell->setName("CHANGE");
            nodes.sell->setText(Language::Lang("common_399"), 0.0f);
            if (block) block->setVisible(true);
        }
    } else {
        setTitleByIndex();
        setDescByIndex();
    }

    const InfoItem* held = UserInfo::getInstance().getItem(index);
    // An item the user does not hold counts as 0.
    std::string heldCount = std::to_string(held ? held->getCount() : 0u);
    drawItemDescription(ZubUtils::addCommaToString(heldCount, 3, ','));

    std::vector<ZubNode::ZubSpriteButton*> listed;
    // Without an item record there is nothing to find or sell.
    if (record && record->getIsFind() && nodes.map) listed.push_back(nodes.map);
    if (withActions) {
        if (box || itemType == kItemTypeBuff || isUsableItem(index)) {
            if (box) {
                // A box lists the fast button before the normal one, so it stands to the left of
                // it.
                if (nodes.useFast) listed.push_back(nodes.useFast);
                // This button is switched here and kept out of the list, because it has its own
                // place below the panel.
                if (nodes.openChain)
                    nodes.openChain->setVisible(platform::Director::getInstance()->isDisplayStats());
            }
            if (nodes.use) listed.push_back(nodes.use);
        }
        // An exchange box gets the button even without a record or a price. Other items need a
        // record that allows selling and a price of at least 1.
        if (nodes.sell && (exchange || (record && record->getIsSell() && record->getPrice() >= 1)))
            listed.push_back(nodes.sell);
    }
    // The confirm button is added when nothing else is listed or the map button stands alone, so
    // the row still offers a plain way out.
    if (listed.empty() || (listed.size() == 1 && listed.front() == nodes.map)) {
        if (nodes.confirm) listed.push_back(nodes.confirm);
    }
    layoutButtons(listed);
    // This has to follow layoutButtons, which resizes the button and centres its label. The label
    // moves to 65 percent of the width to make room for the icon on its left. A visible block also
    // implies that nodes.sell exists.
    if (block && block->isVisible() && nodes.sell->label) {
        ZubNode::ZubLabel* label = nodes.sell->label;
        label->setPositionX(nodes.sell->getContentSize().width * 0.65f);
        block->setPositionX(label->getBoundingBox().getMinX() - 5.0f);
    }
}

// Divides 80 percent of the panel width into equal slots and centres a button in each. On the 660
// wide panel two buttons get slots of 264, a width of min(264, 250) - 20 = 230 and centres at 198
// and 462. Three buttons get slots of 176, a width of 156 and centres at 154, 330 and 506.
void ResourcePopup::layoutButtons(const std::vector<ZubNode::ZubSpriteButton*>& listed) {
    // An empty list would otherwise divide by zero below.
    if (listed.empty()) return;
    const float width = nodes.panel->getContentSize().width;
    const int slot = static_cast<int>(width * 0.8f) / static_cast<int>(listed.size());
    const float buttonWidth = static_cast<float>(std::min(slot, 250) - 20);
    int x = static_cast<int>(width * 0.1f) + slot - static_cast<int>(slot * 0.5);
    for (ZubNode::ZubSpriteButton* button : listed) {
        button->setVisible(true);
        button->setTextureSize(platform::Size(buttonWidth, 84.0f));
        button->setPosition(static_cast<float>(x), 117.0f);
        if (button->label) button->label->setPositionX(buttonWidth * 0.5f);
        x += slot;
    }
}
