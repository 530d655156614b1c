// The guild raid and the GM raid: timed boss runs that report the damage dealt or the boss's fall.
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "battle/game_effect.h"
#include "content_clears_generated.h"
#include "battle/hp_bar.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_content_clears.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/repeat.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/layer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Tested for the GM raid alone; the guild raid reply is judged by `GameManager::IsGuildRaidResult`
// instead.
constexpr int kRaidResultSucceeded = 127;
constexpr int kGMRaidFailed = 74;
// Negative because `guildRaidTime` counts down through zero. With 0.5 left, a frame of 0.6 leaves
// -0.1 and the run is reported; a frame of 30 leaves -29.5, which is below -29, and the player
// gets an alert instead.
constexpr double kGuildRaidOvershoot = -29.0;
constexpr int kGuildRaidPassQuest = 1017;
constexpr int kInvulnerable = 109;
constexpr int kShield = 108;
constexpr const char* kGuildRaidPopup = "TownGuildRaidPopup";
constexpr const char* kGMRaidPopup = "GmRaidPopup";
// The speech layer is found again by this name, both to replace an old one and to take it down
// when the run ends.
constexpr const char* kGMTextLayer = "GM_TEXT_LAYER";
constexpr const char* kGMRaidFont = "fonts/NotoSansCJKkr-Medium.otf";
// The tint every tower-like enemy wears.
const platform::Color3B kGMRaidBossTint(255, 160, 136);
constexpr float kGMRaidDrawnScale = 3.0f;
constexpr float kGMRaidBossScale = 4.0f;
constexpr int kGMRaidExceptFrom = 1000;
constexpr int kGMRaidSpeeches = 18;
constexpr float kGMRaidSpeechWidth = 540.0f;

// The banner over the two bosses: every few seconds it pops up one of their lines, drawn at random.
void showGMRaidSpeech() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // A layer left by an earlier call goes first, so that two banners do not run over each other.
    if (platform::Node* old = hud->getChildByName(kGMTextLayer)) old->removeFromParentAndCleanup(true);
    const platform::Size size = hud->getContentSize();
    platform::Layer* layer = platform::Layer::create();
    layer->setName(kGMTextLayer);
    layer->setContentSize(platform::Size(size.width, 300.0f));
    layer->setPosition(0.0f, size.height * 0.68f);
    hud->addChild(layer, 10);
    const std::string first = Language::Lang("str_gmeventboss_speech1");
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF(first, kGMRaidFont, 70.0f);
    if (label == nullptr) label = ZubNode::ZubLabel::createWithSystemFont(first, "", 70.0f);
    if (label == nullptr) return;
    label->setColor(platform::Color3B::RED);
    label->enableOutline(platform::Color4B::BLACK, 2);
    label->setPosition(size.width * 0.5f, 150.0f);
    label->setOpacity(0);
    label->setMaxScaleWidth(size.width - 200.0f);
    layer->addChild(label);
    // One pass takes 7.5 seconds: 5 waiting, 0.2 growing, 0.2 settling, 2 standing and 0.1
    // shrinking. The text is visible from 5.2 seconds until the end of the pass, so the layer's
    // growth to 1.2 happens unseen.
    layer->runAction(platform::RepeatForever::create(platform::Sequence::create(
        platform::DelayTime::create(5.0f), platform::ScaleTo::create(0.2f, 1.2f),
        platform::CallFunc::create([label] { label->setOpacity(255); }), platform::ScaleTo::create(0.1f, 0.9f),
        platform::ScaleTo::create(0.1f, 1.0f), platform::DelayTime::create(2.0f), platform::ScaleTo::create(0.1f, 0.8f),
        platform::CallFunc::create([label] {
            // Both ends are included, so n runs from 1 to 18 and each value needs a
            // `str_gmeventboss_speech` text. The same line may come up twice in a row.
            std::uniform_int_distribution<int> line(1, kGMRaidSpeeches);
            const int n = line(platform::Random::engine());
            label->setString(Language::Lang(ZubUtils::format("str_gmeventboss_speech%d", n).c_str()));
            // Text and opacity change in the same callback, so the new line stays unseen until the
            // next pass reveals it.
            label->setOpacity(0);
            const float width = label->getContentSize().width;
            label->setScale(width > kGMRaidSpeechWidth ? kGMRaidSpeechWidth / width : 1.0f);
        }))));
}

void openPopup(const char* name) {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->openNewPopup(name);
}

// `text` must already be translated, unlike the title, which is looked up here. The callback keeps
// the bare `popup` pointer until the alert is closed, so pass a string that lives that long, such
// as the literals above.
void alertThenOpen(const std::string& text, const char* popup) {
    MessageScreens::call(PacketManager::screens().alertThen, Language::Lang("common_994"), text,
                         [popup] { openPopup(popup); });
}

// Empties the queue so that the raid's result page does not wait behind earlier entries. Gives
// null without a HUD or an overlay, and the callers then skip the page.
GameEffect* emptiedOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (overlay != nullptr) overlay->clearQueue();
    return overlay;
}

// Hides the overlay and opens a new popup of the raid.
std::function<void()> closeToPopup(const char* popup) {
    // The HUD is looked up when the page closes, not when the callback is made, because it may be
    // gone by then. As in `alertThenOpen`, the popup name is kept as a bare pointer.
    return [popup] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        if (GameEffect* overlay = hud->getGameEffect()) overlay->hidePopup();
        hud->openNewPopup(popup);
    };
}

// Covers the results that `recvDungeonGMRaidClear` has not handled itself. Result 0 also stands
// for a reply without a body, and 50 is the one case here that writes the number into its
// translated text.
std::string gmRaidFailureText(int result) {
    switch (result) {
        case 0: return Language::Lang("common_764");
        case 13: return Language::Lang("common_1154");
        case 50: return ZubUtils::format(Language::Lang("common_2077").c_str(), result);
        case 51: return Language::Lang("common_2078");
        default: return ResultTexts::codeText(result);
    }
}

}  // namespace

// --- Guild raid ---

void Battle::updatePlayGuildRaid(float dt) {
    guildRaidTime -= dt;
    if (guildRaidTime <= 0) {
        endContentRun();
        if (guildRaidTime < kGuildRaidOvershoot) {
            // A frame that overshot the limit this far is not reported.
            MessageScreens::call(PacketManager::screens().alertThen, Language::Lang("common_1373"),
                                 Language::Lang("common_711"), [] { openPopup(kGuildRaidPopup); });
            // Leaves before the clock is set to 0 and before the HUD draws it; the alert leads
            // back to the raid popup.
            return;
        }
        // Clamped before the HUD draws it below, so the clock shows 0 and not a negative rest.
        guildRaidTime = 0;
        const GameScene* scene = GameScene::getInstance();
        if (scene == nullptr || !scene->getDamageTestField()) sendDungeonGuildRaidClear(false);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonGuildRaidTime();
}

void Battle::killEnemyGuildRaid(Character* /*dead*/) {
    // Reports a win only when the whole enemy team is down. A death that comes in after the battle
    // has reached `kStateEnded` sends nothing, so a run already ended by the clock is not reported
    // again as won.
    if (battleState != kStateEnded && isEnemyTeamAllDie()) sendDungeonGuildRaidClear(true);
}

// Adds up the damage of the team, its zuvuvors and, where they are available, the supporters. The
// total is cut to a whole number after each fighter: two fighters with 10.7 each give 10, then
// 20.7 cut to 20, not 21.
std::uint32_t Battle::getGuildRaidDamageSum() const {
    constexpr double kMost = static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    std::uint32_t total = 0;
    const auto add = [&total](const std::vector<Character*>& list) {
        for (const Character* actor : list) {
            if (actor == nullptr) continue;
            const double sum = actor->getTempSendDamage() + static_cast<double>(total);
            // Converting a double past the range is undefined: the sum saturates instead.
            total = sum >= kMost ? std::numeric_limits<std::uint32_t>::max()
                                 : (sum <= 0 ? 0u : static_cast<std::uint32_t>(sum));
        }
    };
    add(myTeam);
    add(myZuvuvors);
    if (isSupportingAvailable()) add(mySupporters);
    return total;
}

void Battle::sendDungeonGuildRaidClear(bool success) {
    // The run ends before the request goes out, so it is over while the loading popup waits for
    // the reply.
    endContentRun();
    MessageScreens::call(PacketManager::screens().showLoading);
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    // A player without guild data sends guild index 0.
    const auto guildIndex = static_cast<unsigned int>(guild != nullptr ? guild->getIdx() : 0);
    PacketManager::ContentClears::finishGuildRaidTile(guildIndex, static_cast<unsigned int>(guildRaidTile),
                                                      getGuildRaidDamageSum(), [success](const char* body) {
                                                          // The battle is looked up again when the reply
                                                          // arrives instead of capturing `this`; if it is gone
                                                          // by then, the reply is dropped. `success` travels
                                                          // along because the handler reads nothing but a
                                                          // result code from the reply.
                                                          if (Battle* battle = Battle::getInstance())
                                                              battle->recvDungeonGuildRaidClear(body, success);
                                                      });
}

void Battle::recvDungeonGuildRaidClear(const char* body, bool success) {
    // Comes before any check, so the loading popup goes away on the error path too.
    MessageScreens::call(PacketManager::screens().hideLoading);
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_guildRaidResultReply>(body) : nullptr;
    const int result = reply != nullptr ? reply->result() : 0;
    if (!GameManager::IsGuildRaidResult(result)) {
        alertThenOpen(Language::Lang("common_1086"), kGuildRaidPopup);
        return;
    }
    // The page shows the sum counted again on the client, not a number from the reply.
    const std::uint32_t damage = getGuildRaidDamageSum();
    if (GameEffect* overlay = emptiedOverlay()) {
        overlay->showGuildRaid(success ? GameEffect::GUILD_RAID_CLEAR : GameEffect::GUILD_RAID_DAMAGE, damage,
                               closeToPopup(kGuildRaidPopup));
    }
    // Counted for a kill and for a run that timed out alike, and also when there is no overlay to
    // show the page.
    MessageScreens::call(PacketManager::screens().addUserPassQuestCount, kGuildRaidPassQuest, 1);
}

// --- GM raid ---

void Battle::createEnemyTeam_GMRaid() {
    const UserInfo& user = UserInfo::getInstance();
    const GameManager& data = GameManager::getInstance();
    const InfoGMRaid* raid = data.dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage());
    if (raid == nullptr) {
        platform::Log::info(ZubUtils::format("GM raid: no record of day %d stage %d; no enemies", user.getGMRaidDay(),
                                             user.getGMRaidStage()));
        return;
    }
    const int level = raid->getDefault_lv();
    const int evolution = raid->getEvolution_lv();
    const int reinforce = raid->getReinforce_lv();
    if (raid->getExcept_idx() != 0) {
        // Only hero indices from 1000 on can be the one left out.
        std::vector<InfoUnit*> candidates;
        for (InfoUnit* hero : data.characters().GetCharacterInfo().records()) {
            if (hero == nullptr) continue;
            // An except index of 1005 leaves out hero 1005. One of 500 still selects the random
            // draw but leaves nobody out, because hero 500 fails the first test.
            if (hero->getIdx() >= kGMRaidExceptFrom && hero->getIdx() == raid->getExcept_idx()) continue;
            candidates.push_back(hero);
        }
        if (candidates.empty()) {
            platform::Log::info("GM raid: the hero table offers no enemy to draw");
            return;
        }
        // The range includes its upper end, hence the minus one. The empty check above has to come
        // first, as 0 - 1 would wrap round to a huge index.
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        InfoUnit* drawn = candidates[pick(platform::Random::engine())];
        // The flag is put on the hero record before the spawn, because the character is built from
        // that record.
        drawn->setIsTowerEnemy(true);
        if (Character* enemy = spawnEnemy(drawn, 1, level, evolution, reinforce)) enemy->setScale(kGMRaidDrawnScale);
        return;
    }
    const std::pair<int, std::string> bosses[] = {{raid->getFinal_class_idx1(), raid->getFinal_class_idx1_name()},
                                                   {raid->getFinal_class_idx2(), raid->getFinal_class_idx2_name()}};
    int equip = 0;
    for (const auto& [index, nameKey] : bosses) {
        // Raised before the record is checked, so the second boss keeps number 2 even when the
        // first has no record.
        ++equip;
        InfoUnit* record = data.characters().GetCharacterInfo(index);
        if (record == nullptr) {
            platform::Log::info(ZubUtils::format("GM raid: no hero record %d for boss %d", index, equip));
            continue;
        }
        record->setIsTowerEnemy(true);
        Character* boss = spawnEnemy(record, equip, level, evolution, reinforce);
        if (boss == nullptr) continue;
        boss->setGroup(1);
        // The raid gives the boss another name for this run; `sendDungeonGMRaidClear` puts the
        // original key back. The HP bar is given its text separately on the next line.
        if (InfoCharacter* info = boss->getInfo()) info->setNameKey(nameKey);
        if (boss->hpBar != nullptr) boss->hpBar->changeName(Language::Lang(nameKey.c_str()));
        boss->setSpineColor(kGMRaidBossTint);
        boss->setScale(kGMRaidBossScale);
        // Follows the scaling, so the bar is placed with the boss at its final size.
        if (boss->hpBar != nullptr) {
            boss->hpBar->show();
            boss->hpBar->reposition();
        }
        platform::SkeletonAnimation* aura = platform::SkeletonAnimation::createWithJsonFile(
            "res/character/common/skill_effect.json", "res/character/common/skill_effect.atlas", 1.0f);
        // The aura is decoration: without it the boss still fights, and the loop goes on to the
        // next one.
        if (aura == nullptr) continue;
        aura->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        // Placed in the boss's own coordinates, centred at its bottom edge. As a child it inherits
        // the boss's scale, so 1.5 on top of 4 draws it at 6 times its size.
        aura->setPosition(boss->getContentSize().width * 0.5f, 0.0f);
        aura->setScale(1.5f);
        aura->setAnimation(1, "maxlv", true);
        boss->addChild(aura);
    }
    // Reached only by the two-boss line-up, since the random draw returns earlier.
    showGMRaidSpeech();
}

// Gives the enemies already in the team the raid's HP and two opening effects of equal length.
// Call it after `createEnemyTeam_GMRaid`, because enemies that join later are not touched.
void Battle::setEnemyInfo_DungeonGMRaid() {
    const UserInfo& user = UserInfo::getInstance();
    const InfoGMRaid* raid = GameManager::getInstance().dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage());
    if (raid == nullptr) {
        platform::Log::info(ZubUtils::format("GM raid: no record of day %d stage %d; the enemies keep their HP",
                                             user.getGMRaidDay(), user.getGMRaidStage()));
        return;
    }
    const auto shieldTime = GameManager::GetSettingValue(static_cast<E_SETTING>(296));
    for (Character* enemy : enemyTeam) {
        // Each enemy gets the full amount; it is not shared out. With 1000 in the record, two
        // bosses have 2000 between them.
        enemy->setMaxHp(raid->getHp());
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kInvulnerable), shieldTime, 0, true);
        enemy->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kShield), shieldTime, 0, true);
    }
}

void Battle::updatePlayGMRaid(float dt) {
    gmRaidTime -= dt;
    if (gmRaidTime <= 0) {
        gmRaidTime = 0;
        // `endRunAtClock` calls the report before it returns and does not store it, so capturing
        // `this` is fine here. On a damage test field it ends the run without calling it.
        endRunAtClock([this] { sendDungeonGMRaidClear(false); });
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonGMRaidTime();
}

// Like the guild raid: the last enemy down wins, and deaths after the end are ignored.
void Battle::killEnemyGMRaid(Character* /*dead*/) {
    if (battleState != kStateEnded && isEnemyTeamAllDie()) sendDungeonGMRaidClear(true);
}

void Battle::sendDungeonGMRaidClear(bool success) {
    endContentRun();
    for (Character* enemy : enemyTeam) {
        // Undoes the raid names from `createEnemyTeam_GMRaid`. It is done before the request, so
        // the names come back whatever the reply says, or if none comes.
        if (InfoCharacter* info = enemy != nullptr ? enemy->getInfo() : nullptr) info->setNameKey(info->getOriginalNameKey());
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (platform::Node* layer = hud->getChildByName(kGMTextLayer)) {
            // The actions stop before the children go, because the repeating callbacks hold a bare
            // pointer to the label and must not run once it is removed.
            layer->stopAllActions();
            layer->removeAllChildren();
            layer->removeFromParentAndCleanup(true);
        }
    }
    MessageScreens::call(PacketManager::screens().showLoading);
    const UserInfo& user = UserInfo::getInstance();
    // Day and stage tell the server which raid was fought. `success` is sent but not handed to the
    // reply handler, which goes by the result code alone.
    PacketManager::ContentClears::updateGMRaid(static_cast<unsigned int>(user.getGMRaidDay()),
                                               static_cast<unsigned int>(user.getGMRaidStage()), success,
                                               [](const char* body) {
                                                   if (Battle* battle = Battle::getInstance())
                                                       battle->recvDungeonGMRaidClear(body);
                                               });
}

void Battle::recvDungeonGMRaidClear(const char* body) {
    MessageScreens::call(PacketManager::screens().hideLoading);
    const auto* reply = body != nullptr ? flatbuffers::GetRoot<proto::proto_clearEventGMRaidReply>(body) : nullptr;
    const int result = reply != nullptr ? reply->result() : 0;
    // Three ways out: 127 shows the clear page, 74 the fail page, and any other code an alert with
    // its text. All three lead back to the raid popup. A missing body reads as 0 and so ends in
    // the alert.
    if (result == kRaidResultSucceeded) {
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("common_1070"));
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMailAlarm(true);
        if (GameEffect* overlay = emptiedOverlay())
            overlay->showGMRaid(GameEffect::GM_RAID_CLEAR, closeToPopup(kGMRaidPopup));
        return;
    }
    if (result == kGMRaidFailed) {
        if (GameEffect* overlay = emptiedOverlay())
            overlay->showGMRaid(GameEffect::GM_RAID_FAIL, closeToPopup(kGMRaidPopup));
        return;
    }
    alertThenOpen(gmRaidFailureText(result), kGMRaidPopup);
}
