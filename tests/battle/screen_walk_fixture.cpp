#include "screen_walk_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_event.h"
#include "platform/ui/menu_item.h"
#include "popup_census.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "screen_walk_reasons.h"
#include "screen_walk_setups.h"
#include "support/main_scene_entry.h"
#include "ui/popup_manager.h"
#include "state/user_info.h"

namespace screen_walk {

namespace {

using message_sweep::MessageDriver;
using message_sweep::ReplyTransport;

bool refused(ReplyTransport::Mode mode) {
    return mode == ReplyTransport::Mode::Code || mode == ReplyTransport::Mode::Unverifiable ||
           mode == ReplyTransport::Mode::Dropped || mode == ReplyTransport::Mode::Unanswered;
}

std::set<const PopupBase*> listedOf(const std::string& popupClass) {
    std::set<const PopupBase*> listed;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        for (const PopupBase* popup : hud->popupList)
            if (classOf(*popup) == popupClass) listed.insert(popup);
    }
    return listed;
}

}  // namespace

void ScreenWalkTest::SetUp() {
    SweepTest::SetUp();
    // Every advert is watched at once, so that what a screen sends after one is swept too.
    previousPlayer = rewarded_video::setPlayer([](rewarded_video::ResultCallback watched) { watched(0); });
    // The main scene's first data runs at the first answered frame, and its generated lists would
    // replace the sample world's (its piece among them): it runs here, and the world is put back.
    transport->script(kArenaStandingPath, arenaStandingADayFromReset());
    transport->answer(ReplyTransport::Mode::Generated, 1);
    settle();
    closeScreens();
    transport->takePaths();
    transport->takeReached();
    renewPlayerState();
}

void ScreenWalkTest::TearDown() {
    leaveResultsWorld();
    leaveCraftedWorld();
    leavePassWorld();
    leaveTowerWorld();
    leaveFlowsWorld();
    leaveEventInnerWorld();
    leaveWaveWorld();
    if (inEventWorld) {
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().setBingoShuffle(true);
    }
    if (filledEventTable) GameManager::getInstance().events().eventList.clear();
    if (addedTown) GameManager::getInstance().world().townMap.clear();
    leavePubRunWorld();
    if (addedPub) leavePubWorld();
    leaveTodoWorld();
    leaveListsWorld();
    leaveControlsWorld();
    leaveChatWorld();
    leaveRowsWorld();
    rewarded_video::setPlayer(previousPlayer);
    // A press on the options may leave the battery saver on, which the player state keeps.
    UserInfo::getInstance().setIsRDMode(false);
    SweepTest::TearDown();
    releaseCraftedRecords();
}

void ScreenWalkTest::enterEventWorld() {
    inEventWorld = true;
    // Screens walked in another world offer other buttons here.
    pressedClasses.clear();
    secondsWalked.clear();
    filledEventTable = fillEventTable() || filledEventTable;
    // The run's bingo board has shuffled already: its first shuffle plays under a sticky cover for
    // up to 3.25 seconds, past what an answer here waits (the board's own tests play it).
    UserInfo::getInstance().setBingoShuffle(false);
    transport->script(kEventListPath, everyEventList());
    transport->answer(ReplyTransport::Mode::Generated, 1);
    PacketManager::Event::sendEventList({});
    settleUnderCloud();
}

void ScreenWalkTest::settleUnderCloud() {
    // The cloud lifts on the scene's first seconds and starts what closes every popup: the walk
    // starts once it has.
    constexpr int kMostSettles = 40;
    for (int settled = 0; settled < kMostSettles; ++settled) {
        settle();
        const GameScene* scene = GameScene::getInstance();
        if (scene == nullptr || scene->getCloudLayer() == nullptr) break;
    }
    closeScreens();
    transport->takePaths();
    transport->takeReached();
}

void ScreenWalkTest::restartMainSceneForItsBattle() {
    if (Battle::getInstance() == GameScene::getInstance()->getBattle()) return;
    startMainSceneAnew();
}

void ScreenWalkTest::startMainSceneAnew(const std::function<void()>& alsoAtStart) {
    // The actors of the scene that goes stand on its field, and go with it.
    for (Character* actor : battle->myTeamList()) actor->removeCharacter();
    for (Character* actor : battle->enemyTeamList()) actor->removeCharacter();
    support::enterMainScene();
    ASSERT_NE(GameSceneUI::getInstance(), nullptr) << "the main scene did not start again";
    ASSERT_EQ(Battle::getInstance(), GameScene::getInstance()->getBattle());
    // The new scene's first data, answered as the case's start answers it.
    transport->script(kArenaStandingPath, arenaStandingADayFromReset());
    transport->answer(ReplyTransport::Mode::Generated, 1);
    if (alsoAtStart) alsoAtStart();
    settleUnderCloud();
}

void ScreenWalkTest::openAndPress(const Opener& opener, int index) {
    // The screen opens on answered reads; only the press meets the answers swept. The answer is
    // set before anything sends: the network thread may take a request the moment it is sent.
    if (index >= 0) transport->answer(ReplyTransport::Mode::Generated, 1);
    closeScreens();
    button = nullptr;
    pressOpened.clear();
    screenClass.clear();
    screenLife.reset();
    openerName = opener.name;
    // Every opening meets the player's guild as the walk found it: an answer swept before may have
    // taken him out of it, and a guild screen then offers other controls in the places pressed.
    UserInfo::getInstance().getGuildInfo()->setIdx(walkGuild);
    shownBefore = shownPopups();
    screen = opener.open();
    // A screen the opener hands back may go with a failed read before it is found.
    if (auto* popup = dynamic_cast<PopupBase*>(screen)) {
        watch.watchScene();
        screenLife = watch.lifeOf(popup);
    }
    if (index < 0) return;
    settle();
    transport->takePaths();
    transport->takeReached();
    findScreen();
    transport->answer(answering.mode, answering.seed, answering.code);
    if (screen == nullptr) return;
    const std::vector<platform::MenuItem*> buttons = pressableButtons(screen);
    if (static_cast<std::size_t>(index) >= buttons.size()) return;
    button = buttons[static_cast<std::size_t>(index)];
    buttonName = button->getName();
    buttonsBeforePress = buttons;
    shownBeforePress = shownPopups();
    // What the press alone sends, for the check that it sends each request once.
    transport->takeRequests();
    press(button);
    watch.watchScene();
}

void ScreenWalkTest::findScreen() {
    if (screenLife != nullptr && !*screenLife) screen = nullptr;
    if (screen == nullptr) screen = newlyShown(shownBefore);
    watch.watchScene();
    if (screen == nullptr) return;
    screenClass = classOf(*screen);
    if (auto* popup = dynamic_cast<PopupBase*>(screen)) screenLife = watch.lifeOf(popup);
}

bool ScreenWalkTest::screenStands() const {
    if (screen == nullptr || (screenLife != nullptr && !*screenLife)) return false;
    return inScene(screen) && screen->isVisible();
}

platform::Node* ScreenWalkTest::openSecond(const Opener& opener, std::size_t index,
                                           const std::string& secondClass) {
    const std::set<const PopupBase*> before = shownPopups();
    transport->answer(ReplyTransport::Mode::Generated, 1);
    platform::Node* first = opener.open();
    settle();
    if (first == nullptr) first = newlyShown(before);
    PopupBase* second = nullptr;
    if (first != nullptr) {
        const std::vector<platform::MenuItem*> buttons = pressableButtons(first);
        if (index < buttons.size()) {
            const std::set<const PopupBase*> beforePress = shownPopups();
            press(buttons[index]);
            settle();
            second = newlyShown(beforePress);
        }
    }
    // The way there is the first screen's press, swept with it.
    transport->takePaths();
    transport->takeReached();
    transport->answer(answering.mode, answering.seed, answering.code);
    if (second != nullptr && classOf(*second) == secondClass) return second;
    closeScreens();
    return nullptr;
}

std::vector<platform::MenuItem*> ScreenWalkTest::freshButtons(const Opener& opener) {
    transport->answer(ReplyTransport::Mode::Generated, 1);
    openAndPress(opener, -1);
    settle();
    findScreen();
    return screenStands() ? pressableButtons(screen) : std::vector<platform::MenuItem*>{};
}

platform::Node* ScreenWalkTest::pressedState(const Opener& opener, std::size_t index) {
    // The same screen, opened afresh and pressed, without a closing between: its nodes stay.
    const std::vector<platform::MenuItem*> buttons = freshButtons(opener);
    if (index >= buttons.size()) return nullptr;
    platform::Node* pressedScreen = screen;
    const std::shared_ptr<const bool> life = screenLife;
    const std::set<const PopupBase*> before = shownPopups();
    press(buttons[index]);
    settle();
    transport->takePaths();
    transport->takeReached();
    transport->answer(answering.mode, answering.seed, answering.code);
    // Only a press that opened nothing over the screen shows a state of it.
    if ((life != nullptr && !*life) || !inScene(pressedScreen) || !pressedScreen->isVisible() ||
        newlyShown(before) != nullptr)
        return nullptr;
    return pressedScreen;
}

Walked ScreenWalkTest::walk(const Opener& opener, bool sweepEach) { return walk(opener, sweepEach, false); }

Walked ScreenWalkTest::walk(const Opener& opener, bool sweepEach, bool second) {
    Walked walked;
    checking = sweepEach;
    if (!second) walkGuild = UserInfo::getInstance().getGuildInfo()->getIdx();
    const MessageDriver opening{opener.name.c_str(), [this, &opener] { openAndPress(opener, -1); }};
    const std::size_t sentOnOpening = send(opening, ReplyTransport::Mode::Generated, 1, 0, "opened").size();
    std::size_t presses = 0;
    // The opening again, its requests answered, to count what it offers to press.
    transport->answer(ReplyTransport::Mode::Generated, 1);
    openAndPress(opener, -1);
    settle();
    findScreen();
    walked.screenClass = screenClass;
    const bool opensPopup = screenLife != nullptr;
    if (screenStands()) presses = pressableButtons(screen).size();
    // A screen pressed as a press's screen is pressed again where an opener opens it: only there
    // are the screens its own presses open walked.
    if (!sweepEach && !screenClass.empty() && !walkingState &&
        (second ? pressedClasses.contains(screenClass) : !pressedClasses.insert(screenClass).second))
        presses = 0;
    closeScreens();
    settle();
    transport->takePaths();
    transport->takeReached();
    // A second screen's opening is its first screen's press, swept there.
    walked.sent = !second && sentOnOpening > 0;
    // Under the thread checks, where each step runs several times slower, a request meets only the
    // answers whose way differs on the network thread; the address-checked run gives it every one.
    constexpr Answers answers = kThreadChecked ? Answers::Threaded : Answers::Every;
    if (sweepEach && walked.sent) sweepOpening(opening, opensPopup ? walked.screenClass : std::string(), answers);
    std::vector<std::pair<std::size_t, std::string>> opensSecond;
    std::vector<std::size_t> showedOther;
    for (std::size_t index = 0; index < presses; ++index) {
        const std::string name = opener.name + ", button " + std::to_string(index);
        const MessageDriver pressing{
            name.c_str(), [this, &opener, index] { openAndPress(opener, static_cast<int>(index)); }};
        pressShowedOther = false;
        const bool sent = !send(pressing, ReplyTransport::Mode::Generated, 1, 0, "pressed").empty();
        if (pressShowedOther && pressOpened.empty()) showedOther.push_back(index);
        const std::string opened = pressOpened != walked.screenClass ? pressOpened : std::string();
        if (!second && !opened.empty() && secondsWalked.insert(opened).second) opensSecond.emplace_back(index, opened);
        walked.sent = walked.sent || sent;
        if (sweepEach && sent) sweepOpening(pressing, opened, answers);
    }
    walked.presses = presses;
    // A press that keeps the screen but shows other controls (a tab) opens a state of its own:
    // counted, its controls are pressed there too.
    if (!sweepEach && !second) {
        for (std::size_t index : showedOther) {
            const Opener into{opener.name + ", button " + std::to_string(index) + " shown",
                              [this, &opener, index] { return pressedState(opener, index); }};
            walkingState = true;
            walked.seconds.push_back(walk(into, false, true));
            walked.seconds.back().state = true;
            walkingState = false;
        }
    }
    for (const auto& [index, secondClass] : opensSecond) {
        const Opener into{opener.name + ", button " + std::to_string(index) + ", " + secondClass,
                          [this, &opener, index = index, secondClass = secondClass] {
                              return openSecond(opener, index, secondClass);
                          }};
        walked.seconds.push_back(walk(into, sweepEach, true));
    }
    const std::vector<std::string> seen = watch.classesSeen();
    walked.classesSeen.insert(seen.begin(), seen.end());
    return walked;
}

void ScreenWalkTest::answered(const MessageDriver& driver, const std::string& how,
                              ReplyTransport::Mode mode) {
    watch.watchScene();
    if (button != nullptr) {
        const PopupBase* opened = newlyShown(shownBeforePress);
        if (opened != nullptr && opened != screen) pressOpened = classOf(*opened);
        if (opened == nullptr && screenStands()) {
            const std::vector<platform::MenuItem*> after = pressableButtons(screen);
            pressShowedOther = pressShowedOther || std::any_of(after.begin(), after.end(), [this](platform::MenuItem* item) {
                return std::find(buttonsBeforePress.begin(), buttonsBeforePress.end(), item) == buttonsBeforePress.end();
            });
        }
    }
    // Answered at once, a press sends each of its requests once: one tap, one read.
    if (button != nullptr && mode == ReplyTransport::Mode::Generated) {
        std::map<std::string, int> times;
        for (const std::string& request : transport->takeRequests()) ++times[request];
        for (const auto& [request, count] : times) {
            const screen_walk::SentTwice* again = screen_walk::sentTwiceRule(screenClass, buttonName, request);
            EXPECT_LE(count, again != nullptr ? again->most : 1)
                << screenClass << ", control " << driver.name << " (\"" << buttonName << "\") " << how
                << ": one press sends " << request << " " << count << " times"
                << (pressOpened.empty() ? std::string() : ", opening " + pressOpened);
        }
    }
    if (!checking || !refused(mode) || button == nullptr || !screenStands()) return;
    // The tap that sent, after a refusal: the screen is as it was before it and sends again.
    const std::vector<platform::MenuItem*> buttons = pressableButtons(screen);
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) return;
    transport->answer(ReplyTransport::Mode::Generated, 1);
    PopupManager::getInstance()->hideAlertPopup();
    press(button);
    settle();
    const bool sentAgain = !transport->takePaths().empty();
    transport->takeReached();
    const bool coverUp = PopupManager::getInstance()->isLoadingPopup();
    if (const char* fault = knownFault(driver)) {
        if (!sentAgain || coverUp)
            std::printf("screen walker: %s, tapped again after %s, %s (known: %s)\n", screenClass.c_str(),
                        how.c_str(), coverUp ? "leaves the cover up" : "sends nothing", fault);
        return;
    }
    EXPECT_TRUE(sentAgain) << driver.name << " " << how << ": " << screenClass << " takes no next tap";
    EXPECT_FALSE(coverUp) << driver.name << " " << how << ", tapped again";
}

const char* ScreenWalkTest::knownFault(const MessageDriver&) const {
    std::string shown = screenClass;
    if (shown.empty() && screen != nullptr && (screenLife == nullptr || *screenLife)) {
        shown = classOf(*screen);
    } else if (shown.empty()) {
        if (const PopupBase* popup = newlyShown(shownBefore)) shown = classOf(*popup);
    }
    // A screen that never showed is known by the way it opens.
    const char* byClass = shown.empty() ? nullptr : screen_walk::knownFault(shown);
    if (byClass != nullptr) return byClass;
    // A press is known by the screen it opened too, where that screen's fault shows.
    if (button != nullptr) {
        const PopupBase* opened = newlyShown(shownBeforePress);
        if (const char* byOpened = opened != nullptr ? screen_walk::knownFault(classOf(*opened)) : nullptr)
            return byOpened;
    }
    if (const char* byOpener = screen_walk::knownFault(openerName)) return byOpener;
    // A screen of a known fault the opening listed, shown or still waiting for its read; the
    // HUD's own slots stay listed throughout.
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        for (const PopupBase* popup : hud->popupList) {
            if (shownBefore.contains(popup) || !popup->getRemove()) continue;
            if (const char* listed = screen_walk::knownFault(classOf(*popup))) return listed;
        }
    }
    return nullptr;
}

void ScreenWalkTest::sweepOpening(const MessageDriver& driver, const std::string& popupClass, Answers answers) {
    opensOnRead = popupClass;
    listedBeforeRead = listedOf(popupClass);
    if (!popupClass.empty())
        std::printf("screen walker: %s opens %s on its read, and again after each failed one\n", driver.name,
                    popupClass.c_str());
    sweep(driver, true, answers);
    opensOnRead.clear();
    listedBeforeRead.clear();
}

void ScreenWalkTest::closed(const MessageDriver& driver, const std::string& how) {
    screen = nullptr;
    screenLife.reset();
    button = nullptr;
    // Unchecked, what the close sends is answered and dropped by the next press's opening.
    if (!checking) return;
    settle();
    // What the close itself sends is not the press's.
    transport->takePaths();
    transport->takeReached();
    std::vector<std::string> leaks;
    for (const std::string& leak : watch.leaked()) {
        // A popup known to be held stays so for the rest of the walk.
        if (const char* fault = screen_walk::knownFault(leak.substr(0, leak.find(' ')))) {
            std::printf("screen walker: %s after %s (known: %s)\n", leak.c_str(), how.c_str(), fault);
            continue;
        }
        leaks.push_back(leak);
    }
    if (!leaks.empty()) {
        if (const char* fault = knownFault(driver)) {
            std::printf("screen walker: %s leaks after %s (known: %s)\n", screenClass.c_str(), how.c_str(),
                        fault);
        } else {
            ADD_FAILURE() << driver.name << " " << how << ": " << testing::PrintToString(leaks);
        }
    }
    if (!opensOnRead.empty() && refused(answering.mode)) openedAgain(driver, how);
}

void ScreenWalkTest::openedAgain(const MessageDriver& driver, const std::string& how) {
    const Answer failed = answering;
    answering = {ReplyTransport::Mode::Generated, 1, 0};
    transport->answer(ReplyTransport::Mode::Generated, 1);
    driver.send();
    settle();
    watch.watchScene();
    // A press's popup came after the press; an opening's after the opening.
    const std::set<const PopupBase*>& before = button != nullptr ? shownBeforePress : shownBefore;
    // A read may open more than its popup (a main quest's finish: its offers beside its prompt).
    const PopupBase* again = nullptr;
    for (const PopupBase* popup : listedOf(opensOnRead))
        if (again == nullptr && popup->isVisible() && !before.contains(popup)) again = popup;
    if (again == nullptr) again = newlyShown(before);
    std::string faults;
    const auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : ", ") + what; };
    if (again == nullptr || classOf(*again) != opensOnRead) fault("it does not show");
    if (PopupManager::getInstance()->isLoadingPopup()) fault("the cover stays up");
    // A slot's own popup stays listed hidden, and one the way there shows stands beneath; any
    // other listed is a screen of its own.
    std::size_t listed = 0;
    for (const PopupBase* popup : listedOf(opensOnRead))
        if (!before.contains(popup) && (popup->isVisible() || !listedBeforeRead.contains(popup))) ++listed;
    if (listed != 1) fault("the HUD lists " + std::to_string(listed) + " of it");
    closeScreens();
    settle();
    transport->takePaths();
    transport->takeReached();
    screen = nullptr;
    screenLife.reset();
    button = nullptr;
    answering = failed;
    if (faults.empty()) return;
    if (const char* known = screen_walk::reopenFault(opensOnRead)) {
        std::printf("screen walker: %s opened again after %s: %s (known: %s)\n", opensOnRead.c_str(), how.c_str(),
                    faults.c_str(), known);
        return;
    }
    ADD_FAILURE() << driver.name << ", " << opensOnRead << " opened again after " << how << ": " << faults;
}

}  // namespace screen_walk
