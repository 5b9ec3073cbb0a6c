// The names of the catalogues held to the published standards they come from: the tables below are
// written out from those standards (each cites its own), and every catalogue's name entries are
// read back from its PO file and compared with them, entry by entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Classical/Points.h"
#include "Cycles/Tables.h"
#include "Wording/Names.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The tables.

struct PointNames {
    const char* code;
    const char* simplified;   // GB/T 12346-2021, Nomenclature and location of meridian points
    const char* traditional;  // WHO Standard Acupuncture Point Locations in the Western Pacific Region (2008)
    const char* pinyin;       // GB/T 12346-2021's Hanyu Pinyin, tone marks and all
};
// Every point the classical methods name, by its WHO code. Simplified characters as GB/T
// 12346-2021 writes them (谿 is 溪 there); traditional characters as WHO (2008) prints them, in
// their unified ideographs (NFC: the compatibility ideographs of WHO's text mapped to them); the
// pinyin with tone marks as GB/T 12346-2021 gives it, which German, French, Spanish and Brazilian
// Portuguese acupuncture texts write for a point's name (WHO's English-alphabet name, toneless,
// is the English catalogue's).
constexpr PointNames Points[] = {
    {"LU11", "少商", "少商", "Shàoshāng"},
    {"LU10", "鱼际", "魚際", "Yújì"},
    {"LU9", "太渊", "太淵", "Tàiyuān"},
    {"LU8", "经渠", "經渠", "Jīngqú"},
    {"LU5", "尺泽", "尺澤", "Chǐzé"},
    {"LU7", "列缺", "列缺", "Lièquē"},
    {"LI1", "商阳", "商陽", "Shāngyáng"},
    {"LI2", "二间", "二間", "Èrjiān"},
    {"LI3", "三间", "三間", "Sānjiān"},
    {"LI5", "阳溪", "陽谿", "Yángxī"},
    {"LI11", "曲池", "曲池", "Qūchí"},
    {"LI4", "合谷", "合谷", "Hégǔ"},
    {"LI6", "偏历", "偏歷", "Piānlì"},
    {"ST45", "厉兑", "厲兌", "Lìduì"},
    {"ST44", "内庭", "內庭", "Nèitíng"},
    {"ST43", "陷谷", "陷谷", "Xiàngǔ"},
    {"ST41", "解溪", "解谿", "Jiěxī"},
    {"ST36", "足三里", "足三里", "Zúsānlǐ"},
    {"ST42", "冲阳", "衝陽", "Chōngyáng"},
    {"ST40", "丰隆", "豐隆", "Fēnglóng"},
    {"SP1", "隐白", "隱白", "Yǐnbái"},
    {"SP2", "大都", "大都", "Dàdū"},
    {"SP3", "太白", "太白", "Tàibái"},
    {"SP5", "商丘", "商丘", "Shāngqiū"},
    {"SP9", "阴陵泉", "陰陵泉", "Yīnlíngquán"},
    {"SP4", "公孙", "公孫", "Gōngsūn"},
    {"HT9", "少冲", "少衝", "Shàochōng"},
    {"HT8", "少府", "少府", "Shàofǔ"},
    {"HT7", "神门", "神門", "Shénmén"},
    {"HT4", "灵道", "靈道", "Língdào"},
    {"HT3", "少海", "少海", "Shàohǎi"},
    {"HT5", "通里", "通里", "Tōnglǐ"},
    {"SI1", "少泽", "少澤", "Shàozé"},
    {"SI2", "前谷", "前谷", "Qiángǔ"},
    {"SI3", "后溪", "後谿", "Hòuxī"},
    {"SI5", "阳谷", "陽谷", "Yánggǔ"},
    {"SI8", "小海", "小海", "Xiǎohǎi"},
    {"SI4", "腕骨", "腕骨", "Wàngǔ"},
    {"SI7", "支正", "支正", "Zhīzhèng"},
    {"BL67", "至阴", "至陰", "Zhìyīn"},
    {"BL66", "足通谷", "足通谷", "Zútōnggǔ"},
    {"BL65", "束骨", "束骨", "Shùgǔ"},
    {"BL60", "昆仑", "崑崙", "Kūnlún"},
    {"BL40", "委中", "委中", "Wěizhōng"},
    {"BL64", "京骨", "京骨", "Jīnggǔ"},
    {"BL58", "飞扬", "飛揚", "Fēiyáng"},
    {"BL62", "申脉", "申脈", "Shēnmài"},
    {"KI1", "涌泉", "湧泉", "Yǒngquán"},
    {"KI2", "然谷", "然谷", "Rángǔ"},
    {"KI3", "太溪", "太谿", "Tàixī"},
    {"KI7", "复溜", "復溜", "Fùliū"},
    {"KI10", "阴谷", "陰谷", "Yīngǔ"},
    {"KI4", "大钟", "大鍾", "Dàzhōng"},
    {"KI6", "照海", "照海", "Zhàohǎi"},
    {"PC9", "中冲", "中衝", "Zhōngchōng"},
    {"PC8", "劳宫", "勞宮", "Láogōng"},
    {"PC7", "大陵", "大陵", "Dàlíng"},
    {"PC5", "间使", "間使", "Jiānshǐ"},
    {"PC3", "曲泽", "曲澤", "Qūzé"},
    {"PC6", "内关", "內關", "Nèiguān"},
    {"TE1", "关冲", "關衝", "Guānchōng"},
    {"TE2", "液门", "液門", "Yèmén"},
    {"TE3", "中渚", "中渚", "Zhōngzhǔ"},
    {"TE6", "支沟", "支溝", "Zhīgōu"},
    {"TE10", "天井", "天井", "Tiānjǐng"},
    {"TE4", "阳池", "陽池", "Yángchí"},
    {"TE5", "外关", "外關", "Wàiguān"},
    {"GB44", "足窍阴", "足竅陰", "Zúqiàoyīn"},
    {"GB43", "侠溪", "俠谿", "Xiáxī"},
    {"GB41", "足临泣", "足臨泣", "Zúlínqì"},
    {"GB38", "阳辅", "陽輔", "Yángfǔ"},
    {"GB34", "阳陵泉", "陽陵泉", "Yánglíngquán"},
    {"GB40", "丘墟", "丘墟", "Qiūxū"},
    {"GB37", "光明", "光明", "Guāngmíng"},
    {"LR1", "大敦", "大敦", "Dàdūn"},
    {"LR2", "行间", "行間", "Xíngjiān"},
    {"LR3", "太冲", "太衝", "Tàichōng"},
    {"LR4", "中封", "中封", "Zhōngfēng"},
    {"LR8", "曲泉", "曲泉", "Qūquán"},
    {"LR5", "蠡沟", "蠡溝", "Lígōu"},
};

struct MeridianNames {
    const char* code;  // WHO's letters
    const char* simplified;
    const char* traditional;
    const char* german;
    const char* french;
    const char* spanish;
    const char* portuguese;
};
// The twelve meridians by the organ each is named after. Simplified: GB/T 12346-2021's meridian
// names (手太阴肺经 ... 足厥阴肝经) without the hand or foot, the yin or yang and 经. Traditional: WHO
// (2008)'s, the same way. The Western names are those the field's textbooks of each language use
// for the meridians (the spleen and the pericardium are where they differ most); they were written
// from knowledge of these books, not checked against a copy of them, and a practitioner reading
// the language should confirm them:
// - German: C. Focks, Leitfaden Akupunktur (Elsevier, Urban & Fischer): Milz-Pankreas, Perikard,
//   Dreifacher Erwärmer (older German texts: Kreislauf-Sexualität for the pericardium).
// - French: G. Soulié de Morant, L'Acuponcture chinoise (1957), and the French schools after him:
//   Rate-Pancréas, Maître du Cœur, Triple Réchauffeur.
// - Spanish: J. L. Padilla Corral, Tratado de Acupuntura (Escuela Neijing) for Bazo-Páncreas;
//   Pericardio and Triple Calentador as most Spanish textbooks write them (Padilla Corral: Maestro
//   del Corazón, Triple Recalentador). Least sure of the four.
// - Brazilian Portuguese: Y. Yamamura, Acupuntura Tradicional: A Arte de Inserir (Roca) for
//   Baço-Pâncreas and Triplo Aquecedor; Pericárdio as Brazilian textbooks mostly write it (older:
//   Circulação-Sexo).
// Each word of a name begins with a capital, to set the meridian apart from its organ; whether each
// language's texts write them so is for the same reader to confirm.
constexpr MeridianNames Meridians[] = {
    {"LU", "肺", "肺", "Lunge", "Poumon", "Pulmón", "Pulmão"},
    {"LI", "大肠", "大腸", "Dickdarm", "Gros Intestin", "Intestino Grueso", "Intestino Grosso"},
    {"ST", "胃", "胃", "Magen", "Estomac", "Estómago", "Estômago"},
    {"SP", "脾", "脾", "Milz-Pankreas", "Rate-Pancréas", "Bazo-Páncreas", "Baço-Pâncreas"},
    {"HT", "心", "心", "Herz", "Cœur", "Corazón", "Coração"},
    {"SI", "小肠", "小腸", "Dünndarm", "Intestin Grêle", "Intestino Delgado", "Intestino Delgado"},
    {"BL", "膀胱", "膀胱", "Blase", "Vessie", "Vejiga", "Bexiga"},
    {"KI", "肾", "腎", "Niere", "Rein", "Riñón", "Rim"},
    {"PC", "心包", "心包", "Perikard", "Maître du Cœur", "Pericardio", "Pericárdio"},
    {"TE", "三焦", "三焦", "Dreifacher Erwärmer", "Triple Réchauffeur", "Triple Calentador", "Triplo Aquecedor"},
    {"GB", "胆", "膽", "Gallenblase", "Vésicule Biliaire", "Vesícula Biliar", "Vesícula Biliar"},
    {"LR", "肝", "肝", "Leber", "Foie", "Hígado", "Fígado"},
};

// The designed method's twelve meridians are the same twelve: its Urinary Bladder is WHO's
// Bladder, its Triple Heater WHO's Triple Energizer, and each language names them alike.
struct SameMeridian {
    const char* message;
    const char* code;
};
constexpr SameMeridian Designed[] = {
    {"MeridianLung", "LU"},
    {"MeridianSpleen", "SP"},
    {"MeridianHeart", "HT"},
    {"MeridianKidney", "KI"},
    {"MeridianLiver", "LR"},
    {"MeridianPericardium", "PC"},
    {"MeridianLargeIntestine", "LI"},
    {"MeridianStomach", "ST"},
    {"MeridianSmallIntestine", "SI"},
    {"MeridianUrinaryBladder", "BL"},
    {"MeridianGallBladder", "GB"},
    {"MeridianTripleHeater", "TE"},
};

struct CycleName {
    const char* message;
    const char* character;
    const char* pinyin;  // the standard reading with its tone mark (Xiandai Hanyu Cidian)
};
// The ten heavenly stems and the twelve earthly branches: one character each, the same in
// simplified and traditional writing; 戊 Wù and 午 Wǔ differ by their tones alone.
constexpr CycleName Stems[] = {
    {"StemJia", "甲", "Jiǎ"},
    {"StemYi", "乙", "Yǐ"},
    {"StemBing", "丙", "Bǐng"},
    {"StemDing", "丁", "Dīng"},
    {"StemWu", "戊", "Wù"},
    {"StemJi", "己", "Jǐ"},
    {"StemGeng", "庚", "Gēng"},
    {"StemXin", "辛", "Xīn"},
    {"StemRen", "壬", "Rén"},
    {"StemGui", "癸", "Guǐ"},
};
constexpr CycleName Branches[] = {
    {"BranchZi", "子", "Zǐ"},
    {"BranchChou", "丑", "Chǒu"},
    {"BranchYin", "寅", "Yín"},
    {"BranchMao", "卯", "Mǎo"},
    {"BranchChen", "辰", "Chén"},
    {"BranchSi", "巳", "Sì"},
    {"BranchWu", "午", "Wǔ"},
    {"BranchWei", "未", "Wèi"},
    {"BranchShen", "申", "Shēn"},
    {"BranchYou", "酉", "Yǒu"},
    {"BranchXu", "戌", "Xū"},
    {"BranchHai", "亥", "Hài"},
};

std::vector<CycleName> StemsAndBranches() {
    std::vector<CycleName> both(std::begin(Stems), std::end(Stems));
    both.insert(both.end(), std::begin(Branches), std::end(Branches));
    return both;
}

// ---------------------------------------------------------------------------------------------
// The catalogues as they stand.

struct English {
    const char* id;
    const char* text;
};
constexpr English EnglishCatalogue[] = {
#define ZENTAVO_MESSAGE(id, english) {#id, english},
#define ZENTAVO_PAGE_MESSAGE(id, english) {#id, english},
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
};

std::string EnglishText(std::string_view id) {
    for (const auto& message : EnglishCatalogue)
        if (id == message.id) return message.text;
    return "(no such message)";
}

constexpr std::string_view NamesMark = "# Names: from the standards (see tests/NamesTest.cpp)";

struct Entry {
    std::string id, english, translation;
    bool afterMark = false;
};
struct Catalogue {
    std::string header;
    std::vector<Entry> entries;
    bool marked = false;

    const Entry* Find(std::string_view id) const {
        for (const auto& entry : entries)
            if (entry.id == id) return &entry;
        return nullptr;
    }
    std::string Translation(std::string_view id) const {
        const Entry* entry = Find(id);
        return entry ? entry->translation : "(no entry " + std::string(id) + ")";
    }
};

// A PO string's text: "..." with its escapes, continued by further "..." lines.
std::string Unquoted(std::string_view line) {
    std::string text;
    const auto open = line.find('"'), close = line.rfind('"');
    if (open == std::string_view::npos || close <= open) return text;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == '\\' && i + 1 < close) {
            const char c = line[++i];
            text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            text += line[i];
        }
    }
    return text;
}

Catalogue Read(const std::string& language) {
    Catalogue catalogue;
    std::ifstream in(std::string(ZENTAVO_SOURCE_ROOT) + "/Wording/catalogues/" + language + ".po");
    std::string line, *last = nullptr;
    Entry entry;
    bool headerDone = false;
    const auto finish = [&] {
        if (!entry.id.empty()) catalogue.entries.push_back(entry);
        entry = {};
        entry.afterMark = catalogue.marked;
    };
    while (std::getline(in, line)) {
        if (line == NamesMark) {
            finish();
            catalogue.marked = true;
            entry.afterMark = true;
        } else if (line.starts_with("msgctxt ")) {
            finish();
            entry.id = Unquoted(line);
            last = &entry.id;
        } else if (line.starts_with("msgid ")) {
            entry.english = Unquoted(line);
            last = &entry.english;
        } else if (line.starts_with("msgstr ")) {
            entry.translation = Unquoted(line);
            last = &entry.translation;
            if (!headerDone && entry.id.empty() && entry.english.empty()) last = &catalogue.header, headerDone = true;
        } else if (line.starts_with("\"") && last) {
            *last += Unquoted(line);
        } else if (line.empty()) {
            last = nullptr;
        }
    }
    finish();
    return catalogue;
}

const std::vector<std::string> Languages = {"zh-Hans", "zh-Hant", "de", "fr", "es", "pt-BR"};

const Catalogue& CatalogueOf(const std::string& language) {
    static std::map<std::string, Catalogue> read;
    auto found = read.find(language);
    if (found == read.end()) found = read.emplace(language, Read(language)).first;
    return found->second;
}

bool Chinese(const std::string& language) { return language.starts_with("zh-"); }

// What each name message says in a language, by the tables above.
std::vector<std::pair<std::string, std::string>> Expected(const std::string& language) {
    const auto meridian = [&](const MeridianNames& m) -> std::string {
        if (language == "zh-Hans") return m.simplified;
        if (language == "zh-Hant") return m.traditional;
        if (language == "de") return m.german;
        if (language == "fr") return m.french;
        if (language == "es") return m.spanish;
        return m.portuguese;
    };
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& same : Designed)
        for (const auto& m : Meridians)
            if (std::string_view(m.code) == same.code) names.emplace_back(same.message, meridian(m));
    for (const auto& m : Meridians) names.emplace_back(std::string("WhoMeridian") + m.code, meridian(m));
    for (const auto& p : Points)
        names.emplace_back(std::string("Point") + p.code, language == "zh-Hans" ? p.simplified : language == "zh-Hant" ? p.traditional : p.pinyin);
    for (const auto& c : StemsAndBranches()) names.emplace_back(c.message, Chinese(language) ? c.character : c.pinyin);
    return names;
}

// UTF-8 to code points; a malformed sequence gives U+FFFD, which no table holds.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            points += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        points += point;
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool CompatibilityIdeograph(char32_t c) { return (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F); }

// A name in NFC, for the characters names are made of: letters, a hyphen and a space, precomposed
// Latin letters (each its own NFC form: none is excluded from composition, and a combining mark
// after a letter would have composed with it), and unified CJK ideographs (no decomposition).
// Anything else, a compatibility ideograph or a combining tone mark among them, is not a name's.
bool NameInNfc(std::string_view name) {
    for (const char32_t c : CodePoints(name)) {
        const bool ascii = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'-' || c == U' ';
        const bool latin = (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
        const bool unified = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
        if (!ascii && !latin && !unified) return false;
    }
    return !name.empty();
}

// Pinyin without its tone marks, in lower case: "Shàoshāng" is "shaoshang".
std::string Toneless(std::string_view pinyin) {
    static const std::map<char32_t, char> bases = {
        {U'ā', 'a'}, {U'á', 'a'}, {U'ǎ', 'a'}, {U'à', 'a'}, {U'ē', 'e'}, {U'é', 'e'}, {U'ě', 'e'}, {U'è', 'e'},
        {U'ī', 'i'}, {U'í', 'i'}, {U'ǐ', 'i'}, {U'ì', 'i'}, {U'ō', 'o'}, {U'ó', 'o'}, {U'ǒ', 'o'}, {U'ò', 'o'},
        {U'ū', 'u'}, {U'ú', 'u'}, {U'ǔ', 'u'}, {U'ù', 'u'}, {U'Ā', 'a'}, {U'Á', 'a'}, {U'Ǎ', 'a'}, {U'À', 'a'},
        {U'Ē', 'e'}, {U'É', 'e'}, {U'Ě', 'e'}, {U'È', 'e'}, {U'Ō', 'o'}, {U'Ó', 'o'}, {U'Ǒ', 'o'}, {U'Ò', 'o'},
    };
    std::string plain;
    for (const char32_t c : CodePoints(pinyin)) {
        if (const auto base = bases.find(c); base != bases.end()) plain += base->second;
        else if (c >= U'A' && c <= U'Z') plain += static_cast<char>(c - U'A' + U'a');
        else if (c < 0x80) plain += static_cast<char>(c);
        else plain += '?';
    }
    return plain;
}

// The tone marks of a pinyin name: its letters beyond ASCII (pinyin has no other).
int ToneMarks(std::string_view pinyin) {
    const auto points = CodePoints(pinyin);
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](char32_t c) { return c >= 0x80; }));
}

// ---------------------------------------------------------------------------------------------

// Each catalogue is a PO file of its language in UTF-8, its names in one block at its end.
TEST(Names, EachCatalogueHasItsHeaderAndItsNamesAtTheEnd) {
    for (const auto& language : Languages) {
        const auto& catalogue = CatalogueOf(language);
        EXPECT_NE(catalogue.header.find("Language: " + language + "\n"), std::string::npos) << language;
        EXPECT_NE(catalogue.header.find("Content-Type: text/plain; charset=UTF-8\n"), std::string::npos) << language;
        EXPECT_TRUE(catalogue.marked) << language << ": no line \"" << NamesMark << "\"";
        for (const auto& [id, name] : Expected(language)) {
            const Entry* entry = catalogue.Find(id);
            ASSERT_NE(entry, nullptr) << language << ": " << id;
            EXPECT_TRUE(entry->afterMark) << language << ": " << id << " is not in the names' block";
        }
    }
}

// Every name entry translates the English catalogue's text as it stands, says what its table says,
// and the names' block holds nothing the tables do not.
TEST(Names, EachCatalogueSaysItsTable) {
    for (const auto& language : Languages) {
        const auto& catalogue = CatalogueOf(language);
        std::set<std::string> tabled;
        for (const auto& [id, name] : Expected(language)) {
            tabled.insert(id);
            const Entry* entry = catalogue.Find(id);
            ASSERT_NE(entry, nullptr) << language << ": " << id;
            EXPECT_EQ(entry->english, EnglishText(id)) << language << ": " << id;
            EXPECT_EQ(entry->translation, name) << language << ": " << id;
        }
        for (const auto& entry : catalogue.entries)
            if (entry.afterMark) {
                EXPECT_TRUE(tabled.contains(entry.id)) << language << ": " << entry.id << " is in no table";
            }
    }
}

// Every point the program names has its name in each Chinese table, and the tables name no other.
TEST(Names, EveryCodeTheProgramNamesIsInEachChineseTable) {
    std::set<std::string> codes;
    for (const auto& p : Points) {
        EXPECT_TRUE(codes.insert(p.code).second) << p.code << " twice";
        EXPECT_TRUE(Classical::IsNamedCode(p.code)) << p.code << " is named by no method";
    }
    for (const auto code : Classical::NamedCodes()) {
        EXPECT_TRUE(codes.contains(std::string(code))) << code;
        EXPECT_FALSE(Wording::WhoPointName(code).empty()) << code;
        for (const std::string language : {"zh-Hans", "zh-Hant"}) {
            const auto name = CatalogueOf(language).Translation("Point" + std::string(code));
            EXPECT_TRUE(!name.empty() && !name.starts_with("(no entry")) << language << ": " << code;
        }
    }
    EXPECT_EQ(std::size(Meridians), static_cast<std::size_t>(Classical::MeridianCount));
    EXPECT_EQ(std::size(Designed), Cycles::MeridianLetters.size());
}

// The English-alphabet names are the pinyin without its tones: each table's pinyin read back to
// WHO's spelling, the English catalogue's; and the tones are marked (two or more syllables in a
// point's name, one in a stem's or a branch's).
TEST(Names, ThePinyinIsWhosNameWithItsTones) {
    for (const auto& p : Points) {
        EXPECT_EQ(Toneless(p.pinyin), Toneless(EnglishText(std::string("Point") + p.code))) << p.code << " " << p.pinyin;
        EXPECT_GE(ToneMarks(p.pinyin), 2) << p.code << " " << p.pinyin;  // no point's name is one syllable
    }
    for (const auto& c : StemsAndBranches()) {
            EXPECT_EQ(Toneless(c.pinyin), Toneless(EnglishText(c.message))) << c.message;
            EXPECT_EQ(ToneMarks(c.pinyin), 1) << c.message;
            EXPECT_EQ(CodePoints(c.character).size(), 1u) << c.message;
        }
}

// Every name is in NFC, and none is a compatibility ideograph (as WHO's own text carries them).
TEST(Names, EveryNameIsNfc) {
    for (const auto& language : Languages)
        for (const auto& entry : CatalogueOf(language).entries) {
            if (!entry.afterMark) continue;
            const auto points = CodePoints(entry.translation);
            EXPECT_EQ(std::count_if(points.begin(), points.end(), CompatibilityIdeograph), 0) << language << ": " << entry.id;
            EXPECT_TRUE(NameInNfc(entry.translation)) << language << ": " << entry.id << " \"" << entry.translation << "\"";
        }
}

// The known traps: 谿 is 溪 by the simplified standard, not by WHO's traditional text; 戊 and 午
// differ in their tones where toneless pinyin makes them one; the readings a converter gets wrong.
TEST(Names, TheKnownTrapsHold) {
    const auto& simplified = CatalogueOf("zh-Hans");
    const auto& traditional = CatalogueOf("zh-Hant");
    const std::map<std::string, std::pair<std::string, std::string>> stream = {
        {"SI3", {"后溪", "後谿"}}, {"LI5", {"阳溪", "陽谿"}}, {"ST41", {"解溪", "解谿"}}, {"GB43", {"侠溪", "俠谿"}}, {"KI3", {"太溪", "太谿"}},
    };
    for (const auto& [code, names] : stream) {
        EXPECT_EQ(simplified.Translation("Point" + code), names.first) << code;
        EXPECT_EQ(traditional.Translation("Point" + code), names.second) << code;
    }
    for (const auto& entry : simplified.entries) EXPECT_EQ(entry.translation.find("谿"), std::string::npos) << entry.id;
    EXPECT_EQ(simplified.Translation("StemWu"), "戊");
    EXPECT_EQ(simplified.Translation("BranchWu"), "午");
    EXPECT_EQ(traditional.Translation("StemWu"), "戊");
    EXPECT_EQ(traditional.Translation("BranchWu"), "午");
    EXPECT_EQ(simplified.Translation("MeridianTripleHeater"), "三焦");
    EXPECT_EQ(simplified.Translation("WhoMeridianTE"), "三焦");
    EXPECT_EQ(simplified.Translation("MeridianUrinaryBladder"), "膀胱");
    EXPECT_EQ(simplified.Translation("WhoMeridianBL"), "膀胱");
    for (const std::string language : {"de", "fr", "es", "pt-BR"}) {
        const auto& catalogue = CatalogueOf(language);
        EXPECT_EQ(catalogue.Translation("StemWu"), "Wù") << language;
        EXPECT_EQ(catalogue.Translation("BranchWu"), "Wǔ") << language;
        EXPECT_EQ(catalogue.Find("StemWu")->english, catalogue.Find("BranchWu")->english) << language << ": both Wu in English";
        EXPECT_EQ(catalogue.Translation("PointLU11"), "Shàoshāng") << language;
        EXPECT_EQ(catalogue.Translation("PointSP2"), "Dàdū") << language;
        EXPECT_EQ(catalogue.Translation("PointPC3"), "Qūzé") << language;
        EXPECT_EQ(catalogue.Translation("PointLU7"), "Lièquē") << language;
        EXPECT_EQ(catalogue.Translation("MeridianTripleHeater"), catalogue.Translation("WhoMeridianTE")) << language;
    }
    // Every pinyin in the table is distinct from every other, as the characters are.
    std::set<std::string> pinyin, characters;
    for (const auto& c : StemsAndBranches()) {
            EXPECT_TRUE(pinyin.insert(c.pinyin).second) << c.pinyin;
            EXPECT_TRUE(characters.insert(c.character).second) << c.character;
        }
}

}  // namespace
