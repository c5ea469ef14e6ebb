/*
 * Keeps a job's progress as days of work done, not calendar days: an expedited job does several
 * per day, so a 336-day stadium takes 84 days at a pace of 4.
 */
#include "game/clubs/stadium/ConstructionJob.h"

#include "base/RecordIo.h"

namespace {
constexpr int kExpeditedStadiumPace = 4;
constexpr int kExpeditedPace = 3;
} // namespace

void ConstructionJob::Fields(RecordIo& io)
{
    // The order and widths of these calls make up the saved record.
    io.I32(_clubID);
    io.Enum(_jobType, ConstructionType::medical);
    io.I16(_jobLength);
    io.I16(_daysPassed);
    io.Bool(_expedited);
    io.I8(_newLevel);
}

int ConstructionJob::WorkPerDay() const
{
    if (!_expedited)
        return 1;
    return _jobType == ConstructionType::stadium ? kExpeditedStadiumPace : kExpeditedPace;
}

bool ConstructionJob::Advance()
{
    _daysPassed += WorkPerDay();
    return _daysPassed >= _jobLength;
}

int ConstructionJob::GetRemainingJobDuration() const
{
    return (_jobLength - _daysPassed) / WorkPerDay();
}
