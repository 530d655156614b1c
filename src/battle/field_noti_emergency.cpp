#include "battle/field_noti.h"

#include "platform/actions/actions.h"
#include "platform/scene/label.h"

namespace {

constexpr const char* kFieldNotiEmergencyName = "emergency";
constexpr const char* kFieldNotiEmergencyFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr float kFieldNotiEmergencySeconds = 3.0f;
constexpr int kFieldNotiEmergencyAction = 949;

}  // namespace

void FieldNoti::showEmergency(const std::string& text, std::function<void()> callback) {
    auto* label = dynamic_cast<platform::Label*>(getChildByName(kFieldNotiEmergencyName));
    if (label == nullptr) {
        label = platform::Label::createWithTTF("", kFieldNotiEmergencyFont, 40.0f);
        if (label == nullptr) return;
        label->setName(kFieldNotiEmergencyName);
        addChild(label);
    }
    label->setString(text);
    label->setVisible(true);
    setVisible(true);
    // A newer notice replaces the one still showing, and only its callback runs.
    stopAllActionsByTag(kFieldNotiEmergencyAction);
    platform::Action* ending = platform::Sequence::create(
        platform::DelayTime::create(kFieldNotiEmergencySeconds), platform::CallFunc::create([this, label, callback] {
            label->setVisible(false);
            setVisible(false);
            if (callback) callback();
        }));
    ending->setTag(kFieldNotiEmergencyAction);
    runAction(ending);
}
