#pragma once

#include "base/Date.h"
#include "game/core/PlayerTypes.h"

#include <concepts>
#include <functional>

class Club;
class RecordBound;
class RecordCursor;
class RecordIo;
class RecordWriter;

/// What the contracts of players and of staff have in common.
namespace Contract {

constexpr int kMonthsWhenExpiring = 12;

/// Contracts end on 30 June.
Date EndDate(int year);
/// The end a contract is written with and shown with: 30 June of its final year, whichever day of that year the rules
/// count to (a new deal is counted to 1 July). An unset date stays unset.
Date WrittenEnd(Date end);
/// A date of a person's record. A text that is no date reads as the unset date, and does not fail the load.
void DateField(RecordIo& io, Date& date);
void DateField(RecordWriter& io, Date& date);
template <class Io>
requires std::same_as<Io, RecordBound> || std::same_as<Io, RecordCursor>
void DateField(Io& io, const Date& date)
{
    io.DateText(date);
}
/// To the nearest 50.
int RoundWage(float wage);
/// The agent's fee and a signing-on fee: the given one, or the standard one when that is below 1.
void PayExtensionFees(const Club& club, int wage, int years, int signingOnFee);
struct ExtensionFees {
    int agentFee = 0, signingOnFee = 0;
};
/// What `PayExtensionFees` books for the same terms.
ExtensionFees FeesOfExtension(int wage, int years, int signingOnFee);

/// Keeps the agent's mark-up within bounds and asks `demandsAt` for the figures. A renewal that would cost the user's
/// club a fortune is worked out again with a modest one.
WageDemands Demand(float markUp, bool renewing, bool atMyClub, const std::function<WageDemands(float)>& demandsAt);

struct Stance {
    float hopedFor = 0;    ///< By the man himself.
    int asked = 0;         ///< By his agent.
    float minimumWage = 0; ///< What he would work for anywhere.
    float firmness = 0;    ///< Raises the share of the agent's figure below which he will not go.
    bool renewing = false;
    float morale = 0; ///< An unhappy man renews only near his agent's figure.
};

WageDemands Settle(const Stance& stance);

} // namespace Contract
