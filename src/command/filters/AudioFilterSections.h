#pragma once
// The sections of the audio filter chain, one per audio filter type, entered
// in FilterSections. Each appends the text of one record to run.chain with
// AppendFilter; only the merge section writes run.graph.
//
// The texts hold no double quote: the frame puts the whole chain or graph
// into one argument of the line. A typed text goes into its filter option
// through AudioFilterOptionValue, so it stays that one option whatever it
// holds.
#include "command/filters/FilterChainRun.h"

#include <QString>

struct FilterObject;

// The label of the merge graph's output; the line maps it as "-map [aout]".
inline constexpr const char *kAudioMergeOutputLabel = "[aout]";

// A typed text as the value of one filter option: unchanged when it holds
// nothing ffmpeg's filter parser would act on; otherwise escaped for the
// option (backslash before "\", "'" and ":") and then quoted for the graph
// ('...', with "'" written as '\''), so that ",", ";", "[", "]", "=", blanks
// and quotes stay inside the option.
QString AudioFilterOptionValue(const QString &text);
// True when AudioFilterOptionValue has to escape the text.
bool AudioFilterOptionNeedsEscape(const QString &text);

// Tempo (the frame's own section).
void BuildAudioTempoFilter(FilterChainRun &run, const FilterObject &filter);

// Loudness and levels (AudioLevelFilters.cpp).
void BuildEarwaxFilter(FilterChainRun &run, const FilterObject &filter);
void BuildEbuR128Filter(FilterChainRun &run, const FilterObject &filter);
void BuildAudioFadeFilter(FilterChainRun &run, const FilterObject &filter);
void BuildAdjustVolumeFilter(FilterChainRun &run, const FilterObject &filter);
void BuildBs2bFilter(FilterChainRun &run, const FilterObject &filter);
void BuildDynamicNormalizerFilter(FilterChainRun &run, const FilterObject &filter);
void BuildLoudnessNormalizationFilter(FilterChainRun &run, const FilterObject &filter);

// Time and restoration (AudioTimeFilters.cpp).
void BuildAudioReverseFilter(FilterChainRun &run, const FilterObject &filter);
void BuildAudioDelayFilter(FilterChainRun &run, const FilterObject &filter);
void BuildSetAudioPtsFilter(FilterChainRun &run, const FilterObject &filter);
void BuildDeclickFilter(FilterChainRun &run, const FilterObject &filter);
void BuildExciterFilter(FilterChainRun &run, const FilterObject &filter);
void BuildResampleFilter(FilterChainRun &run, const FilterObject &filter);

// Channels (AudioChannelFilters.cpp).
void BuildChannelMappingFilter(FilterChainRun &run, const FilterObject &filter);
void BuildAudioMergeGraph(FilterChainRun &run, const FilterObject &filter);
