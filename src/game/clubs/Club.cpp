/*
 * Holds a club's saved fields, its start-up and the figures derived from them, and hands staff,
 * squad and money matters to three controllers that it owns. One template, `FieldsOf`, serves both
 * reading and writing, so a record is laid out the same way in both directions. `Initialise` then
 * attaches the staff, finances and squad, and works out budgets and wages only for a new game.
 * Club and staff ratings are computed on demand and cached, and a refreshed rating or a new league
 * also resets the job difficulty that depends on it.
 */
#include "game/clubs/Club.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/RecordIo.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"

namespace {

constexpr int kBoardTypes = 5;
constexpr int kTierBelowTheLeagues = 6;

// The body and trim of a club's away kit, by its playing style.
struct AwayColours {
    PlayStyle style;
    const char* body;
    const char* trim;
};
constexpr AwayColours kAwayColours[] = {
    {PlayStyle::Possession, "373C48", "D9BC17"},
    {PlayStyle::Direct, "4F3694", "FC8ED0"},
    {PlayStyle::LongBall, "E1C699", "654321"},
};
constexpr AwayColours kOtherAwayColours{PlayStyle::Counter, "98FF98", "000000"};

// A negative level fails the record, while one above the highest tier is lowered to it. The level
// is passed by reference, so the club itself holds the capped figure.
template <class Io>
void FacilityLevel(Io& io, int& level)
{
    io.I8(level);
    io.Require(level >= 0, "facility level");
    level = std::min(level, Club::GetMaxFacilityTier());
}

} // namespace

// The controllers exist from construction on, which lets `FieldsOf` read into the finances before
// `Initialise` has run.
Club::Club()
    : _financeController(std::make_unique<FinanceController>()), _staffController(std::make_unique<StaffController>()),
      _squadController(std::make_unique<SquadController>())
{}

// Defined here because destroying a `unique_ptr` needs the complete type, and the controllers'
// headers are included above.
Club::~Club() = default;

template <class Io>
void Club::SeasonStats::Fields(Io& io)
{
    io.I8(played);
    io.I8(won);
    io.I8(drawn);
    io.I8(lost);
    io.I32(highestAttendance);
    io.I32(lowestAttendance);
    io.template List<uint8_t>(goalsScored, [&](Goals& entry) {
        io.Text(entry.compID);
        io.I16(entry.goals);
        // The lookup returns the first row with this competition. For a repeated one that is the
        // earlier row, not this entry, so the check fails.
        io.Require(FindRow(goalsScored, &Goals::compID, entry.compID) == &entry, "competition listed twice");
    });
}

void Club::EditorExportData::Fields(RecordIo& io)
{
    io.I16(clubID);
    io.Name(name);
    io.Name(groundName);
    io.I8(kit.style);
    io.Text(kit.color1);
    io.Text(kit.color2);
    io.Text(kit.color3);
}

void Club::Fields(RecordIo& io)
{
    FieldsOf(io);
}

void Club::Fields(RecordWriter& io)
{
    FieldsOf(io);
}

// The order and width of these calls are the record's format. A field that is moved, added or
// resized changes how existing records are read.
template <class Io>
void Club::FieldsOf(Io& io)
{
    io.I16(_clubID);
    io.Name(_clubName);
    io.template Enum<int16_t>(_countryID, Country::Max);
    io.I8(_tier);
    io.Require(_tier >= 0, "tier");
    io.I8(_lastTier);
    io.Name(_ground);
    io.I8(_boardStyle);
    io.I8(_boardType);
    // A record without a valid board type gets a random one from 1 to 5. The check for reading
    // keeps a save from changing the club it writes.
    if (io.IsReading() && _boardType < 1)
        _boardType = Random::Range(1, kBoardTypes + 1);
    io.Enum(_playingStyle, PlayStyle::Counter);
    io.I8(_stadiumLevel);
    io.Require(_stadiumLevel >= 0, "stadium level");
    for (int* level : {&_facilitiesLevel, &_trainingLevel, &_youthLevel, &_fitnessLevel, &_medicalLevel})
        FacilityLevel(io, *level);
    io.I8(_kitStyle);
    io.Text(_color1);
    io.Text(_color2);
    io.Text(_color3);
    io.I32(_fanbase);
    io.I8(_expectedRank);
    io.I8(_oldRank);
    io.I8(_lastSeasonRank);
    _seasonStats.Fields(io);
    Finances().Fields(io);
}

Club::EditorExportData Club::GetEditorExportData() const
{
    return {_clubID, _clubName, _ground, GetHomeKit()};
}

void Club::Initialise(bool newGame, std::vector<Player*> players, const std::vector<Staff*>& staff)
{
    // A second call leaves the club as it is, so the players and staff passed to it are not taken
    // on.
    if (_initialised) {
        Log::Warning("Squad already initialised");
        return;
    }
    _stadiumLevel = std::min(_stadiumLevel, maxStadiumLevel);
    Staffing().Initialise(*this, staff);
    Finances().Initialise(*this);
    Squad().Initialise(*this, std::move(players));
    // A loaded game skips this block, because it would replace the budgets, last tier and wages
    // that came with the save.
    if (newGame) {
        Finances().CalculateBudgets(true, false);
        _lastTier = _tier;
        for (Player* player : Squad().GetPlayers())
            player->SetWage(player->GetWageEstimateForClub(*this, true));
        Staffing().InitialiseWages();
        Squad().DetermineRetirees();
    }
    _initialised = true;
}

void Club::PostInitialisation()
{
    Squad().ReregisterLoans();
}

void Club::HardReset()
{
    LeagueInfoUpdated.DisconnectAll();
}

Staff* Club::GetStaffMember(StaffType staffType) const
{
    return Staffing().GetStaffMember(staffType);
}

Staff* Club::GetAssistantManager() const
{
    return Staffing().GetAssistantManager();
}

Staff* Club::GetPermanentStaffMember(StaffType staffType) const
{
    return Staffing().GetRealStaffMember(staffType);
}

Staff* Club::GetStaffWhoReportsToUser() const
{
    // A user who manages the team fills the manager's post himself, so the assistant is the one
    // who reports to him.
    return User().IsManager() ? GetAssistantManager() : GetManager();
}

int Club::GetTier(bool applyLowerLimit) const
{
    // Tier 8 becomes 6 with the limit and stays 8 without it. `JobProspect::BadgeNeeded` relies on
    // the limit to keep its result in range.
    return applyLowerLimit ? std::min(_tier, kTierBelowTheLeagues) : _tier;
}

void Club::SetCurrentLeague(League* league)
{
    _currentLeague = league;
    ResetJobDifficulty();
}

Kit Club::GetAwayKit() const
{
    // A style of 0 means that the user has not chosen an away kit, so his club falls back on the
    // colours of its playing style like the others.
    if (IsMyClub(this) && UserMsgData().awayKitStyle != 0) {
        const UserMessageData& chosen = UserMsgData();
        return {chosen.awayKitStyle, chosen.awayKitColor1, chosen.awayKitColor2, chosen.awayKitColor3};
    }
    const AwayColours* row = FindRow(kAwayColours, &AwayColours::style, _playingStyle);
    // `Counter` has no row in the table, so it and any unlisted style take the default pair.
    const AwayColours& colours = row ? *row : kOtherAwayColours;
    return {_boardStyle, colours.body, colours.trim, colours.body};
}

int Club::GetClubRating() const
{
    // -1 marks a rating not worked out yet. After that the cached figure stands until
    // `UpdateClubRating` is called, so a change in the squad does not show by itself.
    if (_clubRating == -1)
        UpdateClubRating();
    return _clubRating;
}

void Club::UpdateClubRating() const
{
    _clubRating = Squad().GetClubRating();
    ResetJobDifficulty();
}

int Club::GetStaffRating() const
{
    // The user's own club is rated on its staff as they are today: a member's rating grows, and a role changes hands
    // when he takes the team himself, with nothing else to tell the figure. A save does not keep it, so a cached one
    // would change across a reload.
    if (_staffRating == -1 || (IsMyClub(this) && Staffing().GetStaffRating() != _staffRating))
        UpdateStaffRating();
    return _staffRating;
}

void Club::UpdateStaffRating() const
{
    // Other clubs keep this figure until the next update. The user's own club is compared with the
    // live rating on each read, and comes here only when the two differ.
    _staffRating = Staffing().GetStaffRating();
    ResetJobDifficulty();
}
