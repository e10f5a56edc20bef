#pragma once

#include <string>

namespace vantrel {

/// A time in seconds with its text, "[HH:]MM:SS.mmm", which is made when the time is set.
class LapTime {
public:
    std::string sTime = "00:00.000";
    /// True once a time has been stored or copied in.
    bool record = false;

    LapTime() = default;
    explicit LapTime(float time) { setTime(time); }

    float time() const { return _time; }
    void setTime(float time);

    void Reset() { *this = {}; }
    LapTime& Copy(const LapTime& lapTime);

    /// Whole days are dropped. A negative time, or one that is no number, reads as 0.
    static std::string ToString(float time);
    /// The same with hundredths of a second.
    static std::string ToHHMMSSmmString(float time);

private:
    float _time = 0;
};

/// A difference between two times with its text, "±[[HH:]MM:]SS.mmm".
class LapDiffTime {
public:
    std::string sTime = "00.000";
    bool record = false;

    LapDiffTime() = default;
    explicit LapDiffTime(float time) { setTime(time); }

    float time() const { return _time; }
    void setTime(float time);

    void Reset() { *this = {}; }
    LapDiffTime& Copy(const LapDiffTime& lapTime);

    /// The number, and the text on a second line.
    std::string ToString() const;

private:
    float _time = 0;
};

}  // namespace vantrel
