// ProRes, DNxHR, HAP and CineForm options.
#include "command/BuildContainerArguments.h"
#include "command/advanced/AdvancedRun.h"

// The profile and vendor go to either ProRes encoder; the options in the two guarded blocks need
// prores_ks, which is row 1 of the encoder choice.
void AppendProresOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // The quantiser matrix, slice size, bit budget and alpha depth are
    // options of prores_ks alone; the other ProRes encoder ignores them.
    const bool kostya = a.EncodeOption_ProresEncoder == 1;
    // Row 0 names no profile, so the numbers run one behind the rows: row 4 gives -profile:v 3.
    AppendChoice(run.text, a.EncodeOption_ProresProfile,
                 {nullptr, " -profile:v 0", " -profile:v 1", " -profile:v 2", " -profile:v 3",
                  " -profile:v 4", " -profile:v 5"});
    if (kostya) {
        AppendChoice(run.text, a.EncodeOption_ProresQuantizer,
                     {nullptr, " -quant_mat proxy", " -quant_mat lt", " -quant_mat standard",
                      " -quant_mat hq", " -quant_mat default"});
        // The field holds the slice size itself and not a row number, so 8 gives -mbs_per_slice 8.
        if (a.EncodeOption_ProresSlice >= 1)
            run.text += QStringLiteral(" -mbs_per_slice ") + QString::number(a.EncodeOption_ProresSlice);
        AppendChoice(run.text, a.EncodeOption_ProresBitsMacro,
                     {nullptr, " -bits_per_mb 1", " -bits_per_mb 2", " -bits_per_mb 4",
                      " -bits_per_mb 8", " -bits_per_mb 16", " -bits_per_mb 32", " -bits_per_mb 64",
                      " -bits_per_mb 128", " -bits_per_mb 256", " -bits_per_mb 512",
                      " -bits_per_mb 1028", " -bits_per_mb 2056", " -bits_per_mb 4112",
                      " -bits_per_mb 8192"});
    }
    // A vendor of fewer than two characters counts as not entered. The text is free, so it goes
    // through AsOneArgument to stay a single argument.
    if (a.EncodeOption_ProresVendor.size() >= 2)
        run.text += QStringLiteral(" -vendor ") + AsOneArgument(a.EncodeOption_ProresVendor);
    if (kostya)
        AppendChoice(run.text, a.EncodeOption_ProressAlphaBits,
                     {nullptr, " -alpha_bits 4", " -alpha_bits 8", " -alpha_bits 16"});
}

void AppendDnxhrOptions(AdvancedRun &run)
{
    // There is no null entry: row 0 already names a profile, dnxhr_lb.
    AppendChoice(run.text, run.adv.EncodeOption_DNXHRProfile,
                 {" -profile:v dnxhr_lb", " -profile:v dnxhr_sq", " -profile:v dnxhr_hq",
                  " -profile:v dnxhr_hqx", " -profile:v dnxhr_444"});
}

void AppendHapOptions(AdvancedRun &run)
{
    const AdvancedObject &a = run.adv;
    // Row 0 names the plain hap format, so the format is written even for the first choice.
    AppendChoice(run.text, a.EncodeOption_HAPQuality, {" -format hap", " -format hap_alpha", " -format hap_q"});
    // One chunk is no split, so the option starts at two.
    if (a.EncodeOption_HAPChunks >= 2)
        run.text += QStringLiteral(" -chunks ") + QString::number(a.EncodeOption_HAPChunks);
    // Row 0 leaves the encoder's own compressor in place; any later row switches compression off.
    if (a.EncodeOption_HAPCompressor >= 1)
        run.text += QStringLiteral(" -compressor none");
}

void AppendCineformOptions(AdvancedRun &run)
{
    // The rows climb from low to film3+ with no unset row, so row 0 asks for the lowest quality.
    AppendChoice(run.text, run.adv.EncodeOption_CineformQuality,
                 {" -quality low", " -quality low+", " -quality medium", " -quality medium+",
                  " -quality high", " -quality high+", " -quality film1", " -quality film1+",
                  " -quality film2", " -quality film2+", " -quality film3", " -quality film3+"});
}
