/*
 * Moves morale at the user's club, and the confidence of its fans and board, by one fortnight's
 * step. UpdateMoraleBiWeekly checks the club and the date, then builds a Climate, whose
 * constructor turns the state of the club into small point values. MoveMorale and MoveConfidence
 * add up different selections of these for each group. The Climate is filled before anything
 * moves, so both work from one snapshot, and the follow-up checks run last to see the new morale.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/competitions/domestic/League.h"
#include "game/squad/morale/ClubMood.h"

#include <utility>

namespace {

/// The club's place in its league by some measure, from 1 for the greatest; 0 when it is in none.
int PlaceBy(const Club& club, auto measure)
{
    if (!club.GetCurrentLeague())
        return 0;
    std::vector<Club*> table = club.GetCurrentLeague()->GetLeagueTable();
    SortByDescending(table, measure);
    return IndexOf(table, &club) + 1;
}

/// Nobody likes to see the one in charge hoard a fortune.
float ResentmentOfWealth(int coins)
{
    if (coins > 1'000'000)
        return -3;
    return coins > 400'000 ? -2 : 0;
}

float StyleFit(const Staff* staff, int style, float alike, float unlike)
{
    if (!staff)
        return 0;
    return staff->_preferredPlaystyle() == style ? alike : unlike;
}

/// Everything that the people at and around a club weigh up every fortnight, each in points of morale.
struct Climate {
    // The four steps write separate fields and read none of each other's, so their order is free.
    // They do need manager, coach and assistant to be set already; each of these may be null.
    explicit Climate(Club& forClub)
        : club(forClub), manager(club.GetManager()), coach(club.GetStaffMember(StaffType::HeadCoach)),
          assistant(club.GetAssistantManager())
    {
        WeighPeople();
        WeighFacilities();
        WeighMoney();
        WeighStanding();
    }

    float FitWithManager(int style) const
    {
        return StyleFit(manager, style, settings.matchManagersPlayingStyle, settings.doesntMatchManagersPlayingStyle);
    }

    float FitWithBackRoom(int style) const
    {
        return StyleFit(coach, style, settings.matchCoachesPlayingStyle, settings.doesntMatchCoachesPlayingStyle) +
               StyleFit(assistant, style, settings.matchAssManagersPlayingStyle,
                        settings.doesntMatchAssManagersPlayingStyle);
    }

    void WeighPeople()
    {
        const auto clubRating = static_cast<float>(club.GetClubRating());
        // Points by which someone's rating beats the club's, negative when he is below its level.
        // A vacant post gives 0, not a full deficit.
        const auto edge = [clubRating](const Staff* staff) {
            return staff ? static_cast<float>(staff->GetRating()) - clubRating : 0;
        };
        // Morale 60 is neutral: a manager at 80 gives 80 / 20 - 3 = 1 times the multiplier, one at
        // 40 gives -1 times it.
        if (manager)
            mood = settings.managersMoraleEffectMultiplier * (manager->_morale / 20 - 3);
        managerRating = edge(manager) * settings.managersRatingEffectPerPoint;
        backRoomRating = edge(coach) * settings.coachesRatingEffectPerPoint +
                         edge(assistant) * settings.assManagersRatingEffectPerPoint;
        staffQuality = (club.Staffing().GetWeightedStaffRating() - clubRating) * settings.staffRatingMultiplier;
        // A rating 10 below the club's is neutral. A user rated 70 at a club rated 77 gives 3 / 30
        // = 0.1, and 500,000 coins pull that down to -1.9.
        you = (User().GetRating() + 10 - clubRating) / 30 + ResentmentOfWealth(User().GetCoinBalance());
        if (User().trainingIntensity == 0 || User().trainingIntensity == 2)
            intensity = User().trainingIntensity == 0 ? -0.5f : 0.5f;
    }

    void WeighFacilities()
    {
        const int expected = club.GetExpectedFacilityTier();
        // Reaching the expected tier is enough. This value is kept apart as well as added to
        // facilities, since players react to the training ground alone.
        training = club._trainingLevel < expected ? settings.trainingGroundFacilitiesInSdequateChange
                                                  : settings.trainingGroundFacilitiesAdequateChange;
        facilities = training;
        facilities += club._youthLevel < expected ? settings.youthFacilitiesInAdequateChange
                                                  : settings.youthFacilitiesAdequateChange;
        facilities += club._facilitiesLevel < expected ? settings.commercialFacilitiesInAdequateChange
                                                       : settings.commercialFacilitiesAdequateChange;
    }

    void WeighMoney()
    {
        const FinanceController& books = club.Finances();
        finance =
            books._financialHealth <= 3 ? settings.financialHealthAboveEffect : settings.financialHealthBelowEffect;
        // A lower _financialHealth is better: 1 gives 5 * 0.25 - 0.75 = 0.5, 3 gives 0 and 6 gives
        // -0.75.
        health = static_cast<float>(6 - books._financialHealth) * 0.25f - 0.75f;
        wageBudget =
            books.GetRemainingWageBudget(true) < 0 ? settings.overWageBudgetEffect : settings.underWageBudgetEffect;
        financialConfidence = static_cast<float>(books.GetFinancialConfidence() - 75) / 100;
    }

    void WeighStanding()
    {
        // Outside this window expectation stays 0, so the current league rank plays no part.
        // Inside it, a rank equal to the expected one still counts as in line.
        if (MoraleManager::IsDateValidForBiWeeklyChecks(Today(), settings.startAddingExpectationMorale,
                                                        settings.stopAddingExpectationMorale))
            expectation = club._leagueRank > club._expectedRank ? settings.notInLineWExpectationsEffect
                                                                : settings.inLineWExpectationsEffect;
        if (const int place = PlaceBy(club, &Club::GetClubRating))
            squadRank =
                place <= club._expectedRank ? settings.higherThanSquadRatingExp : settings.lowerThanSquadRatingExp;
        const int wagePlace = PlaceBy(club, [](const Club* rival) { return rival->Finances()._wageBudget; });
        // Positive when the budget ranks below the target: 12th on wages with 8th expected gives 4
        // / 20 = 0.2.
        wageVsExpected = static_cast<float>(wagePlace - club._expectedRank) / 20;
    }

    const MoraleSettings& settings = MoraleManager::Instance();
    Club& club;
    const Staff* manager;
    const Staff* coach;
    const Staff* assistant;

    float mood = 0; ///< The manager's morale rubs off on the others.
    float managerRating = 0;
    float backRoomRating = 0; ///< The head coach and the assistant.
    float staffQuality = 0;
    float you = 0; ///< The user's standing and wealth.
    float intensity = 0;
    float training = 0;
    float facilities = 0; ///< The training ground, the academy and the club's own.
    float finance = 0;
    float health = 0;
    float wageBudget = 0;
    float financialConfidence = 0;
    float expectation = 0;
    float squadRank = 0;
    float wageVsExpected = 0; ///< Credit for aiming higher than the wage budget warrants.
};

void MoveMorale(const Climate& climate)
{
    const ClubMood people(climate.club);
    const float workplace = climate.facilities + climate.expectation + climate.finance + climate.you;
    const float leadership = climate.managerRating + climate.mood;

    // The manager's own rating, mood and style are left out of his sum and go to the people under
    // him; he responds to the back room instead.
    people.MoveManager([&](const Staff& manager) {
        return workplace + climate.backRoomRating + climate.FitWithBackRoom(manager._preferredPlaystyle()) +
               climate.squadRank;
    });
    people.MoveOtherStaff([&](const Staff& staff) {
        return workplace + leadership + climate.FitWithManager(staff._preferredPlaystyle());
    });
    // Players get the training ground but not the facilities total, and no share of finance or
    // expectation.
    people.MovePlayers([&](const Player& player) {
        const float fit =
            climate.FitWithManager(player._preferredPlaystyle) + climate.FitWithBackRoom(player._preferredPlaystyle);
        return leadership + climate.backRoomRating + fit + climate.training + climate.intensity + climate.you +
               (player.IsInjured() ? climate.settings.injuredMoraleChange : 0);
    });
}

void MoveConfidence(const Climate& climate)
{
    // When the user is the manager himself, the manager's rating drops out of each sum below that
    // uses appointment.
    const float appointment = User().IsManager() ? 0 : climate.managerRating;
    const float clubStyle = climate.FitWithManager(static_cast<int>(climate.club._playingStyle));
    const float stewardship = climate.facilities + climate.squadRank + climate.you;
    const float results = climate.expectation + climate.wageVsExpected + appointment;

    MoraleManager::UpdateFansConfidenceInYou(stewardship + climate.health);
    MoraleManager::UpdateFansConfidenceInManager(climate.expectation + climate.squadRank + clubStyle + appointment);
    MoraleManager::UpdateBoardConfidenceInManager(results);
    MoraleManager::UpdateBoardConfidenceInFinances(climate.wageBudget + climate.health);
    MoraleManager::UpdateBoardConfidenceInYou(stewardship + results + climate.staffQuality +
                                              climate.financialConfidence);
}

} // namespace

bool MoraleManager::IsDateValidForBiWeeklyChecks(Date date, DayMonthType start, DayMonthType stop)
{
    // A single 0 among the four numbers opens the window for the whole year.
    if (IsOneOf(0, start.day, start.month, stop.day, stop.month))
        return true;
    // Pairs compare month first, then day. From 10 August to 15 May, 20 December passes as (12,
    // 20) >= (8, 10), while 1 June fails both tests. The start must fall later in the year than
    // the stop; otherwise the two tests together let every date through.
    const std::pair today(date.Month(), date.Day());
    return today <= std::pair(stop.month, stop.day) || today >= std::pair(start.month, start.day);
}

// Nothing here counts days: each call inside the window applies a full fortnight's change, so the
// caller must keep the rhythm.
void MoraleManager::UpdateMoraleBiWeekly()
{
    if (!MyClub() || !IsDateValidForBiWeeklyChecks(Today(), Instance().startAddingBiWeeklyMorale,
                                                   Instance().stopAddingBiWeeklyMorale))
        return;
    const Climate climate(*MyClub());
    MoveMorale(climate);
    MoveConfidence(climate);
    PostMoraleUpdateChecks();
}
