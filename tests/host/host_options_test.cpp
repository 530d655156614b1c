/*
 * Pins down how HostOptions::parse reads a command line: which lines it accepts, what values and
 * defaults come out, and which lines it refuses with a message. Tests go through a local parse
 * helper that turns a list of strings into argc and argv, and mostly build their input on a
 * fixture line that already holds the required options. Accepted lines are checked field by field,
 * while refused ones must give an empty optional and a non-empty error.
 */
#include "host_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

// Takes args by value because it puts a program name in front, so callers list only the real
// options. The insert must come before the pointers are collected, since it moves the strings that
// c_str() points into. Those pointers stay valid until the call returns, as args lives that long.
std::optional<HostOptions> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "game_host");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return HostOptions::parse(static_cast<int>(argv.size()), argv.data(), error);
}

class HostOptionsTest : public testing::Test {
protected:
    // Gives the shortest line that parses, with more appended after it. An option repeated in more
    // therefore comes second: another --resources adds a directory, while another --server makes
    // the line invalid.
    std::vector<std::string> line(std::vector<std::string> more) const {
        std::vector<std::string> args = {"--server", "http://127.0.0.1:8080/", "--resources",
                                         packaged.path()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    testing_support::TempDir packaged;
    testing_support::TempDir assets;
};

TEST_F(HostOptionsTest, FullLineIsTakenAsGiven) {
    std::string error;
    const std::optional<HostOptions> options =
        parse(line({"--resources", assets.path(), "--writable", "/tmp/device", "--window", "640x1136",
                    "--language", "4", "--scenario", "walk.txt", "--part", "town"}),
              error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->serverUrl, "http://127.0.0.1:8080/");
    // Directories keep command line order: packaged comes from line(), assets from the appended
    // option.
    EXPECT_EQ(options->resourceDirs, (std::vector<std::string>{packaged.path(), assets.path()}));
    EXPECT_EQ(options->writableDir, "/tmp/device");
    EXPECT_EQ(options->windowWidth, 640);
    EXPECT_EQ(options->windowHeight, 1136);
    EXPECT_EQ(options->language, 4);
    EXPECT_EQ(options->scenarioFile, "walk.txt");
    EXPECT_EQ(options->part, "town");
    EXPECT_FALSE(options->help);
}

TEST_F(HostOptionsTest, HelpAnywhereNeedsNothingElse) {
    // The last list would be refused without --help, because --verbose is unknown and --window
    // lacks its value. Help has to win over errors on either side of it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, line({"--help"}), {"--verbose", "--help", "--window"}}) {
        std::string error;
        const std::optional<HostOptions> options = parse(args, error);
        // The assertion must stop the test here, as the next line dereferences the optional.
        ASSERT_TRUE(options) << testing::PrintToString(args) << ": " << error;
        EXPECT_TRUE(options->help);
    }
}

TEST_F(HostOptionsTest, LeftOutOptionsTakeTheirDefaults) {
    std::string error;
    const std::optional<HostOptions> options = parse(line({}), error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->writableDir, "");
    EXPECT_EQ(options->windowWidth, 750);
    EXPECT_EQ(options->windowHeight, 1334);
    EXPECT_EQ(options->language, 0);
    EXPECT_EQ(options->scenarioFile, "");
    EXPECT_EQ(options->part, "");
    EXPECT_FALSE(options->exportReleaseData);
    EXPECT_FALSE(options->dumpToConsole);
    EXPECT_TRUE(options->failOnMissing.empty());
    EXPECT_FALSE(options->failOnMissingTexts);
}

TEST_F(HostOptionsTest, DumpTargetAndMissingKindsAreRead) {
    using platform::ResourceKind;
    std::string error;
    const std::optional<HostOptions> options =
        parse(line({"--fail-on-missing", "skeletons,pictures,frames", "--dump-to-console"}), error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->dumpToConsole);
    // Kinds are kept in the order typed, not in enum or alphabetical order.
    EXPECT_EQ(options->failOnMissing,
              (std::vector<ResourceKind>{ResourceKind::Skeleton, ResourceKind::Picture, ResourceKind::SpriteFrame}));
    EXPECT_FALSE(options->failOnMissingTexts);
    // Texts are no resource: they fail the run on their own flag, alone or among the kinds.
    for (const char* kinds : {"texts", "fonts,texts,frames"}) {
        const std::optional<HostOptions> withTexts = parse(line({"--fail-on-missing", kinds}), error);
        ASSERT_TRUE(withTexts) << kinds << ": " << error;
        EXPECT_TRUE(withTexts->failOnMissingTexts) << kinds;
    }
    // Dereferencing unchecked relies on the loop above, whose second round asserted that this same
    // line parses. Of the three words only fonts and frames reach the list; texts sets just its
    // flag.
    EXPECT_EQ(parse(line({"--fail-on-missing", "fonts,texts,frames"}), error)->failOnMissing,
              (std::vector<ResourceKind>{ResourceKind::Font, ResourceKind::SpriteFrame}));
}

TEST_F(HostOptionsTest, ReleaseDataExportIsAFlagAnywhereOnTheLine) {
    // The flag takes no value, so a following --language 4 is still read as its own option, and it
    // may also precede the required ones.
    for (const std::vector<std::string>& args :
         {line({"--export-release-data"}), line({"--export-release-data", "--language", "4"}),
          std::vector<std::string>{"--export-release-data", "--server", "http://127.0.0.1:8080/",
                                   "--resources", packaged.path()}}) {
        std::string error;
        const std::optional<HostOptions> options = parse(args, error);
        ASSERT_TRUE(options) << testing::PrintToString(args) << ": " << error;
        EXPECT_TRUE(options->exportReleaseData);
    }
}

TEST_F(HostOptionsTest, BadLinesAreRefusedWithAReason) {
    // Since line({}) parses on its own, each entry built with line() is refused because of what it
    // adds. Some entries differ from accepted lines by one detail: --part town needs a --scenario
    // beside it, and --language 4 given twice fails even though the values agree.
    const std::vector<std::vector<std::string>> lines = {
        {},
        {"--server", "http://127.0.0.1:8080/"},
        {"--resources", packaged.path()},
        line({"--server", "http://127.0.0.1:8081/"}),
        {"--server", "http://127.0.0.1:8080", "--resources", packaged.path()},
        {"--server", "file:///etc/", "--resources", packaged.path()},
        {"--server", "http://127.0.0.1:8080/", "--resources", packaged.path() + "none"},
        line({"--window", "640"}),
        line({"--window", "0x1136"}),
        line({"--window", "640x1136x2"}),
        line({"--language", "3"}),
        line({"--language", "fr"}),
        line({"--language", "4", "--language", "4"}),
        line({"--writable", ""}),
        line({"--verbose", "1"}),
        line({"--window"}),
        line({"--scenario", ""}),
        line({"--scenario", "a.txt", "--scenario", "b.txt"}),
        line({"--part", "town"}),
        line({"--scenario", "a.txt", "--part", ""}),
        line({"--scenario", "a.txt", "--part", "town", "--part", "field"}),
        line({"--export-release-data", "--export-release-data"}),
        line({"--export-release-data", "--scenario", "a.txt"}),
        {"--export-release-data"},
        line({"--dump-to-console", "--dump-to-console"}),
        line({"--fail-on-missing", ""}),
        line({"--fail-on-missing", "sounds"}),
        line({"--fail-on-missing", "pictures,"}),
        line({"--fail-on-missing", "pictures,pictures"}),
        line({"--fail-on-missing", "fonts", "--fail-on-missing", "frames"}),
        line({"--fail-on-missing", "texts,texts"}),
        line({"--fail-on-missing", "texts", "--fail-on-missing", "fonts"}),
        line({"--fail-on-missing", "pictures", "--fail-on-missing", "texts"}),
    };
    for (const std::vector<std::string>& args : lines) {
        // Declared afresh for each line, so a message left by one refusal can't satisfy the check
        // for the next.
        std::string error;
        EXPECT_FALSE(parse(args, error)) << testing::PrintToString(args);
        EXPECT_NE(error, "") << testing::PrintToString(args);
    }
}

}  // namespace
