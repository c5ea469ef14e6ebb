#pragma once

#include "game/clubs/finance/SponsorshipType.h"

/// The campaigns, bought with coins, that send the user's commercial manager looking for advertisers. A purchase is
/// refused while the space is taken or offers for it are still to come; it answers whether it was made.
namespace AdvertisingSales {

bool AreAdvertisingOffersPending();
bool ArePremiumAdvertisingOffersPending(PremiumAdvertisingType type);
bool AreNamingRightsOffersPending();

/// A push for all the free boards, of which `slot` is one.
bool OnSelectAdvertising(int slot);
bool OnSelectPremiumAdvertising(PremiumAdvertisingType type);
bool OnSelectNamingRights();

} // namespace AdvertisingSales
