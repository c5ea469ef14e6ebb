#pragma once

class Club;
class Player;
class Staff;

/// Where a tap on a name or a crest leads, from any screen. Each does nothing in a scene that lacks the page.
namespace Links {

void OpenPlayer(Player& player);
void OpenStaff(Staff& staff);
void OpenClub(Club& club);
void OpenSquad(Club& club);

} // namespace Links
