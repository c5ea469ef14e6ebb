/*
 * Decides which matches are shown on television, tells a club about it by mail and sets the fee.
 * BroadcastNews holds the choice: some matches are shown by right, while early rounds of major
 * cups compete on the rating gap between the sides. WillFixtureBeTelevised turns that into a yes
 * or no and sends the mail. GetBroadcastMatchTVMoney works out the fee without asking whether the
 * match is shown, so the caller has to ask first.
 */
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/core/Fixture.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

/// By rounds to go to the final; a replay gets half.
constexpr int kMajorCupFees[] = {2'000'000, 1'000'000, 400'000, 250'000, 200'000, 150'000, 100'000, 80'000, 75'000};
// Tier 1 is the highest, so tiers 1 and 2 are the major cups.
constexpr int kLowestMajorCupTier = 2;
constexpr int kThirdCupFinalFee = 150'000;
constexpr int kFourthCupFinalFee = 100'000;
constexpr int kPlayoffFinalFee = 1'500'000;
constexpr int kPlayoffFee = 400'000;
constexpr int kSuperCupFee = 1'000'000;

/// Broadcasters anywhere else pay half.
constexpr Country kBigMarkets[] = {Country::Argentina, Country::Brazil,  Country::US,    Country::England,
                                   Country::France,    Country::Germany, Country::Italy, Country::Spain};

constexpr int kTelevisedTiesPerRound = 4;
constexpr int kTelevisedReplaysPerRound = 1;
constexpr int kMailDays = 7;

int CupFee(const CupData& cup, const Fixture& fixture)
{
    const int roundsToGo = cup.GetRoundCount() - fixture._round;
    // Below the major cups just the final earns a fee, and from tier 5 down not even that.
    if (cup._tier > kLowestMajorCupTier) {
        if (roundsToGo != 0)
            return 0;
        return cup._tier == 3 ? kThirdCupFinalFee : cup._tier == 4 ? kFourthCupFinalFee : 0;
    }
    // Keeps the index inside the table: nine or more rounds before the final, or a round past the
    // last, earns nothing.
    if (roundsToGo < 0 || roundsToGo >= std::ssize(kMajorCupFees))
        return 0;
    return kMajorCupFees[roundsToGo] / (Knockout::FollowsEarlierMatch(fixture) ? 2 : 1);
}

int RatingGap(const Fixture* fixture)
{
    // A tie with an open side counts as having no gap, which puts it behind every real mismatch.
    if (!fixture->_homeTeam || !fixture->_awayTeam)
        return 0;
    return std::abs(fixture->_homeTeam->GetClubRating() - fixture->_awayTeam->GetClubRating());
}

/// In the early rounds the cameras go where the biggest upsets could happen.
bool IsPickOfTheRound(const Fixture& fixture)
{
    const bool isReplay = Knockout::FollowsEarlierMatch(fixture);
    std::vector<Fixture*> ties = Knockout::RoundFixtures(fixture._compID, fixture._round);
    // A replay is ranked against the round's other replays alone, and just the one with the widest
    // gap is shown.
    if (isReplay)
        std::erase_if(ties, [](const Fixture* tie) { return !Knockout::FollowsEarlierMatch(*tie); });
    // Widest gap first. The sort is stable, so ties with equal gaps keep the round's order and the
    // pick among them does not shift from one call to the next.
    std::ranges::stable_sort(ties, std::greater{}, RatingGap);
    // Compares addresses, so the fixture passed in must be the very object in the round's list; a
    // copy would not be found.
    const auto found = std::ranges::find(ties, &fixture);
    return found != ties.end() &&
           found - ties.begin() < (isReplay ? kTelevisedReplaysPerRound : kTelevisedTiesPerRound);
}

/// The mail that announces a televised fixture; none for one that is not shown.
std::optional<MailType> BroadcastNews(const Fixture& fixture)
{
    if (fixture._fixtureType == FixtureType::Playoffs || fixture._fixtureType == FixtureType::SuperCup)
        return MailType::CupGameAutoTV;
    const CupData* cup =
        fixture._fixtureType == FixtureType::DomCup ? CompetitionManager::GetCupByID(fixture._compID) : nullptr;
    if (!cup)
        return std::nullopt;

    const bool isMajor = cup->_tier <= kLowestMajorCupTier;
    const int roundsToGo = cup->GetRoundCount() - fixture._round;
    // Finals in every tier and the semi-finals of major cups are shown without competing for a
    // slot.
    if (roundsToGo == 0 || (isMajor && roundsToGo == 1))
        return MailType::CupGameAutoTV;
    // The fee is checked before the pick, so a round too early to earn anything is not shown. Five
    // rounds before a major final a first match is worth 150,000, if its gap is among the top
    // four.
    if (isMajor && CupFee(*cup, fixture) > 0 && IsPickOfTheRound(fixture))
        return MailType::CupGameTV;
    return std::nullopt;
}

} // namespace

// Each call with a club can add a mail, so code that needs just the answer should pass no club.
// Without a commercial manager no mail goes out, but the answer is the same.
bool CompetitionManager::WillFixtureBeTelevised(const Fixture& fixture, Club* sendEmailToClub)
{
    const std::optional<MailType> news = BroadcastNews(fixture);
    if (!news)
        return false;
    if (const Staff* sender = sendEmailToClub ? sendEmailToClub->GetStaffMember(StaffType::CommercialManager) : nullptr)
        MailManager::AddMail(
            *news, sender->_name,
            {.expiry = kMailDays, .answer = MailAnswer::MustOpen, .club = sendEmailToClub, .value1 = fixture._gameID});
    return true;
}

int CompetitionManager::GetBroadcastMatchTVMoney(const Fixture& fixture)
{
    // Returns before the market is looked at, so this fee is not halved.
    if (fixture._fixtureType == FixtureType::SuperCup)
        return kSuperCupFee;

    int fee = 0;
    if (fixture._fixtureType == FixtureType::DomCup) {
        if (const CupData* cup = GetCupByID(fixture._compID))
            fee = CupFee(*cup, fixture);
    } else if (fixture._fixtureType == FixtureType::Playoffs) {
        const League* league = FindLeague(fixture._compID);
        // A play-off whose league is not found gets the ordinary play-off fee.
        fee = league && fixture._round == league->PlayoffFinalRound() ? kPlayoffFinalFee : kPlayoffFee;
    }
    // The home side's country decides the market, and a missing home side counts as a small one. A
    // major cup final brings 2,000,000 with an English home side but 1,000,000 with a Scottish
    // one.
    const bool bigMarket = fixture._homeTeam && Contains(kBigMarkets, fixture._homeTeam->GetCountry());
    return bigMarket ? fee : fee / 2;
}
