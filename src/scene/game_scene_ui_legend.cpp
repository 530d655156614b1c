// The legend button: the legend form of hero 101 that opens the legend quests while their reward
// is open, hidden inside dungeon-like contents and during timed runs.
#include "battle/battle.h"
#include "battle/field_noti.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_hook_lists.h"
#include "scene/hud/hud_parts.h"
#include "scene/popup_base.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kLegendPart = "Legend button";
constexpr int kLegendHero = 101;
constexpr int kLegendEvent = 58;
constexpr int kLegendLock = 27;

GameSceneUI::PopupFactory& legendPopupFactory() {
    // Being local to the function, the slot exists from the first call on, so a factory may be
    // registered even during static initialisation. The setter assigns through the returned
    // reference.
    static GameSceneUI::PopupFactory factory = nullptr;
    return factory;
}

// The contents the legend button stays out of.
bool inContent(const GameScene& scene) {
    // One match is enough to keep the button away. A new kind of content has to be added to this
    // list, or the button will show inside it.
    return scene.isDungeon() || scene.isDungeonTower() || scene.isDungeonEgg() || scene.isDungeonCarrot() ||
           scene.isDungeonDefense() || scene.isDungeonGuildRaid() || scene.isDungeonContaminatedLab() ||
           scene.isDungeonMonPark() || scene.isDungeonGMRaid() || scene.isDungeonMinimap() ||
           scene.isDungeonRuinsExpedition() || scene.isDungeonBuffSelect() || scene.isPub() || scene.isDungeonPub() ||
           scene.isDungeonAncientBoss() || scene.isDungeonHalloween() || scene.isDungeonMirrorMap() ||
           scene.isDungeonZuvuvor() || scene.isDungeonIndiana() || scene.isDungeonTribeTower();
}

}  // namespace

void GameSceneUI::SetLegendQuestPopupFactory(PopupFactory factory) { legendPopupFactory() = factory; }

void hud_hooks::listLegend(HookSlots& into) {
    addHookSlot(into, "GameSceneUI", "legendQuestPopupFactory", legendPopupFactory());
}

// Returns null when no factory is registered, and the click handler then adds no popup.
PopupBase* GameSceneUI::makeLegendQuestPopup() {
    if (legendPopupFactory() == nullptr) {
        platform::Log::warning("Legend button: no legend quest popup is registered");
        return nullptr;
    }
    return legendPopupFactory()();
}

// Builds the button once: a second call sees legendRoot and leaves. The root starts hidden, and
// nothing here shows it; that is left to setVisibleLegendLee.
void GameSceneUI::setLegendLeeUI() {
    if (fieldLayer == nullptr || legendRoot != nullptr) return;
    legendRoot = platform::Node::create();
    legendRoot->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    legendRoot->setVisible(false);
    fieldLayer->addChild(legendRoot);

    // The two effects join the root before the button does, so they are drawn behind it. Either
    // may be missing without stopping the rest.
    platform::SkeletonAnimation* reward = hud_parts::skeleton("res/ui/effect/ui_effect", 1.0f, kLegendPart);
    if (reward != nullptr) {
        reward->setName("chapter_reward_effect");
        reward->setAnimation(1, "quest_reward_fx2", true);
        reward->setScale(0.5f);
        legendRoot->addChild(reward);
    }
    platform::SkeletonAnimation* glitter = nullptr;
    if (platform::SkeletonData* effects = GameManager::GetUIEffectSpineData()) {
        glitter = platform::SkeletonAnimation::createWithData(effects);
        if (glitter != nullptr) {
            glitter->setName("glitter");
            glitter->setScale(0.65f);
            glitter->setAnimation(1, "event_reward_fx", true);
            legendRoot->addChild(glitter);
        }
    }
    legendButton = ZubNode::ZubSpriteButton::create(
        "res/ui/common/common_icon_bg_8.png", [this](ZubNode::ZubButtonItem* sender) { onClick_LegendLeeBtn(sender); });
    // The root and its effects remain without a button, but the visibility methods below check
    // legendButton first, so the root stays hidden.
    if (legendButton == nullptr) return;
    legendButton->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    legendButton->setScale(0.65f);
    legendButton->setPosition(platform::Vec2::ZERO);
    legendRoot->addChild(legendButton);
    const platform::Size size = legendButton->getContentSize();
    // The root takes the button's size on screen: an image 100 wide makes it 65, and the button's
    // centre goes to 32.5. Only now is that centre known, which is why the effects are placed
    // after it.
    legendRoot->setContentSize(platform::Size(size.width * 0.65f, size.height * 0.65f));
    const platform::Size rootSize = legendRoot->getContentSize();
    legendButton->setPosition(rootSize.width / 2.0f, rootSize.height / 2.0f);
    if (reward != nullptr) reward->setPosition(legendButton->getPosition());
    if (glitter != nullptr) glitter->setPosition(legendButton->getPosition());

    // Measured in the button's unscaled size, because its children live in its own space and
    // shrink with it: the hero's scale of 2.5 comes out as 2.5 * 0.65 = 1.625.
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    if (InfoUnit* legend = GameManager::getInstance().characters().GetLegendCharacterInfo(kLegendHero)) {
        // Missing skeleton data leaves the button without a hero and without a message; only a
        // missing legend record is logged.
        if (platform::SkeletonData* data = GameManager::GetCharacterSpineData(legend)) {
            if (platform::SkeletonAnimation* hero = platform::SkeletonAnimation::createWithData(data)) {
                hero->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
                hero->setPosition(centre.x, centre.y - 40.0f);
                hero->setAnimation(1, "idle", true);
                hero->setSkin(legend->getSkinName(true));
                hero->setScale(2.5f);
                legendButton->addChild(hero);
            }
        }
    } else {
        platform::Log::warning("Legend button: no legend record of hero 101");
    }
    platform::Sprite* frame = hud_parts::fileSprite("res/ui/mainquest/icon_frame.png", kLegendPart);
    frame->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    frame->setScale(2.0f);
    frame->setPosition(centre);
    frame->setTag(0);
    legendButton->addChild(frame);
    legendAlarm = hud_parts::fileSprite("res/ui/common/common_alarm.png", kLegendPart);
    legendAlarm->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Near the upper right corner: on a button of 100 by 100 the alarm is centred at (96, 96).
    legendAlarm->setPosition(size.width * 0.96f, size.height * 0.96f);
    legendAlarm->setScale(1.4f);
    legendAlarm->setVisible(false);
    legendButton->addChild(legendAlarm);
}

// The button and its alarm hide after the click even if no popup could be made, and stay hidden
// until one of the visibility methods shows them again.
void GameSceneUI::onClick_LegendLeeBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    if (PopupBase* popup = makeLegendQuestPopup()) addPopup(popup, true);
    if (legendRoot != nullptr) legendRoot->setVisible(false);
    if (legendAlarm != nullptr) legendAlarm->setVisible(false);
}

// Turning the alarm on also asks for the button, under the usual conditions. If those fail, the
// alarm is marked visible but remains unseen, since it hangs below the hidden root. Turning it off
// leaves the button as it is.
void GameSceneUI::setVisibleLegendLeeAlarm(bool on) {
    if (legendButton == nullptr) return;
    if (on) setVisibleLegendLee(true, false);
    if (legendAlarm != nullptr) legendAlarm->setVisible(on);
}

// Hiding takes effect without conditions, and so does showing with force. A plain show is a
// request: it checks the conditions below and hides the button when one fails, for instance during
// a timed run.
void GameSceneUI::setVisibleLegendLee(bool show, bool force) {
    if (legendButton == nullptr || legendRoot == nullptr) return;
    if (force || !show) {
        legendRoot->setVisible(show);
        return;
    }
    const GameScene* scene = GameScene::getInstance();
    const Battle* battle = Battle::getInstance();
    // The event reward must be open, the content lock must be open, and no lap run, lab time or
    // listed content may be in the way. A missing battle, notice or scene counts as no obstacle.
    const bool open = UserInfo::getInstance().isEventReward(kLegendEvent) &&
                      ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(kLegendLock)) &&
                      (battle == nullptr || !battle->getIsLapTimeNow()) &&
                      (fieldNoti == nullptr || !fieldNoti->isLabTimeStart()) && (scene == nullptr || !inContent(*scene));
    legendRoot->setVisible(open);
}
