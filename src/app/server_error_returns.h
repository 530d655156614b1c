#pragma once
#include <functional>
#include <string>

// What the server-error routing does to leave play, and the actions of its popups' buttons.
namespace server_error {

// Which comes first on a return to the intro: the restart flag or the save of the local data.
enum class Order { ClearFlagFirst, SaveFirst };

// Outside the intro: restart flag off, local data saved, the running scene replaced by a new
// intro, whose popups then take what is shown next. Inside the intro nothing is replaced.
void returnToNewIntro(Order order = Order::ClearFlagFirst);
// The running intro back on its title with its tables loading again; the set restart flag logs
// in again by itself once the title is ready.
void restartTitle();

// The two-button return: false when an error popup already up kept its place.
bool moveIntroTwoButtons(const std::string& title, const std::string& message, const std::string& yes,
                         const std::string& no, std::function<void()> onYes, std::function<void()> onNo);

void openStorePage();
void openCommunityPage();
void mailSupport();
void hideAndRestart();

}  // namespace server_error
