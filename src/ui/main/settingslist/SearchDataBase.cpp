/*
 * Fills the program-wide option index from a fixed table and answers two questions about it: which
 * entries hold a typed text, and which window an entry leads to. initialiseSearchDataBase has to
 * run first, since a search reads the shared list and not the table behind it. A match is handed
 * back as its whole text, and SearchTargetOf reads the category out of such a text again, so the
 * bracketed part is data and not decoration. The link between an entry and its window is therefore
 * plain text that must be spelled alike in both tables.
 */
#include "ui/main/settingslist/SearchDataBase.h"

#include "model/TextRules.h"

namespace {

// In their order; the blanks are part of the texts.
const char *const kEntries[] = {
    "-r    Set frame rate [VIDEO OPTIONS]",
    "-s   set frame size [VIDEO OPTIONS]",
    "-b    video bitrate [VIDEO OPTIONS]",
    "-crf    Constant Rate Factor [VIDEO OPTIONS]",
    "-bt    Set video bitrate tolerance [VIDEO OPTIONS]",
    "-vf filter_graph    Set video filters [VIDEO FILTER]",
    "-maxrate      Maximum bitrate [VIDEO OPTIONS]",
    "-minrate     Minimum bitrate [VIDEO OPTIONS]",
    "-bufsize    Rate control buffer size [VIDEO OPTIONS]",
    "-aspect    Set display aspect ratio [VIDEO OPTIONS]",
    "-pix_fmt    Set pixel format [VIDEO OPTIONS]",
    "-vsync    Video sync method [VIDEO OPTIONS]",
    "-vcodec    Set the video codec [VIDEO OPTIONS]",
    "-f    Force output format [GENERAL OPTIONS]",
    "-pass    Select the pass number (1 or 2) [GENERAL OPTIONS]",
    "-faststart  Moves the index (moov atom) to the beginning of the file. [GENERAL OPTIONS]",
    "-separate_moof    Write a separate moof for each track [GENERAL OPTIONS]",
    "-rtphint    Add RTP hinting tracks [GENERAL OPTIONS]",
    "-disable_chpl    Disable the Nero chapter atom [GENERAL OPTIONS]",
    "-force_key_frames    Force key frames at given times [GENERAL OPTIONS]",
    "-shortest    Finish encoding with the shortest stream [GENERAL OPTIONS]",
    "-strict    How strictly to follow the standards [GENERAL OPTIONS]",
    "-target  Specify target file type. [GENERAL OPTIONS]",
    "-brand    Set the major brand [GENERAL OPTIONS]",
    "-target      specify target file type [GENERAL OPTIONS]",
    "-vtag    Force the video tag (FourCC) [GENERAL OPTIONS]",
    "-ab       audio bitrate [AUDIO OPTIONS]",
    "-ar    Set audio sampling rate [AUDIO OPTIONS]",
    "-ac    Set number of audio channels [AUDIO OPTIONS]",
    "-async    Audio sync method [AUDIO OPTIONS]",
    "-qscale q      use fixed quality scale",
    "-af filter_graph    Set audio filters [AUDIO FILTER]",
    "-bf    Bframes [ADVANCED/GENERIC OPTIONS]",
    "-rc_eq    Rate control equation [ADVANCED/MPEG OPTIONS]",
    "-flags loop   Use loop filter [ADVANCED/MPEG OPTIONS]",
    "-flags2 fast    Allow non spec compliant speedup tricks [ADVANCED/MPEG OPTIONS]",
    "-noout    Skip bitstream encoding [ADVANCED/MPEG OPTIONS]",
    "-local_header    Place global headers at every keyframe [ADVANCED/MPEG OPTIONS]",
    "-global_header    Place global headers in extradata [ADVANCED/MPEG OPTIONS]",
    "-flags mv4    Use four motion vectors per macroblock [ADVANCED/MPEG OPTIONS]",
    "-aic    Enable advanced intra coding [ADVANCED/MPEG OPTIONS]",
    "-data_partitioning    Use data partitioning [ADVANCED/MPEG OPTIONS]",
    "-alternate_scan    Use alternate scan [ADVANCED/MPEG OPTIONS]",
    "-ilme    Interlaced motion estimation [ADVANCED/MPEG OPTIONS]",
    "-mpeg_quant    Use MPEG quantizers instead of H.263 [ADVANCED/MPEG OPTIONS]",
    "-intra_vlc    Use MPEG-2 intra VLC table [ADVANCED/MPEG OPTIONS]",
    "-bitexact    Use only bitexact stuff [ADVANCED/MPEG OPTIONS]",
    "-seq_disp_ext    Write sequence display extension [ADVANCED/MPEG OPTIONS]",
    "-flags ildct    Use interlaced DCT [ADVANCED/GENERAL OPTIONS]",
    "-flags global_header    Place global headers in extradata [ADVANCED/GENERAL OPTIONS]",
    "-flags bitexact    Use only bitexact stuff [ADVANCED/GENERAL OPTIONS]",
    "-flags aic    Advanced intra coding [ADVANCED/GENERAL OPTIONS]",
    "-flags ilme    Interlaced motion estimation [ADVANCED/GENERAL OPTIONS]",
    "-coder    Entropy coder type [ADVANCED/GENERAL OPTIONS]",
    "-trellis    Rate-distortion optimal quantization [ADVANCED/GENERAL OPTIONS]",
    "-psy-rd   Set strength of psychovisual optimization [ADVANCED/GENERAL OPTIONS]",
    "-top  [ADVANCED/GENERAL OPTIONS]",
    "-dct    DCT algorithm  [ADVANCED/GENERAL OPTIONS]",
    "-ildct    Use interlaced DCT [ADVANCED/GENERAL OPTIONS]",
    "-thread_type    Select multithreading type [ADVANCED/GENERAL OPTIONS]",
    "-slices    Number of slices [ADVANCED/GENERAL OPTIONS]",
    "-sws_flags    Scaler flags [ADVANCED/GENERAL OPTIONS]",
    "-sws_dither    Scaler dithering algorithm [ADVANCED/GENERAL OPTIONS]",
    "-qcomp    Video quantizer scale compression [ADVANCED/QUANTIZER OPTIONS]",
    "-qblur    Video quantizer scale blur [ADVANCED/QUANTIZER OPTIONS]",
    "-qmin    Minimum video quantizer scale [ADVANCED/QUANTIZER OPTIONS]",
    "-qmax    Maximum video quantizer scale [ADVANCED/QUANTIZER OPTIONS]",
    "-qdiff    Maximum difference between the quantizer scales [ADVANCED/QUANTIZER OPTIONS]",
    "-b_qfactor  QP factor between P- and B-frames [ADVANCED/QUANTIZER OPTIONS]",
    "-b_strategy    Strategy to choose between I/P/B-frames [ADVANCED OPTIONS]",
    "-b_qfactor  QP factor between P- and B-frames [ADVANCED OPTIONS]",
    "- dc     Intra_dc_precision  [ADVANCED OPTIONS]",
    "-me_method    Set motion estimation method   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-cpm    Motion estimation compare function   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-subcmp    Sub-pel motion estimation compare function   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-precmp    Pre motion estimation compare function   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-mbcmp    Macroblock compare function   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-ildctcmp    Interlaced DCT compare function   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-subq    Sub-pel motion estimation quality   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-me_range    Limit motion vectors range   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-pred    Prediction method   [ADVANCED/ MOTION ESTIMATION OPTIONS]",
    "-profile    [ADVANCED OPTIONS/H264]",
    "-preset    [ADVANCED OPTIONS/H264]",
    "-tune    [ADVANCED OPTIONS/H264]",
    "-level    [ADVANCED OPTIONS/H264]",
    "-wpredp    Weighted prediction for P-frames   [ADVANCED OPTIONS/H264]",
    "-partitions    Partitions to consider   [ADVANCED OPTIONS/H264]",
    "-aq-mode    Set adaptive quantization mode   [ADVANCED OPTIONS/H264]",
    "-aq-strength    Strength of adaptive quantization   [ADVANCED OPTIONS/H264]",
    "-deadzone-inter    Size of the inter luma quantization deadzone   [ADVANCED OPTIONS/H264]",
    "-deadzone-intra    Size of the intra luma quantization deadzone   [ADVANCED OPTIONS/H264]",
    "-chroma-qp-offset    QP difference between chroma and luma   [ADVANCED OPTIONS/H264]",
    "-deblockalpha    Loop filter alpha parameter   [ADVANCED OPTIONS/H264]",
    "-deblockbeta    Loop filter beta parameter   [ADVANCED OPTIONS/H264]",
    "-nal-hrd    Signal HRD information   [ADVANCED OPTIONS/H264]",
    "-directpred    Direct motion vector prediction mode   [ADVANCED OPTIONS/H264]",
    "-b-pyramid    Keep some B-frames as references   [ADVANCED OPTIONS/H264]",
    "-no-mbtree    Disable macroblock tree rate control   [ADVANCED OPTIONS/H264]",
    "-bluray-compat    Compatibility with Blu-ray players   [ADVANCED OPTIONS/H264]",
    "-psy    Use psychovisual optimizations   [ADVANCED OPTIONS/H264]",
    "-wpred    Weighted prediction for B-frames   [ADVANCED OPTIONS/H264]",
    "-dct8x8    High intra 8x8 transform   [ADVANCED OPTIONS/H264]",
    "-fastpskip    Early skip detection on P-frames   [ADVANCED OPTIONS/H264]",
    "-aud    Use access unit delimiters   [ADVANCED OPTIONS/H264]",
    "-no-dct-decimate    Keep small DCT coefficients   [ADVANCED OPTIONS/H264]",
    "-a53cc    Use A53 closed captions   [ADVANCED OPTIONS/H264]",
    "-profile    [ADVANCED OPTIONS/H265]",
    "-preset    [ADVANCED OPTIONS/H265]",
    "-tune    [ADVANCED OPTIONS/H265]",
    "-level    [ADVANCED OPTIONS/H265]",
    "-ctu    Maximum coding unit size    [ADVANCED OPTIONS/H265]",
    "-min-cu    Minimum coding unit size    [ADVANCED OPTIONS/H265]",
    "-tu-intra-depth    Transform unit depth for intra blocks    [ADVANCED OPTIONS/H265]",
    "-tu-inter-depth    Transform unit depth for inter blocks    [ADVANCED OPTIONS/H265]",
    "-rdoq-level    Rate distortion optimized quantization level    [ADVANCED OPTIONS/H265]",
    "-b-adapt    Adaptive B-frame placement    [ADVANCED OPTIONS/H265]",
    "-me    Motion search method    [ADVANCED OPTIONS/H265]",
    "-merange    Motion search range    [ADVANCED OPTIONS/H265]",
    "-subme    Sub-pel motion search quality    [ADVANCED OPTIONS/H265]",
    "-max-merge    Maximum merge candidates    [ADVANCED OPTIONS/H265]",
    "-ref    Number of reference frames    [ADVANCED OPTIONS/H265]",
    "-aq-mode   Adaptive Quantization Mode    [ADVANCED OPTIONS/H265]",
    "-interlace    Interlaced input    [ADVANCED OPTIONS/H265]",
    "-rd    Rate distortion analysis level    [ADVANCED OPTIONS/H265]",
    "-nr-intra    Noise reduction for intra frames    [ADVANCED OPTIONS/H265]",
    "-max-tu-size    Maximum transform unit size    [ADVANCED OPTIONS/H265]",
    "-rdpenalty    Penalty for large intra transform units    [ADVANCED OPTIONS/H265]",
    "-limit-refs    Limit the references analysed    [ADVANCED OPTIONS/H265]",
    "-psy-rd    Rate distortion optimizated mode    [ADVANCED OPTIONS/H265]",
    "-deblock    Deblocking filter strength    [ADVANCED OPTIONS/H265]",
    "-uhd-bd    Ultra HD Blu-ray compatibility    [ADVANCED OPTIONS/H265]",
    "-no-b-pyramid    Keep no B-frames as references    [ADVANCED OPTIONS/H265]",
    "-pmode    [ADVANCED OPTIONS/H265]",
    "-early-skip    Early skip detection    [ADVANCED OPTIONS/H265]",
    "-no-rect    [ADVANCED OPTIONS/H265]",
    "-amp    [ADVANCED OPTIONS/H265]",
    "-no-weightp    Disable weighted prediction in P slices    [ADVANCED OPTIONS/H265]",
    "-weightb    Weighted prediction in B slices    [ADVANCED OPTIONS/H265]",
    "-tskip    [ADVANCED OPTIONS/H265]",
    "-tskip-fast    [ADVANCED OPTIONS/H265]",
    "-constrained-intra    Constrained intra prediction    [ADVANCED OPTIONS/H265]",
    "-no-strong-intra-smoothing    Disable strong intra smoothing    [ADVANCED OPTIONS/H265]",
    "-fast-intra    Perform an initial scan of every fifth intra angular mod    [ADVANCED OPTIONS/H265]",
    "-b-intra    Intra blocks in B slices    [ADVANCED OPTIONS/H265]",
    "-cu-lossless    Consider lossless coding units    [ADVANCED OPTIONS/H265]",
    "-rd-refine    Refine the rate distortion decisions    [ADVANCED OPTIONS/H265]",
    "-psnr    [ADVANCED OPTIONS/H265]",
    "-repeat-headers    [ADVANCED OPTIONS/H265]",
    "-lossless    Lossless encoding    [ADVANCED OPTIONS/H265]",
    "-no-signhide    Disable sign bit hiding    [ADVANCED OPTIONS/H265]",
    "-no-cutree     Use of lookahead’s lowres motion vector fields    [ADVANCED OPTIONS/H265]",
    "-no-temporal-mvp    Disable temporal motion vector prediction    [ADVANCED OPTIONS/H265]",
    "-sao-non-deblock    Specify how to handle depencency between SAO and deblocking filter    [ADVANCED OPTIONS/H265]",
    "-no-sao    Disable sample adaptive offset    [ADVANCED OPTIONS/H265]",
    "-master-display    Mastering display colour volume    [ADVANCED OPTIONS/H265]",
    "-max-cll    Maximum content light levels    [ADVANCED OPTIONS/H265]",
    "-hdr    [ADVANCED OPTIONS/H265]",
    "-hdr-opt    [ADVANCED OPTIONS/H265]",
    "-hdr10    [ADVANCED OPTIONS/H265]",
    "-hdr10-opt    [ADVANCED OPTIONS/H265]",
    "-dhdr10-opt    Dynamic HDR10 tone-mapping optimization    [ADVANCED OPTIONS/H265]",
    "-copytb    Copy the input time base [ADVANCED/GOP+TS OPTIONS]",
    "-video_track_timescale    Set the video track time scale [ADVANCED/GOP+TS OPTIONS]",
    "-avoid_negative_ts.      shift timestamps so they start at 0 [ADVANCED/GOP+TS OPTIONS]",
    "-keyint_min    Minimum interval between key frames [ADVANCED/GOP+TS OPTIONS]",
    "-rc-lookahead    Number of frames to look ahead [ADVANCED/GOP+TS OPTIONS]",
    "-copyinkf    Copy initial non-keyframes [ADVANCED/GOP+TS OPTIONS]",
    "-copyts     copy timestamps [ADVANCED/GOP+TS OPTIONS]",
    "-start_at_zero    Shift copied timestamps to start at zero [ADVANCED/GOP+TS OPTIONS]",
    "-timecode    Set the start timecode [ADVANCED/GOP+TS OPTIONS]",
    "-gop_timecode    Set the GOP timecode [ADVANCED/GOP+TS OPTIONS]",
    "-flags cgop    Closed GOP [ADVANCED/GOP+TS OPTIONS]",
    "-strict_gop    Keep the GOP size strictly [ADVANCED/GOP+TS OPTIONS]",
    "-g       Set the group of picture (GOP) size [ADVANCED/GOP+TS OPTIONS]",
};

// One row ties a category to the window that opens for it. A row for one of the plain windows
// gives just the first two values and the defaults fill in the rest, so the "[VIDEO OPTIONS]" row
// ends up with page -1; an advanced row gives all four. The short rows rely on the struct being an
// aggregate with default member values.
struct CategoryTarget {
    // Searched for inside the entry, brackets included. The opening bracket is what keeps
    // "[GENERAL OPTIONS]" from being found in an entry of "[ADVANCED/GENERAL OPTIONS]", where a
    // slash stands before GENERAL. The inner blanks count too: the entries write the motion
    // estimation category with a blank after its slash, and the row has to repeat it.
    const char *category;
    // Decides which window opens; the page and the title below are set only in rows of the kind
    // AdvancedSettings.
    SearchTarget::Kind kind;
    // The row of the advanced window's page selector, or -1 where the category has no page. The
    // numbers don't follow the order of this table without a gap: 3 is left out, so the GOP and TS
    // category after page 2 has 4. AdvancedPageOfVideoCodec uses the same numbers, with 7 for
    // H264, 8 for H265 and 2 for the MPEG codecs, so a page that moves has to be changed in both
    // places.
    int advancedPage = -1;
    const char *title = "";
};

using K = SearchTarget::Kind;

// Each entry holds at most one of these; none occurs inside another.
const CategoryTarget kTargets[] = {
    {"[VIDEO OPTIONS]", K::VideoSettings},
    {"[AUDIO OPTIONS]", K::AudioSettings},
    {"[GENERAL OPTIONS]", K::GeneralSettings},
    {"[ADVANCED/GENERAL OPTIONS]", K::AdvancedSettings, 0, "Advanced - General"},
    {"[ADVANCED/GENERIC OPTIONS]", K::AdvancedSettings, 1, "Advanced - Generic"},
    {"[ADVANCED/MPEG OPTIONS]", K::AdvancedSettings, 2, "Advanced - MPEG Options"},
    {"[ADVANCED/GOP+TS OPTIONS]", K::AdvancedSettings, 4, "Advanced - GOP and TS Options"},
    {"[ADVANCED/ MOTION ESTIMATION OPTIONS]", K::AdvancedSettings, 5, "Advanced - Motion Estimation Options"},
    {"[ADVANCED/QUANTIZER OPTIONS]", K::AdvancedSettings, 6, "Advanced - Quantizer Options"},
    {"[ADVANCED OPTIONS/H264]", K::AdvancedSettings, 7, "Advanced - X264 Options"},
    {"[ADVANCED OPTIONS/H265]", K::AdvancedSettings, 8, "Advanced - X265 Options"},
};

} // namespace

// Rebuilds the index as a whole, so a second call gives the same list again. Changes made to the
// list since the last call are lost.
void initialiseSearchDataBase()
{
    // Without the clear, a second call would append the table behind the first copy and each match
    // would be returned twice.
    SearchDataBase.clear();
    // The table's order becomes the order of the matches. The texts are read as UTF-8: the
    // -no-cutree entry holds a curved apostrophe, which takes three bytes there and would turn
    // into three wrong characters if read as Latin-1. The blanks are copied as they stand, because
    // the search compares them too.
    for (const char *entry : kEntries)
        SearchDataBase.append(QString::fromUtf8(entry));
}

// Tests each entry as one string, so the typed part may lie in the option, the description or the
// category: "vsync" finds the -vsync entry by its option, and "h265" finds the entries of that
// category though their options don't mention it. Nothing limits the number of matches; a single
// "-" returns the whole index, as each entry begins with one. Before the index is filled the
// result is empty.
QStringList SearchMatches(const QString &text)
{
    // Stays empty both for a blank text and for a text that no entry holds, so a caller can't tell
    // the two cases apart by the result.
    QStringList matches;
    // An empty or blank text would match every entry.
    if (text.trimmed().isEmpty())
        return matches;
    // The text is compared as typed; the trimming above serves the blank test alone. "crf " with
    // one blank behind it still finds the -crf entry, while "crf constant" finds nothing, because
    // four blanks separate the two words there. Entries that share an option stay separate
    // matches: "-preset" gives one for H264 and one for H265, told apart by their category.
    for (const QString &entry : SearchDataBase)
        if (ContainsText(entry, text))
            matches.append(entry);
    // There is no ranking: a hit in the description counts as much as one in the option name.
    return matches;
}

// Looks for each known category in the entry's text. The -g entry, which ends in [ADVANCED/GOP+TS
// OPTIONS], gives AdvancedSettings, page 4 and the title "Advanced - GOP and TS Options"; the -crf
// entry gives VideoSettings with page -1. The entry need not come from the index, since only its
// text is looked at.
SearchTarget SearchTargetOf(const QString &entry)
{
    // The first row found wins. As no category lies inside another, the order of the rows doesn't
    // matter now; it would as soon as a new category contained an existing one, brackets and all.
    for (const CategoryTarget &row : kTargets)
        if (ContainsText(entry, QLatin1String(row.category)))
            return {row.kind, row.advancedPage, QString::fromUtf8(row.title)};
    // Reached by entries whose category has no row, such as [VIDEO FILTER], [AUDIO FILTER] and the
    // bare [ADVANCED OPTIONS], and by the -qscale entry, which carries no category. The default
    // target has the kind Nothing.
    return {};
}
