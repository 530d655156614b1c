#include "net/zub_analytics_manager.h"

#include <algorithm>

#include "build_settings.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"

namespace {

static_assert(BuildSettings::kAttributionDevKey.size() == 22,
              "the attribution developer key is 22 characters");

platform::AttributionKit& kit() { return platform::AttributionKit::getInstance(); }

std::string textOf(const char* value) { return value != nullptr ? value : ""; }

std::string markKey(const char* name, const char* suffix) { return textOf(name) + "_" + textOf(suffix); }

}  // namespace

void ZubAnalyticsManager::initAnalytics() {
    kit().setDeveloperKey(std::string(BuildSettings::kAttributionDevKey));
    kit().start();
}

void ZubAnalyticsManager::initAttribution() { initAnalytics(); }

void ZubAnalyticsManager::didEnterBackground() { kit().notifyBackground(); }

void ZubAnalyticsManager::didEnterForeground() { kit().start(); }

void ZubAnalyticsManager::LogEvent(const char* name, const char* suffix, int number, bool once) {
    std::string tail = textOf(suffix);
    std::replace(tail.begin(), tail.end(), '-', '_');
    trackAttributionEvent((textOf(name) + tail).c_str(), once);
}

void ZubAnalyticsManager::LogEvent(const char* name, const std::vector<std::string>& parameterNames,
                                   const std::vector<std::string>& parameterValues, bool once) {
    trackAttributionEvent(name, once);
}

void ZubAnalyticsManager::trackAttributionEvent(const char* name, bool once) {
    const std::string event = textOf(name);
    if (once) {
        const std::string mark = "af_" + event;
        if (isLogEvent(mark.c_str(), "")) return;
        setLogEvent(mark.c_str(), "");
    }
    kit().logEvent(event);
}

// The store writes every set through to its file, so the mark survives a crash right after.
void ZubAnalyticsManager::setLogEvent(const char* name, const char* suffix) {
    platform::UserDefault::getInstance().setBoolForKey(markKey(name, suffix), true);
}

bool ZubAnalyticsManager::isLogEvent(const char* name, const char* suffix) {
    return platform::UserDefault::getInstance().getBoolForKey(markKey(name, suffix), false);
}
