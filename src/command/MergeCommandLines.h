#pragma once
// The two merges of every batch item into one output, carried by the first
// item: through the concat filter (re-encoding) and through the concat
// demuxer or protocol (stream copy).
#include <QString>
#include <QStringList>

struct AssemblyContext;
struct CommandLinePieces;
struct MergeRequest;

// The stream number within its file of one probe description line:
// "Stream #0:1(eng): Audio: aac" gives "1"; "" for an empty line.
QString StreamLabelOfLine(const QString &line);

// Both merges take the context's item as the first item and every item of
// the batch, in order, as the parts of the merge.

// The concat-filter branch: one input per further item, their pads and the
// graph with its maps in place of the video filter chain. Each pad names the
// item's real input number, after any inputs the first item's own argument
// groups added.
void ApplyComplexFilterMerge(AssemblyContext &ctx, CommandLinePieces &p);

// The source's extension names an MPEG transport stream (ts, mts, m2ts).
bool IsTransportStreamFile(const QString &path);
// Whether the batch joins by the concat protocol (its bytes one after the
// other): only when every source is a transport stream and no name holds the
// protocol's "|". Any other batch needs the concat demuxer, or the output
// would hold only part of the material.
bool JoinsByConcatProtocol();

// The concat-demuxer branch: the concat list input (or, for transport
// streams, the concat protocol) and the stream-copy arguments.
void ApplyConcatMerge(AssemblyContext &ctx, CommandLinePieces &p, const MergeRequest &merge);

// The text of a concat list naming the files in order: one "file '...'" line
// each, a quote in a name written as '\'' (the list's own escape).
QString ConcatListText(const QStringList &files);
// Writes the list of every batch item's source atomically. False (with
// errorText) when it could not be written.
bool WriteConcatList(const QString &path, QString *errorText = nullptr);
