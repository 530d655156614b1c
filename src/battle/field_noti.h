#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

// The field banners of the battle: content start, wave and clear notices over the field. Built
// once by the HUD, hidden until a banner plays.
class FieldNoti : public platform::Node {
public:
    static FieldNoti* create();
    bool init() override;

    const char* getTypeName() const override { return "FieldNoti"; }

protected:
    FieldNoti() = default;

public:
    // An emergency notice over the field (field_noti_emergency.cpp): the text for a few seconds,
    // then the callback, when given.
    void showEmergency(const std::string& text, std::function<void()> callback);

    // The join banner (field_noti_join.cpp): the banner of a newly drawn field or a new wave; its
    // callback runs when the banner ends or is hidden. In the defense dungeon its title is the
    // wave counter.
    void showJoin(std::function<void()> callback);
    // Hides at once and runs the pending callback.
    void hide();
    const std::string& getJoinTitle() const { return joinTitle; }

private:
    std::string joinTitle;
    std::function<void()> joinCallback;
};
