#pragma once

/// The roles of a club's staff; a club has one slot for each.
enum class StaffType {
    Manager,
    AssistantManager1,
    HeadCoach,
    Physiotherapist,
    AcademyManager,
    HeadScout,
    CommercialManager,
    SportsScientist,
    OverseasScout,
    U23Manager,
    AssistantManager2,
    GKCoach,
    DefensiveCoach,
    PossessionCoach,
    AttackingCoach,
    SetPieceCoach,
    YouthScout,
    Max, ///< No role.
};

constexpr int kStaffRoleCount = static_cast<int>(StaffType::Max);

/// Every role, in slot order.
constexpr StaffType kStaffRoles[] = {
    StaffType::Manager,        StaffType::AssistantManager1, StaffType::HeadCoach,         StaffType::Physiotherapist,
    StaffType::AcademyManager, StaffType::HeadScout,         StaffType::CommercialManager, StaffType::SportsScientist,
    StaffType::OverseasScout,  StaffType::U23Manager,        StaffType::AssistantManager2, StaffType::GKCoach,
    StaffType::DefensiveCoach, StaffType::PossessionCoach,   StaffType::AttackingCoach,    StaffType::SetPieceCoach,
    StaffType::YouthScout,
};
