#pragma once
#include <string>
#include <vector>

// The game's progress and choices as named events of the install-attribution kit. An event can
// be reported at most once per installation; its mark is a bool in the key-value store under
// "af_" + event name + "_". Main thread only.
class ZubAnalyticsManager {
public:
    ZubAnalyticsManager() = delete;

    // Gives the kit the build's developer key and starts it; called once the terms are accepted.
    static void initAnalytics();
    // The same start, under the kit's own name.
    static void initAttribution();
    static void didEnterBackground();
    // The kit has no foreground notice: it is started again.
    static void didEnterForeground();

    // Reports name + suffix with every '-' of the suffix written as '_' (a date reaches the kit
    // as 2024_01_05). The number is not reported.
    static void LogEvent(const char* name, const char* suffix, int number, bool once);
    // Reports the name alone: the kit is given no parameters.
    static void LogEvent(const char* name, const std::vector<std::string>& parameterNames,
                         const std::vector<std::string>& parameterValues, bool once);
    // With once, the mark is stored before the event goes to the kit, and a marked event is
    // not reported again.
    static void trackAttributionEvent(const char* name, bool once);

    // The mark under name + "_" + suffix.
    static void setLogEvent(const char* name, const char* suffix);
    static bool isLogEvent(const char* name, const char* suffix);
};
