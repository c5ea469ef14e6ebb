/*
 * Sells the club's advertising space: ordinary boards, two premium partnerships and the stadium's
 * naming rights. StartSeasonSponsorship empties the slots and sets how many board offers the
 * season may bring; UpdateStadiumAdvertoserEmails then lets the commercial manager try for new
 * offers, which go out as mails or, for boards, may be signed at once. Boards and premium partners
 * share one pair of arrays for sponsor and revenue, with the boards first. PlaceAdvertiser fills a
 * slot and pays its revenue for the rest of the season in one sum.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SponsorshipManager.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/StoreManager.h"

namespace {

constexpr int kDailyOfferChance = 11; // In a hundred.
constexpr float kBoardShareOfSponsorship = 0.05f;
constexpr int kTokenOffer = 10;
constexpr float kScoreboardShare = 0.15f;
constexpr float kDigitalShare = 0.1f;
constexpr float kGreatOffersPerBoard = 2.3f;
constexpr float kGoodOffersPerBoard = 1.4f;

bool IsSlot(int slot)
{
    return slot >= 0 && slot < Ledger::kAdvertisingSlots;
}

// Premium places follow the boards in the shared arrays. A type with a negative index gives -1,
// which IsSlot rejects, so lookups fall back to no sponsor or zero and placing does nothing.
int SlotOf(PremiumAdvertisingType type)
{
    return Index(type) < 0 ? -1 : Ledger::kAdvertisingBoards + Index(type);
}

// Stands last in each offer's conditions, so the dice are rolled only when an offer could really
// be made.
bool AdvertiserCallsToday()
{
    return Random::Range(0, 100) < kDailyOfferChance;
}

// Moves an offer up to a fifth either way around its calculated price.
float Haggle()
{
    return Random::Range(0.8f, 1.2f);
}

/// The commercial manager's daily work. Every offer reaches the user as a mail of his.
class AdvertisingSales {
public:
    AdvertisingSales(Club& club, Staff& manager) : _club(club), _books(club.Finances()), _manager(manager) {}

    void OfferBoard()
    {
        // An unanswered board offer, or a raised one, blocks the next, so the user has one board
        // offer at a time to decide on.
        if (!_books.IsStadiumAdvertisingSlotAvailable() || _books.GetRemaingAdvertisingOffers() < 1 ||
            MailManager::DoesMailExist(MailType::AdvertisingOffer) ||
            MailManager::DoesMailExist(MailType::AdvertisingOfferIncrease) || !AdvertiserCallsToday())
            return;

        const int sponsor = SponsorshipManager::GenerateRandomSponsor(_club);
        // A manager rated 80, a neutral haggle of 1.0 and a base of 100,000 give 0.8 * 0.05 *
        // 100,000 = 4,000. A rate that rounds below 1 is replaced by the token offer.
        const int rate =
            Utils::RoundToSignificantFigure(_manager.GetRating() / 100.0f * Haggle() * kBoardShareOfSponsorship *
                                            _books.GetBaseSponsorshipAmount(SponsorshipType::max, false));
        const int amount = rate < 1 ? kTokenOffer : rate;
        // Spent before the board is signed, because SignBoard looks at the remaining count to tell
        // whether this was the last offer. An offer sent by mail is used up even if the user turns
        // it down.
        _books.UseAdvertisingOffer();
        if (User().leaveAddBoardsToStaff)
            SignBoard(sponsor, amount);
        else
            Write(MailType::AdvertisingOffer, {.answer = MailAnswer::Due, .value1 = sponsor, .value2 = amount});
    }

    // Returns true only if a mail went out, which the caller uses to stop at one such offer. Both
    // partner types share a mail type, so an open offer for one also holds back the other.
    bool OfferPartnership(PremiumAdvertisingType type)
    {
        if (_books.GetStadiumAdvertiser(type) != kNoSponsor || _books.GetRemainingPremiumAdvertisingOffers(type) < 1 ||
            MailManager::DoesMailExist(MailType::PremiumAdvertisingOffer) || !AdvertiserCallsToday())
            return false;

        Write(MailType::PremiumAdvertisingOffer,
              {.answer = MailAnswer::Due,
               .value1 = SponsorshipManager::GenerateRandomSponsor(_club),
               .value2 = Utils::RoundToSignificantFigure(Haggle() * _books.GetPremiumSponsorshipAmount(type, false)),
               .value3 = Index(type)});
        return true;
    }

    // The end year depends on the half of the season: a deal offered in October 2024 and one
    // offered in March 2025 both run to 2027, as June starts the new count.
    void OfferNamingRights()
    {
        constexpr SponsorshipType naming = SponsorshipType::NamingRights;
        if (_books._remainingStadiumNamingRightsOffers < 1 || _books.GetSponsor(naming) != kNoSponsor ||
            MailManager::DoesMailExist(MailType::NamingRightsOffer) || !AdvertiserCallsToday())
            return;

        // The deal covers this season and two more.
        Write(MailType::NamingRightsOffer,
              {.answer = MailAnswer::Due,
               .value1 = SponsorshipManager::GenerateRandomSponsor(_club),
               .value2 = Utils::RoundToSignificantFigure(Haggle() * _books.GetBaseSponsorshipAmount(naming, true)),
               .value3 = Today().Year() + (Today().Month() >= 6 ? 3 : 2)});
    }

private:
    void SignBoard(int sponsor, int amount)
    {
        _books.UpdateStadiumAdvertiser(sponsor, amount);
        Write(MailType::CommManagerAgreesAdvertisingOffer,
              {.answer = MailAnswer::MustOpen, .value1 = sponsor, .value2 = amount});
        // Once the last offer is gone with a board still free, the user is told two days later
        // what a new advertising push costs.
        if (_books.GetRemaingAdvertisingOffers() < 1 && _books.IsStadiumAdvertisingSlotAvailable()) {
            const int price = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumAdvertisingPush);
            Write(MailType::AdvertisingSpaceAvailable, {.delay = 2, .answer = MailAnswer::MustOpen, .value1 = price});
        }
    }

    // Fills in the expiry, sender and club for every mail of this class, overwriting whatever the
    // caller set there.
    void Write(MailType type, MailOptions options)
    {
        options.expiry = 7;
        options.staff = &_manager;
        options.club = &_club;
        MailManager::AddMail(type, _manager._name, options);
    }

    Club& _club;
    FinanceController& _books;
    Staff& _manager;
};

} // namespace

void FinanceController::StartSeasonSponsorship()
{
    ClearAllAdvertiseringSlots();
    if (Staff* manager = _parentClub->GetStaffMember(StaffType::CommercialManager)) {
        // Kept as a float so that the division below is not a whole-number one. Ten offers for
        // four boards make 2.5 and a great outlook, six make 1.5 and a good one, five make 1.25
        // and a bad one.
        const float offers = RecalculateRemainingAdvertisingOffers(false);
        _remainingStadiumScoreboardPartnerOffers = 0;
        _remainingStadiumDigitalPartnerOffers = 0;

        const float offersPerBoard = offers / GetNumStadiumAdvertisingSlots();
        const MailType outlook = offersPerBoard > kGreatOffersPerBoard  ? MailType::AdvertisingEmailGreat
                                 : offersPerBoard > kGoodOffersPerBoard ? MailType::AdvertisingEmailGood
                                                                        : MailType::AdvertisingEmailBad;
        MailManager::AddMail(outlook, manager->_name,
                             {.expiry = 7, .answer = MailAnswer::MustOpen, .staff = manager, .club = _parentClub});
    }
    // Naming rights are paid whether or not the club has a commercial manager.
    RecieveSponshordhipBonus(GetSponsorshipRevenue(SponsorshipType::NamingRights, true));
}

void FinanceController::UpdateStadiumAdvertoserEmails()
{
    Staff* manager = _parentClub->GetStaffMember(StaffType::CommercialManager);
    if (!manager)
        return;
    AdvertisingSales sales(*_parentClub, *manager);
    // The board offer is independent of the rest. The other three are tried in turn until one is
    // sent, so a call brings at most one of them.
    sales.OfferBoard();
    if (!sales.OfferPartnership(PremiumAdvertisingType::ScoreboardPartner) &&
        !sales.OfferPartnership(PremiumAdvertisingType::DigitalPartner))
        sales.OfferNamingRights();
}

// A stadium of tier 1 has three boards, and each further tier adds one until the cap is reached.
int FinanceController::GetNumStadiumAdvertisingSlots() const
{
    return std::min(_parentClub->GetStadiumTier() + 2, kAdvertisingBoards);
}

// Counts only the boards the stadium has now; premium places and boards it has not yet grown into
// are left out.
int FinanceController::GetStadiumAdvertisingSlotsAvailable() const
{
    const auto boards = _stadiumAdvertisingIds.begin();
    return static_cast<int>(std::count(boards, boards + GetNumStadiumAdvertisingSlots(), kNoSponsor));
}

bool FinanceController::IsStadiumAdvertisingSlotAvailable() const
{
    return GetStadiumAdvertisingSlotsAvailable() > 0;
}

// A renewal counts four offers per free board; otherwise the manager's rating against the club's
// decides. The result is held between one and three offers per board. With four boards, a manager
// of 70 at a club of 60 gets 5 + 8 = 13, cut to 12, while a renewal with two free boards gets 8.
int FinanceController::RecalculateRemainingAdvertisingOffers(bool renewal)
{
    const int boards = GetNumStadiumAdvertisingSlots();
    float offers = 4 * GetStadiumAdvertisingSlotsAvailable();
    if (!renewal) {
        const Staff* manager = _parentClub->GetStaffMember(StaffType::CommercialManager);
        if (!manager)
            return 0;
        offers = (manager->GetRating() - _parentClub->GetClubRating()) * 0.5f + 2 * boards;
    }
    _remainingStadiumAdvertisingOffers = ToInt(Clamp(offers, boards, 3 * boards));
    return _remainingStadiumAdvertisingOffers;
}

void FinanceController::UseAdvertisingOffer()
{
    if (_remainingStadiumAdvertisingOffers > 0)
        --_remainingStadiumAdvertisingOffers;
}

// Types other than the two partners are ignored, and the getter answers 0 for them.
void FinanceController::SetRemainingAdvertisingOffers(PremiumAdvertisingType type, int amount)
{
    if (type == PremiumAdvertisingType::ScoreboardPartner)
        _remainingStadiumScoreboardPartnerOffers = amount;
    else if (type == PremiumAdvertisingType::DigitalPartner)
        _remainingStadiumDigitalPartnerOffers = amount;
}

int FinanceController::GetRemainingPremiumAdvertisingOffers(PremiumAdvertisingType type) const
{
    if (type == PremiumAdvertisingType::ScoreboardPartner)
        return _remainingStadiumScoreboardPartnerOffers;
    return type == PremiumAdvertisingType::DigitalPartner ? _remainingStadiumDigitalPartnerOffers : 0;
}

// Empties the premium places along with the boards, as they share the arrays.
void FinanceController::ClearAllAdvertiseringSlots()
{
    _stadiumAdvertisingIds.fill(kNoSponsor);
    _stadiumAdvertisingRevenue.fill(0);
}

void FinanceController::PlaceAdvertiser(int slot, int sponsor, int weeklyRevenue)
{
    if (!IsSlot(slot))
        return;
    _stadiumAdvertisingIds[slot] = sponsor;
    // The slot holds the sum for the rest of the season, not the weekly rate: 4,000 a week with 20
    // weeks left is stored and paid out as 80,000. The same deal is therefore worth less the later
    // it is signed.
    _stadiumAdvertisingRevenue[slot] = Money::Product(weeklyRevenue, DateManager::GetWeeksUntilEndOfSeason());
    RecieveSponshordhipBonus(_stadiumAdvertisingRevenue[slot]);
}

void FinanceController::UpdateStadiumAdvertiser(int sponsor, int revenue)
{
    PlaceAdvertiser(IndexOf(_stadiumAdvertisingIds, kNoSponsor), sponsor, revenue);
}

void FinanceController::UpdatePremiumStadiumAdvertiser(PremiumAdvertisingType type, int sponsor, int revenue)
{
    PlaceAdvertiser(SlotOf(type), sponsor, revenue);
}

int FinanceController::GetStadiumAdvertiser(int slot) const
{
    return IsSlot(slot) ? _stadiumAdvertisingIds[slot] : kNoSponsor;
}

int FinanceController::GetStadiumAdvertiser(PremiumAdvertisingType type) const
{
    return GetStadiumAdvertiser(SlotOf(type));
}

int FinanceController::GetStadiumAdvertiserRevenue(int slot) const
{
    return IsSlot(slot) ? _stadiumAdvertisingRevenue[slot] : 0;
}

int FinanceController::GetStadiumAdvertiserRevenue(PremiumAdvertisingType type) const
{
    return GetStadiumAdvertiserRevenue(SlotOf(type));
}

int FinanceController::GetPremiumSponsorshipAmount(PremiumAdvertisingType type, bool annual) const
{
    const Club& club = *_parentClub;
    // Higher divisions have lower tier numbers and so pay more. A fanbase of 50,000 in tier 4 with
    // a tier 2 stadium gives 250,000 * 1.6 * 4 * 1.0 = 1,600,000 a year, of which a scoreboard
    // partner pays 240,000 and a digital one 160,000 before rounding.
    float amount = (club._fanbase + 200'000) * 1.6f * (8 - club.GetTier(false)) * (club.GetStadiumTier() * 0.5f);
    if (!annual)
        amount /= Money::kWeeksPerYear;
    if (type == PremiumAdvertisingType::ScoreboardPartner)
        amount *= kScoreboardShare;
    else if (type == PremiumAdvertisingType::DigitalPartner)
        amount *= kDigitalShare;
    return RoundSponsorship(amount);
}
