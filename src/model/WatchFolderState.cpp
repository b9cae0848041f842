/*
 * Holds the one shared record, built on the first call.
 */
#include "model/WatchFolderState.h"

WatchFolderState &WatchFolder()
{
    static WatchFolderState state;
    return state;
}
