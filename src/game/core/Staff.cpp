// A staff member's record, his club and his coming and going.

#include "game/core/Staff.h"

#include "base/Enums.h"
#include "base/Random.h"
#include "base/RecordIo.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Contract.h"
#include "game/core/Utils.h"
#include "game/squad/market/StaffTransferMarket.h"

#include <utility>

namespace {

constexpr Date kStandInBirthDate(1975, 4, 30);

// Only the year is stored, with 0 for no date. On reading, `Contract::EndDate` makes the day from
// the year, so an end date on another day would not survive a save.
template <class Io>
void ContractEndField(Io& io, Date& end)
{
    int year = end.IsSet() ? YearOf(end) : 0;
    io.U16(year);
    if (io.IsReading())
        end = year == 0 ? Date() : Contract::EndDate(year);
}

int DrawPlayStyle()
{
    // `Range` leaves out its upper bound for whole numbers, so `max` itself is never drawn.
    return Random::Range(Index(PlayStyle::Possession), Index(PlayStyle::max));
}

/// Nobody starts out as a tinkerer.
SelectionPreference DrawSelection()
{
    return static_cast<SelectionPreference>(
        Random::Range(Index(SelectionPreference::Default), Index(SelectionPreference::Tinkerer)));
}

} // namespace

void Staff::Fields(RecordIo& io)
{
    FieldsOf(io);
}

[[gnu::flatten]] void Staff::Fields(RecordWriter& io)
{
    io.Bounded([this](auto& fields) { FieldsOf(fields); });
}

// One list of fields serves reading and writing, so the two cannot drift apart. The order and
// width of the calls are the record's layout: moving, adding or resizing one changes what existing
// saves mean.
template <class Io>
void Staff::FieldsOf(Io& io)
{
    io.I16(_staffID);
    io.Name(_name);
    Contract::DateField(io, _dateOfBirth);
    io.Enum(_position, StaffType::Max);
    io.I16(_clubID);
    io.I32(_wage);
    io.I16(_countryID);
    io.I8(_personality);
    io.Enum(_preferredFormation, FormationID::Count);
    io.I8(preferredPlayStyle);
    io.I8(_mentality);
    io.I8(_tactic);
    io.I8(_rating);
    io.I32(_avatarID);
    io.F32(_morale);
    Contract::DateField(io, _contractStartDate);
    ContractEndField(io, _contractEndDate);
    io.I32(_lastClub);
    io.Bool(_wontRenew);
    io.Bool(_retiring);
    io.I8(_selection);
    io.F32(_attribute1);
    io.F32(_attribute2);
    io.F32(_attribute3);
    io.F32(_attribute4);
    io.F32(_attribute5);

    // The checks and repairs below are for loaded values only; writing leaves the member as he is.
    if (!io.IsReading())
        return;
    io.Require(_mentality >= 0 && _mentality <= 2 && _tactic >= 0 && _tactic <= 2, "staff tactics");
    SetWage(_wage);
    // An unknown style or selection is drawn anew rather than refused, unlike the tactics above: a
    // stored style of 0 becomes one of 1 to 4.
    if (preferredPlayStyle < Index(PlayStyle::Possession) || preferredPlayStyle >= Index(PlayStyle::max))
        preferredPlayStyle = DrawPlayStyle();
    if (_selection < SelectionPreference::Default || _selection > SelectionPreference::Tinkerer)
        _selection = DrawSelection();
}

void Staff::InitialiseAsNewStaffMember(std::string name, int rating, Country country, StaffType position)
{
    _name = std::move(name);
    preferredPlayStyle = DrawPlayStyle();
    // Years are counted as 365 days: a draw of 30 goes back 10,950 days, about a week less than
    // thirty calendar years.
    _dateOfBirth = Today().AddDays(-365 * Random::Range(30, 61));
    DrawTraits();
    _countryID = country;
    _morale = Random::Range(50.0f, 75.0f);
    _position = position;
    _retiring = false;
    _lastClub = 0;
    SetClub(nullptr);
    // The seed depends on the age, so the birth date must be set by now.
    _avatarID = AvatarSeed::GetRandomSeed(country, GetAge(), position);
    SetRating(rating, position);
    _selection = DrawSelection(); // The 0 of a new record would become another one when the career is next loaded.
}

void Staff::DrawHabits()
{
    preferredPlayStyle = DrawPlayStyle();
    DrawTraits();
}

void Staff::DrawTraits()
{
    _preferredFormation = static_cast<FormationID>(Random::Range(0, Index(FormationID::Count)));
    // Gives 0 to 2, the range that `FieldsOf` requires of mentality and tactic when the record is
    // loaded.
    _mentality = Random::Range(0, 3);
    _tactic = Random::Range(0, 3);
    _personality = Random::Range(1, 6);
}

void Staff::ResetRecycledStaffMember()
{
    DrawHabits();
    _morale = Random::Range(50.0f, 75.0f);
    _retiring = false;
    SetClub(nullptr);
}

void Staff::SetWage(int wage)
{
    _wage = Utils::RoundToSignificantFigure(wage);
}

// The user's style is imposed only on a manager or head coach of the user's own club, each by his
// own option. `preferredPlayStyle` is not overwritten, so his own style returns when the option is
// turned off or he leaves.
int Staff::_preferredPlaystyle() const
{
    const Club* myClub = MyClub();
    if (!myClub || _clubID != myClub->_clubID)
        return preferredPlayStyle;
    const ZEFUser& user = User();
    const bool forced = (_position == StaffType::Manager && user.ForceManagerToMatchYourPlayStyle == 1) ||
                        (_position == StaffType::HeadCoach && user.ForceCoachToMatchYourPlayStyle == 1);
    return forced ? Index(user.PreferredPlaystyle) : preferredPlayStyle;
}

void Staff::SetClub(Club* club)
{
    const int newClubID = club ? club->_clubID : kFreeAgentClub;
    // Must come before `_clubID` is overwritten. Moving from club 12 to club 30 notes 12, and a
    // release then notes 30; joining club 7 as a free agent keeps the 30, and setting the same
    // club again changes nothing.
    if (!IsFreeAgent() && _clubID != newClubID)
        _lastClub = _clubID;
    if (!club)
        _wage = 0;
    SetClubForYouAsManager(club);
}

// Sets the id and the pointer together, and nothing else: the wage and the last club stay, unlike
// in `SetClub`.
void Staff::SetClubForYouAsManager(Club* club)
{
    _clubID = club ? club->_clubID : kFreeAgentClub;
    _currentClub = club;
}

void Staff::Retire()
{
    StaffTransferMarket::ClearPlayerBid(*this); // His record will be reused.
    _currentClub = nullptr;
    _retiring = false;
    _clubID = kJustRetiredClub;
}

// Counts a negative id up by one at each call, -2 to -1 and then to 0, where it stops.
void Staff::IncrementClubID()
{
    if (_clubID < 0)
        ++_clubID;
}

int Staff::GetAge() const
{
    return Utils::GetYearsBetween(_dateOfBirth.IsSet() ? _dateOfBirth : kStandInBirthDate, Today());
}

void Staff::AdjustMorale(float moraleChange)
{
    _morale = MoveMeter(_morale, moraleChange);
    // Keeps the change that was asked for, not the difference that `MoveMeter` made to the morale.
    _moraleChange = moraleChange;
}
