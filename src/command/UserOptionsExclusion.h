#pragma once
// Which generated argument groups the user's own options replace. The
// general record's exclude choice (0 nothing, 1 the video options, 2 the
// audio options, 3 both) is in force only while the user has set decoding or
// encoding options of their own: without them nothing would take the place
// of what is dropped, so nothing is dropped.

struct GeneralObject;

// The user has set decoding or encoding options of their own.
bool HasUserOptions(const GeneralObject &general);
// The exclude choice in force: the record's choice when user options are
// set, else 0.
int ExcludedGroups(const GeneralObject &general);
bool ExcludesVideoOptions(const GeneralObject &general);
bool ExcludesAudioOptions(const GeneralObject &general);
