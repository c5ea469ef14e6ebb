/*
 * Fills the cards of a player's profile by writing texts, ratings and tones to named nodes of the
 * layout. Each card takes the player through SetPlayer and writes its fields again, including the
 * blanks that clear what the last player left. What scouting has not revealed is replaced by
 * question marks, mostly decided by PlayerScouted and, for growth, by _potentialScouted. The
 * report card works in two steps: StatementsOn collects what is to be said, and the card then
 * picks the speaker and draws the lines.
 */
#include "screens/squad/ProfileCards.h"

#include "base/Enums.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/dealings/PlayerReports.h"
#include "screens/Links.h"
#include "screens/squad/PlayerPopUps.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/Emblems.h"

namespace {

namespace T = ScriptLocalization;
using Utils::GetFormattedCurrency;

// For a single figure or trait; the longer form below is for wage and contract end.
constexpr const char* kUnknown = "?";
constexpr const char* kUnknownTerms = "??";

std::string WageOf(const Player& player)
{
    // The order of the tests matters. A scholar has the youth wage whoever looks at him, and only
    // a player at a club needs a scout, so a free agent's wage is shown even if he was never
    // scouted.
    if (player.IsScholar())
        return T::Youth_Wage();
    if (player.GetClub() && !player.PlayerScouted())
        return kUnknownTerms;
    // During a loan _listedValue stands first and _wages follows in brackets. With 8000 and 3000
    // the line gives 8000, then 3000 in brackets, both as currency.
    if (player.IsOnLoan())
        return GetFormattedCurrency(player._listedValue) + " (" + GetFormattedCurrency(player._wages) + ")";
    return GetFormattedCurrency(player._wages);
}

// A player out on loan is still under contract with the club that lent him, and that contract is the one shown.
// A free agent has none, and it takes no scout to know it.
std::string ContractEndOf(const Player& player)
{
    // Four things make the date known: a loan, being a scholar, having no club, or a scout's
    // report. Only when all are missing are the terms hidden.
    if (!player.IsOnLoan() && !player.IsScholar() && !player.IsFreeAgent() && !player.PlayerScouted())
        return kUnknownTerms;
    // An expiry date that is not set reads as expired, and so does a free agent's, even if a date
    // is still stored for him.
    return player.GetContractExpiry().IsSet() && !player.IsFreeAgent()
               ? Dates::Medium(Contract::WrittenEnd(player.GetContractExpiry()))
               : T::Expired();
}

Term ManagersThoughtsOn(const Player& player)
{
    // Gives a term and not yet a text, so that a status without words can be told apart from one
    // with them.
    switch (player._squadStatus) {
    case SquadStatus::FirstString: return T::ManagersThoughtsFirstString;
    case SquadStatus::Reserves: return T::ManagersThoughtsReserves;
    case SquadStatus::Prospects: return T::ManagersThoughtsProspects;
    case SquadStatus::Surplus: return T::ManagersThoughtsSurplus;
    // The empty term counts as false, and StatementsOn drops it before anything is drawn.
    default: return {};
    }
}

// Of his own players the manager speaks, and his assistant does for a user who is the manager himself.
Staff* ManagerOrAssistant(const Club& club)
{
    // The assistant is looked up only for a user who manages. If the club has none, the manager's
    // own entry speaks after all.
    Staff* assistant = User().IsManager() ? club.GetAssistantManager() : nullptr;
    return assistant ? assistant : club.GetManager();
}

// Used both to choose the speaker and to choose his words, which keeps the two in step. Scholars
// are left out because the academy manager speaks for them.
bool IsKnownToManager(const Player& player)
{
    return IsUsersPlayer(&player) && !player.IsScholar();
}

// One line of the report. The words remain a term until the line is drawn, and the tone may be
// left out for a neutral remark.
struct Statement {
    Term words;
    const char* icon;
    Tone tone = Tone::Quiet;
};

// Lines appear in the order they are added here. For another club's player whose potential is not
// scouted these are quality, style, standing and interest. For the user's own senior player in the
// same state, with a user who is not the manager, only the manager's thoughts and the style
// remain.
std::vector<Statement> StatementsOn(const Player& player, Club& club)
{
    const ScoutReport report(player, club);
    std::vector<Statement> statements;
    // The user who is his own manager is not told his own thoughts.
    if (IsMyClub(player.GetClub()) && !User().IsManager())
        statements.push_back({ManagersThoughtsOn(player), "format_quote"});
    // The verdict on his potential takes the place of the one on his quality, so the two are never
    // shown together.
    if (player._potentialScouted) {
        const PotentialReport potential(player);
        statements.push_back({potential.verdict, "trending_up", Tone::Info});
        statements.push_back({potential.behaviour, "psychology"});
    } else if (!IsKnownToManager(player)) {
        statements.push_back({report.quality, "star"});
    }
    statements.push_back({report.style, "swap_calls"});
    if (!IsUsersPlayer(&player)) {
        // Indexed by the response, so the entries must keep the order of its values: the first is
        // a refusal, the second agreement, the third doubt.
        constexpr std::pair<const char*, Tone> kByResponse[] = {
            {"thumb_down", Tone::Bad}, {"thumb_up", Tone::Good}, {"thumbs_up_down", Tone::Caution}};
        const auto [icon, tone] = kByResponse[Index(report.response)];
        statements.push_back({report.standing, "groups"});
        statements.push_back({report.interest, icon, tone});
    }
    // Terms without words are removed in one place at the end, so the steps above need not check
    // each one.
    return Filter(statements, [](const Statement& statement) { return static_cast<bool>(statement.words); });
}

} // namespace

void ProfileHeader::SetPlayer(const Player& player) const
{
    Draw(player);
    // A scholar is shown under the user's club. The result may be null, as for a free agent; the
    // header then turns grey and the link goes dead.
    Club* club = player.IsScholar() ? MyClub() : player.GetClub();
    Set("tint", club ? Utils::HexToColor(club->_color1) : Colour::Rgb(0x3A3A3A));
    Flag(Find("flag")).SetCountry(player._countryID);
    // Both of these values count as left-footed; any other reads as right-footed.
    const bool leftFooted = IsOneOf(player._dominantFoot, Side::Left, Side::LeftPrefersRight);
    Put("build",
        Localization::Format("Player.Build", T::Aged(), player.GetAge(), std::to_string(player._height) + T::cm(),
                             std::to_string(player._weight) + T::kg(),
                             Localization::Text(leftFooted ? "Player.LeftFoot" : "Player.RightFoot")));
    const Button clubLink = Find("clubLink");
    clubLink.Set("tappable", club != nullptr);
    // The handler captures the pointer and follows it at the click, which is why the link is
    // tappable only when there is a club.
    clubLink.OnClick([club] { Links::OpenClub(*club); });
    ShowShirt(player);
    ShowContract(player);
    ShowNotices(player);
}

void ProfileHeader::ShowShirt(const Player& player) const
{
    const Node shirt = Find("shirt");
    // A shirt needs a club for its design, so without one the node is hidden and its number is not
    // touched.
    shirt.SetVisible(player.GetClub() != nullptr);
    if (player.GetClub())
        ShirtBack(shirt).SetNumber(*player.GetClub(), player._shirtNumber);
}

void ProfileHeader::ShowContract(const Player& player) const
{
    // A loan does not take away a player's worth: he is valued at the club that lent him, as he was before.
    const Club* lender = player.IsOnLoan() ? FindClub(player._lastClubID) : nullptr;
    // A scholar has no value. For a loan the lender is the measure, and if no lender is found the
    // usual text is used.
    Put("value", player.IsScholar() ? T::NotApplicable()
                 : lender           ? GetFormattedCurrency(player.GetGenericPlayerValuationAt(*lender))
                                    : ValueText(player));
    Put("wage", WageOf(player));
    // On loan the wage in brackets is the part that the club he plays for pays. A free agent is paid nothing until a
    // club signs him, and his wage is agreed in the talks.
    const Club* borrower = player.IsOnLoan() ? player.GetClub() : nullptr;
    // The empty string matters: it removes the note that a previous player may have left on this
    // node.
    Find("wage").Set("note", borrower               ? Localization::Format("Player.WageOnLoan", borrower->_clubName)
                             : player.IsFreeAgent() ? Localization::Text("Player.WageFreeAgent")
                                                    : "");
    Put("expiry", ContractEndOf(player));
}

void ProfileHeader::ShowNotices(const Player& player) const
{
    // Null unless he is on loan. The notices below use it as the sign of a loan as well as for the
    // lender's name.
    const Club* lender = player.IsOnLoan() ? FindClub(player._lastClubID) : nullptr;
    Offer("captain", player.IsCaptain());
    Offer("calledUp", player._onInternationalDuty);
    // For a player on loan the status gives way to the two lines about the lender and the end of
    // the loan.
    Offer("status", !lender);
    Text(Find("onLoan")).SetTextOrHide(lender ? T::OnLoanFrom(lender->_clubName) : "");
    Text(Find("loanEnds")).SetTextOrHide(lender ? T::ExpiryShort(Dates::Medium(player.GetLoanExpiryDate())) : "");
    Text(Find("banned")).SetTextOrHide(player.IsSuspended() ? T::Suspension(player._banDuration) : "");
    // "Retiring" alone reads as if he had stopped already; he plays on to the end of his contract, and a move
    // to another club takes the decision back.
    const Club* club = player.GetClub();
    // Left out during a loan, when the club at hand is the borrower and not the one whose contract
    // he would see out.
    Text(Find("retiringNote"))
        .SetTextOrHide(
            player.IsRetiring() && club && !lender ? Localization::Format("Player.RetiringNote", club->_clubName) : "");
    Text(Find("injury"))
        .SetTextOrHide(player.IsInjured() ? T::InjuredExpectedReturn(Localization::InSentence(
                                                player.GetEstimatedDaysLeftUntilRecoveryString()))
                                          : "");
}

void SkillsCard::SetPlayer(const Player& player)
{
    // Matched by position with the result of SkillsOf, so a skill added or moved there needs the
    // same change here. The rows are counted from the skills and not from this table.
    constexpr const char* kNames[] = {"Player.Goalkeeping", "Player.Defending", "Player.Passing", "Player.Attacking",
                                      "Player.Finishing",   "Player.Crossing",  "Player.Pace"};
    // Indexed by the result of GrowthOf and bound to the order of its values.
    constexpr std::pair<const char*, Tone> kGrowth[] = {{"Player.GrowthToCome", Tone::Good},
                                                        {"Player.GrowthAchieved", Tone::Info},
                                                        {"Player.GrowthDecline", Tone::Poor}};

    const auto skills = PlayerReports::SkillsOf(player);
    const PotentialReport potential(player);
    _skills.Show(Count(skills), [&](const Row& row, int i) {
        row.Set("caption", Localization::Text(kNames[i]));
        row.Set("skill", skills[i]);
        // A reach of 0 stands for unknown, so an unscouted potential does not pass through this
        // field.
        row.Set("reach", player._potentialScouted ? potential.skills[i] : 0);
        row.rating.SetRating(skills[i]);
    });

    const auto [growth, tone] = kGrowth[Index(PlayerReports::GrowthOf(player))];
    const Text growthChip = Find("growth");
    growthChip.SetText(Localization::Text(growth));
    growthChip.SetTone(tone);
    // The rating below is written in either case; this flag tells the layout whether the potential
    // is known.
    Set("potentialKnown", player._potentialScouted);
    RatingColour(Find("potential")).SetRating(potential.overall);
}

void PositionsCard::SetPlayer(const Player& player)
{
    using enum PlayingPosition;
    // A marker's place as two shares from 0 to 1, which keeps it independent of the size of the
    // pitch.
    struct Spot {
        PlayingPosition position;
        float along, across; ///< Shares of the pitch, from his own goal and from the left wing.
    };
    // Left and right mirror each other: the left back is at 0 across and the right back at 1. The
    // keeper stands at 0 along and the centre forward at 1, both midway at 0.5.
    constexpr Spot kSpots[] = {
        {GK, 0, 0.5f},  {CB, 0.19f, 0.33f}, {CB, 0.19f, 0.67f}, {LB, 0.19f, 0},    {RB, 0.19f, 1},
        {LWB, 0.4f, 0}, {RWB, 0.4f, 1},     {CDM, 0.38f, 0.5f}, {CM, 0.59f, 0.5f}, {LM, 0.62f, 0},
        {RM, 0.62f, 1}, {CAM, 0.8f, 0.5f},  {LW, 0.86f, 0},     {RW, 0.86f, 1},    {CF, 1, 0.5f},
    };
    // Indexed by the aptitude, so the tones must stay in the order of its values.
    constexpr Tone kByAptitude[] = {Tone::Quiet, Tone::Poor, Tone::Caution, Tone::Good};

    _markers.SetListData(kSpots, [&](const Text& marker, const Spot& spot) {
        marker.Set("along", spot.along);
        marker.Set("across", spot.across);
        marker.SetText(Player::GetExactRoleString(spot.position));
        marker.SetTone(kByAptitude[Index(PlayerReports::AptitudeFor(player, spot.position))]);
    });

    // Only a position where he would be nearly as good as he is now is worth the advice: a keeper who would rate 20
    // as a centre-back could be retrained, but nobody would tell him to.
    constexpr int kLargestDropWorthLearning = 10;
    std::vector<std::string> options;
    for (const auto& [position, rating] : player.GetPotentialPositions()) {
        // The limit itself still counts. For a player rated 72 a position at 62 is listed and one
        // at 61 is not. Count marks an entry without a position and has to be skipped before its
        // name is asked for.
        if (position != Count && rating >= player._overall - kLargestDropWorthLearning)
            options.push_back(Utils::StringFormat("{0} ({1})", Player::GetExactRoleString(position), rating));
    }
    Put("couldLearn", options.empty() ? Localization::Text("Player.NothingWorthLearning") : Join(options, ", "));
    Find("couldLearnNote").SetVisible(!options.empty());
}

void ConditionCard::SetPlayer(const Player& player)
{
    Draw(player);
    Put("mood", Utils::GetMoraleString(player._morale));
    // Before his first match of the season there is no form, only the rating that every new player starts on.
    const bool played = player._seasonStats._matchesPlayed > 0;
    // Ratings are stored as whole hundredths, so 725 is shown as 7.25. SetMatchRating comes first,
    // because the text and tone set after it are meant to replace its own.
    _recentForm.SetListData(player._matchRating, [played](const RatingColour& chip, int hundredths) {
        chip.SetMatchRating(static_cast<float>(hundredths) / 100, 2);
        chip.SetText(played ? FormatNumber(hundredths / 100.0, "0.0#") : "\u2013");
        if (!played)
            chip.SetTone(Tone::Quiet);
    });
    // Later steps overrule earlier ones: the average is set, a dash replaces it before the first
    // match, and a question mark replaces either for a player who was not scouted.
    const RatingColour average = Find("averageForm");
    average.SetMatchRating(player.GetAverageMatchRating());
    if (!played) {
        average.SetText("\u2013");
        average.SetTone(Tone::Quiet);
    }
    if (!player.PlayerScouted())
        average.SetText(kUnknown);
}

void PlayerStatsDisplay::SetPlayer(const Player& player) const
{
    const PlayerSeasonStats& season = player._seasonStats;
    // Each name is a node in the layout. Passes are the sum of both outcomes: 30 successful and 10
    // failed give 40 passes, 30 of them completed.
    const std::pair<const char*, int> counts[] = {
        {"played", season._matchesPlayed},
        {"subbed", season._subbedOn},
        {"goals", season.Goals()},
        {"leagueGoals", season._leagueGoals},
        {"assists", season._assists},
        {"shots", season._shots},
        {"stars", season._starPlayer},
        {"passes", season._successfulPasses + season._failedPasses},
        {"completed", season._successfulPasses},
        {"fouls", season._fouls},
        {"yellows", season._yellowCards},
        {"reds", season._redCards},
    };
    const bool known = player.PlayerScouted();
    for (const auto& [name, count] : counts)
        Put(name, known ? std::to_string(count) : kUnknown);
    // Holds no value when there is no rate to give. That must be tested before it is read, and the
    // card then says not applicable. A player who was not scouted gets the question mark first.
    const auto success = PlayerReports::PassSuccess(player);
    Put("passSuccess", !known ? kUnknown : success ? FormatPercent(RoundToInt(*success)) : T::NotApplicable());
    // Scholars have no such figures to show, so the whole card disappears for them.
    SetVisible(!player.IsScholar());
}

// The caller decides whether his character is known, as this card does not ask about scouting
// itself. His playing style is shown in either case.
void CharacterCard::SetPlayer(const Player& player, bool known) const
{
    Put("style", Utils::GetPlayingStyleString(player._preferredPlaystyle));
    Put("personality", known ? player.GetPersonaliyString() : kUnknown);
    Put("behaviour", known ? player.GetBehaviourString() : kUnknown);
    Put("mentality", known ? player.GetAgressionString() : kUnknown);
    Put("workRate", known ? player.GetWorkRateString() : kUnknown);
}

void ReportCard::SetPlayer(const Player& player)
{
    Club* club = MyClub();
    // Set on each call, so that a card hidden while the user had no club comes back once he has
    // one.
    SetVisible(club != nullptr);
    if (!club)
        return Log::Error("User has no club");
    // The manager or his assistant speaks for the user's own seniors, the academy manager for
    // scholars and a scout for the rest. The result is dereferenced at once, so the chosen post
    // must be filled.
    const Staff& speaker = *(IsKnownToManager(player) ? ManagerOrAssistant(*club)
                             : player.IsScholar()     ? club->GetStaffMember(StaffType::AcademyManager)
                                                      : PlayerReports::GetScoutForReport(player));
    Avatar(Find("speaker")).SetStaff(speaker);
    Put("speakerName", speaker._name);
    Put("speakerRole", Utils::GetRoleString(speaker));
    // Here the terms become texts. Each can be called, since StatementsOn has dropped the empty
    // ones.
    _lines.SetListData(StatementsOn(player, *club), [](const Line& line, const Statement& statement) {
        line.SetText(statement.words());
        line.icon.SetText(statement.icon);
        line.icon.SetTone(statement.tone);
    });
}
