// The world map's bookmarks: up to ten fields per player, kept on the device, listed oldest first.
#include <string>
#include <vector>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_widgets.h"
#include "features/world_map/world_map_popup.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Texture paths for the star in the selected field's panel. onClick_BookmarkStar swaps between
// them after each change of the mark.
constexpr const char* kPopupBookmarksStarOn = "res/ui/common/common_icon_star_0_on.png";
constexpr const char* kPopupBookmarksStarOff = "res/ui/common/common_icon_star_0_off.png";
// Tap area of one list row. With the 2.5 gap added in onClick_BookmarkList the rows step down by
// 62.5, so ten rows take 622.5 of the 852 high list.
const platform::Size kPopupBookmarksRowSize(592.0f, 60.0f);
// Field type whose rows show the tile's own picture rather than an icon shared by the whole field
// type.
constexpr int kPopupBookmarksBattleField = 1;

}  // namespace

// Needs background and offlineBox to exist already, since the button hangs at the lower edge of
// the offline box. The list starts hidden and without rows; onClick_BookmarkList fills it on
// opening.
void WorldMapPopup::initBookmarks() {
    const platform::Size size = background->getContentSize();
    bookmarkButton = ZubNode::ZubSpriteButton::createSprite("res/ui/worldmap/worldmap_btn_tile_bookmark.png",
                                                            [this](ZubNode::ZubButtonItem* sender) { onClick_BookmarkList(sender); });
    bookmarkButton->setName("BOOKMARK");
    bookmarkButton->setScale(1.2f);
    bookmarkButton->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
    bookmarkButton->setPosition(size.width - 30.0f, offlineBox->getPositionY() - offlineBox->getContentSize().height / 2.0f);
    background->addChild(bookmarkButton, 10);

    bookmarkList = world_map_ui::slice("res/ui/common/common_toast_popup_2.png", platform::Size(640.0f, 852.0f));
    bookmarkList->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    const platform::Rect button = bookmarkButton->getBoundingBox();
    // With its top right corner as anchor, the list drops down from 20 below the button and lines
    // up with the button's right edge.
    bookmarkList->setPosition(button.getMaxX(), button.getMinY() - 20.0f);
    bookmarkList->setVisible(false);
    background->addChild(bookmarkList, 10);
    const platform::Size list = bookmarkList->getContentSize();
    platform::Sprite* arrow = world_map_ui::sprite("res/ui/common/common_toast_popup_2_arrow.png");
    // The names arrow, title and line mark the fixed parts of the list. onClick_BookmarkList
    // removes every child with another name, so a new fixed part needs a name that is added to
    // that test.
    arrow->setName("arrow");
    arrow->setRotation(90.0f);
    arrow->setPosition(list.width - 40.0f, list.height);
    bookmarkList->addChild(arrow);
    platform::Label* title = world_map_ui::label(Language::Lang("common_1082"), 36.0f);
    title->setName("title");
    title->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    title->setPosition(list.width / 2.0f, list.height - 25.0f);
    bookmarkList->addChild(title);
    platform::Sprite* line = world_map_ui::sprite("res/ui/common/small_popup/common_spopup_line_2.png");
    line->setName("line");
    line->setScale(1.1f);
    line->setPosition(list.width / 2.0f, title->getBoundingBox().getMinY() - 25.0f);
    bookmarkList->addChild(line);
}

// Toggles the list and rebuilds its rows at each opening, so marks changed since the last one show
// up. Closing leaves the old rows in place, hidden with their parent.
void WorldMapPopup::onClick_BookmarkList(ZubNode::ZubButtonItem*) {
    bookmarkList->setVisible(!bookmarkList->isVisible());
    if (!bookmarkList->isVisible()) return;
    // The rows are gathered first and removed afterwards, because removing a child while walking
    // getChildren() would change the container under the loop.
    std::vector<platform::Node*> stale;
    for (platform::Node* child : bookmarkList->getChildren()) {
        const std::string& name = child->getName();
        if (name != "arrow" && name != "title" && name != "line") stale.push_back(child);
    }
    for (platform::Node* child : stale) child->removeFromParent();

    const platform::Node* line = bookmarkList->getChildByName("line");
    // Rows start 10 below the separator line, or at the top edge of the list if that line is not
    // found.
    float top = line != nullptr ? line->getBoundingBox().getMinY() - 10.0f : bookmarkList->getContentSize().height;
    const std::vector<InfoWorldMap*> marked = GameManager::getInstance().world().GetBookmarkedWorldMapInfo();
    for (std::size_t i = 0; i < marked.size(); ++i) {
        InfoWorldMap* record = marked[i];
        // The callback holds the record's bare pointer, so the record has to outlive the row,
        // which stays until the next opening.
        ZubNode::ZubSpriteButton* row = ZubNode::ZubSpriteButton::create(
            "zub/white_pixel.png", [this, record](ZubNode::ZubButtonItem*) { onClick_BookmarkRow(record); });
        row->setTextureSize(kPopupBookmarksRowSize);
        row->setContentSize(kPopupBookmarksRowSize);
        row->setOpacity(0);
        row->setTag(static_cast<int>(i));
        row->setName(ZubUtils::format("BOOKMARK_%d", static_cast<int>(i)));
        row->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        row->setPosition(bookmarkList->getContentSize().width / 2.0f, top);
        bookmarkList->addChild(row, 1);
        top -= kPopupBookmarksRowSize.height + 2.5f;

        // A battle field on tile number 12 takes the frame m12.png; other types get the path for
        // their field type.
        const std::string iconFrame = record->getFieldType() == kPopupBookmarksBattleField
                                          ? ZubUtils::format("m%d.png", record->getTileNum())
                                          : GameManager::GetWorldMapIconPath(record->getFieldType());
        platform::Sprite* icon = platform::Sprite::create();
        // A frame that is not in the cache leaves the sprite empty, and the row still gets its
        // name and coordinates.
        if (platform::SpriteFrameCache::getInstance().getSpriteFrameByName(iconFrame) != nullptr)
            icon->setSpriteFrame(iconFrame);
        icon->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        icon->setPosition(0.0f, kPopupBookmarksRowSize.height / 2.0f);
        row->addChild(icon, 1);
        platform::Label* text = world_map_ui::label(
            ZubUtils::format("%s [%d, %d]", record->getFieldName(), record->getX(), record->getY()), 22.0f);
        text->setName("text");
        text->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        text->setPosition(icon->getContentSize().width + 30.0f, kPopupBookmarksRowSize.height / 2.0f);
        row->addChild(text, 1);
    }
}

// Focus is passed as true because picking the already selected record without focus would close
// its panel instead of moving the map to it.
void WorldMapPopup::onClick_BookmarkRow(InfoWorldMap* record) {
    bookmarkList->setVisible(false);
    selectTile(record, true);
}

// Flips the mark of the selected field. The device store, the star and the record's own flag all
// change in this one call, so they agree when it returns.
void WorldMapPopup::onClick_BookmarkStar(ZubNode::ZubButtonItem*) {
    InfoWorldMap* record = selectedTile;
    if (record == nullptr) return;
    const int user = UserInfo::getInstance().getUserIdx();
    // The key contains the player as well as the coordinates, so two accounts on one device keep
    // separate marks.
    const std::string key = WorldTables::bookmarkKey(user, record->getX(), record->getY());
    platform::UserDefault& store = platform::UserDefault::getInstance();
    const bool marked = store.getBoolForKey(key, false);
    PopupManager* popups = PopupManager::getInstance();
    // The limit is tested only when adding: with nine marks the tenth goes in, with ten the alert
    // appears and nothing is written. Removing a mark works at any count.
    if (!marked && GameManager::getInstance().world().GetBookmarkedWorldMapInfo().size() >= BOOKMARK_LIMIT) {
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), Language::Lang("common_1403"),
                               {}, {});
        return;
    }
    popups->showToastPopup(Language::Lang(marked ? "common_1697" : "common_1696"));
    // marked still holds the state before the tap, so the texture, the toast and the stored value
    // are all chosen from its opposite.
    bookmarkStar->setTexture(marked ? kPopupBookmarksStarOff : kPopupBookmarksStarOn);
    store.setBoolForKey(key, !marked);
    // The time is written on removal too, and a field marked again later carries the time of that
    // later tap.
    store.setDoubleForKey(WorldTables::bookmarkTimeKey(user, record->getX(), record->getY()),
                          static_cast<double>(platform::WallClock::nowMilliseconds()));
    store.flush();
    record->setBookmarked(!marked);
}
