/*
 * Builds one guest's tile and runs the two server requests behind its button. setInfo stores the
 * guest and redraws figure, hearts and button from the level and quest progress held in UserInfo.
 * A press on the button sends the take; recvTake stores the new level, redraws and starts
 * loadPubInfo, whose reply ends in selectCallback with a flag for a risen pub level. The loading
 * popup goes up before each request and comes down first thing in each reply. initUI has to run
 * before setInfo, which uses the nodes it makes.
 */
#include "features/pub/town_pub_guest_cell.h"

#include <new>

#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "features/pub/pub_screens.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/pub/town_pub.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kGuestCellScreen = "guest book cell";
constexpr const char* kGuestCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kTakeOn = "res/ui/common/common_btn_10_on.png";
constexpr std::int32_t kGuestTaken = 127;
constexpr int kGuestBookNpc = 6;
constexpr float kCellHeartScale = 0.76f;
const platform::Color3B kTakeOff(125, 108, 82);
const platform::Color3B kTakeReady(247, 245, 235);

// Both requests take this as their last handler and both reply methods call it first, so the
// loading popup does not outlast a request.
void lowerGuestCover() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

// Until autorelease nothing else owns the object, so a failed init has to delete it by hand.
// Afterwards the caller must add the cell to a parent or retain it before the pool drains. Returns
// null when allocation or init fails.
TownPubGuestCell* TownPubGuestCell::create(SelectCallback callback) {
    auto* cell = new (std::nothrow) TownPubGuestCell(std::move(callback));
    if (cell == nullptr) return nullptr;
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->initUI();
    cell->autorelease();
    return cell;
}

void TownPubGuestCell::initUI() {
    background = ZubNode::ZubSpriteButton::createSprite("res/ui/common/small_popup/pub_customer_bg.png",
                                                        [this](ZubNode::ZubButtonItem* button) { onClick_Bg(button); });
    background->setName("guest");
    // The size is read before setTextureSize enlarges the art, and the layout below works from the
    // enlarged frame: art 100 wide gives a frame 164 wide.
    const platform::Size own = background->getContentSize();
    const platform::Size frame(own.width * 1.64f, own.height * 1.64f);
    background->setTextureSize(frame);
    ui_nodes::nearestClamped(background->sprite);
    background->setAnchorPoint(platform::Vec2(0.5f, 0.0f));

    takeButton = ZubNode::ZubSpriteButton::create(kTakeOn, kTakeOn, "res/ui/common/common_btn_10_off2.png",
                                                  [this](ZubNode::ZubButtonItem* button) { onClick_Take(button); });
    takeButton->setName("take");
    takeButton->setTextureSize(platform::Size(frame.width, 40.0f));
    takeButton->createLabel(Language::Lang("str_pirupub_48"), kGuestCellFont, 20.0f, platform::Color3B::WHITE);
    if (takeButton->label != nullptr) {
        takeButton->label->setMaxScaleWidth(frame.width * 0.9f);
        takeButton->label->enableOutline(platform::Color4B::BLACK, 1);
    }
    takeButton->createIcon2("res/ui/common/common_alarm.png");
    if (takeButton->icon2 != nullptr) {
        takeButton->icon2->setPosition(frame.width * 0.9f, 40.0f * 0.9f);
        takeButton->icon2->setVisible(false);
    }
    takeButton->setPosition(frame.width * 0.5f, 40.0f * 0.5f);
    addChild(takeButton, 2);

    // The frame's bottom edge sits at y 48, above the 40 high button and a gap of 8. The content
    // size below adds the same 48, so the two must change together.
    background->setPosition(frame.width * 0.5f, 40.0f + 8.0f);
    addChild(background);

    for (int i = 0; i < pub_guest_look::kHearts; ++i) {
        platform::Sprite* heart = ui_nodes::sprite("res/ui/equip/equip_icon_heart_2.png", kGuestCellScreen);
        heart->setScale(kCellHeartScale);
        heart->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // i - 2 runs from -2 to 2, which centres five hearts on the frame; another kHearts needs
        // another offset. The step is the scaled width, so art 50 wide puts the hearts 38 apart,
        // edge to edge.
        heart->setPosition(background->getPositionX() + static_cast<float>(i - 2) * heart->getContentSize().width * kCellHeartScale,
                           static_cast<float>(static_cast<int>(background->getPositionY() + 8.0f)));
        addChild(heart, 3);
        hearts[static_cast<std::size_t>(i)] = heart;
    }
    setContentSize(platform::Size(frame.width, frame.height + 40.0f + 8.0f));
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
}

// Serves both to show another guest and to redraw the same one after a take. Null only replaces
// the record: the old drawing stays, and clicks then just play their sound.
void TownPubGuestCell::setInfo(InfoPubGuest* shown) {
    guest = shown;
    if (guest == nullptr) return;
    // The old figure is touched only before drawFigure, which may put another node in its place.
    if (figure != nullptr) {
        figure->clearTracks();
        figure->setScale(2.25f);
    }
    figure = pub_guest_look::drawFigure(background, figure, *guest);
    if (figure != nullptr) {
        const platform::Size frame = background->getContentSize();
        figure->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        figure->setPosition(frame.width * 0.5f, frame.height * 0.5f);
    }
    // The level is read from the user's state here, so a new level has to be stored before this
    // runs.
    pub_guest_look::drawHearts(hearts, pub_guest_look::level(*guest));
    for (platform::Sprite* heart : hearts) heart->setScale(kCellHeartScale);
    setTakeBtnState();
}

// Starts from the disabled look and enables the button only after the last check, so an early
// return leaves it unpressable. This matters because a cell is reused for other guests when the
// page or tab changes.
void TownPubGuestCell::setTakeBtnState() {
    takeButton->setVisible(true);
    takeButton->setEnabled(false);
    takeButton->setColor(kTakeOff);
    if (takeButton->icon2 != nullptr) takeButton->icon2->setVisible(false);
    if (guest == nullptr) return;
    const auto label = [this](const char* key) {
        if (takeButton->label != nullptr) takeButton->label->setString(Language::Lang(key));
    };
    if (pub_guest_look::isLocked(*guest) || pub_guest_look::isUnlisted(*guest)) {
        label("str_pirupub_48");
        return;
    }
    const int level = pub_guest_look::level(*guest);
    if (level >= pub_guest_look::kTopLevel) {
        takeButton->setVisible(false);
        return;
    }
    // A level 0 guest whose first quest index is 0 gets the other text and stays disabled, since
    // nextQuest is null for it.
    const bool invite = level == 0 && guest->getQuest(1) != 0;
    label(invite ? "str_pirupub_48" : "str_pirupub_68");
    const InfoPubGuestQuest* quest = pub_guest_look::nextQuest(*guest);
    const InfoPubMyGuestQuest* progress =
        quest != nullptr ? UserInfo::getInstance().getPubGuestQuest(quest->getType(), quest->getTypeIdx()) : nullptr;
    // With no quest, progress is null too, so the first test returns before quest is read.
    // Reaching the target is enough: for a target of 10, a count of 9 stays disabled and 10
    // enables.
    if (progress == nullptr || progress->getCount() < quest->getCount()) return;
    takeButton->setEnabled(true);
    takeButton->setColor(kTakeReady);
    if (invite && takeButton->icon2 != nullptr) takeButton->icon2->setVisible(true);
}

void TownPubGuestCell::onClick_Bg(ZubNode::ZubButtonItem* /*button*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (selectCallback && guest != nullptr) selectCallback(guest, false);
}

void TownPubGuestCell::onClick_Take(ZubNode::ZubButtonItem* /*button*/) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (guest == nullptr) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The cell stays alive for its reply, which redraws it only while it is on the screen.
    const platform::RefPtr<TownPubGuestCell> self(this);
    PacketManager::Pub::getPubGuest(guest->getNpcType(), guest->getNpcIdx(),
                                    [self](const char* reply) { self->recvTake(reply); }, &lowerGuestCover);
}

// A null reply or another result code ends here with the record, the cell and the pub's values
// unchanged.
void TownPubGuestCell::recvTake(const char* reply) {
    lowerGuestCover();
    // GetRoot points into the reply's bytes without copying them, so taken and met must not be
    // kept beyond this call.
    const auto* taken = reply != nullptr ? flatbuffers::GetRoot<proto::proto_getUserPubGuestReply>(reply) : nullptr;
    if (taken == nullptr || taken->result() != kGuestTaken) return;
    UserInfo& user = UserInfo::getInstance();
    if (const proto::proto_pubGuestInfo* met = taken->guest()) {
        if (InfoPubMyGuest* held = user.getPubGuest(met->npc_type(), met->npc_index())) {
            held->setLevel(met->level());
            // Level 1 means this take was the first meeting, so the count of met guests grows and
            // the reveal plays. A step from 2 to 3 does neither.
            if (met->level() == 1) {
                user.setPubGuestCount(oneMore(user.getPubGuestCount()));
                GameSceneUI* hud = GameSceneUI::getInstance();
                SummonUnitEffect* reveal = hud != nullptr ? hud->getSummonUnitEffect() : nullptr;
                if (reveal != nullptr && guest != nullptr && isRunning()) reveal->showPopup(guest);
            }
        }
    }
    if (isRunning()) setInfo(guest);
    GameScene* scene = GameScene::getInstance();
    if (TownPub* pub = scene != nullptr ? scene->getTownPub() : nullptr) pub->checkAlarm(kGuestBookNpc);
    loadPubInfo();
}

void TownPubGuestCell::loadPubInfo() {
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // Read before the request goes out, because by the time recvPubInfo runs the stored level is
    // already the new one.
    const int oldLevel = UserInfo::getInstance().getPubLV();
    const platform::RefPtr<TownPubGuestCell> self(this);
    PacketManager::Pub::getTownPubInfo([self, oldLevel](const char*) { self->recvPubInfo(oldLevel); }, &lowerGuestCover);
}

void TownPubGuestCell::recvPubInfo(int oldLevel) {
    lowerGuestCover();
    const bool rose = pub_screens::levelRose(oldLevel, UserInfo::getInstance().getPubLV());
    // This runs even when the cell has left the screen; only the callback depends on the cell
    // still running.
    pub_screens::redrawInfoPopup();
    if (isRunning() && selectCallback && guest != nullptr) selectCallback(guest, rose);
}
