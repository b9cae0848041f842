// MPEG-TS muxer options, timestamps, timecode, the segment muxer, FFV1 and
// threading. These stay on the line when the video stream is copied.
#include "command/BuildContainerArguments.h"
#include "command/advanced/AdvancedRun.h"

#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

using A = AdvancedObject;

// The muxer's typed values count only with two characters or more.
bool TypedValue(const QString &text) { return text.size() >= 2; }

// The stream number of the first data stream ("0:12(eng)" gives 12).
QString FirstDataStreamNumber(const QString &dataStreams)
{
    // Anchored at the start of the text, so only the first listed stream counts. The part before
    // the colon is the file number and is not captured.
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+:(\\d+)"));
    const auto match = number.match(dataStreams);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool IsTimecode(const QString &text)
{
    // Hours may have one digit, the other parts may not: 1:00:00:00 and 01:00:00;00 pass, 1:0:0:0
    // does not. The last group takes two or three digits, for frames or a fraction.
    static const QRegularExpression timecode(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}[:;.]\\d{2,3}$"));
    return timecode.match(text).hasMatch();
}

bool IsNumberList(const QString &text)
{
    // Takes 10,20.5,30 but refuses 10,,20 and 10, 20, since a space inside the list would split it
    // into two arguments.
    static const QRegularExpression list(QStringLiteral("^\\d+(\\.\\d+)?(,\\d+(\\.\\d+)?)*$"));
    return list.match(text).hasMatch();
}

} // namespace

// A typed value that fails its test is dropped without a message, and the muxer then keeps its
// default for it.
void AppendMpegTSOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    // The format itself is named once, by the container arguments.
    if (a.EncodeOption_MpegTSm2tsMode)
        t += QStringLiteral(" -mpegts_m2ts_mode 1");
    const QString flags = JoinFlagTokens(a, MpegTSFlagTokens());
    if (!flags.isEmpty())
        t += QStringLiteral(" -mpegts_flags ") + flags;
    if (a.EncodeOption_MpegTSDontoffset)
        t += QStringLiteral(" -mpegts_copyts 1");
    // PIDs are typed as hexadecimal digits, the other values as numbers.
    if (TypedValue(a.EncodeOption_MpegTSPMTStart) && IsHexText(a.EncodeOption_MpegTSPMTStart))
        t += QStringLiteral(" -mpegts_pmt_start_pid 0x") + a.EncodeOption_MpegTSPMTStart;
    if (TypedValue(a.EncodeOption_MpegTSStart_pid) && IsHexText(a.EncodeOption_MpegTSStart_pid))
        t += QStringLiteral(" -mpegts_start_pid 0x") + a.EncodeOption_MpegTSStart_pid;
    if (TypedValue(a.EncodeOption_MpegTSPayloadSize) && IsNumberText(a.EncodeOption_MpegTSPayloadSize, false))
        t += QStringLiteral(" -pes_payload_size ") + a.EncodeOption_MpegTSPayloadSize.trimmed();
    if (TypedValue(a.EncodeOption_MpegTSResendHeaders) && IsNumberText(a.EncodeOption_MpegTSResendHeaders, false))
        t += QStringLiteral(" -resend_headers ") + a.EncodeOption_MpegTSResendHeaders.trimmed();
    // The rate is typed in kilobits and the k suffix scales it: 5000 becomes 5000k, which is
    // 5,000,000 bits per second.
    if (TypedValue(a.EncodeOption_MpegTSMuxrate) && IsNumberText(a.EncodeOption_MpegTSMuxrate))
        t += QStringLiteral(" -muxrate ") + a.EncodeOption_MpegTSMuxrate.trimmed() + u'k';
}

void AppendStreamSwitches(AdvancedRun &run)
{
    // Options of the MPEG-2 and DNxHD encoders: any other encoder leaves them unused.
    if (run.codecIs("MPEG2VIDEO"))
        AppendChoice(run.text, run.adv.EncodeOption_MPEG2SeqDispExt, {nullptr, " -seq_disp_ext 0", " -seq_disp_ext 1"});
    // The partial name matches DNxHD and DNxHR alike.
    if (run.adv.EncodeOption_DNXHDNitrisCompatibility && run.codecContains("DNx"))
        run.text += QStringLiteral(" -nitris_compat 1");
}

void AppendTimestampOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    if (a.EncodeOption_CopyTimestamp) {
        t += QStringLiteral("  -copyts");
        // Nested because ffmpeg gives -start_at_zero a meaning only together with -copyts.
        if (a.EncodeOption_StartAtZero)
            t += QStringLiteral("  -start_at_zero");
    }
    AppendChoice(t, a.EncodeOption_CopyTimeBase, {nullptr, "  -copytb 0", "  -copytb 1"});
    if (a.EncodeOption_Copynonkeyframes)
        t += QStringLiteral("  -copyinkf");
    if (a.EncodeOption_Avoidnegativetimestamps)
        t += QStringLiteral("  -avoid_negative_ts 1");
    if (a.EncodeOption_CopyTimeCode) {
        // A source with no data stream gives an empty number, and the option is left out, as it
        // would be incomplete without one.
        const QString stream = FirstDataStreamNumber(run.item.DataStreams);
        if (!stream.isEmpty())
            t += QStringLiteral(" -map_metadata 0:s:") + stream;
    }
    const QString timecode = a.EncodeOption_TimeCodeStart.trimmed();
    // A timecode that does not match writes neither option. One that does goes into exactly one of
    // the two, so it is never given twice.
    if (a.EncodeOption_WriteTimeCode && IsTimecode(timecode)) {
        // The GOP timecode is the MPEG-1/2 encoders' own option.
        const bool gop = a.EncodeOption_WriteGOPTimeCode
                         && (run.codecIs("MPEG1VIDEO") || run.codecIs("MPEG2VIDEO"));
        t += (gop ? QStringLiteral(" -gop_timecode ") : QStringLiteral(" -timecode ")) + timecode;
    }
    if (IsNumberText(a.EncodeOption_VideoTrackTimescale, false))
        t += QStringLiteral("  -video_track_timescale ") + a.EncodeOption_VideoTrackTimescale.trimmed();
}

// Nothing is written unless segmenting is on, so values left in the other segment fields have no
// effect by themselves.
void AppendSegmentOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    if (!a.EncodeOption_SegmentsUse)
        return;
    QString &t = run.text;
    t += QStringLiteral("  -f segment");
    const QString times = a.EncodeOption_SegmentTimes.trimmed();
    // A list of times has priority over the single length. A list that is filled in but malformed
    // writes neither option, and the single length does not step in for it.
    if (times.isEmpty()) {
        if (IsNumberText(a.EncodeOption_SegmentTime))
            t += QStringLiteral(" -segment_time ") + a.EncodeOption_SegmentTime.trimmed();
    } else if (IsNumberList(times)) {
        t += QStringLiteral(" -segment_times ") + times;
    }
    if (a.EncodeOption_SegmentResetTS)
        t += QStringLiteral(" -reset_timestamps 1");
    if (a.EncodeOption_SegmentBreakNonKeyframes)
        t += QStringLiteral(" -break_non_keyframes 1");
    if (a.EncodeOption_SegmentGenerateListFile) {
        // A format outside the four rows gives null, and then no list file is asked for. The name
        // is fixed and the folder is that of the output: /out/a.mkv with row 1 gives
        // /out/listfile.csv.
        const char *name = Choice(a.EncodeOption_SegmentListFileFormat,
                                  {"/listfile.list", "/listfile.csv", "/listfile.ffconcat", "/listfile.m3u8"});
        if (name)
            t += QStringLiteral(" -segment_list ")
                 + ShellPath(QFileInfo(run.item.outputFile).absolutePath() + QLatin1String(name));
    }
    // The list flags depend on their own ticks and not on whether a list file was asked for.
    const QString flags = JoinFlagTokens(a, SegmentListFlagTokens());
    if (!flags.isEmpty())
        t += QStringLiteral(" -segment_list_flags ") + flags;
}

void AppendFfv1AndThreadingOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    QString &t = run.text;
    if (run.codecContains("FFV1")) {
        // FFV1 gets coder and context on every call, 0 included, as the numbers the fields hold.
        t += QStringLiteral(" -coder %1 -context %2").arg(a.EncodeOption_FFVCoder).arg(a.EncodeOption_FFVContext);
        // The rows are not the level numbers: row 0 gives level 1 and row 1 gives level 3.
        AppendChoice(t, a.EncodeOption_FFVVersion, {" -level 1", " -level 3"});
    }
    AppendChoice(t, a.EncodeOption_ThreadType, {nullptr, " -thread_type slice", " -thread_type frame"});
    // The field holds display text: "8 slices" is cut down to 8. What is left must be a number and
    // the count above zero, so a worded entry writes nothing.
    const QString slices = ReplaceAllText(a.EncodeOption_ThreadSlides, QStringLiteral(" slices"), QString()).trimmed();
    if (Val(a.EncodeOption_ThreadSlides) > 0 && IsNumberText(slices, false))
        t += QStringLiteral(" -slices ") + slices;
}

void AppendThreadCount(AdvancedRun &run)
{
    // Row 0 leaves threading to ffmpeg. Row 1 means all processors, with 24 standing in when their
    // number is not known.
    if (run.coreRow == 1) {
        const int count = run.processorCount >= 1 ? run.processorCount : 24;
        run.text += QStringLiteral(" -threads ") + QString::number(count);
    } else if (run.coreRow >= 2) {
        // From row 2 on the count is the row less one: row 2 gives one thread and row 5 gives
        // four.
        run.text += QStringLiteral(" -threads ") + QString::number(run.coreRow - 1);
    }
}
