#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "scene/popup_base.h"

class DefaultItem;
class TextButton;
namespace platform {
class EditBox;
class Scale9Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
}  // namespace ZubNode

// The guild's small dialog: a message with one or two buttons, the notice and memo editors, the
// grade picker and the join-type picker. It only collects a choice and hands it to its creator's
// callback; the HUD removes it once it hides.
class GuildPopup : public PopupBase {
public:
    enum E_GUILDPOPUP_TYPE : std::int32_t {
        BASIC_ONE = 0,
        BASIC_TWO = 1,
        WRITE_MEMO = 2,
        WRITE_NOTICE = 3,
        MANAGEMENT = 4,
        JOIN_TYPE = 5,
    };
    static constexpr int kGradeRows = 8;
    static constexpr int kJoinTypeRows = 3;
    static constexpr int kMemoLength = 50;
    static constexpr int kNoticeLength = 100;
    // The value the grade picker's last row passes: the member is expelled.
    static constexpr int kExpelGrade = 8;

    using ButtonCallback = std::function<void()>;
    using WriteCallback = std::function<void(const std::string& text)>;
    using ChoiceCallback = std::function<void(int value)>;

    static GuildPopup* createWithBasicPopup(E_GUILDPOPUP_TYPE type, const std::string& message,
                                            const std::string& firstText, ButtonCallback firstCallback,
                                            const std::string& secondText, ButtonCallback secondCallback);
    static GuildPopup* createWithWritePopup(E_GUILDPOPUP_TYPE type, WriteCallback callback,
                                            const std::string& initialText);
    static GuildPopup* createWithManagementPopup(int grade, bool subMasterTaken, ChoiceCallback callback);
    static GuildPopup* createWithJoinTypePopup(int joinType, ChoiceCallback callback);

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    E_GUILDPOPUP_TYPE getType() const { return type; }
    platform::EditBox* getEditBox() const { return editBox; }
    DefaultItem* getGradeRow(int row) const;
    DefaultItem* getJoinTypeRow(int row) const;
    int getSelectedGrade() const { return selectedGrade; }
    int getSelectedJoinType() const { return selectedJoinType; }
    TextButton* getConfirmButton() const { return confirmButton; }
    TextButton* getCancelButton() const { return cancelButton; }

    const char* getTypeName() const override { return "GuildPopup"; }

protected:
    GuildPopup() = default;

private:
    static GuildPopup* make(E_GUILDPOPUP_TYPE type);

    void initBasicPopup();
    void initWritePopup();
    void initManagementPopup();
    void initJoinTypePopup();
    // The confirming button right of the centre and the cancelling one left of it.
    void addButtonPair(const std::string& confirmText, const std::string& cancelText,
                       const std::function<void()>& confirm);
    TextButton* addButton(int buttonType, const std::string& text, const std::function<void()>& tap);
    void selectGrade(int row);
    void selectJoinType(int row);

    E_GUILDPOPUP_TYPE type = BASIC_ONE;
    std::string message;
    std::string firstText;
    std::string secondText;
    ButtonCallback firstCallback;
    ButtonCallback secondCallback;
    WriteCallback writeCallback;
    ChoiceCallback gradeCallback;
    ChoiceCallback joinTypeCallback;
    platform::Scale9Sprite* background = nullptr;
    platform::EditBox* editBox = nullptr;
    std::string initialText;
    std::array<DefaultItem*, kJoinTypeRows> joinTypeRows{};
    int selectedJoinType = 0;
    std::array<DefaultItem*, kGradeRows> gradeRows{};
    int selectedGrade = 0;
    bool subMasterTaken = false;
    TextButton* confirmButton = nullptr;
    TextButton* cancelButton = nullptr;
};
