#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "scenario_step.h"
#include "missing_text_tally.h"
#include "screen_tally.h"
#include "state_keys.h"

class FrameDriver;

// Where a scenario stopped: the step's line and text, what it expected and what it found.
struct ScenarioFailure {
    int line = 0;
    std::string step;
    std::string expected;
    std::string found;
    // The steps of the run before it, every one passed.
    std::size_t passed = 0;
};

// Plays scenario steps against the running game as a player would: input goes through the
// director's event dispatcher, time only through the frame driver. Main thread.
class ScenarioRunner {
public:
    // Dumps go to out; the state keys that need the host read host.
    ScenarioRunner(FrameDriver& frames, std::ostream& out, HostState host = {});

    // The steps in order, up to the first that fails: the whole file, its parts' set-ups passed over.
    std::optional<ScenarioFailure> run(const std::vector<ScenarioStep>& steps);
    // Only the steps `played` marks (ScenarioParts::select); a failure counts the marked steps
    // before it as passed.
    std::optional<ScenarioFailure> run(const std::vector<ScenarioStep>& steps, const std::vector<bool>& played);

    // Each dump then writes the tree to the next numbered file of the folder ("dump_001.txt", ...)
    // and prints one line naming it; an empty folder prints the tree itself.
    void dumpInto(std::string folder) { dumpFolder = std::move(folder); }
    // The screens shown after each step so far.
    const ScreenTally& screens() const { return tally; }
    // The missing keys' texts shown after each step so far.
    const MissingTextTally& missingTexts() const { return missingTextsSeen; }

private:
    struct Miss {
        std::string expected;
        std::string found;
    };

    std::optional<Miss> run(const ScenarioStep& step);
    std::optional<Miss> tapText(const std::string& text);
    std::optional<Miss> tapPath(const std::string& path);
    std::optional<Miss> tapPoint(float x, float y);
    std::optional<Miss> tapTile(int x, int y);
    std::optional<Miss> drag(const std::vector<double>& numbers);
    std::optional<Miss> pinch(const std::vector<double>& numbers);
    std::optional<Miss> type(const std::string& text);
    std::optional<Miss> erase();
    std::optional<Miss> back();
    std::optional<Miss> openEquipment(std::uint32_t uniqueId);
    std::optional<Miss> openItem(int itemIdx);
    std::optional<Miss> receivePost(unsigned int index);
    std::optional<Miss> summonHeroes(const std::vector<double>& heroes);
    std::optional<Miss> placeHero(int hero, int position);
    std::optional<Miss> placePet(int pet);
    std::optional<Miss> evolveHeroes(const std::vector<double>& heroes);
    std::optional<Miss> finishMainQuest();
    std::optional<Miss> takeTownQuest(unsigned int town, unsigned int npc, unsigned int quest);
    std::optional<Miss> showHeroWindow(int tab, int growPage = -1);
    std::optional<Miss> showCreatureWindow(int tab);
    std::optional<Miss> summonCreature();
    // Steps frames until `read` is set or the read's time has passed; a miss only when they stall.
    std::optional<Miss> awaitRead(const bool& read, const char* what);
    std::optional<Miss> until(const ScenarioCheck& check, double limit);
    // Steps frames until the check holds or the limit passes; a miss only when the frames stall.
    std::optional<Miss> waitFor(const ScenarioCheck& check, double limit, bool& holds, std::string* found = nullptr);
    std::optional<Miss> dump();
    // One frame after an input, so what it set going has a frame to show.
    std::optional<Miss> settle(const char* what);
    Miss stall(const std::string& expected) const;

    FrameDriver& frames;
    std::ostream& out;
    HostState host;
    std::string dumpFolder;
    int dumps = 0;
    ScreenTally tally;
    MissingTextTally missingTextsSeen;
};
