#pragma once

/// Why a club wants a player.
enum class TransferPrio { FirstString, Reserve, FirstStringUpgrade, ReserveUpgrade, U23Squad };

/// How far the user's bid for a player has come.
enum class PlayerBidState { none, feeAccepted, wagesProposed };

/// How far the user's bid for a member of staff has come. Both kinds of bid take the same steps.
using StaffTransferState = PlayerBidState;

/// How far a club's search for staff has come.
enum class TransferStage { Searching, ApplicantsFound, OfferMade, ResponseMade, AwaitingDeletion };

/// The least interest in the user's club that a market list asks for; `NotInterested` asks for none.
enum class InterestedFilterStstus { Interested, NotInterested, Persuadable };

/// Which players a market list starts from.
enum class PlayerFilterStatus { All, Listed, Free, Loanable, Expiring };
