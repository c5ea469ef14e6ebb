/*
 * Writes ready-made texts into a player's bar and, on a tap, brings in the shared details panel.
 * When that panel reports that it is in, the player's id is broadcast under a message name that
 * depends on his type.
 */
#include "screens/squad/PlayerInfoBarItem.h"

#include "game/squad/StatsChangeManager.h"
#include "text/ScriptLocalization.h"
#include "ui/Emblems.h"

PlayerInfoBarItem::PlayerInfoBarItem(Node bar, BasePanel& detailsPanel)
    : _bar(std::move(bar)), PlayerDetailsBasePanel(detailsPanel)
{
    _bar.OnClick([this] { OnPlayerDetailsButtonClick(); });
}

void PlayerInfoBarItem::SetData(const Data& data) const
{
    constexpr int kKits = 5;
    _bar.Put("name", data.name);
    _bar.Put("position", data.positionLabel);
    _bar.Put("role", data.positionDescription);
    _bar.Put("expiry", ScriptLocalization::Contract_Exp() + " " + data.contractExpiry);
    _bar.Put("age", ScriptLocalization::Aged() + " " + data.age);
    _bar.Put("rating", data.rating);
    // The colour is looked up by PlayerId and not from the data, so the id must be set before
    // SetData is called.
    Text(_bar.Find("rating")).SetColour(StatsChangeManager::QueryStatChange("", PlayerId));
    if (data.kitNumber >= 1 && data.kitNumber <= kKits)
        KitImage(_bar.Find("kit"))
            .SetShirt(data.kitNumber, Utils::HexToColor(data.primaryColour), Utils::HexToColor(data.secondaryColour));
}

void PlayerInfoBarItem::OnPlayerDetailsButtonClick()
{
    PlayerDetailsBasePanel.BringIn();
    _announcements.push_back(PlayerDetailsBasePanel.BringInComplete.Connect([this] {
        // Type and PlayerId are read when the panel has come in, not at the moment of the tap.
        Broadcast(Type == PlayerType::Youth ? "PopulateYouthPlayerDetailsFields" : "PopulatePlayerDetailsFields",
                  PlayerId);
    }));
}
