// The Spanish future and conditional, and the nominal forms: infinitive, gerund and past
// participle.
#include <string>
#include <string_view>

#include "core/con_triv.h"
#include "languages/romance/esp/conj_esp.h"
#include "languages/romance/esp/conj_esp_text.h"
#include "languages/romance/esp/taiv_esp.h"
#include "languages/romance/esp/taiv_esp_common.h"

namespace Taiv_esp {

namespace {

using namespace common;
using con_triv::ReplaceLast;
using con_triv::RuleTo;
using con_triv::WorkText;
using Conj_Esp::text::Marked;

}  // namespace

// Builds the six persons into the shared WorkText, each form followed by '/', and returns a copy
// of it; key 3 of the type picks the stem and SubTense picks the row of endings.
std::string ConjugateFuture(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    // Type 103 always takes the class-1 endings, whatever its own class; the other routines treat
    // it the same way.
    const uint8_t c = type == 103 ? 1 : rec.ConjugationClass;

    // The future stem: the infinitive (reír gives reir-), or a shortened stem + "r" (habr-,
    // har-, dir-), or + "dr" (tendr-, saldr-).
    lexano::ShortString<30> stem = rec.Verb;
    // Without key 3 the stem is the whole infinitive again: the stem plus the unaccented
    // infinitive ending of its class.
    if (!codes.Has("3")) {
        stem += Conj_Esp::InfinitiveEnding(c, false);
    } else if (codes.Has("3a")) {
        stem = Marked("*", stem + "r");
    } else if (codes.Has("3b")) {
        // 3b drops the stem's last letter, and type 22 also turns its last e into i, before the r
        // is added.
        std::string shorter(Conj_Esp::text::DropLast(stem, 1));
        if (type == 22) shorter = ReplaceLast(shorter, "e", "i");
        stem = Marked("*", shorter + "r");
    } else {
        stem = Marked("*", stem + "dr");
    }
    if (type == 63) stem = Marked("_", stem);

    // SubTense 1 reads entries 85 to 90 of the ending table; any other value reads entries 25 to
    // 30.
    const int first = rec.SubTense == 1 ? 84 : 24;
    WorkText.clear();
    for (int p = 1; p <= 6; ++p) {
        WorkText += stem;
        WorkText += Ending(first + p);
        // For type 48, WorkText holds only the first person at this point, so the o-alternative
        // copies just that form, before its '/' is added.
        if (p == 1 && type == 48)
            WorkText += ";" + ReplaceLast(WorkText, "u", "o");  // pudriré;podriré
        WorkText += '/';
    }
    return WorkText;
}

std::string BuildInfinitive(TVerbRecord rec) {
    WorkText =
        rec.Verb + std::string(Conj_Esp::InfinitiveEnding(rec.ConjugationClass, rec.StemFlag == 1));
    if (rec.VerbType == 48) WorkText += ";" + ReplaceLast(WorkText, "u", "o");  // pudrir;podrir
    // This runs before the 0a rule, so 0a's from-text is matched against a form that already ends
    // in se.
    if (rec.Reflexive == 1) WorkText = con_triv::ReplaceLastInEach(WorkText, "", "se");
    if (TypeCodes::ReadOwnReplacement("0a", rec.RuleString))
        WorkText = ReplaceLast(WorkText, con_triv::RuleFrom, RuleTo);
    // 0b adds its to-text as one more alternative, after se has been added to the other forms.
    if (TypeCodes::ReadOwnReplacement("0b", rec.RuleString)) WorkText += ";" + RuleTo;
    WorkText += '/';
    return WorkText;
}

std::string BuildGerund(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t type = rec.VerbType;
    const uint8_t c = type == 103 ? 1 : rec.ConjugationClass;
    const std::string stem = rec.Verb;

    // Value gives -1 for an absent key, so a verb with neither 1a nor 1b keeps its plain stem.
    const int diphthong = codes.Value("1a"), closing = codes.Value("1b");
    std::string g = stem;
    if (diphthong == 5 || closing == 1) {
        g = Marked("*", ReplaceLast(stem, "e", "i"));  // sintiendo, pidiendo
    } else if (diphthong == 6 || closing == 2) {
        g = Marked("*", ReplaceLast(stem, "o", "u"));  // durmiendo
    }
    g = c == 1 ? g + "ando" : Conj_Esp::AttachEnding(g, "iendo", c);  // leyendo, yendo, bullendo

    if (rec.Reflexive == 1) {  // lavándose, comiéndose
        // LetterAt counts from 1, so size minus 3 is the vowel before -ndo(se): in lavando (7
        // letters) it is letter 4, the second a, which becomes á; in comiendo (8 letters) it is
        // letter 5, the e.
        const std::string_view v = Conj_Esp::text::LetterAt(g, static_cast<long>(g.size()) - 3);
        if (!v.empty()) g = ReplaceLast(g, v, AcuteOf(v));
        g += "se";
    }

    // Type 55 adds an alternative marked ½ in which the last i becomes iy.
    if (type == 55) g = g + ";½" + ReplaceLast(g, "i", "iy");
    if (type == 63) g = Marked("_", g);
    // Type 105 also offers the gerund built on the unchanged stem, without the vowel change made
    // above.
    if (type == 105) g = g + ";" + Conj_Esp::AttachEnding(stem, "iendo", c);
    WorkText = g + "/";
    return WorkText;
}

std::string BuildPastParticiple(TVerbRecord rec) {
    const TypeCodes codes(rec.VerbType);
    const uint8_t c = rec.VerbType == 103 ? 1 : rec.ConjugationClass;

    TFormString t;
    // ReadReplacement leaves 4a's from-text and to-text in the shared RuleFrom and RuleTo, and
    // these are used straight away.
    if (codes.ReadReplacement("4a")) {  // dicho, vuelto, abierto
        t = Marked("*", ReplaceLast(rec.Verb, con_triv::RuleFrom, RuleTo));
    } else {
        t = rec.Verb + (c == 1 ? "ado" : "ido");
        if (codes.Has("2c1")) t = Marked("+", ReplaceLast(t, "i", "í"));  // leído
    }
    // The participle of a reflexive verb has no use of its own; compounds strip the mark.
    if (rec.VerbType == 63 || rec.Reflexive == 1) t = Marked("_", t);

    // The verb's own rule string is read last, so it overrides the type. Its 4b adds its to-text
    // as a second alternative. Its 4a replaces the whole participle with that to-text.
    if (TypeCodes::ReadOwnReplacement("4b", rec.RuleString)) {
        t = t + ";" + RuleTo;  // imprimido;impreso
    } else if (TypeCodes::ReadOwnReplacement("4a", rec.RuleString)) {
        t = Marked("*", RuleTo);  // muerto
    }
    // The result is a local string, not the shared WorkText that the infinitive and gerund
    // builders return.
    std::string out = t;
    out += '/';
    return out;
}

}  // namespace Taiv_esp
