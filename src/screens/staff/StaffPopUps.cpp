/*
 * Fills the pop-ups for dealing with staff and with players who need treatment or training. Some
 * are given their subject by a direct call to ShowFor, others by a screen request through Open,
 * and the two about the manager look him up each time they refresh. The training and treatment
 * pop-ups build an Offer and pass it to PersonalOfferPopUp::Show with the action for the accept
 * button, then bring themselves in.
 */
#include "screens/staff/StaffPopUps.h"

#include "base/Enums.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/dealings/Rehab.h"
#include "game/squad/morale/InjuryData.h"
#include "game/squad/staff/ManagerTalks.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffApproach.h"
#include "screens/messages/TickerTapePopUp.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"

namespace {

namespace T = ScriptLocalization;
using ManagerTalks::Topic;

/// By `Topic`. Their words are "Staff.<name>" and "Staff.<name>Hint".
constexpr const char* kTopicIcons[] = {"trending_up", "thumb_up", "style",      "edit_note", "flag",        "campaign",
                                       "psychology",  "star",     "child_care", "chair",     "beach_access"};

// Needs a club with a manager, as both are dereferenced. The dialog must have a "manager" part to
// hold the figures.
void ShowManager(const Node& dialog)
{
    const Staff& manager = *MyClub()->GetManager();
    const Figures who = dialog.Find("manager");
    Avatar(who.Find("avatar")).SetStaff(manager);
    RatingColour(who.Find("rating")).SetRating(manager.GetRating());
    who.Put("name", manager._name);
    who.Put("detail",
            Utils::GetPersonalityString(manager._personality) + " · " + Utils::GetMoraleString(manager._morale));
}

std::string CoinsText(int coins)
{
    return Localization::Format("Player.Coins", FormatNumber(coins, "N0"));
}

} // namespace

void RoleChoicePopUp::ShowFor(Staff& staff, void (*offer)(Staff&, StaffType))
{
    Text(Find("question")).SetText(Localization::Format("Staff.WhichRole", staff._name));
    roleButtons.SetListData(StaffApproach::RolesOpenTo(staff), [&](const Figures& row, StaffType role) {
        row.Put("role", Utils::GetRoleString(role));
        // The rating he would have in the role of this row, not the one he has now, so the rows
        // can be compared.
        RatingColour(row.Find("rating")).SetRating(ToInt(staff.GetRatingForRole(role)));
        // The role and the function are copied because the click comes after ShowFor has returned.
        // The person is held by reference and must outlive the open pop-up.
        row.OnClick([this, &staff, role, offer] {
            Dismiss();
            offer(staff, role);
        });
    });
    BringIn();
}

ManagerInteraction::ManagerInteraction() : BasePanel("staff/ManagerTalk")
{
    // The topics and their prices are worked out again when the diary changes.
    RefreshOn(DiaryManager::DiaryChanged);
}

void ManagerInteraction::Refresh()
{
    ShowManager(Root());
    _topics.SetListData(ManagerTalks::OpenTopics(), [this](const Figures& row, Topic topic) {
        // The name of the enumerator is part of the text key: RestSquad looks up "Staff.RestSquad"
        // and "Staff.RestSquadHint". Renaming one means renaming its texts.
        const std::string key = "Staff." + std::string(EnumName<Topic::RestSquad>(topic));
        const int price = ManagerTalks::PriceOf(topic);
        // Indexed by the value of the topic, so a topic added or moved needs the same change in
        // kTopicIcons, which has 11 entries.
        row.Put("icon", kTopicIcons[Index(topic)]);
        row.Put("topic", Localization::Text(key));
        row.Put("hint", Localization::Text(key + "Hint"));
        row.Put("price", price);
        // A free topic has its price of 0 filled in, but the cost is not offered.
        row.Offer("cost", price > 0);
        row.SetEnabled(User().CanAffordDP(price));
        row.OnClick([this, topic] {
            Dismiss();
            ManagerTalks::Raise(topic);
        });
    });
}

ForceTacticsPopUp::ForceTacticsPopUp() : BasePanel("staff/ForceTactics")
{
    // Bound once, but the manager and the three selections are read at the click, so it sends what
    // the user has chosen by then.
    OnClick("accept", [this] {
        Dismiss();
        ManagerTalks::ForceTactics(*MyClub()->GetManager(), static_cast<FormationID>(formation.GetSelected()),
                                   inPosMentality.GetSelected(), outPosMentality.GetSelected());
    });
}

void ForceTacticsPopUp::Refresh()
{
    ShowManager(Root());
    const Staff& manager = *MyClub()->GetManager();
    std::vector<std::string> formations;
    // The options follow the order of the enum. That lets the manager's formation be selected by
    // its index and the selected index be cast back to FormationID on accept.
    for (const FormationID shape : EnumsBelow<FormationID::Count>())
        formations.push_back(Utils::GetFormationString(shape));
    formation.SetOptions(formations, Index(manager._preferredFormation));
    // Here too the position in the list is the stored value, both when it is selected and when
    // accept reads it back. Reordering the words in either list would change which tactic is
    // forced.
    inPosMentality.SetOptions({T::Cautious(), T::Balanced(), T::Attacking()}, manager._mentality);
    outPosMentality.SetOptions({T::Low_Pressing(), T::Balanced(), T::High_Pressing()}, manager._tactic);
}

// Only fills the pop-up; the caller has to bring it in. Accept is bound on each call because the
// action belongs to the person or player on offer.
void PersonalOfferPopUp::Show(const Offer& offer, std::function<void()> accept) const
{
    const Figures page = Root();
    Root().Set("title", offer.title);
    page.Put("name", offer.name);
    page.Put("icon", offer.icon);
    page.Put("headline", offer.headline);
    page.Put("words", offer.words);
    page.Put("price", offer.price);
    page.Put("accept", offer.action);
    Root().Set("affordable", offer.affordable);
    OnClick("accept", std::move(accept));
}

void StaffTrainingPopUp::ShowFor(Staff& staff)
{
    struct Course {
        Term title, words;
        const char* icon;
    };
    const StaffType role = staff.GetStaffRole();
    // Roles other than these two fall through to the coaching course. The texts are held as
    // functions, so only those of the chosen course are looked up.
    const Course course =
        role == StaffType::Physiotherapist     ? Course{T::INCREASE_PHYSIO_LEVEL, T::EnrolPhysio, "healing"}
        : role == StaffType::CommercialManager ? Course{T::INCREASE_COMMERCIAL_LEVEL, T::EnrolCommercialManager, "work"}
                                               : Course{T::INCREASE_COACHING_LEVEL, T::EnrolStaff, "verified"};
    const int price = StoreManager::GetStaffTrainingPrice(&staff);
    avatar.SetStaff(staff);
    // The badge under his name is the one that the course leads to, not the one that he holds.
    Show({course.title(), staff._name,
          Localization::Format("Staff.NextQualification", Staff::GetNextQualification(staff)), course.words(),
          CoinsText(price), Localization::Text("Staff.Enrol"), course.icon, User().CanAfford(price)},
         [this, &staff] {
             // The pop-up is dismissed before the purchase, whatever comes of it.
             Dismiss();
             OwnStaff::BuyCourse(staff);
         });
    BringIn();
}

// Takes one of two forms: a player who needs only persuading costs director points and coins, and
// any other costs coins alone. A request without a player is ignored.
void PhysioPopUp::Open(const ScreenRequest& request)
{
    if (!request.player)
        return;
    Player& player = *request.player;
    const bool persuading = Rehab::NeedsOnlyPersuading(player);
    const StoreManager::MixedCost persuasion = StoreManager::GetPersuadePlayerToBeFitCost();
    // The clinic's price counts the days of the medical estimate, about the half of the wait that it saves.
    const int estimate = player.GetEstimatedDaysLeftUntilRecovery();
    const int perDay = StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerRehab);
    const int price = StoreManager::GetPlayerRehabPrice(player);
    std::string words = Localization::Format(persuading ? "Staff.PersuadeWords" : "Staff.RehabWords",
                                             T::NumDays(player.GetDaysLeftUntilRecovery()));
    // Splits the price into a daily part and what is left over. At 10 coins a day, an estimate of
    // 6 days and a price of 85, the words get 10, 6 and 25.
    if (!persuading)
        words += " " + Localization::Format("Staff.RehabPrice", CoinsText(perDay), std::to_string(estimate),
                                            CoinsText(price - perDay * estimate));
    avatar.SetPlayer(player);
    // Named fields must keep the order in which Offer declares them. For persuasion the player is
    // affordable only if both the points and the coins are there.
    Show({.title = Localization::Text(persuading ? "Staff.Persuade" : "Staff.Rehab"),
          .name = player._playerName,
          .headline = InjuryData::GetInjuryName(player._injuryIndex),
          .words = words,
          .price = persuading ? Localization::Format("Staff.BothPrices", DirectorPointsText(persuasion.points),
                                                     CoinsText(persuasion.coins))
                              : CoinsText(price),
          .action = Localization::Text(persuading ? "Staff.HaveAWord" : "Staff.BookClinic"),
          .icon = "healing",
          .affordable = persuading ? User().CanAffordDP(persuasion.points) && User().CanAfford(persuasion.coins)
                                   : User().CanAfford(price)},
         [this, &player] {
             // Dismissed only if the purchase goes through, so that after a failed one the offer
             // is still there to read or try again.
             if (Rehab::Buy(player))
                 Dismiss();
         });
    BringIn();
}

void SpecialistTrainingPopUp::Open(const ScreenRequest& request)
{
    if (!request.player)
        return;
    avatar.SetPlayer(*request.player);
    // The last field, affordable, is left to its default. Accept only closes the pop-up: the price
    // is shown, but nothing is bought here.
    Show({T::SpecialistTraining(), request.player->_playerName, request.player->GetRoleString(),
          Localization::Text("Staff.SpecialistWords"),
          CoinsText(StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerTraining)), T::ButtonOkay(),
          "fitness_center"},
         [this] { Dismiss(); });
    BringIn();
}
