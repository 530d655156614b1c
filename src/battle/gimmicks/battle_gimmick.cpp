/*
 * Holds what the tower gimmicks share: the schedule that decides when a timed one fires, and
 * helpers for their screen parts and hero classes. prepare() loads the floor's times, the owner
 * advances elapsed and asks due(), then calls fire() and, once the firing is over, next(). Plain
 * times are walked in order by timeIndex, while a repeating time stays on its entry and grows.
 */
#include "battle/gimmicks/battle_gimmick.h"

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/dungeons/info_tribe_tower.h"
#include "platform/scene/label.h"
#include "scene/game_scene_ui.h"

namespace {

// The HUD's field-UI node: the gimmicks' screen parts stand on it and are laid out on its size.
constexpr const char* kScreenRootName = "fieldLayer";
constexpr const char* kCountdownFont = "fonts/font_critical.fnt";
constexpr float kCountdownFontSize = 40.0f;
constexpr int kTankerLikeHero = 137;
constexpr int kTankerClass = 1;

}  // namespace

bool GimmickTiming::prepare(const InfoTribeTower& record) {
    reset();
    const int t1 = record.getGimmickTime(0);
    const int t2 = record.getGimmickTime(1);
    const int t3 = record.getGimmickTime(2);
    // The test is strict, so exactly 1000 is a plain time. 1015 fires first at 15 and then every
    // 15; the other two times are dropped.
    if (t1 > kRepeatBase) {
        gimmickTimes = {t1 - kRepeatBase, 0, 0};
        isRepeating = true;
        repeatInterval = t1 - kRepeatBase;
    } else if (t2 > kRepeatBase) {
        gimmickTimes = {0, t2 - kRepeatBase, 0};
        isRepeating = true;
        repeatInterval = t2 - kRepeatBase;
    } else if (t3 > kRepeatBase) {
        gimmickTimes = {0, 0, t3 - kRepeatBase};
        isRepeating = true;
        repeatInterval = t3 - kRepeatBase;
    } else {
        gimmickTimes = {t1, t2, t3};
    }
    return !(isRepeating && gimmickTimes[0] == 0);
}

bool GimmickTiming::due() const {
    // After the third plain time next() leaves timeIndex at 3, and the schedule is over.
    if (timeIndex < 0 || timeIndex >= static_cast<int>(gimmickTimes.size())) return false;
    const int awaited = gimmickTimes[static_cast<std::size_t>(timeIndex)];
    // An entry of 0 never comes due, which is how fire() keeps one firing from starting again.
    return awaited >= 1 && elapsed >= static_cast<float>(awaited);
}

// A repeating entry was zeroed by fire(), so the sum is the absolute next time: with an interval
// of 15, count 1 gives 30 and count 2 gives 45.
void GimmickTiming::next(int count) {
    if (isRepeating) {
        if (timeIndex < static_cast<int>(gimmickTimes.size()))
            gimmickTimes[static_cast<std::size_t>(timeIndex)] += repeatInterval * (count + 1);
        return;
    }
    ++timeIndex;
}

void GimmickTiming::reset() {
    timeIndex = 0;
    gimmickTimes = {};
    isRepeating = false;
    repeatInterval = 0;
}

platform::Node* gimmickScreenRoot() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getChildByName(kScreenRootName) : nullptr;
}

platform::Label* makeCountdownLabel(const platform::Vec2& at) {
    platform::Label* label = platform::Label::createWithBMFont(kCountdownFont, "", platform::TextHAlignment::CENTER);
    if (label != nullptr) label->setBMFontFilePath(kCountdownFont, platform::Vec2::ZERO, kCountdownFontSize);
    else label = platform::Label::create();
    label->setScale(2.0f);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setColor(platform::Color3B::RED);
    label->setPosition(at);
    label->setVisible(false);
    return label;
}

int gimmickHeroClass(const Character* hero) {
    const InfoCharacter* record = hero != nullptr ? hero->getInfo() : nullptr;
    // Class 0 stands for no hero or no record, so such a hero never passes as a tanker.
    if (record == nullptr) return 0;
    return record->getIdx() == kTankerLikeHero ? kTankerClass : record->getClassType();
}
