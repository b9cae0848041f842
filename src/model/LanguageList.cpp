/*
 * Supplies the language choices as a shared list of texts and finds the entry that belongs to a
 * code or name. The lookup walks that same list from the top, so the order of the table decides
 * which entry is returned when several contain the text.
 */
#include "model/LanguageList.h"

#include "model/TextRules.h"

namespace {

// Entries are read as Latin-1, so a name with other characters would need a different conversion
// in LanguageList. "Default" is also the literal that the lookup falls back on, and the two must
// stay the same text.
constexpr const char *kLanguages[] = {
    "Default", "Afrikaans [afr]", "Albanian [sqi]", "Amharic [amh]", "Arabic [ara]",
    "Armenian [hye]", "Assamese [asm]", "Aymara [aym]", "Azerbaijani [aze]", "Basque [eus]",
    "Bengali [ben]", "Breton [bre]", "Bulgarian [bul]", "Burmese [mya]", "Catalan [cat]",
    "Chinese [chi]", "Chinese (Simplified) [chs]", "Croatian [hrv]", "Czech [ces]",
    "Danish [dan]", "Dutch [nld]", "Dzongkha [dzo]", "English [eng]", "Esperanto [epo]",
    "Estonian [est]", "Faroese [fao]", "Finnish [fin]", "French [fra]", "Galician [gig]",
    "Georgian [kat]", "German [ger]", "Greek [gre]", "Guarani [grn]", "Gujarati [guj]",
    "Hebrew [heb]", "Hindi [hin]", "Hungarian [hun]", "Icelandic [isl]", "Indonesian [ind]",
    "Irish [gle]", "Italian [ita]", "Japanese [jpn]", "Javanese [jav]", "Kataallisut [kal]",
    "Kannada [kan]", "Kashmiri [kas]", "Kazakh [kaz]", "Khmer [khm]", "Kinyarwanda [kin]",
    "Kirghiz [kir]", "Korean [kor]", "Kurdish [kur]", "Lao [lao]", "Latin [lat]",
    "Latvian [lav]", "Lithuanian [lit]", "Macedonian [mkd]", "Malagasy [mlg]", "Malay [msa]",
    "Malayalam [mal]", "Maltese [mlt]", "Manx [glv]", "Marathi [mar]", "Moldavian [mol]",
    "Mongolian [mon]", "Nepali [nep]", "Northern Sami [smi]", "Norwegian [nor]",
    "Nyanja [nya]", "Oriya [ori]", "Oromo [orm]", "Persian [fas]", "Polish [pol]",
    "Portuguese [por]", "Punjabi [pan]", "Quechua [que]", "Romanian [ron]", "Rundi [run]",
    "Russian [rus]", "Sanskrit [san]", "Scottish Gaelic [gla]", "Serbian [srp]",
    "Sindhi [snd]", "Sinhala [sin]", "Slovak [slk]", "Slovenian [slv]", "Somali [som]",
    "Spanish [spa]", "Sundanese [sun]", "Swahili [swa]", "Swedish [swe]", "Tagalog [tgl]",
    "Tajik [tgk]", "Tamil [tam]", "Tatar [tat]", "Telugu [tel]", "Thai [tha]",
    "Tibetan [bod]", "Tigrinya [tir]", "Tongan [tog]", "Turkish [tur]", "Turkmen [tuk]",
    "Uighur [uig]", "Ukrainian [ukr]", "Urdu [urd]", "Uzbek [uzb]", "Vietnamese [vie]",
    "Welsh [cym]", "Yiddish [yid]"};

} // namespace

const QStringList &LanguageList()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList list = [] {
        QStringList l;
        for (const char *entry : kLanguages)
            l << QString::fromLatin1(entry);
        return l;
    }();
    return list;
}

// Returns an entry in every case: empty or unmatched text gives "Default".
QString LanguageEntryForCode(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("Default");
    // The first match wins: "jpn" gives "Japanese [jpn]", and "Chinese" gives "Chinese [chi]"
    // because it stands before "Chinese (Simplified) [chs]".
    for (const QString &entry : LanguageList())
        if (ContainsText(entry, text))
            return entry;
    return QStringLiteral("Default");
}
