/*
 * Turns the host's command line into one checked HostOptions value, or into an error message and
 * no value at all. Parsing first looks for --help, then walks the arguments once, handing values
 * to small readers that accept a text only as a whole. Rules that tie several options together are
 * tested after that walk, so the order of the options doesn't matter. HostBoot takes the result
 * and relies on it, for instance on there being at least one resource folder.
 */
#include "host_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/runtime/language_type.h"

namespace {

using platform::LanguageType;

// The order has no meaning, since the list is only searched. The --language error message in parse
// spells out the accepted numbers by hand, so a change here needs one there too.
constexpr std::array kLanguages = {LanguageType::ENGLISH,
                                   LanguageType::CHINESE_TRADITIONAL,
                                   LanguageType::CHINESE_SIMPLIFIED,
                                   LanguageType::FRENCH,
                                   LanguageType::GERMAN,
                                   LanguageType::SPANISH,
                                   LanguageType::KOREAN,
                                   LanguageType::JAPANESE};

// The whole text must be one decimal int. "12x" stops the conversion at the x, short of the end,
// and gives nothing; so do an empty text, a leading space or plus sign, and a number too large for
// int. A minus sign is read, so callers check the range themselves.
std::optional<int> numberOf(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool shippedLanguage(int number) {
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [number](LanguageType language) { return static_cast<int>(language) == number; });
}

// Tests the scheme, in lower case, and the closing slash; what stands between them is not parsed
// here.
bool plainHttpFolder(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.ends_with("/");
}

// "750x1334" splits at index 3 into 750 and 1334. Only the first x splits, so in "1x2x3" the
// height text "2x3" is no number and the size is refused. Both outputs are written only after both
// numbers pass, so a refused text leaves them as they were.
bool readWindow(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const std::optional<int> w = numberOf(text.substr(0, x));
    const std::optional<int> h = numberOf(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return false;
    width = *w;
    height = *h;
    return true;
}

// "pictures,frames,texts": each kind once; false for an unknown or repeated one. "texts" is no
// resource: it sets `texts`.
bool readKinds(std::string_view text, std::vector<platform::ResourceKind>& kinds, bool& texts) {
    using platform::ResourceKind;
    constexpr std::array<std::pair<std::string_view, ResourceKind>, 5> kNames = {{
        {"pictures", ResourceKind::Picture},
        {"frames", ResourceKind::SpriteFrame},
        {"fonts", ResourceKind::Font},
        {"skeletons", ResourceKind::Skeleton},
        {"skeleton-parts", ResourceKind::SkeletonPart},
    }};
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma, find gives npos and substr takes the rest of the text, which is the
        // last word. An empty word, as after the comma in "pictures,", matches no name and fails
        // the list.
        const std::string_view word = text.substr(0, comma);
        if (word == "texts") {
            if (texts) return false;
            texts = true;
        } else {
            const auto known =
                std::find_if(kNames.begin(), kNames.end(), [word](const auto& entry) { return entry.first == word; });
            if (known == kNames.end() || std::find(kinds.begin(), kinds.end(), known->second) != kinds.end())
                return false;
            // Kinds are added as they are read, so a list refused at a later word leaves the
            // earlier ones in place; parse then drops the whole options object.
            kinds.push_back(known->second);
        }
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<HostOptions> HostOptions::parse(int argc, const char* const* argv, std::string& error) {
    HostOptions options;
    bool haveServer = false, haveWritable = false, haveWindow = false, haveLanguage = false, haveMissing = false;
    for (int i = 1; i < argc; ++i) {
        // A pass of its own, so --help wins wherever it stands, even behind an argument that would
        // be refused. It returns before the required options are checked, so the caller must look
        // at help before using anything else.
        if (std::string_view(argv[i]) == "--help") {
            options.help = true;
            return options;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // The two switches without a value are handled before the check for a following argument,
        // so either may come last.
        if (option == "--export-release-data") {
            if (options.exportReleaseData) {
                error = "--export-release-data is given twice";
                return std::nullopt;
            }
            options.exportReleaseData = true;
            continue;
        }
        if (option == "--dump-to-console") {
            if (options.dumpToConsole) {
                error = "--dump-to-console is given twice";
                return std::nullopt;
            }
            options.dumpToConsole = true;
            continue;
        }
        // From here on an option needs a value. A known option that stands last, such as a closing
        // "--window", is reported as unexpected as well.
        if (i + 1 >= argc) {
            error = "unexpected argument: " + std::string(option);
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like, and the loop then steps past it:
        // "--part --window" names a part "--window".
        const std::string_view value = argv[++i];
        if (option == "--server") {
            if (haveServer || !plainHttpFolder(value)) {
                error = "--server needs one http:// or https:// address ending with \"/\"";
                return std::nullopt;
            }
            options.serverUrl = value;
            haveServer = true;
        } else if (option == "--chat-server") {
            // The stored text doubles as the mark that the option was given, which works because
            // an empty value is refused. --scenario and --part do the same.
            if (!options.chatServerUrl.empty() || !plainHttpFolder(value)) {
                error = "--chat-server needs one http:// or https:// address ending with \"/\"";
                return std::nullopt;
            }
            options.chatServerUrl = value;
        } else if (option == "--resources") {
            std::error_code ec;
            // The error_code form makes a path that can't be examined count as no folder instead
            // of throwing.
            if (value.empty() || !std::filesystem::is_directory(value, ec)) {
                error = "--resources needs an existing folder, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            // Repeats are welcome and their order counts: HostBoot makes the first folder the
            // resource root and the others search paths.
            options.resourceDirs.emplace_back(value);
        } else if (option == "--writable") {
            // The folder need not exist yet, as HostBoot::launch creates it.
            if (haveWritable || value.empty()) {
                error = "--writable needs one folder";
                return std::nullopt;
            }
            options.writableDir = value;
            haveWritable = true;
        } else if (option == "--window") {
            if (haveWindow || !readWindow(value, options.windowWidth, options.windowHeight)) {
                error = "--window needs one size WxH, both above 0";
                return std::nullopt;
            }
            haveWindow = true;
        } else if (option == "--language") {
            const std::optional<int> language = numberOf(value);
            if (haveLanguage || !language || !shippedLanguage(*language)) {
                error = "--language needs one of 0, 1, 2, 4, 6, 7, 10, 11";
                return std::nullopt;
            }
            options.language = *language;
            haveLanguage = true;
        } else if (option == "--scenario") {
            if (!options.scenarioFile.empty() || value.empty()) {
                error = "--scenario needs one file";
                return std::nullopt;
            }
            options.scenarioFile = value;
        } else if (option == "--part") {
            if (!options.part.empty() || value.empty()) {
                error = "--part needs one part name";
                return std::nullopt;
            }
            options.part = value;
        } else if (option == "--fail-on-missing") {
            if (haveMissing || !readKinds(value, options.failOnMissing, options.failOnMissingTexts)) {
                error = "--fail-on-missing needs one list of pictures, frames, fonts, skeletons, skeleton-parts and "
                        "texts, each once";
                return std::nullopt;
            }
            haveMissing = true;
        } else {
            error = "unexpected argument: " + std::string(option);
            return std::nullopt;
        }
    }
    // The export and a scenario exclude each other, whichever was named first.
    if (options.exportReleaseData && !options.scenarioFile.empty()) {
        error = "--export-release-data plays no scenario";
        return std::nullopt;
    }
    if (!options.part.empty() && options.scenarioFile.empty()) {
        error = "--part names a part of the --scenario file";
        return std::nullopt;
    }
    // Only these two are demanded; a missing --writable passes, though HostBoot needs that folder
    // set before it is built.
    if (!haveServer || options.resourceDirs.empty()) {
        error = "both --server and --resources are needed";
        return std::nullopt;
    }
    return options;
}

// Written by hand apart from parse, so a new option or kind has to be added in both.
const char* HostOptions::usage() {
    return "usage: game_host --server URL --resources DIR [--resources DIR ...] [--writable DIR]\n"
           "                 [--window WxH] [--language N] [--chat-server URL]\n"
           "                 [--scenario FILE [--part NAME] | --export-release-data] [--dump-to-console]\n"
           "                 [--fail-on-missing KIND[,KIND...]]\n"
           "       game_host --help\n"
           "  the first --resources folder holds build_data/; later ones are searched first\n"
           "  without a scenario the host loads the tables and prints what the game holds\n"
           "  --chat-server names the chat counterpart; without it the game has no chat\n"
           "  --export-release-data empties the first folder's build_data/ and downloads every\n"
           "  table of the server into it, enciphered, with build_data_version.txt\n"
           "  --part plays the scenario's steps before its first part line, then that part alone,\n"
           "  its set-up first\n"
           "  a scenario's dump goes to a numbered file in the writable folder, or with\n"
           "  --dump-to-console to standard output\n"
           "  at exit the names of missing resources are written to missing_resources.txt in the\n"
           "  writable folder; --fail-on-missing (pictures, frames, fonts, skeletons, skeleton-parts)\n"
           "  fails the run when a resource of those kinds was missing, and with texts when a screen\n"
           "  showed \"NONETEXT\", the text of a key no language row holds";
}
