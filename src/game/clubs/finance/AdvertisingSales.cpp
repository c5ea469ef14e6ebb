/*
 * Sells the user's club three kinds of advertising campaign and records the offers each one
 * brings. The OnSelect functions follow one pattern: check that the space is free and no offers
 * are pending, make the purchase, then set the remaining offers in the club's finances and have
 * the commercial manager announce it by mail. Those counts are what the manager's later search for
 * advertisers draws on.
 */
#include "game/clubs/finance/AdvertisingSales.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/StoreManager.h"

namespace {

// Dereferences MyClub(), so callers have to test that first; the conditions below rely on
// short-circuiting for it.
FinanceController& Books()
{
    return MyClub()->Finances();
}

void AnnounceCampaign(MailType type, int value = 0)
{
    Staff* seller = MyClub()->GetStaffMember(StaffType::CommercialManager);
    if (seller)
        MailManager::AddMail(type, seller->_name, {.expiry = 14, .staff = seller, .club = MyClub(), .value1 = value});
}

bool PayForPartner(PremiumAdvertisingType type)
{
    return type == PremiumAdvertisingType::DigitalPartner ? StoreManager::PurchaseDigitalPartner()
                                                          : StoreManager::PurchaseScoreboardPartner();
}

} // namespace

// An offer already mailed but not yet answered counts as pending, even when no further ones
// remain.
bool AdvertisingSales::AreAdvertisingOffersPending()
{
    return MyClub() &&
           (Books().GetRemaingAdvertisingOffers() > 0 || MailManager::DoesMailExist(MailType::AdvertisingOffer) ||
            MailManager::DoesMailExist(MailType::AdvertisingOfferIncrease));
}

bool AdvertisingSales::ArePremiumAdvertisingOffersPending(PremiumAdvertisingType type)
{
    return MyClub() && (Books().GetRemainingPremiumAdvertisingOffers(type) > 0 ||
                        MailManager::DoesAdvertisingOfferExistForTypeMailExist(type));
}

bool AdvertisingSales::AreNamingRightsOffersPending()
{
    return MyClub() && Books()._remainingStadiumNamingRightsOffers > 0;
}

bool AdvertisingSales::OnSelectAdvertising(int slot)
{
    // The purchase stands last, so nothing is bought when an earlier test refuses.
    if (!MyClub() || Books().GetStadiumAdvertiser(slot) != kNoSponsor || AreAdvertisingOffersPending() ||
        !StoreManager::PurchaseAdvertisingPush())
        return false;
    // A renewal counts the boards that are free now, whatever the manager's rating.
    Books().RecalculateRemainingAdvertisingOffers(true);
    AnnounceCampaign(MailType::AdvertisingEmailGreat);
    return true;
}

bool AdvertisingSales::OnSelectPremiumAdvertising(PremiumAdvertisingType type)
{
    if (!MyClub() || type == PremiumAdvertisingType::max || Books().GetStadiumAdvertiser(type) != kNoSponsor ||
        ArePremiumAdvertisingOffersPending(type) || !PayForPartner(type))
        return false;
    // One purchase brings a single offer, unlike a push for boards, which brings at least one for
    // every board the stadium has.
    Books().SetRemainingAdvertisingOffers(type, 1);
    AnnounceCampaign(MailType::ScoreboardOrDigitalPartner, Index(type));
    return true;
}

bool AdvertisingSales::OnSelectNamingRights()
{
    if (!MyClub() || AreNamingRightsOffersPending() ||
        Books().GetSponsor(SponsorshipType::NamingRights) != kNoSponsor || !StoreManager::PurchaseNamingRights())
        return false;
    AnnounceCampaign(MailType::StadiumNamingRights);
    Books()._remainingStadiumNamingRightsOffers = 1;
    return true;
}
