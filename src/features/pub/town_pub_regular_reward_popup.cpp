/*
 * Builds the popup that lists the rewards of finished pub sales and the rows it is made of. initUI
 * lays out the frame, the empty scroll list and the two closing buttons. setInfo then reads the
 * reply buffer, sizes the list for its entries and adds one row per entry. Each row builds its
 * fixed nodes in init and gets its guest, reward and name through its own setInfo, so a row must
 * have passed init before it is filled.
 */
#include "features/pub/town_pub_regular_reward_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <string>

#include "data/game_manager.h"
#include "data/pub/pub_tables.h"
#include "data/rewards/struct_reward.h"
#include "features/pub/pub_figure_scale.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "pub_generated.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_close_button.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kRewardScreen = "TownPubRegularRewardPopup";
constexpr const char* kRewardFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kRewardRule = "res/ui/common/small_popup/common_spopup_line_1.png";
// Equals the list view's width, 0.8 of the 700 wide background; a change to either has to be
// matched in the other.
constexpr float kRewardRowWidth = 560.0f;
// Used when init makes the first figure and again when setInfo has it replaced, so both come out
// at the same size.
constexpr float kRewardFigureScale = 2.5f;
// The one reward type whose names rewardName takes from language keys instead of GetRewardName.
constexpr int kRewardGuildType = 16;
const platform::Color3B kRewardText(94, 72, 50);

}  // namespace

TownPubRegaulerRewardCell* TownPubRegaulerRewardCell::create() {
    return initialisedNode(new TownPubRegaulerRewardCell);
}

// Builds the nodes at offsets from the row's own size, 560 by 120. The figure and the item cell
// can be missing afterwards, while setInfo uses the name label and the separator without a check.
bool TownPubRegaulerRewardCell::init() {
    if (!Node::init()) return false;
    const float w = kRewardRowWidth;
    const float h = TownPubRegularRewardPopup::kRowHeight;
    setContentSize(platform::Size(w, h));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Without the shared skeleton data the figure stays null, and that null is what setInfo later
    // hands to the replace call.
    if (platform::SkeletonData* objects = GameManager::GetMainObjSpineData()) {
        figure = platform::SkeletonAnimation::createWithData(objects);
        figure->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        figure->setScale(kRewardFigureScale);
        figure->setPosition(w * 0.12f, h * 0.2f);
        addChild(figure);
    }
    platform::Sprite* arrow = ui_nodes::sprite("res/ui/common/common_arrow_7.png", kRewardScreen);
    // The cast to int drops any fraction so that the arrow sits on a whole coordinate: 120 * 0.5
    // gives 60. The item cell and the name use the same height and so line up with it.
    arrow->setPosition(w * 0.24f, static_cast<float>(static_cast<int>(h * 0.5f)));
    addChild(arrow);
    itemCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr);
    if (itemCell != nullptr) {
        itemCell->setScale(0.5f);
        itemCell->setPosition(w * 0.4f, static_cast<float>(static_cast<int>(h * 0.5f)));
        addChild(itemCell);
    }
    nameLabel = ui_nodes::label("", kRewardFont, 28, kRewardText);
    nameLabel->setName("name");
    nameLabel->setHorizontalAlignment(platform::TextHAlignment::LEFT);
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The name starts at 560 * 0.5 = 280 and may take 224, so the longest one ends at 504, inside
    // the row.
    nameLabel->setMaxScaleWidth(w * 0.4f);
    nameLabel->setPosition(w * 0.5f, static_cast<float>(static_cast<int>(h * 0.5f)));
    addChild(nameLabel);
    separator = ui_nodes::panel("res/ui/common/small_popup/common_spopup_line_2.png", kRewardScreen);
    // Only the width is stretched to the row; the height stays that of the image.
    separator->setContentSize(platform::Size(w, separator->getOriginalSize().height));
    separator->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    separator->setPosition(w * 0.5f, 0.0f);
    addChild(separator);
    return true;
}

// Only the listed types get a name. Any other type, or an index other than 1 or 2 for type 16,
// gives an empty string, and the row then shows its reward with a blank label.
std::string TownPubRegaulerRewardCell::rewardName(int type, int index) {
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 10:
        case 17:
            return GameManager::GetRewardName(type, index);
        case kRewardGuildType:
            if (index == 1) return Language::Lang("common_1772");
            if (index == 2) return Language::Lang("common_1801");
            return {};
        default:
            return {};
    }
}

// Can be called on a row whose figure or item cell was not made. The member takes the pointer that
// replace returns, because the figure it held before may no longer be the one on show.
void TownPubRegaulerRewardCell::setInfo(int guestNpcType, int guestNpcIdx, const StructReward& reward, bool last) {
    const InfoPubGuest* guest = GameManager::getInstance().pub().GetInfoPubGuest(guestNpcType, guestNpcIdx);
    // A guest the table lacks shows no figure; the row keeps its reward and name.
    figure = pub_figure_scale::replace(this, figure, guest, kRewardFigureScale);
    if (itemCell != nullptr) itemCell->setReward(reward, true);
    nameLabel->setString(rewardName(reward.type, reward.index));
    // The last row goes without its line because the popup draws a rule of its own at the bottom
    // edge of the list.
    separator->setVisible(!last);
}

TownPubRegularRewardPopup* TownPubRegularRewardPopup::create() {
    TownPubRegularRewardPopup* popup = initialisedNode(new TownPubRegularRewardPopup);
    if (popup != nullptr) popup->setName(kName);
    return popup;
}

// Must run before setInfo, which closes the popup when there is no list view. Positions are
// fractions of the 700 by 1100 background, and all nodes but the background itself are its
// children.
void TownPubRegularRewardPopup::initUI() {
    setName(kName);
    platform::Scale9Sprite* bg = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kRewardScreen);
    // Marks the 10 by 10 patch of the image that stretches, so the borders keep their shape at the
    // larger size.
    bg->setCapInsets(platform::Rect(330.0f, 280.0f, 10.0f, 10.0f));
    bg->setContentSize(platform::Size(700.0f, 1100.0f));
    bg->setName("BG");
    bg->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(bg);
    const platform::Size size = bg->getContentSize();

    addPopupCloseButton(bg, platform::Vec2(size.width * 0.94f, size.height - 40.0f),
                        [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("str_pirupub_65"), kRewardFont, 36, platform::Color3B(85, 81, 75));
    title->setPosition(size.width * 0.5f, size.height * 0.91f);
    bg->addChild(title);

    // Gives 560 by 660, which shows five and a half rows of 120 at a time.
    const platform::Size view(size.width * 0.8f, size.height * 0.6f);
    listView = platform::ScrollView::create(view);
    listView->setName("list");
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setPosition((size.width - view.width) * 0.5f, size.height * 0.24f);
    bg->addChild(listView);
    // Draws the rules at the list's top and bottom edges, 264 + 660 = 924 and 264.
    for (const float y : {size.height * 0.24f + view.height, size.height * 0.24f}) {
        platform::Scale9Sprite* line = ui_nodes::panel(kRewardRule, kRewardScreen);
        line->setContentSize(platform::Size(size.width * 0.8f, line->getOriginalSize().height));
        line->setPosition(size.width * 0.5f, y);
        bg->addChild(line);
    }
    ZubNode::ZubLabel* note = ui_nodes::label(Language::Lang("common_754"), kRewardFont, 28, kRewardText);
    note->setPosition(size.width * 0.5f, size.height * 0.2f);
    bg->addChild(note);
    TextButton* ok = TextButton::create(TextButton::TYPE_GREEN, platform::Size(220.0f, 100.0f),
                                        [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    ok->setName("ok");
    ok->setText(Language::Lang("common_1733"), 0);
    if (ok->label != nullptr) ok->label->setMaxScaleWidth(150.0f);
    ok->setPosition(size.width * 0.5f, size.height * 0.11f);
    bg->addChild(ok);
}

// Reads the reply in place as a FlatBuffers root. A null reply, a missing rewards vector and an
// empty one all count as 0 entries and take the same way out. Rows are added without removing
// earlier ones, so a popup is meant to be filled once.
void TownPubRegularRewardPopup::setInfo(const char* reply) {
    const auto* table = reply != nullptr ? flatbuffers::GetRoot<proto::proto_finishUserPubSalesReply>(reply) : nullptr;
    const auto* entries = table != nullptr ? table->rewards() : nullptr;
    const int n = entries != nullptr ? static_cast<int>(entries->size()) : 0;
    if (n == 0 || listView == nullptr) {
        hidePopup();
        return;
    }
    const float width = listView->getViewSize().width;
    // The container is exactly as tall as its rows: 3 entries give 360.
    const platform::Size container(width, static_cast<float>(static_cast<int>(kRowHeight * static_cast<float>(n))));
    listView->setContainerSize(container);
    listView->setContentOffset(listView->getMinContainerOffset());
    for (int i = 0; i < n; ++i) {
        const proto::proto_pubSalesReward* entry = entries->Get(static_cast<flatbuffers::uoffset_t>(i));
        const StructReward reward = GameManager::GetRewardData(entry->reward());
        TownPubRegaulerRewardCell* row = TownPubRegaulerRewardCell::create();
        // Positions come from the index, so a row that could not be made leaves its place empty
        // and the others stay where they belong.
        if (row == nullptr) continue;
        row->setName("row_" + std::to_string(i));
        row->setInfo(entry->guest_type(), entry->guest_index(), reward, i == n - 1);
        // Rows are placed by their centres, counted down from the top of the container. With 3
        // entries the centres are at 360 - 60 = 300, then 180, then 60.
        row->setPosition(static_cast<float>(static_cast<int>(width * 0.5f)),
                         container.height - (static_cast<float>(i) + 0.5f) * kRowHeight);
        listView->getContainer()->addChild(row);
    }
}

// Serves both the corner button and the OK button. Closing only hides the popup and sends nothing.
void TownPubRegularRewardPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    hidePopup();
}
