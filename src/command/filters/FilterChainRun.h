#pragma once
// The working state of one filter-chain build (video or audio), shared by the
// frame and its filter sections, and the form of a section.
//
// The frame walks the item's filter records in chain order; a record whose
// type is of the chain's kind goes to its type's section (FilterSections).
// A section appends its filter text with AppendFilter and may write the graph
// texts and the context's scratch values that its own comment names.
#include <QString>

struct AssemblyContext;
struct FilterObject;
class batchObject;

struct FilterChainRun {
    // The assembly in progress; the item is ctx.item().
    AssemblyContext &ctx;
    batchObject &item;
    // The comma-separated filter chain (" -vf " or " -af " before it in the
    // result).
    QString chain;
    // A complete filter graph that takes the place of the chain when a
    // section writes one: " -filter_complex " and the graph, the last one
    // written wins. The video frame keeps the chain of the other records by
    // joining it behind the graph (",", then the chain), so a section that
    // writes a graph ends the text with the graph itself, its last filter's
    // output left unlabelled, and puts nothing after it.
    QString graph;
    // The overlay graph of the video chain; the frame puts it between double
    // quotes in front of the chain.
    QString overlayGraph;

    // --- timing sections (time cutter, fades) -----------------------------
    // What a time cutter of this build cut, in seconds, or -1 when none set
    // it: a fade-out after it counts its frames from the cut length. Kept
    // here, never on the item, so that building a line leaves the item's
    // trimming settings alone.
    double cutStartSeconds = -1;
    double cutLengthSeconds = -1;
};

// The section of one filter type: appends the text of one record.
using FilterSectionBuilder = void (*)(FilterChainRun &run, const FilterObject &filter);

// Appends one filter's text to the chain, with "," before it when the chain
// is not empty; an empty text changes nothing (no "," either).
void AppendFilter(FilterChainRun &run, const QString &filterText);

// The video chain's shared steps (status label, size and aspect releases,
// code tables, file paths and typed texts in a filter) are in
// VideoChainSteps.h.
