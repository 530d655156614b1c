// The team-editing popup's guild-arena class filter and class-count bar: the roster can be narrowed
// to one class, and the bar shows how many heroes of each class the shown team enters.
#include <string>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "features/team_editing/unit_deck_popup.h"
#include "platform/core/geometry.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

namespace parts_ = deck_view_parts;

// The select image has three uses: the highlight on the chosen entry, the invisible touch area of
// each entry and the invisible closer behind them.
constexpr const char* kCvcFilterToggle = "res/ui/common/common_toggle_1.png";
constexpr const char* kCvcFilterList = "res/ui/common/common_toggle_list_1.png";
constexpr const char* kCvcFilterSelect = "res/ui/common/common_toggle_list_1_select.png";
// The bar lists the classes in this order.
constexpr int kCvcFilterCountOrder[UnitDeckPopup::kCvcClassCount] = {2, 1, 5, 3, 4};

ZubNode::ZubLabel* cvcFilterLabel(const std::string& text) {
    ZubNode::ZubLabel* made = parts_::label(text, 20, parts_::kSortText);
    parts_::outline(made);
    return made;
}

}  // namespace

// Builds the toggle button and its drop-down list. It needs teamButtons for the row height and
// cvcStatusButton for size and parent, so buildCvcButtons comes first.
void UnitDeckPopup::initCategoryUI() {
    const platform::Size& W = popupSize;
    // The team button row's height: the toggle stands level with the buttons.
    const float rowY = teamButtons.empty() ? 0.0f : teamButtons.at(0)->getPositionY();
    filterButton = ZubNode::ZubSpriteButton::createSprite(kCvcFilterToggle,
                                                          [this](ZubNode::ZubButtonItem*) { onClick_ClassFilter(); });
    const platform::Size image = filterButton->getContentSize();
    // Takes four fifths of the image's width and the status button's height, so the toggle matches
    // its neighbour in the row.
    filterButton->setTextureSize(platform::Size(image.width * 0.8f, cvcStatusButton->getContentSize().height));
    filterButton->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    filterButton->setPosition(W.width - 205.0f, rowY);
    filterButton->setTag(3);
    filterButton->setVisible(false);
    cvcStatusButton->getParent()->addChild(filterButton, 1);
    // Measured after the resize, because the label, the icon and the list below are all placed
    // from the final size.
    const platform::Size toggle = filterButton->getContentSize();
    filterLabel = cvcFilterLabel("");
    filterLabel->setPosition(toggle.width * 0.5f, toggle.height * 0.55f);
    filterButton->addChild(filterLabel);
    filterIcon = platform::Sprite::create();
    filterIcon->setScale(0.9f);
    filterIcon->setPosition(toggle.width * 0.15f, toggle.height * 0.5f);
    filterButton->addChild(filterIcon);

    // Loaded only to learn the image's natural size, and never added to the scene.
    platform::Sprite* probe = parts_::sprite(kCvcFilterList);
    const platform::Size listImage = probe->getContentSize();
    filterList = parts_::panel(kCvcFilterList, platform::Size(listImage.width, listImage.height + 320.0f));
    // A single stretchable point takes up the whole extra height of 320, so the corners of the
    // list's frame aren't distorted.
    filterList->setCapInsets(platform::Rect(120, 72, 1, 1));
    filterList->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    // Right edges line up and the list opens 10 units under the toggle: with the toggle's top at
    // 500 and a height of 56, the list's top is at 434.
    filterList->setPosition(filterButton->getPositionX(), filterButton->getPositionY() - toggle.height - 10.0f);
    filterList->setVisible(false);
    // Order 12 puts the open list above the toggle, which has order 1 under the same parent.
    cvcStatusButton->getParent()->addChild(filterList, 12);
    const platform::Size list = filterList->getContentSize();
    filterListSelect = parts_::sprite(kCvcFilterSelect);
    filterListSelect->setPosition(list.width * 0.5f, list.height * 0.5f);
    filterListSelect->setVisible(false);
    filterList->addChild(filterListSelect, 1);

    // Behind the entries: a touch anywhere else on the popup closes the list.
    ZubNode::ZubSpriteButton* closer = ZubNode::ZubSpriteButton::createScale9Sprite(
        kCvcFilterSelect, [this](ZubNode::ZubButtonItem*) {
            deck_view_rules::buttonSound();
            filterList->setVisible(false);
        });
    // Three times the popup's width and centred on the list's right edge, so it reaches far past
    // the popup on both sides. Being a child of the list, it is hidden along with it.
    closer->setTextureSize(platform::Size(3.0f * W.width, W.height - 70.0f));
    closer->setOpacity(0);
    closer->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    closer->setPosition(list.width, list.height + 90.0f);
    closer->setName("filterCloser");
    // Order 0 is below the entries' 1, so a touch on an entry picks it instead of closing the
    // list.
    filterList->addChild(closer, 0);

    const float entryHeight = filterListSelect->getContentSize().height;
    filterEntries.clear();
    filterEntryLabels.clear();
    // Entry 0 stands for no filter and entries from 1 up for the class of that number. Tag,
    // position in filterEntries and filterEntryLabels, and classFilter value are therefore all the
    // same number, and the other methods rely on that.
    for (int i = 0; i <= kCvcClassCount; ++i) {
        ZubNode::ZubSpriteButton* entry = ZubNode::ZubSpriteButton::createSprite(
            kCvcFilterSelect, [this](ZubNode::ZubButtonItem* sender) { onClick_ClassFilterEntry(sender); });
        entry->setOpacity(0);
        // The entry itself is transparent. Without this its label and icon would inherit the zero
        // opacity and vanish too.
        entry->setCascadeOpacityEnabled(false);
        entry->setName("EQUIP");
        entry->setTag(i);
        // Entries run downwards from 70 under the list's top: in a list 500 high with entries of
        // 50, entry 0 is at 430 and entry 2 at 330.
        entry->setPosition(list.width * 0.5f, list.height - 70.0f - static_cast<float>(i) * entryHeight);
        filterList->addChild(entry, 1);
        filterEntries.push_back(entry);
        const platform::Size box = entry->getContentSize();
        ZubNode::ZubLabel* label =
            parts_::label(i == 0 ? Language::Lang("common_1329") : GameManager::GetCharacterClassName(i), 20,
                          parts_::kSortText);
        label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        label->setHorizontalAlignment(platform::TextHAlignment::LEFT);
        label->setPosition(box.width * 0.35f, box.height * 0.55f);
        entry->addChild(label);
        filterEntryLabels.push_back(label);
        platform::Sprite* icon = parts_::sprite(GameManager::GetEquipTypeToggleIconPath(i));
        // Classes replace the toggle picture with their own icon, and entry 0 keeps it.
        if (i > 0) icon->setSpriteFrame(GameManager::GetCharacterClassIconPath(i));
        icon->setPosition(box.width * 0.15f, box.height * 0.5f);
        entry->addChild(icon);
    }
    // Fills the toggle's empty label and icon and shows the highlight, none of which has been set
    // up to here.
    drawClassFilter();
}

// Builds the bar hidden with zero counts. drawClassCountBar fills in the real numbers and shows
// it.
void UnitDeckPopup::buildClassCountBar() {
    const platform::Size& W = popupSize;
    classCountBar = parts_::panel("res/ui/common/common_text_bg_14.png", platform::Size(W.width * 0.975f, 70.0f));
    classCountBar->setPosition(W.width * 0.5f, W.height * 0.47f);
    classCountBar->setVisible(false);
    background->addChild(classCountBar, 2);
    const platform::Size bar = classCountBar->getContentSize();
    classCountLabels.clear();
    for (int i = 0; i < kCvcClassCount; ++i) {
        platform::Sprite* icon = platform::Sprite::create();
        // The frame has to be set before the content size is read below, since an empty sprite has
        // no width.
        icon->setSpriteFrame(GameManager::GetCharacterClassIconPath(kCvcFilterCountOrder[i]));
        icon->setScale(1.2f);
        // Icons start at a twentieth of the bar and follow at every fifth: on a bar 1000 wide, at
        // 50, 250, 450 and so on.
        icon->setPosition(bar.width * 0.05f + static_cast<float>(i) * bar.width * 0.2f, bar.height * 0.5f);
        classCountBar->addChild(icon);
        // The content size ignores the scale, so it is multiplied in here. An icon 50 wide reaches
        // 30 units right of its centre, and its count starts 10 further on.
        const float iconRight = icon->getPositionX() + icon->getContentSize().width * 1.2f * 0.5f;
        ZubNode::ZubLabel* count = parts_::label(ZubUtils::format("(%d/%d)", 0, 0), 26, platform::Color3B::WHITE);
        count->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        count->setPosition(iconRight + 10.0f, bar.height * 0.5f);
        classCountBar->addChild(count);
        classCountLabels.push_back(count);
    }
}

// Shows or hides the bar together with the filter toggle, and refreshes the counts only when they
// are visible.
void UnitDeckPopup::drawClassCountBar(bool teamView) {
    if (classCountBar == nullptr) return;
    classCountBar->setVisible(teamView);
    if (filterButton != nullptr) filterButton->setVisible(teamView);
    if (!teamView) return;
    const int limit = deck_view_rules::setting(E_SETTING::GUILD_ARENA_ABLE);
    // Labels follow kCvcFilterCountOrder, not class number: the first label counts class 2. With
    // two such heroes entered and a limit of 3 it reads (2/3).
    for (std::size_t i = 0; i < classCountLabels.size(); ++i)
        classCountLabels.at(i)->setString(
            ZubUtils::format("(%d/%d)", getEnteredClass(cvcTeamNumber, kCvcFilterCountOrder[i]), limit));
    drawClassFilter();
}

// Brings the toggle and the highlight in line with classFilter. It colours the chosen label but
// doesn't reset the previous one, which onClick_ClassFilterEntry does.
void UnitDeckPopup::drawClassFilter() {
    // Empty until initCategoryUI has run, so an earlier call does nothing.
    if (filterEntryLabels.empty()) return;
    // A negative filter turns into a huge unsigned value, so the single check below rejects both
    // ends of the range.
    const auto shown = static_cast<std::size_t>(classFilter);
    if (shown >= filterEntryLabels.size()) return;
    ZubNode::ZubLabel* selected = filterEntryLabels.at(shown);
    selected->setColor(parts_::kHighlight);
    // The name is copied from the list entry, so the toggle and the list can't show different
    // texts.
    filterLabel->setString(selected->getString());
    if (classFilter == 0) {
        filterIcon->setTexture(GameManager::GetEquipTypeToggleIconPath(0));
    } else {
        filterIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(classFilter));
    }
    filterListSelect->setVisible(true);
    filterListSelect->setPosition(filterEntries.at(shown)->getPosition());
}

void UnitDeckPopup::onClick_ClassFilter() {
    deck_view_rules::buttonSound();
    filterList->setVisible(!filterList->isVisible());
}

// Picking another class redraws the popup with the new filter, while picking the current one again
// just closes the list.
void UnitDeckPopup::onClick_ClassFilterEntry(ZubNode::ZubButtonItem* sender) {
    deck_view_rules::buttonSound();
    const int chosen = sender->getTag();
    if (chosen < 0 || chosen > kCvcClassCount) return;
    if (chosen == classFilter) {
        filterList->setVisible(false);
        return;
    }
    // Has to run while classFilter still holds the old choice, or the new label would be dimmed in
    // its place.
    filterEntryLabels.at(static_cast<std::size_t>(classFilter))->setColor(parts_::kLightText);
    classFilter = chosen;
    redrawUI(true);
    // The list stays open for another pick; the redraw closes it.
    filterList->setVisible(true);
}

// A filter of 0 lets everything through, even a null hero. With a filter of 3, only a hero of
// class type 3 passes and null is rejected.
bool UnitDeckPopup::passesClassFilter(const InfoUnit* hero) const {
    return classFilter == 0 || (hero != nullptr && hero->getClassType() == classFilter);
}
