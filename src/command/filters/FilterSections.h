#pragma once
// The one registration table of the filter-chain sections: every catalogue
// filter type with the section that builds its filter text, or NotBuiltYet
// while that section is still missing. The video and the audio chain
// builders dispatch every record through it; a section lives in the file of
// its family in this folder and is entered here.
#include "command/filters/FilterChainRun.h"
#include "model/FilterTypes.h"

#include <span>

// The builder of a section that is not written yet: its records contribute
// nothing to a line.
inline constexpr FilterSectionBuilder NotBuiltYet = nullptr;

struct FilterSectionEntry {
    FilterType type;
    FilterSectionBuilder build; // NotBuiltYet while the section is missing
};

// Every entry, in the order of the catalogue.
std::span<const FilterSectionEntry> FilterSections();

// The section of a type; NotBuiltYet when it is not built yet.
FilterSectionBuilder FilterSectionOf(FilterType type);

// The walk shared by both chains: every record of the item's filter list in
// chain order whose stored type (letter case ignored) is a catalogue type of
// the given kind ("Video" or "Audio") goes to that type's section. A record
// of the other kind, of a name the catalogue does not know or of a type whose
// section is not built yet contributes nothing.
void RunFilterSections(FilterChainRun &run, const char *kind);

// The video filter types that the video chain knows, in the order in which
// it compares a record's type with their names (defined with the video
// frame). Every other type adds nothing to the video chain.
std::span<const FilterType> VideoFilterDispatchOrder();
