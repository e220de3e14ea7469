#pragma once

#include "ResultatShort.h"

// Full record of one entry; its field image is the data file's entry record.
class ResultatBig : public ResultatShort
{
public:
    static constexpr int kSecondGroesse = 500;
    static constexpr int kThirdGroesse = 6;
    static constexpr int kFourthGroesse = 185;

    void setSecond(const char* text);
    const char* getSecond() const { return second; }
    void setThird(const char* text);
    const char* getThird() const { return third; }
    void setFourth(const char* text);
    const char* getFourth() const { return fourth; }

    char second[kSecondGroesse] = {};
    char third[kThirdGroesse] = {};
    char fourth[kFourthGroesse] = {};
};
