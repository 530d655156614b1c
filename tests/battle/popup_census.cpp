/*
 * Finds popup classes by matching class declarations in source text, then keeps those whose chain
 * of bases leads to PopupBase. Classes are keyed by their name without namespaces, the same form
 * classOf gives for a live node, so a node on screen can be looked up in the census directly.
 */
#include "popup_census.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <typeinfo>

#include "platform/scene/node.h"

namespace screen_walk {

namespace {

// A file that cannot be opened yields an empty string, which simply contributes no declarations.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string shortName(const std::string& qualified) {
    const std::size_t colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

}  // namespace

PopupCensus PopupCensus::read(const std::string& sourceDir) {
    // "class Name final : public A, private B {", forward declarations and templates' parameters aside.
    static const std::regex declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;()]+)\{)");
    // The access word is required: "enum class Kind : int {" fits the first pattern but yields no
    // base here.
    static const std::regex base(R"((?:public|protected|private)\s+([\w:]+))");
    std::map<std::string, std::vector<std::string>> bases;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        const std::string text = readFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
            std::vector<std::string>& of = bases[(*it)[1].str()];
            // Regex iterators point into the string they search, so both the file text and this
            // list need names that outlive their loops.
            const std::string list = (*it)[2].str();
            for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b)
                of.push_back(shortName((*b)[1].str()));
        }
    }
    std::map<std::string, bool> popup{{"PopupBase", true}};
    // Depth first; a class under test is taken as no popup, which ends a cycle of bad reads.
    const auto isPopup = [&](const auto& self, const std::string& name) -> bool {
        if (const auto known = popup.find(name); known != popup.end()) return known->second;
        popup[name] = false;
        const auto found = bases.find(name);
        bool derives = false;
        // The recursive call stands left of the ||, so each base is still visited and remembered
        // after one has proved to be a popup.
        if (found != bases.end())
            for (const std::string& b : found->second) derives = self(self, b) || derives;
        return popup[name] = derives;
    };
    PopupCensus census;
    for (const auto& [name, of] : bases) {
        if (name == "PopupBase" || !isPopup(isPopup, name)) continue;
        // Indexing creates the entry even if no base is added, so a class derived straight from
        // PopupBase is counted with an empty list.
        std::vector<std::string>& popupOf = census.popupBases[name];
        for (const std::string& b : of)
            if (b != "PopupBase" && isPopup(isPopup, b)) popupOf.push_back(b);
    }
    return census;
}

// Walks the bases with a work list. The name itself is always in the result, even when the census
// does not know it, and a base reached by two routes is expanded once, which also ends a cycle.
std::set<std::string> PopupCensus::withBases(const std::string& name) const {
    std::set<std::string> all;
    std::vector<std::string> open{name};
    while (!open.empty()) {
        const std::string next = open.back();
        open.pop_back();
        if (!all.insert(next).second) continue;
        if (const auto found = popupBases.find(next); found != popupBases.end())
            open.insert(open.end(), found->second.begin(), found->second.end());
    }
    return all;
}

std::string classOf(const platform::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return shortName(status == 0 && demangled ? demangled.get() : mangled);
}

}  // namespace screen_walk
