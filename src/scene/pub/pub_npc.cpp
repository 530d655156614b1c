/*
 * Builds one pub NPC as a node, keeps its alarm dot and emotion timer, and runs the server reads
 * behind a tap. init creates the parts; setInfo then copies the record, fills the parts in by NPC
 * type, places the node and shows it, so the drawing methods rely on both having run. The emotion
 * timer moves only when emotionDelayCount is called. A tap passes the content lock, makes the
 * reads its type needs and ends in one screen opener shared by all NPCs.
 */
#include "scene/pub/pub_npc.h"

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "data/characters/e_character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_object.h"
#include "data/pub/pub_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_pub.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/ref_ptr.h"
#include "platform/render/texture2d.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "scene/pub/pub_guest_figure.h"
#include "scene/town/npc_pointer.h"
#include "scene/town/talk_box.h"
#include "state/presentation/content_locks.h"
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_my_guest_quest.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kPubNpcTalkBoxKind = 3;
constexpr int kPubNpcTalkBoxZ = 3;
constexpr int kPubNpcPlateZ = 1;
constexpr int kPubNpcEmotionZ = 4;
constexpr float kPubNpcPlateY = 140.0f;
constexpr float kPubNpcEmotionY = 130.0f;
constexpr const char* kPubNpcFont = "fonts/NotoSansCJKkr-Medium.otf";
// Pub object rows place NPCs around the ground's middle; the ground's origin is its corner.
constexpr float kPubNpcGroundMiddleX = 621.0f;
constexpr float kPubNpcGroundOffsetY = 808.0f;
constexpr float kPubNpcZTop = 2000.0f;
constexpr float kPubNpcEmotionStep = 0.2f;
constexpr int kPubNpcEmotions = 9;
// Guest kinds of the guest table: field objects, town figures and the player's heroes.
constexpr int kPubGuestFieldObject = 1;
constexpr int kPubGuestTopLevel = 4;
constexpr int kPubNpcQuestBoard = 5;
constexpr int kPubNpcGuestBook = 6;
constexpr int kPubNpcDungeon = 8;

// The single opener slot lives inside the function, so it is constructed on first use and can be
// set at any point of start-up.
PubNPC::ScreenOpener& pubNpcScreenOpener() {
    static PubNPC::ScreenOpener opener;
    return opener;
}

// Both bounds are included: (0, 1) is a coin flip and (1, 9) can return 9.
int pubNpcDraw(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(platform::Random::engine());
}

// The picture name of an NPC type: its skeleton's animation stem for types 1 to 5, its file stem
// for the guest book; empty for the rest.
const char* pubNpcBaseName(int type) {
    switch (type) {
        case 1: return "pub_info";
        case 2: return "pub_card";
        case 3: return "pub_equipment";
        case 4: return "pub_buff";
        case 6: return "guest_list";
        default: return "";
    }
}

const char* pubNpcTitle(int type) {
    switch (type) {
        case 1: return "MASTER";
        case 2: return "CARD";
        case 3: return "EQUIPMENT";
        case 4: return "BUFF";
        case 5: return "QUEST BOARD";
        case 6: return "GUEST BOOK";
        default: return nullptr;
    }
}

// The label starts empty and belongs to the plate; callers keep a plain pointer that may be null,
// so each use checks it.
ZubNode::ZubLabel* pubNpcLabel(platform::Node* plate) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", kPubNpcFont, 20);
    if (label == nullptr) return nullptr;
    label->enableOutline(platform::Color4B::BLACK, 1);
    plate->addChild(label);
    return label;
}

// The content lock each screen sits behind; 0 for none.
int pubNpcLock(int type) {
    switch (type) {
        case 1: return 70;
        case 2: return 75;
        case 3: return 82;
        case 4: return 84;
        case 6: return 87;
        default: return 0;
    }
}

bool pubNpcLockOpen(int lock) { return ContentLocks::CheckContentLockIdx(lock); }

// The last reply opens the screen; a screen no layer registered is logged instead.
void pubNpcOpenScreen(int type, const char* reply) {
    const MessageScreens& screens = PacketManager::screens();
    // The loading cover comes down before the opener runs, and also when no opener is registered,
    // so it cannot stay up after the last reply.
    MessageScreens::call(screens.hideLoading);
    const PubNPC::ScreenOpener& opener = pubNpcScreenOpener();
    if (opener) {
        opener(type, reply);
    } else {
        platform::Log::info(ZubUtils::format("pub npc: no screen opens for type %d", type));
    }
}

}  // namespace

PubNPC* PubNPC::create() { return initialisedNode(new PubNPC); }

PubNPC::~PubNPC() {
    if (info != nullptr) info->release();
}

// Hands back the previous opener, so a caller can install one for a while and then restore the old
// one.
PubNPC::ScreenOpener PubNPC::SetScreenOpener(ScreenOpener opener) {
    return std::exchange(pubNpcScreenOpener(), std::move(opener));
}

void PubNPC::ListHooks(HookSlots& into) { addHookSlot(into, "PubNPC", "screenOpener", pubNpcScreenOpener()); }

bool PubNPC::init() {
    if (!Node::init()) return false;
    setContentSize(platform::Size(80.0f, 100.0f));
    body = platform::Node::create();
    body->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    addChild(body);
    shadow = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    if (shadow == nullptr) shadow = platform::Sprite::create();
    shadow->setScale(GameManager::GetShadowScale(2));
    shadow->setVisible(false);
    body->addChild(shadow);
    platform::SkeletonData* npcs = GameManager::GetNpcSpineData();
    skeleton = npcs != nullptr ? platform::SkeletonAnimation::createWithData(npcs) : nullptr;
    if (skeleton != nullptr) {
        skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        skeleton->setVisible(false);
        skeleton->setScale(kPictureScale);
        body->addChild(skeleton);
    }
    picture = platform::Sprite::create();
    picture->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    picture->setVisible(false);
    picture->setScale(kPictureScale);
    body->addChild(picture);

    namePlate = platform::Scale9Sprite::create("res/ui/common/common_id_bg_1.png");
    if (namePlate == nullptr) namePlate = platform::Scale9Sprite::create();
    namePlate->setPosition(0.0f, kPubNpcPlateY);
    namePlate->setVisible(false);
    addChild(namePlate, kPubNpcPlateZ);
    titleLabel = pubNpcLabel(namePlate);
    if (titleLabel != nullptr) titleLabel->setColor(platform::Color3B(246, 206, 44));
    nameLabel = pubNpcLabel(namePlate);

    talkBox = TalkBox::create(kPubNpcTalkBoxKind);
    if (talkBox != nullptr) {
        talkBox->setOwner(this);
        talkBox->setVisible(false);
        addChild(talkBox, kPubNpcTalkBoxZ);
        pointer = npc_pointer::add(talkBox);
    }
    platform::SkeletonData* emotions = GameManager::GetEmotionSpineData();
    emotion = emotions != nullptr ? platform::SkeletonAnimation::createWithData(emotions) : nullptr;
    if (emotion != nullptr) {
        emotion->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        emotion->setPosition(0.0f, kPubNpcEmotionY);
        emotion->setVisible(false);
        // Closes the emotion cycle: emotionDelayCount plays an animation without looping, its end
        // lands here, and the next wait of 10 to 20 seconds begins.
        emotion->setCompleteListener([this](platform::TrackEntry*) {
            emotion->setVisible(false);
            armEmotion(10, 20);
        });
        addChild(emotion, kPubNpcEmotionZ);
    }
    return true;
}

void PubNPC::setInfo(const InfoPubObject* record, int guestType, int guestIdx) {
    if (record == nullptr) return;
    // Only the four fields below are carried over. The reference that comes with new is the one
    // the destructor or the next setInfo releases.
    auto* copy = new InfoPubObject();
    copy->setNpcType(record->getNpcType());
    copy->setNpcName(record->getNpcName());
    copy->setPos(record->getPos());
    copy->setPubLV(record->getPubLV());
    if (info != nullptr) info->release();
    info = copy;
    guestNpcType = guestType;
    guestNpcIdx = guestIdx;
    // A row at (-100, 900) stands at (521, 92): 621 is added to x and 808 is taken from y.
    const float x = record->getPos().x + kPubNpcGroundMiddleX;
    const float y = record->getPos().y - kPubNpcGroundOffsetY;
    const int type = info->getNpcType();
    // A negative anchor lifts the picture by half its drawn height: an image 100 high at scale 2.7
    // starts 135 above the NPC's origin.
    if (type == kPubNpcGuestBook) picture->setAnchorPoint(platform::Vec2(0.5f, -0.5f));
    // Reset before drawing, since drawGuest may have lowered it to the small guest's 1.5 in an
    // earlier call.
    pictureScale = kPictureScale;
    if (skeleton != nullptr) skeleton->setScale(pictureScale);
    if (type == kGuestType) {
        drawGuest();
    } else {
        drawPicture();
        // Rows left of the middle face right; the others are mirrored.
        if (skeleton != nullptr && type <= kPubNpcQuestBoard)
            skeleton->setScaleX(x < kPubNpcGroundMiddleX ? pictureScale : -pictureScale);
    }
    shadow->setVisible(true);
    // Must run before the speech box is placed, because the box's height is worked out from the
    // plate's new size.
    drawPlate();
    if (talkBox != nullptr) {
        // Found by name, as the scenarios do.
        talkBox->setName("pubTalkBox_" + std::to_string(type));
        if (type == kGuestType) {
            talkBox->setVisible(false);
        } else {
            // With the plate at y 140 and 100 high and a box 60 high, the box goes to 140 + 52 +
            // 30 = 222.
            talkBox->setPosition(0.0f, namePlate->getPositionY() + namePlate->getContentSize().height * 0.52f +
                                           talkBox->getContentSize().height * 0.5f);
            // A box that is already visible is not drawn again when setInfo is called a second
            // time.
            if (!talkBox->isVisible()) {
                talkBox->setOwner(this);
                talkBox->drawUI();
            }
        }
    }
    setPosition(x, y);
    // NPCs lower on the ground are drawn in front: y 92 gives z 1908, y 300 gives z 1700.
    setLocalZOrder(static_cast<int>(kPubNpcZTop - y));
    checkAlarm();
    setVisible(true);
}

// Types 1 to 5 play a loop on the NPC skeleton, while the others show a still texture: type 1
// plays "pub_info_idle", type 6 loads "guest_list.png".
void PubNPC::drawPicture() {
    const int type = info->getNpcType();
    const std::string base = pubNpcBaseName(type);
    if (type >= 1 && type <= kPubNpcQuestBoard) {
        if (skeleton == nullptr) return;
        skeleton->setAnimation(1, base + "_idle", true);
        skeleton->setVisible(true);
        return;
    }
    picture->setTexture(base + ".png");
    // Nearest-pixel sampling keeps the edges hard when the picture is enlarged 2.7 times.
    if (picture->getTexture() != nullptr) picture->getTexture()->setAliasTexParameters();
    picture->setVisible(true);
}

// The pair of guest numbers set by setInfo selects the row. Without a row the method ends early,
// so the emotion timer is not armed either.
void PubNPC::drawGuest() {
    const InfoPubGuest* guest = GameManager::getInstance().pub().GetInfoPubGuest(guestNpcType, guestNpcIdx);
    if (guest == nullptr) {
        platform::Log::info(ZubUtils::format("pub npc: no guest %d/%d", guestNpcType, guestNpcIdx));
        return;
    }
    if (guest->getNpcType() == kPubGuestFieldObject && guest->getResourceIdx() == kSmallGuestResource)
        pictureScale = kSmallGuestScale;
    // A hero the player does not hold stands there without a picture.
    if (platform::SkeletonAnimation* figure = pub_guest_figure::create(*guest)) {
        // The old skeleton has to leave the body before the pointer is overwritten; otherwise both
        // would be drawn and the first could no longer be reached.
        if (skeleton != nullptr) skeleton->removeFromParent();
        skeleton = figure;
        skeleton->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        skeleton->setScale(pictureScale);
        skeleton->setVisible(true);
        body->addChild(skeleton);
        // A random facing, set after setScale because that call writes both axes and would undo
        // the mirroring.
        skeleton->setScaleX(pubNpcDraw(0, 1) == 1 ? -pictureScale : pictureScale);
    } else if (skeleton != nullptr) {
        // Hides the skeleton left from init or from an earlier guest, so that it does not stand in
        // for the figure that could not be made.
        skeleton->setVisible(false);
    }
    // The first wait has a wider range than the later ones, from 1 second up, so guests placed
    // together tend not to act in step.
    armEmotion(1, 20);
}

void PubNPC::drawPlate() {
    const int type = info->getNpcType();
    namePlate->setVisible(true);
    const char* title = pubNpcTitle(type);
    if (title == nullptr) {
        // Types without a title, such as 7 and 8, hide the whole plate. The sizing below still
        // runs for them, and the speech box of type 8 is placed from its result.
        namePlate->setVisible(false);
    } else if (titleLabel != nullptr) {
        titleLabel->setString(title);
    }
    if (nameLabel != nullptr) {
        nameLabel->setVisible(type != kGuestType);
        if (type != kGuestType) nameLabel->setString(Language::Lang(info->getNpcName().c_str()));
    }
    const float titleWidth = titleLabel != nullptr ? titleLabel->getContentSize().width : 0.0f;
    const float nameWidth = nameLabel != nullptr ? nameLabel->getContentSize().width : 0.0f;
    // Taken from the original image and not from the current size, so repeated calls do not
    // multiply the height again. Labels 90 and 120 wide on an image 40 high give a plate of 148 by
    // 58.
    const float imageHeight = namePlate->getOriginalSize().height;
    namePlate->setContentSize(platform::Size(std::max(titleWidth, nameWidth) + 28.0f, imageHeight * 1.45f));
    const platform::Size plate = namePlate->getContentSize();
    if (titleLabel != nullptr) titleLabel->setPosition(plate.width * 0.5f, plate.height * 0.7f);
    if (nameLabel != nullptr) nameLabel->setPosition(plate.width * 0.5f, plate.height * 0.3f);
}

// Draws a whole number of seconds and starts the countdown, replacing any wait still running.
void PubNPC::armEmotion(int lowest, int highest) {
    emotionRunning = true;
    emotionDelay = static_cast<float>(pubNpcDraw(lowest, highest));
}

// A draw of 10 seconds takes about 50 calls to run out. The running flag then stays off while the
// emotion plays, until the complete listener arms the timer again; without an emotion skeleton it
// stays off until the next arming.
void PubNPC::emotionDelayCount() {
    if (!emotionRunning) return;
    emotionDelay -= kPubNpcEmotionStep;
    if (emotionDelay > 0.0f) return;
    emotionRunning = false;
    if (emotion == nullptr) return;
    emotion->setAnimation(1, GameManager::GetMainEmotionPath(pubNpcDraw(1, kPubNpcEmotions)), false);
    emotion->setVisible(true);
}

// The dot is the speech box's own.
void PubNPC::showAlarm() {
    if (talkBox != nullptr) talkBox->showAlarm();
}

void PubNPC::hideAlarm() {
    if (talkBox != nullptr) talkBox->hideAlarm();
}

bool PubNPC::isAlarmShown() const { return talkBox != nullptr && talkBox->isVisibleAlarm(); }

void PubNPC::checkAlarm() {
    // The dot is cleared first, so each rule below only has to decide whether to show it, and a
    // type without a rule ends with none.
    hideAlarm();
    if (info == nullptr) return;
    switch (info->getNpcType()) {
        case InfoPubObject::PUB_INFO:
            checkAlarm_Info();
            return;
        case InfoPubObject::HERO_CARD_EXCHANGE:
            checkAlarm_Card();
            return;
        case InfoPubObject::EQUIPMENT_EXCHANGE:
            checkAlarm_Equipment();
            return;
        case InfoPubObject::GUEST_BOOK:
            checkAlarm_GuestBook();
            return;
        default:
            return;
    }
}

void PubNPC::checkAlarm_Info() {
    // Lock 70 is also the one that guards the master's screen in pubNpcLock. Behind it, the
    // investment and the sales each need their own lock open and a remaining time of exactly 0.
    if (!pubNpcLockOpen(70)) return;
    const UserInfo& user = UserInfo::getInstance();
    if ((pubNpcLockOpen(72) && user.getPubAdsContributeSeconds() == 0) ||
        (pubNpcLockOpen(73) && user.getPubSalesSeconds() == 0))
        showAlarm();
}

void PubNPC::checkAlarm_Equipment() {
    // The same lock number as in pubNpcLock; change both together, or the dot and the screen will
    // follow different locks.
    if (!pubNpcLockOpen(82)) return;
    const UserInfo& user = UserInfo::getInstance();
    if (user.getPubItemExchangeIdx() == 0 || user.getPubItemExchangeSeconds() == 0) showAlarm();
}

void PubNPC::checkAlarm_Card() {
    if (!pubNpcLockOpen(75)) return;
    const UserInfo& user = UserInfo::getInstance();
    // One unused trade is enough: if class 1 has its normal trade spent but its ad trade at 0, and
    // lock 72 is open, the dot shows and the search stops.
    for (int heroClass = 1; heroClass <= 5; ++heroClass) {
        const auto cls = static_cast<E_CHARACTER_CLASS>(heroClass);
        if ((pubNpcLockOpen(71) && user.getPubHeroExchangeCount(cls) == 0) ||
            (pubNpcLockOpen(72) && user.getPubADSHeroExchangeCount(cls) == 0)) {
            showAlarm();
            return;
        }
    }
}

void PubNPC::checkAlarm_GuestBook() {
    // Each guest kind has its own lock, and a kind behind a closed lock is not searched at all.
    if ((pubNpcLockOpen(87) && checkGuestAlarm(1)) || (pubNpcLockOpen(88) && checkGuestAlarm(2)) ||
        (pubNpcLockOpen(89) && checkGuestAlarm(3)))
        showAlarm();
}

// Looks for one guest whose next quest is complete and stops at the first. A guest not yet met is
// tested on quest 1, a met guest on the quest after its level, so level 2 tests quest 3.
bool PubNPC::checkGuestAlarm(int guestNpcType) {
    const PubTables& pub = GameManager::getInstance().pub();
    const UserInfo& user = UserInfo::getInstance();
    for (const InfoPubGuest* guest : pub.GetInfoPubGuest(guestNpcType)) {
        const InfoPubMyGuest* met = user.getPubGuest(guest->getNpcType(), guest->getNpcIdx());
        int questIdx = 0;
        if (met == nullptr) {
            questIdx = guest->getQuest(1);
        } else {
            // Level 4 still looks up quest 5; a guest at level 5 or more, or at a negative level,
            // is passed over.
            if (met->getLevel() > kPubGuestTopLevel || met->getLevel() < 0) continue;
            questIdx = guest->getQuest(met->getLevel() + 1);
        }
        const InfoPubGuestQuest* quest = questIdx != 0 ? pub.GetInfoPubGuestQuest(questIdx) : nullptr;
        if (quest == nullptr) continue;
        // For a met guest at level 0 the list type is used as the index of a gate quest. If the
        // gate's type index is 30, the guest is skipped while the player's main quest index is 29
        // and considered from 30 on.
        if (met != nullptr && met->getLevel() == 0 && met->getListType() >= 1) {
            const InfoPubGuestQuest* gate = pub.GetInfoPubGuestQuest(met->getListType());
            if (gate != nullptr && gate->getTypeIdx() > user.mainQuestIdx) continue;
        }
        // Progress is found by the quest's type and type index together. No entry counts as not
        // done, and a count of 3 against a required 3 is done.
        const InfoPubMyGuestQuest* progress = user.getPubGuestQuest(quest->getType(), quest->getTypeIdx());
        if (progress != nullptr && progress->getCount() >= quest->getCount()) return true;
    }
    return false;
}

void PubNPC::onClick_NPC() {
    // The sound comes before every check, so a tap that opens nothing is still heard.
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (info == nullptr) return;
    const int type = info->getNpcType();
    if (!info->opensService()) return;
    const int lock = pubNpcLock(type);
    const MessageScreens& screens = PacketManager::screens();
    // A closed lock ends the tap with a toast, before the loading cover goes up and before any
    // request is sent.
    if (lock != 0 && !pubNpcLockOpen(lock)) {
        MessageScreens::call(screens.toast, ContentLocks::GetContentLockMsgIdx(lock));
        return;
    }
    // The card dealer's dot goes out at the tap itself, while the master's waits in done until
    // both of its reads have succeeded.
    if (type == InfoPubObject::HERO_CARD_EXCHANGE) hideAlarm();
    // From here on each path has to end in done or failed, since those two lower the cover.
    MessageScreens::call(screens.showLoading);
    // Held by the request chain: the NPC may leave the field before the replies come.
    const platform::RefPtr<PubNPC> held(this);
    // Captured by value, so each stored copy of this callback keeps its own reference to the NPC
    // until the request drops it.
    const auto done = [held, type](const char* reply) {
        if (type == InfoPubObject::PUB_INFO) held->hideAlarm();
        pubNpcOpenScreen(type, reply);
    };
    // A read whose reply never comes or fails verification lowers the cover and opens nothing.
    const auto failed = [] { MessageScreens::call(PacketManager::screens().hideLoading); };
    switch (type) {
        case InfoPubObject::PUB_INFO:
            PacketManager::Pub::getTownPubInfo(
                [done, failed](const char*) {
                    // The second read starts only after the first succeeds, and only its reply is
                    // passed on to the opener; the first reply is not forwarded.
                    PacketManager::Pub::getPubSales([done](const char* reply) { done(reply); }, failed);
                },
                failed);
            return;
        case InfoPubObject::HERO_CARD_EXCHANGE:
            PacketManager::Pub::getTownPubCardInfo(done, failed);
            return;
        case InfoPubObject::EQUIPMENT_EXCHANGE:
            PacketManager::Pub::getPubBonusEquipment(done, failed);
            return;
        case InfoPubObject::BUFF_EXCHANGE:
            PacketManager::Pub::getPubExchangeBuffInfo(done, failed);
            return;
        case kPubNpcGuestBook:
            PacketManager::Pub::getPubGuestList(
                [done, failed](const char*) {
                    // Chained like the master's reads: the quest list's reply is the one that the
                    // opener receives.
                    PacketManager::Pub::getPubGuestQuestList([done](const char* reply) { done(reply); }, failed);
                },
                failed);
            return;
        case kPubNpcDungeon:
            PacketManager::Pub::getPubDungeonInfo(done, failed);
            return;
        default:
            // A type without a read finishes at once, so an opener must accept a null reply.
            done(nullptr);
            return;
    }
}

// The pointer was made in init together with the speech box, and stays null when there is no box.
void PubNPC::showPointer() { npc_pointer::show(pointer); }

void PubNPC::hidePointer() { npc_pointer::hide(pointer); }
