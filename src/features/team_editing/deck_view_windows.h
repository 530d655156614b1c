#pragma once
#include <functional>
#include <string>
#include <vector>

class InfoPet;
class InfoUnit;

// The windows the team editor's info button opens, which live a layer above it: the hero window
// and the pet window register themselves here when their layer is linked. An unset entry leaves
// the button without effect.
struct DeckViewWindows {
    // The hero window on `hero` for the team of `teamType`, paging through `list`; `supporterTab`
    // opens it on its second tab. `evolved` runs after a hero evolves in it, `hidden` when it closes.
    std::function<void(InfoUnit* hero, int teamType, bool supporterTab, const std::vector<InfoUnit*>& list,
                       std::function<void(int heroId)> evolved, std::function<void()> hidden)>
        showHeroWindow;
    // The pet window on `pet` for the team of `teamType`; `hidden` runs when it closes.
    std::function<void(InfoPet* pet, int teamType, std::function<void()> hidden)> showPetWindow;
    // The hero window in its small form on another player's hero, with `caption` shown under the
    // title; `forCvC` marks a guild-arena hero.
    std::function<void(InfoUnit* hero, bool forCvC, const std::string& caption)> showMiniHeroWindow;

    static DeckViewWindows& get();
};
