#include "message_sweep_fixture.h"

#include <chrono>

#include "data/guild/info_guild.h"
#include "features/gifts/attend_popup.h"
#include "net/global.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "ui/popup_manager.h"

namespace message_sweep {

namespace {

WebClient& sweepWeb() { return *Global::Instance()->Web(); }

// A code no message lists, of the result field's width.
std::int32_t sweepUnknownCode(ResultKind kind) { return kind == ResultKind::OneByte ? 201 : 77777; }

// A player in a guild with gems to spend, so the messages that check first are sent.
void enterSweepState() {
    UserInfo::getInstance().getGuildInfo()->setIdx(7);
    UserInfo::getInstance().setGoods(2, 100000000);
    enterPlayerState();
}

void leaveSweepState() {
    leavePlayerState();
    UserInfo::getInstance().getGuildInfo()->setIdx(0);
    UserInfo::getInstance().setGoods(2, 0);
}

}  // namespace

void SweepTest::SetUp() {
    ContentPlayTest::SetUp();
    kept.take();
    // The system popups' own cover, which the check reads.
    PacketManager::screens().showLoading = installed.showLoading;
    PacketManager::screens().hideLoading = installed.hideLoading;
    platform::Log::setSink([](const platform::LogLine&) {});
    std::string error;
    generator = support::ReplyGenerator::load(ZUB_SOURCE_DIR "/schema", error);
    ASSERT_TRUE(generator) << error;
    std::vector<std::string> problems;
    all = readDescriptors(ZUB_SOURCE_DIR "/src/net/messages", problems);
    EXPECT_TRUE(problems.empty()) << "declarations not read: " << testing::PrintToString(problems);
    transport = std::make_shared<ReplyTransport>(*generator, all);
    // The scene's start reads went out on the transport the case began with: each ends there
    // first, so its retry meets this one whatever the network thread's pace.
    constexpr std::chrono::seconds kMostStartWait{30};
    EXPECT_TRUE(platform::HttpClient::getInstance().waitForNoneInFlight(kMostStartWait))
        << "the scene's start reads never ended";
    platform::HttpClient::getInstance().setTransport(transport);
    enterSweepState();
}

void SweepTest::TearDown() {
    leaveSweepState();
    sweepWeb().ClearPendingRequest();
    platform::HttpClient::getInstance().setTransport({});
    platform::Log::setSink({});
    kept.putBack();
    ContentPlayTest::TearDown();
}

void SweepTest::settle() {
    settleRounds();
    // A watched advert's report leaves only after the main scene's wait, under the cover: while the
    // cover is up and nothing is out, the clock goes on, within a bound past that wait, until
    // something is sent or the cover is down.
    constexpr float kMostCoverWait = 2.5f;
    constexpr float kCoverStep = 0.1f;
    float waited = 0.0f;
    while (waited < kMostCoverWait && PopupManager::getInstance()->isLoadingPopup()) {
        step(kCoverStep);
        waited += kCoverStep;
        support::settleMainThread();
        // A report sent in this wait and parked is given up here as in the rounds: left parked,
        // it would wait for the scene's resend whatever the answer mode.
        if (support::nothingInFlight()) giveUpParked();
        else settleRounds();
    }
}

void SweepTest::settleRounds() {
    // A frame is stepped only with nothing in flight: each round first waits, on the real clock and
    // within the pump's bound, for every request out to be answered and its answer run, so the game
    // time a screen sees before a reply never follows the network thread's pace. A reply may start
    // more requests, and a frame after it more again; a frame that sent one is followed until its
    // answer has run, within a bound for the HUD's own periodic reads.
    constexpr int kRounds = 3;
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kRounds || (round < kMostRounds && !support::nothingInFlight()); ++round) {
        support::settleMainThread();
        step(0.1f);
    }
    giveUpParked();
}

void SweepTest::giveUpParked() {
    // A parked request waits for the retry popup; the sweep gives it up, and what its sender does
    // then (the next read of a chain) may park again.
    constexpr int kMostGiveUps = 32;
    for (int giveUp = 0; giveUp < kMostGiveUps && sweepWeb().IsPendingRequest(); ++giveUp) {
        sweepWeb().ClearPendingRequest();
        support::settleMainThread();
    }
}

void SweepTest::renewPlayerState() {
    leaveSweepState();
    kept.putBack();
    enterSweepState();
}

void SweepTest::KeptPlayer::take() {
    UserInfo& user = UserInfo::getInstance();
    nickname = user.getNickname();
    mainQuestIdx = user.mainQuestIdx;
    mainQuestCount = user.mainQuestCount;
    arenaSelectType = user.getArenaSelectType();
    const InfoGuild& guild = *user.getGuildInfo();
    guildName = guild.getName();
    guildIntro = guild.getIntro();
    guildNotice = guild.getNoticeText();
    guildLogo = {guild.getLogo(0), guild.getLogo(1), guild.getLogo(2)};
    guildExp = guild.getExp();
    guildCounts = {guild.getIdx(),           guild.getPoint(),           guild.getMemberCount(),
                   guild.getMemberMax(),     guild.getMemberExtra(),     guild.getJoinType(),
                   guild.getGuildMasterTime(), guild.getGuildJoinTime(), guild.getGuildMemoTime(),
                   guild.getGuildAttendTime(), guild.getGuildDonateTime(), guild.getGuildDonateAdsTime(),
                   guild.getGuildMyGrade(),  guild.getGuildMyInvest(),   guild.getRaidCount(),
                   guild.getRaidCountOver(), guild.getRaidCoolTime()};
    guildSkills = guild.getGuildPassive();
    guildFlags = {guild.getAlarmInfo(), guild.getAlarmRaid(), guild.getStanbyMember(), guild.getJoinCheck(),
                  guild.isRaidPhase()};
    guildRaidState = guild.getRaidState();
}

void SweepTest::KeptPlayer::putBack() const {
    UserInfo& user = UserInfo::getInstance();
    user.setNickname(nickname);
    user.mainQuestIdx = mainQuestIdx;
    user.mainQuestCount = mainQuestCount;
    user.setArenaSelectType(arenaSelectType);
    InfoGuild& guild = *user.getGuildInfo();
    const auto& c = guildCounts;
    guild.setData(c[0], guildName, guildIntro, guildLogo[0], guildLogo[1], guildLogo[2], guildExp, c[1], c[2], c[3],
                  c[4], c[5], c[6]);
    guild.setGuildJoinTime(c[7]);
    guild.setGuildMemoTime(c[8]);
    guild.setGuildAttendTime(c[9]);
    guild.setGuildDonateTime(c[10]);
    guild.setGuildDonateAdsTime(c[11]);
    guild.setGuildMyGrade(c[12]);
    guild.setGuildMyInvest(c[13]);
    guild.setRaidCount(c[14]);
    guild.setRaidCountOver(c[15]);
    guild.setRaidCoolTime(c[16]);
    guild.initGuildPassive();
    for (const StructGuildSkill& skill : guildSkills) guild.addGuildPassive(skill.getPassive(), skill.getLevel());
    guild.setNotice(guildNotice);
    guild.setAlarmInfo(guildFlags[0]);
    guild.setAlarmRaid(guildFlags[1]);
    guild.setStanbyMember(guildFlags[2]);
    guild.setJoinCheck(guildFlags[3]);
    guild.setRaidPhase(guildFlags[4]);
    guild.setRaidState(guildRaidState);
}

void SweepTest::closeScreens() {
    PopupManager::getInstance()->hideLoadingPopup(true);
    PopupManager::getInstance()->hideAlertPopup();
    PopupManager::getInstance()->hideEditPopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        hud->allPopupClose(false);
        // The calendar stays until today is taken, and its countdown's read would fall into the
        // next message's answers.
        if (auto* calendar = dynamic_cast<PopupBase*>(hud->getChildByName(AttendPopup::kName))) calendar->removePopup();
    }
}

std::set<const Descriptor*> SweepTest::send(const MessageDriver& driver, ReplyTransport::Mode mode, std::uint32_t seed,
                                            std::int32_t code, const std::string& how, Closing closing) {
    answering = {mode, seed, code};
    transport->answer(mode, seed, code);
    transport->sending(senderOf(driver));
    driver.send();
    if (closing == Closing::WhileOut) closeScreens();
    settle();
    ++replies;
    const std::vector<std::string> paths = transport->takePaths();
    std::set<const Descriptor*> reached = transport->takeReached();
    if (const char* known = knownFault(driver); known == nullptr) {
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup())
            << driver.name << " " << how << ", sent " << testing::PrintToString(paths);
    } else if (PopupManager::getInstance()->isLoadingPopup()) {
        std::printf("%s %s: the cover stays up (known: %s)\n", driver.name, how.c_str(), known);
    }
    if (closing == Closing::AfterAnswer) answered(driver, how, mode);
    // Out of the way of the next message.
    closeScreens();
    closed(driver, how);
    const std::set<const Descriptor*> afterClosing = transport->takeReached();
    reached.insert(afterClosing.begin(), afterClosing.end());
    return reached;
}

void SweepTest::sweep(const MessageDriver& driver, bool whileOut, Answers answers) {
    SCOPED_TRACE(driver.name);
    if (answers == Answers::Threaded) {
        if (send(driver, ReplyTransport::Mode::Generated, kSweepSeeds[0], 0, "seed 1").empty()) return;
        send(driver, ReplyTransport::Mode::Dropped, 0, 0, "dropped");
        if (whileOut) sendWhileOut(driver);
        return;
    }
    std::set<const Descriptor*> reached;
    for (std::uint32_t seed : kSweepSeeds) {
        const std::set<const Descriptor*> named =
            send(driver, ReplyTransport::Mode::Generated, seed, 0, "seed " + std::to_string(seed));
        reached.insert(named.begin(), named.end());
    }
    for (std::size_t edge = 0; edge < std::size(support::ReplyGenerator::kEdges); ++edge)
        send(driver, ReplyTransport::Mode::Edge, static_cast<std::uint32_t>(edge), 0,
             "edge " + std::to_string(edge));
    std::set<std::int32_t> codes;
    for (const Descriptor* d : reached) {
        if (d->result == ResultKind::None) continue;
        codes.insert(d->failures.begin(), d->failures.end());
        codes.insert(sweepUnknownCode(d->result));
    }
    for (std::int32_t code : codes)
        send(driver, ReplyTransport::Mode::Code, static_cast<std::uint32_t>(code), code, "code " + std::to_string(code));
    if (reached.empty()) return;
    send(driver, ReplyTransport::Mode::Unverifiable, 1, 0, "unverifiable");
    send(driver, ReplyTransport::Mode::Dropped, 0, 0, "dropped");
    if (whileOut) sendWhileOut(driver);
}

void SweepTest::sendWhileOut(const MessageDriver& driver) {
    send(driver, ReplyTransport::Mode::Generated, 1, 0, "closed while out", Closing::WhileOut);
    // Tried again, parked, and given up by the settling.
    send(driver, ReplyTransport::Mode::Unanswered, 0, 0, "given up");
}

}  // namespace message_sweep
