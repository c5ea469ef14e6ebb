#pragma once

class RecordIo;

enum class ConstructionType { stadium, seating, facilities, trainingGround, academy, fitness, medical, max };

/// Building work under way at a club. It is saved in the career record.
class ConstructionJob {
public:
    int _clubID = 0;
    ConstructionType _jobType = ConstructionType::stadium;
    int _jobLength = 0; ///< Days of work.
    int _daysPassed = 0;
    bool _expedited = false;
    int _newLevel = 0; ///< The stadium tier, seating tier or facility level that the work leads to.

    ConstructionJob() = default;
    ConstructionJob(int clubID, ConstructionType type, int duration, int newLevel, bool expedited)
        : _clubID(clubID), _jobType(type), _jobLength(duration), _expedited(expedited), _newLevel(newLevel)
    {}

    void Fields(RecordIo& io);
    bool operator==(const ConstructionJob&) const = default;

    void Expedite() { _expedited = true; }
    /// Does one calendar day's work; true once the job is finished.
    bool Advance();
    /// Calendar days until it is finished.
    int GetRemainingJobDuration() const;

private:
    int WorkPerDay() const;
};
