#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/io/missing_resources.h"

// game_host --server URL --resources DIR [--resources DIR ...] [--writable DIR] [--window WxH]
//           [--language N] [--scenario FILE [--part NAME] | --export-release-data] [--dump-to-console]
//           [--fail-on-missing KIND[,KIND...]], or game_host --help
struct HostOptions {
    std::string serverUrl;  // ends with "/"
    std::string chatServerUrl;  // ends with "/"; empty: no chat
    // The first is the resource root, the packaged copies' folder; the others are search paths,
    // looked through before it, in order.
    std::vector<std::string> resourceDirs;
    std::string writableDir;  // empty: a fresh folder for this run
    int windowWidth = 750;
    int windowHeight = 1334;
    int language = 0;          // the engine's language number
    std::string scenarioFile;  // empty: load the tables and print the summary
    // The one part of the scenario to play after its opening; empty: the whole file.
    std::string part;
    // Downloads every table from the server into the first resource folder's build_data/, in
    // place of the table pass; a developer's command.
    bool exportReleaseData = false;
    // A scenario's dump prints the tree on standard output instead of a numbered file in the
    // writable folder.
    bool dumpToConsole = false;
    // The kinds of resource whose missing names fail the run at its end.
    std::vector<platform::ResourceKind> failOnMissing;
    // A shown "NONETEXT" (a key no language row holds) fails the run at its end ("texts").
    bool failOnMissingTexts = false;
    bool help = false;  // --help anywhere: nothing else is read

    // Empty, with the reason in error, for a missing or repeated option, a server address that is
    // not plain HTTP ending in "/", a resource folder that is not there, a bad window size, a
    // language the game does not ship, a scenario beside the export, a part without a scenario, a resource kind other than
    // "pictures", "frames", "fonts", "skeletons", "skeleton-parts" and "texts", or anything else on the line.
    static std::optional<HostOptions> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};
