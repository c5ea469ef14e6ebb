#pragma once

#include "ui/BasePanel.h"

/// A question with two answers. The back key declines.
class QuestionPopUp : public BasePanel {
protected:
    /// Terms, but for the icon.
    struct Wording {
        const char* icon;
        const char* title;
        const char* words;
        const char* decline;
        const char* confirm;
        bool grave = false; ///< Confirming destroys something.
    };

    explicit QuestionPopUp(Wording wording);

    /// The pop-up has been dismissed when either is called.
    virtual void OnConfirm() = 0;
    virtual void OnDecline() {}
    /// The words of the question, when they depend on more than their term.
    virtual std::string Words() const;
    void Refresh() override;

private:
    void OnBack() override;

    Wording _wording;
};
