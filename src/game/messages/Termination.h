#pragma once

class Player;
class Staff;

/// The board's answer to a request to pay somebody off.
enum class Termination { Agreed, TooValuable, TooDear };

/// Whether the board would find the severance: a chairman always does, and so does a transfer budget that covers it.
bool BoardWillPaySeverance(int severance);
/// The board's mail with its answer.
void MailTerminationVerdict(Termination verdict, Player* player, Staff* staff);
