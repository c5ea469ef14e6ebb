#pragma once

#include "screens/squad/PlayerLine.h"

/// A player of a squad as a `squad/PlayerRow`, a `squad/PlayerCard` or a `squad/ContractRow`.
struct PlayerInfoEntry : PlayerLine {
    /// A tap opens his profile.
    void SetPlayer(Player& player) const;
    /// The listing and loan buttons of a contract row. `changed` is called after either has been used.
    void UpdateButtons(Player& player, const std::function<void()>& changed) const;
    /// For a `squad/EditorRow`, which changes his name and his face.
    void SetPlayerToEdit(Player& player) const;
};
