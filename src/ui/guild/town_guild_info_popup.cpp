/*
 * Shows one guild's details in a small panel, but only after a server read has come back.
 * showGuildInfoPopup takes a reference to the record and starts the read, a loading popup covers
 * the wait, and the reply shows the popup and fills its labels. The record held in guild links
 * these steps, so replacing it changes what drawInfo writes.
 */
#include "ui/guild/town_guild_popup_look.h"
#include "ui/guild/town_guild_info_popup.h"

#include <new>

#include "data/guild/info_guild.h"
#include "net/messages/packet_manager_guild.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/guild/guild_label.h"
#include "ui/hud_shared_popup.h"
#include "ui/node_makers.h"
#include "ui/popup_manager.h"

namespace {

using namespace guild_look;

const platform::Color3B kGuildInfoText(94, 72, 50);

}  // namespace

TownGuildInfoPopup* TownGuildInfoPopup::create() { return initSharedPopup(new (std::nothrow) TownGuildInfoPopup); }

// Drops the reference taken in showGuildInfoPopup; a popup that was never given a record has
// nothing to release.
TownGuildInfoPopup::~TownGuildInfoPopup() {
    if (guild != nullptr) guild->release();
}

void TownGuildInfoPopup::initUI() {
    platform::Scale9Sprite* background =
        ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", platform::Size(660.0f, 560.0f), kName);
    background->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(background);
    const platform::Size size = background->getContentSize();
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
        hidePopup();
    });
    close->setName("close");
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    background->addChild(close);
    nameLabel = createGuildLabel(background, "", kFont, 36, kGuildInfoText, size.width / 2.0f, size.height - 86.0f, 0.5f, 0.5f);
    nameLabel->setName("name");
    masterLabel = createGuildLabel(background, "", kFont, 26, kGuildInfoText, size.width / 2.0f, size.height / 2.0f, 0.5f, 0.5f);
    masterLabel->setName("master");
}

// The new record is retained before the old one is released, because both may be the same object
// and releasing first could destroy it. Passing null just drops the held record and sends no
// request.
void TownGuildInfoPopup::showGuildInfoPopup(InfoGuild* record) {
    if (record != nullptr) record->retain();
    if (guild != nullptr) guild->release();
    guild = record;
    if (guild != nullptr) sendGuildInfo();
}

void TownGuildInfoPopup::sendGuildInfo() {
    if (guild == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The reply callback captures this counted reference, so the popup stays alive until the
    // callback is gone, even if it leaves the HUD during the wait.
    platform::RefPtr<TownGuildInfoPopup> self(this);
    // Handed over both inside the reply callback and as the request's last argument, so the
    // loading popup raised above comes down whichever of the two runs.
    auto lower = [] { PopupManager::getInstance()->hideLoadingPopup(false); };
    PacketManager::Guild::readGuildInfo(
        static_cast<unsigned int>(guild->getIdx()), guild,
        [self, lower](const char*) {
            lower();
            // Closed or taken out of the HUD meanwhile: nothing to show.
            if (self->getParent() == nullptr) return;
            self->showPopup();
            self->drawInfo();
        },
        lower);
}

void TownGuildInfoPopup::drawInfo() {
    // Testing nameLabel covers masterLabel too, since initUI creates the two together.
    if (guild == nullptr || nameLabel == nullptr) return;
    nameLabel->setString(guild->getName());
    masterLabel->setString(guild->getIntro());
}
