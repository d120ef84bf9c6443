#pragma once

#include "framework/core/prelude.h"

class BasePopupDialog;

/// A question with two answers, all given as text keys.
struct Confirmation {
    /// Opens the dialog. Any answer closes it, and `onYes` is called once it has closed after a yes.
    Ref<BasePopupDialog> Ask(const Action<>& onYes) const;

    std::string title;
    std::string message;
    std::string no = "GUI_Global_No";
    std::string yes = "GUI_Global_Yes";
};
