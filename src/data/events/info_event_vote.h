/*
 * Holds a question and its two answer texts beside three identifying numbers. A record can be
 * filled field by field or in a single call; both ways end in the same members, and neither
 * validates anything.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One vote of the vote event ("event_vote"), known by its day and its number within the day.
class InfoEventVote : public platform::Ref {
public:
    InfoEventVote() = default;

    int getDay() const { return day; }
    int getIdx() const { return idx; }
    int getType() const { return type; }
    const std::string& getQuestion() const { return question; }
    const std::string& getAnswer1() const { return answer1; }
    const std::string& getAnswer2() const { return answer2; }

    void setDay(int value) { day = value; }
    void setIdx(int value) { idx = value; }
    void setType(int value) { type = value; }
    void setQuestion(std::string text) { question = std::move(text); }
    void setAnswer1(std::string text) { answer1 = std::move(text); }
    void setAnswer2(std::string text) { answer2 = std::move(text); }

    // Overwrites all six fields, so nothing of an earlier vote survives when a record is reused.
    // The texts arrive by value and are moved on, so temporaries passed in are not copied again.
    void setEventVoteData(int dayValue, int idxValue, int typeValue, std::string questionText,
                          std::string first, std::string second) {
        day = dayValue;
        idx = idxValue;
        type = typeValue;
        question = std::move(questionText);
        answer1 = std::move(first);
        answer2 = std::move(second);
    }

private:
    int day = 0;
    int idx = 0;
    int type = 0;
    std::string question;
    std::string answer1;
    std::string answer2;
};
