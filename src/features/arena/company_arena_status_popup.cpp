#include "features/arena/company_arena_status_popup.h"

#include <algorithm>

#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"
#include "ui/unit_deck_popup.h"

namespace {

constexpr const char* kStatusScreen = "guild arena status";
constexpr const char* kStatusFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Size kStatusPanel(740.0f, 1152.0f);
constexpr float kStatusListWidth = 650.0f;

// The team editor's member status button opens a new popup on the HUD.
const bool companyArenaStatusOpener = [] {
    UnitDeckPopup::SetCvcStatusOpener([] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        CompanyArenaStatusPopup* popup = CompanyArenaStatusPopup::create();
        if (hud == nullptr || popup == nullptr) {
            platform::Log::warning("guild arena: no HUD to show the member status on");
            return;
        }
        hud->addPopup(popup, true);
    });
    return true;
}();

}  // namespace

CompanyArenaStatusPopup* CompanyArenaStatusPopup::create() {
    CompanyArenaStatusPopup* popup = initSharedPopup(new CompanyArenaStatusPopup);
    // Each opening makes its own: a hidden one leaves the HUD.
    if (popup != nullptr) popup->setRemove(true);
    return popup;
}

void CompanyArenaStatusPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kStatusPanel, kStatusScreen);
    background->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    addChild(background);
    const platform::Size panel = background->getContentSize();

    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) {
                                                             SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                                                             hidePopup();
                                                         });
    closeButton->setName("close");
    closeButton->setPosition(panel.width - 40.0f, panel.height - 40.0f);
    background->addChild(closeButton);

    titleLabel = ui_nodes::label(Language::Lang("common_1744"), kStatusFont, 32, platform::Color3B(63, 52, 41));
    titleLabel->setMaxScaleWidth(480.0f);
    titleLabel->setPosition(panel.width * 0.5f, panel.height - 82.0f);
    background->addChild(titleLabel);

    platform::Sprite* line = ui_nodes::sprite("res/ui/arena/arena_paper_line_1.png", kStatusScreen);
    line->setPosition(panel.width * 0.5f, panel.height - 132.0f);
    background->addChild(line);
    const float lineBottom = line->getPositionY() - line->getContentSize().height * 0.5f;
    // Hung from the line's bottom, centred.
    const float listHeight = std::max(0.0f, lineBottom - 60.0f);
    listView = platform::ScrollView::create(platform::Size(kStatusListWidth, listHeight));
    listView->setDirection(platform::ScrollView::Direction::VERTICAL);
    listView->setBounceable(false);
    listView->setPosition((panel.width - kStatusListWidth) * 0.5f, lineBottom - listHeight);
    background->addChild(listView);
    // The member list and its rows belong to the guild arena's own screens, which this library
    // does not hold yet.
    platform::Log::info("guild arena status: no member list to request");
}
