/*
 * Walks the stadium screens through three scripted journeys: building with money and coins, being
 * refused and then building a new stadium, and picturing the ground at a spread of levels. Each
 * journey starts a career, writes club levels, coins or debts straight into the game's state, then
 * taps through the real interface and compares what is shown with what changed. Steps run strictly
 * in order, because a tap acts on whichever site, pop-up or page the previous step left open. The
 * helpers above the journeys share that open screen and so carry preconditions of their own.
 */
#include "base/Format.h"
#include "engine/Robot.h"
#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/stadium/BuildingWindows.h"
#include "screens/stadium/FacilitiesUpgradePopUp.h"
#include "screens/stadium/StadiumFacilities_Panel.h"
#include "screens/stadium/StadiumUpgrade_Popup.h"
#include "screens/stadium/Stadium_Panel.h"
#include "tour/Tour.h"

namespace {

StadiumController& View()
{
    return Panel<Stadium_Panel>()._stadController;
}

// Waits out the camera's flight first; a picture taken straight after a tap could catch the view
// halfway between sites.
void PictureOnArrival(Tour& tour, const std::string& name)
{
    tour.WaitUntil([] { return !View()._camCont.IsFlying(); }, "the camera to arrive", 2);
    tour.Picture(name);
}

// Writes the levels directly, so no job starts and nothing is charged. All five facilities get the
// same value, and nothing is clamped here, so callers must pass levels that the game accepts.
void SetLevels(Club& club, int stadiumLevel, int facilities)
{
    club._stadiumLevel = stadiumLevel;
    club._facilitiesLevel = club._trainingLevel = club._youthLevel = facilities;
    club._fitnessLevel = club._medicalLevel = facilities;
}

/// Taps the button, and requires that it takes the coins which the pop-up shows.
void PayCoins(Tour& tour, std::string_view figure, std::string_view button)
{
    // The figure and the balance are both read before the tap, since paying changes the balance
    // and may close the pop-up. The charge is compared as formatted text, before any interruption
    // is answered.
    const std::string shown = tour.Find(figure).GetText("text");
    const int before = User().GetCoinBalance();
    tour.Tap(button);
    tour.Require(FormatNumber(before - User().GetCoinBalance(), "N0") == shown, "the coins shown are those charged");
    tour.AnswerInterruptions();
}

// Expects the building view to be open on the stadium, because two steps back from there reach the
// fitness centre by way of the medical centre. The fitness level must be below its top. On return
// the fitness centre is still selected, with its job running and already expedited.
void BuyFitnessCentre(Tour& tour, Club& club)
{
    const int level = club._fitnessLevel;
    tour.Tap("previous");
    tour.Require(tour.Sees(Words("Grounds.Medical")), "paging back from the stadium leads to the medical centre");
    tour.Tap("previous");
    tour.Tap("preview");
    tour.Require(View().LevelShown(FocusTarget::FitnessCenter) == level + 1, "the preview shows the next level");
    tour.Tap("upgrade");
    // Measured as a difference in the remaining transfer budget, so nothing else may spend from it
    // between here and the check.
    const int budget = club.Finances().GetRemainingTransferBudget(true);
    const std::string shown = tour.Find("moneyCost").GetText("text");
    tour.Tap("payMoney");
    tour.Require(Utils::GetFormattedCurrency(budget - club.Finances().GetRemainingTransferBudget(true)) == shown,
                 "the price shown is the price charged");
    tour.AnswerInterruptions();
    tour.Require(View().LevelShown(FocusTarget::FitnessCenter) == level,
                 "the old building stands until the work is done");
    PictureOnArrival(tour, "Works-fitness");

    tour.Tap("expedite");
    tour.Picture("Expedite");
    const std::string offer = tour.Find("expediteFinish").GetText("text");
    PayCoins(tour, "expediteCost", "payExpedite");
    // Only the digits are compared, so the wording around them may differ: "12 days" becomes "12",
    // which must occur in the offer read before paying. The empty check matters because an empty
    // string is found in any text.
    std::string left = tour.Find("remaining").GetText("text");
    std::erase_if(left, [](char c) { return c < '0' || c > '9'; });
    tour.Require(!left.empty() && offer.find(left) != std::string::npos,
                 "the shifts finish the work when the offer said");
    tour.Require(!tour.Find("expedite").IsEnabled(), "a job is expedited only once");
}

const Journey kBuilding([](Tour& tour) {
    tour.StartCareer(ZEFUser::UserRole::Director, [] {
        return FirstWhere(AllClubs(),
                          [](Club* club) { return club->_countryID == Country::England && club->_tier == 1; });
    });
    Club& club = *MyClub();
    // The club keeps the ground and the buildings it has. The two that are built on here stand below their top level.
    club._facilitiesLevel = std::min(club._facilitiesLevel, club.GetStadiumTier() - 1);
    // Only ever lowers the level, leaving room for one upgrade: with a top tier of 6, a club at 6
    // starts from 5 and a club at 3 stays at 3.
    club._fitnessLevel = std::min(club._fitnessLevel, Club::GetMaxFacilityTier() - 1);
    // Kept from before the purchase, to be compared with the finished building at the end of the
    // journey.
    const int fitness = club._fitnessLevel;
    // Two tiers are added where they fit: a club one below the top gets one step, and a club at
    // the top gets 0, which the next check rejects.
    const int seatingSteps = std::min(2, Club::GetMaxSeatingTier() - club.GetSeatingTier());
    tour.Require(seatingSteps > 0, "the ground has room for more seats");
    User().AddCoins(150'000);
    tour.OpenTab("Grounds.Stadium");
    tour.Tap("upgradeFacilities");
    PayCoins(tour, "coinCost", "payCoins");
    tour.Require(!tour.FindOptional("upgradeFacilities"), "a running job is not sold again");
    tour.Picture("Summary-works");
    tour.ScrollToEnd("snapshot"); // The buildings below the fold are drawn as they come into sight.
    tour.Picture("Summary-end");

    tour.Tap("visit");
    tour.Expect<SeatingWindow>();
    BuyFitnessCentre(tour, club);
    // Returns from the fitness centre to the stadium, whose seating the following taps enlarge.
    tour.Tap("site0");
    for (int step = 0; step < seatingSteps; ++step)
        tour.Tap("more");
    PictureOnArrival(tour, "Seating-preview");
    tour.Tap("upgrade");
    PayCoins(tour, "coinCost", "payCoins");
    PictureOnArrival(tour, "Works-seating");

    const float yaw = View()._camCont.View().yaw;
    Robot::Swipe(tour.Find("view"), {100, -150});
    tour.Wait(1);
    tour.Require(View()._camCont.View().yaw > yaw + 10, "a drag turns the grounds");
    tour.Require(View()._camCont.View().pitch > CameraSettings().yMinLimit - 0.1f, "the camera stays above the ground");
    tour.Back();
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");

    const auto fitnessWorks = BuildingPlans::RunningJob(club, ConstructionType::fitness);
    tour.Require(fitnessWorks != nullptr, "the fitness centre is being built");
    // The remaining days are read after the expedite, so they already count the extra shifts. One
    // more day carries the date past completion: 10 days left means skipping 11.
    tour.SkipTo(DateManager::GetDate().AddDays(fitnessWorks->GetRemainingJobDuration() + 1));
    tour.OpenTab("Grounds.Stadium");
    tour.TapText(Words("Grounds.Fitness"));
    tour.Expect<FacilityWindow>();
    tour.Require(View().LevelShown(FocusTarget::FitnessCenter) == fitness + 1, "the new fitness centre stands");
});

const Journey kNewStadiumAndRefusals([](Tour& tour) {
    tour.StartCareer(ZEFUser::UserRole::Chairman);
    Club& club = *MyClub();
    SetLevels(club, 8, 1);
    // Empties the coin balance, so that neither coins nor money can pay for the upgrade tried
    // below.
    User().SpendCoins(User().GetCoinBalance());
    // Works already paid for run the club deeper into the red than the bank lets it go for more; the week's books
    // close on them.
    club.Finances().SpendDevFunds(club.Finances()._balance + 4 * club.Finances().GetThreshold());
    tour.SkipTo(Today().AddDays(7));
    tour.EnterScene(SceneID::Stadium);
    tour.Tap("site1");
    tour.Tap("upgrade");
    tour.Require(!tour.FindOptional("payMoney") && !tour.FindOptional("payCoins"), "nothing can be paid");
    tour.Picture("Refused");
    tour.Back();
    tour.Picture("Blocked");
    tour.Tap("liftBlock");
    tour.Require(!ConstructionController::AnyJobExists(club._clubID), "a refusal changes nothing");

    // Enough for the new stadium and for the extra shifts that hurry it on.
    User().AddCoins(70'000);
    tour.Tap("site0");
    tour.Tap("newStadium");
    tour.Tap("more");
    tour.Require(!tour.FindOptional("build"), "a club in debt cannot skip a tier");
    tour.Back();
    // The stadium level of 8 set at the start is shown as 2 here; the larger stadium previewed in
    // the plans must not linger.
    tour.Require(View().LevelShown(FocusTarget::Stadium) == 2, "closing the plans brings the real stadium back");
    tour.Tap("newStadium");
    // At 40,000 of the 70,000 coins added, 30,000 remain for the extra shifts bought later.
    tour.Require(tour.Find("price").GetText("text") == FormatNumber(40'000, "N0"), "the plans quote the whole price");
    tour.Tap("build");
    PayCoins(tour, "coinCost", "payCoins");
    const auto job = BuildingPlans::RunningJob(club, ConstructionType::stadium);
    tour.Require(job != nullptr, "the stadium is being built");
    PictureOnArrival(tour, "Works-stadium");

    tour.Back();
    tour.WaitUntil([&] { return tour.Scene() == SceneID::Hub; }, "the hub");
    tour.OpenTab("Grounds.Stadium");
    const int coins = User().GetCoinBalance();
    // Worked out before the tap, while the job is not yet expedited; a job without a price counts
    // as 0.
    const int price = BuildingPlans::ExpeditePrice(*job).value_or(0);
    tour.Require(tour.Find("expediteStadium").GetInt("price") == price,
                 "the summary prices the shifts by the days left");
    tour.Tap("expediteStadium");
    tour.Require(coins - User().GetCoinBalance() == price, "the extra shifts cost what the button said");
    tour.Require(job->_expedited && !tour.Find("expediteStadium").IsEnabled(), "the shifts are bought once");
    tour.Picture("Summary-stadium-works");
});

const Journey kEveryModel([](Tour& tour) {
    tour.StartCareer();
    for (const int level : {1, 5, 8, 15, 20, 25, 26, 35}) {
        // Facilities grow with the ground, one step for every seven levels: 5 gives 1, 8 gives 2,
        // 20 gives 3 and 26 gives 4.
        SetLevels(*MyClub(), level, level == 35 ? 6 : 1 + level / 7);
        tour.EnterScene(SceneID::Stadium);
        PictureOnArrival(tour, "Stadium-" + std::to_string(level));
        // Starts at 1 because site 0 has just been pictured on arrival. Only the lowest and
        // highest levels page through the other sites; the levels between take the stadium picture
        // alone.
        for (size_t site = 1; site < std::size(kSites) && (level == 1 || level == 35); ++site) {
            tour.Tap("next");
            PictureOnArrival(tour, "Site" + std::to_string(site) + (level == 1 ? "-first" : "-last"));
        }
    }
});

} // namespace
