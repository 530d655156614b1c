#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// The buff exchange of one pub level ("piru_pub_buff_exchange"): how long a bought buff lasts.
class InfoPubBuffExchange : public platform::Ref {
public:
    InfoPubBuffExchange() = default;

    int getlevel() const { return level; }
    void setlevel(int value) { level = value; }
    // A text key, translated when shown.
    const std::string& getStr() const { return str; }
    void setStr(std::string key) { str = std::move(key); }
    int getBuffTimeADS() const { return buffTimeAds; }
    void setBuffTimeADS(int value) { buffTimeAds = value; }
    int getBuffTimeRuby() const { return buffTimeRuby; }
    void setBuffTimeRuby(int value) { buffTimeRuby = value; }

private:
    int level = 0;
    std::string str;
    int buffTimeAds = 0;
    int buffTimeRuby = 0;
};
