/*
 * Runs a hero who wanders the town with a name plate, a shadow and a speech box. create builds the
 * parts through initCharacter; afterwards update alternates between resting and walking on one
 * shared timer, phaseSeconds, and showTalk freezes that cycle until hideTalk. The shadow is a
 * child of the field rather than of the hero, so removeCharacter has to be called to take it off
 * the ground.
 */
#include "scene/town/town_character.h"

#include <random>
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kTownCharacterFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kTownCharacterTalkSeconds = 4.0f;
constexpr float kTownCharacterPlateSeconds = 1.0f;
constexpr float kTownCharacterZTop = 2000.0f;
// The speech table marks a hero with nothing to say by this text.
constexpr const char* kTownCharacterSilent = "NONETEXT";
constexpr float kTownCharacterBuildingMargin = 50.0f;
// A ground covered by buildings must not hold the frame for ever.
constexpr int kTownCharacterPlaceDraws = 200;

// Both ends can be drawn, so (1, 5) gives 1, 2, 3, 4 or 5.
int townCharacterDraw(int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(platform::Random::engine());
}

float townCharacterUniform(float lowest, float highest) {
    return std::uniform_real_distribution<float>(lowest, highest)(platform::Random::engine());
}

}  // namespace

TownCharacter* TownCharacter::create(InfoUnit* record) {
    if (record == nullptr) return nullptr;
    auto* hero = new TownCharacter;
    if (!hero->init()) {
        delete hero;
        return nullptr;
    }
    hero->initCharacter(record);
    hero->autorelease();
    return hero;
}

void TownCharacter::initCharacter(InfoUnit* record) {
    moving = false;
    walkAngle = 0.0f;
    walkRate = 0.0f;
    phaseSeconds = 0.0f;
    // Walking time is drawn once per hero; the rest time is drawn again by setAutoMove each time a
    // walk begins.
    walkSeconds = static_cast<float>(townCharacterDraw(3, 7));
    restSeconds = static_cast<float>(townCharacterDraw(3, 10));
    plateSeconds = 0.0f;
    unit = record;
    setInfo(record);
    GameScene* scene = GameScene::getInstance();
    field = scene != nullptr ? scene->getField() : nullptr;
    setSetting();

    // Size 3 is drawn 1.3 times as large as the others.
    spineScale = record->getSize() == 3 ? 2.925f : 2.25f;
    const float middle = getContentSize().width / 2;
    body = platform::Node::create();
    body->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    body->setCascadeOpacityEnabled(true);
    body->setPosition(middle, 0.0f);
    addChild(body);
    if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(record)) {
        spine = platform::SkeletonAnimation::createWithData(data);
        if (spine != nullptr) {
            spine->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            spine->setPosition(0.0f, 0.0f);
            spine->setScale(spineScale);
            spine->setSkin(record->getSkinName(false));
            body->addChild(spine);
        }
    }
    shadow = platform::Sprite::createWithSpriteFrameName("battle_shadow.png");
    // Without the battle sheet the shadow is a blank sprite, so it still leaves with the hero.
    if (shadow == nullptr) shadow = platform::Sprite::create();
    if (shadow != nullptr && field != nullptr) {
        shadow->setPosition(0.0f, 0.0f);
        shadow->setScale(GameManager::GetShadowScale(record->getSize()));
        shadow->setName("NOT_REMOVE_NAME");
        field->addChild(shadow, 0);
    } else {
        // Without a field the sprite has no parent to keep it alive, so the pointer is dropped.
        shadow = nullptr;
    }
    changeAnimation(STATE_IDLE, false);

    namePlate = platform::Scale9Sprite::create("res/ui/common/common_id_bg_1.png");
    if (namePlate == nullptr) namePlate = platform::Scale9Sprite::create();
    namePlate->setPosition(middle, 120.0f);
    addChild(namePlate, 1);
    nameLabel = ZubNode::ZubLabel::createWithTTF("", kTownCharacterFont, 20);
    if (nameLabel != nullptr) {
        nameLabel->setColor(platform::Color3B(247, 245, 235));
        nameLabel->enableOutline(platform::Color4B::BLACK, 1);
        namePlate->addChild(nameLabel);
    }
    refreshPlate();

    talkBox = platform::Scale9Sprite::create("res/ui/common/common_id_talkbg_1.png");
    if (talkBox == nullptr) talkBox = platform::Scale9Sprite::create();
    talkBox->setCapInsets(platform::Rect(69, 42, 10, 10));
    talkBox->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    talkBox->setVisible(false);
    talkBox->setPosition(-50.0f, 190.0f);
    addChild(talkBox, 2);
    // This first text only gives the label and box a size while hidden; showTalk replaces it and
    // measures again before the box appears.
    ZubNode::ZubLabel* speech = ZubNode::ZubLabel::createWithTTF(
        ZubUtils::format("character %d Text %d", record->getIdx(), townCharacterDraw(1, 5)), kTownCharacterFont, 24);
    if (speech != nullptr) {
        speech->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        speech->setColor(platform::Color3B(94, 72, 50));
        const platform::Size text = speech->getContentSize();
        talkBox->setContentSize(platform::Size(text.width + 50.0f, text.height + 80.0f));
        speech->setPosition(0.08f * talkBox->getContentSize().width, 0.55f * talkBox->getContentSize().height);
        talkBox->addChild(speech);
        talkLabel = speech;
    }
}

void TownCharacter::refreshPlate() {
    if (nameLabel == nullptr || namePlate == nullptr || unit == nullptr) return;
    nameLabel->setString(ZubUtils::format("LV%d. %s", unit->getLevel(), unit->getName().c_str()));
    const platform::Size text = nameLabel->getContentSize();
    // The plate follows the text's width and keeps its height: a text 100 wide gets a plate of
    // 130. The label is centred afterwards because its place depends on the new size.
    namePlate->setContentSize(platform::Size(text.width * 1.3f, namePlate->getContentSize().height));
    nameLabel->setPosition(namePlate->getContentSize().width / 2, namePlate->getContentSize().height / 2);
}

// Starts a walk with a random heading and a rate of at most 0.5. It does not reset phaseSeconds;
// update does that just before calling it.
void TownCharacter::setAutoMove() {
    restSeconds = static_cast<float>(townCharacterDraw(3, 10));
    walkAngle = townCharacterUniform(0.0f, 360.0f);
    walkRate = townCharacterUniform(0.0f, 0.5f);
    moving = true;
}

void TownCharacter::update(float dt) {
    // While talking, the phase stands still, so afterwards the hero goes on where it stopped. With
    // a walking time of 5, it walks until phaseSeconds reaches 5, then rests from 0.
    if (!talkShown) {
        phaseSeconds += dt;
        if (moving) {
            move(dt, walkAngle, walkRate, STATE_MOVE);
            if (phaseSeconds >= walkSeconds) {
                moving = false;
                phaseSeconds = 0.0f;
            }
        } else {
            changeAnimation(STATE_IDLE, false);
            if (phaseSeconds >= restSeconds) {
                phaseSeconds = 0.0f;
                setAutoMove();
            }
        }
    }
    plateSeconds += dt;
    if (plateSeconds >= kTownCharacterPlateSeconds) {
        refreshPlate();
        plateSeconds = 0.0f;
    }
    // Recomputed on each update because the hero moves: y 300 gives z 1700 and y 500 gives 1500,
    // so whoever stands lower is drawn in front.
    setLocalZOrder(static_cast<int>(kTownCharacterZTop - getPositionY()));
}

void TownCharacter::showTalk() {
    if (talkShown) return;
    talkShown = true;
    // Hero 12 with draw 3 looks up str_character12_speech3.
    const std::string text = Language::Lang(
        ZubUtils::format("str_character%d_speech%d", unit != nullptr ? unit->getIdx() : 0, townCharacterDraw(1, 5))
            .c_str());
    if (text != kTownCharacterSilent && talkBox != nullptr) {
        if (talkLabel != nullptr) {
            talkLabel->setString(text);
            const platform::Size size = talkLabel->getContentSize();
            // A text of 200 by 30 gives a box of 240 by 90 and puts the label at (20, 49.5). The
            // label's place is taken from the new box size, so the box must be resized first.
            talkBox->setContentSize(platform::Size(size.width + 40.0f, size.height + 60.0f));
            talkLabel->setPosition(20.0f, 0.55f * talkBox->getContentSize().height);
        }
        talkBox->setVisible(true);
        runAction(platform::Sequence::create(platform::DelayTime::create(kTownCharacterTalkSeconds),
                                             platform::CallFunc::create([this] { hideTalk(); })));
    }
    changeAnimation(STATE_IDLE, false);
}

void TownCharacter::hideTalk() {
    talkShown = false;
    if (talkBox != nullptr) talkBox->setVisible(false);
    // Ends the waiting timer as well, so after an early hide the old timer cannot cut the next
    // talk short. Other actions running on the hero stop too.
    stopAllActions();
}

bool TownCharacter::placeAtRandom(const platform::Size& ground) {
    for (int draw = 0; draw < kTownCharacterPlaceDraws; ++draw) {
        // Keeps a tenth of the ground free at each edge: on a width of 1000, x falls between 100
        // and 900.
        const float x = ground.width * (0.1f + 0.8f * townCharacterUniform(0.0f, 1.0f));
        const float y = ground.height * (0.1f + 0.8f * townCharacterUniform(0.0f, 1.0f));
        setPosition(x, y);
        if (!isBuildingRange(x, y, kTownCharacterBuildingMargin)) return true;
    }
    platform::Log::info(ZubUtils::format("TownCharacter: no clear spot for hero %d", unit != nullptr ? unit->getIdx() : 0));
    // The hero keeps the last spot tried, so false is how the caller learns that it stands too
    // near a building.
    return false;
}

// Takes only the shadow away; the hero itself stays under its parent. The pointer is cleared, so a
// second call returns at once.
void TownCharacter::removeCharacter() {
    if (shadow == nullptr) return;
    shadow->removeFromParent();
    shadow = nullptr;
}
