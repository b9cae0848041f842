/*
 * Describes the window's controls as constant tables and builds the widgets from them. A row gives
 * a control's place and text, the record field it edits and, where handlers need it, the
 * WindowSettings pointer to fill. Rows are grouped by the record they write to, with two tables
 * for the two subtitle pages. CreateControls makes the general table first, because its first row
 * creates the page panel on whose pages the other tables are placed. The tables then join one set,
 * through which handlers are attached and controls are found.
 */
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

// Label rows have a plain string name and no field: they store nothing and no handler refers to
// them by id. CreateControls aligns them all to the right in one pass, so a row needs no alignment
// of its own.
constexpr auto Label = ControlKind::Label;
// Button rows have no field either. What a button does is connected in ConnectHandlers through the
// pointer its .assign fills, so a new button needs a member in the class, an .assign here and a
// connection there.
constexpr auto Button = ControlKind::PushButton;
// Each edit row is bound with TextField, so the record receives the text as typed, valid or not.
// CheckTexts only marks a text that cannot be used; it does not keep it out of the record.
constexpr auto Edit = ControlKind::LineEdit;
// Each check row is bound to one flag of its record and needs no handler of its own for storing.
// Code that wants to change such a flag sets the check box and lets its change store the value, as
// SetCreateChapterMarkers does.
constexpr auto Check = ControlKind::CheckBox;
// The caption of a popup holds its entries, split at the line breaks, with the first as row 0. A
// RowField popup keeps the row number, so inserting or reordering entries changes the meaning of
// numbers already stored; a TextField popup keeps the entry's text, so rewording an entry does the
// same there. A popup with no caption depends on the item and gets its entries when the page is
// filled. One with no field is a helper whose handler writes into another control.
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Area = ControlKind::TextArea;
// The two radio buttons of a subtitle page write two separate flags, not one choice: on the soft
// page SoftCopyEmbededSubtitleStream and SoftUseExternalFile. Code that reads the record has to
// look at the pair.
constexpr auto Radio = ControlKind::RadioButton;
constexpr auto Slider = ControlKind::Slider;
// A swatch shows and stores a colour through ColourField. Clicking it changes nothing by itself;
// Swatch_Click opens the colour choice, and the swatch's change then stores the result.
constexpr auto Swatch = ControlKind::Swatch;
// Custom rows are for widgets without a kind of their own. Each one must name a .make function
// that creates the widget; here these are the separators and the chapter table.
constexpr auto Custom = ControlKind::Custom;
// Used by one row only, the first of the general table. It sits on the window itself and makes
// five pages, which must exist before a row can name one of them as its .page.
constexpr auto Panel = ControlKind::PagePanel;
using Id = ContainerControl;

// A sunken horizontal line between groups of controls. The constructor takes just the parent, the
// form in which MakeControl can create it; the rows give it 480 x 4, the full width between the
// 20-pixel margins of the 520-pixel window.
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
// A constant pointer to a function that takes the parent and returns the new widget, the form a
// row's .make expects. Naming it here keeps the template argument out of every separator row.
QWidget *(*const NewSeparator)(QWidget *) = &MakeControl<Separator>;
// Makes a bare table view. Its model, columns and selection rules are set in the WindowSettings
// constructor, which can reach the view because the row's .assign has filled
// Convert_ChapterListbox by then.
QWidget *(*const NewTable)(QWidget *) = &MakeControl<QTableView>;

// Pages of the window's tables: the window is 0, the panels of PagePanel1 are 1 to 5.
constexpr int Window = 0;

using G = GeneralObject;
using GRow = ControlRow<GeneralObject>;

// The general options page (panel 1), top to bottom.
const GRow kGeneralControls[] = {
    {.name = "PagePanel1", .kind = Panel, .page = Window, .at = {0, 0, 520, 750},
     .anchor = Anchor::TopLeftRight, .assign = &AssignControl<&WindowSettings::PagePanel1>, .pages = 5},
    {.name = Id::Convert_XPassEncodig, .kind = Popup, .page = 2, .at = {20, 12, 170, 24},
     .caption = "1 Pass Encoding\n2 Pass Encoding\n3 Pass Encoding",
     .field = RowField(&G::EncodeOption_XPassEncoding),
     .assign = &AssignControl<&WindowSettings::Convert_XPassEncodig>},
    {.name = "StartText391111", .kind = Label, .page = 2, .at = {215, 12, 160, 24},
     .caption = "Container Extension"},
    {.name = Id::Convert_ForceQTCompatibility, .kind = Check, .page = 2, .at = {20, 48, 480, 22},
     .caption = "Force QT compatibility", .field = FlagField(&G::EncodeOption_ForceQTCompatible)},
    {.name = Id::Convert_ForceKeyFramesChapter, .kind = Check, .page = 2, .at = {20, 72, 480, 22},
     .caption = "Force Keyframes at every chapter", .tooltip = "FFmpeg command: -force_key_frames",
     .field = FlagField(&G::EncodeOption_ForceKeyFramesChapter)},
    {.name = Id::Convert_AllwayAllStream, .kind = Check, .page = 2, .at = {20, 96, 480, 22},
     .caption = "Always encode all available streams",
     .tooltip = "Enabling this will encode all available video, audio, subtitles and data streams from the "
                "source.\nIf you want to include all available subtitles streams, you have to enable 'Copy "
                "Subtitles' too. Note: not all codecs support soft subtitles!",
     .field = FlagField(&G::EncodeOption_AllwayAllStream)},
    {.name = Id::Convert_CopyAllDataStreams, .kind = Check, .page = 2, .at = {20, 120, 480, 22},
     .caption = "Copy all data streams", .tooltip = "FFmpeg command: -c:d copy\n\nCopies all data streams",
     .field = FlagField(&G::EncodeOption_CopyAllDataStreams)},
    {.name = Id::Convert_FinishShortestStream, .kind = Check, .page = 2, .at = {20, 144, 480, 22},
     .caption = "Finish encoding when the shortest input streams end",
     .field = FlagField(&G::EncodeOption_FinishShortestStream)},
    {.name = "Separator1", .kind = Custom, .page = 2, .at = {20, 174, 480, 4}, .make = NewSeparator},
    {.name = "FileSizeText12", .kind = Label, .page = 2, .at = {20, 186, 190, 24},
     .caption = "Set Encode and Taged Date"},
    {.name = Id::Convert_SetEncodeandTagedDate, .kind = Popup, .page = 2, .at = {215, 186, 285, 24},
     .caption = "Disabled\nCurrent Time\nOriginal Time",
     .field = RowField(&G::EncodeOption_AlwaysSetEncodeandTagDate)},
    {.name = "StartText39111", .kind = Label, .page = 2, .at = {20, 216, 190, 24}, .caption = "FOURCC"},
    {.name = Id::VideoFOURCC, .kind = Edit, .page = 2, .at = {215, 216, 140, 24},
     .field = TextField(&G::EncodeOption_FOURCC), .assign = &AssignControl<&WindowSettings::VideoFOURCC>},
    {.name = Id::VideofourccSelector, .kind = Popup, .page = 2, .at = {360, 216, 140, 24},
     .caption = "Disable\nManual\nXVID\nDIVX\nDX50\nDV25\nDV50\nFMP4\nMP2T\nMP2V\nMP4T\nMP4V\nMPEG\nMPG4\n"
                "MX5N\nMX5P\nXDV9\nhvc1",
     .assign = &AssignControl<&WindowSettings::VideofourccSelector>},
    {.name = "StartText39112", .kind = Label, .page = 2, .at = {20, 246, 190, 24},
     .caption = "Set Major Brand"},
    {.name = Id::VideoBrand, .kind = Edit, .page = 2, .at = {215, 246, 140, 24},
     .field = TextField(&G::EncodeOption_Brand), .assign = &AssignControl<&WindowSettings::VideoBrand>},
    {.name = Id::VideobrandSelector, .kind = Popup, .page = 2, .at = {360, 246, 140, 24},
     .caption = "Disable\nManual\nMP42 (MP4 v2 ISO 14496-14)\nMP43\nISOM\nQT",
     .assign = &AssignControl<&WindowSettings::VideobrandSelector>},
    {.name = "FileSizeText", .kind = Label, .page = 2, .at = {20, 276, 190, 24},
     .caption = "Target Filesize (MB)"},
    {.name = Id::VideoFileSize, .kind = Edit, .page = 2, .at = {215, 276, 140, 24},
     .field = TextField(&G::EncodeOption_TargetFileSize),
     .assign = &AssignControl<&WindowSettings::VideoFileSize>},
    {.name = Id::VideoFileSizePresets, .kind = Popup, .page = 2, .at = {360, 276, 140, 24},
     .caption = "Disable\nManual\nSame as original\nCD\nDVD\nDVD-DL\nBLU-RAY\nBLU-RAY DL\nBLU-RAY TL",
     .assign = &AssignControl<&WindowSettings::VideoFileSizePresets>},
    {.name = "FileSizeText1", .kind = Label, .page = 2, .at = {20, 306, 190, 24},
     .caption = "Set Target Type"},
    {.name = Id::VideoTargetsType, .kind = Popup, .page = 2, .at = {215, 306, 285, 24},
     .caption = "Disable\nPAL-DVD\nNTSC-DVD\nPAL-VCD\nNTSC-VCD\nPAL-SVCD\nNTSC-SVCD\nPAL-DV\nNTSC-DV\n"
                "PAL-DV50\nNTSC-DV50",
     .field = TextField(&G::EncodeOption_TargetType)},
    {.name = "FileSizeText13", .kind = Label, .page = 2, .at = {20, 336, 190, 24},
     .caption = "Max Muxing Queue Size"},
    {.name = Id::VideoMaxMuxingQueueSize, .kind = Edit, .page = 2, .at = {215, 336, 140, 24},
     .field = TextField(&G::EncodeOptionMaxMuxingQueueSize),
     .assign = &AssignControl<&WindowSettings::VideoMaxMuxingQueueSize>},
    {.name = "Separator2", .kind = Custom, .page = 2, .at = {20, 370, 480, 4}, .make = NewSeparator},
    {.name = "FileSizeText11", .kind = Label, .page = 2, .at = {20, 382, 190, 24},
     .caption = "Custom decode options"},
    {.name = Id::VideoUserDecodeOptions, .kind = Area, .page = 2, .at = {215, 382, 285, 70},
     .field = TextField(&G::EncodeOption_Customdecodeoptions)},
    {.name = "FileSizeText111", .kind = Label, .page = 2, .at = {20, 460, 190, 24},
     .caption = "Custom encode options"},
    {.name = Id::VideoUserencodeOptions, .kind = Area, .page = 2, .at = {215, 460, 285, 70},
     .field = TextField(&G::EncodeOption_CustomEncodeoptions)},
    {.name = "FileSizeText112", .kind = Label, .page = 2, .at = {20, 538, 190, 24},
     .caption = "Custom filter options"},
    {.name = Id::VideoUserFilterOptions, .kind = Area, .page = 2, .at = {215, 538, 285, 70},
     .field = TextField(&G::EncodeOption_CustomFilteroptions)},
    {.name = "FileSizeText113", .kind = Label, .page = 2, .at = {20, 616, 190, 24},
     .caption = "Exclude options"},
    {.name = Id::Convert_ExcludeOptions, .kind = Popup, .page = 2, .at = {215, 616, 285, 24},
     .caption = "Nothing\nExclude only Video Options\nExclude only Audio Options\nExclude Audio and Video "
                "Options",
     .field = RowField(&G::EncodeOption_ExcludeOptions)},
};

// The one control of the general page that edits the item itself.
const ControlRow<batchObject> kItemControls[] = {
    {.name = Id::Convert_FileExtension, .kind = Popup, .at = {380, 12, 120, 24},
     .field = TextField(&batchObject::EncodeFileExtension)},
};

using C = ChaptersObject;
// The chapters page (panel 2).
const ControlRow<ChaptersObject> kChapterControls[] = {
    {.name = Id::Convert_NotCopyChapters, .kind = Check, .at = {20, 12, 480, 22},
     .caption = "Do not copy Chapters from Source File", .field = FlagField(&C::ChaptersNotCopyChapters)},
    {.name = Id::Convert_ChaptersEncodeSelectedChapter, .kind = Check, .at = {20, 38, 480, 22},
     .caption = "Only Encode Selected Chapter", .field = FlagField(&C::ChaptersEncodeSelectedChapter)},
    {.name = "Label249", .kind = Label, .at = {20, 66, 120, 24}, .caption = "Encode Chapter"},
    {.name = Id::Convert_ChapterSelector, .kind = Popup, .at = {145, 66, 355, 24},
     .field = RowField(&C::ChaptersSelected),
     .assign = &AssignControl<&WindowSettings::Convert_ChapterSelector>},
    {.name = "Separator27", .kind = Custom, .at = {20, 100, 480, 4}, .make = NewSeparator},
    {.name = Id::Convert_CreateChapterMarkers, .kind = Check, .at = {20, 110, 480, 22},
     .caption = "Create Chapter Markers", .field = FlagField(&C::ChaptersCreateChapterMarkers)},
    {.name = "Convert_ChapterListbox", .kind = Custom, .at = {20, 138, 480, 250}, .make = NewTable,
     .assign = &AssignControl<&WindowSettings::Convert_ChapterListbox>},
    {.name = "Label250", .kind = Label, .at = {200, 396, 120, 24}, .caption = "Add Chapter"},
    {.name = Id::Convert_ChapterSelector1, .kind = Popup, .at = {325, 396, 175, 24},
     .caption = "None\nEvery minute\nEvery 5 minutes\nEvery 10 minutes\nEvery 15 minutes\nEvery 30 minutes",
     .assign = &AssignControl<&WindowSettings::Convert_ChapterSelector1>},
    {.name = "BevelButton1", .kind = Button, .at = {20, 396, 34, 26}, .caption = "+",
     .assign = &AssignControl<&WindowSettings::BevelButton1>},
    {.name = "BevelButton2", .kind = Button, .at = {58, 396, 34, 26}, .caption = "-",
     .assign = &AssignControl<&WindowSettings::BevelButton2>},
};

// The compiler joins these pieces into one string, so each line but the last must end with a line
// break; without it two entries would run together, as in "Assamese [asm]Aymara [aym]". The popup
// is bound with TextField, so the record holds the whole entry, such as "English [eng]", and not
// just the code in brackets. Changing the spelling of an entry therefore separates it from values
// stored earlier.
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

// Offered for external files on the soft-subtitle page. The burned-in page does not share this
// list; it has its own three entries, "Auto", "UTF-8" and "UTF-16", so an addition here does not
// appear there. The entry's text is what gets stored, so the names must stay exactly as whatever
// reads the record expects them, and "Auto" is stored as a word like the others.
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
    {.name = Id::Convert_SubtitleCopyEmbendedSubtitleFile, .kind = Radio, .at = {20, 12, 480, 22},
     .caption = "Copy Embeded Subtitle stream", .field = FlagField(&S::SoftCopyEmbededSubtitleStream)},
    {.name = "Label13", .kind = Label, .at = {20, 40, 120, 24}, .caption = "Copy Subtitle"},
    {.name = Id::Convert_SubtitleStreams, .kind = Popup, .at = {145, 40, 355, 24},
     .field = RowField(&S::StreamCopy), .assign = &AssignControl<&WindowSettings::Convert_SubtitleStreams>},
    {.name = "Separator12", .kind = Custom, .at = {20, 74, 480, 4}, .make = NewSeparator},
    {.name = Id::Convert_SubtitleAddExternalSubtitleFile, .kind = Radio, .at = {20, 84, 480, 22},
     .caption = "Add External Subtile File", .field = FlagField(&S::SoftUseExternalFile)},
    {.name = "PushButton1", .kind = Button, .at = {20, 112, 120, 26}, .caption = "Set Subtitle",
     .assign = &AssignControl<&WindowSettings::PushButton1>},
    {.name = Id::Convert_SubtitleExternalFile, .kind = Edit, .at = {145, 113, 355, 24},
     .field = TextField(&S::ExternalSoftSubtitleFile),
     .assign = &AssignControl<&WindowSettings::Convert_SubtitleExternalFile>},
    {.name = "Label24", .kind = Label, .at = {20, 146, 120, 24}, .caption = "Time Offset"},
    {.name = Id::Convert_Subtitleitoffset, .kind = Edit, .at = {145, 146, 120, 24},
     .field = TextField(&S::SubtitleOffset),
     .assign = &AssignControl<&WindowSettings::Convert_Subtitleitoffset>},
    {.name = Id::Convert_SubtitleFixDuration, .kind = Check, .at = {285, 147, 215, 22},
     .caption = "Fix Subtitle Duration", .field = FlagField(&S::FixDuration)},
    {.name = "Label150", .kind = Label, .at = {20, 176, 120, 24}, .caption = "Charset Encoding"},
    {.name = Id::Convert_SubtitleExternalCharsetEncoding, .kind = Popup, .at = {145, 176, 200, 24},
     .caption = kCharsets, .field = TextField(&S::ExternalSubtitleCharEncoding)},
    {.name = "Separator40", .kind = Custom, .at = {20, 210, 480, 4}, .make = NewSeparator},
    {.name = "Label295", .kind = Label, .at = {20, 222, 120, 24}, .caption = "Subtitle Name"},
    {.name = Id::Convert_SubtitleMetaDataName, .kind = Edit, .at = {145, 222, 355, 24},
     .field = TextField(&S::StreamName)},
    {.name = "Label14", .kind = Label, .at = {20, 252, 120, 24}, .caption = "Subtitle Language"},
    {.name = Id::Convert_SubtitleLanguage, .kind = Popup, .at = {145, 252, 240, 24}, .caption = kLanguages,
     .field = TextField(&S::StreamLangauge)},
    {.name = Id::Convert_SubtitleSetAsDefault, .kind = Check, .at = {145, 284, 355, 22},
     .caption = "Set as default Subtitle Stream", .field = FlagField(&S::setasdefault)},
    {.name = Id::Convert_SubtitleSetAsForced, .kind = Check, .at = {145, 308, 355, 22},
     .caption = "Set as Forced Subtitle Stream", .field = FlagField(&S::setasforced)},
    {.name = Id::Convert_SubtitleForcedOnly, .kind = Check, .at = {145, 332, 355, 22},
     .caption = "Forced Subtitles Only", .field = FlagField(&S::ForcedSubsOnly)},
};

// A fixed list, not the fonts installed on the machine, so a name being here does not mean the
// font is present. The name itself goes into HardburnForceFont, and the order can be changed
// without affecting stored values.
const char *const kFonts =
    "Arial\nArial Black\nCalibri\nCalibri Light\nCambria\nCandara\nCandara Light\nComic Sans MS\nConsolas\n"
    "Constantia\nCorbel\nCorbel Light\nCourier New\nEbrima\nGabriola\nGadugi\nGeorgia\nImpact\nLeelawadee UI\n"
    "Lucida Console\nMarlett\nMS Gothic\nNirmala UI\nSegoe UI\nSegoe UI Light\nSylfaen\nTahoma\nTimes New Roman\n"
    "Verdana";
// Even sizes from 4 to 100. The popup stores the text and not the row: choosing 12, which is row
// 4, stores "12". New sizes can therefore go in at any place without changing what existing
// records mean.
const char *const kFontSizes =
    "4\n6\n8\n10\n12\n14\n16\n18\n20\n22\n24\n26\n28\n30\n32\n34\n36\n38\n40\n42\n44\n46\n48\n50\n52\n54\n56\n58\n"
    "60\n62\n64\n66\n68\n70\n72\n74\n76\n78\n80\n82\n84\n86\n88\n90\n92\n94\n96\n98\n100";

// The burned-in subtitle page (panel 4).
const ControlRow<SubtitleObject> kHardControls[] = {
    {.name = Id::Convert_HardburningUseExternalFile, .kind = Radio, .at = {20, 12, 480, 22},
     .caption = "Use External Subtitle file", .field = FlagField(&S::HardburningUseExternalFile)},
    {.name = "PushButton2", .kind = Button, .at = {20, 40, 120, 26}, .caption = "Set Subtitle",
     .assign = &AssignControl<&WindowSettings::PushButton2>},
    {.name = Id::Convert_HardburningSubtitleExternalFile, .kind = Edit, .at = {145, 41, 355, 24},
     .field = TextField(&S::ExternalHardburningSubtitleFile),
     .assign = &AssignControl<&WindowSettings::Convert_HardburningSubtitleExternalFile>},
    {.name = "Label88", .kind = Label, .at = {20, 72, 120, 24}, .caption = "Charset Encoding"},
    {.name = Id::Convert_SubtitleCharsetEncoding, .kind = Popup, .at = {145, 72, 160, 24},
     .caption = "Auto\nUTF-8\nUTF-16", .field = TextField(&S::CharsetEncoding)},
    {.name = "Separator13", .kind = Custom, .at = {20, 106, 480, 4}, .make = NewSeparator},
    {.name = Id::Convert_HardburningUseEmbedded, .kind = Radio, .at = {20, 116, 480, 22},
     .caption = "Use Embedded Subtitle stream", .field = FlagField(&S::HardburningUseEmbededStream)},
    {.name = "Label89", .kind = Label, .at = {20, 144, 120, 24}, .caption = "Subtitle Stream"},
    {.name = Id::Convert_HardburningSubtitleStream, .kind = Popup, .at = {145, 144, 355, 24},
     .field = RowField(&S::StreamHardBurnStreamID),
     .assign = &AssignControl<&WindowSettings::Convert_HardburningSubtitleStream>},
    {.name = Id::Convert_HardburningScaler, .kind = Check, .at = {145, 174, 355, 22},
     .caption = "Scale dvd and dvb subtitles", .field = FlagField(&S::HardburningScaler)},
    {.name = "Separator38", .kind = Custom, .at = {20, 204, 480, 4}, .make = NewSeparator},
    {.name = Id::Convert_HardburningForceStyle, .kind = Check, .at = {20, 214, 480, 22},
     .caption = "Force Font Styling (Only for Text based subtitles)",
     .field = FlagField(&S::HardburnForceStyle)},
    {.name = "Label327", .kind = Label, .at = {20, 242, 120, 24}, .caption = "Font"},
    {.name = Id::Convert_HardburningFont, .kind = Popup, .at = {145, 242, 220, 24}, .caption = kFonts,
     .field = TextField(&S::HardburnForceFont)},
    {.name = "Label328", .kind = Label, .at = {20, 272, 120, 24}, .caption = "Font Size "},
    {.name = Id::Convert_HardburningFontSize, .kind = Popup, .at = {145, 272, 100, 24}, .caption = kFontSizes,
     .field = TextField(&S::HardburnForceSize)},
    {.name = "Label329", .kind = Label, .at = {20, 302, 120, 24}, .caption = "Font Color"},
    {.name = Id::Convert_HardburningFontColor, .kind = Swatch, .at = {145, 304, 40, 20},
     .field = ColourField(&S::HardburnForceColor),
     .assign = &AssignControl<&WindowSettings::Convert_HardburningFontColor>},
    {.name = Id::Convert_HardburningForceBackground, .kind = Check, .at = {145, 332, 355, 22},
     .caption = "Draw Background", .field = FlagField(&S::HardburningForceBackground)},
    {.name = "Label330", .kind = Label, .at = {20, 360, 120, 24}, .caption = "Background Color"},
    {.name = Id::Convert_HardburningOutlineColor, .kind = Swatch, .at = {145, 362, 40, 20},
     .field = ColourField(&S::HardburnForceOutlineColor),
     .assign = &AssignControl<&WindowSettings::Convert_HardburningOutlineColor>},
    {.name = "Label331", .kind = Label, .at = {20, 390, 120, 24}, .caption = "Background Transp."},
    {.name = Id::Convert_HardburningTransparency, .kind = Slider, .at = {145, 392, 250, 20},
     .caption = "0\n255", .field = NumberField(&S::HardburnForceTransparency)},
    {.name = "transpLabel", .kind = Label, .at = {400, 390, 60, 24}},
    {.name = "Label376", .kind = Label, .at = {20, 420, 120, 24}, .caption = "Position"},
    {.name = Id::Convert_HardburningAlignment, .kind = Popup, .at = {145, 420, 200, 24},
     .caption = "Default\nBottom left\nBottom center\nBottom right\nTop left\nTop center\nTop right\nMiddle "
                "left\nMiddle center\nMiddle right",
     .field = RowField(&S::HardburnForceAlignment)},
};

} // namespace

// Runs once, at the start of the constructor. Afterwards the control pointers named in the rows
// are set, and ConnectHandlers can use them and m_tables. The order inside is fixed: the panel
// with its pages, then the tables on those pages, then the set that joins them.
void WindowSettings::CreateControls()
{
    // The design size the row positions are measured against, equal to the constructor's first
    // resize and to the PagePanel1 row. OpenPanel later gives the window the smaller height of the
    // page shown; the width stays 520.
    m_layout = std::make_unique<DesignLayout>(this, QSize(520, 750));
    // The arguments are the widget to place controls on, the layout that positions them and the
    // window whose pointers .assign fills. Only this table has the window itself as the first one;
    // the others get a page there.
    m_general = std::make_unique<ControlTable<GeneralObject>>(this, m_layout.get(), this);
    // Creates PagePanel1 from the first row and then the rows marked .page = 2. Calling Page or
    // PageLayout before this would find no pages.
    m_general->Create(kGeneralControls);
    // Page numbers are one higher than panel numbers, because page 0 is the window itself: page 2
    // is GeneralPanel (1) and page 5 is HardSubtitlePanel (4). Page 1 is the empty panel, and no
    // table puts anything on it.
    const auto onPage = [this](int page) { return std::pair(m_general->Page(page), m_general->PageLayout(page)); };
    auto [generalPage, generalLayout] = onPage(2);
    // A table writes to one type of record. The file extension belongs to the batch item and not
    // to its GeneralObject, so it needs its own table although it sits among the general options.
    m_item = std::make_unique<ControlTable<batchObject>>(generalPage, generalLayout, this);
    // Positions count from the page, so this popup at x 380 lands beside the "Container Extension"
    // label, which runs from 215 to 375 in the same row. Its row has no .page because the table
    // already starts on the right one.
    m_item->Create(kItemControls);
    auto [chapterPage, chapterLayout] = onPage(3);
    m_chaptersTable = std::make_unique<ControlTable<ChaptersObject>>(chapterPage, chapterLayout, this);
    // Only the check boxes and the chapter selector of this page write to ChaptersObject. The
    // list, the plus and minus buttons and the interval popup have no field: they work on the
    // ChapterListModel, whose rows go to the chapter file in SaveChapters.
    m_chaptersTable->Create(kChapterControls);
    auto [softPage, softLayout] = onPage(4);
    // Both subtitle tables edit SubtitleObject but are kept apart, because each follows its own
    // index. The soft page and the burned-in page can thus stand on different subtitles of the
    // same item.
    m_soft = std::make_unique<ControlTable<SubtitleObject>>(softPage, softLayout, this);
    // The external file row has a field although the user cannot type there. PushButton1_Action
    // writes the path into the record itself and then only shows it.
    m_soft->Create(kSoftControls);
    auto [hardPage, hardLayout] = onPage(5);
    m_hard = std::make_unique<ControlTable<SubtitleObject>>(hardPage, hardLayout, this);
    // The position popup stores its row, so the order of its entries is part of the data: "Top
    // center" is stored as 5 and "Middle left" as 7, with 0 for "Default". Code that turns the
    // number into a style has to use the same order.
    m_hard->Create(kHardControls);
    // The set takes plain pointers while the unique_ptr members keep ownership, so it must be
    // built after all five tables and must not outlive them. A further table has to be added here
    // as well, or its controls cannot be found by Control or given a handler through OnChange.
    m_tables = std::make_unique<ControlTableSet>(std::initializer_list<ControlTableBase *>{
        m_general.get(), m_item.get(), m_chaptersTable.get(), m_soft.get(), m_hard.get()});

    // Each label stands right-aligned left of its control.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Reaches controls whose rows have a plain string name and no id, such as "BevelButton1" or
// "transpLabel". Valid only once CreateControls has built m_tables.
QWidget *WindowSettings::Control(const QString &name) const
{
    return m_tables->Control(name);
}

// Serves Get, which handlers use for controls without a pointer member, such as the
// Convert_CreateChapterMarkers check box. Get casts with qobject_cast, so asking for the wrong
// widget type gives null; a row whose kind changes needs its Get calls changed too.
QWidget *WindowSettings::Control(ContainerControl id) const
{
    return m_tables->Control(id);
}
