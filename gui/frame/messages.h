#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's two ways of telling the user something went wrong: the system
// beep, and a modal message box captioned with the application's title.
namespace gui::frame {

/// A modal message box over parent: text, one OK button, no icon, the
/// application's title as caption. Returns when the user has closed it.
void ShowMessage(QWidget* parent, const QString& text);

/// The button that Enter presses in a question.
enum class DefaultAnswer { Yes, No };

/// A modal question with Yes and No, captioned like every message box; true
/// for Yes. Yes is the default button unless the question would lose the
/// user's data on a hasty Enter (then No); Escape and the close button answer No.
bool AskYesNo(QWidget* parent, const QString& text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

/// The system's default beep.
void Beep();

/// Test seam: while set, every Beep() calls observer as well. Pass an empty
/// function to remove it.
void SetBeepObserver(std::function<void()> observer);

} // namespace gui::frame
