#pragma once

#include "game/career/JobActions.h"
#include "screens/career/QuestionPopUp.h"

/// Before a director goes into the dugout, or a manager back upstairs.
class RoleQuestion : public QuestionPopUp {
public:
    RoleQuestion() : QuestionPopUp({"sports", "Role.Title", "Role.About", "Career.Cancel", "Role.Confirm"}) {}

private:
    void OnConfirm() override { JobActions::OnToggleManagerRole(); }
};
