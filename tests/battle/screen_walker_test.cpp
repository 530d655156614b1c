// Every screen the running main scene opens, through the openers the HUD and the town register,
// with each of its buttons pressed in turn against a transport that answers on the HttpClient's
// thread. Each request a screen sends is answered with generated replies, refused with each failure
// code and an unknown one, with a reply failing verification, dropped, once with the screen closed
// while it is out, and once given up unanswered; after each answer the cover is down, no popup
// outlives its screen, a refused screen takes the tap again, a popup that opens on a read opens
// again after each failed one, shown and listed once by the HUD, and the sanitizers report nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "popup_census.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "screen_walk_reasons.h"

namespace {

using screen_walk::Opener;
using screen_walk::Walked;

// The list is built on the first call and kept for the life of the process. The INSTANTIATE lines
// below call this before main to count the cases, and each case later uses its parameter as an
// index into the same list, so the openers must come out in the same order and number.
const std::vector<Opener>& walkOpeners() {
    static const std::vector<Opener> all = screen_walk::openers();
    return all;
}

// The summary, printed after every case of the process.
std::string& summaryLine() {
    // A function-local static is constructed when first asked for, so it does not depend on the
    // order in which the file's globals are initialised. The line stays empty unless the summary
    // case ran to its end.
    static std::string line;
    return line;
}

// Gtest tears down its global environments after the last case, which puts the line below all
// per-case output. A process that ran only walks has an empty line here and prints nothing.
class SummaryPrinter : public testing::Environment {
public:
    void TearDown() override {
        if (!summaryLine().empty()) std::printf("%s\n", summaryLine().c_str());
    }
};

// Initialising this global registers the environment before the tests start. Gtest takes ownership
// of the object and deletes it, so nothing here may delete it through the pointer.
const testing::Environment* const printer = testing::AddGlobalTestEnvironment(new SummaryPrinter);

// The openers whose screens show the events that run: the event list, the passes, the field's
// daily event button, the legend quests and the purchase reward event.
const std::vector<std::size_t>& eventOpeners() {
    // Keeps indices into walkOpeners() rather than copies, so the event suites can share caseName
    // and look their opener up as ScreenWalk does. The indices follow the order of walkOpeners(),
    // not that of the names, and a name no opener carries is passed over without a word.
    static const std::vector<std::size_t> all = [] {
        const std::set<std::string> names = {"screen EventPopup", "screen EventPassPopup", "screen PremiumPassPopup",
                                             "daily event button", "legend quest list",
                                             "value screen PurchaseRewardEventPopup"};
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < walkOpeners().size(); ++index)
            if (names.contains(walkOpeners()[index].name)) found.push_back(index);
        return found;
    }();
    return all;
}

// The base of the world suites. The parameter is a bare index whose meaning each suite sets for
// itself: a place in its own list of openers, or a page for the to-do list. A suite must therefore
// be instantiated with the range of the very list its TEST_P body indexes.
class ScreenWalk : public screen_walk::ScreenWalkTest, public testing::WithParamInterface<std::size_t> {
protected:
    // Walks one opener with the full set of answers (the census passes false for generated ones
    // only) and prints what was covered. The world must be entered before this call; the `world`
    // text only labels the output. The trace puts the opener's name on each failure raised inside
    // the walk.
    void walkPrinted(const Opener& opener, const char* world) {
        SCOPED_TRACE(opener.name);
        const Walked walked = walk(opener, true);
        std::printf("screen walker %s%s: %s, %zu buttons, %zu replies\n", opener.name.c_str(), world,
                    walked.screenClass.empty() ? "opened nothing" : walked.screenClass.c_str(), walked.presses,
                    replies);
        // The walk also returns walks of screens that a press on the first screen opened. An empty
        // class here means that such a screen could not be brought up a second time, which is
        // printed and not counted as a failure at this point.
        for (const Walked& second : walked.seconds)
            std::printf("screen walker %s%s, a press's screen %s: %zu buttons\n", opener.name.c_str(), world,
                        second.screenClass.empty() ? "did not open again" : second.screenClass.c_str(),
                        second.presses);
    }
};

// Enters no world of its own, so each opener runs in the state the fixture starts with.
TEST_P(ScreenWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    walkPrinted(walkOpeners()[GetParam()], "");
}

// A TEST_P belongs to the suite it names, so this subclass inherits the helpers but none of
// ScreenWalk's cases. That lets it be instantiated with the event openers alone; the other empty
// subclasses below exist for the same reason.
class EventWorldWalk : public ScreenWalk {};

TEST_P(EventWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterEventWorld();
    walkPrinted(walkOpeners()[GetParam()], ", every event running");
}

// Gtest accepts only letters, digits and underscores in a parameter's name, so the rest is
// dropped: "screen EventPopup" becomes "screenEventPopup". Names within one suite must still
// differ after this, since gtest rejects duplicates. The cast is needed because isalnum is
// undefined for a negative char.
std::string alphanumeric(const std::string& openerName) {
    std::string name;
    for (char c : openerName)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// Fits only suites whose parameter indexes walkOpeners(). A suite with a list of its own needs its
// own naming function, or its cases would carry the names of unrelated openers.
std::string caseName(const testing::TestParamInfo<std::size_t>& info) {
    return alphanumeric(walkOpeners()[info.param].name);
}

class TownEventWorldWalk : public ScreenWalk {};

TEST_P(TownEventWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterTownEventWorld();
    walkPrinted(walkOpeners()[GetParam()], ", every event running, in town");
}

// The to-do list's opener, walked a view of its rows at a time where every row is listed.
const Opener& todoListOpener() {
    // Refers to the element inside walkOpeners()'s static list, which does not change once built,
    // so the reference holds for the whole process. The lookup is by exact name: renaming the
    // opener where it is registered means changing it here too.
    static const Opener& list = *std::find_if(walkOpeners().begin(), walkOpeners().end(),
                                             [](const Opener& opener) { return opener.name == "slot TodoListPopup"; });
    return list;
}

class TodoWorldWalk : public ScreenWalk {};

TEST_P(TodoWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterTodoWorld();
    walkPrinted(todoListPage(todoListOpener(), static_cast<int>(GetParam())), ", every to-do row listed");
}

std::string pageName(const testing::TestParamInfo<std::size_t>& info) {
    return "slotTodoListPopupPage" + std::to_string(info.param);
}

// The openers come from a static member of the fixture because the suite's size and case names are
// needed at instantiation, when no fixture object exists yet.
const std::vector<Opener>& listsOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::listsWorldOpeners();
    return all;
}

class ListsWorldWalk : public ScreenWalk {};

TEST_P(ListsWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterListsWorld();
    walkPrinted(listsOpeners()[GetParam()], ", every list filled");
}

// Range excludes its upper end, so this gives the indices 0 to size - 1, one case per opener.
INSTANTIATE_TEST_SUITE_P(Openers, ListsWorldWalk, testing::Range<std::size_t>(0, listsOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (char c : listsOpeners()[info.param].name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });
// These three suites can share caseName because all their parameters are indices into
// walkOpeners(): the first takes the whole range, the other two only the indices eventOpeners()
// picked. The same opener then has the same case name in each, told apart by the suite's name.
INSTANTIATE_TEST_SUITE_P(Openers, ScreenWalk, testing::Range<std::size_t>(0, walkOpeners().size()), caseName);
INSTANTIATE_TEST_SUITE_P(Openers, EventWorldWalk, testing::ValuesIn(eventOpeners()), caseName);
INSTANTIATE_TEST_SUITE_P(Openers, TownEventWorldWalk, testing::ValuesIn(eventOpeners()), caseName);

// The pass buttons, and the HUD's lap-time record of the hunting field the team stands on.
const std::vector<Opener>& passOpeners() {
    // Joins two sources, so an index here does not match one in walkOpeners(). The lap-time opener
    // is copied in after the pass buttons, and the pass buttons keep the indices they have in
    // passButtonOpeners().
    static const std::vector<Opener> all = [] {
        std::vector<Opener> openers = screen_walk::passButtonOpeners();
        for (const Opener& opener : walkOpeners())
            if (opener.name == "screen LapTimePopup") openers.push_back(opener);
        return openers;
    }();
    return all;
}

class PassWorldWalk : public ScreenWalk {};

TEST_P(PassWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterPassWorld();
    walkPrinted(passOpeners()[GetParam()], ", every pass running");
}

INSTANTIATE_TEST_SUITE_P(Openers, PassWorldWalk, testing::Range<std::size_t>(0, passOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (char c : passOpeners()[info.param].name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// A plain TEST_F on a parameterised fixture is allowed as long as it never calls GetParam, which
// gtest aborts on outside a TEST_P. There is just one entrance, so no parameter is needed.
TEST_F(ScreenWalk, TheTribeTowerEntranceWalkedIntoOpensTheTowerItsRequestsAnsweredEveryWay) {
    enterTowerWorld();
    walkPrinted(screen_walk::towerEntranceOpener(), ", in the tower's entry field");
}

class TowerWorldWalk : public ScreenWalk {};

TEST_P(TowerWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterTowerWorld();
    // The opener is made by the fixture object, while the names used to instantiate the suite come
    // from a static function. The two must agree on order, since the index that names the case
    // also selects what it opens. The event-inner and wave suites work the same way.
    walkPrinted(towerFloorOpener(GetParam()), ", on the tower's floor menu");
}

INSTANTIATE_TEST_SUITE_P(Openers, TowerWorldWalk,
                         testing::Range<std::size_t>(0, screen_walk::ScreenWalkTest::towerFloorOpenerNames().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(screen_walk::ScreenWalkTest::towerFloorOpenerNames()[info.param]);
                         });

class EventInnerWorldWalk : public ScreenWalk {};

TEST_P(EventInnerWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterEventInnerWorld();
    walkPrinted(eventInnerOpener(GetParam()), ", inside the event screens");
}

INSTANTIATE_TEST_SUITE_P(Openers, EventInnerWorldWalk,
                         testing::Range<std::size_t>(0, screen_walk::ScreenWalkTest::eventInnerOpenerNames().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(screen_walk::ScreenWalkTest::eventInnerOpenerNames()[info.param]);
                         });

class WaveWorldWalk : public ScreenWalk {};

TEST_P(WaveWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterWaveWorld();
    walkPrinted(waveRunOpener(GetParam()), ", in a wave run");
}

INSTANTIATE_TEST_SUITE_P(Openers, WaveWorldWalk,
                         testing::Range<std::size_t>(0, screen_walk::ScreenWalkTest::waveRunOpenerNames().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(screen_walk::ScreenWalkTest::waveRunOpenerNames()[info.param]);
                         });

// Caches the list made by screen_walk's function of the same name. The qualifier matters: an
// unqualified call would find this function and call itself.
const std::vector<Opener>& flowOpeners() {
    static const std::vector<Opener> all = screen_walk::flowOpeners();
    return all;
}

class FlowsWorldWalk : public ScreenWalk {};

TEST_P(FlowsWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterFlowsWorld();
    walkPrinted(flowOpeners()[GetParam()], ", in the main scene's own flows");
}

INSTANTIATE_TEST_SUITE_P(Openers, FlowsWorldWalk, testing::Range<std::size_t>(0, flowOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(flowOpeners()[info.param].name);
                         });

const std::vector<Opener>& pubOpeners() {
    static const std::vector<Opener> all = screen_walk::pubNpcOpeners();
    return all;
}

class PubWorldWalk : public ScreenWalk {};

TEST_P(PubWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterPubWorld();
    walkPrinted(pubOpeners()[GetParam()], ", in the pub");
}

INSTANTIATE_TEST_SUITE_P(Openers, PubWorldWalk, testing::Range<std::size_t>(0, pubOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(pubOpeners()[info.param].name);
                         });

// The openers for a dungeon run already under way, kept apart from pubOpeners() because the two
// suites enter different worlds before opening anything.
const std::vector<Opener>& pubRunOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::pubRunWorldOpeners();
    return all;
}

class PubRunWorldWalk : public ScreenWalk {};

TEST_P(PubRunWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterPubRunWorld();
    walkPrinted(pubRunOpeners()[GetParam()], ", in a pub dungeon run");
}

INSTANTIATE_TEST_SUITE_P(Openers, PubRunWorldWalk, testing::Range<std::size_t>(0, pubRunOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(pubRunOpeners()[info.param].name);
                         });
const std::vector<Opener>& controlsOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::controlsWorldOpeners();
    return all;
}

class ControlsWorldWalk : public ScreenWalk {};

TEST_P(ControlsWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterControlsWorld();
    walkPrinted(controlsOpeners()[GetParam()], ", its control reached");
}

INSTANTIATE_TEST_SUITE_P(Openers, ControlsWorldWalk, testing::Range<std::size_t>(0, controlsOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(controlsOpeners()[info.param].name);
                         });
const std::vector<Opener>& rowsOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::rowsWorldOpeners();
    return all;
}

// The controls no walk of their screens reaches, pressed as the player presses them.
class RowsWorldWalk : public ScreenWalk {};

TEST_P(RowsWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterRowsWorld();
    walkPrinted(rowsOpeners()[GetParam()], ", its row reached");
}

INSTANTIATE_TEST_SUITE_P(Openers, RowsWorldWalk, testing::Range<std::size_t>(0, rowsOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(rowsOpeners()[info.param].name);
                         });
const std::vector<Opener>& chatOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::chatWorldOpeners();
    return all;
}

// The chat window with other players' lines and a blocked sender, its link's server a double.
class ChatWorldWalk : public ScreenWalk {};

TEST_P(ChatWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterChatWorld();
    walkPrinted(chatOpeners()[GetParam()], ", other players' lines in the chat");
}

INSTANTIATE_TEST_SUITE_P(Openers, ChatWorldWalk, testing::Range<std::size_t>(0, chatOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(chatOpeners()[info.param].name);
                         });
const std::vector<Opener>& resultsOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::resultsWorldOpeners();
    return all;
}

class ResultsWorldWalk : public ScreenWalk {};

TEST_P(ResultsWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterResultsWorld();
    walkPrinted(resultsOpeners()[GetParam()], ", at a content's end");
}

INSTANTIATE_TEST_SUITE_P(Openers, ResultsWorldWalk, testing::Range<std::size_t>(0, resultsOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(resultsOpeners()[info.param].name);
                         });
const std::vector<Opener>& craftedOpeners() {
    static const std::vector<Opener> all = screen_walk::ScreenWalkTest::craftedWorldOpeners();
    return all;
}

// The lists the HUD builds as the main scene starts, built on the packaged tables' rows.
class CraftedWorldWalk : public ScreenWalk {};

// The world is entered once, before the opener is looked up and walked. The census treats this
// world specially too: it does not renew the player between these walks.
TEST_P(CraftedWorldWalk, ItsRequestsAnsweredEveryWayLeaveNoCoverNoHeldPopupAndTheTapTaken) {
    enterCraftedWorld();
    walkPrinted(craftedOpeners()[GetParam()], ", the HUD built on the packaged tables");
}

INSTANTIATE_TEST_SUITE_P(Openers, CraftedWorldWalk, testing::Range<std::size_t>(0, craftedOpeners().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return alphanumeric(craftedOpeners()[info.param].name);
                         });
// One case per page, 0 to kTodoListPages - 1, so a change to that constant changes the number of
// cases without touching the suite.
INSTANTIATE_TEST_SUITE_P(Openers, TodoWorldWalk, testing::Range<std::size_t>(0, screen_walk::kTodoListPages), pageName);


// A popup of no screen, for the watch.
class ProbePopup : public PopupBase {
public:
    // Follows the retain and release convention: autorelease gives up the creator's reference, so
    // the caller must hand the popup to an owner, here the HUD, or retain it if it is to live on.
    static ProbePopup* create() {
        auto* popup = new ProbePopup;
        popup->init();
        popup->autorelease();
        return popup;
    }
    // Left empty because the watch looks only at a popup's life, class name and place in the
    // scene, none of which needs any content.
    void initUI() override {}
};

class PopupWatchTest : public screen_walk::ScreenWalkTest {};

// Takes two equal popups out of the scene with one difference: one has an extra reference. Only
// that one may be reported, and only for as long as the reference lasts.
TEST_F(PopupWatchTest, NamesThePopupSomethingStillHoldsOutOfTheSceneAndForgetsThoseGone) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ProbePopup* held = ProbePopup::create();
    ProbePopup* dropped = ProbePopup::create();
    hud->addPopup(held, true);
    hud->addPopup(dropped, true);
    screen_walk::PopupWatch watch;
    watch.watchScene();
    // Being alive is no leak by itself: both popups still stand in the scene, so the list has to
    // be empty before anything is removed.
    EXPECT_TRUE(watch.leaked().empty());
    // As a screen keeping itself across a request that never answers.
    held->retain();
    held->removePopup();
    dropped->removePopup();
    // Lets the removals take effect before the checks. Without it the dropped popup might still be
    // alive and be reported alongside the held one.
    settle();
    // The dropped popup has been destroyed by now, so its pointer serves only as a key to look up
    // and must not be followed. Null shows that the watch has forgotten it.
    EXPECT_EQ(watch.lifeOf(dropped), nullptr);
    EXPECT_EQ(watch.leaked(), std::vector<std::string>{"ProbePopup lives out of the scene"});
    // Gives back the reference taken above. It was the last one, so the popup goes and the report
    // becomes empty without another watchScene().
    held->release();
    EXPECT_TRUE(watch.leaked().empty());
    // Unlike lifeOf, the record of classes outlasts the popups: both are gone here and their class
    // is still listed. The census relies on this to count popups that closed during a walk.
    const std::vector<std::string> seen = watch.classesSeen();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "ProbePopup"), seen.end());
}

// Follows the set's sorted order, so the same names give the same text on each run. Two names come
// out as "A, B", and an empty set as an empty string.
std::string join(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// What the census's walks saw: the classes each opened (with the walk that first showed it), the
// screens that sent a request and those a press opened.
struct CensusTally {
    // Holds base classes as well as the classes that were actually shown, since a shown popup
    // counts for each class it derives from.
    std::set<std::string> opened;
    std::set<std::string> sending;
    std::set<std::string> behindPresses;
    // Class name to "opener > screen class". The first entry for a class stays, both within a part
    // and when tallies are added up, so the result depends on the order of the parts.
    std::map<std::string, std::string> firstSeenBy;
};

// The census's worlds, in the order one walk takes them. Each part walks in a process of its own
// beside the shards (ScreenWalkCensus.*) and leaves its tally in a file; the summary adds the tallies
// up, and walks itself, in this order, each part whose tally this build's run has not left.
enum class CensusPart {
    // The numeric value of each part names its tally file, and the summary goes by kCensusParts,
    // so a new part needs an entry there, a branch in walkPart and a ScreenWalkCensus case.
    // Crafted has to stay last in the array, as its world is not left again.
    MainFirst, MainSecond, MainThird, ListsAndRows, EventsAndFlows, TownEvents, PubAndTodo, ResultsAndWaves, Crafted
};
constexpr CensusPart kCensusParts[] = {CensusPart::MainFirst,  CensusPart::MainSecond,      CensusPart::MainThird,
                                       CensusPart::ListsAndRows, CensusPart::EventsAndFlows, CensusPart::TownEvents,
                                       CensusPart::PubAndTodo,   CensusPart::ResultsAndWaves, CensusPart::Crafted};

// MainFirst gives part-0.txt and Crafted, the ninth part, part-8.txt. The folder lies in the build
// tree, so separate builds do not read each other's tallies.
std::string censusFile(CensusPart part) {
    return std::string(ZUB_BINARY_DIR "/tests/screen-walk-census/part-") + std::to_string(static_cast<int>(part)) +
           ".txt";
}

// A tally is taken as this program's when it names this program file's time of change.
std::string programStamp() {
    // The error_code overload reports a failure instead of throwing. The path leads to the running
    // executable, so linking the program again changes the stamp and tallies written by the
    // earlier build no longer match.
    std::error_code error;
    const auto changed = std::filesystem::last_write_time("/proc/self/exe", error);
    return error ? std::string("unknown") : std::to_string(changed.time_since_epoch().count());
}

// Writes one record per line with tab-separated fields, in the form readTally takes apart. A new
// kind of record has to be added in both, since the reader skips kinds it does not know.
void writeTally(CensusPart part, const CensusTally& tally) {
    std::filesystem::create_directories(std::filesystem::path(censusFile(part)).parent_path());
    std::ofstream out(censusFile(part), std::ios::trunc);
    // The stamp goes first so that the reader can turn down another build's file after a single
    // line.
    out << "program\t" << programStamp() << "\n";
    for (const auto& [name, by] : tally.firstSeenBy) out << "seen\t" << name << "\t" << by << "\n";
    for (const std::string& name : tally.opened) out << "opened\t" << name << "\n";
    for (const std::string& name : tally.sending) out << "sending\t" << name << "\n";
    for (const std::string& name : tally.behindPresses) out << "pressed\t" << name << "\n";
    // Marks the file as complete. The parts run in processes of their own, and one that stops
    // while writing leaves a file without this line, which the reader refuses.
    out << "end\n";
}

// The tally a part left in this build's run, added to the one given; false when there is none.
bool readTally(CensusPart part, CensusTally& tally) {
    std::ifstream in(censusFile(part));
    std::string line;
    if (!std::getline(in, line) || line != "program\t" + programStamp()) return false;
    // Records gather here first and reach the caller's tally only after the end line was seen. A
    // refused file thus adds nothing, and the caller can walk the part from a clean start.
    CensusTally read;
    bool ended = false;
    while (std::getline(in, line)) {
        if (line == "end") {
            ended = true;
            break;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return false;
        const std::string kind = line.substr(0, tab);
        std::string name = line.substr(tab + 1);
        if (kind == "seen") {
            // This kind has a second tab. From "seen\tEventPopup\tscreen EventPopup > EventPopup"
            // the first split leaves "EventPopup\tscreen EventPopup > EventPopup", and this one
            // yields the class and the walk that showed it.
            const std::size_t second = name.find('\t');
            if (second == std::string::npos) return false;
            read.firstSeenBy.emplace(name.substr(0, second), name.substr(second + 1));
        } else if (kind == "opened") {
            read.opened.insert(name);
        } else if (kind == "sending") {
            read.sending.insert(name);
        } else if (kind == "pressed") {
            read.behindPresses.insert(name);
        }
    }
    if (!ended) return false;
    tally.opened.insert(read.opened.begin(), read.opened.end());
    tally.sending.insert(read.sending.begin(), read.sending.end());
    tally.behindPresses.insert(read.behindPresses.begin(), read.behindPresses.end());
    // Merging leaves entries that already exist untouched, so a class seen in several parts keeps
    // the walk from the earliest part read.
    tally.firstSeenBy.merge(read.firstSeenBy);
    return true;
}

// Shared by the cases that each record one part and by the summary, which may walk several parts
// in one fixture. For that reason each part except the last leaves its flags cleared for the part
// after it.
class ScreenWalkCensusTest : public screen_walk::ScreenWalkTest {
protected:
    // One part's walks, of generated answers only, each on a way the sweep's cases take there too.
    void walkPart(CensusPart part, const screen_walk::PopupCensus& census, CensusTally& tally) {
        std::string walking;
        // Adds one finished walk to the tally. It reads `walking` by reference, so walkCounted has
        // to set that name before it calls this.
        const auto count = [&](const Walked& walked) {
            for (const std::string& name : walked.classesSeen) {
                // A class found in a walk also counts for its bases, so a base class that is never
                // shown by itself is opened through any subclass that is.
                const std::set<std::string> with = census.withBases(name);
                tally.opened.insert(with.begin(), with.end());
                for (const std::string& each : with) tally.firstSeenBy.emplace(each, walking + " > " + walked.screenClass);
            }
            // Screens whose class the census does not list are left out, which keeps the number in
            // the summary one of census classes.
            if (walked.sent && census.contains(walked.screenClass)) tally.sending.insert(walked.screenClass);
        };
        const auto walkCounted = [&](const Opener& opener) {
            // Each opener walks the world its own case of the sweep starts in; the crafted world's
            // case renews nothing once its scene has started, whose cells point at the world's rows.
            // A run's floors go with the player state: the run is left before it is renewed.
            if (pubRunWorld) leavePubRun();
            // Renewing the player undoes what some worlds set up, so those worlds have a flag and
            // are entered again before each walk. With listsWorld set, an opener gets
            // renewPlayerState, then enterListsWorld, then its walk. At most one flag is set at a
            // time; worlds without a flag are entered once for all their openers.
            if (!craftedWorld) renewPlayerState();
            if (listsWorld) enterListsWorld();
            if (todoWorld) enterTodoWorld();
            if (eventInnerWorld) enterEventInnerWorld();
            if (controlsWorld) enterControlsWorld();
            if (waveWorld) enterWaveWorld();
            if (pubRunWorld) enterPubRunWorld();
            if (towerWorld) enterTowerWorld();
            walking = opener.name;
            const Walked walked = walk(opener, false);
            count(walked);
            for (const Walked& second : walked.seconds) {
                count(second);
                // Counts a screen behind a press only if it opened again for its own walk and that
                // walk is not marked as a state.
                if (!second.screenClass.empty() && !second.state) tally.behindPresses.insert(second.screenClass);
            }
        };
        // Each third ends where the next begins, so no opener is skipped or walked twice whatever
        // the size. With 100 openers the ranges are 0 to 32, 33 to 65 and 66 to 99.
        const auto mainThird = [&](std::size_t third) {
            const std::size_t size = walkOpeners().size();
            for (std::size_t index = size * third / 3; index < size * (third + 1) / 3; ++index)
                walkCounted(walkOpeners()[index]);
        };
        switch (part) {
            case CensusPart::MainFirst: mainThird(0); break;
            case CensusPart::MainSecond: mainThird(1); break;
            case CensusPart::MainThird: mainThird(2); break;
            case CensusPart::ListsAndRows:
                // The flag alone is enough, since walkCounted enters the world for each opener. It
                // is cleared before the world is left, or the next group's walks would enter this
                // world again.
                listsWorld = true;
                for (const Opener& opener : listsOpeners()) walkCounted(opener);
                listsWorld = false;
                leaveListsWorld();
                controlsWorld = true;
                for (const Opener& opener : controlsOpeners()) walkCounted(opener);
                controlsWorld = false;
                leaveControlsWorld();
                enterChatWorld();
                for (const Opener& opener : chatOpeners()) walkCounted(opener);
                leaveChatWorld();
                // Before the worlds whose monster rows stay to the case's end: its dungeon lists its own.
                enterRowsWorld();
                for (const Opener& opener : rowsOpeners()) walkCounted(opener);
                leaveRowsWorld();
                break;
            case CensusPart::EventsAndFlows: {
                renewPlayerState();
                enterEventWorld();
                for (std::size_t index : eventOpeners()) walkCounted(walkOpeners()[index]);
                // Entered on top of the event world, which this part does not leave, so the pass
                // openers run with the events still going.
                enterPassWorld();
                for (const Opener& opener : passOpeners()) walkCounted(opener);
                leavePassWorld();
                towerWorld = true;
                walkCounted(screen_walk::towerEntranceOpener());
                for (std::size_t which = 0; which < towerFloorOpenerNames().size(); ++which)
                    walkCounted(towerFloorOpener(which));
                towerWorld = false;
                leaveTowerWorld();
                enterFlowsWorld();
                for (const Opener& opener : flowOpeners()) walkCounted(opener);
                leaveFlowsWorld();
                break;
            }
            case CensusPart::TownEvents:
                enterTownEventWorld();
                for (std::size_t index : eventOpeners()) walkCounted(walkOpeners()[index]);
                eventInnerWorld = true;
                for (std::size_t which = 0; which < eventInnerOpenerNames().size(); ++which)
                    walkCounted(eventInnerOpener(which));
                eventInnerWorld = false;
                leaveEventInnerWorld();
                break;
            case CensusPart::PubAndTodo:
                enterPubWorld();
                for (const Opener& opener : pubOpeners()) walkCounted(opener);
                pubRunWorld = true;
                for (const Opener& opener : pubRunOpeners()) walkCounted(opener);
                pubRunWorld = false;
                // The run's world was entered inside the pub, so it is left first and the pub
                // after it.
                leavePubRunWorld();
                leavePubWorld();
                todoWorld = true;
                walkCounted(todoListWhole(todoListOpener()));
                todoWorld = false;
                leaveTodoWorld();
                break;
            case CensusPart::ResultsAndWaves:
                enterResultsWorld();
                for (const Opener& opener : resultsOpeners()) walkCounted(opener);
                leaveResultsWorld();
                waveWorld = true;
                for (std::size_t which = 0; which < waveRunOpenerNames().size(); ++which)
                    walkCounted(waveRunOpener(which));
                waveWorld = false;
                leaveWaveWorld();
                break;
            case CensusPart::Crafted:
                // The crafted world's walks keep the player it starts with: it starts as its own case does.
                renewPlayerState();
                // Set before the first walk so that walkCounted skips the renewal. The flag stays
                // set and the world is not left, which works only because no part follows this
                // one.
                craftedWorld = true;
                enterCraftedWorld();
                for (const Opener& opener : craftedOpeners()) walkCounted(opener);
                break;
        }
    }

    // Removes the old tally before walking and writes a new one only if nothing failed. A part
    // that fails or stops midway therefore leaves no file, and the summary walks that part itself
    // rather than trusting half a result.
    void walkAndRecord(CensusPart part) {
        if (screen_walk::kThreadChecked) GTEST_SKIP() << "the census is taken in the address-checked run";
        std::filesystem::remove(censusFile(part));
        // The list of popup classes is read from the source tree, so a class newly added there is
        // expected by the summary without being registered here.
        const screen_walk::PopupCensus census = screen_walk::PopupCensus::read(ZUB_SOURCE_DIR "/src");
        CensusTally tally;
        walkPart(part, census, tally);
        if (!HasFailure()) writeTally(part, tally);
    }

private:
    // These flags are read by walkCounted and set by walkPart around a group of openers. Each
    // marks a world that must be entered again after every renewal of the player.
    bool listsWorld = false;
    bool todoWorld = false;
    bool eventInnerWorld = false;
    bool controlsWorld = false;
    bool craftedWorld = false;
    bool waveWorld = false;
    bool pubRunWorld = false;
    bool towerWorld = false;
};

class ScreenWalkCensus : public ScreenWalkCensusTest {};

// One case per part, so that a runner can start each in a process of its own. The name only
// selects the case; the enum value passed on decides what is walked and which file is written.
TEST_F(ScreenWalkCensus, MainFirst) { walkAndRecord(CensusPart::MainFirst); }
TEST_F(ScreenWalkCensus, MainSecond) { walkAndRecord(CensusPart::MainSecond); }
TEST_F(ScreenWalkCensus, MainThird) { walkAndRecord(CensusPart::MainThird); }
TEST_F(ScreenWalkCensus, ListsAndRows) { walkAndRecord(CensusPart::ListsAndRows); }
TEST_F(ScreenWalkCensus, EventsAndFlows) { walkAndRecord(CensusPart::EventsAndFlows); }
TEST_F(ScreenWalkCensus, TownEvents) { walkAndRecord(CensusPart::TownEvents); }
TEST_F(ScreenWalkCensus, PubAndTodo) { walkAndRecord(CensusPart::PubAndTodo); }
TEST_F(ScreenWalkCensus, ResultsAndWaves) { walkAndRecord(CensusPart::ResultsAndWaves); }
TEST_F(ScreenWalkCensus, Crafted) { walkAndRecord(CensusPart::Crafted); }

class ScreenWalkSummary : public ScreenWalkCensusTest {};

// Holds the census and the list of reasons against each other in both directions: a class that
// does not open needs a reason, and a class that opens must not have one.
TEST_F(ScreenWalkSummary, EveryPopupClassOpensOrSaysWhyNot) {
    if (screen_walk::kThreadChecked) GTEST_SKIP() << "the census is taken in the address-checked run";
    const screen_walk::PopupCensus census = screen_walk::PopupCensus::read(ZUB_SOURCE_DIR "/src");
    // If the sources were not found or not understood, the loop below would have nothing to check
    // and pass. Asking for more than 100 classes stops the case instead.
    ASSERT_GT(census.size(), 100u);
    CensusTally tally;
    // A tally that is absent, incomplete or from another build makes this process walk the part
    // itself. The case can therefore run alone and reach the same check, only more slowly.
    for (CensusPart part : kCensusParts)
        if (!readTally(part, tally)) walkPart(part, census, tally);
    const std::set<std::string>& opened = tally.opened;
    const std::set<std::string>& sending = tally.sending;
    const std::set<std::string>& behindPresses = tally.behindPresses;
    std::map<std::string, std::string>& firstSeenBy = tally.firstSeenBy;
    std::vector<std::string> unexplained;
    std::string notOpened;
    std::size_t openedCount = 0;
    // Goes through the census rather than the tally, so a class no walk ever met is still looked
    // at. Each class ends up either in openedCount or in the notOpened text.
    for (const auto& [name, bases] : census.popupBases) {
        const char* reason = screen_walk::notOpenedReason(name);
        if (opened.contains(name)) {
            ++openedCount;
            // Null means that the list holds no reason for the class. A reason that remains after
            // the class has begun to open fails here, and the message names the walk that showed
            // it first.
            EXPECT_EQ(reason, nullptr) << name << " opens (first in the walk of " << firstSeenBy[name]
                                       << "); its line in the list of those not opened goes";
            continue;
        }
        // Collects the classes instead of failing at each one, so a single failure names them all.
        // In the printed text such a class appears as "Name (no reason)".
        if (reason == nullptr) unexplained.push_back(name);
        notOpened +=
            (notOpened.empty() ? "" : ", ") + name + " (" + (reason != nullptr ? reason : "no reason") + ")";
    }
    EXPECT_TRUE(unexplained.empty()) << unexplained.size() << " popup classes neither open nor say why: "
                                     << testing::PrintToString(unexplained);
    // Set after the checks and printed by SummaryPrinter at teardown. EXPECT does not end the
    // case, so the figures appear even when a class was found unexplained.
    summaryLine() = "screen walker: opened " + std::to_string(openedCount) + " of " +
                    std::to_string(census.size()) + " popup classes, " + std::to_string(sending.size()) +
                    " sent a request, " + std::to_string(behindPresses.size()) +
                    " walked as a press opened them (" + join(behindPresses) + "); not opened: " + notOpened;
}

}  // namespace
