// Headless host: boots the game library against a game server, then either loads every table and
// prints what the game holds, or plays a scenario against it.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "host_boot.h"
#include "host_options.h"
#include "missing_report.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "scenario/scenario_parser.h"
#include "scenario/scenario_parts.h"
#include "scenario/scenario_runner.h"
#include "scratch_folder.h"

namespace {

// The file's steps; empty, with the reason in error, when it cannot be read or holds a bad line.
std::optional<std::vector<ScenarioStep>> readScenario(const std::string& path, std::string& error) {
    // Binary mode hands the parser the bytes as stored, with no line-end conversion on any
    // platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the scenario";
        return std::nullopt;
    }
    std::string text;
    // One byte past the limit is asked for, so a file that is too long reaches the parser as
    // kMaxBytes + 1 bytes and can be told from one of exactly kMaxBytes, without being read whole.
    text.resize(ScenarioParser::kMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read with the eof and fail flags set, which is the
    // normal case here; only bad() marks a real read error.
    if (in.bad()) {
        error = "cannot read the scenario";
        return std::nullopt;
    }
    // Cuts the buffer to the bytes that arrived; without it the parser would also get the zero
    // padding. An empty file becomes an empty text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ScenarioParser::parse(text, error);
}

// The run without a scenario: the tables are loaded to their end before anything is summarised,
// and a failed load returns 1 with the outcome's title and message on standard error.
int loadAndSummarise(HostBoot& boot, const HostOptions& options) {
    const BootOutcome outcome = boot.loadTables();
    if (!outcome.ok) {
        // Standard output is buffered, so it is flushed first to keep the error after the progress
        // lines it belongs to.
        std::cout.flush();
        std::cerr << "game_host: " << outcome.errorTitle << '\n'
                  << "game_host: " << outcome.errorMessage << '\n';
        return 1;
    }
    const auto* director = platform::Director::getInstance();
    const platform::Size& visible = director->getVisibleSize();
    std::cout << "window " << options.windowWidth << "x" << options.windowHeight << ", visible "
              << visible.width << "x" << visible.height << ", " << director->getTotalFrames() << " frames\n";
    return 0;
}

// Needs at least one resource folder, since the closing line names the first one as the place
// written to.
int exportReleaseData(HostBoot& boot, const HostOptions& options) {
    const BootOutcome outcome = boot.exportReleaseData();
    std::cout.flush();
    if (!outcome.ok) {
        std::cerr << "game_host: " << outcome.errorTitle << '\n'
                  << "game_host: " << outcome.errorMessage << '\n';
        return 1;
    }
    std::cout << "release data of " << options.serverUrl << " written to " << options.resourceDirs.front()
              << "/build_data\n";
    return 0;
}

// Plays the steps flagged in played and returns the exit status: 1 for a failed step, or for
// missing texts when the options make them fail the run, otherwise 0.
int play(HostBoot& boot, const HostOptions& options, const std::vector<ScenarioStep>& steps,
         const std::vector<bool>& played) {
    const std::string file = options.part.empty() ? options.scenarioFile : options.scenarioFile + " part " + options.part;
    // Counts the steps that will run, not those in the file: with 10 steps and 7 of them flagged,
    // the result lines speak of 7.
    const auto total = static_cast<std::size_t>(std::count(played.begin(), played.end(), true));
    // Started before the intro's own start, which then finds it running: the host hears the
    // pass's progress and end.
    boot.startTables();
    boot.printStages();
    // The runner asks for the table pass through the callback each time, so it sees the state of
    // that moment and not a copy from before the run.
    ScenarioRunner runner(boot.frames(), std::cout, {[&boot] { return boot.tablePass(); }});
    if (!options.dumpToConsole) runner.dumpInto(platform::FileUtils::getInstance().getWritablePath());
    const std::optional<ScenarioFailure> failure = runner.run(steps, played);
    // The player leaves the game as a phone lets them: it goes to the background first, which
    // saves what the device keeps, so that a second run on the same writable folder finds it.
    platform::Application::getInstance()->enterBackground();
    std::cout.flush();
    std::cout << "screens visited: " << runner.screens().count() << " (" << runner.screens().joined() << ")\n";
    const MissingTextTally& untranslated = runner.missingTexts();
    std::cout << "missing texts: " << untranslated.count() << '\n';
    // Kept apart from the step result: the count is printed in either case, and a scenario whose
    // steps all passed still returns 1 when this is set.
    const bool textsFail = options.failOnMissingTexts && untranslated.count() > 0;
    if (untranslated.count() > 0) {
        std::cout.flush();
        std::cerr << "game_host: \"NONETEXT\" shown at " << untranslated.joined() << '\n';
    }
    if (!failure) {
        std::cout << "scenario " << file << ": " << total << " steps passed\n";
        return textsFail ? 1 : 0;
    }
    std::cout << "scenario " << file << ": " << failure->passed << " of " << total << " steps passed\n";
    std::cout.flush();
    // Written as file:line: so that terminals and editors can jump to the failing step.
    std::cerr << "game_host: " << options.scenarioFile << ":" << failure->line << ": " << failure->step << '\n'
              << "game_host:   expected: " << failure->expected << '\n'
              << "game_host:   found: " << failure->found << '\n';
    // The outcome is read only once the pass has ended. A failed pass is reported beside the step,
    // as it may be what kept the step from finding what it expected.
    if (boot.passEnded()) {
        const BootOutcome outcome = boot.outcome();
        if (!outcome.ok) std::cerr << "game_host: the table pass failed: " << outcome.errorMessage << '\n';
    }
    return 1;
}

}  // namespace

// Exit status 2 means the command line or the scenario file was refused before the game started; 1
// means that the setup, the launch or the run failed; 0 means success.
int main(int argc, char** argv) {
    std::string error;
    std::optional<HostOptions> options = HostOptions::parse(argc, argv, error);
    if (!options) {
        std::cerr << "game_host: " << error << '\n' << HostOptions::usage() << '\n';
        return 2;
    }
    // Comes before any use of the other options, because with --help they still hold their
    // defaults.
    if (options->help) {
        std::cout << HostOptions::usage() << "\n\n" << ScenarioParser::help();
        return 0;
    }
    std::optional<std::vector<ScenarioStep>> steps;
    std::optional<std::vector<bool>> played;
    if (!options->scenarioFile.empty()) {
        steps = readScenario(options->scenarioFile, error);
        if (!steps) {
            std::cerr << "game_host: " << options->scenarioFile << ": " << error << '\n';
            return 2;
        }
        // Gives one flag per step to play, or nothing when the file has no part of the name asked
        // for.
        played = ScenarioParts::select(*steps, options->part);
        if (!played) {
            std::string parts;
            // Joins the names for the message: parts "a" and "b" become "a, b".
            for (const std::string& name : ScenarioParts::names(*steps)) parts += (parts.empty() ? "" : ", ") + name;
            std::cerr << "game_host: " << options->scenarioFile << ": no part " << options->part
                      << (parts.empty() ? "; it has no part lines" : "; its parts: " + parts) << '\n';
            return 2;
        }
    }
    // Declared before the boot, so it is destroyed after it: the folder object outlives the game
    // that writes there.
    std::optional<ScratchFolder> scratch;
    if (options->writableDir.empty()) {
        scratch.emplace();
        if (scratch->path().empty()) {
            std::cerr << "game_host: cannot make a writable folder\n";
            return 1;
        }
        // Must be set before the boot is built from the options below.
        options->writableDir = scratch->path();
    }

    // The game's traces (each portrait re-test, each pass mission count) are for the tests' log
    // readers; the console keeps the steps, the warnings and the errors.
    platform::Log::setConsoleLevel(platform::LogLevel::Info);
    HostBoot boot(*options, std::cout);
    if (!boot.launch()) {
        std::cerr << "game_host: launch failed\n";
        return 1;
    }
    // The export leaves here, so it writes no missing-resource report and the --fail-on-missing
    // kinds have no effect on its status.
    if (options->exportReleaseData) return exportReleaseData(boot, *options);
    // played is set whenever steps is, as both are filled in the same branch above, so reading it
    // here is valid.
    const int status = steps ? play(boot, *options, *steps, *played) : loadAndSummarise(boot, *options);
    std::cout.flush();
    auto& files = platform::FileUtils::getInstance();
    // Runs after a failed scenario or load too, so the list of missing names is written for those
    // runs as well.
    const bool complete =
        MissingReport::finish(files.missingResources(), files.getWritablePath(), options->failOnMissing, std::cout, std::cerr);
    // A failed run keeps its own status; a run that ended with 0 turns into 1 when a name of a
    // failing kind was missed.
    return status != 0 ? status : complete ? 0 : 1;
}
