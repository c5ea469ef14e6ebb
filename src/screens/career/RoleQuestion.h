#pragma once

#include "game/career/JobActions.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "screens/career/QuestionPopUp.h"
#include "text/Localization.h"

/// Before a director goes into the dugout, or a manager back upstairs.
class RoleQuestion : public QuestionPopUp {
public:
    RoleQuestion() : QuestionPopUp({"sports", "Role.Title", "Role.About", "Career.Cancel", "Role.Confirm"}) {}

private:
    void OnConfirm() override { JobActions::OnToggleManagerRole(); }

    /// Going into the dugout also says who makes way, and that he comes back.
    std::string Words() const override
    {
        std::string words = QuestionPopUp::Words();
        const Club* club = MyClub();
        const Staff* manager = club ? club->GetManager() : nullptr;
        if (!User().IsManager() && !User().IsChairman() && manager)
            words += "\n\n" + Localization::Format("Role.ManagerStandsAside", manager->_name);
        return words;
    }
};
