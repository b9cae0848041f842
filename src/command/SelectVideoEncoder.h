#pragma once
// The ffmpeg encoder for a video codec choice of the settings windows.

#include <QString>

#include <optional>

struct AdvancedObject;

// The hardware encoder families the advanced record chooses from.
enum class VideoHardwareFamily { NVEnc, QuickIntel, AMF, Vulkan };

struct VideoEncoderSelection {
    // The encoder, in some rows followed by options that must travel with it
    // ("h264_nvenc -b_ref_mode 0"); written after " -c:v " in lower case.
    QString encoder;
    // " -strict -1" or " -strict -2" for the two codecs that need it, else "".
    // It stands before " -c:v ".
    QString strictness;
    // False when the choice is no row of the table and passes through as
    // its own encoder name.
    bool fromTable = true;
};

// codecChoice is the stream's codec with "Passthru" already replaced by
// "copy". The item's advanced record chooses the hardware family and the
// ProRes and AV1 software encoders; hasLibxvid says whether the ffmpeg build
// contains the Xvid library. A choice the table does not know is its own
// encoder name.
VideoEncoderSelection SelectVideoEncoder(const QString &codecChoice, const AdvancedObject &advanced,
                                         bool hasLibxvid);

// The encoder of the family for the codec choice (its name alone, without
// the options that travel with it); empty when the family has none for it.
QString HardwareVideoEncoderName(const QString &codecChoice, VideoHardwareFamily family);
// The family whose encoder SelectVideoEncoder takes for the codec choice
// (with several families set, the one it settles on); none when it takes a
// software encoder.
std::optional<VideoHardwareFamily> HardwareFamilyInUse(const QString &codecChoice, const AdvancedObject &advanced);
