#pragma once
#include "features/content_entry/content_deck_popup.h"

// The tower: free entries, then a limited number of gem entries.
class GenomeTowerContentPopup : public NamedContentPopup<GenomeTowerContentPopup> {
public:
    static constexpr const char* kName = "GenomeTowerContentPopup";
    static GenomeTowerContentPopup* create();
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    GenomeTowerContentPopup() = default;

private:
    void drawTowerEntry();
    int paidPrice() const;
};

// The relic defense: free entries, then gems.
class RelicContentPopup : public NamedContentPopup<RelicContentPopup> {
public:
    static constexpr const char* kName = "RelicContentPopup";
    static RelicContentPopup* create();
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    RelicContentPopup() = default;

private:
    int paidPrice() const;
};

// The ruins expedition: free entries, then gems for each entry beyond them, offered only
// when the player holds them.
class RuinsExpeditionContentPopup : public NamedContentPopup<RuinsExpeditionContentPopup> {
public:
    static constexpr const char* kName = "RuinsExpeditionContentPopup";
    static RuinsExpeditionContentPopup* create();
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    RuinsExpeditionContentPopup() = default;
};

// The contaminated lab: the team of its boss, free entries, then gems for each entry beyond
// them; the entry itself is asked of the server, except in practice.
class LabContentPopup : public NamedContentPopup<LabContentPopup> {
public:
    static constexpr const char* kName = "LabContentPopup";
    static LabContentPopup* create();
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    LabContentPopup() = default;

private:
    void drawLabEntry();
    void recvLabEntry(const char* reply, int price);
    static void enterLab();
    int labPrice() const;
};

// The guild raid: the guild's raid entries; the start joins the raid tile chosen on the raid map.
class CompanyRaidContentPopup : public NamedContentPopup<CompanyRaidContentPopup> {
public:
    static constexpr const char* kName = "CompanyRaidContentPopup";
    static CompanyRaidContentPopup* create();
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    CompanyRaidContentPopup() = default;
};

// The damage test field: the field team, no request; the start moves the player to the field.
class TestFieldContentPopup : public NamedContentPopup<TestFieldContentPopup> {
public:
    static constexpr const char* kName = "TestFieldContentPopup";
    static TestFieldContentPopup* create();
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void startBattle() override;

protected:
    TestFieldContentPopup() = default;
};
