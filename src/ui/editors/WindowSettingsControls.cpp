#include "ui/editors/WindowSettings.h"

// The window's controls: the design tables, one per record a page edits.

#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "ui/controls/ColourSwatch.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QLabel>
#include <QTableView>

namespace {

constexpr auto Label = ControlKind::Label;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Area = ControlKind::TextArea;
constexpr auto Radio = ControlKind::RadioButton;
constexpr auto Slider = ControlKind::Slider;
constexpr auto Swatch = ControlKind::Swatch;
constexpr auto Custom = ControlKind::Custom;
constexpr auto Panel = ControlKind::PagePanel;
using Id = ContainerControl;

class Separator : public QFrame
{
public:
    explicit Separator(QWidget *parent)
        : QFrame(parent)
    {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
};
QWidget *(*const NewSeparator)(QWidget *) = &MakeControl<Separator>;
QWidget *(*const NewTable)(QWidget *) = &MakeControl<QTableView>;

// Pages of the window's tables: the window is 0, the panels of PagePanel1 are 1 to 5.
constexpr int Window = 0;

using G = GeneralObject;
using GRow = ControlRow<GeneralObject>;

// The general options page (panel 1), top to bottom.
const GRow kGeneralControls[] = {
    {"PagePanel1", Panel, Window, 0, 0, 520, 750, true, true, true, false, nullptr, nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::PagePanel1>, 5},
    {Id::Convert_XPassEncodig, Popup, 2, 20, 12, 170, 24, true, true, false, false,
     "1 Pass Encoding\n2 Pass Encoding\n3 Pass Encoding", nullptr, RowField(&G::EncodeOption_XPassEncoding), nullptr,
     &AssignControl<&WindowSettings::Convert_XPassEncodig>},
    {"StartText391111", Label, 2, 215, 12, 160, 24, true, true, false, false, "Container Extension"},
    {Id::Convert_ForceQTCompatibility, Check, 2, 20, 48, 480, 22, true, true, false, false, "Force QT compatibility",
     nullptr, FlagField(&G::EncodeOption_ForceQTCompatible)},
    {Id::Convert_ForceKeyFramesChapter, Check, 2, 20, 72, 480, 22, true, true, false, false,
     "Force Keyframes at every chapter", "FFmpeg command: -force_key_frames",
     FlagField(&G::EncodeOption_ForceKeyFramesChapter)},
    {Id::Convert_AllwayAllStream, Check, 2, 20, 96, 480, 22, true, true, false, false,
     "Always encode all available streams",
     "Enabling this will encode all available video, audio, subtitles and data streams from the source.\n"
     "If you want to include all available subtitles streams, you have to enable 'Copy Subtitles' too. Note: not "
     "all codecs support soft subtitles!",
     FlagField(&G::EncodeOption_AllwayAllStream)},
    {Id::Convert_CopyAllDataStreams, Check, 2, 20, 120, 480, 22, true, true, false, false, "Copy all data streams",
     "FFmpeg command: -c:d copy\n\nCopies all data streams", FlagField(&G::EncodeOption_CopyAllDataStreams)},
    {Id::Convert_FinishShortestStream, Check, 2, 20, 144, 480, 22, true, true, false, false,
     "Finish encoding when the shortest input streams end", nullptr,
     FlagField(&G::EncodeOption_FinishShortestStream)},
    {"Separator1", Custom, 2, 20, 174, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {"FileSizeText12", Label, 2, 20, 186, 190, 24, true, true, false, false, "Set Encode and Taged Date"},
    {Id::Convert_SetEncodeandTagedDate, Popup, 2, 215, 186, 285, 24, true, true, false, false,
     "Disabled\nCurrent Time\nOriginal Time", nullptr, RowField(&G::EncodeOption_AlwaysSetEncodeandTagDate)},
    {"StartText39111", Label, 2, 20, 216, 190, 24, true, true, false, false, "FOURCC"},
    {Id::VideoFOURCC, Edit, 2, 215, 216, 140, 24, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_FOURCC), nullptr, &AssignControl<&WindowSettings::VideoFOURCC>},
    {Id::VideofourccSelector, Popup, 2, 360, 216, 140, 24, true, true, false, false,
     "Disable\nManual\nXVID\nDIVX\nDX50\nDV25\nDV50\nFMP4\nMP2T\nMP2V\nMP4T\nMP4V\nMPEG\nMPG4\nMX5N\nMX5P\nXDV9\nhvc1",
     nullptr, {}, nullptr, &AssignControl<&WindowSettings::VideofourccSelector>},
    {"StartText39112", Label, 2, 20, 246, 190, 24, true, true, false, false, "Set Major Brand"},
    {Id::VideoBrand, Edit, 2, 215, 246, 140, 24, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_Brand), nullptr, &AssignControl<&WindowSettings::VideoBrand>},
    {Id::VideobrandSelector, Popup, 2, 360, 246, 140, 24, true, true, false, false,
     "Disable\nManual\nMP42 (MP4 v2 ISO 14496-14)\nMP43\nISOM\nQT", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::VideobrandSelector>},
    {"FileSizeText", Label, 2, 20, 276, 190, 24, true, true, false, false, "Target Filesize (MB)"},
    {Id::VideoFileSize, Edit, 2, 215, 276, 140, 24, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_TargetFileSize), nullptr, &AssignControl<&WindowSettings::VideoFileSize>},
    {Id::VideoFileSizePresets, Popup, 2, 360, 276, 140, 24, true, true, false, false,
     "Disable\nManual\nSame as original\nCD\nDVD\nDVD-DL\nBLU-RAY\nBLU-RAY DL\nBLU-RAY TL", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::VideoFileSizePresets>},
    {"FileSizeText1", Label, 2, 20, 306, 190, 24, true, true, false, false, "Set Target Type"},
    {Id::VideoTargetsType, Popup, 2, 215, 306, 285, 24, true, true, false, false,
     "Disable\nPAL-DVD\nNTSC-DVD\nPAL-VCD\nNTSC-VCD\nPAL-SVCD\nNTSC-SVCD\nPAL-DV\nNTSC-DV\nPAL-DV50\nNTSC-DV50",
     nullptr, TextField(&G::EncodeOption_TargetType)},
    {"FileSizeText13", Label, 2, 20, 336, 190, 24, true, true, false, false, "Max Muxing Queue Size"},
    {Id::VideoMaxMuxingQueueSize, Edit, 2, 215, 336, 140, 24, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOptionMaxMuxingQueueSize), nullptr,
     &AssignControl<&WindowSettings::VideoMaxMuxingQueueSize>},
    {"Separator2", Custom, 2, 20, 370, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {"FileSizeText11", Label, 2, 20, 382, 190, 24, true, true, false, false, "Custom decode options"},
    {Id::VideoUserDecodeOptions, Area, 2, 215, 382, 285, 70, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_Customdecodeoptions)},
    {"FileSizeText111", Label, 2, 20, 460, 190, 24, true, true, false, false, "Custom encode options"},
    {Id::VideoUserencodeOptions, Area, 2, 215, 460, 285, 70, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_CustomEncodeoptions)},
    {"FileSizeText112", Label, 2, 20, 538, 190, 24, true, true, false, false, "Custom filter options"},
    {Id::VideoUserFilterOptions, Area, 2, 215, 538, 285, 70, true, true, false, false, nullptr, nullptr,
     TextField(&G::EncodeOption_CustomFilteroptions)},
    {"FileSizeText113", Label, 2, 20, 616, 190, 24, true, true, false, false, "Exclude options"},
    {Id::Convert_ExcludeOptions, Popup, 2, 215, 616, 285, 24, true, true, false, false,
     "Nothing\nExclude only Video Options\nExclude only Audio Options\nExclude Audio and Video Options", nullptr,
     RowField(&G::EncodeOption_ExcludeOptions)},
};

// The one control of the general page that edits the item itself.
const ControlRow<batchObject> kItemControls[] = {
    {Id::Convert_FileExtension, Popup, 0, 380, 12, 120, 24, true, true, false, false, nullptr, nullptr,
     TextField(&batchObject::EncodeFileExtension)},
};

using C = ChaptersObject;
// The chapters page (panel 2).
const ControlRow<ChaptersObject> kChapterControls[] = {
    {Id::Convert_NotCopyChapters, Check, 0, 20, 12, 480, 22, true, true, false, false,
     "Do not copy Chapters from Source File", nullptr, FlagField(&C::ChaptersNotCopyChapters)},
    {Id::Convert_ChaptersEncodeSelectedChapter, Check, 0, 20, 38, 480, 22, true, true, false, false,
     "Only Encode Selected Chapter", nullptr, FlagField(&C::ChaptersEncodeSelectedChapter)},
    {"Label249", Label, 0, 20, 66, 120, 24, true, true, false, false, "Encode Chapter"},
    {Id::Convert_ChapterSelector, Popup, 0, 145, 66, 355, 24, true, true, false, false, nullptr, nullptr,
     RowField(&C::ChaptersSelected), nullptr, &AssignControl<&WindowSettings::Convert_ChapterSelector>},
    {"Separator27", Custom, 0, 20, 100, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {Id::Convert_CreateChapterMarkers, Check, 0, 20, 110, 480, 22, true, true, false, false, "Create Chapter Markers",
     nullptr, FlagField(&C::ChaptersCreateChapterMarkers)},
    {"Convert_ChapterListbox", Custom, 0, 20, 138, 480, 250, true, true, false, false, nullptr, nullptr, {}, NewTable,
     &AssignControl<&WindowSettings::Convert_ChapterListbox>},
    {"Label250", Label, 0, 200, 396, 120, 24, true, true, false, false, "Add Chapter"},
    {Id::Convert_ChapterSelector1, Popup, 0, 325, 396, 175, 24, true, true, false, false,
     "None\nEvery minute\nEvery 5 minutes\nEvery 10 minutes\nEvery 15 minutes\nEvery 30 minutes", nullptr, {},
     nullptr, &AssignControl<&WindowSettings::Convert_ChapterSelector1>},
    {"BevelButton1", Button, 0, 20, 396, 34, 26, true, true, false, false, "+", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::BevelButton1>},
    {"BevelButton2", Button, 0, 58, 396, 34, 26, true, true, false, false, "-", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::BevelButton2>},
};

const char *const kLanguages =
    "Default\nAfrikaans [afr]\nAlbanian [sqi]\nAmharic [amh]\nArabic [ara]\nArmenian [hye]\nAssamese [asm]\n"
    "Aymara [aym]\nAzerbaijani [aze]\nBasque [eus]\nBengali [ben]\nBreton [bre]\nBulgarian [bul]\nBurmese [mya]\n"
    "Catalan [cat]\nChinese [chi]\nChinese (Simplified) [chs]\nCroatian [hrv]\nCzech [ces]\nDanish [dan]\n"
    "Dutch [nld]\nDzongkha [dzo]\nEnglish [eng]\nEsperanto [epo]\nEstonian [est]\nFaroese [fao]\nFinnish [fin]\n"
    "French [fra]\nGalician [gig]\nGeorgian [kat]\nGerman [deu]\nGreek [ell]\nGuarani [grn]\nGujarati [guj]\n"
    "Hebrew [heb]\nHindi [hin]\nHungarian [hun]\nIcelandic [isl]\nIndonesian [ind]\nIrish [gle]\nItalian [ita]\n"
    "Japanese [jpn]\nJavanese [jav]\nKataallisut [kal]\nKannada [kan]\nKashmiri [kas]\nKazakh [kaz]\nKhmer [khm]\n"
    "Kinyarwanda [kin]\nKirghiz [kir]\nKorean [kor]\nKurdish [kur]\nLao [lao]\nLatin [lat]\nLatvian [lav]\n"
    "Lithuanian [lit]\nMacedonian [mkd]\nMalagasy [mlg]\nMalay [msa]\nMalayalam [mal]\nMaltese [mlt]\nManx [glv]\n"
    "Marathi [mar]\nMoldavian [mol]\nMongolian [mon]\nNepali [nep]\nNorthern Sami [smi]\nNorwegian [nor]\n"
    "Nyanja [nya]\nOriya [ori]\nOromo [orm]\nPersian [fas]\nPolish [pol]\nPortuguese [por]\nPunjabi [pan]\n"
    "Quechua [que]\nRomanian [ron]\nRundi [run]\nRussian [rus]\nSanskrit [san]\nScottish Gaelic [gla]\n"
    "Serbian [srp]\nSindhi [snd]\nSinhala [sin]\nSlovak [slk]\nSlovenian [slv]\nSomali [som]\nSpanish [spa]\n"
    "Sundanese [sun]\nSwahili [swa]\nSwedish [swe]\nTagalog [tgl]\nTajik [tgk]\nTamil [tam]\nTatar [tat]\n"
    "Telugu [tel]\nThai [tha]\nTibetan [bod]\nTigrinya [tir]\nTongan [tog]\nTurkish [tur]\nTurkmen [tuk]\n"
    "Uighur [uig]\nUkrainian [ukr]\nUrdu [urd]\nUzbek [uzb]\nVietnamese [vie]\nWelsh [cym]\nYiddish [yid]";

const char *const kCharsets =
    "Auto\nUTF-8\nUTF-16\nUCS-2\nUCS-2BE\nUCS-2LE\nUCS-4\nUCS-4BE\nUCS-4LE\nUTF-16BE\nUTF-16LE\nUTF-32\nUTF-32BE\n"
    "UTF-32LE\nUTF-7\nC99\nJAVA\nUCS-2-INTERNAL\nUCS-4-INTERNAL\nASCII\nISO-8859-1\nISO-8859-2\nISO-8859-3\n"
    "ISO-8859-4\nISO-8859-5\nISO-8859-6\nISO-8859-7\nISO-8859-9\nISO-8859-10\nISO-8859-13\nISO-8859-14\n"
    "ISO-8859-15\nISO-8859-16\nKOI8-R\nKOI8-U\nKOI8-RU\nCP437\nCP737\nCP775\nCP852\nCP853\nCP855\nCP857\nCP858\n"
    "CP860\nCP861\nCP863\nCP864\nCP865\nCP869\nCP1125\nCP1250\nCP1251\nCP1252\nCP1253\nCP1254\nCP1257\nCP850\n"
    "CP866\nCP1131\nEUC-JP\nSHIFT-JIS\nCP932\nISO-2022-JP\nISO-2022-JP-2\nISO-2022-JP-1\nEUC-CN\nHZ\nGBK\nCP936\n"
    "GB18030\nEUC-TW\nEUC-JISX0213\nBIG5\nCP950\nBIG5-HKSCS\nBIG5-HKSCS:2004\nBIG5-HKSCS:2001\nBIG5-HKSCS:1999\n"
    "ISO-2022-CN\nISO-2022-CN-EXT\nEUC-KR\nCP949\nISO-2022-KR\nJOHAB\nARMSCII-8\nKOI8-T\nPT154\nRK1048\n"
    "ISO-8859-11\nTIS-620\nCP874\nMacThai\nMuleLao-1\nCP1258\nHP-ROMAN8\nNEXTSTEP\nTDS565";

using S = SubtitleObject;
// The soft-subtitle page (panel 3).
const ControlRow<SubtitleObject> kSoftControls[] = {
    {Id::Convert_SubtitleCopyEmbendedSubtitleFile, Radio, 0, 20, 12, 480, 22, true, true, false, false,
     "Copy Embeded Subtitle stream", nullptr, FlagField(&S::SoftCopyEmbededSubtitleStream)},
    {"Label13", Label, 0, 20, 40, 120, 24, true, true, false, false, "Copy Subtitle"},
    {Id::Convert_SubtitleStreams, Popup, 0, 145, 40, 355, 24, true, true, false, false, nullptr, nullptr,
     RowField(&S::StreamCopy), nullptr, &AssignControl<&WindowSettings::Convert_SubtitleStreams>},
    {"Separator12", Custom, 0, 20, 74, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {Id::Convert_SubtitleAddExternalSubtitleFile, Radio, 0, 20, 84, 480, 22, true, true, false, false,
     "Add External Subtile File", nullptr, FlagField(&S::SoftUseExternalFile)},
    {"PushButton1", Button, 0, 20, 112, 120, 26, true, true, false, false, "Set Subtitle", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::PushButton1>},
    {Id::Convert_SubtitleExternalFile, Edit, 0, 145, 113, 355, 24, true, true, false, false, nullptr, nullptr,
     TextField(&S::ExternalSoftSubtitleFile), nullptr, &AssignControl<&WindowSettings::Convert_SubtitleExternalFile>},
    {"Label24", Label, 0, 20, 146, 120, 24, true, true, false, false, "Time Offset"},
    {Id::Convert_Subtitleitoffset, Edit, 0, 145, 146, 120, 24, true, true, false, false, nullptr, nullptr,
     TextField(&S::SubtitleOffset), nullptr, &AssignControl<&WindowSettings::Convert_Subtitleitoffset>},
    {Id::Convert_SubtitleFixDuration, Check, 0, 285, 147, 215, 22, true, true, false, false, "Fix Subtitle Duration",
     nullptr, FlagField(&S::FixDuration)},
    {"Label150", Label, 0, 20, 176, 120, 24, true, true, false, false, "Charset Encoding"},
    {Id::Convert_SubtitleExternalCharsetEncoding, Popup, 0, 145, 176, 200, 24, true, true, false, false, kCharsets,
     nullptr, TextField(&S::ExternalSubtitleCharEncoding)},
    {"Separator40", Custom, 0, 20, 210, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {"Label295", Label, 0, 20, 222, 120, 24, true, true, false, false, "Subtitle Name"},
    {Id::Convert_SubtitleMetaDataName, Edit, 0, 145, 222, 355, 24, true, true, false, false, nullptr, nullptr,
     TextField(&S::StreamName)},
    {"Label14", Label, 0, 20, 252, 120, 24, true, true, false, false, "Subtitle Language"},
    {Id::Convert_SubtitleLanguage, Popup, 0, 145, 252, 240, 24, true, true, false, false, kLanguages, nullptr,
     TextField(&S::StreamLangauge)},
    {Id::Convert_SubtitleSetAsDefault, Check, 0, 145, 284, 355, 22, true, true, false, false,
     "Set as default Subtitle Stream", nullptr, FlagField(&S::setasdefault)},
    {Id::Convert_SubtitleSetAsForced, Check, 0, 145, 308, 355, 22, true, true, false, false,
     "Set as Forced Subtitle Stream", nullptr, FlagField(&S::setasforced)},
    {Id::Convert_SubtitleForcedOnly, Check, 0, 145, 332, 355, 22, true, true, false, false, "Forced Subtitles Only",
     nullptr, FlagField(&S::ForcedSubsOnly)},
};

const char *const kFonts =
    "Arial\nArial Black\nCalibri\nCalibri Light\nCambria\nCandara\nCandara Light\nComic Sans MS\nConsolas\n"
    "Constantia\nCorbel\nCorbel Light\nCourier New\nEbrima\nGabriola\nGadugi\nGeorgia\nImpact\nLeelawadee UI\n"
    "Lucida Console\nMarlett\nMS Gothic\nNirmala UI\nSegoe UI\nSegoe UI Light\nSylfaen\nTahoma\nTimes New Roman\n"
    "Verdana";
const char *const kFontSizes =
    "4\n6\n8\n10\n12\n14\n16\n18\n20\n22\n24\n26\n28\n30\n32\n34\n36\n38\n40\n42\n44\n46\n48\n50\n52\n54\n56\n58\n"
    "60\n62\n64\n66\n68\n70\n72\n74\n76\n78\n80\n82\n84\n86\n88\n90\n92\n94\n96\n98\n100";

// The burned-in subtitle page (panel 4).
const ControlRow<SubtitleObject> kHardControls[] = {
    {Id::Convert_HardburningUseExternalFile, Radio, 0, 20, 12, 480, 22, true, true, false, false,
     "Use External Subtitle file", nullptr, FlagField(&S::HardburningUseExternalFile)},
    {"PushButton2", Button, 0, 20, 40, 120, 26, true, true, false, false, "Set Subtitle", nullptr, {}, nullptr,
     &AssignControl<&WindowSettings::PushButton2>},
    {Id::Convert_HardburningSubtitleExternalFile, Edit, 0, 145, 41, 355, 24, true, true, false, false, nullptr,
     nullptr, TextField(&S::ExternalHardburningSubtitleFile), nullptr,
     &AssignControl<&WindowSettings::Convert_HardburningSubtitleExternalFile>},
    {"Label88", Label, 0, 20, 72, 120, 24, true, true, false, false, "Charset Encoding"},
    {Id::Convert_SubtitleCharsetEncoding, Popup, 0, 145, 72, 160, 24, true, true, false, false, "Auto\nUTF-8\nUTF-16",
     nullptr, TextField(&S::CharsetEncoding)},
    {"Separator13", Custom, 0, 20, 106, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {Id::Convert_HardburningUseEmbedded, Radio, 0, 20, 116, 480, 22, true, true, false, false,
     "Use Embedded Subtitle stream", nullptr, FlagField(&S::HardburningUseEmbededStream)},
    {"Label89", Label, 0, 20, 144, 120, 24, true, true, false, false, "Subtitle Stream"},
    {Id::Convert_HardburningSubtitleStream, Popup, 0, 145, 144, 355, 24, true, true, false, false, nullptr, nullptr,
     RowField(&S::StreamHardBurnStreamID), nullptr,
     &AssignControl<&WindowSettings::Convert_HardburningSubtitleStream>},
    {Id::Convert_HardburningScaler, Check, 0, 145, 174, 355, 22, true, true, false, false,
     "Scale dvd and dvb subtitles", nullptr, FlagField(&S::HardburningScaler)},
    {"Separator38", Custom, 0, 20, 204, 480, 4, true, true, false, false, nullptr, nullptr, {}, NewSeparator},
    {Id::Convert_HardburningForceStyle, Check, 0, 20, 214, 480, 22, true, true, false, false,
     "Force Font Styling (Only for Text based subtitles)", nullptr, FlagField(&S::HardburnForceStyle)},
    {"Label327", Label, 0, 20, 242, 120, 24, true, true, false, false, "Font"},
    {Id::Convert_HardburningFont, Popup, 0, 145, 242, 220, 24, true, true, false, false, kFonts, nullptr,
     TextField(&S::HardburnForceFont)},
    {"Label328", Label, 0, 20, 272, 120, 24, true, true, false, false, "Font Size "},
    {Id::Convert_HardburningFontSize, Popup, 0, 145, 272, 100, 24, true, true, false, false, kFontSizes, nullptr,
     TextField(&S::HardburnForceSize)},
    {"Label329", Label, 0, 20, 302, 120, 24, true, true, false, false, "Font Color"},
    {Id::Convert_HardburningFontColor, Swatch, 0, 145, 304, 40, 20, true, true, false, false, nullptr, nullptr,
     ColourField(&S::HardburnForceColor), nullptr, &AssignControl<&WindowSettings::Convert_HardburningFontColor>},
    {Id::Convert_HardburningForceBackground, Check, 0, 145, 332, 355, 22, true, true, false, false, "Draw Background",
     nullptr, FlagField(&S::HardburningForceBackground)},
    {"Label330", Label, 0, 20, 360, 120, 24, true, true, false, false, "Background Color"},
    {Id::Convert_HardburningOutlineColor, Swatch, 0, 145, 362, 40, 20, true, true, false, false, nullptr, nullptr,
     ColourField(&S::HardburnForceOutlineColor), nullptr,
     &AssignControl<&WindowSettings::Convert_HardburningOutlineColor>},
    {"Label331", Label, 0, 20, 390, 120, 24, true, true, false, false, "Background Transp."},
    {Id::Convert_HardburningTransparency, Slider, 0, 145, 392, 250, 20, true, true, false, false, "0\n255", nullptr,
     NumberField(&S::HardburnForceTransparency)},
    {"transpLabel", Label, 0, 400, 390, 60, 24, true, true, false, false, nullptr},
    {"Label376", Label, 0, 20, 420, 120, 24, true, true, false, false, "Position"},
    {Id::Convert_HardburningAlignment, Popup, 0, 145, 420, 200, 24, true, true, false, false,
     "Default\nBottom left\nBottom center\nBottom right\nTop left\nTop center\nTop right\nMiddle left\n"
     "Middle center\nMiddle right",
     nullptr, RowField(&S::HardburnForceAlignment)},
};

} // namespace

void WindowSettings::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(520, 750));
    m_general = std::make_unique<ControlTable<GeneralObject>>(this, m_layout.get(), this);
    m_general->Create(kGeneralControls);
    const auto onPage = [this](int page) { return std::pair(m_general->Page(page), m_general->PageLayout(page)); };
    auto [generalPage, generalLayout] = onPage(2);
    m_item = std::make_unique<ControlTable<batchObject>>(generalPage, generalLayout, this);
    m_item->Create(kItemControls);
    auto [chapterPage, chapterLayout] = onPage(3);
    m_chaptersTable = std::make_unique<ControlTable<ChaptersObject>>(chapterPage, chapterLayout, this);
    m_chaptersTable->Create(kChapterControls);
    auto [softPage, softLayout] = onPage(4);
    m_soft = std::make_unique<ControlTable<SubtitleObject>>(softPage, softLayout, this);
    m_soft->Create(kSoftControls);
    auto [hardPage, hardLayout] = onPage(5);
    m_hard = std::make_unique<ControlTable<SubtitleObject>>(hardPage, hardLayout, this);
    m_hard->Create(kHardControls);
    m_tables = std::make_unique<ControlTableSet>(std::initializer_list<ControlTableBase *>{
        m_general.get(), m_item.get(), m_chaptersTable.get(), m_soft.get(), m_hard.get()});

    // Each label stands right-aligned left of its control.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QWidget *WindowSettings::Control(const QString &name) const
{
    return m_tables->Control(name);
}

QWidget *WindowSettings::Control(ContainerControl id) const
{
    return m_tables->Control(id);
}
