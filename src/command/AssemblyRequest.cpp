/*
 * Hands out one shared request, built on first use with the player preferences of that moment,
 * which later calls do not reread.
 */
#include "command/AssemblyRequest.h"

#include "settings_files/Preferences.h"

AssemblyRequest &WindowJobState()
{
    static AssemblyRequest state;
    return state;
}

int PreferredPlayerSizeRow()
{
    return Prefs().Prefffplaysettings;
}

int PreferredPlayerWidth()
{
    return Prefs().PrefffPlayWidth;
}

bool PreferredPlayerBorderHidden()
{
    return Prefs().PrefSwitchShowPreviewBorder;
}
