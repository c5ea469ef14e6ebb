// A player's record, his age and his club.

#include "game/core/Player.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/RecordIo.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Utils.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/morale/InjuryData.h"
#include "text/ScriptLocalization.h"

#include <iterator>
#include <mutex>
#include <new>
#include <vector>

namespace {

// Stored when a record's birth date cannot be parsed, and only lent by `GetDateOfBirth` when the
// record has none.
constexpr Date kStandInBirthDate(1993, 3, 30);
constexpr Colour kNoClubShirt{0.5f, 0.5f, 0.5f, 1};
constexpr Colour kNoClubTrim{1, 1, 1, 1};

// An empty text is read as an unset date without complaint; only a text that fails to parse is
// logged and replaced. The log line needs the player's name, so the name must be read first.
template <class Io>
void BirthDateField(Io& io, Player& player)
{
    if (!io.IsReading())
        return io.DateText(player._dateOfBirth);
    std::string text;
    io.Text(text);
    const std::optional<Date> date = text.empty() ? Date() : Date::Parse(text);
    if (!date)
        Log::Error("Player {0} has invalid birth date of: {1}", player._playerName, text);
    player._dateOfBirth = date.value_or(kStandInBirthDate);
}

template <class Io>
void ContractEndField(Io& io, Date& end)
{
    if (io.IsReading())
        return Contract::DateField(io, end);
    // An unset end is saved as an empty text. Any other keeps only its year: 12 March 2027 is
    // saved as 30 June 2027.
    if (!end.IsSet())
        return io.WriteText({});
    io.YearText("06/30/", end);
}

#if defined(__SANITIZE_ADDRESS__)
// The address checker is to see each player's memory as its own, freed when he is.
constexpr bool kPlayersInBlocks = false;
#else
constexpr bool kPlayersInBlocks = true;
#endif

/// The places for players: blocks that are never given back, and a chain through the places that no player holds.
class PlayerPlaces {
public:
    // The lock is held through `AddBlock` too, so that two threads cannot both find the chain
    // empty or take the same place.
    void* Take()
    {
        const std::lock_guard lock(_mutex);
        if (!_free)
            AddBlock();
        Free* const place = _free;
        _free = place->next;
        return place;
    }

    // The link is written over the player's own memory, so he must already be destroyed.
    void Give(void* player)
    {
        const std::lock_guard lock(_mutex);
        _free = new (player) Free{_free};
    }

private:
    // Lies in the unused place itself, so the chain costs no memory of its own.
    struct Free {
        Free* next;
    };
    // At no more than 384 bytes a player, a block takes at most 98,304 bytes.
    static constexpr size_t kPlayersInBlock = 256;

    // The caller must hold `_mutex`; locking it again here would be an error.
    void AddBlock()
    {
        // `sizeof` is a multiple of `alignof`, so aligning the block's start aligns every place in
        // it.
        auto* const block =
            static_cast<char*>(::operator new(kPlayersInBlock * sizeof(Player), std::align_val_t(alignof(Player))));
        _blocks.push_back(block);
        // The first place is the first taken, so that players read from a file lie in its order.
        for (size_t place = kPlayersInBlock; place-- > 0;)
            _free = new (block + place * sizeof(Player)) Free{_free};
    }

    std::mutex _mutex;
    std::vector<char*> _blocks;
    Free* _free = nullptr;
};

/// Never destroyed: a player may outlive any other object that lasts until the end.
PlayerPlaces& Places()
{
    static PlayerPlaces* const places = new PlayerPlaces;
    return *places;
}

} // namespace

namespace {

// `new` and `delete` both ask this and must get the same answer for an object, or heap memory
// would land in the chain. A derived class of another size goes to the heap.
bool FitsAPlace(std::size_t size, std::align_val_t alignment)
{
    return kPlayersInBlocks && size == sizeof(Player) && alignment == std::align_val_t(alignof(Player));
}

} // namespace

void* Player::operator new(std::size_t size, std::align_val_t alignment)
{
    return FitsAPlace(size, alignment) ? Places().Take() : ::operator new(size, alignment);
}

void Player::operator delete(void* player, std::size_t size, std::align_val_t alignment) noexcept
{
    if (!FitsAPlace(size, alignment))
        return ::operator delete(player, size, alignment);
    // A `delete` of a null pointer may still reach this function, and `Give` would write to it.
    if (player)
        Places().Give(player);
}

void Player::Fields(RecordIo& io)
{
    FieldsOf(io);
}

// Shares `FieldsOf` with the other overload, so the layout is written down once. `flatten` asks
// the compiler to inline the calls made in here.
[[gnu::flatten]] void Player::Fields(RecordWriter& io)
{
    io.Bounded([this](auto& fields) { FieldsOf(fields); });
}

// Reading and writing walk this one list, so its order and widths are the saved format: moving,
// adding or widening a field changes every record. The three dates must agree with `kKeptDates`.
template <class Io>
void Player::FieldsOf(Io& io)
{
    io.I16(_pID);
    io.Name(_playerName);
    BirthDateField(io, *this);
    io.I16(_countryID);
    io.I16(_clubID);
    io.I32(_wages);
    Contract::DateField(io, _contractStartDate);
    ContractEndField(io, _contractEndDate);
    io.Enum(_position, PlayingPosition::Count);
    io.U8(_preferredPlaystyle);
    io.F32(_morale);
    io.F32(_moraleChange);
    io.Bool(_potentialScouted);
    // The order of this table is the order in the record, not that of the class.
    static constexpr float Player::*kSkills[] = {
        &Player::_aggression,  &Player::_potential, &Player::_fitness,     &Player::_matchSharpness,
        &Player::_goalkeeping, &Player::_defending, &Player::_midfielding, &Player::_attacking,
        &Player::_finishing,   &Player::_crossing,  &Player::_pace,        &Player::_cumulativeGrowth};
    // Unrolled, each skill's place is known when the writer is compiled.
#pragma GCC unroll 16
    for (float Player::*skill : kSkills)
        io.F32(this->*skill);
    io.I32(_avatarID);
    io.I32(_listedValue);
    io.Enum(_transferState, TransferState::OnLoanBlocked);
    io.F32(_overall);
    io.I32(_lastClubID);
    io.Enum(_squadStatus, SquadStatus::Surplus);
    io.I8(_banDuration);
    io.Bool(_retiring);
    io.Bool(_wontRenew);
    io.I32(_lastFitnessUpdate);
    io.I8(_injuryIndex);
    io.Enum(_secondaryPosition, PlayingPosition::Count);
    _seasonStats.FieldsOf(io);
#pragma GCC unroll 4
    for (int& rating : _matchRating)
        io.I16(rating);
    io.F32(_personality);
    io.F32(_behaviour);
    io.F32(_workRate);
    io.Bool(_canRecallFromLoan);
    io.Bool(_optionToBuy);
    io.I8(_loanExpiryMonth);
    io.Bool(_onInternationalDuty);
    io.I32(_totalMatchesPlayedForClub);
    io.I8(_shirtNumber);
    io.Enum(_dominantFoot, Side::RightPrefersLeft);
    io.I32(_weight);
    io.I32(_height);
    io.I16(_lastClubMatchStartTime);

    // An index of -1, for no injury, passes.
    io.Require(_injuryIndex < InjuryData::kCount, "injury");
    io.Require(_loanExpiryMonth <= 12, "loan month");
    if (io.IsReading()) {
        SetWage(_wages);
        DrawMissingTraits();
    }
}

// The order matters: behaviour is drawn from personality, and aggression from behaviour. A
// personality of 40 allows a behaviour of 20 to 45, and a behaviour of 45 an aggression of 20 to
// 55. Whole-number draws leave out their upper end, so the playing style falls in 1..4.
void Player::DrawMissingTraits()
{
    if (_preferredPlaystyle < 1 || _preferredPlaystyle > 4)
        _preferredPlaystyle = Random::Range(1, 5);
    if (_personality <= 0)
        _personality = Random::Range(20.0f, 95.0f);
    if (_behaviour <= 0)
        _behaviour = Random::Range(20.0f, _personality + 5);
    if (_aggression <= 0)
        _aggression = Random::Range(20.0f, std::min(_behaviour + 10, 100.0f));
    if (_weight == 0)
        _weight = Random::Range(75, 91);
    if (_height == 0)
        _height = Random::Range(150, 181);
}

Date Player::GetDateOfBirth() const
{
    return _dateOfBirth.IsSet() ? _dateOfBirth : kStandInBirthDate;
}

// The slow path of `GetAge`, and the only path for a player without a birth date, though the kept
// answer serves him here too. For 30 March 1993, the 89th day of its year, asking on 1 January
// 2025 gives 31, kept from 29 March 2024 (a leap year) until 30 March 2025.
int Player::WorkOutAge() const
{
    const Date today = Today(), birth = GetDateOfBirth();
    // A changed birth date makes the kept answer stale, and so does a date before `from`, as when
    // an earlier career is loaded.
    if (_age.birth != birth || today < _age.from || today >= _age.until) {
        // A record read with no birth date is told of once, when his age is first asked for.
        if (!_age.birth.IsSet() && !_dateOfBirth.IsSet())
            Log::Error("Player {0} has invalid birth date of: {1}", _playerName, "");
        const Utils::YearsSpan span = Utils::GetYearsSpanBetween(birth, today);
        _age = {span.from, span.until, birth, span.years};
    }
    return _age.years;
}

void Player::SetWage(int wage)
{
    _wages = Utils::RoundToSignificantFigure(wage);
}

void Player::SetClub(Club* club)
{
    // Must come before `_clubID` changes, since `IsScholar` goes by it.
    if (IsScholar())
        YouthManager::RemoveYouth(*this);
    // Signing a free agent keeps the club he left: released by club 40 and signed by 55, he still
    // has 40 as his last club. A direct move from 55 to 60 then makes it 55.
    if (!club || (!IsFreeAgent() && _clubID != club->_clubID))
        _lastClubID = _clubID;
    _clubID = club ? club->_clubID : kFreeAgentClub;
    _currentClub = club;
    if (!club) {
        _morale = Random::Range(40, 61);
        // Set directly, not through `SetWage`, as there is no contract figure to round.
        _wages = 0;
    }
}

// Any year but 1 counts as the second. Only the id is set; `_currentClub` is left as it is.
void Player::SetAsUserYouth(int scholarYear)
{
    _clubID = scholarYear == 1 ? kFirstYearScholarClub : kSecondYearScholarClub;
}

// Pool ids run upwards from `kJustRetiredClub`, and the count stops at `kFreeRecordClub`. Players
// outside the pool are untouched.
void Player::IncrementClubID()
{
    if (IsInPool() && _clubID != kFreeRecordClub)
        ++_clubID;
}

std::string Player::GetSquadStatusString() const
{
    switch (_squadStatus) {
    case SquadStatus::FirstString: return ScriptLocalization::First_String();
    case SquadStatus::Reserves: return ScriptLocalization::Reserves();
    case SquadStatus::Prospects: return ScriptLocalization::Prospect();
    case SquadStatus::Surplus: return ScriptLocalization::Surplus();
    default: return ScriptLocalization::None();
    }
}

bool Player::IsCaptain() const
{
    return _currentClub && _currentClub->Squad().GetCaptain() == this;
}

int Player::GetKitStyle() const
{
    // One more than the club's stored style: 3 gives 4. Without a club it is 1.
    return _currentClub ? _currentClub->_kitStyle + 1 : 1;
}

Colour Player::GetKitColor(int index) const
{
    // A scholar has no `_currentClub`, so he wears the colours of the user's club; the grey and
    // white are left for players with neither.
    const Club* club = !_currentClub && IsScholar() ? MyClub() : _currentClub;
    if (!club)
        return index == 1 ? kNoClubShirt : kNoClubTrim;
    return Utils::HexToColor(index == 1 ? club->_color1 : club->_color2);
}
