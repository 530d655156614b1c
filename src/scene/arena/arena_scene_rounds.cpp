// The guild arena's chain of rounds: the round's buff from the server, the panel between two
// rounds, and the next teams entering.
#include <string>

#include "battle/character.h"
#include "battle/hp_bar.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "platform/actions/actions.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_look.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Seconds between sendRoundFinish and the sending of the request, not a wait for its answer.
constexpr float kRoundReplyDelay = 1.0f;
// finishRound chains this wait, the fade and the time shown, so the next round begins 0.25 + 0.5 +
// 2.0 = 2.75 seconds after the panel is started.
constexpr float kPanelWait = 0.25f;
constexpr float kPanelFade = 0.5f;
constexpr float kPanelShown = 2.0f;
// Scale of every marker except the current team's, which is drawn at 1.0. initArenaStatus creates
// the markers at the same 0.8.
constexpr float kRoundsBeatenScale = 0.8f;
constexpr float kRoundsLabelGap = 7.5f;
// First and last effect, both inclusive, for which showBuffEffect plays "all_buff_1"; effects
// outside the range play "all_debuff_1".
constexpr int kRoundsFirstBuff = 100;
constexpr int kRoundsLastBuff = 139;

// The array runs from team 3 down to team 1, as initArenaStatus fills it: team 3 is index 0 and
// team 1 is index 2. Team 4 gives -1 and hence null, which happens once a side's third team is
// beaten, so callers must accept null.
platform::Sprite* markerOf(const std::array<platform::Sprite*, 3>& icons, int team) {
    const int index = 3 - team;
    return index >= 0 && index <= 2 ? icons[static_cast<std::size_t>(index)] : nullptr;
}

void grayMarker(const std::array<platform::Sprite*, 3>& icons, int team) {
    if (platform::Sprite* icon = markerOf(icons, team)) icon->setTexture(arena_look::kGrayMarker);
}

// The current team's marker drawn larger, its label under it.
void markCurrentTeam(const std::array<platform::Sprite*, 3>& icons, ZubNode::ZubLabel* label, int team) {
    // All markers are shrunk first so that the previous team's loses its larger size. This also
    // happens when the team has no marker; the label then keeps its old text and place.
    for (platform::Sprite* icon : icons) {
        if (icon != nullptr) icon->setScale(kRoundsBeatenScale);
    }
    platform::Sprite* current = markerOf(icons, team);
    if (current == nullptr) return;
    current->setScale(1.0f);
    if (label == nullptr) return;
    label->setString(ZubUtils::format(Language::Lang("common_163").c_str(), team));
    // Read after the scale is set, because the box grows with the marker and the label hangs from
    // its lower edge.
    const platform::Rect box = current->getBoundingBox();
    label->setPosition(box.getMidX(), box.getMinY() - kRoundsLabelGap);
}

}  // namespace

// Starts the chain that follows a round: after a delay the round is reported, the reply's buff is
// stored, and finishRound and later nextRound carry on. result is 1 when my side won, -1 when it
// lost, and anything else is a draw.
void ArenaScene::sendRoundFinish(int result) {
    if (const auto& show = GameScene::systemPopups().showLoadingPopup) show(false);
    // Everything the request needs is copied into locals, so that the callbacks capture values
    // rather than this. roundNumber is still the round just played, since finishRound raises it
    // after the reply.
    const int guild = UserInfo::getInstance().getGuildInfo()->getIdx();
    const int opponent = opponentId;
    const int round = roundNumber;
    field->runAction(platform::Sequence::create(
        platform::DelayTime::create(kRoundReplyDelay), platform::CallFunc::create([guild, opponent, round, result] {
            // The scene may be gone when the reply comes: it is looked up again.
            const auto answered = [result](const proto::proto_guildArenaRoundBuff* buff) {
                // Done before the scene is looked up, so that the loading popup closes even when
                // the scene no longer exists.
                if (const auto& hide = GameScene::systemPopups().hideLoadingPopup) hide(false);
                ArenaScene* scene = ArenaScene::getInstance();
                if (scene == nullptr) return;
                // No buff is stored as effect 0 and value 0, which onBuffEvent takes as nothing to
                // hand out. The numbers are copied out because buff points into the reply's bytes.
                scene->roundBuffEffect = buff != nullptr ? buff->effect() : 0;
                scene->roundBuffValue = buff != nullptr ? buff->value() : 0.0f;
                scene->finishRound(result);
            };
            // Success and failure both end in answered, so the battle goes on when the request
            // fails, just without a buff.
            PacketManager::GuildArena::finishRoundGuildArena(
                guild, opponent, round,
                [answered](const char* body) {
                    const auto* reply =
                        flatbuffers::GetRoot<proto::proto_finishRoundRandomBuffGuildArenaInfoReply>(body);
                    const auto* buffs = reply->buffs();
                    // The first buff of the list counts, and that only with result 0 and a list
                    // that isn't empty; otherwise the round continues without one.
                    answered(reply->result() == 0 && buffs != nullptr && buffs->size() > 0 ? buffs->Get(0) : nullptr);
                },
                [answered] { answered(nullptr); });
        })));
}

// Moves the counters on and shows the outcome. The counters change here and not in nextRound,
// which relies on them already naming the next round and teams.
void ArenaScene::finishRound(int result) {
    lastRoundResult = result;
    roundNumber += 1;
    // Clears the battle display while the panel is up. buffEffect is a child of clockPanel and
    // disappears with it.
    for (platform::Node* node : {static_cast<platform::Node*>(enemyStatusBar), static_cast<platform::Node*>(myStatusBar),
                                 static_cast<platform::Node*>(clockPanel), supporterBar}) {
        if (node != nullptr) node->setVisible(false);
    }
    std::string image = "res/ui/common/common_draw.png";
    // A team number rises when that side's team is beaten: a win moves the opponent to the next
    // team, a loss moves mine, and a draw moves both.
    if (result == 1) {
        image = "res/ui/common/common_win.png";
        enemyTeamNumber += 1;
    } else if (result == -1) {
        image = "res/ui/common/common_lose.png";
        myTeamNumber += 1;
    } else {
        enemyTeamNumber += 1;
        myTeamNumber += 1;
    }
    if (roundResultImage != nullptr) roundResultImage->setTexture(image);
    // roundNumber was raised above, so the round just played is one less: after round 1 it holds 2
    // and the title reads ROUND 1.
    if (roundTitleLabel != nullptr) roundTitleLabel->setString(ZubUtils::format("ROUND %d", roundNumber - 1));
    // A side's points are the other side's teams already used up. With both on team 1, a win makes
    // the opponent's number 2 and the score 1 : 0.
    if (roundScoreLabel != nullptr)
        roundScoreLabel->setString(ZubUtils::format("%d    :    %d", enemyTeamNumber - 1, myTeamNumber - 1));
    // Without a panel there is no action to carry the callback, so the next round has to be
    // started directly.
    if (roundPanel == nullptr) {
        nextRound(result);
        return;
    }
    // Made transparent before it is made visible, or it would show at full strength during the
    // wait that precedes the fade.
    roundPanel->setOpacity(0);
    roundPanel->setVisible(true);
    roundPanel->runAction(platform::Sequence::create(
        platform::DelayTime::create(kPanelWait), platform::FadeIn::create(kPanelFade),
        platform::DelayTime::create(kPanelShown), platform::Hide::create(),
        platform::CallFunc::create([this, result] { nextRound(result); })));
}

// Replaces the beaten team or teams, then either finishes the battle or sets up and starts the
// next round. Expects finishRound to have raised the counters, so the team just beaten is the
// current number minus 1.
void ArenaScene::nextRound(int result) {
    // The settings are percentages: 50 becomes a factor of 0.5.
    const float winCool = GameManager::GetSettingValue(E_SETTING::GUILD_ARENA_WIN_COOL) * 0.01f;
    const float loseCool = GameManager::GetSettingValue(E_SETTING::GUILD_ARENA_LOSE_COOL) * 0.01f;
    // Whichever side won, my fighters take the win cool-down and the opponent's the lose one; the
    // round's winner is reset for a new round, the loser's new team only has its cool-downs set.
    const auto resetForNewRound = [](Team& meter, float cool) {
        for (Character* actor : meter) {
            actor->pauseCharacter();
            actor->resetCharacterInArena(cool);
        }
    };
    const auto setCoolDowns = [](Team& meter, float cool) {
        for (Character* actor : meter) actor->resetSkillCooltime(cool);
    };
    // My team stays and is reset, while the opponent's next team is brought in. The cool-downs are
    // set after initCvCTeam, so that they reach the new fighters and not the beaten ones.
    if (result == 1) {
        grayMarker(enemyTeamIcons, enemyTeamNumber - 1);
        markCurrentTeam(enemyTeamIcons, enemyTeamLabel, enemyTeamNumber);
        resetForNewRound(myMeterFighters, winCool);
        initCvCTeam(false);
        setCoolDowns(enemyMeterFighters, loseCool);
    } else if (result == -1) {
        grayMarker(myTeamIcons, myTeamNumber - 1);
        markCurrentTeam(myTeamIcons, myTeamLabel, myTeamNumber);
        initCvCTeam(true);
        setCoolDowns(myMeterFighters, winCool);
        resetForNewRound(enemyMeterFighters, loseCool);
    } else {
        // In a draw both teams are replaced, and neither cool-down factor is applied here.
        grayMarker(myTeamIcons, myTeamNumber - 1);
        grayMarker(enemyTeamIcons, enemyTeamNumber - 1);
        markCurrentTeam(myTeamIcons, myTeamLabel, myTeamNumber);
        markCurrentTeam(enemyTeamIcons, enemyTeamLabel, enemyTeamNumber);
        initCvCTeam(true);
        initCvCTeam(false);
    }
    // A team number missing from the map and a team whose slots are all null both mean that the
    // opponent has no one left. The battle then finishes instead of a round starting against an
    // empty side.
    const auto team = enemyGuildTeams.find(enemyTeamNumber);
    bool anyHero = false;
    if (team != enemyGuildTeams.end()) {
        for (const auto& [slot, hero] : team->second) anyHero = anyHero || hero != nullptr;
    }
    if (!anyHero) {
        finishBattle(1);
        return;
    }
    // The living counts are redrawn after the new teams are in place, since they are counted from
    // the teams at the time of the call.
    redrawAreneStatus();
    putBackOnDefaultPositions();
    if (clockPanel != nullptr) {
        // The title is found by the name "round" that initArenaStatus gives it. roundNumber
        // already holds the round about to start, so nothing is subtracted here.
        if (auto* title = dynamic_cast<ZubNode::ZubLabel*>(clockPanel->getChildByName("round")))
            title->setString(ZubUtils::format("ROUND %d", roundNumber));
    }
    setReadyPosition();
    // The next frame counts as taking no time, so the time spent setting up the teams isn't added
    // to the animations' first step.
    platform::Director::getInstance()->setNextDeltaTimeZero(true);
    isRanked = true;
    startAnimation();
}

// Moves both teams back to their default places. The health bar is repositioned after its hero has
// moved, and summons gather on the hero's new position. The lists must not contain null, as
// entries are used unchecked.
void ArenaScene::putBackOnDefaultPositions() {
    for (Team* side : {&myTeam, &enemyTeam}) {
        for (Character* hero : *side) {
            hero->setPosition(hero->getDefaultPosition());
            if (hero->hpBar != nullptr) hero->hpBar->reposition();
            for (Character* summon : hero->summons) summon->setPosition(hero->getPosition());
        }
    }
}

// Plays the round buff's animation on the clock panel; its events drive onBuffEvent, which reads
// roundBuffEffect rather than the argument given here.
void ArenaScene::showBuffEffect(int effect) {
    if (buffEffect != nullptr && clockPanel != nullptr) {
        buffEffect->setTag(effect);
        // Clears what an earlier run left and applies "null" at once, so that the skeleton doesn't
        // show its old pose when it becomes visible.
        buffEffect->clearTrack(arena_look::kBuffTrack);
        buffEffect->setAnimation(arena_look::kBuffTrack, "null", false);
        buffEffect->update(0.0f);
        const platform::Size panel = clockPanel->getContentSize();
        buffEffect->setPosition(panel.width / 2.0f, panel.height / 2.0f - 150.0f);
        buffEffect->setVisible(true);
        // Shifted to start at 0: effect 100 gives 0 and 139 gives 39, both buffs; 99 gives -1 and
        // 140 gives 40, both played as debuffs.
        const int kind = effect - kRoundsFirstBuff;
        buffEffect->setAnimation(arena_look::kBuffTrack, kind >= 0 && kind <= kRoundsLastBuff - kRoundsFirstBuff ? "all_buff_1" : "all_debuff_1",
                                 false);
    }
    // The icons stay hidden until the "in" event shows them with the new buff's picture.
    for (platform::Node* icon : {static_cast<platform::Node*>(enemyRoundBuffIcon),
                                 static_cast<platform::Node*>(myRoundBuffIcon)}) {
        if (icon != nullptr) icon->setVisible(false);
    }
}
