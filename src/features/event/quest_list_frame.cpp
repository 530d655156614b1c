/*
 * Builds the fixed parts of a tabbed quest popup and later spaces the rows inside its scroll view.
 * build hangs the panel on the popup and the other nodes under the panel, then returns plain
 * pointers to the ones its caller needs. These pointers hold no reference, so they last no longer
 * than the node tree. placeRows takes the finished list and only sizes, scrolls and positions; it
 * does not add the rows to it.
 */
#include "features/event/quest_list_frame.h"

#include <algorithm>

#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "net/messages/loading/data_loading_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

const platform::Size kQuestListPanel(724.0f, 1220.0f);
constexpr float kQuestListUpper = 430.0f;

}  // namespace

namespace quest_list_frame {

Frame build(PopupBase& popup, const Look& look, const ZubNode::ZubButtonItem::Listener& close) {
    Frame made;
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    made.panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kQuestListPanel, look.screen);
    made.panel->setName("panel");
    made.panel->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    popup.addChild(made.panel);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang(look.titleKey), "fonts/NotoSansCJKkr-Medium.otf", 32.0f, platform::Color3B(85, 81, 75));
    title->setPosition(kQuestListPanel.width / 2.0f, kQuestListPanel.height - 40.0f);
    made.panel->addChild(title);
    if (ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", close)) {
        button->setName("close");
        button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
        button->setPosition(kQuestListPanel.width - 40.0f, kQuestListPanel.height - 40.0f);
        made.panel->addChild(button, 5);
    }

    const float width = kQuestListPanel.width - 20.0f;
    made.upperArea = platform::Node::create();
    made.upperArea->setName("upperArea");
    made.upperArea->setContentSize(platform::Size(width, kQuestListUpper));
    // The vertical sums have to agree: 1220 - 80 - 430 puts the bottom of this area at 710, and
    // the list below starts at 34 and is 1220 - 80 - 34 - 430 = 676 high, so it ends at 710 too.
    made.upperArea->setPosition(10.0f, kQuestListPanel.height - 80.0f - kQuestListUpper);
    made.panel->addChild(made.upperArea);
    made.banner = ui_nodes::sprite(look.bannerFile, look.screen);
    made.banner->setName("banner");
    made.banner->setScale(1.99f);
    made.banner->setAnchorPoint(platform::Vec2::ZERO);
    made.banner->setPosition(0.0f, 100.0f);
    made.upperArea->addChild(made.banner);
    platform::Sprite* separator = ui_nodes::sprite("res/ui/common/ads_free_line.png", look.screen);
    const platform::Size line = separator->getContentSize();
    // Stretched to the area's width whatever the image measures: 704 over an image 352 wide gives
    // a scale of 2. The test keeps an image without width from dividing by zero.
    separator->setScale(line.width > 0.0f ? width / line.width : 1.0f, 2.0f);
    separator->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    separator->setPosition(width / 2.0f, 100.0f);
    made.upperArea->addChild(separator, 1);

    // The downloaded banner, named after its address's file; a refused name falls back to the event's.
    const InfoEventData* record = GameManager::getInstance().events().GetEventData(static_cast<E_Event_Type>(look.event));
    // The address may also hold the literal text "null", which counts as no address.
    if (record != nullptr && !record->getUrl2().empty() && record->getUrl2() != "null") {
        // The callback holds its own reference, so the sprite outlives a popup closed before the
        // download answers.
        const platform::RefPtr<platform::Sprite> banner(made.banner);
        DataLoadingManager::getInstance()->resourceLoading("", record->getUrl2(), ZubUtils::format("event_%d", look.event),
                                                           [banner](const std::string& path) {
                                                               // An empty path leaves the banner from
                                                               // look.bannerFile in place.
                                                               if (!path.empty()) banner->setTexture(path);
                                                           });
    }

    made.questList = platform::ScrollView::create(platform::Size(width, kQuestListPanel.height - 80.0f - 34.0f - kQuestListUpper));
    made.questList->setName("questList");
    made.questList->setDirection(platform::ScrollView::Direction::VERTICAL);
    made.questList->setPosition(10.0f, 34.0f);
    made.panel->addChild(made.questList, 1);
    return made;
}

void placeRows(platform::ScrollView& list, const std::vector<platform::Node*>& rows, float pitch, const platform::Vec2& offset) {
    const platform::Size view = list.getViewSize();
    // With a view 676 high and a pitch of 190, three rows need 570 and the content stays at 676,
    // while five rows make it 950.
    const float height = std::max(view.height, static_cast<float>(static_cast<int>(pitch * static_cast<float>(rows.size()))));
    list.setContainerSize(platform::Size(view.width, height));
    // Has to follow setContainerSize, so that the minimum offset is the one for the new content
    // height.
    list.setContentOffset(offset != platform::Vec2::ZERO ? offset : list.getMinContainerOffset(), false);
    const float x = static_cast<float>(static_cast<int>(view.width / 2.0f));
    // A row's position is its top edge, as the rows are anchored at their top middle: at height
    // 950 and pitch 190 five rows lie at 950, 760, 570, 380 and 190.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->setPosition(x, height - pitch * static_cast<float>(i));
}

}  // namespace quest_list_frame
