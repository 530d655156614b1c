#include "features/guild/town_guild_skill_popup.h"

#include <new>

#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/guild/town_guild_popup_look.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"

TownGuildSkillPopup* TownGuildSkillPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildSkillPopup); }

void TownGuildSkillPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(750.0f, 1264.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { hidePopup(); });
    close->setName("close");
    close->setPosition(size.width * 0.94f, size.height - 40.0f);
    background->addChild(close);
    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang("common_916"), guild_look::kFont, 34.0f, guild_look::kDarkText);
    title->setPosition(size.width / 2.0f, size.height - 40.0f);
    background->addChild(title);
    list = platform::ScrollView::create(platform::Size(size.width - 20.0f, size.height - 134.0f));
    list->setDirection(platform::ScrollView::Direction::VERTICAL);
    list->setPosition(10.0f, 38.0f);
    list->setDelegate(this);
    background->addChild(list);
}

void TownGuildSkillPopup::scrollViewDidScroll(platform::ScrollView*) { ++layouts; }

void TownGuildSkillPopup::showPopup() {
    PopupBase::showPopup();
    if (list != nullptr) scrollViewDidScroll(list);
}
