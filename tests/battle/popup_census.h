#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Node;
}  // namespace platform

namespace screen_walk {

// Every popup class of the game's sources: each class that derives, at any depth, from PopupBase,
// with the popup classes it derives from. Read from the declarations themselves, so that a new
// popup class is counted without a list to edit.
struct PopupCensus {
    std::map<std::string, std::vector<std::string>> popupBases;

    static PopupCensus read(const std::string& sourceDir);
    std::size_t size() const { return popupBases.size(); }
    bool contains(const std::string& name) const { return popupBases.contains(name); }
    // The class with every popup class it derives from: all of their code runs when it opens.
    std::set<std::string> withBases(const std::string& name) const;
};

// The class a node was made as, without its namespaces ("EquipPopup").
std::string classOf(const platform::Node& node);

}  // namespace screen_walk
