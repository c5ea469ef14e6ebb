/*
 * Follows sponsorship money from the catalogue and the valuation of a deal to signing, payment,
 * expiry and replacement. The catalogue tests need no club; the others use the shared fixture, set
 * a date, run the renewal or advertising check directly, and read the books or mail. Since the
 * checks depend on the current date, the date has to be set before they are called.
 */
#include "game/clubs/finance/BooksTest.h"
#include "game/clubs/finance/SponsorshipManager.h"

#include <numeric>

using Sponsors = BooksTest;

TEST(SponsorCatalogue, AmountsRoundToEvenSteps)
{
    // Amounts halfway between two steps go to the even one: 145 becomes 140, but 155 becomes 160,
    // and 1,250 drops to 1,200 while 1,350 rises to 1,400.
    for (const auto& [amount, rounded] : {std::pair{145, 140}, {155, 160}, {625, 600}, {1'250, 1'200}, {1'350, 1'400}})
        EXPECT_EQ(FinanceController::RoundSponsorship(amount), rounded);
}

TEST(SponsorCatalogue, ADrawNeverPicksAnExcludedSponsor)
{
    std::vector<int> taken(SponsorshipManager::Sponsors().size());
    std::iota(taken.begin(), taken.end(), 0);
    EXPECT_EQ(SponsorshipManager::GenerateRandomSponsor(taken), kNoSponsor);
    // Frees a single id in a list that excluded the whole catalogue, so the random draw has just
    // one possible result.
    taken[9] = kNoSponsor;
    EXPECT_EQ(SponsorshipManager::GenerateRandomSponsor(taken), 9);
    EXPECT_EQ(SponsorshipManager::GetSponsorName(kNoSponsor), "");
    EXPECT_EQ(SponsorshipManager::GetSponsorAgentAvatar(Count(taken)), 0);
}

TEST_F(Sponsors, DealsAreWorthTheirShareOfTheClubsExposure)
{
    // 33,333 for the fans, 600,000 for the stage and 3,000 for turning up.
    EXPECT_EQ(books.GetBaseSponsorshipAmount(SponsorshipType::max, false), 636'300);
    // Three tenths of the 636,300 above is 190,890, which rounds to 190,900.
    EXPECT_EQ(books.GetBaseSponsorshipAmount(SponsorshipType::ShirtS, false), 190'900);
    EXPECT_EQ(books.GetBaseSponsorshipAmount(SponsorshipType::NamingRights, true), 20'160'000);
    EXPECT_EQ(books.GetPremiumSponsorshipAmount(PremiumAdvertisingType::DigitalPartner, false), 38'800);
}

TEST_F(Sponsors, AdvertisersAndNamingRightsPayUpFrontAndNeverWeekly)
{
    SetWeeksLeft(20);
    books.UpdateStadiumAdvertiser(3, 5'000);
    books.UpdateSponsorship(SponsorshipType::NamingRights, 4, 2025, 9'000'000);
    // The advertiser pays 5,000 for each of the 20 weeks at once. Signing the naming rights adds
    // nothing to this week's income yet.
    EXPECT_EQ(books._twSponsorshipIncome, 100'000);
    EXPECT_EQ(books.GetSponsorshipRevenue(SponsorshipType::max, false), 0);
    // The 9,000,000 is spread over the three seasons ending in 2023, 2024 and 2025, so one season
    // brings 3,000,000 on top of the advertiser's 100,000.
    EXPECT_EQ(books.GetSponsorshipRevenue(SponsorshipType::max, true), 3'100'000);

    books.StartSeasonSponsorship();
    EXPECT_EQ(books._twSponsorshipIncome, 3'100'000);
    // The advertiser's slot is free again once the new season starts.
    EXPECT_EQ(books.GetStadiumAdvertisingSlotsAvailable(), 5);
}

TEST_F(Sponsors, NamingRightsEndEvenIfTheUserWasAwayOnTheirLastDay)
{
    books.UpdateSponsorship(SponsorshipType::NamingRights, 4, 2025, 9'000'000);
    // No check runs on 30 June 2025 itself, so expiry has to mean that the date has passed, not
    // that today is the day.
    for (const auto& [today, sponsor] : {std::pair{Date(2025, 6, 29), 4}, {Date(2026, 2, 1), kNoSponsor}}) {
        DateManager::SetDate(today);
        books.CheckSponsorshipRenewals();
        EXPECT_EQ(books.GetSponsor(SponsorshipType::NamingRights), sponsor);
    }
}

TEST_F(Sponsors, ADealThatLapsesIsReplacedByTheEndOfSeptember)
{
    club._expectedRank = 1;
    club._leagueRank = 8;
    books.UpdateSponsorship(SponsorshipType::Kit, 2, 2022, 1'000);
    const auto checkOn = [&](int month, int day) {
        DateManager::SetDate(Date(2022, month, day));
        books.CheckSponsorshipRenewals();
    };

    // A week before the deal ends on 30 June, the sponsor's refusal arrives while the deal still
    // stands.
    checkOn(6, 23);
    EXPECT_TRUE(HasMail(MailType::SponsorNoRenewal));
    checkOn(6, 30);
    EXPECT_EQ(books.GetSponsor(SponsorshipType::Kit), kNoSponsor);
    EXPECT_TRUE(HasMail(MailType::SponsorOfferGood) || HasMail(MailType::SponsorOfferNotGood));
    // The empty slot is filled by this one check, with a deal to the next 30 June. Naming rights
    // are not filled in this way.
    checkOn(9, 30);
    EXPECT_EQ(books.GetSponsorExpiry(SponsorshipType::Kit), Date(2023, 6, 30));
    EXPECT_GT(books.GetSponsorshipRevenue(SponsorshipType::Kit, false), 0);
    EXPECT_EQ(books.GetSponsor(SponsorshipType::NamingRights), kNoSponsor);
}

TEST_F(Sponsors, ANewManagersDealsAllEndInTheFuture)
{
    // Deals end on 30 June, so one signed on that day must run to the following year, while the
    // day before may still give 2022.
    for (const auto& [start, soonest] :
         {std::pair{Date(2022, 6, 29), 2022}, {Date(2022, 6, 30), 2023}, {Date(2023, 2, 1), 2023}}) {
        DateManager::SetDate(start);
        books.SetSponsorsForNewManager();
        EXPECT_EQ(std::ranges::min(std::span(books._sponsorshipExpiryYears).first(5)), soonest);
    }
}

TEST_F(Sponsors, TheCommercialManagerSellsBoardsUntilTheOffersRunOut)
{
    User().leaveAddBoardsToStaff = true;
    books._remainingStadiumAdvertisingOffers = 2;
    // Far more calls than offers: sales must stop at two although three slots are still free.
    for (int day = 0; day < 200; ++day)
        books.UpdateStadiumAdvertoserEmails();

    EXPECT_EQ(books.GetStadiumAdvertisingSlotsAvailable(), 3);
    // The second sale must not pick the advertiser already on a board.
    EXPECT_NE(books.GetStadiumAdvertiser(0), books.GetStadiumAdvertiser(1));
    EXPECT_TRUE(HasMail(MailType::AdvertisingSpaceAvailable));
    EXPECT_EQ(books.RecalculateRemainingAdvertisingOffers(true), 12);
}
