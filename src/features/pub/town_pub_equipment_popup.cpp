/*
 * Runs the pub's bonus equipment popup: it builds the nodes, counts two rests down second by
 * second and sends three requests to the server. UserInfo holds the registered piece's index and
 * both rests. showPopup copies the rests into the popup's own counters, while the reply handlers
 * write UserInfo first and then look the popup up by name to refresh it. Each request raises the
 * loading popup, and both callbacks passed with it lower it again. restTime has to be set before
 * setRestADSTime runs, because whether the advert is offered depends on it.
 */
#include "features/pub/town_pub_equipment_popup.h"

#include <flatbuffers/flatbuffers.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "features/pub/pub_npc_screen.h"
#include "features/pub/pub_screens.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/pub/town_pub.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_select_popup.h"
#include "ui/rewarded_video.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kEquipFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr int kEquipInfoLock = 74;
constexpr int kEquipAdvertLock = 83;
constexpr int kEquipTutorial = 23;
constexpr int kEquipNpcType = 3;
// Result codes of the replies. This one means success in all three handlers; the notice code is a
// second success that only the advert reply accepts, and the refused code is told apart only when
// a piece is registered.
constexpr std::int32_t kEquipDone = 127;
constexpr std::int32_t kEquipDoneNotice = 13;
constexpr std::int32_t kEquipRefused = 71;
constexpr float kEquipVideoWait = 10.0f;
const platform::Color3B kEquipYellow(246, 206, 44);
const platform::Color3B kEquipDarkBrown(94, 72, 50);

PopupManager& equipPopups() { return *PopupManager::getInstance(); }

void equipSound() { SoundManager::SoundEffectStart("sound/ui/ui_button.mp3"); }

// Finds the popup afresh for a reply that may arrive after it has gone. Null when there is no HUD
// or the HUD has no popup of this class under the name, so callers test the result before
// refreshing anything.
TownPubEquipmentPopup* shownEquipmentPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownPubEquipmentPopup*>(hud->getPopup(TownPubEquipmentPopup::kName)) : nullptr;
}

// A plain function, so it can be passed as the second callback of a request as well as called
// directly by the handlers.
void equipLowerCover() { equipPopups().hideLoadingPopup(false); }

// Called after a reply has changed the rest in UserInfo. Without a scene or a pub in it there is
// nothing to update and the call does nothing.
void equipCheckAlarm() {
    GameScene* scene = GameScene::getInstance();
    if (TownPub* pub = scene != nullptr ? scene->getTownPub() : nullptr) pub->checkAlarm(kEquipNpcType);
}

// The setting counts minutes.
int equipAdvertMinutes() { return GameManager::GetSettingInt(E_SETTING::PUB_EQUIP_CHANGE_ADS); }

// The product is formed in 64 bits so that a large setting cannot overflow before it is clamped to
// int. A setting of 240 minutes gives 14400 seconds.
int equipAdvertRestSeconds() { return checked_number::clampedValue<int>(60LL * equipAdvertMinutes()); }

// For durations only: a value out of range is still usable at the limit. An equipment index must
// not go through here, since a clamped index would name a different piece; recvRegistEquipment
// uses exactNumber for that.
template <class From>
std::int32_t equipSeconds(From value, const char* where, const char* field) {
    return clampedNumber<std::int32_t>(value, NumberSource{where, field});
}

template <class Reply>
const Reply* equipReplyOf(const char* body) {
    return pub_npc_screen::replyOf<Reply>(body);
}

std::string equipClock(int seconds) { return ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_HH_MM_SS); }

}  // namespace

// The nothrow new hands initSharedPopup a null pointer when memory runs out, instead of throwing.
TownPubEquipmentPopup* TownPubEquipmentPopup::create() { return initSharedPopup(new (std::nothrow) TownPubEquipmentPopup); }

// Builds the nodes only. The piece, the rests and the locks are filled in by showPopup, so this
// has to run first. Sizes are read from P, the panel's content size, and most positions are shares
// of it.
void TownPubEquipmentPopup::initUI() {
    setName(kName);
    const pub_npc_screen::Frame frame =
        pub_npc_screen::build(*this, "res/ui/pub/pub_equipment.png", "str_pirupub_npc_name_3", "str_pirupub_31", 0.96f,
                              [this](ZubNode::ZubButtonItem* button) { onClick_Close(button); });
    speechBubble = frame.bubble;
    speechLabel = frame.speech;
    platform::Scale9Sprite* panel = frame.panel;
    const platform::Size P = panel->getContentSize();
    infoButton = pub_npc_screen::infoButton([this](ZubNode::ZubButtonItem* button) { onClick_InfoBtn(button); });
    infoButton->setPosition(P.width - infoButton->getContentSize().width / 2 - 30.0f, 0.86f * P.height);
    panel->addChild(infoButton, 2);

    ZubNode::ZubLabel* heading = ui_nodes::outlinedLabel(Language::Lang("str_pirupub_32"), 30, platform::Color3B::WHITE);
    heading->setMaxScaleWidth(0.6f * P.width);
    heading->setPosition(0.5f * P.width, 0.86f * P.height);
    panel->addChild(heading);
    restLabel = ui_nodes::outlinedLabel("", 44, kEquipYellow);
    restLabel->setName("rest");
    // The rest texts may colour their figures.
    restLabel->setBBCode(true);
    restLabel->setMaxScaleWidth(0.84f * P.width);
    restLabel->setPosition(0.5f * P.width, heading->getPositionY() - 60.0f);
    panel->addChild(restLabel);

    platform::Sprite* frameSprite = ui_nodes::sprite("res/ui/craft/craft_list_bg_2.png", kName);
    // The frame is drawn at 1.5 times its size, which leaves two measures to keep apart. F is the
    // unscaled content size, used for the name label inside the frame. frameBox is the scaled box
    // in the panel's coordinates, used for nodes that are added to the panel beside it. With a
    // frame 200 high, F.height is 200 but frameBox is 300 high.
    frameSprite->setScale(1.5f);
    frameSprite->setPosition(0.5f * P.width, 0.5f * P.height);
    panel->addChild(frameSprite);
    const platform::Size F = frameSprite->getContentSize();
    nameLabel = ui_nodes::label("", kEquipFont, 24, kEquipDarkBrown);
    nameLabel->setName("name");
    nameLabel->setMaxScaleWidth(0.9f * F.width);
    nameLabel->setPosition(0.5f * F.width, 0.85f * F.height);
    frameSprite->addChild(nameLabel);
    // Taken after the scale and the position are set, as both enter into the box.
    const platform::Rect frameBox = frameSprite->getBoundingBox();

    equipmentCell = CellItem::create(CellItem::CELLITEM_REWARD, nullptr, [](CellItem*) {});
    // classIcon is made only inside this block, so a cell that exists implies an icon that exists.
    // drawEquipment relies on that when it tests the cell alone.
    if (equipmentCell != nullptr) {
        equipmentCell->setScale(1.18f);
        equipmentCell->setPosition(0.5f * P.width, frameBox.getMidY() - 0.08f * F.height);
        // The cell only displays the piece; choosing another one goes through the change button.
        if (equipmentCell->getButton() != nullptr) equipmentCell->getButton()->setEnabled(false);
        panel->addChild(equipmentCell);
        classIcon = platform::Sprite::create();
        classIcon->setName("classIcon");
        classIcon->setScale(1.4f);
        classIcon->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        // The box is read after the cell has its scale and position. The icon's top left corner
        // then sits 4 units outside the top left corner of the cell.
        const platform::Rect cellBox = equipmentCell->getBoundingBox();
        classIcon->setPosition(cellBox.getMinX() - 4.0f, cellBox.getMaxY() + 4.0f);
        classIcon->setVisible(false);
        panel->addChild(classIcon, 2);
    }

    changeButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_8.png",
                                                    [this](ZubNode::ZubButtonItem* button) { onClick_Change(button); });
    changeButton->setName("change");
    // The image size is read before it is replaced, so the two factors apply to the picture's own
    // measures: 100 by 50 becomes 150 by 65.
    const platform::Size image = changeButton->getContentSize();
    changeButton->setTextureSize(platform::Size(1.5f * image.width, 1.3f * image.height));
    changeButton->createLabel(Language::Lang("str_pirupub_34"), kEquipFont, 36, platform::Color3B::WHITE);
    if (changeButton->label != nullptr) {
        changeButton->label->enableOutline(platform::Color4B::BLACK, 1);
        changeButton->label->setMaxScaleWidth(0.9f * changeButton->getContentSize().width);
    }
    changeButton->actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B::GRAY, platform::Color3B::GRAY);
    // Anchored at its lower edge, the button stands 25 units above the bottom of the frame
    // whatever its height.
    changeButton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    changeButton->setPosition(0.5f * P.width, frameBox.getMinY() + 25.0f);
    panel->addChild(changeButton, 3);
    ZubNode::ZubLabel* note = ui_nodes::outlinedLabel(Language::Lang("str_pirupub_106"), 30, platform::Color3B::WHITE);
    note->setMaxScaleWidth(0.8f * P.width);
    note->setPosition(0.5f * P.width, frameBox.getMinY() - 30.0f);
    panel->addChild(note);

    advertButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(260.0f, 100.0f),
                                      [this](ZubNode::ZubButtonItem* button) { onClick_ADS(button); });
    advertButton->setName("advert");
    advertButton->setText(Language::Lang("str_pirupub_36"), 0);
    if (advertButton->label != nullptr) advertButton->label->setMaxScaleWidth(0.8f * 260.0f);
    advertButton->createIcon("res/ui/common/common_ad_icon.png");
    if (advertButton->icon != nullptr) {
        advertButton->icon->setScale(2.0f);
        advertButton->icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        advertButton->icon->setPosition(-30.0f, 0.55f * 100.0f);
    }
    advertButton->setPosition(0.3f * P.width, 0.1f * P.height);
    panel->addChild(advertButton);
    // The cover is a button of its own above the advert button, so that it takes the taps even
    // while the advert button is disabled and the lock's message still reaches the player.
    advertCover = ZubNode::ZubSpriteButton::create("zub/white_pixel.png",
                                                   [this](ZubNode::ZubButtonItem* button) { onClick_ADSWidget(button); });
    advertCover->setName("advertCover");
    advertCover->setTextureSize(advertButton->getContentSize());
    // Only the picture is hidden; the button itself stays able to take taps. showPopup decides
    // whether the whole cover is visible.
    if (advertCover->scale9Sprite != nullptr) advertCover->scale9Sprite->setVisible(false);
    advertCover->setPosition(advertButton->getPosition());
    advertCover->setVisible(false);
    // The order among the panel's children matters here: the advert button has the default 0, the
    // cover 1 and the caption 2, so the cover lies over the button but the caption stays readable
    // above both.
    panel->addChild(advertCover, 1);
    advertCoverLayer = pub_npc_screen::lockCover(advertCover, 0.96f);

    advertCaption = ui_nodes::panel("res/ui/event/event_text_2.png", kName);
    advertCaption->setName("caption");
    advertCaption->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    advertCaption->setPosition(advertButton->getPositionX(), advertButton->getPositionY() + 0.54f * 100.0f);
    // Whole hours, by integer division: 240 minutes show as 4 and 90 minutes as 1. The text is
    // made here and not renewed by showPopup.
    advertCaptionLabel = ui_nodes::label(ZubUtils::format(Language::Lang("str_pirupub_35").c_str(), equipAdvertMinutes() / 60),
                                         kEquipFont, 24, kEquipYellow);
    advertCaptionLabel->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
    // The background is fitted to the finished text, so the label has to exist first. A text 200
    // wide gets a background 235 wide, and the label is then centred on that new width.
    advertCaption->setContentSize(platform::Size(advertCaptionLabel->getContentSize().width + 35.0f,
                                                 advertCaption->getContentSize().height));
    advertCaptionLabel->setPosition(0.5f * advertCaption->getContentSize().width, 0.6f * advertCaption->getContentSize().height);
    advertCaption->addChild(advertCaptionLabel);
    panel->addChild(advertCaption, 2);

    takeButton = TextButton::create(TextButton::TYPE_GREEN, platform::Size(260.0f, 100.0f),
                                    [this](ZubNode::ZubButtonItem* button) { onClick_Take(button); });
    takeButton->setName("take");
    takeButton->setText(Language::Lang("common_2793"), 0);
    takeButton->setPosition(0.7f * P.width, 0.1f * P.height);
    panel->addChild(takeButton);
}

// Brings a popup that may have been shown before back to the current state of UserInfo. The base
// class shows it first, then old actions are stopped, then the piece, the rests and the locks are
// applied.
void TownPubEquipmentPopup::showPopup() {
    PopupBase::showPopup();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr) hud->setOptionButtonGrey(true);
    // Stops what an earlier show may have left running; otherwise a second countdown would take
    // two seconds off for each one that passes.
    removeAllActions();
    // The repeated sequence starts with its delay, so without this call the first line would come
    // only after 10 seconds.
    setSpeechAction();
    speechAction = runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(10.0f), platform::CallFunc::create([this] { setSpeechAction(); }))));
    drawEquipment();
    const UserInfo& user = UserInfo::getInstance();
    // The item rest comes before the advert rest on purpose: setRestADSTime reads restTime to
    // decide whether the advert button is usable.
    restTime = user.getPubItemExchangeSeconds();
    setRestTime();
    restADSTime = user.getPubADSItemExchangeSeconds();
    setRestADSTime();
    if (infoButton != nullptr) infoButton->setVisible(ContentLocks::CheckContentLockIdx(kEquipInfoLock));
    // The lock is looked up again at each show, so content opened in the meantime loses its cover.
    // The button and its layer are switched together.
    const bool advertLocked = !ContentLocks::CheckContentLockIdx(kEquipAdvertLock);
    if (advertCover != nullptr) advertCover->setVisible(advertLocked);
    if (advertCoverLayer != nullptr) advertCoverLayer->setVisible(advertLocked);
    // Index 0 means that no piece is registered yet, which is the only case that asks for the
    // tutorial. It comes last, when the popup is fully drawn.
    if (user.getPubItemExchangeIdx() == 0 && hud != nullptr && hud->getTutorialLayer() != nullptr)
        hud->getTutorialLayer()->startTutorial(kEquipTutorial);
}

// Stops the countdowns, so the counters stand still while the popup is hidden; the next showPopup
// reads the seconds from UserInfo again. The option button greyed by showPopup is given back here.
void TownPubEquipmentPopup::hidePopup() {
    removeAllActions();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setOptionButtonGrey(false);
    PopupBase::hidePopup();
}

// Takes the member by reference and clears it, so a second call for the same action does nothing
// and no pointer to a stopped action is kept. The call has to name Node because this overload
// hides the inherited one.
void TownPubEquipmentPopup::stopAction(platform::Action*& action) {
    if (action == nullptr) return;
    Node::stopAction(action);
    action = nullptr;
}

// Stops the three actions this class keeps pointers to, and no others that may run on the node.
void TownPubEquipmentPopup::removeAllActions() {
    stopAction(speechAction);
    stopAction(restCountdown);
    stopAction(advertCountdown);
}

void TownPubEquipmentPopup::setSpeechAction() {
    pub_npc_screen::speak(speechBubble, speechLabel, "str_pirupub_npc3_desc_%d");
}

// Draws the piece named by the index in UserInfo. Index 0 and an index the tables do not know are
// treated alike: empty name, empty cell, no class icon.
void TownPubEquipmentPopup::drawEquipment() {
    if (equipmentCell == nullptr) return;
    const int index = UserInfo::getInstance().getPubItemExchangeIdx();
    registeredEquipment = index != 0 ? GameManager::getInstance().equipment().GetEquip(index) : nullptr;
    if (registeredEquipment == nullptr) {
        nameLabel->setString("");
        equipmentCell->initInfo();
        classIcon->setVisible(false);
        return;
    }
    const std::string name = registeredEquipment->getName();
    nameLabel->setString(GameManager::GetStringLineSpace(1, name.c_str()));
    equipmentCell->setInfo(registeredEquipment);
    const std::vector<int> classes = EquipmentTables::GetEquipClass(registeredEquipment->getSubType());
    // The icon is shown only when the piece's subtype belongs to exactly one class. With none or
    // with several, a single icon would mislead, so it is hidden.
    if (classes.size() == 1) {
        classIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(classes.front()));
        classIcon->setVisible(true);
    } else {
        classIcon->setVisible(false);
    }
}

// Splits restTime into its parts; the days appear only from 86400 seconds on. 93784 gives 1 day, 2
// hours, 3 minutes and 4 seconds, while 86399 uses the shorter text with 23, 59 and 59.
void TownPubEquipmentPopup::drawRestLabel() {
    const int days = restTime / 86400;
    const int hours = restTime % 86400 / 3600;
    const int minutes = restTime % 3600 / 60;
    const int seconds = restTime % 60;
    restLabel->setString(restTime >= 86400
                             ? ZubUtils::format(Language::Lang("str_pirupub_33").c_str(), days, hours, minutes, seconds)
                             : ZubUtils::format(Language::Lang("str_pirupub_37").c_str(), hours, minutes, seconds));
}

// Applies restTime to the label and the take button and starts the countdown if any rest is left.
// Callers set restTime first. The old countdown is stopped before a new one starts, so there is at
// most one however often replies arrive.
void TownPubEquipmentPopup::setRestTime() {
    if (takeButton == nullptr) return;
    stopAction(restCountdown);
    if (restTime < 1) {
        restLabel->setString(ZubUtils::format(Language::Lang("str_pirupub_37").c_str(), 0, 0, 0));
        takeButton->setEnabled(true);
    } else {
        drawRestLabel();
        takeButton->setEnabled(false);
        restCountdown = runAction(platform::RepeatForever::create(platform::Sequence::create(
            platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { restTimeCounting(); }))));
    }
    // Overrides both branches: with no piece registered the rest is 0, or may be, but there is
    // nothing to take.
    if (UserInfo::getInstance().getPubItemExchangeIdx() == 0) takeButton->setEnabled(false);
}

// Runs once a second while a rest is left. From 2 it draws 1 and goes on; from 1 it reaches 0,
// enables the take button and stops its own repetition.
void TownPubEquipmentPopup::restTimeCounting() {
    --restTime;
    if (restTime > 0) {
        drawRestLabel();
        return;
    }
    restTime = 0;
    restLabel->setString(ZubUtils::format(Language::Lang("str_pirupub_37").c_str(), 0, 0, 0));
    takeButton->setEnabled(true);
    stopAction(restCountdown);
}

// Sets the advert button to one of three states. While the advert rests, it is disabled and shows
// the clock. Otherwise it shows its usual text, and is enabled only if a piece is registered and
// its rest still runs, since there is nothing to shorten without one.
void TownPubEquipmentPopup::setRestADSTime() {
    if (advertButton == nullptr) return;
    stopAction(advertCountdown);
    if (restADSTime < 1) {
        advertButton->setText(Language::Lang("str_pirupub_36"), 0);
        const bool usable = restTime >= 1 && UserInfo::getInstance().getPubItemExchangeIdx() != 0;
        advertCaption->setVisible(usable);
        advertButton->setEnabled(usable);
        return;
    }
    advertCaption->setVisible(false);
    advertButton->setEnabled(false);
    advertButton->setText(equipClock(restADSTime), 0);
    advertCountdown = runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { restADSTimeCounting(); }))));
}

void TownPubEquipmentPopup::restADSTimeCounting() {
    --restADSTime;
    if (restADSTime > 0) {
        advertCaption->setVisible(false);
        advertButton->setEnabled(false);
        advertButton->setText(equipClock(restADSTime), 0);
        return;
    }
    restADSTime = 0;
    // Stops this countdown and decides the button's state from the restTime of this moment, not
    // from the one when the countdown began.
    setRestADSTime();
}

void TownPubEquipmentPopup::onClick_Close(ZubNode::ZubButtonItem*) {
    equipSound();
    hidePopup();
}

void TownPubEquipmentPopup::onClick_InfoBtn(ZubNode::ZubButtonItem*) {
    equipSound();
    pub_screens::openDetailInfo();
}

void TownPubEquipmentPopup::onClick_Change(ZubNode::ZubButtonItem*) {
    equipSound();
    if (ResourceSelectPopup* list = ResourceSelectPopup::shared()) {
        // The list may answer after this popup has gone. The captured pointer is therefore not
        // followed here but passed to listedAsker, and a null result drops the choice.
        list->showPubEquipmentPopup([asker = this](CellItem* cell) {
            if (TownPubEquipmentPopup* popup = listedAsker(asker)) popup->recvSelectEquipment(cell);
        });
    }
}

// Continues the change begun in the list. A null cell or one without equipment ends it before the
// loading popup is raised, so nothing has to be undone.
void TownPubEquipmentPopup::recvSelectEquipment(CellItem* cell) {
    InfoEquip* piece = cell != nullptr ? cell->getInfoEquip() : nullptr;
    if (piece == nullptr) return;
    equipPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::registPubBonusEquipment(piece->getIndex(), &TownPubEquipmentPopup::recvRegistEquipment,
                                                &equipLowerCover);
}

// Stores the registered piece and its rest. The refused code gets a message of its own; any other
// code but success leaves the state as it was.
void TownPubEquipmentPopup::recvRegistEquipment(const char* reply) {
    equipLowerCover();
    const auto* read = equipReplyOf<proto::proto_registPubBonusEquipmentReply>(reply);
    if (read->result() == kEquipRefused) {
        equipPopups().showToastPopup(Language::Lang("common_1010"));
        return;
    }
    if (read->result() != kEquipDone) return;
    constexpr const char* where = "registBonusEquipment";
    // Read exactly, not clamped, and before UserInfo is touched: an id that does not fit leaves
    // both the piece and the rest unchanged.
    const std::optional<std::int32_t> piece = exactNumber<std::int32_t>(read->equipment_id(), NumberSource{where, "equipment_id"});
    if (!piece) return;
    UserInfo& user = UserInfo::getInstance();
    user.setPubItemExchangeIdx(*piece);
    user.setPubItemExchangeSeconds(equipSeconds(read->rest_seconds(), where, "rest_seconds"));
    if (TownPubEquipmentPopup* popup = shownEquipmentPopup()) {
        popup->restTime = user.getPubItemExchangeSeconds();
        popup->setRestTime();
        popup->drawEquipment();
        // Follows setRestTime because a piece registered with a running rest can make the advert
        // button usable.
        popup->setRestADSTime();
    }
    equipCheckAlarm();
}

void TownPubEquipmentPopup::onClick_Take(ZubNode::ZubButtonItem*) {
    equipSound();
    // Room for one item is checked before asking, so a full inventory costs no request.
    if (!UserInfo::getInstance().isInventoryEnough(1)) {
        equipPopups().showToastPopup(Language::Lang("common_300"));
        return;
    }
    equipPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::updateBonusEquipment(&TownPubEquipmentPopup::recvTake, &equipLowerCover);
}

// Hands out the rewards and starts the next rest. The registered index is not touched, so the same
// piece stays registered and the popup needs no redraw of it.
void TownPubEquipmentPopup::recvTake(const char* reply) {
    equipLowerCover();
    const auto* read = equipReplyOf<proto::proto_updateBonusEquipmentReply>(reply);
    if (read->result() != kEquipDone) {
        equipPopups().showToastPopup(ResultTexts::codeText(read->result()));
        return;
    }
    std::vector<int> kinds;
    std::vector<int> indices;
    std::vector<int> amounts;
    if (const auto* rewards = read->rewards()) {
        GameScene* scene = GameScene::getInstance();
        for (const proto::proto_totalResourceInfo* holder : *rewards) {
            const StructReward reward = GameManager::GetRewardData(holder);
            // An entry without a kind is neither added nor listed.
            if (reward.type == reward_kind::kNone) continue;
            if (scene != nullptr) scene->addReward(reward, false);
            // The three lists are parallel, so they must grow together at the same end. Inserting
            // at the front reverses the order: rewards A, B, C are listed as C, B, A.
            kinds.insert(kinds.begin(), reward.type);
            indices.insert(indices.begin(), reward.index);
            amounts.insert(amounts.begin(), reward.count);
        }
    }
    equipPopups().showTouchToastRewardPopup(Language::Lang("common_1989"), kinds, indices, amounts, false, false, true, {});
    UserInfo& user = UserInfo::getInstance();
    // A negative rest counts as none.
    user.setPubItemExchangeSeconds(std::max(0, read->rest_seconds()));
    equipCheckAlarm();
    if (TownPubEquipmentPopup* popup = shownEquipmentPopup()) {
        popup->restTime = user.getPubItemExchangeSeconds();
        popup->setRestTime();
        popup->setRestADSTime();
    }
}

void TownPubEquipmentPopup::onClick_ADS(ZubNode::ZubButtonItem*) {
    equipSound();
    // With the pass no video is played. The result 0 goes through the same check in resultShowADS
    // as a result from the video.
    if (GameScene::isAdvertPassActive()) {
        resultShowADS(0);
        return;
    }
    equipPopups().showLoadingPopup(false, kEquipVideoWait);
    // The RefPtr keeps the popup's memory alive until the video has answered, but not on screen.
    // stillShown tells the two apart; if the popup has gone, only the loading popup raised above
    // is lowered and no request is sent.
    rewarded_video::show([asker = platform::RefPtr<TownPubEquipmentPopup>(this)](int result) {
        if (TownPubEquipmentPopup* popup = stillShown(asker)) {
            popup->resultShowADS(result);
        } else {
            equipLowerCover();
        }
    });
}

// Tests the lock again, because the cover is only updated when the popup is shown. If the content
// has been opened since, the tap makes its sound and no message appears.
void TownPubEquipmentPopup::onClick_ADSWidget(ZubNode::ZubButtonItem*) {
    equipSound();
    if (!ContentLocks::CheckContentLockIdx(kEquipAdvertLock))
        equipPopups().showToastPopup(ContentLocks::GetContentLockMsgIdx(kEquipAdvertLock));
}

// Asks the server for the shorter rest once the video counts as watched. If it does not, the
// loading popup is lowered and the button enabled for another try.
void TownPubEquipmentPopup::resultShowADS(int result) {
    if (!hudLists(this)) return;
    if (!pub_npc_screen::videoWatched(result)) {
        equipLowerCover();
        advertButton->setEnabled(true);
        return;
    }
    // Disabled before the request leaves, so that a second tap cannot send another. After a
    // success setRestADSTime decides its state anew.
    advertButton->setEnabled(false);
    equipPopups().showLoadingPopup(false, 0.0f);
    PacketManager::Pub::updateAdsBonusEquipment(&TownPubEquipmentPopup::recvADS, &equipLowerCover);
}

// Accepts two success codes. Both store the two rests and count the view; the notice code adds a
// message and keeps the advert rest exactly as the reply gives it, even 0.
void TownPubEquipmentPopup::recvADS(const char* reply) {
    equipLowerCover();
    const auto* read = equipReplyOf<proto::proto_updateAdsBonusEquipmentReply>(reply);
    const std::int32_t result = read->result();
    if (result != kEquipDone && result != kEquipDoneNotice) {
        equipPopups().showToastPopup(ResultTexts::codeText(result));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    constexpr const char* where = "updateAdsBonusEquipment";
    user.setPubItemExchangeSeconds(equipSeconds(read->rest_seconds(), where, "rest_seconds"));
    int advertRest = equipSeconds(read->advert_rest_seconds(), where, "advert_rest_seconds");
    // A plain success without a rest of its own rests the advert for the setting's period.
    if (result == kEquipDone && read->advert_rest_seconds() <= 1) advertRest = equipAdvertRestSeconds();
    user.setPubADSItemExchangeSeconds(advertRest);
    pub_screens::countAdvertView();
    if (result == kEquipDoneNotice) equipPopups().showToastPopup(Language::Lang("str_pirupub_64"));
    if (TownPubEquipmentPopup* popup = shownEquipmentPopup()) {
        // Both rests are copied again, with the item rest first, since the reply may have ended it
        // and the advert button depends on it.
        popup->restTime = user.getPubItemExchangeSeconds();
        popup->setRestTime();
        popup->restADSTime = user.getPubADSItemExchangeSeconds();
        popup->setRestADSTime();
    }
}
