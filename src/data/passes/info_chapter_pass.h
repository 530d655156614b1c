/*
 * Holds one row of the chapter pass table as a reference-counted record, which the table
 * description fills through the setters and PassTables finds by type.
 */
#pragma once
#include <string>

#include "platform/core/ref.h"

// A chapter pass over a stretch of the main quest ("chapter_pass_info").
class InfoChapterPass : public platform::Ref {
public:
    InfoChapterPass() = default;
    ~InfoChapterPass() override = default;

    // The lookup and the table refresh both search by this value, so changing it on a stored
    // record changes which pass they find.
    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual int getStartQuest() const { return startQuest; }
    virtual void setStartQuest(int value) { startQuest = value; }
    virtual int getEndQuest() const { return endQuest; }
    virtual void setEndQuest(int value) { endQuest = value; }
    virtual int getEndWarningIdx() const { return endWarningIdx; }
    virtual void setEndWarningIdx(int value) { endWarningIdx = value; }
    // Refers to the record's own string: it lasts no longer than the record, and setMainTitle
    // changes what it shows.
    virtual const std::string& getMainTitle() const { return mainTitle; }
    virtual void setMainTitle(std::string value) { mainTitle = std::move(value); }
    virtual const std::string& getValue() const { return value; }
    // The parameter is named text because one named value would hide the field it is assigned to.
    virtual void setValue(std::string text) { value = std::move(text); }
    virtual int getSheetKey() const { return sheetKey; }
    virtual void setSheetKey(int value) { sheetKey = value; }
    // The shop good that sells the pass.
    virtual int getShopID() const { return shopID; }
    virtual void setShopID(int value) { shopID = value; }

private:
    int type = 0;
    int idx = 0;
    int startQuest = 0;
    int endQuest = 0;
    int endWarningIdx = 0;
    std::string mainTitle;
    std::string value;
    int sheetKey = 0;
    int shopID = 0;
};
