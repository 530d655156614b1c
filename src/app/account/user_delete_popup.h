#pragma once
#include "platform/ui/edit_box_delegate.h"
#include "scene/popup_base.h"

namespace platform {
class EditBox;
class Label;
class Node;
class Ref;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode
class TextButton;

// Deletes the player's game account: a warning page, then a page where the player types the word
// "delete" before the delete button works. A deletion the server accepts signs the kit out; its
// answer returns the game to a new intro scene.
class UserDeletePopup : public PopupBase, public platform::EditBoxDelegate {
public:
    // Compared byte for byte with the whole text of the field.
    static constexpr const char* kConfirmWord = "delete";

    static UserDeletePopup* create();
    bool init() override;
    ~UserDeletePopup() override;
    void initUI() override;
    void showPopup() override;

    void onClick_CloseBtn(platform::Ref* sender);
    void onClick_YesBtn(platform::Ref* sender);
    // Only the end of an edit decides whether the delete button works.
    void editBoxReturn(platform::EditBox* field) override;
    void onClick_DeleteBtn(platform::Ref* sender);
    // The server's reply to the deletion, as it came.
    void onDeletedUserAccount(const char* reply);

    platform::Label* getTitleLabel() const { return titleLabel; }
    platform::Node* getWarningPage() const { return warningPage; }
    platform::Node* getConfirmPage() const { return confirmPage; }
    TextButton* getYesButton() const { return yesButton; }
    TextButton* getNoButton() const { return noButton; }
    platform::EditBox* getConfirmTextField() const { return confirmTextField; }
    ZubNode::ZubButtonItem* getDeleteButton() const { return deleteButton; }
    const char* getTypeName() const override { return "UserDeletePopup"; }

protected:
    UserDeletePopup() = default;
    template <class Popup, class... Values>
    friend Popup* createInitialisedPopup(Values&&... values);

private:
    void buildWarningPage(float width, float height);
    void buildConfirmPage(float width, float height);

    platform::Label* titleLabel = nullptr;
    platform::Node* warningPage = nullptr;
    platform::Node* confirmPage = nullptr;
    TextButton* yesButton = nullptr;
    TextButton* noButton = nullptr;
    platform::EditBox* confirmTextField = nullptr;
    ZubNode::ZubButtonItem* deleteButton = nullptr;
};
