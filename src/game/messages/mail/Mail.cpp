/*
 * Creates, resolves and saves a mail's references to people and clubs. A mail holds both ids and
 * pointers: the ids are saved, and the getters look the pointers up again on first use. Caretakers
 * are stored as a negative code for club and role, written by SetStaff and read back by
 * RevertCaretakerID, so the two must change together.
 */
#include "game/messages/mail/Mail.h"

#include "base/Enums.h"
#include "base/JsonIo.h"
#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/mail/MailManager.h"
#include "text/ScriptLocalization.h"

namespace {

// A caretaker has no id, so a mail names his post: -(1000 + 10 x club + role).
constexpr int kHighestCaretakerCode = -100;
// Caretaker at club 12 in role 3: -(1000 + 120 + 3) = -1123. Changing either number breaks the
// codes in existing saves.
constexpr int kCaretakerCodeBase = 1000;
constexpr int kRolesInCode = 10;

Staff* FirstStaffInRole(StaffType role)
{
    for (Staff* staff : AllStaff()) {
        if (staff->GetStaffRole(false) == role)
            return staff;
    }
    return nullptr;
}

} // namespace

Mail::Mail(MailType type, std::string sender, const MailOptions& options)
    : _mailID(MailManager::GetNewMailID()), _sender(std::move(sender)), _requiresAction(options.answer),
      _mailExpiry(options.expiry), _appearDate(Today().AddDays(options.delay)),
      _playerID(options.player ? options.player->_pID : -1), _clubID(options.club ? options.club->_clubID : -1),
      _fixedString1(options.fixedString), _value1(options.value1), _value2(options.value2), _value3(options.value3),
      _value4(options.value4), _value5(options.value5), _mailType(type), _player(options.player), _club(options.club)
{
    // Dated by the day it appears, so a delayed mail does not look old on arrival.
    _sendDate = _appearDate.ToLongString();
    if (options.staff)
        SetStaff(*options.staff);
}

void Mail::SetStaff(Staff& staff)
{
    _staff = &staff;
    _staffID = staff._staffID;
    if (!staff.IsCaretaker())
        return;

    // A free agent has no current club to encode, so the last one stands in.
    const int clubID = staff.IsFreeAgent() ? staff._lastClub : staff._clubID;
    int role = Index(staff.GetStaffRole(!staff.IsFreeAgent()));
    // The code has one digit for the role. A larger number is kept in _caretakerRole, and the
    // digit holds a placeholder that is ignored on reading.
    if (role >= kRolesInCode) {
        _caretakerRole = role;
        role = Index(StaffType::AssistantManager1);
    }
    _staffID = -(kCaretakerCodeBase + kRolesInCode * clubID + role);
}

Player* Mail::GetPlayer()
{
    if (!_player && _playerID >= 0)
        _player = FindPlayer(_playerID);
    return _player;
}

Staff* Mail::GetStaff()
{
    // An id of -1 also reaches the second branch, where RevertCaretakerID leaves it alone.
    if (!_staff && _staffID >= 0)
        _staff = FindStaff(_staffID);
    else if (!_staff)
        RevertCaretakerID();
    return _staff;
}

Club* Mail::GetClub()
{
    if (!_club && _clubID >= 0)
        _club = FindClub(_clubID);
    return _club;
}

void Mail::RevertCaretakerID()
{
    if (_staffID > kHighestCaretakerCode)
        return;
    // Undoes the code, relying on division that truncates towards zero: -1123 / 10 is -112, giving
    // 112 - 100 = club 12, and the remainder -3 gives role 3.
    const int clubID = -(_staffID / kRolesInCode) - kCaretakerCodeBase / kRolesInCode;
    const auto role = static_cast<StaffType>(_caretakerRole != 0 ? _caretakerRole : -(_staffID % kRolesInCode));
    if (clubID == kFreeAgentClub) {
        _staff = FirstStaffInRole(role);
        return;
    }

    const Club* club = FindClub(clubID);
    if (!club) {
        // Logged rather than thrown, so that the inbox is shown and the save goes on without the reference.
        Log::Error("Caretaker ID reversion failed, club with id: {0} does not exist", clubID);
        _staff = nullptr;
        return;
    }
    Staff* holder = club->GetStaffMember(role);
    // The code is kept when the post is empty, so a later call can still find a new holder.
    if (!holder)
        return;
    _staff = holder;
    // A permanent holder has an id of his own, which replaces the code and makes later lookups
    // direct.
    if (!holder->IsCaretaker()) {
        Log::Warning("Mail staff reference is no longer a caretaker");
        _staffID = holder->_staffID;
        _caretakerRole = 0;
    }
}

void Mail::SetRead()
{
    _read = true;
    MailManager::ReadMail();
}

std::string Mail::GetManagerAtClubAddressLine(const Club* managersClub)
{
    if (!managersClub)
        return {};
    const Staff* manager = managersClub->GetManager();
    // Set as the sender's post is set after it, name, club and post read as three parts of one line.
    return (manager ? manager->_name : ScriptLocalization::Caretaker()) + " · " + managersClub->_clubName;
}

std::string_view Mail::GetTypeName(MailType type)
{
    return EnumName<static_cast<MailType>(kMailTypeCount - 1)>(type);
}

// The cached pointers are left out on purpose: they mean nothing in a save, and the getters
// restore them from the ids.
void Mail::Fields(JsonIo& io)
{
    io.TypeName("Mail");
    io.Member("_mailID", _mailID);
    io.Member("_sender", _sender);
    io.Member("_sendDate", _sendDate);
    io.Member("_requiresAction", _requiresAction);
    io.Member("_mailExpiry", _mailExpiry);
    io.Member("_read", _read);
    io.Member("_appearDate", _appearDate);
    io.Member("_playerID", _playerID);
    io.Member("_staffID", _staffID);
    io.Member("_clubID", _clubID);
    io.Member("_fixedString1", _fixedString1);
    io.Member("_value1", _value1);
    io.Member("_value2", _value2);
    io.Member("_value3", _value3);
    io.Member("_value4", _value4);
    io.Member("_value5", _value5);
    io.Member("_mailType", _mailType);
    io.Member("_caretakerRole", _caretakerRole);
    // RevertCaretakerID casts this number straight to StaffType, so it must name a real role.
    io.Require(StaffRoleFromNumber(_caretakerRole).has_value(), "_caretakerRole");
}
