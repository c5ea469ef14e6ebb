/*
 * Shows a career's totals and its records, either for all clubs together or for one spell at one
 * club. Prepare picks the spell from the request, and Refresh draws whichever view is chosen. The
 * toggle flips between the two without a new request. Both views share ShowSummary and the same
 * record rows, and differ only in the ClubRecord they hand over.
 */
#include "screens/season/RecordsPanel.h"

#include "base/Enums.h"
#include "base/GoalDifference.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"
#include "ui/Avatar.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"

namespace {

using CareerRecords::RecordType;

struct RecordLook {
    const char* term;
    const char* icon; ///< Empty for the records that a person holds.
};

// SetRecord indexes this table by record type, so the rows must stand in the order of RecordType.
constexpr RecordLook kLooks[] = {
    {"HighestAttendance", "groups"},
    {"RecordWin", "thumb_up"},
    {"RecordLoss", "thumb_down"},
    {"LeadingScorer", ""},
    {"HighestGoalsScored", "sports_soccer"},
    {"LowestGoalsConceded", "shield"},
    {"HighestAppearances", ""},
    {"LongestServingManager", ""},
    {"RecordSigning", ""},
    {"RecordSale", ""},
    {"RecordWinningStreak", "local_fire_department"},
    {"RecordUnbeatenStreak", "timeline"},
    {"MostSuccessfulManager", ""},
};
// Catches a type added without a row, or a row too many, but not two rows in the wrong order.
static_assert(Count(kLooks) == Index(RecordType::Max));

} // namespace

void RecordListItem::SetRecord(RecordType type, const ClubRecord* record) const
{
    const RecordLook& look = kLooks[Index(type)];
    // Everything below hangs on this: a missing record and one that Describe has nothing to say
    // about are drawn alike, with no value, club or portrait.
    const auto feat = record ? CareerRecords::Describe(type, *record) : std::nullopt;
    // The club may not be found even for a real feat. The crest and the club's name are then left
    // empty, while the value still shows.
    const Club* club = feat ? FindClub(record->_clubID) : nullptr;
    Set("iconName", look.icon);
    Text(Find("name")).SetText(Localization::Text(look.term));
    Text(Find("value")).SetText(feat ? feat->value : "");
    // A season's goals are counted when the season ends, so these two stay empty through a first season.
    const bool keptAtSeasonsEnd = type == RecordType::HighestGoalsScored || type == RecordType::LowestGoalsConceded;
    Text(Find("extra"))
        .SetText(feat               ? feat->extra
                 : keptAtSeasonsEnd ? Localization::Text("Records.SetAtSeasonsEnd")
                                    : Localization::Text("Records.NotSet"));
    // A feat that no person holds has no avatar, so it falls back to the same seed as a record not
    // yet set.
    Avatar(Find("portrait"))
        .SetFromSeed(feat ? feat->avatar.value_or(AvatarSeed::kNoPortrait) : AvatarSeed::kNoPortrait);
    ClubBadge(Find("crest")).SetPicture(club ? PictureOf::Crest(club) : "");
    Text(Find("club")).SetText(club ? club->_clubName : "");
}

RecordsPanel::RecordsPanel() : BasePanel("season/Records")
{
    // Refresh shows this button only when a spell is held, so the club view can't be chosen
    // without one.
    OnClick("toggle", [this] {
        showingClubHistory = !showingClubHistory;
        Refresh();
    });
}

void RecordsPanel::Prepare(const ScreenRequest& request)
{
    const std::vector<ClubRecord>& earlier = User()._playerClubRecords;
    // Without this reset, a request for the whole career would still find the spell of the request
    // before.
    clubHistory.reset();
    // A negative value asks for the whole career. With three earlier spells, 0 to 2 pick one of
    // them, and 3 or more picks the current spell. The record is copied, so later changes to the
    // user's own records don't show until the next Prepare.
    if (request.value >= 0)
        clubHistory = request.value < Count(earlier) ? earlier[request.value] : User()._currentClubRecords;
    showingClubHistory = clubHistory.has_value();
}

void RecordsPanel::Refresh()
{
    Avatar(Find("user/portrait")).SetUser();
    Text(Find("user/name")).SetText(User().GetFormalName());
    Text(Find("user/nationality")).SetText(User()._nationality);
    RatingColour(Find("user/rating")).SetRating(ToInt(User().GetRating()));

    const Club* historyClub = clubHistory ? FindClub(clubHistory->_clubID) : nullptr;
    const std::string clubName = historyClub ? historyClub->_clubName : "";
    const Button toggle = Find("toggle");
    toggle.SetVisible(clubHistory.has_value());
    // The caption names the view that a press leads to, while the title names the one on screen.
    toggle.SetText(showingClubHistory ? ScriptLocalization::DirectorRecords()
                                      : ScriptLocalization::ClubRecords(clubName));
    Root().Set("title", showingClubHistory ? clubName : ScriptLocalization::TotalCareer());

    ShowSummary(showingClubHistory ? *clubHistory : CareerRecords::Totals());
    // In the club view every row reads the same spell and picks its own feat out of it. In the
    // career view each type has its own record, which may come from a different club, or be null
    // when none is set.
    recordLists.Show(Index(RecordType::Max), [this](const RecordListItem& row, int index) {
        const auto type = static_cast<RecordType>(index);
        row.SetRecord(type, showingClubHistory ? &*clubHistory : CareerRecords::GetHistoryRecord(type));
    });
}

void RecordsPanel::ShowSummary(const ClubRecord& record)
{
    using std::to_string;
    _results.SetFacts({
        {"Records.Played", to_string(record._played)},
        {"Records.Won", to_string(record._won)},
        {"Records.Drawn", to_string(record._drawn)},
        {"Records.Lost", to_string(record._lost)},
        {"Records.GoalsFor", to_string(record._goalsFor)},
        {"Records.GoalsAgainst", to_string(record._goalsAgainst)},
        {"Records.GoalDifference", FormatGoalDifference(record._goalsFor - record._goalsAgainst)},
        {"Records.Points", to_string(record._points)},
        {"Records.PointsPerGame", FormatNumber(CareerRecords::PointsPerGame(record), "F2")},
    });
    // The left side is widened first, so the subtraction is done in 64 bits. Sales of 12 million
    // against purchases of 20 million give -8 million, shown as bad; breaking even counts as good.
    const int64_t profit = int64_t{record.transfersOutValue} - record.transfersInValue;
    _honours.SetFacts({
        {"Records.LeagueTitles", to_string(record.leagueTitles)},
        {"Records.CupWins", to_string(record.cupWins)},
        {"Records.Promotions", to_string(record.promotions)},
        {"Records.Relegations", to_string(record.relegations)},
        {"Records.TransfersIn", Utils::GetFormattedCurrency(record.transfersInValue)},
        {"Records.TransfersOut", Utils::GetFormattedCurrency(record.transfersOutValue)},
        {"Records.Profit", Utils::GetFormattedCurrency(profit), profit < 0 ? Tone::Bad : Tone::Good},
    });
}
