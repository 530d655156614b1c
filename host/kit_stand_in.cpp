#include "kit_stand_in.h"

#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include "app/zub_pelkin.h"
#include "platform/android/java_bridge.h"

namespace {

using platform::JavaBridge;
using platform::JavaValue;

constexpr const char* kAccountFileName = "kit_account.txt";
constexpr std::size_t kLongestKitAccount = 64;
// The video result of an advert watched to its end.
constexpr std::int32_t kVideoWatched = 0;

// The kit answers on its own thread on the device; here the answer is handed over at once and
// the library posts it to the main thread itself.
void answerResult(std::int32_t result) { Java_com_zub_iab_ZubActivity_NativePelkinCB(result, {}); }

}  // namespace

KitStandIn::KitStandIn(std::filesystem::path deviceFolder) : accountFile(std::move(deviceFolder) / kAccountFileName) {}

KitStandIn::~KitStandIn() { JavaBridge::getInstance().reset(); }

std::string KitStandIn::account() {
    {
        std::ifstream in(accountFile);
        std::string stored;
        if (in && std::getline(in, stored) && !stored.empty() && stored.size() <= kLongestKitAccount) return stored;
    }
    // A new device account: random, so two fresh devices are two players.
    std::random_device source;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string made = "kit-";
    for (int i = 0; i < 16; ++i) made += "0123456789abcdef"[digit(source)];
    std::ofstream(accountFile, std::ios::trunc) << made << '\n';
    return made;
}

void KitStandIn::install() {
    JavaBridge& bridge = JavaBridge::getInstance();
    const char* activity = JavaBridge::kActivityClass;
    bridge.defineStaticMethod(activity, "InitPelkinAuth", "()V", [](const std::vector<JavaValue>&) {
        answerResult(0);
        return JavaValue{};
    });
    bridge.defineStaticMethod(activity, "PelkinAcceptAgreement", "(Z)V", [](const std::vector<JavaValue>&) {
        answerResult(0);
        return JavaValue{};
    });
    bridge.defineStaticMethod(activity, "PelkinSignOut", "(Z)V", [](const std::vector<JavaValue>&) {
        answerResult(0);
        return JavaValue{};
    });
    bridge.defineStaticMethod(activity, "showRewardAdvert", "()V", [](const std::vector<JavaValue>&) {
        Java_com_zub_iab_ZubActivity_NativePelkinAdsCB(kVideoWatched);
        return JavaValue{};
    });
    bridge.defineStaticMethod(activity, "PelkinAuth", "(I)V", [this](const std::vector<JavaValue>&) {
        Java_com_zub_iab_ZubActivity_NativePelkinAuthCB(0, {account()});
        return JavaValue{};
    });
}
