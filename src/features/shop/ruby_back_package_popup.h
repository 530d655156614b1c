#pragma once
#include "data/shop/info_ruby_pay_back.h"
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"


// The pay-back offer's popup for one pay-back record, which it holds while it is open.
class RubyBackPackagePopup : public PopupBase {
public:
    static RubyBackPackagePopup* create(InfoRubyPayBack* record);

    void initUI() override {}
    InfoRubyPayBack* getRecord() const { return record.get(); }

    const char* getTypeName() const override { return "RubyBackPackagePopup"; }

protected:
    explicit RubyBackPackagePopup(InfoRubyPayBack* record) : record(record) {}

private:
    template <class Popup, class... Values>
    friend Popup* createOfferPopup(Values&&... values);
    platform::RefPtr<InfoRubyPayBack> record;
};
