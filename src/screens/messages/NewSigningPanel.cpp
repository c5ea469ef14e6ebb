/*
 * Fills the announcement of a signing: the banner, a wall of crests and sponsor logos, and the
 * player in his shirt beside the manager. Refresh checks the player and his club once, and the
 * setup methods rely on that check. A sound starts with the panel and is stopped when its
 * dismissal is complete, which is also when the next ticker message is asked for.
 */
#include "screens/messages/NewSigningPanel.h"

#include "base/Enums.h"
#include "base/Random.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/AvatarSeed.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"
#include "ui/SoundManager.h"
#include "ui/art/AvatarManager.h"

namespace {

constexpr int kTilesOnTheWall = 35;

// A slot without a sponsor still adds an entry, the picture "icon", so the list has the same
// length for every club.
std::vector<std::string> SponsorLogos(const FinanceController& finances)
{
    std::vector<std::string> logos;
    const auto add = [&](int sponsor) {
        logos.push_back(sponsor == kNoSponsor ? "icon" : PictureOf::SponsorMark(sponsor));
    };
    for (int slot = 0; slot < Index(SponsorshipType::max); ++slot)
        add(finances.GetSponsor(static_cast<SponsorshipType>(slot)));
    add(finances.GetPremiumStadiumAdvertiser(PremiumAdvertisingType::ScoreboardPartner));
    add(finances.GetPremiumStadiumAdvertiser(PremiumAdvertisingType::DigitalPartner));
    return logos;
}

} // namespace

NewSigningPanel::NewSigningPanel() : Interruption("messages/NewSigning")
{
    OnClick("close", [this] { Dismiss(); });
}

void NewSigningPanel::Refresh()
{
    const Club* club = player ? player->GetClub() : nullptr;
    // Covers both a request without a player and a player without a club; the setup below
    // dereferences both.
    if (!club)
        return Dismiss();
    SetupBanner(*club);
    SetupBackground(*club);
    SetupPlayerAndStaff(*club);
    // The message is read back from the label, so SetupBanner has to run first.
    _share.EnableShareButtons(signingTxt.GetText());
    SoundManager::Get().PlaySoundEffect(SFX::CameraClick, true);
}

void NewSigningPanel::SetupBanner(const Club& club)
{
    badge.SetBadge(&club);
    clubName.SetText(club._clubName);
    signingTxt.SetText(ScriptLocalization::NewSigning(player->_playerName));
}

void NewSigningPanel::SetupBackground(const Club& club)
{
    const std::vector<std::string> logos = SponsorLogos(club.Finances());
    _wall.Show(kTilesOnTheWall, [&](const Image& tile, int i) {
        // Even tiles carry the crest and odd ones the logos in turn: tile 1 takes logo 0, tile 3
        // logo 1, and the remainder starts the logos over when they run out. The two premium
        // advertisers are always in the list, so the divisor is never zero.
        tile.SetPicture(i % 2 == 0 ? PictureOf::Crest(&club) : logos[i / 2 % Count(logos)]);
    });
}

void NewSigningPanel::SetupPlayerAndStaff(const Club& club)
{
    const Staff* manager = club.GetManager();
    // A club may have no manager; the empty name then replaces a portrait left from an earlier
    // signing.
    clubAvatar.SetPicture(manager ? PictureOf::CutOut(PictureOf::Portrait(manager->_avatarID)) : "");
    playerAvatar.SetPicture(PictureOf::CutOut(PictureOf::Portrait(*player)));
    shirt.SetPicture(PictureOf::Shirt(club.GetHomeKit()));
    playerShirtBadge.SetBadge(&club);
    Root().Set("skin", AvatarManager::GetSkinColor(AvatarSeed::FromSeed(player->_avatarID)._skinColorID));
    // A toss at about even odds, made again on each refresh.
    Root().Set("raised", Random::Range(0, 100) > 49);
}

void NewSigningPanel::DismissCompleteEvent()
{
    SoundManager::Get().StopSoundEffect(SFX::CameraClick);
    TickerTapeList::ShowNextMessage();
}
