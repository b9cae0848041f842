/*
 * Passes a refusal's text and explanation to the message dialog.
 */
#include "command/Refusal.h"

#include "platform/Dialogs.h"

void ShowRefusal(const Refusal &refusal)
{
    ShowMessage(refusal.text, refusal.explanation);
}
