// The option records and the batch item start with exactly the documented
// fields and values; their preset keys and copy rules are the documented ones.

#include "ModelFieldCheck.h"

#include "model/AudioObject.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <gtest/gtest.h>

using namespace model_core_test;

namespace {

// Each row gives a field name, a type name and a starting value, all as text, so one table can
// describe fields of different C++ types. The spellings are the expected ones, odd forms included,
// such as EncodeOption_AllwayAllStream, or EncodeOptionMaxMuxingQueueSize without the underscore.
// EncodeOption_XPassEncoding and EncodeOption_AlwaysSetEncodeandTagDate are Integers among many
// Booleans, so they start at "0" and not at "false".
const ExpectedField kGeneralFields[] = {
    {"EncodeOption_AddRTP", "Boolean", "false"},
    {"EncodeOption_AllwayAllStream", "Boolean", "false"},
    {"EncodeOption_CopyAllDataStreams", "Boolean", "false"},
    {"EncodeOption_Customdecodeoptions", "String", ""},
    {"EncodeOption_CustomEncodeoptions", "String", ""},
    {"EncodeOption_FinishShortestStream", "Boolean", "false"},
    {"EncodeOption_ForceKeyFramesChapter", "Boolean", "false"},
    {"EncodeOption_FOURCC", "String", ""},
    {"EncodeOption_H264Bitstream", "Boolean", "false"},
    {"EncodeOption_NotCopyChapters", "Boolean", "false"},
    {"EncodeOption_TargetFileSize", "String", ""},
    {"EncodeOption_TargetType", "String", ""},
    {"EncodeOption_WriteMoovAtom", "Boolean", "false"},
    {"EncodeOption_WriteSeparateMoov", "Boolean", "false"},
    {"EncodeOption_XPassEncoding", "Integer", "0"},
    {"EncodeOption_MetadataRotate", "Boolean", "false"},
    {"EncodeOption_AlwaysSetEncodeandTagDate", "Integer", "0"},
    {"EncodeOptionMaxMuxingQueueSize", "String", ""},
    {"EncodeOption_Brand", "String", ""},
    {"EncodeOption_ForceQTCompatible", "Boolean", "false"},
    {"EncodeOption_CustomFilteroptions", "String", ""},
    {"EncodeOption_ExcludeOptions", "Integer", "0"},
    {"EncodeOption_DisableChpl", "Boolean", "false"},
    {"EncodeOption_writegama", "Boolean", "false"},
    {"EncodeOption_write_colr", "Boolean", "false"},
    {"EncodeOption_empty_moov", "Boolean", "false"},
    {"EncodeOption_frag_keyframe", "Boolean", "false"},
    {"EncodeOption_frag_every_frame", "Boolean", "false"},
    {"Convert_omit_tfhd_offset", "Boolean", "false"},
    {"Convert_default_base_moof", "Boolean", "false"},
    {"Convert_mov_gamma", "Integer", "0"},
    {"Convert_delay_moov", "Boolean", "false"},
    {"Convert_global_sidx", "Boolean", "false"},
    {"Convert_skip_sidx", "Boolean", "false"},
    {"Convert_empty_hdlr_name", "Boolean", "false"},
    {"CopyMOVtags", "Boolean", "false"},
    {"EncodeOption_SetRotationMetadata", "Boolean", "false"},
};
// videoquality is the one Integer here that does not start at 0: a fresh VideoObject holds 35.
// Several fields that sound numeric are Strings and start empty, such as fps, resolutionX and
// streamID, whereas SelectedstreamID is an Integer.
const ExpectedField kVideoFields[] = {
    {"aspectratio", "Integer", "0"},
    {"bitrate", "Integer", "0"},
    {"bitrateManual", "String", ""},
    {"bitratePreset", "Integer", "0"},
    {"bufsize", "String", ""},
    {"CBRMode", "Boolean", "false"},
    {"codec", "String", ""},
    {"CRF", "Integer", "0"},
    {"DoNotScaleUpResolution", "Boolean", "false"},
    {"ForceFrameRate", "Boolean", "false"},
    {"fps", "String", ""},
    {"Maxrate", "String", ""},
    {"PixelFormat", "String", ""},
    {"resolution", "String", ""},
    {"resolutionX", "String", ""},
    {"resolutionY", "String", ""},
    {"streamID", "String", ""},
    {"VideoRotation", "Integer", "0"},
    {"FPSMode", "Integer", "0"},
    {"videoquality", "Integer", "35"},
    {"SelectedstreamID", "Integer", "0"},
    {"videomode", "Integer", "0"},
    {"arinvert", "Boolean", "false"},
};
// The same field name can have another type in another record: bitrate is a String here but an
// Integer in VideoObject, and streamID is an Integer here but a String there. A row can't simply
// be carried over between the two tables.
const ExpectedField kAudioFields[] = {
    {"AudioExternalFileDisplay", "String", ""},
    {"bitrate", "String", ""},
    {"channels", "String", ""},
    {"codec", "String", ""},
    {"EncodeAudioSaveSeperate", "Boolean", "false"},
    {"EncodeAudioSaveSeperateMapping", "String", ""},
    {"ExternalaudioStreams", "String", ""},
    {"ExternalFile", "File", ""},
    {"language", "String", ""},
    {"sampelrate", "String", ""},
    {"streamID", "Integer", "0"},
    {"AudioItOffset", "String", ""},
    {"AudioExternalFileFFmpegOutput", "String", ""},
    {"ChannelMapping", "Integer", "0"},
    {"EncodeAudioSetAsDefault", "Boolean", "false"},
    {"MetadataName", "String", ""},
};
// Five fields start with a value of their own: Auto, the colours #ffffff and #000000, the size 20
// and the transparency 150. The size is text while the transparency is a number. ExpectFullCopy
// relies on such values to show that a fresh record's defaults are copied too.
const ExpectedField kSubtitleFields[] = {
    {"CharsetEncoding", "String", ""},
    {"ExternalHardburningSubtitleFile", "File", ""},
    {"ExternalSoftSubtitleFile", "File", ""},
    {"FixDuration", "Boolean", "false"},
    {"HardburningScaler", "Boolean", "false"},
    {"HardburningUseEmbededStream", "Boolean", "false"},
    {"HardburningUseExternalFile", "Boolean", "false"},
    {"SoftCopyEmbededSubtitleStream", "Boolean", "false"},
    {"SoftUseExternalFile", "Boolean", "false"},
    {"StreamCopy", "Integer", "0"},
    {"StreamHardBurnStreamID", "Integer", "0"},
    {"StreamID", "Integer", "0"},
    {"StreamLangauge", "String", ""},
    {"Type", "String", ""},
    {"ExternalSubtitleCharEncoding", "String", "Auto"},
    {"setasdefault", "Boolean", "false"},
    {"HardburnForceColor", "Color", "#ffffff"},
    {"HardburnForceFont", "String", ""},
    {"HardburnForceOutlineColor", "Color", "#000000"},
    {"HardburnForceSize", "String", "20"},
    {"HardburnForceStyle", "Boolean", "false"},
    {"HardburnForceTransparency", "Integer", "150"},
    {"HardburningForceBackground", "Boolean", "false"},
    {"StreamName", "String", ""},
    {"setasforced", "Boolean", "false"},
    {"HardburnForceAlignment", "Integer", "0"},
    {"ForcedSubsOnly", "Boolean", "false"},
    {"SubtitleOffset", "String", ""},
};
// Only Copy and Remove are Booleans; the rest is text, Date and Tracknumber included. Each name
// with Metadata in front is also a preset key expected below, so here fields and keys match one
// for one.
const ExpectedField kMetadataFields[] = {
    {"Album", "String", ""},
    {"Author", "String", ""},
    {"Comment", "String", ""},
    {"Composer", "String", ""},
    {"Copy", "Boolean", "false"},
    {"Copyright", "String", ""},
    {"Date", "String", ""},
    {"Description", "String", ""},
    {"EpisodeID", "String", ""},
    {"Genre", "String", ""},
    {"Language", "String", ""},
    {"Remove", "Boolean", "false"},
    {"ServiceName", "String", ""},
    {"ServiceProvider", "String", ""},
    {"Show", "String", ""},
    {"Title", "String", ""},
    {"Tracknumber", "String", ""},
};
const ExpectedField kChaptersFields[] = {
    {"ChaptersSelected", "Integer", "0"},
    {"ChaptersString", "String", ""},
    {"ChaptersEncodeSelectedChapter", "Boolean", "false"},
    {"ChaptersNotCopyChapters", "Boolean", "false"},
    {"ChaptersCreateChapterMarkers", "Boolean", "false"},
};

// Makes the key comparison independent of the order in which a record declares its fields.
// Duplicates are kept, so a key listed twice still makes the lists differ.
QStringList Sorted(QStringList l)
{
    // The list was taken by value, so sorting in place leaves the caller's list as it was.
    l.sort();
    return l;
}

} // namespace

// The braces build a temporary record on which nothing has been set, so the table is compared with
// the state the type itself starts in. The other tests of this group do the same with their own
// record and table.
TEST(OptionRecordDefaults, GeneralObject)
{
    ExpectFieldsMatch(GeneralObject{}, kGeneralFields);
}

TEST(OptionRecordDefaults, VideoObject)
{
    ExpectFieldsMatch(VideoObject{}, kVideoFields);
}

TEST(OptionRecordDefaults, AudioObject)
{
    ExpectFieldsMatch(AudioObject{}, kAudioFields);
}

TEST(OptionRecordDefaults, SubtitleObject)
{
    ExpectFieldsMatch(SubtitleObject{}, kSubtitleFields);
}

TEST(OptionRecordDefaults, MetadataObject)
{
    ExpectFieldsMatch(MetadataObject{}, kMetadataFields);
}

TEST(OptionRecordDefaults, ChaptersObject)
{
    ExpectFieldsMatch(ChaptersObject{}, kChaptersFields);
}

// Compares whole lists, so an extra, absent or differently spelled key fails, upper and lower case
// included. A new field with a preset key has to be entered here as well as in its field table.
TEST(OptionRecordPresetKeys, AreTheDocumentedKeys)
{
    // 23 keys stand against 37 fields: the Convert_ and frag_ fields, for example, have none. A
    // key can't be derived by dropping the EncodeOption_ prefix, as GeneralVideoBrand for
    // EncodeOption_Brand shows.
    EXPECT_EQ(Sorted(PresetKeys<GeneralObject>()),
              Sorted({"XPassEncoding", "WriteMoovAtom", "WriteSeparateMoov", "ForceQTCompatible",
                      "Disablechpl", "AddRTP", "MetadataRotate", "SetRotationMetadata",
                      "ForceKeyFramesChapter", "AllwayAllStream", "CopyAllDataStreams",
                      "FinishShortestStream", "GeneralVideoFOURCC", "MaxMuxingQueueSize",
                      "GeneralVideoBrand", "GeneralVideoTargetFileSize", "GeneralVideoTargetType",
                      "VideoUserDecodeOptions", "VideoUserEncodeOptions", "GeneralExcludeOptions",
                      "VideoH264Bitstream", "AllwaySetEncodeandTagDate", "CopyMOVtags"}));
    // 20 keys for 23 fields; there is none for bitrate, streamID and SelectedstreamID.
    EXPECT_EQ(Sorted(PresetKeys<VideoObject>()),
              Sorted({"VideoCodec", "Resolution", "ResolutionX", "ResolutionY", "AspectRatio", "FPS",
                      "PixelFormat", "arinvert", "VideoMode", "VideoBitratePreset", "CRF",
                      "VideoQuality", "CBRMode", "ForceFrameRate", "DonotscalResolution",
                      "BitrateManual", "VideoBufsize", "VideoMaxrate", "VideoRotation", "FPSMode"}));
    // streamID is a key under its bare name here, although VideoObject, which has a field of the
    // same name, lists no such key.
    EXPECT_EQ(Sorted(PresetKeys<AudioObject>()),
              Sorted({"AudioCodec", "SampleRate", "AudioBitrate", "AudioChannels", "AudioLanguage",
                      "AudioExternalFile", "AudioExternalFileDisplay", "AudioItOffset", "streamID",
                      "EncodeAudioSaveSeperate", "EncodeAudioSetAsDefault"}));
    // Only three of the 28 subtitle fields have a key; the hard-burn styling and the external
    // files have none.
    EXPECT_EQ(Sorted(PresetKeys<SubtitleObject>()),
              Sorted({"SubtitleCharsetEncoding", "SubtitleStreamLangauge", "SubtitleHardburningScaler"}));
    EXPECT_EQ(Sorted(PresetKeys<MetadataObject>()),
              Sorted({"MetadataTitle", "MetadataAlbum", "MetadataAuthor", "MetadataComment",
                      "MetadataComposer", "MetadataCopyright", "MetadataDate", "MetadataDescription",
                      "MetadataEpisodeID", "MetadataGenre", "MetadataLanguage", "MetadataServiceName",
                      "MetadataServiceProvider", "MetadataShow", "MetadataTracknumber",
                      "MetadataCopy", "MetadataRemove"}));
    // None of the five chapter fields may gain a key without this line changing.
    EXPECT_TRUE(PresetKeys<ChaptersObject>().isEmpty());
}

// The list comparison above can't tell whether two keys were swapped between fields; looking up
// single fields can. The lambda turns a null result of FindField into "<missing>", so a renamed
// field shows up as a failed comparison instead of a null dereference.
TEST(OptionRecordPresetKeys, MapToTheRightFields)
{
    // A few keys that differ from their field's name.
    const auto key = [](const auto *f) { return f ? f->presetKey() : QStringLiteral("<missing>"); };
    EXPECT_EQ(key(FindField<GeneralObject>("EncodeOption_FOURCC")), "GeneralVideoFOURCC");
    // Field and key differ here in the case of one letter as well as in the prefix.
    EXPECT_EQ(key(FindField<GeneralObject>("EncodeOption_DisableChpl")), "Disablechpl");
    EXPECT_EQ(key(FindField<VideoObject>("DoNotScaleUpResolution")), "DonotscalResolution");
    EXPECT_EQ(key(FindField<VideoObject>("Maxrate")), "VideoMaxrate");
    // The odd spelling belongs to the field alone; the key is spelled SampleRate.
    EXPECT_EQ(key(FindField<AudioObject>("sampelrate")), "SampleRate");
    EXPECT_EQ(key(FindField<AudioObject>("ExternalFile")), "AudioExternalFile");
    // Here the odd spelling is in both the field and the key, so correcting one of them alone
    // breaks this line.
    EXPECT_EQ(key(FindField<SubtitleObject>("StreamLangauge")), "SubtitleStreamLangauge");
}

// A settings copy of a stream, general, subtitle or metadata record carries
// every field.
template <class R>
void ExpectFullCopy()
{
    // Runs CopyFields twice: from a filled record into a fresh one, then from a fresh record into
    // a filled one. In the first run a skipped field keeps its default in the copy, which shows as
    // long as SetEveryField gave the source another value.
    R source;
    SetEveryField(source);
    R copy;
    CopyFields(source, copy);
    const auto fields = R::Fields();
    for (const auto &f : fields) {
        // The flag is checked apart from the value, so a field marked as not copied is reported
        // even if both records happen to hold the same value.
        EXPECT_TRUE(f.copied()) << f.name;
        // DescribeField gives the value in one comparable form, so a single loop serves fields of
        // all types.
        EXPECT_EQ(DescribeField(copy, f).value, DescribeField(source, f).value) << f.name;
    }
    // A fresh record's copy equals a fresh record (non-zero defaults included).
    R fresh, freshCopy;
    // The destination is filled first so that the defaults have something to overwrite. A copy
    // that passed over zero or empty values would succeed in the first half and fail here:
    // HardburnForceTransparency, for example, has to come back to 150 and videoquality to 35.
    SetEveryField(freshCopy);
    CopyFields(fresh, freshCopy);
    // The expected value comes from a new R{}, not from fresh, so a change made to the source
    // during copying can't hide a difference.
    for (const auto &f : fields)
        EXPECT_EQ(DescribeField(freshCopy, f).value, DescribeField(R{}, f).value) << f.name;
}

// ExpectFullCopy requires copied() of each field, so a record type belongs in this list only if no
// field is held back. ChaptersObject is not in it.
TEST(OptionRecordCopies, CarryEveryField)
{
    ExpectFullCopy<GeneralObject>();
    ExpectFullCopy<VideoObject>();
    ExpectFullCopy<AudioObject>();
    ExpectFullCopy<SubtitleObject>();
    ExpectFullCopy<MetadataObject>();
}
