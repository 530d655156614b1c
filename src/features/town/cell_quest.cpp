/*
 * Draws one offered quest as a row and sends the request to take it. create builds the row without
 * a quest; setQuestInfo binds one and fills in the title and rewards. setScrollView swaps the
 * reward cells for ones made with the list's view and redraws if a quest is already bound, so
 * these two calls may come in either order. A tap on the button counts the held quests, raises the
 * loading cover and sends the quest's town, NPC and number, leaving the player's quest list to the
 * reply's handling.
 */
#include "features/town/cell_quest.h"

#include <vector>

#include "data/quests/info_quest_normal.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kCellQuestScreen = "CellQuest";
constexpr const char* kCellQuestFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kCellQuestButton = "res/ui/common/common_btn_1.png";
constexpr float kCellQuestRewardScale = 0.438f;
const platform::Size kCellQuestAcceptSize(160.0f, 70.0f);

}  // namespace

// A cell whose init fails is deleted directly, which is right only because autorelease has not run
// yet; after it, the pool would release the same cell a second time.
CellQuest* CellQuest::create() {
    auto* cell = new CellQuest;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->initUI();
    return cell;
}

void CellQuest::initUI() {
    setContentSize(platform::Size(kWidth, kHeight));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", platform::Size(kWidth, kHeight), kCellQuestScreen);
    background->setCapInsets(platform::Rect(304, 112, 10, 10));
    background->setContentSize(platform::Size(kWidth, kHeight));
    background->setPosition(kWidth * 0.5f, kHeight * 0.5f);
    addChild(background);

    nameLabel = ui_nodes::label("", kCellQuestFont, 24, platform::Color3B(94, 72, 50));
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    nameLabel->setPosition(30.0f, kHeight * 0.78f);
    nameLabel->setMaxScaleWidth(kWidth - 60.0f);
    addChild(nameLabel);

    acceptButton = ZubNode::ZubSpriteButton::create(kCellQuestButton, kCellQuestButton, kCellQuestButton,
                                                    [this](ZubNode::ZubButtonItem*) { onClick_Ok(); });
    acceptButton->setTextureSize(kCellQuestAcceptSize);
    acceptButton->setContentSize(kCellQuestAcceptSize);
    acceptButton->createLabel(Language::Lang("common_904"), kCellQuestFont, 24, platform::Color3B::WHITE);
    acceptButton->setName("accept");
    // The button's centre is half its width in from a 30 margin: 620 - 30 - 80 = 510, so its right
    // edge ends at 590.
    acceptButton->setPosition(kWidth - 30.0f - kCellQuestAcceptSize.width * 0.5f, kHeight * 0.38f);
    addChild(acceptButton);

    for (int i = 0; i < kRewardCells; ++i) {
        CellItem* reward = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
        // A cell that cannot be made leaves its slot null; getRewardCell then returns null and
        // drawInfo passes over it.
        if (reward == nullptr) continue;
        reward->setScale(kCellQuestRewardScale);
        reward->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        // The scale does not change getContentSize, so the step applies it by hand. A cell 160
        // wide gives 160 * 0.438 + 8 = 78.08, with centres at 69.04, 147.12 and 225.2.
        const float step = reward->getContentSize().width * kCellQuestRewardScale + 8.0f;
        reward->setPosition(30.0f + step * (static_cast<float>(i) + 0.5f), kHeight * 0.38f);
        addChild(reward);
        rewardCells[static_cast<std::size_t>(i)] = reward;
    }
}

void CellQuest::setScrollView(platform::ScrollView* view) {
    if (acceptButton != nullptr) acceptButton->setScrollView(view);
    // The reward cells are made once the view exists; remade, they keep their place and scale.
    for (CellItem*& reward : rewardCells) {
        if (reward == nullptr) continue;
        CellItem* inView = CellItem::create(CellItem::CELLITEM_REWARD, view, nullptr);
        // The old cell is removed only after its replacement exists, so a failed creation keeps
        // the old one on the row.
        if (inView == nullptr) continue;
        inView->setScale(reward->getScale());
        inView->setAnchorPoint(reward->getAnchorPoint());
        inView->setPosition(reward->getPosition());
        reward->removeFromParent();
        addChild(inView);
        // `reward` is a reference into rewardCells, so this stores the new cell in the array; a
        // copy would leave the slot pointing at the removed one.
        reward = inView;
    }
    if (quest != nullptr) drawInfo();
}

CellItem* CellQuest::getRewardCell(int i) const {
    if (i < 0 || i >= kRewardCells) return nullptr;
    return rewardCells[static_cast<std::size_t>(i)];
}

void CellQuest::setQuestInfo(InfoQuestNormal* record) {
    quest = record;
    drawInfo();
}

void CellQuest::drawInfo() {
    if (quest == nullptr) return;
    for (int i = 0; i < kRewardCells; ++i) {
        if (CellItem* reward = getRewardCell(i))
            reward->setReward(quest->getRewardType(i), quest->getRewardIdx(i), quest->getRewardCount(i));
    }
    nameLabel->setString(ZubUtils::format("%s (%s)", quest->getTitle().c_str(), quest->getTargetName().c_str()));
}

void CellQuest::onClick_Ok() {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (quest == nullptr) return;
    const std::vector<InfoQuestNormal*> held = UserInfo::getInstance().getQuestNormalList();
    const std::size_t count = held.size();
    // Each entry of the returned list carries a reference that is given back here. The count is
    // taken first because it is all this method needs from the list.
    for (InfoQuestNormal* entry : held) entry->release();
    if (count > kMostHeldQuests) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1552"),
                                                    Language::Lang("common_1559"), {}, {});
        return;
    }
    const MessageScreens& screens = PacketManager::screens();
    MessageScreens::call(screens.showLoading);
    // The message layer takes the quest, redraws the board and the NPC marks; a refusal or a lost
    // reply still lowers the cover.
    PacketManager::TownQuests::recvUserQuest(
        static_cast<unsigned int>(quest->getTownIdx()), static_cast<unsigned int>(quest->getNpcNum()),
        static_cast<unsigned int>(quest->getQuestNum()),
        [](const char*) { MessageScreens::call(PacketManager::screens().hideLoading); });
}
