/*
 * Builds and runs one town quest row: init lays out the nodes, setQuest hands over the record and
 * drawInfo then fills them. The free and the paid finish button share a spot and a handler, which
 * tells them apart by tag. A free finish goes out at once if the finish limit allows it, while a
 * paid one first asks, then tests the limit and the gems. Both end in sendFinish, which passes the
 * quest to the game scene; giving up sends its own packet after a question.
 */
#include "features/missions/cell_mission_quest.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/e_goods.h"
#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "features/missions/mission_reward_row.h"
#include "features/world_map/world_map_popup.h"
#include "net/messages/packet_manager_town_quests.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/progress_gauge.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr const char* kTownCellScreen = "CellMissionQuest";
constexpr const char* kTownCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kButtonImage = "res/ui/common/common_btn_1.png";
constexpr const char* kCellMissionQuestButtonSound = "sound/ui/ui_button.mp3";
constexpr float kTitleX = 60.0f;
constexpr float kButtonX = 526.0f;
constexpr float kButtonY = 68.0f;
constexpr int kWorldMapTownQuest = 1;
constexpr int kGiveUpTrigger = 10024;
const platform::Color3B kTownCellText(94, 72, 50);
// Used for the button as well as for the places of its contents, so text, gem and price move along
// when the size changes.
const platform::Size kFinishSize(230.0f, 72.0f);
const platform::Size kGiveUpSize(100.0f, 72.0f);

// The maximum width has to be smaller than the button the label goes on, as with 215 on the 230
// wide finish button and 85 on the 100 wide give-up button.
ZubNode::ZubLabel* buttonLabel(const std::string& text, float size, float maxWidth) {
    ZubNode::ZubLabel* label = ui_nodes::label(text, kTownCellFont, size, platform::Color3B::WHITE);
    label->setMaxScaleWidth(maxWidth);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    return label;
}

// Gives null when the button can't be created, and each caller then leaves its button out. Normal
// and pressed state use the same image, so the press shows through the scale action.
ZubNode::ZubSpriteButton* rowButton(const platform::Size& size, const ZubNode::ZubSpriteButton::Listener& press) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(kButtonImage, kButtonImage,
                                                                        "res/ui/common/common_btn_1_off.png", press);
    if (button == nullptr) return nullptr;
    // The drawn size and the content size are set to the same value, which the callers rely on
    // when they centre children by half of it.
    button->setTextureSize(size);
    button->setContentSize(size);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    return button;
}

// Takes language keys, not finished texts. Both button handlers are empty, so closing the alert
// has no further effect.
void showOneButton(const char* title, const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(title), Language::Lang(text),
                                                {}, {});
}

}  // namespace

CellMissionQuest* CellMissionQuest::create() { return initialisedNode(new CellMissionQuest); }

// Runs once per cell and leaves it without a quest; drawInfo returns early until setQuest has been
// called.
bool CellMissionQuest::init() {
    if (!platform::Node::init()) return false;
    quest = nullptr;
    initUI();
    return true;
}

void CellMissionQuest::initUI() {
    background = ui_nodes::panel("res/ui/quest/quest_list_bg_2.png", platform::Size(kWidth, kHeight), kTownCellScreen);
    background->setCapInsets(platform::Rect(304.0f, 112.0f, 10.0f, 10.0f));
    setContentSize(background->getContentSize());
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    addChild(background);

    titleLabel = ui_nodes::label("Name", kTownCellFont, 26.0f, kTownCellText);
    titleLabel->setAlignment(platform::TextHAlignment::LEFT);
    titleLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    titleLabel->setPosition(kTitleX, kHeight - 46.0f);
    // Caps the title at 540, so starting from x 60 it ends by 600, before the world map button,
    // which is centred at 0.89 * 726, about 646.
    titleLabel->setMaxScaleWidth(540.0f);
    background->addChild(titleLabel, 2);

    rowProgress = QuestRowProgress::make(background, kWidth, kHeight, kTownCellScreen);

    // Title and rewards share kTitleX, and rewards and lower buttons share kButtonY, which keeps
    // the row aligned.
    mission_reward_row::make(background, rewardCells, {kTitleX, kButtonY, 3.0f});

    worldMapButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_map.png",
                                                      [this](ZubNode::ZubButtonItem* sender) { onClick_WorldMap(sender); });
    if (worldMapButton != nullptr) {
        worldMapButton->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        worldMapButton->setPosition(0.89f * kWidth, kHeight - 48.0f);
        background->addChild(worldMapButton, 3);
    }

    completeButton = rowButton(kFinishSize, [this](ZubNode::ZubButtonItem* sender) { onClick_Complete(sender); });
    if (completeButton != nullptr) {
        // onClick_Complete reads the tag to tell the free button from the paid one, so both need a
        // different tag.
        completeButton->setTag(kTagFinish);
        completeButton->setPosition(kButtonX, kButtonY);
        ZubNode::ZubLabel* text = buttonLabel(Language::Lang("common_1065"), 26.0f, 215.0f);
        text->setPosition(kFinishSize.width / 2.0f, kFinishSize.height / 2.0f);
        completeButton->addChild(text, 2);
        // Hidden because the paid button lies on the same spot. drawInfo later shows one or the
        // other.
        completeButton->setVisible(false);
        background->addChild(completeButton, 3);
    }

    paidCompleteButton = rowButton(kFinishSize, [this](ZubNode::ZubButtonItem* sender) { onClick_Complete(sender); });
    if (paidCompleteButton != nullptr) {
        paidCompleteButton->setTag(kTagPaidFinish);
        paidCompleteButton->setPosition(kButtonX, kButtonY);
        ZubNode::ZubLabel* text = buttonLabel(Language::Lang("common_1401"), 24.0f, 100.0f);
        text->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        // From left to right on the 230 wide button: text from 10 to at most 110, gem centred at
        // 0.62 * 230, about 143, and price centred at about 189. The text's cap of 100 keeps it
        // off the gem.
        text->setPosition(10.0f, kFinishSize.height / 2.0f);
        paidCompleteButton->addChild(text, 2);
        platform::Sprite* gem = ui_nodes::sprite(GameManager::GetGoodsIconPath(E_GOODS::GEM, false), kTownCellScreen);
        gem->setScale(0.9f);
        gem->setPosition(0.62f * kFinishSize.width, kFinishSize.height / 2.0f);
        paidCompleteButton->addChild(gem, 2);
        // Made only together with the paid button, so it stays null if that button is missing;
        // drawInfo tests for this. The 0 is replaced on the first draw.
        priceLabel = ui_nodes::label("0", kTownCellFont, 26.0f, platform::Color3B::WHITE);
        priceLabel->enableOutline(platform::Color4B(60, 130, 95, 255), 2);
        priceLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        priceLabel->setPosition(0.82f * kFinishSize.width, kFinishSize.height / 2.0f);
        paidCompleteButton->addChild(priceLabel, 2);
        background->addChild(paidCompleteButton, 3);
    }

    failButton = rowButton(kGiveUpSize, [this](ZubNode::ZubButtonItem* sender) { onClick_Fail(sender); });
    // The x works out as 526 - 115 - 5 - 50 = 356. The button is never hidden, since a quest can
    // be given up whether or not it is done.
    if (failButton != nullptr) {
        // Left of the complete button, 5 apart.
        failButton->setPosition(kButtonX - kFinishSize.width / 2.0f - 5.0f - kGiveUpSize.width / 2.0f, kButtonY);
        ZubNode::ZubLabel* text = buttonLabel(Language::Lang("common_1665"), 26.0f, 85.0f);
        text->setPosition(kGiveUpSize.width / 2.0f, kGiveUpSize.height / 2.0f);
        failButton->addChild(text, 2);
        background->addChild(failButton, 3);
    }
}

// An index outside 0 to 2 gives null instead of reading past the array.
CellItem* CellMissionQuest::getRewardCell(int i) const {
    return i >= 0 && i < kRewardCells ? rewardCells[static_cast<std::size_t>(i)] : nullptr;
}

void CellMissionQuest::setScrollView(platform::ScrollView* view) {
    // The list holds copies of the pointers, and any of them can be null if its button could not
    // be created.
    for (ZubNode::ZubSpriteButton* button : {worldMapButton, completeButton, paidCompleteButton, failButton}) {
        if (button != nullptr) button->setScrollView(view);
    }
    mission_reward_row::setScrollView(rewardCells, view);
}

const char* CellMissionQuest::getRareName(int rarity) {
    switch (rarity) {
        case 2: return "[RARE]";
        case 3: return "[EPIC]";
        default: return "[NORMAL]";
    }
}

// Read from the settings on each call, so that the price on the button and the one tested in
// questClearYesCB come from the same source. It is a float and may have a fraction.
float CellMissionQuest::paidFinishPrice() { return GameManager::GetSettingValue(E_SETTING::UNLISTED); }

// The count is converted to float so that a fractional limit is not cut off. The test is strict:
// with a limit of 10, nine finished quests allow another and ten do not.
bool CellMissionQuest::belowDailyLimit() const {
    const float limit = GameManager::GetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT);
    return static_cast<float>(UserInfo::getInstance().questClearCount) < limit;
}

// Returns without a quest and leaves the row as it was. The quest's own answer on completion, not
// the count shown, decides which buttons appear.
void CellMissionQuest::drawInfo() {
    if (quest == nullptr) return;
    const int progress = quest->getProgress();
    const int target = quest->getQuestCount();

    std::ostringstream price;
    // A stream drops needless zeros: 12 is written as 12 and 12.5 as 12.5, so a fraction stays
    // visible to the player.
    price << paidFinishPrice();
    if (priceLabel != nullptr) priceLabel->setString(price.str());

    // Progress beyond the target is shown as the target: 12 of 10 reads as 10 of 10.
    const int shown = std::min(progress, target);
    rowProgress.showCount(shown, target);

    // The quest's rewards count from 0.
    std::array<QuestReward, kRewardCells> rewards{};
    // All three slots are asked for, whether or not the quest fills them, and go to the reward row
    // as they are.
    for (int i = 0; i < kRewardCells; ++i) {
        rewards[static_cast<std::size_t>(i)] = {quest->getRewardType(i), quest->getRewardIdx(i), quest->getRewardCount(i)};
    }
    mission_reward_row::show(rewardCells, rewards);

    titleLabel->setString(ZubUtils::format("%s (%s)", quest->getTitle().c_str(), quest->getTargetName().c_str()));

    const bool complete = quest->isMaxQuestCount();
    rowProgress.showComplete(complete);
    // The free finish and the other two buttons get opposite values: a complete quest needs
    // neither the paid finish nor the way to its place.
    if (completeButton != nullptr) completeButton->setVisible(complete);
    if (paidCompleteButton != nullptr) paidCompleteButton->setVisible(!complete);
    if (worldMapButton != nullptr) worldMapButton->setVisible(!complete);
    if (failButton != nullptr) failButton->setVisible(true);
}

// Common end of both finishes; paid tells the scene which one it is. Limit and gems have to be
// tested by the caller, and without a scene nothing is sent.
void CellMissionQuest::sendFinish(bool paid) {
    if (GameScene* scene = GameScene::getInstance()) scene->sendFinishUserQuest(quest, paid, false, {});
}

void CellMissionQuest::onClick_Complete(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(kCellMissionQuestButtonSound);
    // A null sender counts as the free finish, so gems are spent only after a press on the paid
    // button.
    if (sender != nullptr && sender->getTag() == kTagPaidFinish) {
        // The reference keeps the cell alive while the question is open, even if the tab is
        // redrawn and drops it. The limit is not tested until the answer.
        const platform::RefPtr<CellMissionQuest> held(this);
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_1560"), [held] { held->questClearYesCB(); }, {});
        return;
    }
    if (belowDailyLimit()) {
        sendFinish(false);
    } else {
        showOneButton("common_1553", "common_421");
    }
}

// Tests limit and gems at the moment of the yes, as both can change while the question is open.
// The limit comes first, so a player at the limit is told of that and not of missing gems.
void CellMissionQuest::questClearYesCB() {
    if (!belowDailyLimit()) {
        showOneButton("common_1553", "common_421");
        return;
    }
    // The price may carry a fraction: 12 rubies do not pay 12.5.
    const double price = paidFinishPrice();
    // A double holds the float price exactly, so the comparison adds no rounding. Having exactly
    // the price is enough.
    if (static_cast<double>(UserInfo::getInstance().getGoods(static_cast<int>(E_GOODS::GEM))) >= price) {
        sendFinish(true);
    } else {
        showOneButton("common_1017", "common_611");
    }
}

// Only asks; nothing is sent before the yes. The alert's handler holds a reference, so the cell
// outlives a redraw of the tab in the meantime.
void CellMissionQuest::onClick_Fail(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kCellMissionQuestButtonSound);
    const platform::RefPtr<CellMissionQuest> held(this);
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"),
                                                Language::Lang("common_1563"), [held] { held->questFailYesCB(); }, {});
}

void CellMissionQuest::questFailYesCB() {
    if (quest == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Town, npc and quest number together name the quest for the server. They are read before the
    // call, and the reply captures nothing, so neither quest nor cell has to exist when it
    // arrives.
    PacketManager::TownQuests::deleteUserQuest(
        static_cast<unsigned int>(quest->getTownIdx()), static_cast<unsigned int>(quest->getNpcNum()),
        static_cast<unsigned int>(quest->getQuestNum()), [](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kGiveUpTrigger, 0, 0);
        });
}

// The quest is set before the map is shown in town quest mode. Without the popup only the sound
// plays.
void CellMissionQuest::onClick_WorldMap(ZubNode::ZubButtonItem*) {
    if (auto* worldMap = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
        worldMap->setMissionQuest(quest);
        worldMap->showWorldMapPopup(kWorldMapTownQuest);
    }
    SoundManager::SoundEffectStart(kCellMissionQuestButtonSound);
}
