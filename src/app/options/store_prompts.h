#pragma once

class PopupBase;

// When the community and review prompts are offered after a finished main quest, and their
// shared layout. A setting of 0 or -1 is a special case, never a divisor.
struct StorePrompts {
    // The community page's achievement.
    static constexpr int kCommunityAchievement = 18;

    StorePrompts() = delete;

    // From quest `first` on, every `interval` quests: 0 only at `first`, -1 at every quest.
    static bool communityDue(int finished, int first, int interval, bool stepsLeft);
    // Every `interval` quests but never at quest 0: 0 never, -1 at every quest; never once used.
    static bool reviewDue(int finished, int interval, bool used);
    // Adds each prompt the settings ask for after that quest to the HUD and shows it, the
    // community prompt first. Nothing without a HUD.
    static void openAfterMainQuest(int finished);
    // The game's store page, for both prompts.
    static void openStorePage();
};
