#pragma once

#include "game/squad/dealings/Refusal.h"

#include <optional>
#include <string>

/// Going after a player: a bid, a contract or a loan. A check gives the first reason against; its action shows that
/// refusal or opens the talks. Without a club the user can do none of it.
namespace PlayerApproach {

/// What the approach button does.
enum class Step { MakeApproach, OfferContract, RegisterInterest, CancelInterest };

/// January, July and August.
bool IsTransferWindowOpen();
/// Free agents sign in any month but June, while the window is shut as well as open.
bool CanSignFreeAgents();
/// The line under the market's window state: the day it closes or opens, and, while it is shut, whether free agents
/// sign before then.
std::string WindowNote();

bool CanApproach(const Player& player);
/// For a player who will soon be free, while the window is shut.
bool CanRegisterInterest(const Player& player);
Step NextStep(const Player& player);

std::optional<Refusal> CheckApproach(const Player& player);
void OnClickMakeApproach(Player& player);

/// For a renewal as for a newcomer's first contract.
std::optional<Refusal> CheckContractOffer(const Player& player);
void OnClickRenewContract(Player& player);

/// Takes up the approach that the user has just paid this player's agent for, if he has.
void ResumePaidApproach(Player& player);

/// Puts him on the shortlist or takes him off.
void OnShortlist(const Player& player);

std::optional<Refusal> CheckLoan(const Player& player);
/// Whether a player who likes one `PlayStyle` would go on loan to a manager who plays another.
bool WouldPlayFor(int playersStyle, int managersStyle);
void OnClickLoanPlayer(Player& player);

} // namespace PlayerApproach
