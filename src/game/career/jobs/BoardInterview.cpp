/*
 * Runs a board conversation as a state machine whose current state decides the text, the captions
 * and the effect of each answer. Accepting moves a page forward until the page is an offer, where
 * TakeCharge hands the club to the user and ends the conversation. One-page offers reach that
 * point on their first page, while the game introduction walks its own run of states and never
 * touches a club. The numeric order of the states matters, because paging and the range tests
 * compute with it.
 */
#include "game/career/jobs/BoardInterview.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/market/TransferMarket.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

namespace Terms = ScriptLocalization;
using enum BoardInterview::InterviewState;

// Compared with the manager's rating minus the club's: a lead of 7 is good, 6 down to -2 is
// average, and -3 or less is poor.
constexpr int kGoodManagerLead = 6;
constexpr int kPoorManagerLag = 3;
constexpr int kRatingGapForgiven = 6;

// Page() indexes this list, so it needs one entry, in order, for each state from GameIntro1 to
// GameIntro9.
constexpr Term kIntroduction[] = {Terms::IntroWELCOME, Terms::IntroRESP, Terms::IntroDIR,
                                  Terms::IntroRAT,     Terms::IntroREP,  Terms::IntroTACT,
                                  Terms::IntroPHIL,    Terms::IntroMAN,  Terms::IntroCHAIR};

std::string Opening(const Club& club, InterviewType type)
{
    switch (type) {
    case InterviewType::Standard: return Terms::InterviewIntoStandard.Formatted();
    case InterviewType::EmailJob1:
    case InterviewType::EmailJob2: return Terms::InterviewIntoJob1.Formatted();
    case InterviewType::EmailJob3BestInLeague: return Terms::InterviewIntoJobBestInLeague.Formatted();
    case InterviewType::EmailJob3PlusFive: return Terms::InterviewIntoJobPlusFive.Formatted();
    case InterviewType::EmailJob4: return Terms::InterviewIntoJob4.Formatted();
    case InterviewType::EmailJob5: return Terms::InterviewIntoJob5.Formatted();
    case InterviewType::AnyClub: return Terms::InterviewIntoJobanyclub(club.GetHitTargetBonusCalc(true));
    case InterviewType::PurchaseClub: return Terms::ClubPurchaseConf(club.GetTakoverCost());
    case InterviewType::GameIntroduction: break;
    }
    return {};
}

// From May to September the text describes the playing style in place of the current league
// position.
std::string ClubInfo(const Club& club)
{
    if (Today().Month() < May || Today().Month() > September)
        return Terms::InterviewClubInfoLate(club.GetExpectedFinishAsString(), club.GetCurrentPositionString());
    return Terms::InterviewClubInfoEarly(Utils::GetPlayingStyleInSentence(static_cast<int>(club._playingStyle)),
                                         club.GetExpectedFinishAsString());
}

std::string ManagerVerdict(const Club& club)
{
    const Staff* manager = club.GetPermanentStaffMember(StaffType::Manager);
    if (!manager)
        return Terms::InterviewCurrentManagerNone.Formatted();
    const int lead = manager->GetRating() - club.GetClubRating();
    const Term verdict = lead > kGoodManagerLead   ? Terms::InterviewCurrentManagerGood
                         : lead > -kPoorManagerLag ? Terms::InterviewCurrentManagerAverage
                                                   : Terms::InterviewCurrentManagerPoor;
    return Terms::InterviewCurrentManager(manager->_name, verdict());
}

// Judges the squad by where the club's rating ranks it in its league against the rank expected of
// it. With an expected rank of 5, ranks 1 to 4 are strong, 5 to 7 good, and 8 or lower not strong.
std::string SquadVerdict(const Club& club)
{
    const League* league = CompetitionManager::GetLeague(club._countryID, club._tier);
    if (!league)
        return {};
    // A separate vector, so sorting it by rating leaves the league's own table in order.
    std::vector<Club*> byStrength = league->GetLeagueTable();
    if (byStrength.empty())
        return Terms::InterviewSquadStrong.Formatted();
    SortByDescending(byStrength, &Club::GetClubRating);
    const int rank = IndexOf(byStrength, &club) + 1;
    // Rank 0 means that the club was not found in its league's table, so there is nothing to
    // compare.
    if (rank == 0)
        return {};
    if (rank < club._expectedRank)
        return Terms::InterviewSquadStrong.Formatted();
    return rank <= club._expectedRank + 2 ? Terms::InterviewSquadGood.Formatted()
                                          : Terms::InterviewSquadNotStrong.Formatted();
}

} // namespace

BoardInterview::BoardInterview(Club& club, InterviewType type, int termOffered)
    : interviewingForClub(&club), interviewType(type), term(termOffered), currentState(intro)
{}

// Starts in checkTier, a state that no page leads to. OnAccept ignores it, so declining is the
// only way out.
BoardInterview BoardInterview::BadgeWarning(Club& club, InterviewType type, int termOffered)
{
    BoardInterview warning(club, type, termOffered);
    warning.currentState = checkTier;
    return warning;
}

// Starts from the user's managerial rating and adds two points for each point of gap beyond the
// forgiven six. A club 10 points above the user adds 2 * (10 - 6) = 8; a gap of 6 or less adds
// nothing.
int BoardInterview::GetDesiredRatingForClub(const Club& forClub)
{
    const int gap = forClub.GetClubRating() - ToInt(User().GetRating());
    return User().managerialRating + 2 * std::max(gap - kRatingGapForgiven, 0);
}

std::string BoardInterview::GetDisplayText() const
{
    // Must come before the dereference below: the introduction has no club and its pointer is
    // null.
    if (currentState >= GameIntro1)
        return kIntroduction[Page()].Formatted();
    const Club& club = *interviewingForClub;
    switch (currentState) {
    case checkTier: return Terms::InterviewCheckTier(Staff::GetCoachingQualification(GetDesiredRatingForClub(club)));
    case intro: return Opening(club, interviewType);
    case clubInfo: return ClubInfo(club);
    case currentManager: return ManagerVerdict(club);
    case squadDetails: return SquadVerdict(club);
    case funds: return Terms::InterviewFunds.Formatted();
    // The date that `ZEFUser::SignContract` will hold, counted from this year: counted from the season's end, the
    // offer would name a date a year short of it from January to June.
    default: return Terms::InterviewSummaryContract(Dates::InWords(Date(Today().Year() + term, June, 30)));
    }
}

std::string BoardInterview::DeclineCaption() const
{
    if (currentState == checkTier)
        return Terms::BACK();
    // The last introduction page has nothing left to skip, so it offers one answer only.
    if (currentState >= GameIntro1)
        return currentState == GameIntro9 ? "" : Terms::Skip_Intro();
    return IsOffer() ? Terms::Decline() : Terms::Skip();
}

std::string BoardInterview::AcceptCaption() const
{
    if (currentState == checkTier)
        return {};
    return IsOffer() ? Terms::Accept() : Terms::ButtonOkay();
}

// Only a purchase depends on money. This test spends nothing; TakeCharge takes the coins and can
// still refuse.
bool BoardInterview::CanAccept() const
{
    return interviewType != InterviewType::PurchaseClub || User().CanAfford(interviewingForClub->GetTakoverCost());
}

bool BoardInterview::IsOnePageOffer() const
{
    return IsOneOf(interviewType, InterviewType::AnyClub, InterviewType::PurchaseClub);
}

bool BoardInterview::IsOffer() const
{
    return currentState == summary || (currentState == intro && IsOnePageOffer());
}

// Turns the state into a page number from 0. checkTier lies one before intro and would give -1,
// which the clamp lifts to 0. Interviews by mail skip funds, so their summary would be page 5 of 5
// counted from 0; the clamp brings it to 4, the last page.
int BoardInterview::Page() const
{
    if (currentState >= GameIntro1)
        return Index(currentState) - Index(GameIntro1);
    return std::clamp(Index(currentState) - Index(intro), 0, PageCount() - 1);
}

int BoardInterview::PageCount() const
{
    if (currentState >= GameIntro1)
        return Count(kIntroduction);
    if (currentState == checkTier || IsOnePageOffer())
        return 1;
    // checkTier holds index 0, so the index of a later state equals the number of pages from intro
    // up to it: 6 with funds, 5 without.
    return Index(interviewType == InterviewType::Standard ? summary : funds);
}

void BoardInterview::OnAccept()
{
    if (_over || currentState == checkTier)
        return;
    // Offers are handled first, because the state after summary is GameIntro1 and stepping on from
    // there would enter the introduction.
    if (IsOffer())
        TakeCharge();
    else if (currentState == GameIntro9)
        _over = true;
    else if (currentState == squadDetails && interviewType != InterviewType::Standard)
        currentState = summary;
    else
        currentState = static_cast<InterviewState>(Index(currentState) + 1);
}

// In a standard interview, skipping an early page jumps to the contract, which still has to be
// accepted or declined. Elsewhere declining ends the conversation.
void BoardInterview::OnDecline()
{
    if (interviewType == InterviewType::Standard && currentState >= intro && currentState <= funds)
        currentState = summary;
    else
        _over = true;
}

void BoardInterview::TakeCharge()
{
    Club& club = *interviewingForClub;
    const bool buying = interviewType == InterviewType::PurchaseClub;
    // Payment comes before any change, so a failed one leaves the conversation open on the same
    // page.
    if (buying && !User().SpendCoins(club.GetTakoverCost()))
        return;
    _over = true;
    // A buyer becomes chairman and has no contract length, so -1 is passed in place of the term.
    GameController::Instance().SetClub(&club, buying ? -1 : term, club.IsCustomClub(),
                                       interviewType == InterviewType::AnyClub,
                                       buying ? UserRole::Chairman : UserRole::Director);
    TransferMarket::ClearTransferHistory();
    TransferMarket::ClearGlobalTransferHistory();
}
