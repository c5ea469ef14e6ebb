/*
 * Fills two pop-ups about a player: one to choose his shirt number, the other to buy training for
 * a new position. Each ShowFor writes all the contents first and brings the panel in last. A
 * choice goes to the rules in OwnPlayer or Retraining, and the pop-up then dismisses itself, for
 * retraining only if the purchase went through.
 */
#include "screens/squad/PlayerPopUps.h"

#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/SquadController.h"
#include "game/squad/dealings/OwnPlayer.h"
#include "game/squad/dealings/Retraining.h"
#include "text/Localization.h"

#include <algorithm>

void ShirtBack::SetNumber(const Club& club, int number) const
{
    constexpr int kPlain = 1;
    // Number 1 ignores the club's colours: its cloth is a fixed mid grey and its trim the default
    // colour.
    const Colour cloth = number == 1 ? Colour{0.5f, 0.5f, 0.5f} : Utils::HexToColor(club._color1);
    const Colour trim = number == 1 ? Colour{} : Utils::HexToColor(club._color2);
    Set("picture", PictureOf::Shirt(kPlain, cloth, trim));
    Set("cloth", cloth);
    SetText(number);
}

void ShirtNumberPopUp::ShowFor(Player& player)
{
    // The player must belong to a club, whose colours and squad are used for every button.
    const Club& club = *player.GetClub();
    Root().Set("title", Localization::Format("Player.ShirtFor", player._playerName));
    shirtNumberBtns.SetListData(
        OwnPlayer::ShirtNumbersFor(player), [&](const AssignShirtNumberBtn& button, int number) {
            // Null when nobody in the squad wears the number, which is then shown as free.
            const Player* wearer =
                FirstWhere(club.Squad().GetPlayers(), [&](const Player* p) { return p->_shirtNumber == number; });
            button.shirt.SetNumber(club, number);
            button.wearer.SetText(wearer ? wearer->_playerName : Localization::Text("Player.ShirtFree"));
            button.wearer.SetTone(wearer ? Tone::Quiet : Tone::Good);
            // Marks the number that the player himself wears now.
            button.Set("selected", wearer == &player);
            button.OnClick([this, &player, number] {
                OwnPlayer::OnSetShirtNumber(player, number);
                Dismiss();
            });
        });
    BringIn();
}

void PlayerRetraining_Popup::ShowFor(Player& player)
{
    PlayerLine{Find("player")}.Draw(player);
    // The second position has the lower base price, so with two on offer the text says why their prices differ.
    const bool twoOptions = std::ranges::none_of(
        player.GetPotentialPositions(), [](const auto& option) { return option.position == PlayingPosition::Count; });
    // Turns days into the nearest whole number of weeks. The divisor is a float to keep the
    // fraction: 25 days would give 3.57 and so 4, where whole-number division would give 3.
    Text(Find("explanation"))
        .SetText(Localization::Format(twoOptions ? "Player.RetrainingTakes" : "Player.RetrainingTakesOne",
                                      RoundToInt(Retraining::kDays / 7.0f)));
    ShowOption({Find("option1")}, player, 0);
    ShowOption({Find("option2")}, player, 1);
    BringIn();
}

void PlayerRetraining_Popup::ShowOption(const PlayerLine& card, Player& player, int option)
{
    // The option is an index into the player's potential positions; at() throws if it is out of
    // range.
    const auto [position, rating] = player.GetPotentialPositions().at(option);
    card.SetVisible(position != PlayingPosition::Count);
    // An empty option has no role or price to show, so its hidden card is left as it is.
    if (position == PlayingPosition::Count)
        return;
    card._position.SetPlayingPosition(position);
    card._rating.SetRating(rating);
    card.Put("role", Player::GetRoleString(position));

    const int price = Retraining::GetRetrainingCost(player, option);
    const Button buy = card.Find("buy");
    buy.Set("detail", Localization::Format("Player.Coins", FormatNumber(price, "N0")));
    // Tested only when the card is drawn; the handler relies on what Buy returns, and a refusal
    // leaves the pop-up open.
    buy.SetEnabled(User().CanAfford(price));
    buy.OnClick([this, &player, option] {
        if (Retraining::Buy(player, option))
            Dismiss();
    });
}
