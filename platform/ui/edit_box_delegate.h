#pragma once
#include <string>

namespace platform {

class EditBox;

// Hears one editing session of an edit box: began, each change of the text, ended, and the
// return key (which ends the session first).
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxReturn(EditBox* editBox) {}
};

}  // namespace platform
