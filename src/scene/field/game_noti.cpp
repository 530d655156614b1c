/*
 * Shows notifications one at a time on a banner moved by a skeleton animation. The add methods
 * turn a hero piece, an item or a plain text into a queue entry, and showNoti draws the front
 * entry and removes it. When the animation completes, showNoti runs again, until the queue is
 * empty and the node hides itself. Visibility marks a running banner: enqueue starts a run only
 * from a hidden node, and the skeleton listeners ignore a hidden one. While it runs, update copies
 * the bones' position, scale and opacity onto the ordinary nodes.
 */
#include "scene/field/game_noti.h"

#include <algorithm>
#include <cstdint>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "data/records/info_equip.h"
#include "net/skeleton_sound_events.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

// Both hooks are set from outside through SetGradeStars; while they are null the banner goes
// without grade stars.
GameNoti::StarsFactory notiStarsFactory = nullptr;
GameNoti::StarsDrawer notiStarsDrawer = nullptr;

const char* const kNotiFont = "fonts/NotoSansCJKkr-Medium.otf";
const char* const kNotiSkeleton = "res/ui/effect/dungeon_reward";
constexpr int kNotiTrack = 1;
constexpr float kEquipIconScale = 1.8f;
// Multiplied with the card bone's own scale on each frame, as update overwrites the node's scale.
constexpr float kCardBoneScale = 0.9f;
// The lowest rarity that gets the epic animation: 2 still plays the normal one, 3 the epic pair.
constexpr int kEpicRare = 3;
constexpr float kFlagScale = 0.5f;
constexpr float kFlagSpriteScale = 1.4f;
constexpr float kClassIconScale = 0.5f;

// The empty sprite when the picture is missing, so the banner's layout still runs.
platform::Sprite* notiSprite(const std::string& file) {
    platform::Sprite* sprite = file.empty() ? nullptr : platform::Sprite::create(file);
    return sprite ? sprite : platform::Sprite::create();
}

// Frames first (icons are sheet frames), then files.
void showNotiPicture(platform::Sprite* sprite, const std::string& picture) {
    // An empty name, or a picture found in neither place, leaves the sprite with the picture it
    // had.
    if (sprite == nullptr || picture.empty()) return;
    if (spriteFrameCached(picture)) {
        sprite->setSpriteFrame(picture);
    } else if (resourceFileExists(picture)) {
        sprite->setTexture(picture);
    }
}

// Three zero-padded digits for each channel, so they can be told apart without separators: red
// 255, green 128, blue 0 becomes "255128000".
std::string equipColourText(int rare) {
    const platform::Color3B colour = GameManager::GetEquipColor(rare);
    return ZubUtils::format("%03d%03d%03d", static_cast<int>(colour.r), static_cast<int>(colour.g),
                            static_cast<int>(colour.b));
}

// The first threshold above the point decides, so the settings have to rise from green to purple.
// A point equal to a threshold takes the next flag: with thresholds of 3, 5 and 7, a point of 5
// gets flag 03.
const char* gradeFlagPicture(float point) {
    if (point < GameManager::GetSettingValue(E_SETTING::GPA_GREEN)) return "res/ui/unit/unit_icon_flag_01.png";
    if (point < GameManager::GetSettingValue(E_SETTING::GPA_BLUE)) return "res/ui/unit/unit_icon_flag_02.png";
    if (point < GameManager::GetSettingValue(E_SETTING::GPA_PURPLE)) return "res/ui/unit/unit_icon_flag_03.png";
    return "res/ui/unit/unit_icon_flag_04.png";
}

// Zero scale and opacity are used rather than setVisible because update raises both again from the
// bones. A part that the current kind does not use is never raised and so stays unseen.
void resetNotiPart(platform::Node* node) {
    if (node == nullptr) return;
    node->setScale(0.0f);
    node->setOpacity(0);
}

}  // namespace

void GameNoti::SetGradeStars(StarsFactory factory, StarsDrawer drawer) {
    // The factory is called while a banner is being initialised, so it has to be set before
    // create(). The drawer is read at each equipment entry and can be changed later.
    notiStarsFactory = factory;
    notiStarsDrawer = drawer;
}

void GameNoti::ListHooks(HookSlots& into) {
    addHookSlot(into, "GameNoti", "starsFactory", notiStarsFactory);
    addHookSlot(into, "GameNoti", "starsDrawer", notiStarsDrawer);
}

GameNoti* GameNoti::create() { return initialisedNode(new GameNoti); }

bool GameNoti::init() {
    if (!Node::init()) return false;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    initUI();
    return true;
}

void GameNoti::initUI() {
    const platform::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    const std::string base = kNotiSkeleton;
    rewardSkeleton = platform::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
    if (rewardSkeleton) {
        rewardSkeleton->setPosition(centre);
        // Only this skeleton reports completion. The second one plays beside it and sends just its
        // events, so an epic item moves the queue on once, not twice.
        rewardSkeleton->setCompleteListener([this](platform::TrackEntry* entry) { spineCompleteListener(entry); });
        rewardSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        addChild(rewardSkeleton, 0);
    }
    rewardUpSkeleton = platform::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas");
    if (rewardUpSkeleton) {
        rewardUpSkeleton->setPosition(centre);
        rewardUpSkeleton->setEventListener(
            [this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) { spineEventListener(entry, event); });
        // Order 2 lays this copy over the first skeleton, which sits at 0.
        addChild(rewardUpSkeleton, 2);
    }
    cardRoot = notiSprite({});
    cardRoot->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // update sets the opacity of the card alone; cascading carries it to the icon, the stars and
    // the badge.
    cardRoot->setCascadeOpacityEnabled(true);
    addChild(cardRoot);
    equipIcon = notiSprite({});
    equipIcon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    cardRoot->addChild(equipIcon);
    if (notiStarsFactory) gradeStars = notiStarsFactory();
    if (gradeStars) cardRoot->addChild(gradeStars);
    coreBadge = notiSprite({});
    cardRoot->addChild(coreBadge);

    heroIcon = notiSprite({});
    heroIcon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    addChild(heroIcon);
    nameLabel = ZubNode::ZubLabel::createWithTTF("", kNotiFont, 22.0f);
    if (nameLabel) {
        nameLabel->setBBCode(true);
        nameLabel->setColor(platform::Color3B(247, 245, 235));
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
        addChild(nameLabel);
    }
    gradeFlag = platform::Node::create();
    gradeFlag->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    gradeFlag->setPosition(0.0f, 0.0f);
    gradeFlag->setVisible(false);
    gradeFlag->setScale(kFlagScale);
    heroIcon->addChild(gradeFlag, 3);
    gradeFlagSprite = notiSprite("res/ui/unit/unit_icon_flag_01.png");
    gradeFlagSprite->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
    gradeFlagSprite->setPosition(0.0f, 0.0f);
    gradeFlagSprite->setScale(kFlagSpriteScale);
    gradeFlag->addChild(gradeFlagSprite);
    gradePointLabel = ZubNode::ZubLabel::createWithTTF("0.0", kNotiFont, 26.0f);
    if (gradePointLabel) {
        gradePointLabel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        gradePointLabel->setHorizontalAlignment(platform::TextHAlignment::CENTER);
        gradePointLabel->setVerticalAlignment(platform::TextVAlignment::CENTER);
        // Centred on the flag picture, which hangs down from the flag node's corner.
        const platform::Size flag = gradeFlagSprite->getContentSize();
        // The label is a sibling of the flag picture, not its child, so the picture's scale has to
        // be worked in by hand. A flag of 60 by 40 puts it at x 60 * 0.5 * 1.4 = 42 and y -28 +
        // 4.5 = -23.5.
        gradePointLabel->setPosition(flag.width * 0.5f * kFlagSpriteScale,
                                     -flag.height * 0.5f * kFlagSpriteScale + 4.5f);
        gradePointLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
        gradePointLabel->enableOutline(platform::Color4B::BLACK, 1);
        gradeFlag->addChild(gradePointLabel);
    }
    classIcon = notiSprite({});
    classIcon->setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    classIcon->setPosition(0.0f, 0.0f);
    classIcon->setScale(kClassIconScale);
    heroIcon->addChild(classIcon);
}

void GameNoti::addPieceNoti(InfoCharacter* hero, int count) {
    if (hero == nullptr) return;
    StructNotification entry;
    entry.kind = kPieceKind;
    entry.text = ZubUtils::format(Language::Lang("common_201").c_str(), hero->getName(), count);
    entry.iconPath = GameManager::GetCharacterIconPath(hero->getRid(), "");
    // The entry keeps the pointer, which drawPiece reads when the entry's turn comes, so the hero
    // record has to outlive its wait in the queue.
    entry.character = hero;
    enqueue(std::move(entry));
}

void GameNoti::addEquipNoti(InfoEquip* equip) {
    if (equip == nullptr) return;
    StructNotification entry;
    entry.kind = kEquipKind;
    entry.text = ZubUtils::format(Language::Lang("common_48").c_str(), equipColourText(equip->getRareLevel()),
                                  equip->getName());
    entry.iconPath = GameManager::GetEquipIconPath(equip->getIndex());
    // What the drawing needs is copied out as plain values, so the item itself is not needed once
    // this call returns.
    entry.rare = equip->getRareLevel();
    entry.grade = equip->getGrade();
    entry.coreType = static_cast<int>(equip->getCoreType());
    enqueue(std::move(entry));
}

void GameNoti::addTextNoti(const std::string& text) {
    StructNotification entry;
    entry.kind = kTextKind;
    entry.text = text;
    enqueue(std::move(entry));
}

void GameNoti::enqueue(StructNotification entry) {
    queue.push_back(std::move(entry));
    // A banner already running is not disturbed; it reaches the new entry after those ahead of it.
    if (!isVisible()) show();
}

void GameNoti::show() {
    if (isVisible()) return;
    // Has to come before showNoti: hide() does nothing on a hidden node, and the listeners drop
    // the events of one.
    setVisible(true);
    scheduleUpdate();
    showNoti();
}

// The queue is left as it is, so entries still waiting are shown from the front at the next
// show().
void GameNoti::hide() {
    if (!isVisible()) return;
    setVisible(false);
    unscheduleUpdate();
}

void GameNoti::showNoti() {
    if (queue.empty()) {
        hide();
        return;
    }
    // A copy, so the drawing does not hang on the queue's own element, which is removed at the
    // end.
    const StructNotification entry = queue.front();
    currentKind = entry.kind;
    shownText = entry.text;
    if (nameLabel) nameLabel->setString(entry.text);
    // Clears the parts of the previous entry, which may have been of another kind, until update
    // places the ones now needed.
    resetNotiPart(nameLabel);
    resetNotiPart(heroIcon);
    resetNotiPart(cardRoot);
    gradeFlag->setVisible(false);
    classIcon->setVisible(false);
    if (rewardUpSkeleton) rewardUpSkeleton->setVisible(false);
    switch (entry.kind) {
        case kTextKind:
            if (rewardSkeleton) rewardSkeleton->setAnimation(kNotiTrack, "text", false);
            break;
        case kEquipKind:
            drawEquip(entry);
            break;
        case kPieceKind:
            drawPiece(entry);
            break;
        default:
            break;
    }
    queue.pop_front();
}

void GameNoti::drawEquip(const StructNotification& entry) {
    // The card picture goes first because its size places everything on it. On a card of 100 by
    // 120 the icon lands at 50, 60, the stars at 50, 18 and the badge at 80, 36.
    showNotiPicture(cardRoot, GameManager::GetEquipRarePath(entry.rare, entry.grade, 0));
    const platform::Size card = cardRoot->getContentSize();
    showNotiPicture(equipIcon, entry.iconPath);
    equipIcon->setScale(kEquipIconScale);
    equipIcon->setPosition(card.width / 2, card.height / 2);
    if (gradeStars) {
        gradeStars->setPosition(card.width * 0.5f, card.height * 0.15f);
        if (notiStarsDrawer) notiStarsDrawer(gradeStars, entry.grade);
    }
    coreBadge->setPosition(card.width * 0.8f, card.height * 0.3f);
    showNotiPicture(coreBadge, GameManager::GetEquipCorePath(static_cast<EQUIP_CORE>(entry.coreType)));
    if (rewardSkeleton == nullptr) return;
    if (entry.rare < kEpicRare) {
        rewardSkeleton->setAnimation(kNotiTrack, "reward_equip_normal", false);
        return;
    }
    rewardSkeleton->setAnimation(kNotiTrack, "reward_equip_epic", false);
    // Started in the same call as the animation below it, so that the two layers run in step.
    if (rewardUpSkeleton) {
        rewardUpSkeleton->setVisible(true);
        rewardUpSkeleton->setAnimation(kNotiTrack, "reward_equip_epic_up", false);
    }
}

void GameNoti::drawPiece(const StructNotification& entry) {
    // Set before the flag is placed, since the flag hangs from the icon's top edge and needs the
    // height of the new picture.
    showNotiPicture(heroIcon, entry.iconPath);
    if (UserInfo::getGradePoint() && entry.character != nullptr) {
        gradeFlag->setVisible(true);
        gradeFlag->setPosition(-2.0f, heroIcon->getContentSize().height);
        const CharacterTables& tables = GameManager::getInstance().characters();
        const InfoUnit* own = UserInfo::getInstance().getCharacter(entry.character->getIdx());
        // The legend record is used only when the player owns the hero and that hero is a legend;
        // a hero not owned shows the values of the ordinary record.
        const InfoUnit* record = own != nullptr && own->getLegend()
                                     ? tables.GetLegendCharacterInfo(entry.character->getIdx())
                                     : tables.GetCharacterInfo(entry.character->getIdx());
        if (record != nullptr) {
            const float point = record->getGradePoint();
            // The flag is chosen from the exact point while the label shows one decimal, so 4.27
            // reads as 4.3 but is still compared as 4.27.
            showNotiPicture(gradeFlagSprite, gradeFlagPicture(point));
            if (gradePointLabel) gradePointLabel->setString(ZubUtils::format("%.1f", point));
            classIcon->setVisible(true);
            showNotiPicture(classIcon, GameManager::GetCharacterClassIconPath(record->getClassType()));
        }
    }
    if (rewardSkeleton) rewardSkeleton->setAnimation(kNotiTrack, "reward_card_normal", false);
}

void GameNoti::update(float) {
    if (rewardSkeleton == nullptr) return;
    // Moves a node onto a bone and returns the opacity it should have, from 0 to 255. A missing
    // bone gives 0 and leaves the node where it was; without a slot the result is 255. A slot
    // alpha of 0.5 gives 127.5, which the callers' cast cuts to 127.
    const auto follow = [this](const char* bone, const char* slot, platform::Node* node, float scale) {
        const platform::SkeletonBoneData* data = rewardSkeleton->findBone(bone);
        if (data == nullptr || node == nullptr) return 0.0f;
        // Bone positions are relative to the skeleton, while the nodes moved here are its
        // siblings, so the skeleton's own position is added.
        node->setPosition(rewardSkeleton->getPosition() + platform::Vec2(data->x, data->y));
        node->setScale(data->scaleX * scale, data->scaleY * scale);
        const platform::SkeletonSlot* shown = slot ? rewardSkeleton->findSlot(slot) : nullptr;
        return shown ? shown->getColor().a * 255.0f : 255.0f;
    };
    // A text entry matches neither branch, so the card and the hero icon stay at the zero scale
    // and opacity that showNoti gave them.
    if (currentKind == kEquipKind) {
        cardRoot->setOpacity(static_cast<std::uint8_t>(follow("bone_icon", "icon", cardRoot, kCardBoneScale)));
    } else if (currentKind == kPieceKind) {
        const auto alpha = static_cast<std::uint8_t>(follow("bone_card", "card", heroIcon, 1.0f));
        heroIcon->setOpacity(alpha);
        // The parts on the hero icon get the alpha one by one, because initUI turns cascading on
        // for the card only.
        if (gradePointLabel) gradePointLabel->setOpacity(alpha);
        gradeFlagSprite->setOpacity(alpha);
        classIcon->setOpacity(alpha);
    }
    if (nameLabel == nullptr) return;
    // The returned opacity is not used: the text fades by its bone's own alpha, read below. The
    // clamp keeps the value within what the cast to eight bits can hold.
    follow("text", nullptr, nameLabel, 1.0f);
    if (const platform::SkeletonBoneData* text = rewardSkeleton->findBone("text"))
        nameLabel->setOpacity(static_cast<std::uint8_t>(std::clamp(255.0f * text->a, 0.0f, 255.0f)));
}

void GameNoti::spineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    // Keeps a hidden banner from playing sounds.
    if (!isVisible()) return;
    skeleton_sounds::play(event);
}

void GameNoti::spineCompleteListener(platform::TrackEntry* entry) {
    // Only the end of a one-shot animation with nothing queued behind it on its track moves the
    // banner on. The animations started in this class do not loop, so each of them brings up the
    // next entry or, with none left, hides the banner.
    if (!isVisible() || entry == nullptr || entry->getLoop() || entry->getNext() != nullptr) return;
    showNoti();
}
